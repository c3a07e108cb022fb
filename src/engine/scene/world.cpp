/*
 * Drives one run of the game, a frame at a time. Systems hand their work for a stage to At, and
 * RunFrame goes through the stages in a fixed order, with component callbacks, routines and tweens
 * in between. Destruction that is due and queued scene loads wait until the drawing stage is over.
 * The constructor claims the one slot behind Current, and the destructor frees it.
 */
#include "engine/scene/world.h"

#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/scene/notices.h"
#include "engine/scene/population.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schedule.h"

namespace engine {
namespace {

World* current = nullptr;

}  // namespace

World::World(uint64_t seed) {
  if (current) throw std::logic_error("There can be only one world at a time");
  RunLocalBase::ResetAll();
  current = this;
  Random() = RandomStream(seed);
}

World::~World() {
  routines::StopAll();
  // The slot is still filled here, so callbacks of dying objects can reach the world through
  // Current.
  Population::Current().DestroyEverything();
  RunLocalBase::ResetAll();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("There is no world");
  return *current;
}

void World::RunFrame(double realSeconds) {
  Schedule& schedule = Schedule::Current();
  clocks::BeginFrame(realSeconds);
  Run(Stage::Input);
  Run(Stage::Pointers);
  schedule.StartNewcomers();

  RunSteps();
  Run(Stage::Interpolate);

  schedule.Run(Callback::EachFrame);
  routines::ResumeInFrame();
  Tween::AdvanceAll();
  Run(Stage::Navigate);
  Run(Stage::Animate);

  schedule.Run(Callback::AfterMovement);
  Run(Stage::Effects);
  Run(Stage::Sound);

  Run(Stage::Layout);
  schedule.Run(Callback::DrawLabels);
  Run(Stage::Draw);
  routines::ResumeAtEndOfFrame();

  Population::Current().DestroyDue();
  scenes::RunQueuedLoads();
  preferences::SaveWhenDue();
}

void World::RunSteps() {
  for (bool first = true; clocks::BeginStep(); first = false) {
    // Waits for BeginStep to grant a step, so a frame with none skips this stage and one with
    // three runs it once.
    if (first) Run(Stage::BeforeSteps);
    Schedule::Current().Run(Callback::EachStep);
    Run(Stage::Solve);
    routines::ResumeAfterStep();
    clocks::EndStep();
  }
}

void World::At(Stage stage, std::function<void()> work) { stages[static_cast<int>(stage)].push_back(std::move(work)); }

// A list, since work may bring a new system into use.
void World::Run(Stage stage) {
  // Work added to this same stage meanwhile runs in the same pass, since push_back leaves a list's
  // iterators valid.
  for (const auto& work : stages[static_cast<int>(stage)]) Guarded(nullptr, work);
}

void World::SetFocused(bool focused) {
  Notices::TellFocus(focused);
  if (!focused) preferences::Save();
}

void World::Quit() {
  // The flag goes up before anyone is told, so a nested Quit returns at once.
  if (std::exchange(hasQuit, true)) return;
  Notices::TellQuit();
  preferences::Flush();
}

int World::ObjectCount() const { return Population::Current().ObjectCount(); }

std::vector<std::string> World::CreatedComponentTypes() const { return Population::Current().CreatedTypes(); }

}  // namespace engine
