#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

namespace engine {

// A loaded scene: the roots that came, and will go, together.
class Scene {
 public:
  const std::string name;
  const int buildIndex;

  Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

  // A new root. While the scene's recipe runs it is dormant.
  SceneObject& Add(std::string name, Vec3 position = {}, Vec3 angles = {});
  // Oldest first.
  Refs<SceneObject> Roots() const;
};

using SceneRecipe = std::function<void(Scene&)>;

enum class LoadMode { Single, Additive };

// Loads are queued, and run at the end of the frame in the order asked. An unknown scene is a logged error, and
// changes nothing.
namespace scenes {

// Build indexes count from 0 in the order of registering.
void Register(std::string name, SceneRecipe recipe);
int RegisteredCount();

void Load(std::string_view name, LoadMode mode = LoadMode::Single);
void Load(int buildIndex, LoadMode mode = LoadMode::Single);

// The last one loaded in single mode, where new roots go. Before any load it is an unnamed one of index -1.
Scene& Active();
// Holds what is kept across loads.
Scene& Lasting();
bool IsLoaded(std::string_view name);
std::vector<std::string> LoadedNames();

// Raised once the scene has woken.
Signal<Scene&>& Loaded();
// Raised while the scene's objects still live.
Signal<Scene&>& Unloading();

// Forgets the queued loads if any of them would replace the active scene with another.
void CancelLeaving();
// The world's side.
void RunQueuedLoads();

}  // namespace scenes

}  // namespace engine
