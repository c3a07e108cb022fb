/*
 * Scalar, vector and rotation helpers that give a defined result where plain formulas would divide
 * by zero or lose their direction. The vector and quaternion functions lean on a few shared
 * pieces: Normalized yields zero or no rotation for degenerate input, TurningAxis finds an axis
 * even for opposite vectors, and AngleAxis turns both into a rotation.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

// Converting a NaN or an out-of-range double to int is undefined, so both are dealt with before
// the cast. A double holds both int limits exactly, which a float does not.
int Saturated(double whole) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class V>
V Unit(V v) {
  const float length = Length(v);
  // A length that overflowed to infinity also gives zero.
  return length > kTinyLength && IsFinite(length) ? v / length : V(0);
}

template <class V>
V Shortened(V v, float maxLength) {
  const float length = Length(v);
  // The test against 0 matters for a negative maxLength, when a zero vector would be divided by
  // its own length.
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

template <class V>
V Stepped(V from, V to, float maxStep) {
  const float distance = Distance(from, to);
  // A negative maxStep moves away from `to`; the test against 0 then guards the division.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// Both inputs are normalised first, or the cross product of two short vectors would fall below
// kTinyLength and lose its direction. Parallel vectors have no cross product: opposite ones may
// turn about any perpendicular axis, and for equal directions the angle is 0 anyway.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
  const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
  return axis == kZero ? Perpendicular(from) : axis;
}

}  // namespace

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

// The exact solution for a critically damped spring, so that any frame time is stable.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  const float frequency = 2 / std::max(smoothTime, kTinyLength);
  const float decay = std::exp(-frequency * deltaTime);
  const float gap = from - to;
  const float drive = (velocity + gap * frequency) * deltaTime;
  // Must come before the return but after `drive`, which needs the old velocity. With a deltaTime
  // of 0 the velocity stays as it was.
  velocity = (velocity - drive * frequency) * decay;
  return to + (gap + drive) * decay;
}

float Wrap(float value, float length) {
  if (length <= 0) return 0;
  const float remainder = std::fmod(value, length);
  // fmod keeps the sign of the value: -90 in 360 leaves -90, which becomes 270.
  const float wrapped = remainder < 0 ? remainder + length : remainder;
  // A tiny negative remainder plus `length` can round to `length` itself, which is outside the
  // range.
  return wrapped < length ? wrapped : 0;
}

// From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
float DeltaAngle(float from, float to) {
  const float turn = Wrap(to - from, kFullTurn);
  return turn > kHalfTurn ? turn - kFullTurn : turn;
}

bool Approximately(float a, float b) {
  constexpr float kShare = 0.000001f;
  // Keeps the tolerance above 0, since the strict comparison would otherwise call 0 and 0
  // different.
  constexpr float kFloor = 8 * std::numeric_limits<float>::denorm_min();
  return std::abs(a - b) < std::max(kShare * std::max(std::abs(a), std::abs(b)), kFloor);
}

int RoundToInt(float value) { return Saturated(std::nearbyint(value)); }
int FloorToInt(float value) { return Saturated(std::floor(value)); }
int TruncateToInt(float value) { return Saturated(std::trunc(value)); }

Vec2 Normalized(Vec2 v) { return Unit(v); }
Vec3 Normalized(Vec3 v) { return Unit(v); }

Vec3 Ratio(Vec3 dividend, Vec3 divisor) {
  return {Ratio(dividend.x, divisor.x), Ratio(dividend.y, divisor.y), Ratio(dividend.z, divisor.z)};
}

Vec2 ClampLength(Vec2 v, float maxLength) { return Shortened(v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return Shortened(v, maxLength); }
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return Stepped(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return Stepped(from, to, maxStep); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  // Without a direction on either side there is no angle to turn through, so the blend is
  // straight.
  if (Length(from) <= kTinyLength || Length(to) <= kTinyLength) return Lerp(from, to, t);
  const Quat turn = AngleAxis(Angle(from, to) * Clamp01(t), TurningAxis(from, to));
  return turn * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
  // Taking the smaller angle stops the turn at `to` instead of passing it.
  return AngleAxis(std::min(Angle(from, to), maxDegrees), TurningAxis(from, to)) * from;
}

// `onto` need not be a unit vector. If it is zero the projection is zero, and ProjectOnPlane
// returns `v` unchanged.
Vec3 Project(Vec3 v, Vec3 onto) { return onto * Ratio(Dot(v, onto), LengthSquared(onto)); }
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

Vec3 Perpendicular(Vec3 v) {
  // The reference axis is picked so that it is never parallel to `v`: a vector along X is crossed
  // with up, one along Y with right.
  const Vec3 across = Normalized(Cross(Normalized(v), std::abs(v.y) < std::abs(v.x) ? kUp : kRight));
  return across == kZero ? kUp : across;
}

float Angle(Vec2 a, Vec2 b) { return std::abs(SignedAngle(a, b)); }

// Adding 0 turns a negative zero, which atan2 takes for half a turn, into a positive one.
float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.f) * kRadToDeg; }

float SignedAngle(Vec2 from, Vec2 to) {
  return std::atan2(from.x * to.y - from.y * to.x + 0.f, Dot(from, to) + 0.f) * kRadToDeg;
}

// Sign gives 1 for 0, so an exact half turn reads as +180.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Quat Euler(Vec3 degrees) {
  const Vec3 half = degrees * (kDegToRad / 2);
  const Vec3 c{std::cos(half.x), std::cos(half.y), std::cos(half.z)};
  const Vec3 s{std::sin(half.x), std::sin(half.y), std::sin(half.z)};
  // The product of the Y, X and Z turns written out, with w first.
  return {c.y * c.x * c.z + s.y * s.x * s.z, c.y * s.x * c.z + s.y * c.x * s.z, s.y * c.x * c.z - c.y * s.x * s.z,
          c.y * c.x * s.z - s.y * s.x * c.z};
}

Vec3 EulerAngles(Quat rotation) {
  // Looking straight up or down, yaw and roll are the same turn, and yaw takes all of it.
  constexpr float kGimbalLock = 0.0005f;
  // Rounding must not make a level angle read as 359.99997.
  constexpr float kNoise = 0.0001f;

  const Mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  // The horizontal share of the view direction. It is never negative, so pitch stays within
  // -90..90 before wrapping; looking 10 degrees up then reads as 350.
  const float level = Length(Vec2{forward.x, forward.z});
  const bool locked = level < kGimbalLock;
  Vec3 angles = kRadToDeg * Vec3{std::atan2(-forward.y, level),
                                 locked ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                                 locked ? 0 : std::atan2(right.y, up.y)};
  for (int axis = 0; axis < 3; ++axis)
    angles[axis] = std::abs(angles[axis]) < kNoise ? 0 : Wrap(angles[axis], kFullTurn);
  return angles;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kNoRotation;
  // `up` is only a hint: the true up is rebuilt from `forward` and `right`, so that the three axes
  // are at right angles as quat_cast needs.
  const Vec3 right = Normalized(Cross(Normalized(up), forward));
  if (right == kZero) return FromToRotation(kForward, forward);
  return Normalized(glm::quat_cast(Mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) { return AngleAxis(Angle(from, to), TurningAxis(from, to)); }

Quat Normalized(Quat rotation) {
  const float length = std::sqrt(Dot(rotation, rotation));
  return length > kTinyLength ? rotation / length : kNoRotation;
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // A rotation and its negative are the same turn, so flipping `to` on a negative dot product
  // takes the shorter way.
  return Normalized(from * (1 - t) + to * (t * Sign(Dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) { return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  // With 90 degrees between them and a limit of 30, t is 1/3. Equal rotations give Progress no
  // duration and so 1, and Slerp clamps a limit beyond the angle.
  return Slerp(from, to, Progress(maxDegrees, Angle(from, to)));
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // The absolute w picks the shorter turn, so the result is 0..180. atan2 needs only the ratio, so
  // the lengths of the quaternions cancel out.
  return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

}  // namespace engine
