#pragma once

#include "content/player/weapon_design.h"
#include "engine/animation/animator_graph.h"

namespace content {

using Keys = std::vector<VectorKey>;

// A clip whose keys and events are given in shares of its length, so that one choreography fits a quick weapon and a
// slow one.
class Act {
 public:
  Act(std::string name, float seconds, bool loops = false) : clip{std::move(name), seconds, loops} {}

  Act& Move(std::string part, Keys keys);
  Act& Turn(std::string part, Keys keys);
  Act& Scale(std::string part, Keys keys);
  Act& Drive(std::string parameter, std::vector<Curve::Point> points);
  Act& Raise(float share, std::string event, int argument = 0);

  Asset<AnimationClip> Clip() const { return MakeAsset(clip); }
  // Of the clip's name.
  AnimatorGraph::State State() const { return {clip.name, Clip()}; }

 private:
  Keys InSeconds(Keys keys) const;

  AnimationClip clip;
};

// What the arms do in one state, and what the weapon's own parts do meanwhile.
struct Duet {
  Act arms, weapon;

  Duet(const std::string& name, float seconds) : arms(name, seconds), weapon(name, seconds) {}
};

// The fists at rest on a weapon: where they are in its space, and their angles.
struct Hold {
  Vec3 left, leftAngles;
  Vec3 rightAngles;
};
Hold HoldOf(const WeaponDesign& design);

}  // namespace content
