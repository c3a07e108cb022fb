#pragma once

#include "content/kit/content.h"

namespace game {
class CharacterBase;
}  // namespace game

// "Trail": a short obstacle course up a valley, walked with the second first-person rig and its two simple guns. The
// scene is complete by itself.
namespace content {

void InstallTrail();

namespace trail {

// Level with the origin, and running along +Z. These are the places of its stations.
inline constexpr float kHurdles = 20, kTunnel = 33, kCrateYard = 47, kTower = 56, kEmbers = 74, kLava = 87,
                       kRange = 100;

// Where the designs of its two guns are in the player's inventory.
inline constexpr int kPistolSlot = 0, kCarbineSlot = 1;

void AddValley(Scene& scene);
// Its hazards and its spring act on that walker.
void AddCourse(Scene& scene, SceneObject& walker);
// Standing on `feet`. It needs the screens, which wire themselves to it.
SceneObject& AddWalker(Scene& scene, Vec3 feet);
// Under the camera.
void AddHands(SceneObject& eye);
// Shows and sounds a reload, if the gun in hand has any use for one, and carries it out.
void Reload(CharacterBase& hands);
void AddControls(SceneObject& canvas, SceneObject& walker);
// The controls, the bars, the settings and the death screen.
void AddScreens(Scene& scene, SceneObject& walker);

}  // namespace trail
}  // namespace content
