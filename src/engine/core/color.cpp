/*
 * Converts colours between RGB and hue, saturation and value, and blends them, also along a
 * gradient's keys.
 */
#include "engine/core/color.h"

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kSextants = 6;

}  // namespace

Color Color::FromHsv(Hsv hsv, float alpha) {
  // Each offset shifts the same trapezoid round the hue circle. At hue 0, offset 5 clamps to 0 and
  // leaves red at full value, while 3 and 1 clamp to 1 and lower green and blue by the saturation.
  const auto channel = [&](float offset) {
    const float sextant = Wrap(offset + hsv.hue * kSextants, kSextants);
    return hsv.value * (1 - hsv.saturation * Clamp01(std::min(sextant, 4 - sextant)));
  };
  return {channel(5), channel(3), channel(1), alpha};
}

Hsv Color::ToHsv() const {
  const float high = std::max({r, g, b});
  const float chroma = high - std::min({r, g, b});
  const float sextant = high == r   ? Ratio(g - b, chroma)
                        : high == g ? 2 + Ratio(b - r, chroma)
                                    : 4 + Ratio(r - g, chroma);
  return {Wrap(sextant / kSextants, 1), Ratio(chroma, high), high};
}

Color Lerp(Color from, Color to, float t) { return from * (1 - Clamp01(t)) + to * Clamp01(t); }

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  // The first key later than `time`, so of several keys at one time the last wins.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().color;
  if (next == keys.end()) return keys.back().color;
  const Key& previous = next[-1];
  return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

}  // namespace engine
