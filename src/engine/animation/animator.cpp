#include "engine/animation/animator.h"

#include "engine/animation/graph_player.h"

namespace engine {

GraphPlayer* Animator::Player() const {
  if (!player && graph) player = std::make_shared<GraphPlayer>(graph);
  return player.get();
}

void Animator::SetGraph(Asset<AnimatorGraph> replacement) {
  graph = std::move(replacement);
  player.reset();
  owed = 0;
  steadyAt.reset();
}

void Animator::CatchUp() const {
  if (owed == 0) return;
  if (player) player->Advance(owed, parameters);
  owed = 0;
}

void Animator::SetFloat(AnimatorName name, float value, float dampTime, float deltaTime) {
  if (dampTime <= 0) {
    SetFloat(name, value);
  } else if (deltaTime > 0 && IsFinite(value)) {
    CatchUp();
    float velocity = parameters.Velocity(name);
    const float damped = SmoothDamp(parameters.Get(name), value, velocity, dampTime, deltaTime);
    parameters.Set(name, damped).velocity = velocity;
  }
}

int Animator::LayerIndex(std::string_view name) const {
  for (int layer = 0; graph && layer < Count(graph->layers); ++layer) {
    if (graph->layers[layer].name == name) return layer;
  }
  return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
  CatchUp();
  steadyAt.reset();
  if (Player()) player->SetLayerWeight(layer, weight);
}

void Animator::Play(AnimatorName state, int layer, float startAt) {
  CatchUp();
  steadyAt.reset();
  if (Player()) player->Enter(state, layer, 0, startAt);
}

void Animator::CrossFade(AnimatorName state, float seconds, int layer) {
  CatchUp();
  steadyAt.reset();
  if (Player()) player->Enter(state, layer, seconds, 0);
}

bool Animator::IsIn(AnimatorName state, int layer) const { return Player() && player->IsIn(state, layer); }

float Animator::StateTime(int layer) const {
  CatchUp();
  return Player() ? player->StateTime(layer) : 0;
}

void Animator::WhenCreated() {
  if (Player()) Bind();
}

void Animator::WhenDisabled() {
  // What takes the figure over, as a ragdoll does, starts where it would be seen.
  CatchUp();
  if (std::exchange(behind, false) && player && boundGraph == graph) player->Show(figure, parameters);
  if (Object().IsActive()) return;
  player.reset();
  parameters.Clear();
  steadyAt.reset();
}

void Animator::Bind() {
  // What only the graph before this one moved must not stay where that one left it.
  figure.ReturnToRest();
  figure.Bind(player->Plan(), Object());
  boundGraph = graph;
}

void Animator::Animate(float seconds, bool posed) {
  if (!graph) return;
  // Making a player makes its states' behaviours, and binding writes the figure.
  if (!player || boundGraph != graph) PoseNow();
  if (!Player()) return;
  if (boundGraph != graph) Bind();
  // Nobody could tell that a steady state unseen had not moved on, until it is seen or asked.
  if (!posed && steadyAt == parameters.Revision()) {
    owed += seconds * speed;
    behind = true;
    return;
  }
  const std::shared_ptr<GraphPlayer> playing = player;
  playing->Advance(std::exchange(owed, 0.f) + seconds * speed, parameters);
  steadyAt.reset();
  if (playing->IsSteady(parameters)) steadyAt = parameters.Revision();
  behind = !posed;
  if (playing->OnlyPoses()) {
    if (posed) PoseLater(*playing, figure);
    return;
  }
  PoseNow();
  playing->Show(figure, parameters, posed);
  playing->Deliver(Object(), this);
}

}  // namespace engine
