#include "engine/physics/events/overlap_tracker.h"

#include <atomic>

#include "engine/core/workers.h"

namespace engine::physics {
namespace {

// Fewer searches than this cost less than waking the other threads for them.
constexpr size_t kFewestShared = 32;

bool IsAnimate(const ColliderState& collider) { return collider.body || collider.character; }

// Whether testing it for an overlap reads nothing that is worked out when first needed.
bool IsPlain(const Shape& shape) {
  return shape.form.kind == Kind::Sphere || shape.form.kind == Kind::Capsule || shape.form.kind == Kind::Box;
}

SceneObject& BodyObjectOf(const ColliderState& collider) {
  // An earlier handler may have left it between two bodies.
  const BodyState* body = collider.body ? collider.body : NearestLiveBody(collider.object);
  return body ? *body->object : *collider.object;
}

}  // namespace

uint32_t OverlapTracker::Epoch() const {
  // Each only ever grows, so their sum stays the same only while none of them changes.
  return registry->rewired + SceneObject::CastChanges() + ComponentType::lessons;
}

void OverlapTracker::Collect(Registry& registry) {
  this->registry = &registry;
  ++step;
  const uint32_t last = std::exchange(epoch, Epoch());
  before.swap(now);
  // Nothing that any trigger could see has changed, so each would find what it found before.
  ChangeMap& changes = registry.index.changes;
  const uint32_t since = std::exchange(lastLook, changes.Now());
  isRepeat = epoch == last && !changes.HasChanged(seen, since);
  if (isRepeat) {
    now.swap(before);
    return changes.Tick();
  }
  now.clear();
  fresh.clear();
  gained.clear();
  lost.clear();
  looks.clear();
  fitted = 0;
  seen = {};
  renewed.clear();
  const auto count = static_cast<size_t>(std::ranges::distance(registry.triggers));
  if (epoch != last || watches.size() != count) {
    watches.clear();
    for (ColliderState* trigger : registry.triggers) watches.push_back({trigger, CollectFor(*trigger, registry)});
  } else {
    // While the listeners stay as they were, a trigger can only find something new if its layers have changed.
    uint32_t changed = 0;
    for (int layer = 0; layer < kLayerCount; ++layer) {
      if (changes.HasChanged(LayerMask::Of(layer), since)) changed |= LayerMask::Of(layer).bits;
    }
    for (Watch& watch : watches) {
      if (watch.seen & changed) watch.seen = CollectFor(*watch.trigger, registry);
    }
  }
  Search(registry);
  for (const Watch& watch : watches) seen.bits |= watch.seen;
  if (epoch == last && renewed.empty()) {
    isRepeat = true;
    now.swap(before);
    return changes.Tick();
  }
  if (epoch == last) {
    // While the listeners stay as they were, a pair that its trigger found again is the same as the one before.
    MergeChanges(std::span(findings).first(looks.size()));
    return changes.Tick();
  }
  // Pairs are large, so only their keys are sorted.
  order.clear();
  for (uint32_t i = 0; i < joined.size(); ++i) order.push_back({joined[i]->key, i});
  std::ranges::sort(order);

  // Every trigger has been renewed, so every pair is among the joined ones.
  for (const auto& [key, index] : order) now.push_back(*joined[index]);
  changes.Tick();
}

void OverlapTracker::MergeChanges(std::span<const Findings> found) {
  for (const Findings& each : found) {
    gained.insert(gained.end(), each.gained.begin(), each.gained.end());
    lost.insert(lost.end(), each.lost.begin(), each.lost.end());
  }
  if (gained.empty() && lost.empty()) {
    isRepeat = true;
    now.swap(before);
    return;
  }
  std::ranges::sort(gained, {}, &Pair::key);
  std::ranges::sort(lost);
  // Each pair of the step before stands unless its trigger has lost it. One that has not been renewed has lost none:
  // had anything left, the epoch would have changed, and every trigger would have been renewed.
  now.reserve(before.size() + gained.size());
  auto add = gained.begin();
  auto gone = lost.begin();
  for (const Pair& pair : before) {
    for (; add != gained.end() && add->key < pair.key; ++add) now.push_back(*add);
    while (gone != lost.end() && *gone < pair.key) ++gone;
    if (gone != lost.end() && *gone == pair.key) {
      ++gone;
      continue;
    }
    now.push_back(pair);
  }
  now.insert(now.end(), add, gained.end());
}

uint32_t OverlapTracker::CollectFor(ColliderState& trigger, const Registry& registry) {
  if (!trigger.lookout) trigger.lookout = std::make_unique<Lookout>();
  Lookout& lookout = *trigger.lookout;
  const uint32_t own = LayerMask::Of(trigger.layer).bits;
  if (trigger.shape.form.kind == Kind::Nothing || trigger.shape.IsSurface()) {
    // It finds nothing, as it did last time if it was blank then.
    if (!std::exchange(lookout.isBlank, true)) {
      renewed.push_back(trigger.id);
      lost.insert(lost.end(), lookout.pairKeys.begin(), lookout.pairKeys.end());
      lookout.pairKeys.clear();
    }
    return own;
  }
  const LayerMask layers = registry.rules.LayersMeeting(trigger.layer) & ~trigger.disregarded;
  ColliderState* exception = trigger.regarded ? &trigger.regarded->State() : nullptr;
  if (exception && (!exception->cluster || exception->family == trigger.family || layers.Has(exception->layer))) {
    exception = nullptr;
  }
  const uint32_t sees = own | layers.bits | (exception ? LayerMask::Of(exception->layer).bits : 0);
  const bool isStill = !lookout.isNew && IsQuiet(trigger, registry, layers, exception);
  if (isStill && lookout.epoch == epoch) return sees;
  renewed.push_back(trigger.id);
  lookout.isBlank = false;
  lookout.isNew = false;
  lookout.epoch = epoch;
  if (isStill && Recall(trigger)) return sees;

  lookout.sightings.clear();
  lookout.time = registry.index.changes.Now();
  lookout.layers = layers;
  lookout.exception = exception;
  // Whatever changes as it is searched is changed here, in the order of the triggers. Nothing moves meanwhile, so
  // layers that have been fitted once stay fitted.
  if (layers.bits & ~fitted) registry.index.FitFor({.layers = layers, .except = trigger.family});
  fitted |= layers.bits;
  if (exception) exception->cluster->PlaceMembers();
  looks.push_back({.trigger = &trigger,
                   .solid = trigger.shape.Solid(),
                   .layers = layers,
                   .exception = exception,
                   .ours = WantedBy(trigger),
                   .at = static_cast<uint32_t>(fresh.size())});
  return sees;
}

void OverlapTracker::Search(const Registry& registry) {
  if (findings.size() < looks.size()) findings.resize(looks.size());
  const auto search = [&](int index) {
    Look& look = looks[index];
    const auto passOver = [&look](const Cluster&) {
      look.passedOver = true;
      return false;
    };
    Search(look, findings[index], registry, passOver);
  };
  if (looks.size() < kFewestShared) {
    for (int index = 0; index < Count(looks); ++index) search(index);
  } else {
    // Each thread takes the next look that nobody has taken, so that those that start late take fewer.
    std::atomic<int> next = 0;
    Workers::Shared().ForEach(Workers::Shared().Threads(), [&](int) {
      for (int index = next++; index < Count(looks); index = next++) search(index);
    });
  }
  // Each look's pairs join those found without a search where its trigger's turn came.
  joined.clear();
  size_t from = 0;
  for (size_t index = 0; index < looks.size(); ++index) {
    Look& look = looks[index];
    if (look.passedOver) {
      look.passedOver = false;
      const auto place = [](Cluster& cluster) {
        cluster.PlaceMembers();
        return true;
      };
      Search(look, findings[index], registry, place);
    }
    if (!look.isConcluded) Conclude(look, findings[index], registry);
    Findings& found = findings[index];
    if (!found.isCompared) Compare(*look.trigger->lookout, found.pairs, found.gained, found.lost);
    for (; from < look.at; ++from) joined.push_back(&fresh[from]);
    for (const Pair& pair : findings[index].pairs) joined.push_back(&pair);
  }
  for (; from < fresh.size(); ++from) joined.push_back(&fresh[from]);
}

template <class Enter>
void OverlapTracker::Search(Look& look, Findings& found, const Registry& registry, const Enter& enter) const {
  ColliderState& trigger = *look.trigger;
  Lookout& lookout = *trigger.lookout;
  // Filled here, and put in place at the end, so that threads do not keep writing beside each other.
  std::vector<Sight> sights = std::move(found.sights);
  std::vector<Pair> pairs = std::move(found.pairs);
  std::vector<Lookout::Sighting> sightings = std::move(lookout.sightings);
  sights.clear();
  pairs.clear();
  sightings.clear();
  found.gained.clear();
  found.lost.clear();
  // One that has an exception is seldom met, and left to the game thread.
  bool isConcluded = !look.exception;
  const auto visit = [&](ColliderState& other) {
    const bool isOthersTurn = other.trigger && other.id < trigger.id && !other.shape.IsSurface();
    if (isOthersTurn) return;
    if (!(IsAnimate(trigger) || IsAnimate(other)) || !registry.rules.MayOverlap(trigger, other)) return;
    const std::optional<uint8_t> theirs = KnownWantedBy(other);
    const bool mayBeWanted = look.ours || !theirs || *theirs;
    int8_t overlaps = 0;
    if (mayBeWanted) overlaps = IsPlain(other.shape) ? other.shape.Overlaps(look.solid) : -1;
    sights.push_back({&other, overlaps});
    if (!isConcluded) return;
    if (!theirs || overlaps < 0) {
      isConcluded = false;
      return;
    }
    const bool wanted = look.ours | *theirs, isMet = wanted && overlaps > 0;
    sightings.push_back({&other, wanted, isMet});
    if (isMet) Found(pairs, trigger, other, look.ours, *theirs);
  };
  registry.index.WithinFitted(trigger.box, {.layers = look.layers, .except = trigger.family}, enter, visit);
  found.sights = std::move(sights);
  found.pairs = std::move(pairs);
  lookout.sightings = std::move(sightings);
  look.isConcluded = isConcluded;
  // Its pairs are final unless the game thread has more to do for it.
  found.isCompared = isConcluded && !look.passedOver;
  if (found.isCompared) Compare(lookout, found.pairs, found.gained, found.lost);
}

void OverlapTracker::Conclude(const Look& look, Findings& found, const Registry& registry) {
  ColliderState& trigger = *look.trigger;
  Lookout& lookout = *trigger.lookout;
  lookout.sightings.clear();
  found.pairs.clear();
  const auto note = [&](ColliderState& other, int8_t tested) {
    const uint8_t ours = WantedBy(trigger), theirs = WantedBy(other);
    const bool wanted = ours | theirs;
    const bool overlaps = wanted && (tested < 0 ? other.shape.Overlaps(look.solid) : tested > 0);
    lookout.sightings.push_back({&other, wanted, overlaps});
    if (overlaps) Found(found.pairs, trigger, other, ours, theirs);
  };
  for (const Sight& sight : found.sights) note(*sight.other, sight.overlaps);
  if (ColliderState* exception = look.exception) {
    const bool isOthersTurn = exception->trigger && exception->id < trigger.id && !exception->shape.IsSurface();
    if (!isOthersTurn && (IsAnimate(trigger) || IsAnimate(*exception)) &&
        registry.rules.MayOverlap(trigger, *exception)) {
      note(*exception, -1);
    }
  }
}

bool OverlapTracker::IsQuiet(const ColliderState& trigger, const Registry& registry, LayerMask layers,
                             const ColliderState* exception) const {
  const Lookout& lookout = *trigger.lookout;
  const uint32_t since = lookout.time;
  return trigger.changedAt <= since && layers.bits == lookout.layers.bits && exception == lookout.exception &&
         (!exception || exception->changedAt <= since) &&
         !registry.index.changes.HasChanged(trigger.box, layers, since);
}

bool OverlapTracker::Recall(ColliderState& trigger) {
  const size_t mark = fresh.size();
  for (const Lookout::Sighting& sighting : trigger.lookout->sightings) {
    ColliderState& other = *sighting.other;
    const uint8_t ours = WantedBy(trigger), theirs = WantedBy(other);
    if (bool(ours | theirs) != sighting.wanted) {
      fresh.resize(mark);
      return false;
    }
    if (sighting.overlaps) Found(fresh, trigger, other, ours, theirs);
  }
  Compare(*trigger.lookout, std::span(fresh).subspan(mark), gained, lost);
  return true;
}

void OverlapTracker::Compare(Lookout& lookout, std::span<Pair> pairs, std::vector<Pair>& gained,
                             std::vector<uint64_t>& lost) {
  std::ranges::sort(pairs, {}, &Pair::key);
  std::vector<uint64_t>& keys = lookout.pairKeys;
  auto old = keys.begin();
  for (const Pair& pair : pairs) {
    for (; old != keys.end() && *old < pair.key; ++old) lost.push_back(*old);
    if (old != keys.end() && *old == pair.key) {
      ++old;
    } else {
      gained.push_back(pair);
    }
  }
  lost.insert(lost.end(), old, keys.end());
  keys.clear();
  for (const Pair& pair : pairs) keys.push_back(pair.key);
}

void OverlapTracker::Found(std::vector<Pair>& into, ColliderState& trigger, ColliderState& other, uint8_t ours,
                           uint8_t theirs) {
  into.push_back({.key = PairKey(trigger.id, other.id),
                  .sides = {Presence(trigger), Presence(other)},
                  .states = {&trigger, &other},
                  .colliders = {&trigger.collider, &other.collider},
                  .hearers = {},
                  .wanted = {ours, theirs}});
}

std::optional<uint8_t> OverlapTracker::KnownWantedBy(const ColliderState& collider) const {
  const Interest& interest = collider.overlapInterest;
  if (interest.step == step) return interest.phases;
  std::optional<uint8_t> phases = KnownWantedPhases(*collider.object, Callback::OverlapBegins);
  if (phases && collider.body && collider.body->object != collider.object) {
    const std::optional<uint8_t> onBody = KnownWantedPhases(*collider.body->object, Callback::OverlapBegins);
    phases = onBody ? std::optional<uint8_t>(*phases | *onBody) : std::nullopt;
  }
  return phases;
}

uint8_t OverlapTracker::WantedBy(ColliderState& collider) {
  Interest& interest = collider.overlapInterest;
  if (interest.step != step) {
    interest = {step, WantedPhases(*collider.object, Callback::OverlapBegins)};
    if (collider.body && collider.body->object != collider.object) {
      interest.phases |= WantedPhases(*collider.body->object, Callback::OverlapBegins);
    }
  }
  return interest.phases;
}

void OverlapTracker::Deliver() {
  const auto end = [](const Pair& pair) {
    for (const int side : {0, 1}) {
      if (!(pair.wanted[side] & PhaseBit(Phase::Ends))) continue;
      // Either may have been switched off or destroyed since.
      ColliderState* own = pair.sides[side].Find();
      if (own && pair.sides[1 - side].Find()) Tell(*own, *pair.sides[1 - side].collider, Phase::Ends);
    }
  };
  if (isRepeat) {
    for (Pair& pair : now) Stay(pair);
    return;
  }
  auto old = before.begin();
  for (Pair& pair : now) {
    for (; old != before.end() && old->key < pair.key; ++old) end(*old);
    if (old == before.end() || old->key != pair.key) {
      for (const int side : {0, 1}) {
        if (!(pair.wanted[side] & PhaseBit(Phase::Begins))) continue;
        ColliderState &own = *pair.states[side], &other = *pair.states[1 - side];
        // An earlier handler may have switched either off.
        if (own.id == pair.sides[side].id && other.id == pair.sides[1 - side].id) {
          Tell(own, *pair.colliders[1 - side], Phase::Begins);
        }
      }
      continue;
    }
    // Those who heard it stay last time hear it again, unless the world has changed since.
    if (pair.heard != old->heard && old->heard == Epoch()) {
      std::copy(std::begin(old->hearers), std::end(old->hearers), std::begin(pair.hearers));
      pair.heard = old->heard;
      pair.crowded = old->crowded;
    }
    ++old;
    Stay(pair);
  }
  for (; old != before.end(); ++old) end(*old);
}

void OverlapTracker::Stay(Pair& pair) {
  constexpr Callback kStays = CallbackFor(Callback::OverlapBegins, Phase::Stays);
  if (!((pair.wanted[0] | pair.wanted[1]) & PhaseBit(Phase::Stays))) return;
  if (pair.heard != Epoch()) FindHearers(pair);
  for (const int side : {0, 1}) {
    if (!(pair.wanted[side] & PhaseBit(Phase::Stays))) continue;
    Collider& other = *pair.colliders[1 - side];
    if (pair.heard != Epoch() || pair.crowded >> side & 1) {
      // Someone has changed the world, maybe on this very side, and the long way must find out what became of it.
      ColliderState& own = *pair.states[side];
      if (own.id == pair.sides[side].id && other.State().id == pair.sides[1 - side].id) {
        Tell(own, other, Phase::Stays);
      }
    } else if (Component* hearer = pair.hearers[side]) {
      Notices::TellOverlap(*hearer, kStays, other);
      // Whoever it gained meanwhile is told after it, as it would have been.
      if (pair.heard != Epoch() && hearer->Object().IsActive()) {
        const auto components = hearer->Object().Components();
        const auto at = std::ranges::find(components, hearer, &std::unique_ptr<Component>::get);
        Notices::TellOverlap(hearer->Object(), kStays, other, at - components.begin() + 1);
      }
    }
  }
}

void OverlapTracker::FindHearers(Pair& pair) {
  constexpr Callback kStays = CallbackFor(Callback::OverlapBegins, Phase::Stays);
  pair.heard = Epoch();
  pair.crowded = 0;
  pair.hearers[0] = pair.hearers[1] = nullptr;
  // Nobody hears of a pair that has lost a side.
  if (pair.states[0]->id != pair.sides[0].id || pair.states[1]->id != pair.sides[1].id) return;
  for (const int side : {0, 1}) {
    if (!(pair.wanted[side] & PhaseBit(Phase::Stays))) continue;
    const ColliderState& own = *pair.states[side];
    SceneObject& bodyObject = BodyObjectOf(own);
    int onOwn = 0, onBody = 0;
    Component* first = Notices::FindHearers(*own.object, kStays, onOwn);
    if (&bodyObject != own.object) {
      Component* onBodyFirst = Notices::FindHearers(bodyObject, kStays, onBody);
      first = first ? first : onBodyFirst;
    }
    // One alone on its own object, with a body elsewhere, would leave the body's to tell: that is the long way.
    const bool isLast = onOwn == 0 || &bodyObject == own.object;
    if (onOwn + onBody > 1 || (onOwn == 1 && !isLast)) {
      pair.crowded |= 1 << side;
    } else {
      pair.hearers[side] = first;
    }
  }
}

void OverlapTracker::Tell(ColliderState& own, Collider& other, Phase phase) {
  const Callback callback = CallbackFor(Callback::OverlapBegins, phase);
  SceneObject& bodyObject = BodyObjectOf(own);
  Notices::TellOverlap(*own.object, callback, other);
  if (&bodyObject != own.object) Notices::TellOverlap(bodyObject, callback, other);
}

}  // namespace engine::physics
