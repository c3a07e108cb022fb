#pragma once

#include <cstdint>
#include <vector>

#include "app/game.h"

namespace engine {
class UiRect;
}

// Small operations on numbers, vectors and objects that the whole game shares.
namespace game {

namespace ArrayExtentions {

// A copy with the item at its end.
template <class T>
std::vector<T> Add(std::vector<T> array, std::type_identity_t<T> item) {
  array.push_back(std::move(item));
  return array;
}

}  // namespace ArrayExtentions

namespace MathExtentions {

// Into the closed range. A reversed range gives `minValue`.
int Repeat(int value, int minValue, int maxValue);
// Into the half-open range. An empty or reversed range gives `minValue`.
float Repeat(float value, float minValue, float maxValue);
inline float Abs(float value) { return std::abs(value); }
inline int Abs(int value) { return std::abs(value); }
inline float Clamp(float value, float minValue = 0, float maxValue = 1) {
  return engine::Clamp(value, minValue, maxValue);
}
inline float AbsClamp(float value, float minValue = 0, float maxValue = 1) {
  return Clamp(Abs(value), minValue, maxValue);
}
// Halves go to the even neighbour.
inline int ToInt(float value) { return RoundToInt(value); }
// Between -1..1 and a byte, in which 128 is 0.
uint8_t ToByte01(float value);
float ToFloat01(uint8_t value);

}  // namespace MathExtentions

namespace MaskExtentions {

inline bool LayerInMask(LayerMask mask, int layer) { return mask.Has(layer); }

}  // namespace MaskExtentions

namespace OtherExtentions {

inline void SetActive(Component& component, bool active) { component.Object().SetActive(active); }
inline void SetLayerRecursively(SceneObject& object, int layer) { object.SetLayerOfTree(layer); }

}  // namespace OtherExtentions

namespace VectorExtentions {

inline Vec3 ZeroHeight(Vec3 vector) { return {vector.x, 0, vector.z}; }
// Follows a target that moved steadily during `time`, the same at any frame rate.
Vec3 SuperSmoothLerp(Vec3 currentPos, Vec3 targetOldPos, Vec3 targetCurrentPos, float time, float speed);

}  // namespace VectorExtentions

namespace TransformExtensions {

void SetGlobalX(SceneObject& object, float value);
void SetGlobalY(SceneObject& object, float value);
void SetGlobalZ(SceneObject& object, float value);
void SetLocalX(SceneObject& object, float value);
void SetLocalY(SceneObject& object, float value);
void SetLocalZ(SceneObject& object, float value);
void SetAnchoredX(UiRect& rect, float value);
void SetAnchoredY(UiRect& rect, float value);
void SetAnchoredZ(UiRect& rect, float value);

// Whether `parent` is an ancestor; the object itself does not count.
inline bool CheckParent(const SceneObject& tr, Ref<SceneObject> parent) {
  return tr.Parent() && tr.Parent()->IsWithin(parent);
}

// The T on the highest ancestor that has one.
template <class T>
Ref<T> GetTopmostParentComponent(const SceneObject& tr) {
  Ref<T> topmost;
  for (Ref<SceneObject> ancestor = tr.Parent(); ancestor; ancestor = ancestor->Parent()) {
    if (const Ref<T> found = ancestor->Get<T>()) topmost = found;
  }
  return topmost;
}

}  // namespace TransformExtensions

}  // namespace game
