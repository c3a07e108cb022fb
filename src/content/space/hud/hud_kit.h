#pragma once

#include "combat/hud/trn_text.h"
#include "content/kit/icons.h"
#include "content/kit/screen.h"
#include "content/space/space.h"

// What the screens of space share beyond the screen kit.
namespace content::space {

inline constexpr Color kHudLine = palette::kIce;
inline constexpr Color kHullColor = palette::kLime;
inline constexpr Color kShieldColor = palette::kPlasma;
inline constexpr Color kWeaponsColor = palette::kTangerine;
inline constexpr Color kEnginesColor = palette::kSignalYellow;

// A text that the HUD's and the menus' components can write.
TRNText& AddReadout(SceneObject& parent, std::string name, Place place, TextStyle style, std::string text = "");
inline constexpr float kPlateRadius = 16;

// A sprite whose corners keep their size as it is stretched. `corner` is their share of the drawing's width.
Asset<Sprite> Stretchable(const Drawing& drawing, std::string name, float corner = 0.49f);

// A little stage under `holder`, seen only by a camera of its own, and the picture of it for an Image to show. What
// stands on the stage must be on its layer; the camera sees one unit of height at the stage's origin.
struct Viewer {
  SceneObject& stage;
  Asset<Sprite> picture;
};
// `facing` keeps the cameras of one holder from seeing each other's stages.
Viewer AddViewer(SceneObject& holder, const std::string& name, Vec2 pixels, Vec3 facing);

}  // namespace content::space
