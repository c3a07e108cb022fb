#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/scene/component.h"

namespace engine {

// Poses the objects under it by playing a graph of states. It writes every channel that any clip of its graph keys
// on every frame, and no other. Disabling it leaves the pose and the state; deactivating its object starts it anew.
class Animator : public Component {
 public:
  float speed = 1;
  bool realTime = false;

  explicit Animator(Asset<AnimatorGraph> graph = nullptr);

  const Asset<AnimatorGraph>& Graph() const;
  // Every layer starts again; parameters keep their values.
  void SetGraph(Asset<AnimatorGraph> graph);

  float GetFloat(AnimatorName name) const;
  int GetInt(AnimatorName name) const;
  bool GetBool(AnimatorName name) const;
  void SetFloat(AnimatorName name, float value);
  // Follows the value smoothly, in about `dampTime`.
  void SetFloat(AnimatorName name, float value, float dampTime, float deltaTime);
  void SetInt(AnimatorName name, int value);
  void SetBool(AnimatorName name, bool value);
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
};

}  // namespace engine
