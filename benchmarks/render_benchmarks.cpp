#include <ctime>

#include "benchmarks/budget.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/model.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace content {
namespace {

// Crates in rows under the sun, each of its own colour, and all in view.
void LoadCrates(World& world, int count, bool withGround) {
  constexpr int kCratesInRow = 50;
  scenes::Register("Crates", [=](Scene& scene) {
    AddDaylight(scene);
    scene.Add("Camera", {0, 6, -28}, {8, 0, 0}).Add<Camera>();
    if (withGround) AddModel(scene.Add("Ground"), Sheet({500, 500}).ToMesh(), materials::Grass());
    const Asset<Mesh> crate = Box(Vec3(0.6f)).ToMesh();
    for (int i = 0; i < count; ++i) {
      const Vec3 place(i % kCratesInRow - kCratesInRow / 2, 0.3f, i / kCratesInRow);
      AddModel(scene.Add("Crate", place), crate).Set(kColor, Color::FromHsv({float(i) / count, 1, 1}));
    }
  });
  scenes::Load("Crates");
  world.RunFrame(budget::kFrame);
}

// Of all threads, since a software renderer has many.
double CpuTimeOfFrames(Graphics& graphics, int level) {
  constexpr int kFrames = 5;
  quality::SetLevel(level);
  graphics.Draw({});  // compiles the level's shaders
  graphics.WaitUntilDrawn();
  const std::clock_t start = std::clock();
  for (int frame = 0; frame < kFrames; ++frame) graphics.Draw({});
  graphics.WaitUntilDrawn();
  return std::clock() - start;
}

BUDGET("Drawing/copies", state) {
  constexpr int kPasses = 3;  // two shadow cascades and the picture
  constexpr int kSkyCalls = 1;
  World world;
  const Window window({.unseen = true});
  Graphics graphics;
  LoadCrates(world, 2000, false);
  const double calls = graphics.Draw({}).drawCalls - kSkyCalls;
  budget::Report(state, "2,000 copies of a model, a pass", calls / kPasses, 1, "draw calls");
}

BUDGET("Drawing/quality", state) {
  World world;
  const Window window({.unseen = true});
  Graphics graphics;
  if (!graphics.IsSoftwareRenderer()) return;
  LoadCrates(world, 1000, true);
  const double lowest = CpuTimeOfFrames(graphics, 0);
  const double highest = CpuTimeOfFrames(graphics, Count(quality::Names()) - 1);
  budget::Report(state, "the lowest quality against the highest, without a GPU", lowest / highest, 0.5, "times");
}

BUDGET("Particles", state) {
  World world;
  for (int i = 0; i < 200; ++i) AddFlames(SceneObject::Create("Fire"), 1);
  for (int i = 0; i < 5000; ++i) AddSparks(SceneObject::Create("Spent"), 1);
  budget::TimeFrames(world, 60);
  budget::Report(state, "200 fires and 5,000 spent effects, a frame", budget::TimeFrames(world, 120).mean, 0.1);
}

}  // namespace
}  // namespace content
