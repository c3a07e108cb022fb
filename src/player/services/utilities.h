#pragma once

#include "app/game.h"
#include "engine/core/random.h"

namespace game {

namespace UtilitiesArrays {

// An empty value from an empty array.
template <class T>
T GetRandom(const std::vector<T>& array) {
  return Random().Pick(array);
}

}  // namespace UtilitiesArrays

namespace Loops {

// `action` takes an element, or an element and its index.
template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
  [[maybe_unused]] int index = 0;
  for (auto&& element : sequence) {
    if constexpr (std::is_invocable_v<Action&, decltype(element), int>) {
      action(element, index++);
    } else {
      action(element);
    }
  }
}

}  // namespace Loops

namespace UtilitiesWeapons {

// Leaves only the object of the entry at that index active, and gives that entry if there is one.
template <class T>
Ref<T> SelectAndSetActive(const Refs<T>& array, int index) {
  Loops::ForEach(array, [&](const Ref<T>& entry, int at) {
    if (entry) entry->Object().SetActive(at == index);
  });
  return ElementOr(array, index);
}

}  // namespace UtilitiesWeapons

}  // namespace game
