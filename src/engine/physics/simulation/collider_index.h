#pragma once

#include <algorithm>
#include <memory>

#include "engine/physics/simulation/change_map.h"
#include "engine/physics/simulation/collider_state.h"
#include "engine/physics/solver/collision_rules.h"

namespace engine::physics {

// Which colliders a search of the index is after.
struct Wanted {
  LayerMask layers = kAllLayers;
  bool triggers = true;
  bool dynamic = true;
  const Cluster* except = nullptr;  // a family

  bool Accepts(const ColliderState& collider) const {
    return layers.Has(collider.layer) && (triggers || !collider.trigger) && collider.family != except;
  }
};

// Finds colliders by place, for queries and triggers; the solver has its own broad phase, which holds far less. There
// is a tree of clusters for each role and set of layers, so a search never wades through a crowd that it does not
// want. A leaf is roomier than its cluster, so that most moves leave the tree alone. A trigger on the sensor layer is
// a cluster by itself, or a wide one would bring its whole figure into every search.
//
// Leaves follow their clusters when something needs them to: a search, for the trees that it looks into, or a call to
// Refit. The solver moves dynamic bodies on every step, and most steps nobody asks where they are.
class ColliderIndex {
 public:
  mutable ChangeMap changes;

  // `hips` is for a limb of a kinematic ragdoll.
  void Insert(ColliderState& collider, Cluster& family, BodyState* hips);
  void Remove(ColliderState& collider);
  void NoteMoved(ColliderState& collider) {
    collider.changedAt = changes.Now();
    collider.cluster->stirred |= LayerMask::Of(collider.layer).bits;
    Loosen(*collider.cluster);
  }
  // Makes every leaf true, and the change map with it.
  void Refit() const {
    Refit(Role::Dynamic);
    Refit(Role::Mobile);
  }

  template <class Visit>
  void Within(const Box& box, const Wanted& wanted, Visit visit) const {
    Search(
        wanted, [&](const Box& other) { return Intersect(box, other); }, visit);
  }

  // Fits what a search with these wants needs, so that searches made after it, on any thread, may leave it alone.
  void FitFor(const Wanted& wanted) const {
    Refit(Role::Mobile, wanted.layers);
    if (wanted.dynamic) Refit(Role::Dynamic, wanted.layers);
  }

  // As Within, but it changes nothing, so that many may search at once: FitFor has been called with the same wants
  // since anything last moved. `enter(cluster)` says whether to visit the members of a cluster that `box` reaches;
  // it is asked only of one whose members wait to be placed, and must place them if it says yes.
  template <class Enter, class Visit>
  void WithinFitted(const Box& box, const Wanted& wanted, Enter enter, Visit visit) const {
    const auto reaches = [&](const Box& other) { return Intersect(box, other); };
    const auto placed = [&](Cluster& cluster) { return !cluster.outdated || enter(cluster); };
    for (const std::unique_ptr<Tree>& tree : trees) {
      if (!(tree->layers & wanted.layers.bits) || (tree->role == Role::Dynamic && !wanted.dynamic)) continue;
      const btDbvtNode* root = tree->nodes.m_root;
      if (root && reaches(root->volume)) Descend(*root, wanted, reaches, placed, visit);
    }
  }

  // `visit` may shorten the path.
  template <class Visit>
  void Along(const Path& path, const Wanted& wanted, Visit visit) const {
    Search(
        wanted, [&](const Box& other) { return path.Meets(other); }, visit);
  }

  // Every mobile cluster with every dynamic one that is near it and may meet it.
  template <class Visit>
  void ForEachEncounter(const CollisionRules& rules, Visit visit) {
    struct Pairs : btDbvt::ICollide {
      Visit& visit;
      explicit Pairs(Visit& visit) : visit(visit) {}
      void Process(const btDbvtNode* a, const btDbvtNode* b) override { visit(ClusterAt(*a), ClusterAt(*b)); }
    } pairs(visit);
    if (!MayHave(Role::Mobile, loose) || !MayHave(Role::Dynamic, looseDynamic)) return;
    // Only a cluster that may meet one of the other role needs to be where it is.
    Refit(Role::Dynamic, rules.LayersMeeting(LayersOf(Role::Mobile, loose)));
    Refit(Role::Mobile, rules.LayersMeeting(LayersOf(Role::Dynamic, looseDynamic)));
    for (const std::unique_ptr<Tree>& dynamic : trees) {
      if (dynamic->role != Role::Dynamic || dynamic->nodes.empty()) continue;
      const LayerMask met = rules.LayersMeeting(LayerMask{dynamic->layers});
      for (const std::unique_ptr<Tree>& mobile : trees) {
        if (mobile->role != Role::Mobile || !(mobile->layers & met.bits)) continue;
        mobile->nodes.collideTTpersistentStack(mobile->nodes.m_root, dynamic->nodes.m_root, pairs);
      }
    }
  }

 private:
  struct Tree {
    Role role;
    uint32_t layers;
    btDbvt nodes;
    int wear = 0;  // grows with every change, until the tree is rebuilt
  };

  // The clusters that have moved since they were last fitted, in the order in which they came, with the layers of each
  // at hand: a search that wants none of a crowd's layers passes over it without reaching for its clusters.
  class Loose {
   public:
    // Whether it is here with the layers that it has.
    bool Holds(const Cluster& cluster) const {
      const int seat = cluster.looseSeat.index;
      return seat >= 0 && layers[seat] == cluster.layers;
    }

