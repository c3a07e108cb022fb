#pragma once

#include <optional>

#include "content/actors/puppets/parts.h"

namespace content::actors {

enum class BodyPlan { Biped, Quadruped, Crawler, Hopper, Flyer };

// What a bone is, which decides how clips and ragdolls treat it.
enum class Limb { Hips, Chest, Head, Jaw, Tail, Wing, Rotor, UpperArm, Forearm, Thigh, Shin, Foot };

struct Bone {
  std::string name;
  Limb limb;
  int parent;   // -1 for the hips
  Vec3 pivot;   // at rest, measured from the ground under the figure; no bone is turned at rest
  Model model;  // measured from the pivot
  // An ellipsoid round its bulk, without horns or hats, measured from the pivot.
  Bounds core{};
  float side = 0;   // 1 on the right, -1 on the left
  Vec3 axis = kUp;  // of a rotor
};

struct Leg {
  int thigh;  // its shin is the next bone, and a biped's foot the one after
  Vec3 knee, ankle;
  float phase;  // 0..1 of the stride
};

struct LegPair {
  Vec3 hip;  // the right one
  float thickness = 0.1f;
  Color color;
  Model foot{};                 // stands on the origin
  std::optional<Color> shin{};  // if it differs
  Vec3 splay{};                 // from under the hip to the foot of a crawler, whose knees then stand high
};

struct ArmPair {
  Vec3 shoulder;  // the right one
  float length = 0.6f;
  float thickness = 0.08f;
  Color color;
  Model hand{};
  // What the hands hold, with +Z out of the top of the fist.
  Model right{}, left{};
  std::optional<Color> forearm{};
};

// A jointed toy figure, described from the hips outwards. Pivots are measured from the ground, and each model from its
// pivot. Everything else that an actor needs, from its clips to its ragdoll, is worked out from this.
class Puppet {
 public:
  BodyPlan plan;
  std::vector<Bone> bones;  // parents first
  std::vector<Leg> legs;
  Vec3 muzzle;  // where its shots or its beam start; it moves with the head

  Puppet(BodyPlan plan, Vec3 hips, const Model& body);

  Puppet& Chest(Vec3 pivot, const Model& model);
  Puppet& Head(Vec3 pivot, const Model& model);
  Puppet& Jaw(Vec3 pivot, const Model& model);
  Puppet& Tail(Vec3 pivot, const Model& model);
  // The right one.
  Puppet& Wings(Vec3 pivot, const Model& model);
  Puppet& Rotor(Vec3 pivot, Vec3 axis, const Model& model);
  // The foremost pair first.
  Puppet& Legs(const LegPair& pair);
  Puppet& Arms(const ArmPair& pair);
  Puppet& Muzzle(Vec3 point);
  // All that has been described so far.
  Puppet& Scale(float factor);

  // Sets it on top of the head, or of a body that has none.
  void Crown(const Model& hat);
  // Fits something made for a waist of radius 1 round the body.
  void Gird(const Model& belt);

  // The first such bone, or -1.
  int Find(Limb limb) const;
  bool Has(Limb limb) const { return Find(limb) >= 0; }
  bool StandsUpright() const { return plan == BodyPlan::Biped || plan == BodyPlan::Hopper; }
  const Bone& Hips() const { return bones.front(); }
  // From the ground up, round the cores of its hips, chest and head.
  Bounds Bulk() const;

  // For a RiggedRenderer.
  Model Rigged() const;
  Model RiggedShadow() const;
  // In one piece, with its arms a little out, for its icon.
  Model Posed() const;

 private:
  int Add(Limb limb, int parent, Vec3 pivot, const Model& model, float side = 0);
  // The bone that carries the head and the arms.
  int Trunk() const { return std::max(Find(Limb::Chest), 0); }
  int Top() const { return std::max(Find(Limb::Head), Trunk()); }
  void AddLeg(const LegPair& pair, float side, float phase);
  void AddArm(const ArmPair& pair, float side);
};

}  // namespace content::actors
