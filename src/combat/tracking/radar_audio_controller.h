#pragma once

#include "combat/vehicles/team.h"

namespace engine {
class SoundSource;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class Trackable;
class Tracker;

// Sounds an alarm when the first hostile appears on a radar that was clear.
class RadarAudioController : public Component {
 public:
  Refs<Tracker> trackers;
  std::vector<Asset<Team>> hostileTeams;
  Ref<SoundSource> hostileTeamDetectedAudio;
  float hostileAlarmDelay = 0.25f;  // seconds

  int NumHostilesTracked() const { return Count(hostilesTracked); }

 protected:
  void WhenCreated() override;

 private:
  void OnStartedTracking(Ref<Trackable> target);

  // Remembered rather than counted, since a hostile may have been destroyed or have changed sides by the time it goes.
  Refs<Trackable> hostilesTracked;
};

}  // namespace game::Ulvard::Terrolan
