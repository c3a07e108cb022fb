#include "engine/physics/simulation/collider_index.h"

namespace engine::physics {
namespace {

constexpr btScalar kRoom = 0.2;        // m around a cluster that moves
constexpr btScalar kLookAhead = 2;     // a leaf reaches this many of its latest moves ahead
constexpr btScalar kMaxLookAhead = 2;  // m
constexpr int kWearOfNewLeaf = 16;
constexpr int kWearLimitPerLeaf = 12;
constexpr int kBottomUpLeaves = 4;

}  // namespace

void ColliderIndex::Insert(ColliderState& collider, Cluster& family) {
  const bool isSensor = collider.trigger && collider.layer == kSensorLayer;
  Cluster& cluster = isSensor ? collider.ownCluster : family;
  if (cluster.members.empty()) cluster.role = collider.role;
  collider.family = &family;
  cluster.members.push_back(&collider);
  collider.cluster = &cluster;
  loose.Add(cluster);
}

void ColliderIndex::Remove(ColliderState& collider) {
  Cluster* cluster = std::exchange(collider.cluster, nullptr);
  if (!cluster) return;
  std::erase(cluster->members, &collider);
  if (!cluster->members.empty()) return loose.Add(*cluster);
  loose.Remove(*cluster);
  Uproot(*cluster);
}

void ColliderIndex::Plant(Cluster& cluster) {
  const auto suits = [&](const auto& tree) { return tree->role == cluster.role && tree->layers == cluster.layers; };
  cluster.tree = static_cast<int>(std::ranges::find_if(trees, suits) - trees.begin());
  if (cluster.tree == Count(trees)) trees.push_back(std::make_unique<Tree>(cluster.role, cluster.layers));
  cluster.leaf = trees[cluster.tree]->nodes.insert(cluster.box, &cluster);
  trees[cluster.tree]->wear += kWearOfNewLeaf;
}

void ColliderIndex::Uproot(Cluster& cluster) {
  if (cluster.leaf) trees[cluster.tree]->nodes.remove(std::exchange(cluster.leaf, nullptr));
}

void ColliderIndex::Refit() {
  if (loose.IsEmpty()) return;
  loose.Drain([&](Cluster& cluster) { Refit(cluster); });
  for (const std::unique_ptr<Tree>& tree : trees) {
    if (tree->wear <= kWearLimitPerLeaf * tree->nodes.m_leaves) continue;
    tree->nodes.optimizeTopDown(kBottomUpLeaves);
    tree->wear = 0;
  }
}

void ColliderIndex::Refit(Cluster& cluster) {
  Box box = cluster.members.front()->box;
  cluster.layers = 0;
  for (const ColliderState* member : cluster.members) {
    Merge(box, member->box, box);
    cluster.layers |= LayerMask::Of(member->layer).bits;
  }
  cluster.box = box;
  if (!cluster.leaf || trees[cluster.tree]->layers != cluster.layers) {
    Uproot(cluster);
    return Plant(cluster);
  }
  Tree& tree = *trees[cluster.tree];
  const Box& leaf = cluster.leaf->volume;
  const btVector3 spare = leaf.Lengths() - box.Lengths();
  const bool hasShrunk = spare[spare.maxAxis()] > 2 * (kRoom + kMaxLookAhead);
  if (leaf.Contain(box) && !hasShrunk) return;
  btVector3 ahead = (box.Center() - leaf.Center()) * kLookAhead;
  if (ahead.length() > kMaxLookAhead) ahead *= kMaxLookAhead / ahead.length();
  box.Expand(Splat(kRoom));
  box.SignedExpand(ahead);
  tree.nodes.update(cluster.leaf, box);
  ++tree.wear;
}

}  // namespace engine::physics
