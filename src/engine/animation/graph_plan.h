#pragma once

#include "engine/animation/animator_graph.h"

namespace engine {

// A graph with every name turned into an index, worked out once and shared by all who play it.
struct GraphPlan {
  // One axis of a track. Most never change, and those are not evaluated.
  struct Axis {
    const Curve* curve = nullptr;
    float constant = 0;

    float At(float time) const { return curve ? curve->Evaluate(time) : constant; }
  };
  struct PoseTrack {
    int part;
    AnimationClip::Channel channel;
    Axis x, y, z;
  };
  struct PropertyTrack {
    int part;
    const AnimationClip::PropertyTrack* source;
  };
  struct ParameterTrack {
    int driven;  // in `drivenParameters`
    const Curve* curve;
  };

  // A clip as one layer plays it, without the tracks that the layer's mask leaves out.
  struct Clip {
    const AnimationClip* source;
    float blendAt = 0;
    std::vector<PoseTrack> poses{};
    std::vector<PropertyTrack> properties{};
    std::vector<ParameterTrack> parameters{};
    std::vector<const AnimationClip::Event*> events{};  // in order of time
  };
  struct Transition {
    int to;
    const AnimatorGraph::Transition* source;
  };
  struct State {
    const AnimatorGraph::State* source;
    AnimatorName name, shortName, blendParameter, speedParameter;
    std::vector<Clip> clips{};              // none, one, or the points of a blend
    std::vector<Transition> transitions{};  // those from any state first
    int firstBehaviour = 0;                 // counted through the whole graph
    bool settles = false;                   // it has no events and no exit times, so only parameters move it on
  };
  struct Layer {
    const AnimatorGraph::Layer* source;
    std::vector<State> states{};

    // -1 when there is none.
    int Find(AnimatorName state) const;
  };
  struct Part {
    std::string name;
    bool moves = false, turns = false, scales = false;
  };

  Asset<AnimatorGraph> graph;  // owns everything that is pointed at here
  std::vector<Layer> layers;
  std::vector<Part> parts;
  std::vector<AnimatorName> drivenParameters;

  static Asset<GraphPlan> For(const Asset<AnimatorGraph>& graph);
};

}  // namespace engine
