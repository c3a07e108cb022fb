/*
 * Furnishes the scenery behind the menu and spells the game's name in separate tilted letters.
 * AddBackdrop lays out the land and buildings, then AddBlockRain builds a fixed set of toy blocks
 * and a looping tween that lifts them back into the sky one by one. The camera is a child of a
 * turning object, which carries it round the pile. AddTitle stands apart and needs only an element
 * to write in.
 */
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/screen.h"
#include "content/kit/synth.h"
#include "content/menus/menus.h"
#include "content/scenery/house.h"
#include "content/scenery/nature.h"
#include "content/scenery/props.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"

namespace content {
namespace {

using namespace palette;

constexpr std::array kToyColors{kCherry, kTangerine, kSignalYellow, kLime, kTeal, kSky, kLilac, kMagenta};
constexpr int kBlockCount = 32;
// A round takes 32 * 0.45 = 14.4 seconds, so that is how long a block has before it is dropped
// again.
constexpr float kDropInterval = 0.45f;

SceneObject& AddToyBlock(Scene& scene, int index) {
  // They begin as a wall, for the first that falls to knock down.
  constexpr int kColumns = 6;
  // Six to a row from the ground up, odd rows shifted by 0.4 like bricks. Index 8 is row 1, column
  // 2: x = 2.3 - 3 + 0.4 = -0.3 and y = 1.5.
  const int row = index / kColumns;
  SceneObject& block = scene.Add("Toy Block", {index % kColumns * 1.15f - 3 + row % 2 * 0.4f, row + 0.5f, 0});
  block.Add<BoxCollider>().SetSurface({.bounce = 0.35f});
  block.Add<Body>(BodySettings{.interpolated = true});
  // Steps of 3 through 8 colours meet each one before a repeat: 0, 3, 6, 1, 4, 7, 2, 5. The mesh
  // name uses the same number, so blocks share a name only where they share a colour.
  const Color color = kToyColors[index * 3 % kToyColors.size()];
  AddModel(block, SharedMesh(fmt::format("Toy Block {}", index * 3 % kToyColors.size()), [color] {
             const Model spot = Cylinder(0.27f, 1.03f).Painted(kSnow);
             return Model{Box(kOne, 0.09f).Painted(color), spot, spot.Turned({90, 0, 0}), spot.Turned({0, 0, 90})};
           }));
  return block;
}

void AddBlockRain(Scene& scene) {
  Tween rain(scene.Add("Block Rain"));
  Refs<Body> blocks;
  for (int i = 0; i < kBlockCount; ++i) blocks.push_back(AddToyBlock(scene, i).Get<Body>());
  // Last block first, so that the wall is taken down from its top.
  for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
    // The body is captured by value, as `blocks` is gone by the time the tween runs.
    rain.Delay(kDropInterval).Call([body = *block] {
      const Vec3 place = Random().InSphere() * 1.8f + kUp * 15.f;
      body->Object().SetPose(place, Random().Rotation());
      body->SetVelocity(kZero);
      body->SetAngularVelocity(Random().OnSphere() * 4.f);
    });
  }
  rain.Looped().Play();
}

}  // namespace

void AddTitle(SceneObject& element) {
  struct Letter {
    const char* text;
    float advance, tilt;
  };
  constexpr Letter kLetters[] = {{"T", 44, 9},  {"u", 46, -5}, {"m", 68, 4},  {"b", 46, -7}, {"l", 24, 8},
                                 {"e", 44, -4}, {"y", 42, 6},  {"a", 44, -8}, {"r", 30, 5},  {"d", 46, -13}};
  // Half the sum of the advances, 434, which centres the word; a changed advance changes this too.
  // The first letter lands at -217 + 22 = -195.
  float x = -217;
  for (int i = 0; i < Count(kLetters); ++i) {
    const Letter& letter = kLetters[i];
    Text& text =
        AddText(element, "Letter", At(Align::Center, {x + letter.advance / 2, letter.tilt / 2}, {100, 120}),
                letter.text, {.size = 82, .color = i < 6 ? kSignalYellow : kSnow, .bold = true, .outlined = true});
    text.outlineColor = kNavy;
    text.outlineWidth = 6;
    text.Object().SetLocalAngles({0, 0, letter.tilt});
    x += letter.advance;
  }
}

void AddBackdrop(Scene& scene) {
  AddDaylight(scene);
  AddMeadow(scene, 60);
  AddHorizon(scene, 130);
  AddBlockRain(scene);
  AddHouse(scene, {}, {-4, 0, 30}, 170);
  AddHouse(scene, {kSky, kNavy, House::Roof::Terrace}, {34, 0, -12}, 290);
  AddWindmill(scene, {-44, 0, 16}, 130);
  // No tree within 55 units of the centre, so none stands in the camera's circle or in a building:
  // the windmill, the farthest, is about 47 out.
  Scatter(scene, {Wild::Oak, Wild::Pine, Wild::Blossom}, 150, 100, 4,
          [](Vec2 place) { return Length(place) > 55 ? std::optional(0.f) : std::nullopt; });
  Scatter(scene, {Wild::Flowers}, 60, 16, 5, [](Vec2) { return std::optional(0.f); });

  // It looks past the blocks, so that they stand under the title and beside the cards.
  SceneObject& orbit = scene.Add("Orbit");
  SceneObject& camera = orbit.AddChild("Camera", {0, 3.6f, -19}, {1, 26, 0});
  camera.tag = kMainCameraTag;
  camera.Add<Camera>().fieldOfView = 50;
  camera.Add<SoundListener>();
  KeepTurning(orbit, kUp, 150);
}

}  // namespace content
