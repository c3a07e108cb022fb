/*
 * Builds a figure as a flat list of bones and joins their models into meshes for rendering, shadow
 * and icon. The calls that describe parts end in Add, which hangs a part on the bones present at
 * that moment: a chest has to come before the head, arms, wings or rotor it should carry, and a
 * head before its jaw. Add also measures a core from the model it is given, by which Bulk and Gird
 * later size things. The skeleton and the rigged meshes go by a bone's index, clips by its name.
 */
#include "content/actors/puppets/puppet.h"

namespace content::actors {
namespace {

// Indexed by the value of Limb, so both lists must keep the same order.
constexpr std::string_view kLimbNames[] = {"Hips",  "Chest",    "Head",    "Jaw",   "Tail", "Wing",
                                           "Rotor", "UpperArm", "Forearm", "Thigh", "Shin", "Foot"};
constexpr float kTaper = 0.85f;  // of a limb, from one joint to the next

// The ellipsoid whose surface is spread out as the model's is. Thin things have little surface, and count for little.
Bounds CoreOf(const Model& model) {
  const Asset<Mesh> mesh = model.ToMesh();
  Vec3 sum, squares;
  float total = 0;
  for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    const auto corner = [&](size_t offset) { return mesh->vertices[mesh->indices[i + offset]].position; };
    const Vec3 a = corner(0), b = corner(1), c = corner(2);
    const float area = Length(Cross(b - a, c - a));
    // The average over a triangle's edge midpoints is exact for positions and their squares.
    // `area` is twice the true one, which cancels out because `total` sums the same weights.
    for (const Vec3& edge : {(a + b) / 2.f, (b + c) / 2.f, (c + a) / 2.f}) {
      sum += edge * area;
      squares += edge * edge * area;
      total += area;
    }
  }
  const Vec3 center = Ratio(sum, Vec3(total));
  // Rounding can push the variance of a flat model just below zero, and its root would then be
  // NaN.
  const Vec3 variance = glm::max(Ratio(squares, Vec3(total)) - center * center, kZero);
  // On a sphere of radius 1 the variance along an axis is 1/3, so three times it gives back the
  // radius. A cube reaching 1 from its middle would come out at 1.29, hence the cap.
  return {center, glm::min(glm::sqrt(variance * 3.f), mesh->bounds.extents)};
}

Model Segment(Vec3 to, float thickness, Color color) {
  // The ball hides the joint: a thigh 0.1 thick ends at 0.085, and the shin's ball there is 0.092.
  return Orb(thickness * 1.08f, color, 6) + Spike({}, to, thickness, color, thickness * kTaper);
}

}  // namespace

Puppet::Puppet(BodyPlan plan, Vec3 hips, const Model& body) : plan(plan) { Add(Limb::Hips, -1, hips, body); }

int Puppet::Add(Limb limb, int parent, Vec3 pivot, const Model& model, float side) {
  std::string name(kLimbNames[static_cast<int>(limb)]);
  // Clips find bones by name, so repeats are numbered: "Thigh", "Thigh2", "Thigh3".
  if (const auto before = std::ranges::count(bones, limb, &Bone::limb)) name += std::to_string(before + 1);
  bones.push_back({std::move(name), limb, parent, pivot, model, CoreOf(model), side});
  return Count(bones) - 1;
}

Puppet& Puppet::Chest(Vec3 pivot, const Model& model) {
  Add(Limb::Chest, 0, pivot, model);
  return *this;
}

Puppet& Puppet::Head(Vec3 pivot, const Model& model) {
  Add(Limb::Head, Trunk(), pivot, model);
  return *this;
}

Puppet& Puppet::Jaw(Vec3 pivot, const Model& model) {
  Add(Limb::Jaw, Top(), pivot, model);
  return *this;
}

Puppet& Puppet::Tail(Vec3 pivot, const Model& model) {
  Add(Limb::Tail, 0, pivot, model);
  return *this;
}

