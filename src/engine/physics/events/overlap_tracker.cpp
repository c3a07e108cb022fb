#include "engine/physics/events/overlap_tracker.h"

namespace engine::physics {
namespace {

bool IsAnimate(const ColliderState& collider) { return collider.body || collider.character; }

}  // namespace

void OverlapTracker::Collect(const Registry& registry) {
  ++step;
  before.swap(now);
  now.clear();
  for (ColliderState* trigger : registry.triggers) CollectFor(*trigger, registry);
  std::ranges::sort(now, {}, &Pair::key);
}

void OverlapTracker::CollectFor(ColliderState& trigger, const Registry& registry) {
  if (trigger.shape.form.kind == Kind::Nothing || trigger.shape.IsSurface()) return;
  const Convex solid = trigger.shape.Solid();
  const auto test = [&](ColliderState& other) {
    const bool isOthersTurn = other.trigger && other.id < trigger.id && !other.shape.IsSurface();
    if (isOthersTurn) return;
    if (!(IsAnimate(trigger) || IsAnimate(other)) || !registry.rules.MayOverlap(trigger, other)) return;
    const uint8_t ours = WantedBy(trigger), theirs = WantedBy(other);
    if (!(ours | theirs) || !other.shape.Overlaps(solid)) return;
    now.push_back({PairKey(trigger.id, other.id), {Presence(trigger), Presence(other)}, {ours, theirs}});
  };
  const LayerMask layers = registry.rules.LayersMeeting(trigger.layer) & ~trigger.disregarded;
  registry.index.Within(trigger.box, {.layers = layers, .except = trigger.family}, test);
  if (!trigger.regarded) return;
  ColliderState& exception = trigger.regarded->State();
  if (!exception.cluster || exception.family == trigger.family || layers.Has(exception.layer)) return;
  exception.cluster->PlaceMembers();
  test(exception);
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
