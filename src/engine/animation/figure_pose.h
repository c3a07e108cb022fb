#pragma once

#include "engine/animation/graph_plan.h"

namespace engine {

// What a graph's clips make of its parts at one moment, relative to their rest poses, and of the floats they drive.
struct FigurePose {
  struct Part {
    Vec3 offset{};
    Quat turn{};
    Vec3 scale = kOne;
  };

  std::vector<Part> parts;
  std::vector<float> floats;

  void SetToRest(const GraphPlan& plan);
  // Replaces, or adds to, the channels that the clip keys, and leaves the others.
  void Apply(const GraphPlan::Clip& clip, float seconds, bool additive);
  void BlendTowards(const FigurePose& other, float weight);
};

}  // namespace engine
