/*
 * Builds the models and the figures of a pump shotgun, a bolt rifle and a rocket launcher. The
 * functions in the unnamed namespace return coloured parts, and the three design functions hand
 * these over uncalled, most of them with the place where the part sits on the gun. Bodies and the
 * shotgun's sights are drawn in the gun's own space, y up and z along the barrel, while the other
 * parts have an origin of their own. Muzzle, hand and eye positions are mostly typed in by hand,
 * so they have to follow when a part is moved.
 */
#include "content/player/guns/ammunition.h"
#include "content/player/guns/gun_designs.h"
#include "content/player/guns/gun_parts.h"
#include "content/player/player_sounds.h"

// The three guns that are worked by hand after every shot.
namespace content {

namespace {

using namespace gun;
using namespace palette;

Model ShotgunBody() {
  // The outline is given as {depth, height}. It ends at -0.27 and the cherry butt plate begins at
  // -0.266, so the two overlap by 0.004 and leave no gap.
  const Model stock =
      Plate({{-0.04f, 0.088f}, {-0.1f, 0.066f}, {-0.27f, 0.062f}, {-0.27f, -0.045f}, {-0.1f, 0.022f}, {-0.04f, 0.04f}},
            0.04f, kTimber);
  // Both turns are about x and add up to 90 degrees. The count of four includes the first shell:
  // from depth 0.035 in steps of 0.026 the last is at 0.113, within the walnut panel that spans
  // 0.018 to 0.13.
  const Model spare = ShellModel().Turned({-90, 0, 0}).Turned({180, 0, 0}).At({-0.035f, 0.066f, 0.035f});
  return {PistolGrip(kTimber),
          Slab(0.05f, {0.036f, 0.102f}, {-0.05f, 0.175f}, kSilver, 0.013f),
          Slab(0.052f, {0.034f, 0.104f}, {0.16f, 0.178f}, kBrass, 0.012f),
          spare.Repeated(4, kForward * 0.026f),
          Slab(0.03f, {0.05f, 0.07f}, {0.018f, 0.13f}, kWalnut, 0.004f).At({-0.034f, 0, 0}),
          Stud(0.05f, 0.066f, -0.022f, kBrass),
          Barrel(0.0175f, 0.084f, {0.17f, 0.56f}, kSlate),
          Slab(0.009f, {0.098f, 0.105f}, {0.17f, 0.56f}, kCharcoal, 0),
          Barrel(0.0145f, 0.05f, {0.17f, 0.5f}, kSteel),
          Slab(0.04f, {0.032f, 0.104f}, {0.465f, 0.483f}, kBrass, 0.012f),
          stock,
          Slab(0.046f, {-0.05f, 0.068f}, {-0.288f, -0.266f}, kCherry)};
}

// Both sights reach a height of 0.118, and the eye in ShotgunDesign looks along them from 0.119.
Model ShotgunSights() { return RearSight(0.102f, 0.118f, 0) + FrontSight(0.104f, 0.118f, 0.545f); }

// Centred on its origin: the ribs start at -0.058, and the sixth ends at 0.058. On the gun the
// rear end is at 0.345 - 0.08 = 0.265. Moved back by the slideTravel of 0.08 it comes to 0.185,
// still ahead of the brass band that ends at 0.178.
Model Pump() {
  return {Slab(0.054f, {-0.027f, 0.022f}, {-0.08f, 0.08f}, kTimber, 0.016f),
          Slab(0.056f, {-0.028f, 0.016f}, {-0.058f, -0.052f}, kWalnut, 0.002f).Repeated(6, kForward * 0.022f)};
}

Model Bell() { return Tube({0.019f, 0.028f}, 0.004f, 0, {0, 0.045f}, kBrass); }

Model RifleBody() {
  const Model stock = Plate({{-0.03f, 0.078f},
                             {-0.09f, 0.066f},
                             {-0.12f, 0.088f},
                             {-0.29f, 0.084f},
                             {-0.29f, -0.04f},
                             {-0.2f, -0.03f},
                             {-0.1f, 0.028f},
                             {-0.03f, 0.036f}},
                            0.04f, kLeaf);
  return {PistolGrip(kPine),
          Slab(0.05f, {0.032f, 0.08f}, {-0.045f, 0.42f}, kLeaf, 0.014f),
          Vents(1, 0.05f, {0, 0.056f, 0.08f}, 0, {0.19f, 0.007f}, kCream),
          Vents(3, 0.05f, {0, 0.06f, 0.335f}, 0.025f, {0.014f, 0.012f}, kPine),
          Stud(0.05f, 0.056f, 0.2f, kBrass),
          Barrel(0.019f, 0.084f, {-0.03f, 0.19f}, kSlate),
          Barrel(0.012f, 0.084f, {0.19f, 0.68f}, kSteel),
          Barrel(0.015f, 0.084f, {0.41f, 0.43f}, kBrass),
          Rod({0.012f, 0.026f, 0.4f}, {0.016f, 0.04f, 0.57f}, 0.005f).Mirrored().Painted(kCharcoal),
          stock,
          Slab(0.046f, {-0.046f, 0.09f}, {-0.308f, -0.286f}, kCharcoal)};
}

Model BoxMagazine() {
  return {Slab(0.032f, {-0.055f, 0.02f}, {-0.036f, 0.036f}, kSlate, 0.005f),
          Slab(0.036f, {-0.064f, -0.052f}, {-0.04f, 0.04f}, kCream, 0.004f),
          Barrel(0.006f, 0.024f, {-0.03f, 0.03f}, kBrass)};
}

Model Bolt() {
  return {Barrel(0.012f, 0, {-0.035f, 0.08f}, kSilver), Rod(kZero, {0.052f, -0.016f, -0.006f}, 0.005f).Painted(kSilver),
          Ball(0.012f).At({0.056f, -0.018f, -0.006f}).Painted(kBrass)};
}

// Hollow, round the line of sight.
Model Telescope() {
  // With the scope at a height of 0.16 the foot reaches down to 0.1, just into the rifle's rear
  // barrel, whose top is at 0.084 + 0.019 = 0.103. Raising the scope needs a longer foot.
  const Model clamp = Tube({0.0255f, 0.0255f}, 0.003f, 0, {0, 0.014f}, kBrass) +
                      Slab(0.018f, {-0.06f, -0.023f}, {0, 0.014f}, kSlate, 0.002f);
  const Model knob = Cylinder(0.011f, 0.016f).At({0, 0.03f, 0.012f}).Painted(kCream);
  return {Tube({0.027f, 0.023f}, 0.003f, 0, {-0.085f, -0.045f}, kCharcoal),
          Tube({0.023f, 0.023f}, 0.002f, 0, {-0.045f, 0.055f}, kSlate),
          Tube({0.022f, 0.022f}, 0.0078f, 0, {0.048f, 0.05f}, kInk),  // hides the barrel from the eye
          Tube({0.023f, 0.034f}, 0.002f, 0, {0.055f, 0.1f}, kCharcoal),
          Tube({0.034f, 0.034f}, 0.003f, 0, {0.1f, 0.125f}, kCharcoal),
          clamp.At(kBack * 0.035f).Repeated(2, kForward * 0.07f),
          knob,
          knob.Turned({0, 0, 90})};
}

// All but clear, with the cross hairs behind it.
Model Eyepiece() {
  constexpr float kHair = 0.00004f;
  // The thick piece spans 0.0022 to 0.0052 from the centre and the thin one 0.0003 to 0.0023, so
  // they join, and a small gap is left round the red dot. The sizes are tiny because the eye is
  // only 0.065 behind this lens.
  const Model post =
      Box({0.0002f, 0.003f, kHair}, 0).At(kUp * 0.0037f) + Box({kHair, 0.002f, kHair}, 0).At(kUp * 0.0013f);
  return {Cylinder(0.024f, 0.0004f, 20).Turned({90, 0, 0}).Painted(kCobalt.WithAlpha(0.03f)),
          post.Ringed(4, kForward).At(kForward * 0.001f).Painted(kInk),
          Ball(0.00008f, 8).At(kForward * 0.001f).Painted(kCherry)};
}

Model Brake() {
  return {Slab(0.036f, {-0.014f, 0.014f}, {0, 0.06f}, kCharcoal),
          Vents(2, 0.036f, {0, 0, 0.019f}, 0.022f, {0.012f, 0.016f}, kInk)};
}

// Shared by the tube, the loaded rocket and the muzzle, which keeps them on one axis.
constexpr float kTubeHeight = 0.108f;

Model BazookaBody() {
  // The rings are wider than the tube's 0.052, so they stand out from it. The yellow one is
  // repeated 0.04 further on, which leaves 0.27 to 0.29 free for the black one between the two.
  const auto ring = [](Vec2 depths, Color color) { return Tube({0.056f, 0.056f}, 0.005f, kTubeHeight, depths, color); };
  return {PistolGrip(kWalnut),
          Slab(0.04f, {0.04f, 0.07f}, {-0.05f, 0.24f}, kCharcoal),
          Tube({0.052f, 0.052f}, 0.006f, kTubeHeight, {-0.34f, 0.36f}, kOlive),
          Tube({0.058f, 0.058f}, 0.007f, kTubeHeight, {-0.16f, 0.02f}, kTimber),
          ring({-0.175f, -0.16f}, kSteel),
          ring({0.02f, 0.035f}, kSteel),
          ring({0.25f, 0.27f}, kSignalYellow).Repeated(2, kForward * 0.04f),
          ring({0.27f, 0.29f}, kInk),
          Tube({0.054f, 0.072f}, 0.007f, kTubeHeight, {0.34f, 0.41f}, kCharcoal),
          Tube({0.082f, 0.054f}, 0.006f, kTubeHeight, {-0.45f, -0.33f}, kCharcoal),
          Slab(0.02f, {0.085f, 0.12f}, {0.06f, 0.11f}, kSlate, 0.004f).At({-0.052f, 0, 0}),
          Ball(0.006f, 8).At({-0.062f, 0.103f, 0.075f}).Painted(kLime)};
}

// A ring and a bead on an arm that reaches out from the tube.
Model RingSight() {
  // Reaches from 0.009 to 0.023 off the centre and so bridges the small red ring and the large
  // one.
  const Model spoke = Box({0.0014f, 0.014f, 0.0014f}, 0).At(kUp * 0.016f);
  return {Torus(0.024f, 0.0028f, 18).Turned({90, 0, 0}).Painted(kCharcoal),
          spoke.Ringed(4, kForward).Painted(kCharcoal), Torus(0.0085f, 0.0009f, 12).Turned({90, 0, 0}).Painted(kCherry),
          Rod({0.018f, -0.018f, 0}, {0.066f, -0.056f, 0}, 0.005f).Painted(kCharcoal)};
}

}  // namespace

// Designated initializers must keep the order in which WeaponDesign declares its fields, and a
// field left out takes its default.
WeaponDesign ShotgunDesign() {
  return {.name = "Barn Door",
          .body = ShotgunBody,
          .magazine = {ShellModel, {0, 0.054f, 0.115f}},
          .slide = {Pump, {0, 0.048f, 0.345f}},
          .sight = {ShotgunSights},
          .barrelTip = {Bell, {0, 0.084f, 0.555f}},
          .muzzle = {0, 0.084f, 0.62f},
          .leftHand = {0, 0.046f, 0.325f},
          .loading = Loading::Shells,
          .cycling = Cycling::Pump,
          .slideTravel = 0.08f,
          .hip = {0.22f, -0.23f, 0.39f},
          .eye = Vec3{0, 0.119f, -0.27f},
          .zoom = 0.85f,
          .kick = 2.6f,
          .reloadTime = 0.46f,
          .rounds = 6,
          .roundsPerMinute = 100,
          .flash = 0.095f,
          .shot = sounds::Gunshot("Shotgun Blast", 0.9f, 74, 0.5f)};
}

WeaponDesign RifleDesign() {
  // Telescope, lens and eye are all placed from this point, so the view stays centred when it is
  // moved. The lens, 0.08 behind it, lies 0.005 inside the rear rim at 0.085.
  constexpr Vec3 kScope{0, 0.16f, 0.07f};
  return {.name = "Far Cousin",
          .body = RifleBody,
          .magazine = {BoxMagazine, {0, 0.03f, 0.13f}},
          .slide = {Bolt, {0, 0.086f, -0.02f}},
          .sight = {Telescope, kScope},
          .lens = {Eyepiece, kScope + kBack * 0.08f},
          .barrelTip = {Brake, {0, 0.084f, 0.67f}},
          .muzzle = {0, 0.084f, 0.75f},
          .leftHand = {0, 0.05f, 0.28f},
          .loading = Loading::Magazine,
          .cycling = Cycling::Bolt,
          .slideTravel = 0.06f,
          .hip = {0.24f, -0.26f, 0.45f},
          .eye = kScope + kBack * 0.145f,
          .zoom = 0.26f,
          .weaponZoom = 0.16f,
          .kick = 2.4f,
          .reloadTime = 2,
          .rounds = 5,
          .roundsPerMinute = 70,
          .flash = 0.085f,
          .shot = sounds::Gunshot("Rifle Shot", 1.3f, 88, 1)};
}

WeaponDesign BazookaDesign() {
  // The eye shares the ring's x and y, to the left of the tube. The arm of RingSight ends at
  // (-0.034, 0.134) on the gun, 0.043 from the tube's axis and so within its radius of 0.052.
  // Moving the ring means reshaping the arm.
  constexpr Vec3 kRing{-0.1f, 0.19f, 0.17f};
  return {.name = "Drainpipe",
          .body = BazookaBody,
          .magazine = {RocketModel, {0, kTubeHeight, 0.385f}},
          .sight = {RingSight, kRing},
          .foregrip = {[] { return Capsule(0.018f, 0.115f).Painted(kWalnut); }, {0, -0.005f, 0.2f}},
          .muzzle = {0, kTubeHeight, 0.46f},
          .leftHand = {0, -0.004f, 0.2f},
          .support = Support::Foregrip,
          .loading = Loading::Rocket,
          .hip = {0.31f, -0.285f, 0.52f},
          .eye = kRing + kBack * 0.34f,
          .zoom = 0.75f,
          .kick = 3,
          .reloadTime = 1.9f,
          .roundsPerMinute = 150,
          .flash = 0.13f,
          .shot = sounds::RocketLaunch()};
}

}  // namespace content
