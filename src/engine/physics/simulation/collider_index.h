#pragma once

#include "engine/physics/simulation/collider_state.h"

namespace engine::physics {

// Which colliders a search of the index is after.
struct Wanted {
  LayerMask layers = kAllLayers;
  bool triggers = true;
  bool dynamic = true;
  const Cluster* except = nullptr;

  bool Accepts(const Cluster& cluster) const { return cluster.layers & layers.bits && &cluster != except; }
  bool Accepts(const ColliderState& collider) const {
    return layers.Has(collider.layer) && (triggers || !collider.trigger);
  }
};

// Finds colliders by place, for queries and triggers; the solver has its own broad phase, which holds far less. There
// is a tree of clusters for each role. A leaf is roomier than its cluster, so that most moves leave the tree alone.
class ColliderIndex {
 public:
  void Insert(ColliderState& collider, Cluster& cluster);
  void Remove(ColliderState& collider);
  void NoteMoved(ColliderState& collider) { loose.Add(*collider.cluster); }
  // Call it before searching.
  void Refit();

  template <class Visit>
  void Within(const Box& box, const Wanted& wanted, Visit visit) const {
    Search(
        wanted, [&](const Box& other) { return Intersect(box, other); }, visit);
  }

  // `visit` may shorten the path.
  template <class Visit>
  void Along(const Path& path, const Wanted& wanted, Visit visit) const {
    Search(
        wanted, [&](const Box& other) { return path.Meets(other); }, visit);
  }

  // Every mobile cluster with every dynamic one that is near it.
  template <class Visit>
  void ForEachEncounter(Visit visit) {
    struct Pairs : btDbvt::ICollide {
      Visit& visit;
      explicit Pairs(Visit& visit) : visit(visit) {}
      void Process(const btDbvtNode* a, const btDbvtNode* b) override { visit(ClusterAt(*a), ClusterAt(*b)); }
    } pairs(visit);
    btDbvt& mobile = TreeOf(Role::Mobile).nodes;
    mobile.collideTTpersistentStack(mobile.m_root, TreeOf(Role::Dynamic).nodes.m_root, pairs);
  }

 private:
  struct Tree {
    btDbvt nodes;
    int wear = 0;  // grows with every change, until the tree is rebuilt
  };

  static Cluster& ClusterAt(const btDbvtNode& leaf) { return *static_cast<Cluster*>(leaf.data); }
  Tree& TreeOf(Role role) { return trees[static_cast<int>(role)]; }
  void Refit(Cluster& cluster);

  template <class Reaches, class Visit>
  void Search(const Wanted& wanted, const Reaches& reaches, Visit& visit) const {
    for (const Role role : {Role::Fixed, Role::Mobile, Role::Dynamic}) {
      const btDbvtNode* root = trees[static_cast<int>(role)].nodes.m_root;
      if (root && (wanted.dynamic || role != Role::Dynamic) && reaches(root->volume))
        Descend(*root, wanted, reaches, visit);
    }
  }

  template <class Reaches, class Visit>
  static void Descend(const btDbvtNode& node, const Wanted& wanted, const Reaches& reaches, Visit& visit) {
    if (node.isinternal()) {
      for (const btDbvtNode* child : node.childs) {
        if (reaches(child->volume)) Descend(*child, wanted, reaches, visit);
      }
    } else if (const Cluster& cluster = ClusterAt(node); wanted.Accepts(cluster) && reaches(cluster.box)) {
      for (ColliderState* member : cluster.members) {
        if (wanted.Accepts(*member) && reaches(member->box)) visit(*member);
      }
    }
  }

  Tree trees[3];
  Roster<Cluster, &Cluster::looseSeat> loose;
};

}  // namespace engine::physics
