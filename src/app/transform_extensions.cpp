/*
 * Sets one coordinate of an object's position and keeps the others, by reading the whole vector,
 * replacing one component and writing it back.
 */
#include "app/extensions.h"
#include "engine/ui/ui_rect.h"

namespace game::TransformExtensions {
namespace {

// Works on its own copy, with axes 0, 1 and 2 for x, y and z: {1, 2, 3} with axis 1 and value 9
// gives {1, 9, 3}. The axis must exist in the vector type.
template <class Vector>
Vector With(Vector vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

void SetGlobalX(SceneObject& object, float value) { object.SetPosition(With(object.Position(), 0, value)); }
void SetGlobalY(SceneObject& object, float value) { object.SetPosition(With(object.Position(), 1, value)); }
void SetGlobalZ(SceneObject& object, float value) { object.SetPosition(With(object.Position(), 2, value)); }

void SetLocalX(SceneObject& object, float value) { object.SetLocalPosition(With(object.LocalPosition(), 0, value)); }
void SetLocalY(SceneObject& object, float value) { object.SetLocalPosition(With(object.LocalPosition(), 1, value)); }
void SetLocalZ(SceneObject& object, float value) { object.SetLocalPosition(With(object.LocalPosition(), 2, value)); }

void SetAnchoredX(UiRect& rect, float value) { rect.SetAnchoredPosition(With(rect.AnchoredPosition(), 0, value)); }
void SetAnchoredY(UiRect& rect, float value) { rect.SetAnchoredPosition(With(rect.AnchoredPosition(), 1, value)); }
// Depth goes through the object's local position, not the anchored one.
void SetAnchoredZ(UiRect& rect, float value) { SetLocalZ(rect.Object(), value); }

}  // namespace game::TransformExtensions
