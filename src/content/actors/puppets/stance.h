#pragma once

#include <functional>

#include "content/actors/puppets/puppet.h"
#include "engine/animation/animation_clip.h"

namespace content::actors {

struct ArmPose {
  float raise = 8;    // degrees forward
  float spread = 18;  // degrees outward
  float bend = 45;    // at the elbow
};

// How a figure holds itself at one moment, in terms that fit any puppet: what it lacks is left out. Angles are degrees.
// The legs are not posed but solved, so that the feet are where the stance puts them whatever the hips do.
struct Stance {
  Vec3 leap{};   // metres; moves the feet too
  Vec3 shift{};  // of the hips alone, in heights of the hips
  Vec3 hips{}, chest{}, head{};
  ArmPose left{}, right{};
  float jaw = 4, tail = 0, wings = 0;

  Vec3 feet{};        // moves all of them, in lengths of the leg; X is outward
  float step = 0;     // the left foot this far forward, and the right as far back
  float planted = 1;  // at 0 the feet hang from the hips
  float stride = 0;   // 1 is a full run, in which `cycle` goes from 0 to 1
  float cycle = 0;

  float squash = 0;  // these two show only on a figure that has no ragdoll
  float size = 1;
};

// Gives the stance at 0..1 of a clip.
using Motion = std::function<Stance(float time)>;

struct StanceKey {
  float time;  // 0..1
  Stance stance;
};
// Eases from each key to the next.
Motion Through(std::vector<StanceKey> keys);

// The ground covered by one cycle of a full run, in metres.
float StrideLength(const Puppet& puppet);

struct ClipSettings {
  std::string name;
  float length = 1;  // seconds
  bool loops = false;
  bool scales = false;
};
Asset<AnimationClip> Record(const Puppet& puppet, const Motion& motion, const ClipSettings& settings);

}  // namespace content::actors
