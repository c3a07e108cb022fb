#pragma once

#include <optional>
#include <set>
#include <unordered_map>

#include "engine/navigation/mesh_baker.h"
#include "engine/navigation/walkable_area.h"

namespace engine::navigation {

// Keeps the mesh in step with the world after it was baked. A solid collider on the carving layers cuts its shape out
// of the mesh while it has no body or its body is at rest, and not while it moves: a wall that is built, a prop that
// has come to rest, a parked car, a door that has opened. The tiles under a change are baked again, a few a frame, so
// that a heap of changes at once is spread out. Nothing is done while nothing changes.
class Carving {
 public:
  static constexpr int kTilesAFrame = 2;

  Carving(const NavigationMesh& settings, std::span<const Piece> baked, TileBaker& baker, WalkableArea& area);

  void Update();
  // Lets the physics stop listing changes.
  void Stop();
  bool IsSettled() const { return waiting.empty(); }

 private:
  // A collider that is, or may become, part of the mesh.
  struct Tracked {
    Ref<Collider> collider;
    std::optional<Piece> cut;  // what it cuts out of the mesh now
    int bakedAs = -1;          // the starting piece of the baker that it still is
    Mat4 seenAt{0};            // its place as of the last look
    bool watched = false;      // looked at on every frame, since it has a body or has just moved
    int lookedAt = -1;         // the update that last looked, since a move is only seen from one to the next
    int listedIn = -1;         // the update that last kept it among the watched
  };

  void Review(const Ref<Collider>& collider);
  void Review(Tracked& tracked);
  bool Carves(const Collider& collider) const;
  void Uncut(Tracked& tracked);
  void Cut(Tracked& tracked, Collider& collider);
  void Spoil(const Bounds& box);
  void Rebake();
  static uint64_t KeyOf(const Ref<Collider>& collider);

  const NavigationMesh& settings;
  TileBaker& baker;
  WalkableArea& area;
  std::unordered_map<uint64_t, Tracked> tracked;
  std::vector<uint64_t> watched;  // in the order in which they came, so that every run is the same
  std::set<int> waiting;          // tiles to bake again, lowest first
  int updates = 0;
};

}  // namespace engine::navigation
