/*
 * Builds the first-person arms, the knife and the grenade out of simple solids, and wires the arms
 * for inverse kinematics. AddArm makes one chain of upper arm, forearm and hand, each bone running
 * along its own +Z to the next joint. AddArms hangs two such chains under the view and stores them
 * in CharacterKinematics, together with wrist targets that hang under the holder. Whatever moves
 * the holder therefore moves the targets, while the shoulders stay with the view.
 */
#include "content/player/rig/arms.h"

#include "content/kit/materials.h"
#include "content/player/rig/rig_parts.h"

namespace content {

namespace {

using namespace palette;

// Both bones of an arm share this length. The meshes and the offsets of the joints are derived
// from it, so they stay matched when it changes. A straight arm reaches 0.92 from shoulder to
// wrist.
constexpr float kBoneLength = 0.46f;
// From the middle of the right fist.
constexpr Vec3 kWrist{0.022f, -0.012f, -0.078f};
constexpr Color kGlove = kWalnut.Shaded(1.15f);
constexpr Color kSleeve = kTeal;

// The sign is 1 for the right and -1 for the left, and mirrors the one fist model across x.
struct Side {
  std::string name;
  float sign;
  Vec3 shoulder;
  Vec3 restAngles;  // of the upper arm, which decide the way that the elbow bends
};

// The capsule is built upright and then turned onto the line between the points, which must differ
// to give it a direction. The two extra radii leave room for the round caps, so bones that share a
// point overlap in a closed joint.
Model Bone(Vec3 from, Vec3 to, float radius) {
  const Model capsule = Capsule(radius, Distance(from, to) + 2 * radius);
  return capsule.Rotated(FromToRotation(kUp, to - from)).At((from + to) / 2.f);
}

// In a fingerless glove, curled from the knuckle round the front of a grip.
Model Finger(float height, float radius) {
  const Vec3 knuckle{0.03f, height, 0.014f}, joint{0.019f, height, 0.039f};
  const Vec3 bend{-0.014f, height, 0.038f}, tip{-0.027f, height, 0.014f};
  return {Bone(knuckle, joint, radius * 1.12f).Painted(kGlove),
          (Bone(joint, bend, radius) + Bone(bend, tip, radius * 0.95f)).Painted(kPeach)};
}

// A right hand closed round an upright grip through the origin.
Model Fist() {
  const Vec3 thumbRoot{0.012f, 0.024f, -0.05f}, thumbJoint{-0.022f, 0.04f, -0.034f}, thumbTip{-0.03f, 0.046f, 0.006f};
  return {Box({0.028f, 0.088f, 0.082f}, 0.012f).At({0.029f, 0, -0.022f}).Painted(kGlove),
          Box({0.056f, 0.07f, 0.042f}, 0.016f).At({0.015f, -0.006f, -0.047f}).Painted(kGlove),
          Box({0.012f, 0.066f, 0.034f}, 0.005f).At({0.042f, 0, -0.006f}).Painted(kTangerine),
          Finger(0.032f, 0.0108f),
          Finger(0.0105f, 0.0112f),
          Finger(-0.011f, 0.0108f),
          Finger(-0.0315f, 0.0098f),
          Bone(thumbRoot, thumbJoint, 0.0155f).Painted(kGlove),
          Bone(thumbJoint, thumbTip, 0.0122f).Painted(kPeach),
          Ball(0.031f).At(kWrist).Painted(kGlove)};
}

// A stretch of a bone, which runs along +Z.
Model Band(float from, float to, float fromRadius, float toRadius, Color color) {
  // The turn lays the upright cone along +Z with `fromRadius` at the `from` end. It is built
  // around its middle, hence the shift to the midpoint.
  return Cone(fromRadius, to - from, toRadius, 12).Turned({90, 0, 0}).At({0, 0, (from + to) / 2}).Painted(color);
}

// The ball fills the elbow and has the radius at which the upper arm ends, 0.058. Neighbouring
// bands overlap a little to hide their seams: the sleeve ends at 0.34, but the cream cuff starts
// at 0.335.
Model Forearm() {
  const float end = kBoneLength;
  return {Ball(0.058f).Painted(kSleeve),
          Band(0, end - 0.12f, 0.058f, 0.043f, kSleeve),
          Band(end - 0.19f, end - 0.17f, 0.0485f, 0.0475f, kSignalYellow),
          Band(end - 0.125f, end - 0.085f, 0.048f, 0.046f, kCream),
          Band(end - 0.09f, end, 0.035f, 0.028f, kPeach),
          Band(end - 0.03f, end - 0.004f, 0.0345f, 0.033f, kGlove)};
}

// Its handle runs up through the fist, with the edge ahead.
Model Knife() {
  const Model blade = Extrusion({{-0.014f, 0}, {0.02f, 0}, {0.024f, 0.11f}, {0.012f, 0.16f}, {-0.014f, 0.2f}}, 0.006f);
  return {Box({0.026f, 0.115f, 0.034f}, 0.009f).Painted(kCherry),
          Box({0.03f, 0.012f, 0.068f}, 0.004f).At({0, 0.06f, 0.003f}).Painted(kBrass),
          Ball(0.017f).At({0, -0.06f, 0}).Painted(kBrass), blade.At({0, 0.064f, 0}).Painted(kSilver),
          Box({0.008f, 0.13f, 0.01f}, 0).At({0, 0.13f, -0.008f}).Painted(kSteel)};
}

// The order of the returned chain matters: from the shoulder outwards, with the hand last, where
// AddArms looks for it.
CharacterKinematics::Chain AddArm(SceneObject& view, const Side& side) {
  SceneObject& upperArm = view.AddChild(side.name + " Upper Arm", side.shoulder, side.restAngles);
  SceneObject& forearm = upperArm.AddChild(side.name + " Forearm", kForward * kBoneLength);
  SceneObject& hand = forearm.AddChild(side.name + " Hand", kForward * kBoneLength);
  AddViewModel(upperArm, SharedMesh("Upper Arm", [] { return Band(0, kBoneLength, 0.064f, 0.058f, kSleeve); }));
  AddViewModel(forearm, SharedMesh("Forearm", Forearm));
  // The shift puts the wrist on the joint, and the mirroring comes after it so that one constant
  // serves both sides. The grip's middle ends at (-0.022, 0.012, 0.078) in the right hand and at
  // (0.022, 0.012, 0.078) in the left. The two shapes differ, so each is shared under its own
  // hand's name.
  AddViewModel(hand, SharedMesh(hand.name, [&] { return Fist().At(-kWrist).Scaled({side.sign, 1, 1}); }));
  return {upperArm, forearm, hand};
}

}  // namespace

MeshRenderer& AddViewModel(SceneObject& object, Asset<Mesh> mesh, Asset<Material> material) {
  object.SetLayer(layer::kViewModel);
  MeshRenderer& renderer = AddModel(object, std::move(mesh), std::move(material));
  // The world camera leaves this layer out, so a shadow would fall there without a visible owner.
  renderer.castsShadow = false;
  return renderer;
}

Asset<Mesh> GrenadeMesh() {
  return SharedMesh("Grenade", [] {
    return Model{Capsule(0.036f, 0.1f, 10).Painted(kLeaf), Cylinder(0.0375f, 0.016f, 10).Painted(kSignalYellow),
                 Cylinder(0.014f, 0.03f, 8).At({0, 0.058f, 0}).Painted(kSteel),
                 Box({0.014f, 0.075f, 0.005f}, 0).Turned({-20, 0, 0}).At({0, 0.04f, 0.03f}).Painted(kSilver),
                 Torus(0.013f, 0.0025f, 8).Turned({0, 0, 90}).At({0.018f, 0.066f, -0.01f}).Painted(kBrass)};
  });
}

SceneObject& AddArms(SceneObject& view, SceneObject& holder, CharacterKinematics& kinematics) {
  const Vec3 leftWrist = kWrist * Vec3{-1, 1, 1};
  kinematics.armLeftHierarchy = AddArm(view, {"Left", -1, {-0.17f, -0.4f, -0.02f}, {65, -35, 0}});
  kinematics.armRightHierarchy = AddArm(view, {"Right", 1, {0.27f, -0.34f, -0.36f}, {55, 50, 0}});
  // The chains end at the wrist, not at the fist. Each target is therefore set off from its fist
  // by the wrist's offset, which brings the closed hand round the grip.
  kinematics.armLeftTarget = holder.AddChild(part::kLeftFist).AddChild("Left Wrist", leftWrist);
  kinematics.armRightTarget = holder.AddChild(part::kRightFist).AddChild("Right Wrist", kWrist);
  // One hint far below the view serves both elbows, at a quarter of the full weight.
  kinematics.hint = view.AddChild("Elbow Hint", {0, -2, 0});
  kinematics.weightHint = 0.25f;

  // This needs the left chain from above. Minus the wrist's offset is the middle of the fist in
  // the hand's space, so what is placed there sits in the grip.
  SceneObject& leftHand = *kinematics.armLeftHierarchy.back();
  AddViewModel(leftHand.AddChild(part::kHeldGrenade, -leftWrist + kUp * 0.02f), GrenadeMesh(), materials::Metal());
  SceneObject& knife = leftHand.AddChild("Knife", -leftWrist);
  AddViewModel(knife, SharedMesh("Knife", Knife), materials::Metal());
  return knife;
}

}  // namespace content
