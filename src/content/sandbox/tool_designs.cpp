/*
 * Models the four sandbox tools from simple solids and describes each in a WeaponDesign, with its
 * muzzle, hold, kick and rate of fire. The fist is the origin, z points forwards and the barrels
 * lie on a line kBore above the fist. OnBore and Tube put parts on that line, and Grip gives all
 * four tools the same handle. Each design is a static made on the first call, so callers may keep
 * the reference. It takes the model functions themselves, not finished models.
 */
#include "content/sandbox/tool_designs.h"

#include "content/sandbox/tool_sounds.h"

namespace content {
namespace {

using namespace palette;

constexpr float kBore = 0.085f;  // how far above the fist every tool's barrel lies
// The tools are bulkier than guns, so they are held further out.
constexpr Vec3 kCarried{0.3f, -0.33f, 0.6f};

// Lays something that was modelled along Y on the line of the barrel, `z` ahead of the fist.
Model OnBore(const Model& model, float z = 0) { return model.Turned({90, 0, 0}).At({0, kBore, z}); }

Model Tube(float radius, float from, float to, Color color) {
  // Takes the two ends along the barrel rather than a length and a centre: 0.105 to 0.125 gives a
  // length of 0.02 centred at 0.115. `to` must be greater than `from`.
  return OnBore(Cylinder(radius, to - from).Painted(color), (from + to) / 2);
}

Model Grip(Color color) {
  // The handle leans by 10 degrees; the trigger and the bar below it stay upright.
  return {Box({0.035f, 0.125f, 0.048f}, 0.01f).Painted(color).Turned({10, 0, 0}),
          Box({0.01f, 0.03f, 0.01f}, 0).Painted(kSilver).At({0, 0.028f, 0.045f}),
          Box({0.014f, 0.008f, 0.055f}, 0).Painted(color).At({0, 0.004f, 0.048f})};
}

// A ray gun with a caged core and three claws.
Model Spawner() {
  // The profile begins and ends at radius 0, which closes the shell at both ends.
  const Model shell =
      Lathe({{0, -0.07f}, {0.036f, -0.07f}, {0.052f, -0.035f}, {0.056f, 0.03f}, {0.046f, 0.11f}, {0, 0.11f}});
  // Modelled around the z axis through the origin. It is ringed there and only then raised to the
  // bore; the other way round, the claws would circle the fist.
  const Model claw{Rod({0, 0, 0.3f}, {0, 0.068f, 0.35f}, 0.009f).Painted(kSilver),
                   Rod({0, 0.068f, 0.35f}, {0, 0.04f, 0.43f}, 0.008f).Painted(kSilver),
                   Ball(0.013f, 6).Painted(kTangerine).At({0, 0.068f, 0.35f}),
                   Rod({0, 0.043f, 0.1f}, {0, 0.043f, 0.27f}, 0.006f).Painted(kSlate)};
  const Model fin = Extrusion({{-0.055f, 0.03f}, {-0.06f, 0.072f}, {-0.03f, 0.075f}, {0.04f, 0.045f}}, 0.01f);
  return {Grip(kSlate),
          OnBore(shell.Painted(kSignalYellow)),
          Tube(0.032f, -0.08f, -0.06f, kSlate),
          Tube(0.059f, 0, 0.022f, kTangerine),
          Tube(0.05f, 0.105f, 0.125f, kSlate),
          OnBore(Cone(0.052f, 0.06f, 0.024f).Painted(kSignalYellow), 0.29f),
          claw.Ringed(3, kForward).At(kUp * kBore),
          fin.Painted(kTangerine).At(kUp * kBore),
          Box({0.046f, 0.036f, 0.17f}, 0.01f).Painted(kSlate).At({0, 0.03f, 0.2f})};
}

Model SpawnerCore() {
  // The gauge's dots move inwards a little with each step, to follow the shell as it narrows.
  const Model gauge = Ball(0.008f, 5).At({0.052f, kBore + 0.018f, 0.04f}).Repeated(3, {-0.0025f, 0, 0.022f});
  // The last Painted colours the whole core, including the tubes made in white. The coils sit
  // around the inner tube, and the ball at 0.335 ends just behind the muzzle at 0.36.
  return Model{Tube(0.02f, 0.12f, 0.27f, kWhite), OnBore(Torus(0.03f, 0.007f, 10), 0.15f).Repeated(4, kForward * 0.03f),
               OnBore(Ball(0.02f, 8), 0.335f), Tube(0.018f, -0.084f, -0.07f, kWhite), gauge.Mirrored()}
      .Painted(kPlasma);
}

// An outsized syringe on a pistol grip.
Model SyringeGun() {
  // At 0.06 the cross is wider than the body's 0.056, so it stands out by 0.002 on each side and
  // does not flicker against the surface.
  const Model cross{Box({0.06f, 0.036f, 0.012f}, 0), Box({0.06f, 0.012f, 0.036f}, 0)};
  return {Grip(kTeal),
          Box({0.056f, 0.07f, 0.125f}, 0.016f).Painted(kSnow).At({0, kBore - 0.003f, 0.012f}),
          cross.Painted(kTeal).At({0, kBore, 0.012f}),
          Box({0.02f, 0.012f, 0.16f}, 0).Painted(kSilver).At({0, kBore - 0.04f, 0.145f}),
          OnBore(Torus(0.037f, 0.0012f, 12).Painted(kSnow), 0.11f).Repeated(3, kForward * 0.035f),
          Tube(0.04f, 0.215f, 0.232f, kSnow),
          OnBore(Cone(0.03f, 0.04f, 0.008f).Painted(kTeal), 0.252f),
          OnBore(Cone(0.006f, 0.2f, 0.002f, 6).Painted(kSilver), 0.37f)};
}

// Kept apart from the body because the design uses it as the slide, the part that moves. Its rod
// begins inside the body, whose back is at about -0.05.
Model Plunger() { return {Tube(0.008f, -0.1f, -0.04f, kSilver), Tube(0.02f, -0.11f, -0.098f, kTeal)}; }

// A blackened pipe with a heat shield, fed from a red bottle.
Model Torch() {
  // Built upright around its own centre, then scaled and laid along the barrel by Torch.
  const Model bottle{Capsule(0.042f, 0.22f, 10).Painted(kCherry), Cylinder(0.044f, 0.03f, 10).Painted(kSignalYellow),
                     Cylinder(0.014f, 0.04f, 6).Painted(kBrass).At(kUp * 0.12f)};
  // Set at 0.039 on a shield of radius 0.04, so the vents stand out by about 0.001. A row of four
  // is repeated six times around the barrel.
  const Model vents =
      Box({0.014f, 0.004f, 0.022f}, 0).Painted(kInk).At({0, 0.039f, 0.31f}).Repeated(4, kForward * 0.035f);
  const Model dial{Cylinder(0.022f, 0.012f).Painted(kBrass), Cylinder(0.017f, 0.014f).Painted(kSnow),
                   Box({0.003f, 0.016f, 0.014f}, 0).Painted(kCherry).At(kForward * 0.006f).Turned({0, 35, 0})};
  // The hose starts at z = 0.165, within the bottle's valve: 0.05 + 0.85 * 0.12 puts the valve's
  // middle at about 0.152. Moving or scaling the bottle means moving that end too.
  return {Grip(kWalnut),
          Box({0.06f, 0.075f, 0.2f}, 0.014f).Painted(kSlate).At({0, kBore - 0.005f, 0.03f}),
          Tube(0.022f, 0.12f, 0.5f, kCharcoal),
          Tube(0.04f, 0.28f, 0.45f, kSteel),
          vents.Ringed(6, kForward).At(kUp * kBore),
          OnBore(Cone(0.026f, 0.06f, 0.046f).Painted(kBrass), 0.49f),
          OnBore(bottle.Scaled(0.85f), 0.05f).At({-0.056f, -0.012f, 0}),
          Rod({-0.056f, kBore - 0.012f, 0.165f}, {-0.02f, kBore, 0.25f}, 0.008f).Painted(kInk),
          dial.Turned({-60, 0, 0}).At({0, kBore + 0.05f, -0.03f}),
          Box({0.046f, 0.04f, 0.12f}, 0.01f).Painted(kWalnut).At({0, 0.04f, 0.22f})};
}

// The second At adds to the first, so the flame burns 0.03 above the bore, around the muzzle's
// 0.53.
Model PilotLight() { return OnBore(Cone(0.01f, 0.05f, 0, 6).Painted(kSky), 0.55f).At(kUp * 0.03f); }

// A garden toy with a tank on top.
Model Squirter() {
  // The tank is modelled upright; its cap points down, so that the turn in OnBore brings it to the
  // rear.
  const Model tank{Capsule(0.045f, 0.21f, 10).Painted(kSky), Cylinder(0.047f, 0.016f, 10).Painted(kCobalt),
                   Cylinder(0.022f, 0.025f, 8).Painted(kTangerine).At(kDown * 0.11f)};
  return {Grip(kPlum),
          Box({0.056f, 0.07f, 0.32f}, 0.02f).Painted(kLime).At({0, kBore - 0.008f, 0.09f}),
          Box({0.06f, 0.014f, 0.2f}, 0.004f).Painted(kPlum).At({0, kBore - 0.008f, 0.1f}),
          OnBore(tank, 0.08f).At(kUp * 0.065f),
          Tube(0.018f, 0.24f, 0.4f, kSignalYellow),
          OnBore(Torus(0.022f, 0.007f, 10).Painted(kLime), 0.28f).Repeated(3, kForward * 0.03f),
          OnBore(Cone(0.032f, 0.05f, 0.016f).Painted(kTangerine), 0.41f),
          Capsule(0.025f, 0.14f).Turned({90, 0, 0}).Painted(kTangerine).At({0, 0.03f, 0.24f})};
}

}  // namespace

// The liquid, separate from the gun's body. It fills the space between the body's front at about
// 0.075 and the collar at 0.215, reaching slightly into both, and has the same radius as the rings
// around it.
Model SyringeDose() { return Tube(0.037f, 0.07f, 0.22f, kWhite); }

const WeaponDesign& SpawnerDesign() {
  // The left hand goes to the middle of the lower fore-end, so the two must move together. 170
  // rounds a minute is one about every 0.35 s.
  static const WeaponDesign design{.name = "Spawner",
                                   .body = Spawner,
                                   .glow = SpawnerCore,
                                   .muzzle = {0, kBore, 0.36f},
                                   .leftHand = {0, 0.03f, 0.21f},
                                   .hip = kCarried,
                                   .kick = 0.35f,
                                   .roundsPerMinute = 170,
                                   .shot = sounds::Zap()};
  return design;
}

const WeaponDesign& SyringeGunDesign() {
  // The muzzle is the needle's tip: a needle 0.2 long, centred at 0.37, ends at 0.47.
  static const WeaponDesign design{.name = "Syringe Gun",
                                   .body = SyringeGun,
                                   .slide = {.model = Plunger},
                                   .muzzle = {0, kBore, 0.47f},
                                   .support = Support::Cup,
                                   .hip = kCarried,
                                   .kick = 0.3f,
                                   .roundsPerMinute = 170,
                                   .shot = sounds::Squirt()};
  return design;
}

const WeaponDesign& FlameThrowerDesign() {
  // 1800 rounds a minute makes 30 a second, close to a steady stream, so the kick of each is kept
  // small.
  static const WeaponDesign design{.name = "Flame Thrower",
                                   .body = Torch,
                                   .glow = PilotLight,
                                   .muzzle = {0, kBore, 0.53f},
                                   .leftHand = {0, 0.04f, 0.22f},
                                   .hip = kCarried,
                                   .kick = 0.05f,
                                   .roundsPerMinute = 1800};
  return design;
}

const WeaponDesign& WaterGunDesign() {
  // 600 rounds a minute is one every 0.1 s. The muzzle lies just ahead of the nozzle, which ends
  // at 0.435.
  static const WeaponDesign design{.name = "Water Gun",
                                   .body = Squirter,
                                   .muzzle = {0, kBore, 0.44f},
                                   .hip = kCarried,
                                   .kick = 0.04f,
                                   .roundsPerMinute = 600};
  return design;
}

}  // namespace content
