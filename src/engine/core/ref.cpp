/*
 * Gives each live Entity a numbered slot and a generation, so that a handle can be checked after
 * its target is gone. Construction claims a slot and Retire vacates it, while Resolve reads the
 * table through the static pointer that Claim keeps current.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace engine {

// Slot 0 never has a tenant, so that an empty handle resolves like any other. The table outlasts every world, and so
// a Ref left over from an earlier run is merely empty.
class Entity::SlotTable {
 public:
  static Slot nobody;

  static SlotTable& Instance() {
    static SlotTable table;
    return table;
  }

  // Points back at the static slot before the storage is freed, so an empty handle still resolves
  // to null.
  ~SlotTable() { slots = &nobody; }

  Handle Claim(Entity& tenant) {
    if (vacant.empty()) {
      vacant.push_back(static_cast<uint32_t>(storage.size()));
      storage.emplace_back();
      // Growing may move the storage, and Resolve would go on reading the old block.
      slots = storage.data();
    }
    const uint32_t index = vacant.back();
    vacant.pop_back();
    storage[index].tenant = &tenant;
    // The new generation shuts out handles to earlier tenants: after slot 1 is reused, {1, 1} no
    // longer matches {1, 2}.
    return {index, ++storage[index].generation};
  }

  void Vacate(uint32_t index) {
    storage[index].tenant = nullptr;
    vacant.push_back(index);
  }

 private:
  std::vector<Slot> storage{1};
  std::vector<uint32_t> vacant;
};

constinit Entity::Slot Entity::SlotTable::nobody;
constinit Entity::Slot* Entity::slots = &SlotTable::nobody;

Entity::Entity() : handle(SlotTable::Instance().Claim(*this)) {}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
  // The test lets the destructor follow an early Retire. Vacating twice would list the slot twice
  // and give it to two entities.
  if (Resolve(handle)) SlotTable::Instance().Vacate(handle.index);
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

void ThrowEmptyRef(const std::type_info& type) {
  throw EmptyRefError(fmt::format("followed an empty reference to {}", TypeName(type)));
}

// Call it only while an exception is being handled: the bare throw below ends the program
// otherwise.
void ReportFailure(const Entity* culprit) noexcept {
  const std::string who = culprit ? culprit->Describe() : "The engine";
  try {
    throw;
  } catch (const std::exception& failure) {
    log::Error("{}: {}", who, failure.what());
  } catch (...) {
    log::Error("{}: failed for an unknown reason", who);
  }
}

}  // namespace engine
