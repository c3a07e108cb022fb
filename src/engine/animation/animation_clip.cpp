/*
 * Builds a clip by chained calls, each of which appends a track or an event and returns the same
 * clip. Vector keys are split into one smooth curve per axis, while a driven property pairs a
 * single curve with the function that applies its value to an object.
 */
#include "engine/animation/animation_clip.h"

namespace engine {

namespace {

Curve CurveOfAxis(const std::vector<VectorKey>& keys, int axis) {
  std::vector<Curve::Point> points;
  points.reserve(keys.size());
  for (const VectorKey& key : keys) points.push_back({key.time, key.value[axis]});
  return Curve::Smooth(std::move(points));
}

AnimationClip& AddTrack(AnimationClip& clip, std::string part, AnimationClip::Channel channel,
                        const std::vector<VectorKey>& keys) {
  clip.poses.push_back({std::move(part), channel, CurveOfAxis(keys, 0), CurveOfAxis(keys, 1), CurveOfAxis(keys, 2)});
  return clip;
}

}  // namespace

AnimationClip& AnimationClip::Move(std::string part, const std::vector<VectorKey>& keys) {
  return AddTrack(*this, std::move(part), Channel::Position, keys);
}

AnimationClip& AnimationClip::Turn(std::string part, const std::vector<VectorKey>& keys) {
  // Angles are curved as plain numbers, so keys of 350 and then 10 turn back through 180 and not
  // across 0; a key of 370 takes the short way.
  return AddTrack(*this, std::move(part), Channel::Angles, keys);
}

AnimationClip& AnimationClip::Scale(std::string part, const std::vector<VectorKey>& keys) {
  return AddTrack(*this, std::move(part), Channel::Scale, keys);
}

AnimationClip& AnimationClip::Drive(std::string part, std::function<void(SceneObject&, float)> apply, Curve curve) {
  properties.push_back({std::move(part), std::move(apply), std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::Show(std::string part, Curve curve) {
  // A curve gives values in between, so the switch comes past the halfway mark; exactly 0.5 still
  // hides the object.
  return Drive(
      std::move(part), [](SceneObject& object, float value) { object.SetActive(value > 0.5f); }, std::move(curve));
}

AnimationClip& AnimationClip::Raise(float time, std::string event, int argument) {
  // Events are kept in the order of the calls and are not sorted by time here.
  events.push_back({time, std::move(event), argument});
  return *this;
}

}  // namespace engine
