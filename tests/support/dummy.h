/*
 * Builds a jointed figure from a table of limbs. AddLimbs goes through the table in order, hangs
 * each limb under its parent, gives it a capsule and a body, and joins it to the parent's body
 * unless it is the root.
 */
#pragma once

#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

// A figure of eleven limbs, for the physics tests, the benchmarks and the yardstick.
namespace engine::dummy {

// The parent is an index into the table, or -1 for the root. x and y are measured from the feet,
// and the length leaves out the capsule's round ends.
struct Limb {
  const char* name;
  int parent;
  double x, y, radius, length, mass;

  Vec3 Place() const { return Vec3(x, y, 0); }
};

// A parent has to stand before its children, because AddLimbs looks it up among the objects
// already made.
inline constexpr std::array<Limb, 11> kLimbs{{
    {"Hips", -1, 0, 1.00, 0.15, 0.10, 12},
    {"Chest", 0, 0, 1.35, 0.16, 0.15, 20},
    {"Head", 1, 0, 1.75, 0.11, 0.05, 5},
    {"LeftThigh", 0, -0.12, 0.68, 0.07, 0.28, 8},
    {"LeftShin", 3, -0.12, 0.25, 0.06, 0.30, 4},
    {"RightThigh", 0, 0.12, 0.68, 0.07, 0.28, 8},
    {"RightShin", 5, 0.12, 0.25, 0.06, 0.30, 4},
    {"LeftArm", 1, -0.28, 1.35, 0.05, 0.20, 3},
    {"LeftForearm", 7, -0.28, 1.03, 0.04, 0.22, 2},
    {"RightArm", 1, 0.28, 1.35, 0.05, 0.20, 3},
    {"RightForearm", 9, 0.28, 1.03, 0.04, 0.22, 2},
}};
inline constexpr Vec3 kJointLimits{0.8f, 0.4f, 0.6f};  // radians

// Each limb is a child of the one that it is joined to.
inline void AddLimbs(SceneObject& feet, bool kinematic) {
  std::vector<SceneObject*> objects;
  for (const Limb& limb : kLimbs) {
    const bool isRoot = limb.parent < 0;
    // Places become relative to the parent: the head at 1.75 under the chest at 1.35 gets an
    // offset of 0.40.
    const Vec3 offset = isRoot ? limb.Place() : limb.Place() - kLimbs[limb.parent].Place();
    SceneObject& object = *objects.emplace_back(&(isRoot ? feet : *objects[limb.parent]).AddChild(limb.name, offset));
    object.Add<CapsuleCollider>(limb.radius, limb.length + 2 * limb.radius);
    object.Add<Body>(BodySettings{.mass = static_cast<float>(limb.mass), .kinematic = kinematic});
    if (isRoot) continue;
    RagdollJoint& joint = object.Add<RagdollJoint>();
    joint.connectedBody = object.Parent()->Get<Body>();
    // The joint sits halfway back to the parent, for the head 0.2 below its own centre.
    joint.anchor = -offset / 2.f;
    joint.highTwist = kJointLimits.x * kRadToDeg;
    joint.lowTwist = -joint.highTwist;
    joint.swing1 = kJointLimits.y * kRadToDeg;
    joint.swing2 = kJointLimits.z * kRadToDeg;
  }
}

}  // namespace engine::dummy
