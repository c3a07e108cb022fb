#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/scene/scene_object.h"

// What game code loads by path. Content registers how each is made; it is made on first use, once a run. An unknown
// path, or one that holds another type, is a logged error and gives nothing.
namespace engine::assets {

void RegisterAny(std::string path, std::function<std::any()> make);
// Null after logging the error.
const std::any* LoadAny(std::string_view path, const std::type_info& type);
bool Has(std::string_view path);
// The paths in a folder, sorted.
std::vector<std::string> PathsIn(std::string_view folder);

// `make` returns an Asset<T>.
template <class Make>
void Register(std::string path, Make make) {
  RegisterAny(std::move(path), [make] { return std::any(make()); });
}

// `make` returns a prototype.
void RegisterTemplate(std::string path, std::function<SceneObject&()> make);

template <class T>
Asset<T> Load(std::string_view path) {
  const std::any* asset = LoadAny(path, typeid(Asset<T>));
  return asset ? std::any_cast<Asset<T>>(*asset) : nullptr;
}

template <class T>
std::vector<Asset<T>> LoadAll(std::string_view folder) {
  std::vector<Asset<T>> all;
  for (const std::string& path : PathsIn(folder)) {
    if (Asset<T> asset = Load<T>(path)) all.push_back(std::move(asset));
  }
  return all;
}

Ref<SceneObject> LoadTemplate(std::string_view path);

}  // namespace engine::assets
