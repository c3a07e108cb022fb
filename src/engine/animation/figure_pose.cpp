/*
 * Evaluates planned clips into part poses and driven floats, and mixes two such poses. SetToRest
 * must come first, since Apply and BlendTowards index the lists by the plan and do not size them.
 * Poses that are blended must come from one plan.
 */
#include "engine/animation/figure_pose.h"

namespace engine {

namespace {

// Most joints are hinges, and a turn about one axis costs a third of a turn about three.
Quat TurnOf(Vec3 degrees) {
  if (degrees.y != 0 || degrees.z != 0) return Euler(degrees);
  // A quaternion holds half the angle: 90 degrees about x gives cos 45 and sin 45, about 0.707
  // each.
  const float half = degrees.x * kDegToRad / 2;
  return {std::cos(half), std::sin(half), 0, 0};
}

}  // namespace

void FigurePose::SetToRest(const GraphPlan& plan) {
  parts.assign(plan.parts.size(), {});
  floats.assign(plan.drivenParameters.size(), 0);
}

void FigurePose::Apply(const GraphPlan::Clip& clip, float seconds, bool additive) {
  for (const GraphPlan::PoseTrack& track : clip.poses) {
    const Vec3 value{track.x.At(seconds), track.y.At(seconds), track.z.At(seconds)};
    Part& part = parts[track.part];
    switch (track.channel) {
      case AnimationClip::Channel::Position:
        part.offset = additive ? part.offset + value : value;
        break;
      case AnimationClip::Channel::Angles:
        part.turn = additive ? part.turn * TurnOf(value) : TurnOf(value);
        break;
      case AnimationClip::Channel::Scale:
        // An additive scale is a factor: 1.5 on a scale of 2 makes 3.
        part.scale = additive ? part.scale * value : value;
        break;
    }
  }
  for (const GraphPlan::ParameterTrack& track : clip.parameters) {
    floats[track.driven] = track.curve->Evaluate(seconds) + (additive ? floats[track.driven] : 0);
  }
}

void FigurePose::BlendTowards(const FigurePose& other, float weight) {
  for (size_t i = 0; i < parts.size(); ++i) {
    Part& part = parts[i];
    const Part& target = other.parts[i];
    part.offset = Lerp(part.offset, target.offset, weight);
    // Joints that both poses leave alike skip the blend of rotations.
    if (part.turn != target.turn) part.turn = Lerp(part.turn, target.turn, weight);
    part.scale = Lerp(part.scale, target.scale, weight);
  }
  for (size_t i = 0; i < floats.size(); ++i) floats[i] = Lerp(floats[i], other.floats[i], weight);
}

}  // namespace engine
