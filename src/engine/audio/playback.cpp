/*
 * Moves one playback's clock and says whether it goes on.
 */
#include "engine/audio/playback.h"

#include <utility>

#include "engine/core/math.h"

namespace engine {

bool Playback::Advance(float seconds, float speed, bool loops) {
  if (std::exchange(fresh, false)) return true;
  if (delay > 0) {
    delay -= seconds;
    return true;
  }
  if (speed > 0 && IsFinite(speed)) time += seconds * speed * pitch;
  if (time < clip->length) return true;
  // With a length of 2, a time of 2.5 becomes 0.5, so a loop keeps its overshoot.
  time = clip->length > 0 ? Wrap(time, clip->length) : 0;
  return loops;
}

}  // namespace engine
