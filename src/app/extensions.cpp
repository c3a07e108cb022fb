/*
 * Wraps numbers into ranges, packs signed fractions into bytes, and smooths the pursuit of a
 * moving target.
 */
#include "app/extensions.h"

namespace game {

namespace MathExtentions {
namespace {

constexpr float kByteMiddle = 128;

}  // namespace

int Repeat(int value, int minValue, int maxValue) {
  // Both ends count, so 0 to 3 spans 4 and -1 wraps to 3. In 64 bits even the full range of int
  // can't overflow.
  const int64_t span = int64_t{maxValue} - minValue + 1;
  if (span <= 0) return minValue;
  const int64_t offset = (int64_t{value} - minValue) % span;
  return static_cast<int>(minValue + (offset < 0 ? offset + span : offset));
}

float Repeat(float value, float minValue, float maxValue) {
  const float wrapped = minValue + Wrap(value - minValue, maxValue - minValue);
  // Rounding in the sum can land on the maximum, which is outside the range.
  return wrapped < maxValue ? wrapped : minValue;
}

uint8_t ToByte01(float value) {
  // -1 gives 0 and 0 gives 128; 1 would give 256, so it is clamped to 255.
  return static_cast<uint8_t>(engine::Clamp(TruncateToInt(value * kByteMiddle + kByteMiddle), 0, UINT8_MAX));
}

float ToFloat01(uint8_t value) { return (value - kByteMiddle) / kByteMiddle; }

}  // namespace MathExtentions

Vec3 VectorExtentions::SuperSmoothLerp(Vec3 currentPos, Vec3 targetOldPos, Vec3 targetCurrentPos, float time,
                                       float speed) {
  const float t = time * speed;
  // Avoids dividing 0 by 0 below.
  if (t == 0) return currentPos;
  // Through expm1, so that a very short frame loses no precision.
  const Vec3 travel = targetCurrentPos - targetOldPos;
  // Exact for a target moving evenly during the frame. With t = 1, a start of 0 and a target
  // resting at 10, it gives about 6.32.
  return targetCurrentPos + (currentPos - targetOldPos) * std::exp(-t) + travel * (std::expm1(-t) / t);
}

}  // namespace game
