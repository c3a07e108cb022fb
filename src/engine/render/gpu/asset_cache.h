#pragma once

#include <unordered_map>

#include "engine/core/asset.h"

namespace engine::gpu {

// Keeps what the GPU holds of an asset for as long as the asset lives, without keeping the asset alive.
template <class T, class Resource>
class AssetCache {
 public:
  template <class Make>
  Resource& Get(const Asset<T>& asset, Make make) {
    if (const auto found = entries.find(asset.get()); found != entries.end()) {
      if (!found->second.asset.expired()) return found->second.resource;
      entries.erase(found);  // a dead asset's address has been used again
    }
    return entries.emplace(asset.get(), Entry{asset, make()}).first->second.resource;
  }

  void FreeDead() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.asset.expired(); });
  }

  int Size() const { return static_cast<int>(entries.size()); }

 private:
  struct Entry {
    std::weak_ptr<const T> asset;
    Resource resource;
  };

  std::unordered_map<const T*, Entry> entries;
};

}  // namespace engine::gpu
