#pragma once

#include <span>

#include "engine/physics/events/pair_history.h"
#include "engine/physics/simulation/registry.h"

namespace engine::physics {

// Finds what each trigger overlaps, compares that with the step before, and tells those who listen. A pair that
// nobody listens to is not even tested. A trigger near which nothing has changed finds what it found before: a crowd
// that stands still, or a heap that sleeps, costs no searching. While nobody joins, leaves, or gains or loses a
// component anywhere, such a trigger's pairs stand as they are, and each is told to whom it was told before, without
// looking for them again. Nor does a trigger look again while nothing on the layers that it sees has changed anywhere.
class OverlapTracker {
 public:
  void Collect(Registry& registry);
  void Deliver();

 private:
  struct Pair {
    uint64_t key;
    Presence sides[2];  // the trigger that found it first
    // As of its latest step, so there until that frame ends; a pair that ends may be older.
    ColliderState* states[2];
    Collider* colliders[2];
    // The one component on each side that hears it stay, or null for none, as of `heard`.
    Component* hearers[2];
    uint32_t heard = 0;  // the epoch in which they were found, or 0
    uint8_t wanted[2];
    uint8_t crowded = 0;  // a bit for each side that more than one component hears
  };

  // A search of the index that a trigger is to make, on whichever thread.
  struct Look {
    ColliderState* trigger;
    Convex solid;
    LayerMask layers;
    ColliderState* exception;  // to those layers
    uint8_t ours;              // what the trigger wants
    uint32_t at;               // where its pairs go among those found without a search
    bool passedOver = false;   // members that wait to be placed, which the game thread must place and look at
    bool isConcluded = false;  // its trigger's sightings and pairs are made; if not, the game thread makes them
  };
  // What a search came across that may overlap its trigger, if either wants to know.
  struct Sight {
    ColliderState* other;
    int8_t overlaps;  // 1 or 0, or -1 for the game thread to find out
  };
  struct Findings {
    std::vector<Sight> sights;
    std::vector<Pair> pairs;
    // Once its pairs are final: those that its trigger did not have before, and the keys of those that it has lost.
    std::vector<Pair> gained;
    std::vector<uint64_t> lost;
    bool isCompared = false;
  };

  // The layers that it sees, its own among them. A search that it needs is left for Search.
  uint32_t CollectFor(ColliderState& trigger, const Registry& registry);
  // Makes the searches that CollectFor left, on several threads if they are many, and lines up all that was found.
  void Search(const Registry& registry);
  // Changes nothing but the look, its findings and its trigger's sightings, so that it can run on any thread; `enter`
  // is as for ColliderIndex::WithinFitted.
  template <class Enter>
  void Search(Look& look, Findings& findings, const Registry& registry, const Enter& enter) const;
  // Makes the sightings and pairs of a search on the game thread, in the order in which they were found.
  void Conclude(const Look& look, Findings& findings, const Registry& registry);
  // Whether its pairs from the last step stand.
  bool IsQuiet(const ColliderState& trigger, const Registry& registry, LayerMask layers,
               const ColliderState* exception) const;
  // Repeats the trigger's last findings, unless someone has begun or ceased to listen.
  bool Recall(ColliderState& trigger);
  // Puts the pairs that a trigger has just found in order, and adds to `gained` those that it had not found before and
  // to `lost` the keys of those that it no longer finds. Changes nothing else but the trigger's lookout.
  static void Compare(Lookout& lookout, std::span<Pair> pairs, std::vector<Pair>& gained, std::vector<uint64_t>& lost);
  // Those of the step before with what the triggers have gained and lost since, in place of the joined ones.
  void MergeChanges(std::span<const Findings> found);
  static void Found(std::vector<Pair>& into, ColliderState& trigger, ColliderState& other, uint8_t ours,
                    uint8_t theirs);
  uint8_t WantedBy(ColliderState& collider);
  // The same, without keeping it, or nothing if only WantedBy can work it out.
  std::optional<uint8_t> KnownWantedBy(const ColliderState& collider) const;
  uint32_t Epoch() const;

  void Stay(Pair& pair);
  void FindHearers(Pair& pair);
  static void Tell(ColliderState& own, Collider& other, Phase phase);

  // A trigger, and the layers that it saw when it last looked.
  struct Watch {
    ColliderState* trigger;
    uint32_t seen;
  };

  const Registry* registry = nullptr;
  std::vector<Watch> watches;  // every trigger, as of the latest epoch
  std::vector<Pair> before, now, fresh;
  uint32_t fitted = 0;                               // the layers for which the index has been fitted in this step
  std::vector<Look> looks;                           // of this step, in the order of the triggers
  std::vector<Findings> findings;                    // of each look
  std::vector<const Pair*> joined;                   // those of `fresh` and of the looks, in the order of the triggers
  std::vector<std::pair<uint64_t, uint32_t>> order;  // of the joined ones, by key
  // What the triggers that did not search have gained and lost, and then, by key, what all have.
  std::vector<Pair> gained;
  std::vector<uint64_t> lost;
  uint32_t step = 0;
  uint32_t epoch = 0;             // as of the latest Collect
  uint32_t lastLook = 0;          // the change map's time then
  LayerMask seen;                 // by the triggers then, on their own layers too
  bool isRepeat = false;          // the pairs are those of the step before
  std::vector<uint32_t> renewed;  // the triggers that have looked again in this step
};

}  // namespace engine::physics
