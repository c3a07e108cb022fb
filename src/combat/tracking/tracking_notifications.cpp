/*
 * Carries a tracker's start and stop events to the receiver on the trackable concerned, together
 * with the tracking vehicle's pilot. The receiver raises its player or enemy signal according to
 * who that pilot is.
 */
#include "combat/tracking/tracking_notifications.h"

#include "combat/tracking/tracker.h"
#include "combat/vehicles/game_agent.h"
#include "combat/vehicles/vehicle.h"

namespace game::Ulvard::Terrolan {
namespace {

Ref<TrackableNotificationReceiver> ReceiverOn(Ref<Trackable> target) {
  return target ? target->Get<TrackableNotificationReceiver>() : nullptr;
}

}  // namespace

void TrackerNotificationEmitter::WhenCreated() {
  tracker->onStartedTracking.Listen(*this, &TrackerNotificationEmitter::OnStartedTracking);
  tracker->onStoppedTracking.Listen(*this, &TrackerNotificationEmitter::OnStoppedTracking);
}

void TrackerNotificationEmitter::OnStartedTracking(Ref<Trackable> target) {
  if (const auto receiver = ReceiverOn(target)) receiver->OnStartedTracking(Pilot());
}

void TrackerNotificationEmitter::OnStoppedTracking(Ref<Trackable> target) {
  if (const auto receiver = ReceiverOn(target)) receiver->OnStoppedTracking(Pilot());
}

// Read at the time of each event, so a stop may name another agent than its start did, or none, in
// which case the receiver ignores it.
Ref<GameAgent> TrackerNotificationEmitter::Pilot() const { return vehicle ? vehicle->Pilot() : nullptr; }

void TrackableNotificationReceiver::Notify(Ref<GameAgent> agent, const Signal<>& ofPlayer,
                                           const Signal<>& ofEnemy) const {
  if (!agent) return;
  // Tested first, so a player on a hostile team raises the player's signal and not the enemy's.
  if (agent->isPlayer) {
    ofPlayer.Raise();
  } else if (trackable && trackable->Team() && Contains(trackable->Team()->hostileTeams, agent->team)) {
    ofEnemy.Raise();
  }
}

}  // namespace game::Ulvard::Terrolan
