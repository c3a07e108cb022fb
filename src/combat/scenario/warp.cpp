/*
 * Carries a vehicle between two fixed points over a set time once a delay has passed, with a sound
 * and a rumble at most once per warp. StartWarp resets the flags and the clock, and EachFrame does
 * the rest.
 */
#include "combat/scenario/warp.h"

#include "combat/rumble/rumble_manager.h"
#include "engine/audio/sound_source.h"

namespace game::Ulvard::Terrolan {

void Warp::StartWarp() {
  vehicle->Object().SetActive(true);
  audioPlayed = rumbleAdded = false;
  warping = true;
  warpStartTime = clocks::Now();
  vehicle->Object().LookAt(endPosition);
}

void Warp::EachFrame() {
  const float elapsed = clocks::Now() - warpStartTime - warpDelay;
  if (!warping || elapsed <= 0 || !vehicle) return;
  const float progress = Progress(elapsed, warpTime);
  // The first frame past the end still runs to the bottom: it sets the vehicle exactly on the end
  // point, and starts the sound or rumble if their marks were stepped over.
  warping = elapsed <= warpTime;
  vehicle->Object().SetPosition(warping ? glm::mix(startPosition, endPosition, warpPositionCurve.Evaluate(progress))
                                        : endPosition);
  if (!warping || progress > audioPosition) SoundOnce();
  if (!warping || (addRumble && progress > rumblePosition)) RumbleOnce();
}

void Warp::SoundOnce() {
  if (warpAudio && !std::exchange(audioPlayed, true)) warpAudio->Play();
}

void Warp::RumbleOnce() {
  const auto rumble = RumbleManager::Instance();
  // The manager is checked first, so the flag is set only when a rumble is really added.
  if (!rumble || std::exchange(rumbleAdded, true)) return;
  rumble->AddRumble(false, endPosition, rumbleLevel, rumbleDuration, rumbleCurve);
}

}  // namespace game::Ulvard::Terrolan
