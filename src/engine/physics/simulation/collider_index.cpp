/*
 * Keeps clusters of colliders in bounding trees, one for each pair of role and layer set, and fits
 * them late. Insert, Remove and NoteMoved put a cluster on a loose list; Refit drains it, brings
 * each box up to date, notes what stirred in the change map, and then plants the leaf, moves it or
 * leaves it alone. Changes to a tree add wear, and a worn tree is rebuilt.
 */
#include "engine/physics/simulation/collider_index.h"

#include "engine/physics/simulation/body_state.h"

namespace engine::physics {
namespace {

constexpr btScalar kRoom = 0.2;        // m around a cluster that moves
constexpr btScalar kLookAhead = 2;     // a leaf reaches this many of its latest moves ahead
constexpr btScalar kMaxLookAhead = 2;  // m
constexpr int kWearOfNewLeaf = 16;
constexpr int kWearLimitPerLeaf = 12;
constexpr int kBottomUpLeaves = 4;
constexpr float kStretch = 1.1f;  // joints give a little

float LargestScale(const SceneObject& object) {
  const Vec3 scale = glm::abs(object.WorldScale());
  return std::max({scale.x, scale.y, scale.z});
}

// From the hips to its far end, with every bone on the way in one line.
float ReachOf(const ColliderState& limb, const SceneObject& hips) {
  float reach = Distance(limb.object->Position(), Rounded(limb.box.Center())) + limb.box.Extents().length();
  // The limb must hang below the hips, or this climb would run past the root.
  for (const SceneObject* bone = limb.object; bone != &hips; bone = bone->Parent().TryGet()) {
    reach += Distance(bone->Position(), bone->Parent()->Position());
  }
  // Kept per unit of the hips' scale, so it stays true when they are scaled: 1 m at scale 2 is
  // stored as 0.55 and gives 1.65 m at scale 3.
  return Ratio(reach * kStretch, LargestScale(hips));
}

void FitRoundLimbs(Cluster& limbs) {
  // Zero means not yet measured. Afterwards the box follows the hips alone, without placing each
  // limb.
  if (limbs.reach == 0) {
    limbs.PlaceMembers();
    for (const ColliderState* limb : limbs.members) limbs.reach = std::max(limbs.reach, ReachOf(*limb, *limbs.hips));
  }
  // An object tells of a move only if its pose has been read since the last, and one of them must go on telling.
  limbs.members.front()->object->Position();
  limbs.box = Box::FromCR(Precise(limbs.hips->Position()), limbs.reach * LargestScale(*limbs.hips));
}

void FitRoundMembers(Cluster& cluster) {
  cluster.box = cluster.members.front()->box;
  for (const ColliderState* member : cluster.members) Merge(cluster.box, member->box, cluster.box);
}

// Layers are gathered afresh because a member that left may have been the last on its layer. This
// must run before Loosen, which compares them with those on the list.
void NoteNewMembership(Cluster& cluster) {
  cluster.reach = 0;
  cluster.layers = 0;
  for (const ColliderState* member : cluster.members) cluster.layers |= LayerMask::Of(member->layer).bits;
}

}  // namespace

void ColliderIndex::Insert(ColliderState& collider, Cluster& family, BodyState* hips) {
  const bool isSensor = collider.trigger && collider.layer == kSensorLayer;
  Cluster& cluster = isSensor ? collider.ownCluster : hips ? hips->limbs : family;
  if (hips) hips->limbs.hips = hips->object;
  if (cluster.members.empty()) cluster.role = collider.role;
  // Set even when the collider goes into another cluster, since searches leave out a figure by its
  // family.
  collider.family = &family;
  cluster.members.push_back(&collider);
  collider.cluster = &cluster;
  NoteNewMembership(cluster);
  NoteMoved(collider);
}

void ColliderIndex::Remove(ColliderState& collider) {
  Cluster* cluster = std::exchange(collider.cluster, nullptr);
  if (!cluster) return;
  // The collider will not be fitted again, so its going is noted here, at its last box.
  changes.Note(collider.box, LayerMask::Of(collider.layer).bits);
  std::erase(cluster->members, &collider);
  NoteNewMembership(*cluster);
  if (!cluster->members.empty()) return Loosen(*cluster);
  // The list and the tree both hold the cluster's address, so an empty one must leave both.
  LooseOf(*cluster).Remove(*cluster);
  Uproot(*cluster);
}

void ColliderIndex::Plant(Cluster& cluster) const {
  const auto suits = [&](const auto& tree) { return tree->role == cluster.role && tree->layers == cluster.layers; };
  cluster.tree = static_cast<int>(std::ranges::find_if(trees, suits) - trees.begin());
  // When no tree suits, the index found equals the count, which is where the new tree lands.
  if (cluster.tree == Count(trees)) trees.push_back(std::make_unique<Tree>(cluster.role, cluster.layers));
  cluster.leaf = trees[cluster.tree]->nodes.insert(cluster.box, &cluster);
  cluster.room = cluster.box;
  // More than the limit per leaf, so a tree of new leaves is soon rebuilt: ten bring a wear of 160
  // against a limit of 120.
  trees[cluster.tree]->wear += kWearOfNewLeaf;
}

void ColliderIndex::Uproot(Cluster& cluster) const {
  if (cluster.leaf) trees[cluster.tree]->nodes.remove(std::exchange(cluster.leaf, nullptr));
}

void ColliderIndex::Refit(Role role, LayerMask layers) const {
  Loose& clusters = role == Role::Dynamic ? looseDynamic : loose;
  if (clusters.IsEmpty()) return;
  if (layers == kAllLayers) {
    clusters.Drain([&](Cluster& cluster) { Refit(cluster); });
  } else {
    // One that has changed layers must leave a tree that it no longer suits.
    clusters.DrainIf(
        layers.bits, [&](const Cluster& cluster) { return MayReplant(cluster); },
        [&](Cluster& cluster) { Refit(cluster); });
  }
  for (const std::unique_ptr<Tree>& tree : trees) {
    if (tree->wear <= kWearLimitPerLeaf * tree->nodes.m_leaves) continue;
    tree->nodes.optimizeTopDown(kBottomUpLeaves);
    tree->wear = 0;
  }
}

void ColliderIndex::Refit(Cluster& cluster) const {
  // Read before fitting overwrites it. The change covers the old place and the new, so a trigger
  // that was left behind hears of it too.
  const Box before = cluster.box;
  if (cluster.hips) {
    FitRoundLimbs(cluster);
  } else {
    cluster.PlaceMembers();
    FitRoundMembers(cluster);
  }
  if (const uint32_t stirred = std::exchange(cluster.stirred, 0)) {
    Box both = cluster.box;
    if (cluster.leaf) Merge(before, cluster.box, both);
    changes.Note(both, stirred);
  }
  if (!cluster.leaf || trees[cluster.tree]->layers != cluster.layers) {
    Uproot(cluster);
    return Plant(cluster);
  }
  Tree& tree = *trees[cluster.tree];
  Box box = cluster.box;
  const Box& leaf = cluster.room;
  const btVector3 spare = leaf.Lengths() - box.Lengths();
  // Over 4.4 m to spare on some axis. Fresh room adds at most 2.4 m, 0.4 around and 2 ahead, so a
  // leaf just updated does not count as shrunk.
  const bool hasShrunk = spare[spare.maxAxis()] > 2 * (kRoom + kMaxLookAhead);
  if (leaf.Contain(box) && !hasShrunk) return;
  // The drift from the leaf's centre stands for the latest move: 0.3 m reaches 0.6 m ahead, while
  // 1.5 m would reach 3 and is cut to 2.
  btVector3 ahead = (box.Center() - leaf.Center()) * kLookAhead;
  if (ahead.length() > kMaxLookAhead) ahead *= kMaxLookAhead / ahead.length();
  box.Expand(Splat(kRoom));
  box.SignedExpand(ahead);
  tree.nodes.update(cluster.leaf, box);
  cluster.room = box;
  ++tree.wear;
}

}  // namespace engine::physics
