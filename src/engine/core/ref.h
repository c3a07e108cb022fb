#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Entity;

// An entity's identity: a slot and the generation of its tenant. Generation 0 is nobody.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool operator==(const Handle&) const = default;
};

// Whatever a Ref can hold: a scene object or a component.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  Handle Identity() const { return handle; }
  // Names it for an error message.
  virtual std::string Describe() const = 0;

  static Entity* Resolve(Handle handle) {
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.tenant : nullptr;
  }

 protected:
  Entity();
  // Empties every Ref to it, ahead of its destructor.
  void Retire();

 private:
  struct Slot {
    Entity* tenant = nullptr;
    uint32_t generation = 0;
  };
  class SlotTable;

  static Slot* slots;
  Handle handle;
};

// Thrown by following an empty Ref. The engine catches it at the edge of the callback.
class EmptyRefError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);
// Qualified, as the source spells it.
std::string TypeName(const std::type_info& type);

// The only way to keep hold of an object or a component, or of an interface that a component implements. Once its
// target is destroyed it tests false but keeps its identity, so it can still be found in a list and removed.
// T may be incomplete wherever the Ref is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : handle(IdentityOf(target)) {}
  Ref(T* target) : handle(target ? IdentityOf(*target) : Handle{}) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : handle(other.Identity()) {}

  // For searches that have already checked the type.
  static Ref FromHandle(Handle handle) {
    Ref ref;
    ref.handle = handle;
    return ref;
  }

  explicit operator bool() const { return Entity::Resolve(handle) != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = TryGet();
    if (!target) [[unlikely]]
      ThrowEmptyRef(typeid(T));
    return *target;
  }

  // Null when empty. Good until the end of the frame; never store it.
  T* TryGet() const {
    if constexpr (std::is_base_of_v<Entity, T>) {
      return static_cast<T*>(Entity::Resolve(handle));
    } else {
      return dynamic_cast<T*>(Entity::Resolve(handle));
    }
  }

  // Empty unless the target is also a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Entity::Resolve(handle)) ? Ref<U>::FromHandle(handle) : Ref<U>();
  }

  Handle Identity() const { return handle; }
  // Whether it was given a target that has since been destroyed.
  bool IsStale() const { return handle.generation != 0 && !*this; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.handle == b.handle; }
  // A destroyed target is not "null": write `!ref`.
  bool operator==(std::nullptr_t) const = delete;

 private:
  static Handle IdentityOf(T& target) {
    if constexpr (std::is_base_of_v<Entity, T>) {
      return target.Identity();
    } else {
      return dynamic_cast<const Entity&>(target).Identity();
    }
  }

  Handle handle;
};

template <class T>
using Refs = std::vector<Ref<T>>;

// Walks a snapshot of a list that the loop's body may change, and skips entries that are destroyed:
// `for (Actor& actor : Alive(actors))`.
template <class T>
class Alive {
 public:
  class Iterator {
   public:
    Iterator(const Ref<T>* at, const Ref<T>* last) : at(at), last(last) { SkipEmpty(); }
    T& operator*() const { return **at; }
    void operator++() {
      ++at;
      SkipEmpty();
    }
    bool operator==(const Iterator&) const = default;

   private:
    void SkipEmpty() {
      while (at != last && !*at) ++at;
    }

    const Ref<T>* at;
    const Ref<T>* last;
  };

  explicit Alive(Refs<T> list) : snapshot(std::move(list)) {}

  Iterator begin() const { return {snapshot.data(), snapshot.data() + snapshot.size()}; }
  Iterator end() const { return {snapshot.data() + snapshot.size(), snapshot.data() + snapshot.size()}; }

 private:
  Refs<T> snapshot;
};

template <class T>
void DropDestroyed(Refs<T>& list) {
  std::erase_if(list, [](const Ref<T>& ref) { return !ref; });
}

// Logs the exception being handled as one error that names `culprit`.
void ReportFailure(const Entity* culprit) noexcept;

// The edge of a callback: whatever goes wrong inside costs that one call.
template <class Call>
void Guarded(const Entity* culprit, Call&& call) {
  try {
    call();
  } catch (...) {
    ReportFailure(culprit);
  }
}

}  // namespace engine

// For look-ups only: walking a map keyed by Ref has no stable order.
template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const { return ref.Identity().index; }
};
