#include "content/actors/puppets/ragdoll.h"

#include "engine/physics/joint.h"
#include "sandbox/ragdoll/actor_ragdoll_character.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"
#include "sandbox/ragdoll/root_bone_ragdoll.h"

namespace content::actors {
namespace {

constexpr float kThinnestLimb = 0.07f;
constexpr float kGroundFeeler = 0.35f;  // how far beyond the hips their trigger reaches
constexpr float kSpareRadius = 0.1f;

struct LimbPhysics {
  Limb limb;
  float mass;  // kg; the same for giants, so that the gravity gun and explosions treat all alike
  float lowPitch, highPitch, yaw, roll;
  // N·m at its joint: about a fifth of what its weight, and that of what hangs from it, bears on the joint when it is
  // held out level. A hanging arm stops swinging within a beat, and no limb is held up more than a few degrees.
  float friction;
};

constexpr LimbPhysics kLimbs[] = {
    {Limb::Hips, 16, 0, 0, 0, 0, 0},         {Limb::Chest, 14, -20, 35, 20, 15, 12},
    {Limb::Head, 7, -30, 30, 35, 20, 1.6f},  {Limb::UpperArm, 3, -130, 45, 25, 70, 3.4f},
    {Limb::Forearm, 3, -110, 0, 5, 5, 0.8f}, {Limb::Thigh, 6, -75, 25, 12, 35, 8},
    {Limb::Shin, 5, -5, 110, 3, 3, 2},
};
constexpr LimbPhysics kSprawlingLeg{Limb::Thigh, 5, -35, 35, 30, 55, 6};

// Only a biped bends at the elbow and the knee: beasts have too many legs for that to be worth its cost.
bool IsStiff(const Puppet& puppet, const Bone& bone) {
  return puppet.plan != BodyPlan::Biped && (bone.limb == Limb::Shin || bone.limb == Limb::Forearm);
}

const LimbPhysics* PhysicsOf(const Puppet& puppet, const Bone& bone) {
  if (bone.limb == Limb::Thigh && puppet.plan != BodyPlan::Biped) return &kSprawlingLeg;
  const auto found = std::ranges::find(kLimbs, bone.limb, &LimbPhysics::limb);
  return found == std::end(kLimbs) ? nullptr : found;
}

// Along the longest side of its core.
void AddCapsule(SceneObject& object, const Puppet& puppet, const Bone& bone) {
  const Vec3 radii = glm::max(bone.core.extents, Vec3(kThinnestLimb));
  const int longest = radii.y >= std::max(radii.x, radii.z) ? 1 : radii.x > radii.z ? 0 : 2;
  const bool sprawls = puppet.plan == BodyPlan::Crawler && bone.side != 0;
  const float radius = sprawls ? kThinnestLimb : (radii[(longest + 1) % 3] + radii[(longest + 2) % 3]) / 2;
  object.Add<CapsuleCollider>(radius, 2 * radii[longest], bone.core.center, static_cast<Axis>(longest));
}

void AddJoint(SceneObject& object, const LimbPhysics& physics) {
  RagdollJoint& joint = object.Add<RagdollJoint>();
  joint.connectedBody = object.Parent()->Get<Body>();
  joint.lowTwist = physics.lowPitch;
  joint.highTwist = physics.highPitch;
  joint.swing1 = physics.yaw;
  joint.swing2 = physics.roll;
  joint.friction = physics.friction;
}

}  // namespace

Refs<SceneObject> AddSkeleton(SceneObject& root, const Puppet& puppet) {
  Refs<SceneObject> skeleton;
  for (const Bone& bone : puppet.bones) {
    const bool isHips = bone.parent < 0;
    SceneObject& parent = isHips ? root : *skeleton[bone.parent];
    skeleton.push_back(parent.AddChild(bone.name, bone.pivot - (isHips ? kZero : puppet.bones[bone.parent].pivot)));
  }
  return skeleton;
}

void AddRagdoll(SceneObject& root, const Puppet& puppet, const Refs<SceneObject>& skeleton) {
  SceneObject& hips = *skeleton.front();
  const Bounds core = puppet.Hips().core;
  // An enemy has its first limb collider only while it is dead, so that one is a spare.
  hips.Add<SphereCollider>(kSpareRadius, core.center);

  for (int index = 0; index < Count(skeleton); ++index) {
    const Bone& bone = puppet.bones[index];
    const LimbPhysics* physics = PhysicsOf(puppet, bone);
    if (!physics || IsStiff(puppet, bone)) continue;
    SceneObject& object = *skeleton[index];
    object.SetLayer(layer::kRagdoll);
    object.Add<Body>(
        BodySettings{.mass = physics->mass, .drag = 0.05f, .angularDrag = 2, .kinematic = true, .interpolated = true});
    AddCapsule(object, puppet, bone);
    if (bone.parent >= 0) AddJoint(object, *physics);
  }
  const float reach = std::max({core.extents.x, core.extents.y, core.extents.z}) + kGroundFeeler;
  Collider& feeler = hips.Add<SphereCollider>(reach, core.center).SetTrigger();
  feeler.SetEnabled(false);
  hips.Add<RootBoneRagdoll>();

  // Which way up it lies is read from legs that start behind, or below, the hips: the last pair.
  WdRagdoll& ragdoll = root.Add<WdRagdoll>();
  ragdoll._hipsTransform = hips;
  ragdoll.head = skeleton[puppet.Find(Limb::Head)];
  ragdoll.leftUpperLeg = skeleton[puppet.legs.end()[-2].thigh];
  ragdoll.rightUpperLeg = skeleton[puppet.legs.back().thigh];
  root.Add<ActorRagdollCharacter>().groundFeeler = feeler;
  root.Get<InteractableGravyObject>()->wdRagdoll = ragdoll;
}

}  // namespace content::actors
