/*
 * Turns changes in the world into tiles to bake again, with one entry for each collider that is
 * cut or may be. Update passes on what physics lists and what is being watched, and Review
 * compares each with its entry. Cut and Uncut then mark the tiles under the new and old bounds as
 * waiting, and Rebake works through those tiles, giving the baker the triangles of the cuts that
 * it does not hold itself.
 */
#include "engine/navigation/carving.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"

namespace engine::navigation {
namespace {

constexpr float kInsetCells = 0.25f;

bool IsSame(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

}  // namespace

Carving::Carving(const NavigationMesh& settings, std::span<const Piece> baked, TileBaker& baker, WalkableArea& area)
    : settings(settings), baker(baker), area(area) {
  for (int piece = 0; piece < Count(baked); ++piece) {
    const Ref<Collider>& collider = baked[piece].collider;
    // The cut has bounds but no triangles, since the baker holds those for as long as bakedAs is
    // set.
    tracked.emplace(KeyOf(collider), Tracked{.collider = collider,
                                             .cut = Piece{collider, baked[piece].bounds, {}},
                                             .bakedAs = piece,
                                             .seenAt = collider->Object().LocalToWorld()});
  }
  // What the bake leaves out: bodies, and colliders on the layers that only carve.
  for (Collider& collider : Alive(FindAll<Collider>())) {
    if (!tracked.contains(KeyOf(collider))) Review(Ref(collider));
  }
  physics::TakeSceneryChanges();
  Rebake();
}

void Carving::Stop() { physics::StopSceneryChanges(); }

uint64_t Carving::KeyOf(const Ref<Collider>& collider) {
  const Handle handle = collider.Identity();
  return uint64_t(handle.index) << 32 | handle.generation;
}

void Carving::Update() {
  ++updates;
  for (const Ref<Collider>& collider : physics::TakeSceneryChanges()) Review(collider);
  // Review may erase an entry, so watched holds keys and each is looked up afresh.
  for (size_t i = 0; i < watched.size(); ++i) {
    if (const auto found = tracked.find(watched[i]); found != tracked.end()) Review(found->second);
  }
  // An entry that went and came back within the update may be listed twice.
  std::erase_if(watched, [&](uint64_t key) {
    const auto found = tracked.find(key);
    return found == tracked.end() || !found->second.watched ||
           std::exchange(found->second.listedIn, updates) == updates;
  });
  Rebake();
}

void Carving::Review(const Ref<Collider>& collider) {
  const uint64_t key = KeyOf(collider);
  auto found = tracked.find(key);
  if (found == tracked.end()) {
    const Collider* seen = collider.TryGet();
    if (!seen || !Carves(*seen)) return;
    // With seenAt set to where it is now, the first look finds no move, so a collider without a
    // body is cut at once.
    found = tracked.emplace(key, Tracked{.collider = collider, .seenAt = seen->Object().LocalToWorld()}).first;
  }
  Review(found->second);
}

void Carving::Review(Tracked& entry) {
  // A second look in one update would find seenAt already brought up to date, and take a moving
  // collider to be at rest.
  if (std::exchange(entry.lookedAt, updates) == updates) return;
  Collider* collider = entry.collider.TryGet();
  const bool carves = collider && Carves(*collider);
  const Mat4 place = carves ? collider->Object().LocalToWorld() : Mat4(0);
  const bool moved = place != std::exchange(entry.seenAt, place);
  const Ref<Body> body = carves ? collider->AttachedBody() : nullptr;
  const bool rests = carves && !moved && (!body || body->IsAsleep());

  if (entry.bakedAs >= 0) {
    if (rests && !body && IsSame(collider->WorldBounds(), entry.cut->bounds)) return;
    // A starting piece that has changed leaves the baker for good. If it rests, it is cut again
    // below, from then on like any other collider.
    baker.Withdraw(entry.bakedAs);
    entry.bakedAs = -1;
    Uncut(entry);
  }
  if (!rests) {
    Uncut(entry);
  } else if (!entry.cut || !IsSame(collider->WorldBounds(), entry.cut->bounds)) {
    Uncut(entry);
    Cut(entry, *collider);
  }

  // A collider without a body that moves in update 7 is uncut and watched; if update 8 finds it in
  // the same place, it is cut and the watch ends.
  const bool watch = carves && (body || moved);
  if (watch && !entry.watched) watched.push_back(KeyOf(entry.collider));
  entry.watched = watch;
  // Anything that does not carve was uncut above, so its entry goes here, and the reference must
  // not be used after this.
  if (!carves && !entry.cut) tracked.erase(KeyOf(entry.collider));
}

bool Carving::Carves(const Collider& collider) const {
  return collider.IsRunning() && !collider.IsTrigger() && settings.carvedBy.Has(collider.Object().Layer()) &&
         settings.area.Intersects(collider.WorldBounds());
}

void Carving::Uncut(Tracked& entry) {
  if (!entry.cut) return;
  Spoil(entry.cut->bounds);
  entry.cut.reset();
}

void Carving::Cut(Tracked& entry, Collider& collider) {
  // A solid fills every cell that it touches, and so would close a doorway that the player builds a cell too soon.
  entry.cut = PieceOf(collider, settings.cellSize * kInsetCells);
  Spoil(entry.cut->bounds);
}

void Carving::Spoil(const Bounds& box) {
  for (const int tile : baker.TilesUnder(box)) waiting.insert(tile);
}

void Carving::Rebake() {
  if (waiting.empty()) return;
  // Five waiting tiles take three updates: two, two and one. Cuts are gathered when a tile's turn
  // comes, so changes made while it waited are included.
  for (int done = 0; done < kTilesAFrame && !waiting.empty(); ++done) {
    const int tile = *waiting.begin();
    waiting.erase(waiting.begin());
    const Bounds reach = baker.ReachOf(tile);
    std::vector<const Triangle*> extra;
    for (const auto& [key, entry] : tracked) {
      if (!entry.cut || entry.bakedAs >= 0 || !entry.cut->bounds.Intersects(reach)) continue;
      for (const Triangle& triangle : entry.cut->triangles) extra.push_back(&triangle);
    }
    baker.Rebake(area.Mesh(), tile, extra);
  }
  area.Refresh();
}

}  // namespace engine::navigation
