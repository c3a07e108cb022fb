#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/animator_parameters.h"
#include "engine/animation/figure.h"

namespace engine {

class GraphPlayer;

// Poses the objects under it by playing a graph of states. It writes every channel that any clip of its graph keys
// on every frame, and no other; properties are written only by the state that a layer is in. Events and state
// behaviours are told after the pose. Disabling it leaves the pose of that moment and the state; deactivating its
// object while it runs starts it anew, with its parameters at 0.
class Animator : public Animated {
 public:
  float speed = 1;

  explicit Animator(Asset<AnimatorGraph> graph = nullptr) : graph(std::move(graph)) {}

  // Every layer starts again; parameters keep their values.
  void SetGraph(Asset<AnimatorGraph> graph);

  float GetFloat(AnimatorName name) const { return parameters.Get(name); }
  int GetInt(AnimatorName name) const { return RoundToInt(GetFloat(name)); }
  bool GetBool(AnimatorName name) const { return GetFloat(name) != 0; }
  void SetFloat(AnimatorName name, float value) {
    CatchUp();
    parameters.Set(name, value).velocity = 0;
  }
  // Follows the value smoothly, in about `dampTime`.
  void SetFloat(AnimatorName name, float value, float dampTime, float deltaTime);
  void SetInt(AnimatorName name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(AnimatorName name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
  // It stays set until a transition takes it.
  void SetTrigger(AnimatorName name) { SetBool(name, true); }
  void ResetTrigger(AnimatorName name) { SetBool(name, false); }

  // -1 when there is none. A layer or a state that does not exist is ignored.
  int LayerIndex(std::string_view name) const;
  void SetLayerWeight(int layer, float weight);
  // Both start the state anew, even if it is playing. `startAt` is in lengths of its clip.
  void Play(AnimatorName state, int layer = 0, float startAt = 0);
  void CrossFade(AnimatorName state, float seconds, int layer = 0);
  // During a fade, the state being entered.
  bool IsIn(AnimatorName state, int layer = 0) const;
  // In lengths of the state's clip.
  float StateTime(int layer = 0) const;

 protected:
  void WhenCreated() override;
  void WhenDisabled() override;

 private:
  void Animate(float seconds, bool posed) override;
  // Made on first use; null without a graph.
  GraphPlayer* Player() const;
  void Bind();
  // Moves its states on by the time that it was let off while nobody could tell.
  void CatchUp() const;

  Asset<AnimatorGraph> graph;
  mutable AnimatorParameters parameters;
  Figure figure;
  mutable std::shared_ptr<GraphPlayer> player;  // shared with a frame in which a listener may replace it
  Asset<AnimatorGraph> boundGraph;
  bool behind = false;  // its figure shows an earlier pose than its states
  // Seconds, at its speed, that its states have still to go on by: an unseen figure in a steady state is only
  // moved on when it is seen or asked.
  mutable float owed = 0;
  // The revision of the parameters as of which its player was found steady, since when nothing has entered a state.
  std::optional<uint64_t> steadyAt;
};

}  // namespace engine
