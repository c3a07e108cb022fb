/*
 * Turns keys, curve points and events given as shares of a clip into seconds as they are added,
 * and works out where the fists rest on a weapon. In a clip of 0.62 seconds, a share of 0.5 is
 * stored as 0.31.
 */
#include "content/player/clips/act.h"

namespace content {

// Works on its own copy, so one list of keys can serve several acts of different lengths.
Keys Act::InSeconds(Keys keys) const {
  for (VectorKey& key : keys) key.time *= clip.length;
  return keys;
}

Act& Act::Move(std::string part, Keys keys) {
  clip.Move(std::move(part), InSeconds(std::move(keys)));
  return *this;
}

Act& Act::Turn(std::string part, Keys keys) {
  clip.Turn(std::move(part), InSeconds(std::move(keys)));
  return *this;
}

Act& Act::Scale(std::string part, Keys keys) {
  clip.Scale(std::move(part), InSeconds(std::move(keys)));
  return *this;
}

Act& Act::Drive(std::string parameter, std::vector<Curve::Point> points) {
  for (Curve::Point& point : points) point.time *= clip.length;
  clip.parameters.push_back({std::move(parameter), Curve::Straight(points)});
  return *this;
}

Act& Act::Raise(float share, std::string event, int argument) {
  clip.Raise(share * clip.length, std::move(event), argument);
  return *this;
}

Hold HoldOf(const WeaponDesign& design) {
  constexpr Vec3 kOnGrip{8, -6, 0};
  switch (design.support) {
    case Support::Cradle:
      return {design.leftHand + Vec3{-0.002f, -0.012f, 0}, {-22, 52, 68}, kOnGrip};
    case Support::Foregrip:
      return {design.leftHand, {-8, 28, 0}, kOnGrip};
    case Support::Cup:
      break;
  }
  // A cupping hand has a fixed place and does not use the design's leftHand.
  return {{-0.012f, -0.024f, 0.014f}, {4, 22, 10}, kOnGrip};
}

}  // namespace content