    // Again whenever its layers change. `mayReplant` if it may have to leave its tree.
    void Add(Cluster& cluster, bool mayReplant) {
      if (const int seat = cluster.looseSeat.index; seat >= 0) {
        layers[seat] = cluster.layers;
      } else {
        cluster.looseSeat.index = static_cast<int>(items.size());
        items.push_back(&cluster);
        layers.push_back(cluster.layers);
      }
      anyMayReplant |= mayReplant;
    }

    // The last one takes its seat.
    void Remove(Cluster& cluster) {
      const int seat = cluster.looseSeat.index;
      if (seat < 0) return;
      items[seat] = items.back();
      layers[seat] = layers.back();
      items[seat]->looseSeat.index = seat;
      items.pop_back();
      layers.pop_back();
      cluster.looseSeat = {};
    }

    // Visits everybody and leaves it empty. `visit` may add more.
    template <class Visit>
    void Drain(Visit visit) {
      for (size_t i = 0; i < items.size(); ++i) {
        items[i]->looseSeat = {};
        visit(*items[i]);
      }
      items.clear();
      layers.clear();
      anyMayReplant = false;
    }

    // Visits those with any of these layers, or that `replants`, in the order in which Drain would have, and leaves
    // the others as they were.
    template <class Replants, class Visit>
    void DrainIf(uint32_t wanted, Replants replants, Visit visit) {
      const bool lookClosely = std::exchange(anyMayReplant, false);
      std::vector<Cluster*> taken;
      size_t kept = 0;
      for (size_t i = 0; i < items.size(); ++i) {
        Cluster* item = items[i];
        if ((layers[i] & wanted) || (lookClosely && replants(*item))) {
          item->looseSeat = {};
          taken.push_back(item);
        } else if (kept++ != i) {
          item->looseSeat.index = static_cast<int>(kept - 1);
          items[kept - 1] = item;
          layers[kept - 1] = layers[i];
        }
      }
      items.resize(kept);
      layers.resize(kept);
      for (Cluster* item : taken) visit(*item);
    }

    bool IsEmpty() const { return items.empty(); }
    uint32_t Layers() const {
      uint32_t all = 0;
      for (const uint32_t some : layers) all |= some;
      return all;
    }

   private:
    std::vector<Cluster*> items;
    std::vector<uint32_t> layers;  // of each
    bool anyMayReplant = false;
  };

  static Cluster& ClusterAt(const btDbvtNode& leaf) { return *static_cast<Cluster*>(leaf.data); }
  // Fixed and mobile clusters share one list: a fixed one that moves is planted again as mobile.
  Loose& LooseOf(const Cluster& cluster) const { return cluster.role == Role::Dynamic ? looseDynamic : loose; }
  bool MayReplant(const Cluster& cluster) const {
    return cluster.leaf && trees[cluster.tree]->layers != cluster.layers;
  }
  void Loosen(Cluster& cluster) const {
    Loose& clusters = LooseOf(cluster);
    if (!clusters.Holds(cluster)) clusters.Add(cluster, MayReplant(cluster));
  }
  void Plant(Cluster& cluster) const;
  void Uproot(Cluster& cluster) const;
  // Those of the role, or all but the dynamic ones, that have any of these layers.
  void Refit(Role role, LayerMask layers = kAllLayers) const;
  void Refit(Cluster& cluster) const;
  // Those of the trees of the role, and of the clusters that are to be fitted.
  LayerMask LayersOf(Role role, const Loose& fitting) const {
    LayerMask layers;
    for (const std::unique_ptr<Tree>& tree : trees) {
      if (tree->role == role && !tree->nodes.empty()) layers.bits |= tree->layers;
    }
    layers.bits |= fitting.Layers();
    return layers;
  }
  // Whether a tree of the role has leaves, or may have once these have been fitted.
  bool MayHave(Role role, const Loose& fitting) const {
    return !fitting.IsEmpty() || std::ranges::any_of(trees, [&](const std::unique_ptr<Tree>& tree) {
      return tree->role == role && !tree->nodes.empty();
    });
  }

  template <class Reaches, class Visit>
  void Search(const Wanted& wanted, const Reaches& reaches, Visit& visit) const {
    // A cluster with none of the layers wanted can only be rejected, so it may wait for the next search that wants it.
    FitFor(wanted);
    const auto place = [](Cluster& cluster) {
      cluster.PlaceMembers();
      return true;
    };
    for (const std::unique_ptr<Tree>& tree : trees) {
      if (!(tree->layers & wanted.layers.bits) || (tree->role == Role::Dynamic && !wanted.dynamic)) continue;
      const btDbvtNode* root = tree->nodes.m_root;
      if (root && reaches(root->volume)) Descend(*root, wanted, reaches, place, visit);
    }
  }

  // `place(cluster)` places its members, or says that they are not to be visited.
  template <class Reaches, class Place, class Visit>
  static void Descend(const btDbvtNode& node, const Wanted& wanted, const Reaches& reaches, const Place& place,
                      Visit& visit) {
    if (node.isinternal()) {
      for (const btDbvtNode* child : node.childs) {
        if (reaches(child->volume)) Descend(*child, wanted, reaches, place, visit);
      }
    } else if (Cluster& cluster = ClusterAt(node); &cluster != wanted.except && reaches(cluster.box)) {
      if (!place(cluster)) return;
      for (ColliderState* member : cluster.members) {
        if (wanted.Accepts(*member) && reaches(member->box)) visit(*member);
      }
    }
  }

  mutable std::vector<std::unique_ptr<Tree>> trees;
  mutable Loose loose, looseDynamic;
};

}  // namespace engine::physics
