#pragma once

#include <vector>

#include "engine/physics/simulation/collider_state.h"
#include "engine/scene/notices.h"

namespace engine::physics {

enum class Phase { Begins, Stays, Ends };

// `first` is the callback for beginning; those for staying and ending follow it.
constexpr Callback CallbackFor(Callback first, Phase phase) {
  return static_cast<Callback>(static_cast<int>(first) + static_cast<int>(phase));
}

constexpr uint8_t PhaseBit(Phase phase) { return 1 << static_cast<int>(phase); }

inline uint8_t WantedPhases(const SceneObject& object, Callback first) {
  uint8_t phases = 0;
  for (const Phase phase : {Phase::Begins, Phase::Stays, Phase::Ends}) {
    if (Notices::IsWanted(object, CallbackFor(first, phase))) phases |= PhaseBit(phase);
  }
  return phases;
}

// The same, or nothing where it would have to learn what the object's components ignore.
inline std::optional<uint8_t> KnownWantedPhases(const SceneObject& object, Callback first) {
  const std::optional<uint32_t> ignored = object.KnownIgnoredCallbacks();
  if (!ignored) return std::nullopt;
  uint8_t phases = 0;
  for (const Phase phase : {Phase::Begins, Phase::Stays, Phase::Ends}) {
    if (!(*ignored >> static_cast<int>(CallbackFor(first, phase)) & 1)) phases |= PhaseBit(phase);
  }
  return phases;
}

// One spell of a collider being switched on.
struct Presence {
  Ref<Collider> collider;
  uint32_t id = 0;

  Presence() = default;
  explicit Presence(const ColliderState& state) : collider(state.collider), id(state.id) {}

  // Null once it has been switched off or destroyed.
  ColliderState* Find() const {
    Collider* found = collider.TryGet();
    return found && found->State().id == id ? &found->State() : nullptr;
  }
};

inline uint64_t PairKey(uint32_t a, uint32_t b) { return uint64_t{std::min(a, b)} << 32 | std::max(a, b); }

// Walks two lists of pairs that are sorted by `key`, and says of each pair whether it begins, stays or ends.
template <class Pair, class Visit>
void CompareSteps(const std::vector<Pair>& before, std::vector<Pair>& now, Visit visit) {
  auto old = before.begin();
  for (Pair& pair : now) {
    for (; old != before.end() && old->key < pair.key; ++old) visit(*old, Phase::Ends);
    const bool stays = old != before.end() && old->key == pair.key;
    visit(pair, stays ? Phase::Stays : Phase::Begins);
    old += stays;
  }
  for (; old != before.end(); ++old) visit(*old, Phase::Ends);
}

}  // namespace engine::physics
