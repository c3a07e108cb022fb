/*
 * Maps paths to makers and keeps each result for the run. Registering only stores the maker; the
 * first LoadAny calls it, and later ones return the same value. Templates take the same route,
 * wrapped as a Ref<SceneObject>.
 */
#include "engine/scene/assets.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace engine::assets {
namespace {

struct Entry {
  std::function<std::any()> make;
  std::any value{};
};

RunLocal<std::map<std::string, Entry, std::less<>>> registry;

}  // namespace

// Registering a path again replaces the whole entry, including a value already made, so pointers
// from LoadAny must not be kept across it.
void RegisterAny(std::string path, std::function<std::any()> make) { (*registry)[std::move(path)] = {std::move(make)}; }

const std::any* LoadAny(std::string_view path, const std::type_info& type) {
  const auto found = registry->find(path);
  if (found == registry->end()) {
    log::Error("There is no asset at \"{}\"", path);
    return nullptr;
  }
  Entry& entry = found->second;
  // The value is made before its type is checked, so a request for the wrong type still makes and
  // keeps it. Map entries stay put when others are added, so `entry` survives a maker that
  // registers more.
  if (!entry.value.has_value()) entry.value = entry.make();
  if (entry.value.type() == type) return &entry.value;
  log::Error("The asset at \"{}\" is not a {}", path, TypeName(type));
  return nullptr;
}

bool Has(std::string_view path) { return registry->contains(path); }

std::vector<std::string> PathsIn(std::string_view folder) {
  // The slash keeps "props" from matching "props2/box", while "props/a/box" still counts.
  const std::string prefix = std::string(folder) + '/';
  std::vector<std::string> paths;
  for (const auto& [path, entry] : *registry) {
    if (path.starts_with(prefix)) paths.push_back(path);
  }
  return paths;
}

void RegisterTemplate(std::string path, std::function<SceneObject&()> make) {
  RegisterAny(std::move(path), [make = std::move(make)] { return std::any(Ref<SceneObject>(make())); });
}

Ref<SceneObject> LoadTemplate(std::string_view path) {
  const std::any* asset = LoadAny(path, typeid(Ref<SceneObject>));
  return asset ? std::any_cast<Ref<SceneObject>>(*asset) : nullptr;
}

}  // namespace engine::assets
