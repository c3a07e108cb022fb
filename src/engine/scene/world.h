#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace engine {

// The points of a frame at which the engine's systems work, in order.
enum class Stage {
  Input,        // queued device events become this frame's state
  Pointers,     // and then go to the UI
  BeforeSteps,  // only in a frame that has steps: interpolated objects return to their true poses
  Solve,        // in every step, after EachStep: the solver, then overlap and contact events
  Interpolate,  // after the steps, if any, and before EachFrame
  Navigate,     // after routines and tweens
  Animate,
  Effects,  // after AfterMovement: particles and trails
  Sound,
  Layout,
  Draw,  // after DrawLabels
};
inline constexpr int kStageCount = static_cast<int>(Stage::Draw) + 1;

// One run of the game: it owns every object, and drives the frame. There is one at a time. A system is a RunLocal
// that joins the stages it needs when it is first used, so a world costs only what it holds.
class World {
 public:
  explicit World(uint64_t seed = 0);
  World(const World&) = delete;
  // Destroys every object, with its callbacks, and then forgets every RunLocal.
  ~World();

  static World& Current();

  void RunFrame(double realSeconds);
  // Adds work to a stage for the rest of the run.
  void At(Stage stage, std::function<void()> work);

  // Tells the components, and saves the preferences on a loss.
  void SetFocused(bool focused);
  // The one who runs the frames stops, and calls Quit.
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }
  // Tells the components, once, and saves the preferences.
  void Quit();

  // Live scene objects; prototypes do not count.
  int ObjectCount() const;
  // The qualified names of all types of component created in this run.
  std::vector<std::string> CreatedComponentTypes() const;

 private:
  void Run(Stage stage);
  void RunSteps();

  std::list<std::function<void()>> stages[kStageCount];
  bool quitRequested = false;
  bool hasQuit = false;
};

}  // namespace engine
