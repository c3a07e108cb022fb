#pragma once

#include "engine/animation/animator_parameters.h"
#include "engine/animation/figure.h"
#include "engine/animation/figure_pose.h"
#include "engine/animation/graph_plan.h"

namespace engine {

// One playing of a graph: where each layer stands, and the pose that comes of it. It only notes what happened, and
// its owner passes that on once the frame's work is done, so that listeners may do anything to the owner.
class GraphPlayer {
 public:
  // A clip's event, or else a state that was entered or left.
  struct Notice {
    const AnimationClip::Event* event = nullptr;
    StateBehaviour* behaviour = nullptr;
    int layer = 0;
    bool entered = false;
  };
  // Room for the poses that a layer blends, so that posing allocates nothing. One to each thread that poses.
  struct Scratch {
    FigurePose below, incoming, blendPartner;
  };

  explicit GraphPlayer(const Asset<AnimatorGraph>& graph);

  const GraphPlan& Plan() const { return *plan; }

  void SetLayerWeight(int layer, float weight);
  void Enter(AnimatorName state, int layer, float fadeSeconds, float startAt);
  bool IsIn(AnimatorName state, int layer) const;
  float StateTime(int layer) const;

  // Moves time on, then takes at most one transition in each layer.
  void Advance(float seconds, AnimatorParameters& parameters);
  // Whether, until the parameters change or a state is entered, advancing only moves time on, and showing without
  // posing writes nothing: each layer is in a steady state, and nothing but the figure is driven.
  bool IsSteady(const AnimatorParameters& parameters) const;
  // Poses the figure, which is bound to this plan, and writes the floats and properties that clips drive. Without
  // `posing`, the figure keeps its pose and the rest is written all the same.
  void Show(const Figure& figure, AnimatorParameters& parameters, bool posing = true) const;
  // Whether showing does no more than pose the figure, and delivering does nothing: it may be left until later.
  bool OnlyPoses() const;
  // What its clips make of the figure now. Only reads the player and writes `pose` and `scratch`, so that figures
  // may be posed on several threads at once.
  void Pose(FigurePose& pose, Scratch& scratch) const;
  // Gives the events to the listeners on `object`, and the states' comings and goings to their behaviours.
  void Deliver(SceneObject& object, Animator* animator);

 private:
  // A state that is playing, or that a later one is fading over.
  struct Playback {
    const GraphPlan::State* state;
    float time = 0;  // in lengths
    float fade = 1;
    float fadeRate = 0;  // per second
    bool fresh = true;   // an event at exactly `time` is still to come
    // The two clips of a blend that are in use, and the share of the second.
    const GraphPlan::Clip* first = nullptr;
    const GraphPlan::Clip* second = nullptr;
    float mix = 0;

    void ChooseClips(const AnimatorParameters& parameters);
    const GraphPlan::Clip* Dominant() const { return mix > 0.5f ? second : first; }
    bool Loops() const { return first && first->source->loops; }
    float Length() const;
    float SecondsInto(const GraphPlan::Clip& clip) const;
  };
  struct Layer {
    std::vector<Playback> playbacks;  // oldest first; empty only when it has no states
    float weight;
    // A lone state with no events and no exit times stays where it is for as long as the parameters do, and
    // only its time moves on, at the rate found when it was last advanced in full.
    std::optional<uint64_t> steadyAt;  // the parameters' revision
    float steadyFactor = 1, steadyLength = 1;
  };

  const Playback* Current(int layer) const;
  void Begin(int layer, int state, float fadeSeconds, float startAt);
  void Advance(Playback& playback, float seconds, const AnimatorParameters& parameters);
  void NoteEvents(const Playback& playback, float from);
  void NoteBehaviours(const GraphPlan::State& state, int layer, bool entered);
  // Whether a transition was taken.
  bool TakeTransition(int layer, float timeBefore, AnimatorParameters& parameters);
  void NoteIfSteady(Layer& layer, const AnimatorParameters& parameters);
  static void ApplyLayer(const Layer& layer, bool additive, FigurePose& pose, Scratch& scratch);
  static void ApplyPlayback(const Playback& playback, bool additive, FigurePose& pose, Scratch& scratch);
  void DriveProperties(const Figure& figure) const;

  Asset<GraphPlan> plan;
  std::vector<Layer> layers;
  std::vector<std::unique_ptr<StateBehaviour>> behaviours;
  std::vector<Notice> notices, delivering;
};

}  // namespace engine
