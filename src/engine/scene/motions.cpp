#include "engine/scene/motions.h"

namespace engine {

// A tween ends before its target is gone, so the stages may hold the object plainly.

Tween::Stage ScaleTo(SceneObject& object, Vec3 localScale, float duration, Ease ease) {
  const auto begin = [&object, localScale] {
    return [&object, localScale, from = object.LocalScale()](float t) {
      object.SetLocalScale(glm::mix(from, localScale, t));
    };
  };
  return {duration, ease, begin, object};
}

Tween::Stage JumpTo(SceneObject& object, Vec3 localPosition, float height, int jumps, float duration) {
  const auto begin = [=, &object] {
    return [=, &object, from = object.LocalPosition()](float t) {
      const float hop = Wrap(t * static_cast<float>(jumps), 1);
      object.SetLocalPosition(glm::mix(from, localPosition, t) + kUp * (4 * height * hop * (1 - hop)));
    };
  };
  return {duration, Ease::Linear, begin, object};
}

}  // namespace engine
