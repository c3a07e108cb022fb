/*
 * Turns a few peak values into the spring-driven curves that move the camera and the carried
 * weapon. Small builders do the work: Through makes the curves, Sprung pairs location with
 * rotation under one spring, and Bump, Sway and Recoil shape them for a purpose. PlayerFeel
 * gathers the general response to looking, moving, jumping and landing, and FillItemData adds what
 * depends on a weapon's design.
 */
#include "content/player/rig/feel.h"

#include "engine/animation/animation_clip.h"

namespace content {

namespace {

using Tolvane::ACurves;

// From loose to snappy both stiffness and damping rise. The snappy one serves recoil, whose target
// lasts a single frame and leaves a slow spring no time to answer.
constexpr SpringSettings kLoose{.damping = 15, .stiffness = 130};
constexpr SpringSettings kFirm{.damping = 24, .stiffness = 210};
constexpr SpringSettings kSnappy{.damping = 31, .stiffness = 380};

// Gives three curves, for x, y and z in that order, also for an axis that stays at zero. Keys have
// to come in order of time. Two keys with y at 2.2 for -1 and at -2.2 for 1 make a straight line
// through zero.
Curves Through(const std::vector<VectorKey>& keys) {
  Curves curves;
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<Curve::Point> points;
    for (const VectorKey& key : keys) points.push_back({key.time, key.value[axis]});
    curves.push_back(Curve::Straight(points));
  }
  return curves;
}

// In proportion to an axis, reaching `full` at 1.
Curves Following(Vec3 full) { return Through({{-1, -full}, {1, full}}); }

// The strength goes beside the curves instead of into them, once for location and once for
// rotation.
SwayDirection Sway(Vec3 location, Vec3 rotation, float strength) {
  return {strength, Following(location), strength, Following(rotation)};
}

Asset<ACurves> Sprung(Curves location, Curves rotation, SpringSettings spring) {
  return MakeAsset(ACurves{1, spring, std::move(location), 1, spring, std::move(rotation)});
}

// Out to a peak at `peakTime`, and back by three times that.
Asset<ACurves> Bump(Vec3 location, Vec3 rotation, float peakTime) {
  // It starts at 60% of the peak, so the response is felt at once. A landing with a peak of 0.045
  // at 0.07 s starts at 0.027 and is back at zero by 0.21 s.
  const auto bump = [&](Vec3 peak) { return Through({{0, peak * 0.6f}, {peakTime, peak}, {3 * peakTime, kZero}}); };
  return Sprung(bump(location), bump(rotation), kLoose);
}

FeelState ItemState(float strength, SpringSettings carry) {
  const SwayData sway{
      .look = {Sway({-0.01f, 0, 0}, {0, -2.2f, -3}, strength), Sway({0, -0.009f, 0}, {2, 0, 0}, strength)},
      .movement = {Sway({0.007f, 0, 0}, {0, 0, -4}, strength), Sway({0, 0, -0.014f}, kZero, strength)},
      .springSettings = kLoose};
  // Turning about the right axis is pitch, and a positive angle tips the front down.
  const Vec3 down = kDown * strength, nod = kRight * strength;
  // The offsets are zero because the places for each stance come from OffsetsOf; here they only
  // bring the spring. The curves that follow are for jumping, falling and landing. The minus signs
  // in the middle one let the weapon float up and tip back during a fall.
  return {MakeAsset(FeelStateOffset{kZero, carry, kZero, carry}), MakeAsset(sway), Bump(down * 0.03f, nod * 5.f, 0.14f),
          Sprung(Through({{0, kZero}, {1, down * -0.025f}}), Through({{0, kZero}, {1, nod * -5.f}}), kLoose),
          Bump(down * 0.045f, nod * 6.f, 0.07f)};
}

// The view never trails the look: it only tilts with a side step, and nods with a jump.
FeelState CameraState(float strength) {
  const SwayData sway{.movement = {Sway(kZero, {0, 0, -0.7f}, strength)}, .springSettings = kFirm};
  return {.swayData = MakeAsset(sway),
          .jumpingCurves = Bump(kZero, kRight * strength * 0.8f, 0.1f),
          .fallingCurves = Sprung({}, {}, kLoose),
          .landingCurves = Bump(kDown * strength * 0.14f, kRight * strength * 1.8f, 0.07f)};
}

// A shot is the target for a single frame, so about a sixth of these figures shows.
Asset<RecoilData> Recoil(Vec3 location, Vec3 rotation, float kick) {
  // One set of curves is used twice, the second time at half the kick.
  const auto curves = Sprung(Following(location), Following(rotation), kSnappy);
  return MakeAsset(RecoilData{kick, curves, kick * 0.5f, curves});
}

}  // namespace

Asset<FeelPreset> PlayerFeel() {
  // Built on the first call and shared by all later ones.
  static const auto preset =
      MakeAsset(FeelPreset{MakeAsset(Feel{CameraState(1), CameraState(0.7f), CameraState(0.3f), CameraState(1.3f)}),
                           MakeAsset(Feel{ItemState(1, kFirm), ItemState(0.8f, kFirm), ItemState(0.14f, kSnappy),
                                          ItemState(1.3f, kLoose)})});
  return preset;
}

ItemOffsets OffsetsOf(const WeaponDesign& design) {
  const Vec3 hip = design.hip;
  // The hip is the weapon's origin as the camera sees it, while the eye is a point in the weapon's
  // space. Putting the origin at minus the eye brings that point onto the camera: an eye at (0,
  // 0.12, -0.2) puts the weapon at (0, -0.12, 0.2). This holds as long as aiming has no rotation.
  // Without an eye, the default hip of (0.17, -0.2, 0.42) moves in to (0.13, -0.185, 0.4).
  return {.standingLocation = hip,
          .aimingLocation = design.eye ? -*design.eye : hip + Vec3{-0.04f, 0.015f, -0.02f},
          .runningLocation = hip + Vec3{-0.01f, -0.025f, -0.03f},
          .runningRotation = {10, -32, 16},
          .crouchingLocation = hip + Vec3{-0.02f, 0.005f, -0.015f},
          .crouchingRotation = {0, 0, 9},
          .actionLocation = {0.08f, -0.07f, -0.04f},
          .actionRotation = {8, 10, -12}};
}

void FillItemData(ItemAnimationData& data, const WeaponDesign& design) {
  // Lowering and leaning are the same for all weapons, so their data is made once; offsets and
  // recoil are made anew from each design.
  static const auto lower = MakeAsset(LowerData{kLoose, {0.01f, -0.03f, -0.08f}, {16, -38, 12}});
  static const auto leaning = [] {
    const auto camera = Sprung(Following({0.38f, 0, 0}), Following({0, 0, -11}), kFirm);
    return MakeAsset(LeaningData{Sprung({}, Following({0, 0, -3}), kFirm),
                                 Sprung(Following({0.015f, 0, 0}), Following({0, 0, -9}), kFirm), camera, camera});
  }();
  data.itemOffsets = MakeAsset(OffsetsOf(design));
  data.lowerData = lower;
  data.leaningData = leaning;
  // A negative pitch throws the view up. With a kick of 1, about a sixth of the 5.5 degrees shows,
  // or some 0.9 degrees.
  data.cameraRecoilData = Recoil(kZero, {-5.5f, 0.8f, 1.2f}, design.kick);
  data.weaponRecoilData = Recoil({0, 0.004f, -0.06f}, {-4, 1, -5}, design.kick);
}

}  // namespace content
