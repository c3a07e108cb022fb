#pragma once

#include <cctype>

#include "combat/combat.h"
#include "engine/scene/template.h"

// What the menus share for making, labelling and stepping through their items.
namespace game::Ulvard::Terrolan {

inline constexpr int kNoItem = -1;

// A copy of the template, lying squarely under that parent.
template <class T>
Ref<T> MakeItem(Ref<T> prefab, Ref<SceneObject> parent) {
  const Ref<T> item = Instantiate(prefab, {.parent = parent});
  item->Object().SetLocalPose(kZero, kNoRotation);
  item->Object().SetLocalScale(kOne);
  return item;
}

inline std::string InCapitals(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return text;
}

// The neighbour of an index among `count` items. Without `wrap` it stops at `lowest` and at the last.
constexpr int SteppedIndex(int index, int count, bool forward, bool wrap, int lowest = 0) {
  const int next = index + (forward ? 1 : -1);
  if (!wrap) return Clamp(next, lowest, count - 1);
  return next >= count ? 0 : next < 0 ? count - 1 : next;
}

}  // namespace game::Ulvard::Terrolan
