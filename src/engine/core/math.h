#pragma once

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

// Space is left-handed: X right, Y up, Z forward. Lengths are metres and angles degrees. Interpolation factors clamp
// to 0..1, and nothing here turns finite input into NaN. Vectors start as zero and rotations as the identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kTinyLength = 0.00001f;  // a shorter vector has no direction

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Numbers.

// Unlike std::clamp, a reversed range is harmless.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }
// 0 when the divisor is 0.
constexpr float Ratio(float dividend, float divisor) { return divisor == 0 ? 0 : dividend / divisor; }
// Not clamped; something with no duration is finished.
constexpr float Progress(float elapsed, float duration) { return duration > 0 ? elapsed / duration : 1; }
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
constexpr float InverseLerp(float from, float to, float value) { return Clamp01(Ratio(value - from, to - from)); }
// 1 for zero.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }
constexpr float Square(float value) { return value * value; }
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
// A critically damped follow that takes about `smoothTime`; `velocity` carries its state between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
// Into [0, length).
float Wrap(float value, float length);
// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);
// Halves go to the even neighbour. These three saturate, and give 0 for NaN.
int RoundToInt(float value);
int FloorToInt(float value);
int TruncateToInt(float value);
// To one decimal place; halves go to the even digit.
inline float RoundToTenths(float value) { return static_cast<float>(std::nearbyint(value * 10.0) / 10); }

// Vectors.

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
inline bool IsFinite(float value) { return std::isfinite(value); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Zero for a vector no longer than kTinyLength.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
// Per component; 0 where the divisor is 0.
Vec3 Ratio(Vec3 dividend, Vec3 divisor);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// Turns the direction and interpolates the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
// Keeps the length of `from`.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
// Some unit vector at a right angle to `v`.
Vec3 Perpendicular(Vec3 v);
// 0..180; 0 when either has no length.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);
// Positive from +X towards +Y.
float SignedAngle(Vec2 from, Vec2 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Rotations. `a * b` applies b first; `rotation * vector` turns the vector.

// Applies Z, then X, then Y. Positive X looks down, positive Y turns right.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
// Each in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// No rotation for a zero `forward`; any fitting roll when `up` is parallel to it.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
inline float Dot(Quat a, Quat b) { return glm::dot(a, b); }
inline bool IsFinite(Quat q) { return IsFinite(Vec3{q.x, q.y, q.z}) && IsFinite(q.w); }
Quat Normalized(Quat rotation);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

}  // namespace engine
