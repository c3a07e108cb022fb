#pragma once

#include <memory>
#include <utility>

namespace engine {

// Shared data that never changes once it is made: a mesh, a clip, a material, a table of settings. It belongs to no
// world, so content may keep one in a function's static.
template <class T>
using Asset = std::shared_ptr<const T>;

template <class T>
Asset<T> MakeAsset(T value) {
  return std::make_shared<const T>(std::move(value));
}

}  // namespace engine