Puppet& Puppet::Wings(Vec3 pivot, const Model& model) {
  // Left first, so Find returns the left wing.
  for (const float side : {-1.f, 1.f})
    Add(Limb::Wing, Trunk(), pivot * Vec3{side, 1, 1}, model.Scaled({side, 1, 1}), side);
  return *this;
}

Puppet& Puppet::Rotor(Vec3 pivot, Vec3 axis, const Model& model) {
  const int rotor = Add(Limb::Rotor, Trunk(), pivot, model);
  bones[rotor].axis = axis;
  return *this;
}

Puppet& Puppet::Muzzle(Vec3 point) {
  muzzle = point;
  return *this;
}

Puppet& Puppet::Scale(float factor) {
  for (Bone& bone : bones) {
    bone.pivot *= factor;
    bone.model = bone.model.Scaled(factor);
    // Scaled, not measured again, since the model may by now include a hat or a belt.
    bone.core = {bone.core.center * factor, bone.core.extents * factor};
  }
  for (Leg& leg : legs) leg = {leg.thigh, leg.knee * factor, leg.ankle * factor, leg.phase};
  muzzle *= factor;
  return *this;
}

// Each pair steps against the one before it, which makes a trot of four legs and a tripod of six.
Puppet& Puppet::Legs(const LegPair& pair) {
  // Whole-number division: pairs 0, 1 and 2 start at 0, 0.5 and 0. The right leg of pair 1 gets
  // 1.0, which Footfall wraps.
  const float phase = Count(legs) / 2 % 2 * 0.5f;
  AddLeg(pair, -1, phase);
  AddLeg(pair, 1, phase + 0.5f);
  return *this;
}

void Puppet::AddLeg(const LegPair& pair, float side, float phase) {
  const Vec3 flip{side, 1, 1};
  const Vec3 hip = pair.hip * flip, splay = pair.splay * flip;
  const Vec3 sole = Vec3{hip.x, 0, hip.z} + splay;
  const Vec3 ankle = sole + kUp * pair.thickness * kTaper;
  const bool isHindLeg = plan == BodyPlan::Quadruped && hip.z < Hips().pivot.z;
  // The knee is kept off the straight line from hip to ankle, because Poser::Reach bends the leg
  // towards the side it stands on here.
  const Vec3 knee = splay != kZero ? hip + splay * 0.6f + kUp * Length(splay) * 0.3f
                                   : (hip + ankle) / 2.f + kForward * hip.y * (isHindLeg ? -0.05f : 0.05f);

  const Model foot = pair.foot.Scaled(flip).At(sole - ankle);
  Model shin = Segment(ankle - knee, pair.thickness * kTaper, pair.shin.value_or(pair.color));
  if (plan != BodyPlan::Biped) shin += foot.At(ankle - knee);
  // Thigh, shin and foot must be added in a row: Leg stores the thigh's index, and the others are
  // reached as the next ones.
  const int thigh = Add(Limb::Thigh, 0, hip, Segment(knee - hip, pair.thickness, pair.color), side);
  Add(Limb::Shin, thigh, knee, shin, side);
  if (plan == BodyPlan::Biped) Add(Limb::Foot, thigh + 1, ankle, foot, side);
  legs.push_back({thigh, knee, ankle, phase});
}

Puppet& Puppet::Arms(const ArmPair& pair) {
  AddArm(pair, -1);
  AddArm(pair, 1);
  return *this;
}

void Puppet::AddArm(const ArmPair& pair, float side) {
  const Vec3 flip{side, 1, 1};
  const Vec3 shoulder = pair.shoulder * flip, half = kDown * pair.length / 2.f;
  const Model forearm =
      Segment(half, pair.thickness * kTaper, pair.forearm.value_or(pair.color)) + pair.hand.Scaled(flip).At(half);
  const int upper = Add(Limb::UpperArm, Trunk(), shoulder, Segment(half, pair.thickness, pair.color), side);
  const int lower = Add(Limb::Forearm, upper, shoulder + half, forearm, side);
  // Added after Add has measured the core, so that a long weapon does not lengthen the ragdoll's
  // capsule. Unlike the hand, it is not mirrored.
  bones[lower].model += (side > 0 ? pair.right : pair.left).At(half);
}

