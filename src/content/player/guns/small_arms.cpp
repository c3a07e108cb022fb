/*
 * Builds the models and the figures of a pistol, a carbine and a machine pistol, which all cycle
 * by blowback and load from a magazine. The helpers in the unnamed namespace draw the parts, and
 * each design function places them and adds the handling numbers and a freshly made gunshot.
 * Frames and bodies are drawn in the gun's own space, but magazines, handles and barrel tips have
 * their own origin and depend on the offset in the design. Slots, magazine wells and sight heights
 * are matched to those offsets by number alone, so change them together.
 */
#include "content/player/guns/gun_designs.h"
#include "content/player/guns/gun_parts.h"
#include "content/player/player_sounds.h"

// The three guns that load themselves.
namespace content {

namespace {

using namespace gun;
using namespace palette;

// The barrel ends at 0.172, ahead of the slide's front at 0.162, so its tip shows. The frame's top
// at 0.064 overlaps the slide's underside at 0.06.
Model PistolFrame() {
  return {PistolGrip(kCream),
          Slab(0.034f, {0.042f, 0.064f}, {-0.04f, 0.15f}, kSlate),
          Slab(0.024f, {0.046f, 0.056f}, {-0.058f, -0.03f}, kSlate, 0.004f),
          Box({0.009f, 0.024f, 0.01f}, 0.003f).Turned({-35, 0, 0}).At({0, 0.072f, -0.048f}).Painted(kSilver),
          Barrel(0.0105f, 0.079f, {0.05f, 0.172f}, kSilver),
          Stud(0.034f, 0.053f, 0.03f, kBrass)};
}

// Around the back of its top, where the hand takes it.
Model PistolSlide() {
  // The parts are written at their heights on the gun, then lowered by 0.08 to bring the origin up
  // to the grip point. PistolDesign adds the same 0.08 again: the sights' top goes from 0.112 to
  // 0.032 and back to 0.112, the height of the eye. The two figures must stay equal.
  return Model{Slab(0.037f, {0.06f, 0.098f}, {-0.042f, 0.162f}, kCobalt, 0.008f),
               Slab(0.013f, {0.09f, 0.0995f}, {-0.02f, 0.14f}, kSnow, 0.001f),
               Vents(5, 0.037f, {0, 0.079f, -0.028f}, 0.008f, {0.0035f, 0.02f}, kNavy),
               Vents(3, 0.037f, {0, 0.081f, 0.105f}, 0.016f, {0.01f, 0.008f}, kInk),
               RearSight(0.098f, 0.112f, -0.03f),
               FrontSight(0.098f, 0.112f, 0.15f)}
      .At({0, -0.08f, 0});
}

Model PistolMagazine() {
  return Model{Slab(0.022f, {-0.06f, 0.045f}, {-0.015f, 0.015f}, kSteel, 0.003f),
               Barrel(0.005f, 0.048f, {-0.012f, 0.012f}, kBrass),
               Slab(0.036f, {-0.076f, -0.06f}, {-0.026f, 0.028f}, kCobalt)}
      .Turned({10, 0, 0});
}

Model CarbineBody() {
  const Model stock =
      Plate({{-0.1f, 0.094f}, {-0.25f, 0.08f}, {-0.25f, -0.02f}, {-0.215f, -0.02f}, {-0.15f, 0.05f}, {-0.1f, 0.056f}},
            0.036f, kTangerine);
  return {PistolGrip(kCharcoal),
          Slab(0.046f, {0.04f, 0.102f}, {-0.06f, 0.2f}, kSlate, 0.009f),
          Slab(0.042f, {0.008f, 0.05f}, {0.088f, 0.168f}, kSlate),
          Slab(0.054f, {0.042f, 0.1f}, {0.195f, 0.385f}, kTangerine, 0.013f),
          Vents(5, 0.054f, {0, 0.079f, 0.225f}, 0.031f, {0.019f, 0.01f}, kInk),
          Slab(0.056f, {0.04f, 0.102f}, {0.372f, 0.392f}, kCream, 0.011f),
          Slab(0.022f, {0.1f, 0.106f}, {-0.045f, 0.37f}, kCharcoal, 0),
          Vents(19, 0.022f, {0, 0.108f, -0.03f}, 0.021f, {0.011f, 0.005f}, kCharcoal),
          Vents(1, 0.046f, {0, 0.084f, 0.115f}, 0, {0.11f, 0.009f}, kInk),
          Vents(2, 0.046f, {0, 0.062f, -0.025f}, 0.016f, {0.009f, 0.022f}, kCream),
          Stud(0.046f, 0.056f, 0.035f, kCherry),
          Stud(0.046f, 0.056f, 0.18f, kSilver),
          Barrel(0.0115f, 0.074f, {0.38f, 0.49f}, kSteel),
          Barrel(0.017f, 0.074f, {-0.12f, -0.05f}, kCharcoal),
          stock,
          Vents(3, 0.036f, {0, 0.071f, -0.165f}, 0.02f, {0.011f, 0.012f}, kCharcoal),
          Slab(0.042f, {0.05f, 0.098f}, {-0.108f, -0.094f}, kCream),
          Slab(0.042f, {-0.026f, 0.094f}, {-0.268f, -0.246f}, kCharcoal)};
}

Model CarbineMagazine() {
  // The outline leans forward as it goes down. Its lower edge drops 0.02 over a depth of 0.058, a
  // slope of about 19 degrees, which is the turn given to the charcoal base. Turned comes before
  // At so that the base tilts about its own centre and does not swing round the origin.
  return {
      Plate(
          {{-0.03f, 0.02f}, {0.032f, 0.02f}, {0.037f, -0.05f}, {0.06f, -0.115f}, {0.002f, -0.135f}, {-0.024f, -0.06f}},
          0.03f, kCream),
      Box({0.036f, 0.014f, 0.07f}, 0.004f).Turned({-19, 0, 0}).At({0, -0.126f, 0.031f}).Painted(kCharcoal),
      Box({0.032f, 0.008f, 0.05f}, 0)
          .Turned({-8, 0, 0})
          .At({0, -0.035f, 0.004f})
          .Repeated(2, {0, -0.028f, 0.005f})
          .Painted(kTangerine),
      Barrel(0.005f, 0.024f, {-0.022f, 0.026f}, kBrass)};
}

// A ring round the line of sight, which runs through its origin.
Model DotSight() {
  // At the design's height of 0.146 the foot ends at 0.108, down among the teeth of the carbine's
  // rail.
  return {Tube({0.024f, 0.026f}, 0.0035f, 0, {-0.018f, 0.02f}, kCharcoal),
          Tube({0.0268f, 0.0272f}, 0.002f, 0, {0.012f, 0.022f}, kTangerine),
          Slab(0.028f, {-0.038f, -0.022f}, {-0.026f, 0.026f}, kCharcoal, 0.003f), Stud(0.03f, -0.03f, 0, kSilver)};
}

Model ChargingHandle() {
  return Rod(kZero, {-0.022f, 0, 0}, 0.005f).Painted(kSilver) + Ball(0.009f, 8).At({-0.024f, 0, 0}).Painted(kSilver);
}

Model MuzzleBrake() {
  return {Tube({0.017f, 0.017f}, 0.008f, 0, {0, 0.055f}, kCharcoal),
          Vents(3, 0.032f, {0, 0, 0.014f}, 0.014f, {0.006f, 0.012f}, kInk)};
}

Model MachinePistolBody() {
  // Both wires start inside the body and end at -0.13, within the butt plate that spans -0.142 to
  // -0.126.
  const Model wire = Rod({0.017f, 0.066f, -0.05f}, {0.017f, 0.052f, -0.13f}, 0.0045f).Mirrored().Painted(kSteel);
  return {
      PistolGrip(kCharcoal),
      Plate({{-0.07f, 0.042f}, {-0.07f, 0.085f}, {-0.05f, 0.104f}, {0.21f, 0.104f}, {0.25f, 0.085f}, {0.25f, 0.042f}},
            0.04f, kCharcoal),
      Slab(0.054f, {0.038f, 0.094f}, {-0.062f, 0.235f}, kSignalYellow, 0.012f),
      Box({0.056f, 0.036f, 0.013f}, 0)
          .Turned({28, 0, 0})
          .At({0, 0.066f, 0.14f})
          .Repeated(3, kForward * 0.028f)
          .Painted(kInk),
      Vents(1, 0.054f, {0, 0.076f, 0.06f}, 0, {0.085f, 0.008f}, kInk),
      Stud(0.054f, 0.058f, -0.035f, kCharcoal),
      Stud(0.054f, 0.054f, 0.02f, kCherry),
      Slab(0.036f, {0.015f, 0.045f}, {0.088f, 0.132f}, kCharcoal),
      wire,
      Slab(0.05f, {0, 0.064f}, {-0.142f, -0.126f}, kCharcoal)};
}

Model MachinePistolSights() { return RearSight(0.104f, 0.123f, -0.035f) + FrontSight(0.104f, 0.123f, 0.2f); }

Model StickMagazine() {
  // The brass strip is 0.0255 wide against 0.024 for the box, so it shows on both sides.
  return {Slab(0.024f, {-0.135f, 0.02f}, {-0.017f, 0.017f}, kSteel, 0.004f),
          Slab(0.03f, {-0.148f, -0.132f}, {-0.021f, 0.021f}, kSignalYellow, 0.004f),
          Slab(0.0255f, {-0.12f, -0.02f}, {-0.003f, 0.003f}, kBrass, 0)};
}

Model Shroud() {
  return {Tube({0.02f, 0.02f}, 0.011f, 0, {0, 0.095f}, kSlate),
          Tube({0.022f, 0.022f}, 0.004f, 0, {0.078f, 0.09f}, kSignalYellow),
          Vents(3, 0.038f, {0, 0, 0.018f}, 0.02f, {0.01f, 0.01f}, kInk)};
}

Model Handle() {
  return {Capsule(0.017f, 0.11f).Painted(kCharcoal), Cylinder(0.02f, 0.01f).At({0, -0.05f, 0}).Painted(kSignalYellow)};
}

}  // namespace

// No separate sight is given, since the sights are part of the slide and move with it. At 330
// rounds a minute a shot can follow after 60 / 330 = 0.18 s.
WeaponDesign PistolDesign() {
  return {.name = "Pocket Pip",
          .body = PistolFrame,
          .magazine = {PistolMagazine, {0, -0.004f, 0}},
          .slide = {PistolSlide, {0, 0.08f, 0}},
          .laser = {LaserModule, {0, 0.031f, 0.148f}},
          .muzzle = {0, 0.079f, 0.19f},
          .ejectionPort = {0.02f, 0.095f, 0.06f},
          .support = Support::Cup,
          .loading = Loading::Magazine,
          .cycling = Cycling::Blowback,
          .slideTravel = 0.035f,
          .hip = {0.2f, -0.2f, 0.46f},
          .eye = Vec3{0, 0.112f, -0.42f},
          .zoom = 0.85f,
          .kick = 1.5f,
          .reloadTime = 1.35f,
          .rounds = 12,
          .roundsPerMinute = 330,
          .flash = 0.04f,
          .shot = sounds::Gunshot("Pistol Shot", 0.45f, 150, 0.7f)};
}

WeaponDesign CarbineDesign() {
  // The glowing dot, the ring and the eye's height all come from this point, which keeps the dot
  // in the middle of the view. The glow is drawn in the gun's space, so it adds the point itself,
  // and it captures by value because it is called after this function has returned.
  constexpr Vec3 kDot{0, 0.146f, 0.05f};
  return {.name = "Yard Carbine",
          .body = CarbineBody,
          .glow = [=] { return Ball(0.0014f, 8).At(kDot).Painted(kCherry.Shaded(1.2f)); },
          .magazine = {CarbineMagazine, {0, 0.005f, 0.128f}},
          .slide = {ChargingHandle, {-0.02f, 0.084f, 0.16f}},
          .sight = {DotSight, kDot},
          .barrelTip = {MuzzleBrake, {0, 0.074f, 0.48f}},
          .muzzle = {0, 0.074f, 0.56f},
          .ejectionPort = {0.03f, 0.085f, 0.11f},
          .leftHand = {0, 0.062f, 0.285f},
          .loading = Loading::Magazine,
          .cycling = Cycling::Blowback,
          .slideTravel = 0.07f,
          .hip = {0.22f, -0.245f, 0.42f},
          .eye = Vec3{0, kDot.y, -0.17f},
          .zoom = 0.72f,
          .kick = 0.85f,
          .reloadTime = 1.8f,
          .rounds = 30,
          .roundsPerMinute = 640,
          .flash = 0.06f,
          .shot = sounds::Gunshot("Carbine Shot", 0.55f, 112, 0.85f)};
}

// The left hand is set by its own numbers, 0.002 above the origin of the foregrip, so move both
// together. The handle's slot spans 0.0175 to 0.1025 and its travel 0.095 to 0.04.
WeaponDesign MachinePistolDesign() {
  return {.name = "Bumble",
          .body = MachinePistolBody,
          .magazine = {StickMagazine, {0, 0.01f, 0.11f}},
          .slide = {ChargingHandle, {-0.022f, 0.076f, 0.095f}},
          .sight = {MachinePistolSights},
          .barrelTip = {Shroud, {0, 0.068f, 0.245f}},
          .foregrip = {Handle, {0, -0.008f, 0.205f}},
          .laser = {LaserModule, {-0.037f, 0.068f, 0.265f}},
          .muzzle = {0, 0.068f, 0.36f},
          .leftHand = {0, -0.006f, 0.205f},
          .support = Support::Foregrip,
          .loading = Loading::Magazine,
          .cycling = Cycling::Blowback,
          .slideTravel = 0.055f,
          .hip = {0.21f, -0.22f, 0.41f},
          .eye = Vec3{0, 0.123f, -0.3f},
          .zoom = 0.82f,
          .kick = 0.55f,
          .reloadTime = 1.5f,
          .rounds = 40,
          .roundsPerMinute = 1050,
          .flash = 0.045f,
          .shot = sounds::Gunshot("Machine Pistol Shot", 0.3f, 175, 0.45f)};
}

}  // namespace content
