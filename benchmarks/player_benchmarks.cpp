#include "benchmarks/budget.h"
#include "content/install.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

BUDGET("Player/StandingInTown", state) {
  World world;
  content::Install();
  scenes::Load("Town");
  scenes::Load("MainGameplay", LoadMode::Additive);
  budget::TimeFrames(world, 300);  // while the props settle
  budget::Report(state, "standing in Town, a frame", budget::TimeFrames(world, 600).mean, 0.1);
}

constexpr int kParts = 11;

Asset<AnimationClip> Swinging(float degrees) {
  AnimationClip clip{.length = 0.8f, .loops = true};
  const Vec3 swing{degrees, degrees / 4, degrees / 8};
  for (int part = 0; part < kParts; ++part)
    clip.Turn(std::to_string(part), {{0, swing}, {0.4f, -swing}, {0.8f, swing}});
  return MakeAsset(clip.Move("0", {{0, kZero}, {0.4f, kUp * 0.1f}, {0.8f, kZero}}));
}

BUDGET("Animation/Crowd", state) {
  World world;
  const AnimatorGraph::Layer layer{.states = {{"Walk", Swinging(20)}, {"Run", Swinging(45)}},
                                   .transitions = {{"Walk", "Run", {}, 1, 0.2f}, {"Run", "Walk", {}, 1, 0.2f}}};
  const auto graph = MakeAsset(AnimatorGraph{{layer}});
  SceneObject& figure = Prototype("Figure", [&](SceneObject& root) {
    SceneObject& hips = root.AddChild("0");
    for (int part = 1; part < kParts; part += 2) hips.AddChild(std::to_string(part)).AddChild(std::to_string(part + 1));
    root.Add<Animator>(graph);
  });
  for (int i = 0; i < 400; ++i) Instantiate(figure);
  budget::Report(state, "400 figures of 11 parts, a frame", budget::TimeFrames(world, 300).mean, 0.4);
}

}  // namespace
}  // namespace engine