void Puppet::Crown(const Model& hat) {
  constexpr float kMidline = 0.12f, kSunk = 0.06f;
  Bone& top = bones[Top()];
  const Asset<Mesh> mesh = top.model.ToMesh();
  Vec3 peak{0, -kInfinity, 0};
  for (const Mesh::Vertex& vertex : mesh->vertices) {
    const Vec3 point = vertex.position;
    // Keeps horns and ears at the sides from lifting the hat. The head needs a vertex inside this
    // strip, as the search starts from minus infinity.
    const bool overTheMiddle =
        std::abs(point.x) < kMidline && std::abs(point.z - top.core.center.z) < top.core.extents.z;
    if (overTheMiddle && point.y > peak.y) peak = point;
  }
  top.model += hat.At({0, peak.y - kSunk, peak.z});
}

void Puppet::Gird(const Model& belt) {
  const auto [center, radii] = Hips().core;
  // With a core 0.4 high from its centre, the belt sits 0.1 below that centre, or 0.24 on a
  // headless body.
  const Vec3 waist = Vec3{0, center.y - radii.y * (Has(Limb::Head) ? 0.25f : 0.6f), center.z};
  bones.front().model += belt.Scaled({radii.x, std::min(radii.x, radii.z), radii.z}).At(waist);
}

int Puppet::Find(Limb limb) const {
  const auto found = std::ranges::find(bones, limb, &Bone::limb);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

Bounds Puppet::Bulk() const {
  Bounds bulk{plan == BodyPlan::Flyer ? Hips().pivot : kZero};
  for (const Bone& bone : bones) {
    // Relies on Hips, Chest and Head being the first values of Limb.
    if (bone.limb <= Limb::Head) bulk.Include(Bounds{bone.pivot + bone.core.center, bone.core.extents});
  }
  return bulk;
}

Model Puppet::Rigged() const {
  Model whole;
  // Models stay measured from their own pivots here; the index ties them to the objects of
  // AddSkeleton.
  for (int index = 0; index < Count(bones); ++index) whole += bones[index].model.OnBone(index);
  return whole;
}

Model Puppet::RiggedShadow() const {
  constexpr float kFinestCell = 0.2f, kCellsInHeight = 10;
  // A figure 3 high gets cells of 0.3; one of 1.5 would get 0.15 and is held at 0.2.
  const float cell = std::max(Bulk().Size().y / kCellsInHeight, kFinestCell);
  Model whole;
  for (int index = 0; index < Count(bones); ++index) whole += bones[index].model.Coarsened(cell).OnBone(index);
  return whole;
}

Model Puppet::Posed() const {
  std::vector<Pose> poses;
  Model whole;
  for (const Bone& bone : bones) {
    Pose pose{bone.pivot};
    if (bone.limb == Limb::UpperArm) pose.rotation = Euler(-12, 45 * bone.side, 24 * bone.side);
    if (bone.limb == Limb::Forearm) pose.rotation = Euler(-60, 0, 0);
    if (bone.limb == Limb::Jaw) pose.rotation = Euler(16, 0, 0);
    if (bone.parent >= 0) {
      const Pose parent = poses[bone.parent];
      // Parents come first in `bones`, so the parent's pose is already final. Its turn swings the
      // offset between the two rest pivots, which carries the forearm along with the raised upper
      // arm.
      pose = {parent.position + parent.rotation * (bone.pivot - bones[bone.parent].pivot),
              parent.rotation * pose.rotation};
    }
    poses.push_back(pose);
    whole += bone.model.Rotated(pose.rotation).At(pose.position);
  }
  return whole;
}

}  // namespace content::actors
