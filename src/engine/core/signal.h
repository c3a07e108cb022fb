#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// Names one subscription, for an owner that has several to the same signal.
enum class Subscription : uint32_t { None };

// An event. A subscription names its owner and ends with it. Listeners run in the order in which they came, from a
// snapshot, so they may come, go or destroy things meanwhile; one that fails does not stop the others.
template <class... Args>
class Signal {
 public:
  // `listener` is a method of the owner or any callable. It takes the signal's arguments, or none.
  template <class Owner, class Listener>
  requires std::is_base_of_v<Entity, Owner> Subscription Listen(Owner& owner, Listener listener) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      return Add(owner.Identity(), [&owner, listener](Args... arguments) {
        if constexpr (std::is_invocable_v<Listener, Owner&, Args...>) {
          (owner.*listener)(arguments...);
        } else {
          (owner.*listener)();
        }
      });
    } else {
      return Add(owner.Identity(), Adapted(std::move(listener)));
    }
  }

  // For a listener that outlives the signal, such as a test or a static service.
  template <class Listener>
  Subscription ListenUnowned(Listener listener) {
    return Add({}, Adapted(std::move(listener)));
  }

  // Ends every subscription of this owner.
  void Forget(const Entity& owner) {
    RemoveIf([&](const Entry& entry) { return entry.owner == owner.Identity(); });
  }
  void Forget(Subscription subscription) {
    RemoveIf([&](const Entry& entry) { return entry.id == subscription; });
  }
  void Clear() { entries.reset(); }

  void Raise(Args... arguments) const {
    if (!entries) return;
    const std::shared_ptr<const Entries> snapshot = entries;
    for (const Entry& entry : *snapshot) {
      if (!entry.Ended()) Guarded(Entity::Resolve(entry.owner), [&] { entry.call(arguments...); });
    }
  }

 private:
  using Call = std::function<void(Args...)>;
  struct Entry {
    Handle owner;
    Subscription id;
    Call call;

    bool Ended() const { return owner != Handle{} && !Entity::Resolve(owner); }
  };
  using Entries = std::vector<Entry>;

  template <class Listener>
  static Call Adapted(Listener listener) {
    if constexpr (std::is_invocable_v<Listener&, Args...>) {
      return listener;
    } else {
      return [listener](Args...) mutable { listener(); };
    }
  }

  // The list, copied first if a Raise is walking it.
  Entries& Writable() {
    if (entries.use_count() != 1) entries = std::make_shared<Entries>(entries ? *entries : Entries());
    return *entries;
  }

  Subscription Add(Handle owner, Call call) {
    Entries& list = Writable();
    if (list.size() == list.capacity()) std::erase_if(list, [](const Entry& entry) { return entry.Ended(); });
    return list.emplace_back(Entry{owner, Subscription{++lastId}, std::move(call)}).id;
  }

  template <class Test>
  void RemoveIf(Test test) {
    if (entries) std::erase_if(Writable(), test);
  }

  std::shared_ptr<Entries> entries;
  uint32_t lastId = 0;
};

}  // namespace engine
