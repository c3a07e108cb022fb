#pragma once

#include "content/kit/content.h"

// The lie of the Speedway. Cars lap clockwise, and the start straight runs towards +Z on the west side.
namespace content::speedway {

inline constexpr float kHalfWidth = 7;       // of the road
inline constexpr float kBarrierOffset = 15;  // from its middle
inline constexpr float kRoadHeight = 0.04f;
inline constexpr Vec3 kStartLine{-90, kRoadHeight, 30};
// It opens off the right of the start straight.
inline constexpr Rect kPaddock{{kStartLine.x + kHalfWidth, -55}, {46, 100}};
inline constexpr Vec3 kIceRink{-45, 0, -92};

inline constexpr float kStationSpacing = 4;  // roughly

// A place on the middle of a road.
struct Station {
  Vec3 position;
  Vec3 right;
  float curvature;  // 1 / radius; positive when it bends to the right

  Vec3 At(float aside, float height = 0) const { return position + right * aside + kUp * height; }
  bool IsInCorner() const;
};

const std::vector<Station>& Circuit();
// The open dirt track through the infield.
const std::vector<Station>& RallyStage();
const Station& Nearest(const std::vector<Station>& road, Vec2 place);
float DistanceTo(const std::vector<Station>& road, Vec2 place);

}  // namespace content::speedway
