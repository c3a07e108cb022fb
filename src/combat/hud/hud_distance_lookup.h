#pragma once

#include "combat/scene_service.h"

namespace game::Ulvard::Terrolan {

// Ready-made distance labels, such as "150 M" and "1.2 KM", so that the HUD formats none while it runs.
class HUDDistanceLookup : public SceneService<HUDDistanceLookup> {
 public:
  int maxRangeInMetres = 10000;
  std::string outOfRangeLabel = "OutOfRange";
  float kilometreResolution = 0.1f;
  int thresholdKM = 200;  // metres, from which labels are in kilometres

  // Snaps the resolution so that a whole number of steps fills a kilometre.
  void Validate();

  // The out-of-range label for a distance that is negative, not finite or beyond the tables.
  static const std::string& Lookup(float metres);

 protected:
  void WhenCreated() override;
};

}  // namespace game::Ulvard::Terrolan
