#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

// Hue, saturation and value, each 0..1; the value of a glowing colour may be larger.
struct Hsv {
  float hue = 0, saturation = 0, value = 0;
};

// A colour as a painter would name it (sRGB), with straight alpha. The renderer makes it linear.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
  }
  static Color FromHsv(Hsv hsv, float alpha = 1);

  Hsv ToHsv() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Darker below 1 and brighter above; alpha stays.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

Color Lerp(Color from, Color to, float t);

// Colours along 0..1, holding the end colours outside its keys. White without keys.
struct Gradient {
  struct Key {
    float time;
    Color color;
  };

  std::vector<Key> keys;  // in order of time

  Gradient() = default;
  Gradient(std::initializer_list<Key> keys) : keys(keys) {}

  Color Evaluate(float time) const;
};

}  // namespace engine
