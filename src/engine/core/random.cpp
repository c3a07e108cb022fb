/*
 * Turns a 64-bit counter into random numbers by scrambling it at each draw, and builds ranges,
 * points and rotations on those draws. The results depend on how many draws came before, so adding
 * or reordering one changes what follows for the same seed. Noise stands apart and draws nothing.
 */
#include "engine/core/random.h"

#include <stb_perlin.h>

#include "engine/core/run_local.h"

namespace engine {

// SplitMix64.
uint32_t RandomStream::Bits() {
  uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
}

float RandomStream::Value() {
  // A float holds 24 bits exactly, so the largest result is just below 1 and never rounds up to
  // it.
  constexpr int kMantissaBits = 24;
  return static_cast<float>(Bits() >> (32 - kMantissaBits)) / (1 << kMantissaBits);
}

float RandomStream::Range(float low, float high) { return Lerp(low, high, Value()); }

int RandomStream::Int(int low, int high) {
  if (high <= low) return low;
  // Widened first, since the span of two ints can exceed an int. The product is then scaled down:
  // for 0 to 6, bits of 0x80000000 give 3.
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Bits() * span >> 32));
}

Vec2 RandomStream::InCircle() {
  const float angle = Range(0, 2 * kPi);
  // The square root spreads points evenly by area: a quarter of them fall within half the radius.
  return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomStream::InSphere() {
  const Vec3 direction = OnSphere();
  // The cube root does the same by volume, with an eighth within half the radius.
  return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnSphere() {
  // Slices of a sphere of equal height have equal area, so an even height gives an even spread.
  const float height = Range(-1, 1);
  const float angle = Range(0, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomStream::Rotation() {
  const Quat aim = LookRotation(OnSphere());
  return aim * Euler(0, 0, Range(0, 360));
}

RandomStream& Random() {
  static RunLocal<RandomStream> stream;
  return *stream;
}

float Noise(float x, float y, float z) {
  constexpr float kPeriod = 256;
  constexpr float kContrast = 0.65f;
  const float value = stb_perlin_noise3(Wrap(x, kPeriod), Wrap(y, kPeriod), Wrap(z, kPeriod), 0, 0, 0);
  return Clamp01(0.5f + kContrast * value);
}

}  // namespace engine
