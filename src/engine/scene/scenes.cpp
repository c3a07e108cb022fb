/*
 * Queues scene loads and carries them out in RunQueuedLoads, over one shared state of registered
 * recipes, requests and loaded scenes. A single load raises Unloading, destroys the roots outside
 * the lasting scene and empties the list before it builds; an additive one only builds. Build runs
 * the recipe over dormant roots, wakes them and raises Loaded.
 */
#include "engine/scene/scenes.h"

#include <deque>
#include <list>

#include "engine/scene/population.h"

namespace engine {

SceneObject& Scene::Add(std::string rootName, Vec3 position, Vec3 angles) {
  SceneObject& root = Population::Current().NewDormantRoot(std::move(rootName), *this);
  root.SetLocalPose(position, Euler(angles));
  Population::Current().Wake({root});
  return root;
}

Refs<SceneObject> Scene::Roots() const {
  return Population::Current().FindObjects(
      [this](const SceneObject& object) { return !object.Parent() && object.OwningScene() == this; });
}

namespace scenes {
namespace {

struct Entry {
  std::string name;
  SceneRecipe recipe;
};

struct Request {
  int buildIndex;
  LoadMode mode;
};

struct State {
  std::deque<Entry> registry;
  std::vector<Request> requests;
  // A list, so that the Scene pointers held by roots stay good as scenes are added.
  std::list<Scene> loaded{{"", -1}};  // the first is the active one
  Scene lasting{"", -1};
  Signal<Scene&> Loaded, Unloading;
};

RunLocal<State> state;

Refs<SceneObject> LoadedRoots() {
  return Population::Current().FindObjects(
      [](const SceneObject& object) { return !object.Parent() && object.OwningScene() != &state->lasting; });
}

void UnloadAll() {
  for (Scene& scene : state->loaded) {
    if (scene.buildIndex >= 0) state->Unloading.Raise(scene);
  }
  // Farewells may leave new objects behind.
  for (auto roots = LoadedRoots(); !roots.empty(); roots = LoadedRoots()) Population::Current().DestroyNow(roots);
  // Cleared last, since the roots point to these scenes until they are gone. Active() has nothing
  // to return until Build adds the next.
  state->loaded.clear();
}

void Build(int buildIndex) {
  const Entry& entry = state->registry[buildIndex];
  Scene& scene = state->loaded.emplace_back(entry.name, buildIndex);
  Population& population = Population::Current();
  population.building = &scene;
  try {
    entry.recipe(scene);
  } catch (const std::exception& failure) {
    log::Error("The scene \"{}\" was left unfinished: {}", entry.name, failure.what());
  }
  // Reached after a failed recipe too, so what it made before failing is still woken.
  population.building = nullptr;

  Refs<SceneObject> roots = scene.Roots();
  // A root that the recipe passed to KeepAcrossLoads has left this scene, so Roots() above misses
  // it.
  for (const Ref<SceneObject> kept : state->lasting.Roots()) roots.push_back(kept);
  population.Wake(roots);
  state->Loaded.Raise(scene);
}

}  // namespace

void Register(std::string name, SceneRecipe recipe) { state->registry.push_back({std::move(name), std::move(recipe)}); }

int RegisteredCount() { return Count(state->registry); }

void Load(std::string_view name, LoadMode mode) {
  const auto found = std::ranges::find(state->registry, name, &Entry::name);
  if (found == state->registry.end()) return log::Error("There is no scene named \"{}\"", name);
  Load(static_cast<int>(found - state->registry.begin()), mode);
}

void Load(int buildIndex, LoadMode mode) {
  if (!HasIndex(state->registry, buildIndex))
    return log::Error("There is no scene with the build index {}", buildIndex);
  state->requests.push_back({buildIndex, mode});
}

Scene& Active() { return state->loaded.front(); }
Scene& Lasting() { return state->lasting; }

bool IsLoaded(std::string_view name) { return Contains(LoadedNames(), name); }

std::vector<std::string> LoadedNames() {
  std::vector<std::string> names;
  for (const Scene& scene : state->loaded) {
    if (scene.buildIndex >= 0) names.push_back(scene.name);
  }
  return names;
}

Signal<Scene&>& Loaded() { return state->Loaded; }
Signal<Scene&>& Unloading() { return state->Unloading; }

// A single load of the active index is a reload and does not count as leaving. With scene 1
// active, a queue of single 1 and additive 3 stays; single 2 and additive 3 are both dropped.
void CancelLeaving() {
  const auto leaves = [](const Request& request) {
    return request.mode == LoadMode::Single && request.buildIndex != Active().buildIndex;
  };
  if (std::ranges::any_of(state->requests, leaves)) state->requests.clear();
}

void RunQueuedLoads() {
  // The queue is emptied first, so a load asked for by a recipe or a signal handler waits for the
  // next call.
  for (const Request& request : std::exchange(state->requests, {})) {
    if (request.mode == LoadMode::Single) UnloadAll();
    Build(request.buildIndex);
  }
}

}  // namespace scenes

}  // namespace engine
