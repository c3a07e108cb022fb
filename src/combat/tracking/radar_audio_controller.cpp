/*
 * Listens to a set of trackers and keeps a list of the hostiles they hold, playing a delayed alarm
 * when one joins an empty list.
 */
#include "combat/tracking/radar_audio_controller.h"

#include "combat/tracking/tracker.h"
#include "engine/audio/sound_source.h"

namespace game::Ulvard::Terrolan {

void RadarAudioController::WhenCreated() {
  for (Tracker& tracker : Alive(trackers)) {
    tracker.onStartedTracking.Listen(*this, &RadarAudioController::OnStartedTracking);
    tracker.onStoppedTracking.Listen(*this, [this](Ref<Trackable> target) { Remove(hostilesTracked, target); });
  }
}

void RadarAudioController::OnStartedTracking(Ref<Trackable> target) {
  if (!Contains(hostileTeams, target->Team())) return;
  // Tested before the push: of two hostiles arriving in turn, only the first finds the list empty.
  if (hostilesTracked.empty() && hostileTeamDetectedAudio && hostileTeamDetectedAudio->Object().IsActive()) {
    hostileTeamDetectedAudio->PlayDelayed(hostileAlarmDelay);
  }
  hostilesTracked.push_back(target);
}

}  // namespace game::Ulvard::Terrolan
