#include "engine/physics/events/overlap_tracker.h"

namespace engine::physics {
namespace {

bool IsAnimate(const ColliderState& collider) { return collider.body || collider.character; }

}  // namespace

void OverlapTracker::Collect(Registry& registry) {
  ++step;
  before.swap(now);
  now.clear();
  for (ColliderState* trigger : registry.triggers) CollectFor(*trigger, registry);
  std::ranges::sort(now, {}, &Pair::key);
  registry.index.changes.Tick();
}

void OverlapTracker::CollectFor(ColliderState& trigger, const Registry& registry) {
  if (trigger.shape.form.kind == Kind::Nothing || trigger.shape.IsSurface()) return;
  const LayerMask layers = registry.rules.LayersMeeting(trigger.layer) & ~trigger.disregarded;
  ColliderState* exception = trigger.regarded ? &trigger.regarded->State() : nullptr;
  if (exception && (!exception->cluster || exception->family == trigger.family || layers.Has(exception->layer))) {
    exception = nullptr;
  }
  if (Recall(trigger, registry, layers, exception)) return;

  const Convex solid = trigger.shape.Solid();
  if (!trigger.lookout) trigger.lookout = std::make_unique<Lookout>();
  Lookout& lookout = *trigger.lookout;
  lookout.sightings.clear();
  lookout.time = registry.index.changes.Now();
  lookout.layers = layers;
  lookout.exception = exception;
  const auto test = [&](ColliderState& other) {
    const bool isOthersTurn = other.trigger && other.id < trigger.id && !other.shape.IsSurface();
    if (isOthersTurn) return;
    if (!(IsAnimate(trigger) || IsAnimate(other)) || !registry.rules.MayOverlap(trigger, other)) return;
    const uint8_t ours = WantedBy(trigger), theirs = WantedBy(other);
    const bool wanted = ours | theirs, overlaps = wanted && other.shape.Overlaps(solid);
    lookout.sightings.push_back({&other, wanted, overlaps});
    if (overlaps) now.push_back({PairKey(trigger.id, other.id), {Presence(trigger), Presence(other)}, {ours, theirs}});
  };
  registry.index.Within(trigger.box, {.layers = layers, .except = trigger.family}, test);
  if (!exception) return;
  exception->cluster->PlaceMembers();
  test(*exception);
}

bool OverlapTracker::Recall(ColliderState& trigger, const Registry& registry, LayerMask layers,
                            const ColliderState* exception) {
  if (!trigger.lookout) return false;
  const Lookout& lookout = *trigger.lookout;
  const uint32_t since = lookout.time;
  if (trigger.changedAt > since || layers.bits != lookout.layers.bits || exception != lookout.exception ||
      (exception && exception->changedAt > since) || registry.index.changes.HasChanged(trigger.box, layers, since)) {
    return false;
  }
  const size_t mark = now.size();
  for (const Lookout::Sighting& sighting : lookout.sightings) {
    ColliderState& other = *sighting.other;
    const uint8_t ours = WantedBy(trigger), theirs = WantedBy(other);
    // Someone has begun or ceased to listen.
    if (bool(ours | theirs) != sighting.wanted) {
      now.resize(mark);
      return false;
    }
    if (sighting.overlaps) {
      now.push_back({PairKey(trigger.id, other.id), {Presence(trigger), Presence(other)}, {ours, theirs}});
    }
  }
  return true;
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
  CompareSteps(before, now, [](const Pair& pair, Phase phase) {
    for (const int side : {0, 1}) {
      if (pair.wanted[side] & PhaseBit(phase)) Tell(pair.sides[side], pair.sides[1 - side], phase);
    }
  });
}

void OverlapTracker::Tell(const Presence& receiver, const Presence& other, Phase phase) {
  const ColliderState* own = receiver.Find();
  if (!own || !other.Find()) return;
  const Callback callback = CallbackFor(Callback::OverlapBegins, phase);
  // An earlier handler may have left it between two bodies.
  const BodyState* body = own->body ? own->body : NearestLiveBody(own->object);
  SceneObject* bodyObject = body ? body->object : own->object;
  Notices::TellOverlap(*own->object, callback, *other.collider);
  if (bodyObject != own->object) Notices::TellOverlap(*bodyObject, callback, *other.collider);
}

}  // namespace engine::physics
