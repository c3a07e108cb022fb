/*
 * Checks how a footstep finds its sound: picking a clip from a set, reading the texture at a point
 * of a terrain, and reporting a texture that two sets claim. Clips, weights and sets are all made
 * within the tests.
 */
#include "altcontroller/footsteps/step_data.h"
#include "altcontroller/footsteps/texture_reader.h"
#include "engine/physics/physics.h"
#include "engine/physics/terrain.h"
#include "engine/scene/assets.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using FootstepsTest = WorldTest;

TEST_F(FootstepsTest, ASetNeverRepeatsAClipUnlessItHasNoOther) {
  const auto a = MakeAsset(SoundClip{"A"}), b = MakeAsset(SoundClip{"B"}), c = MakeAsset(SoundClip{"C"});
  const StepData none("None", {}, {}), one("One", {}, {a}), three("Three", {}, {a, b, c});
  Asset<SoundClip> previous = a;
  std::set<std::string> heard;
  for (int step = 0; step < 50; ++step) {
    EXPECT_EQ(none.GetStepSFX(), nullptr);
    EXPECT_EQ(one.GetStepSFX(), a);
    const Asset<SoundClip> clip = three.GetStepSFX();
    // The exchange returns the last clip while storing the new one, so neighbours are compared. As
    // previous starts as a, the first pick must not be a either.
    EXPECT_NE(std::exchange(previous, clip), clip);
    heard.insert(clip->name);
  }
  // Two alternating clips would pass the check above, but not this one.
  EXPECT_EQ(heard.size(), 3);
}

TEST_F(FootstepsTest, ATerrainSoundsOfItsHeaviestLayerAndOfNothingBeyondItsEdge) {
  TerrainData data = TerrainData::Shaped({10, 10}, 2, [](Vec2) { return 0.f; });
  data.layers = {{"Grass"}, {"Dirt"}};
  // Pairs of grass and dirt, with x running first. Near (9, 1) dirt wins by 0.7 to 0.3; near (1,
  // 9) the weights tie and the first layer is expected.
  data.weights = {0.6f, 0.4f, 0.3f, 0.7f, 0.5f, 0.5f, 0, 1};
  // Away from the origin, so that a lookup which ignored the terrain's own position would fail.
  const Vec3 corner{100, 0, 0};
  const Ref<Terrain> terrain =
      Build([&](SceneObject& land) { land.Add<Terrain>(MakeAsset(data)); }, corner).Get<Terrain>();

  const std::pair<Vec3, std::string> cases[] = {{{1, 0, 1}, "Grass"}, {{9, 0, 1}, "Dirt"}, {{5, 0, 1}, "Grass"},
                                                {{1, 0, 9}, "Grass"}, {{-9, 0, 1}, ""},    {{9, 0, 30}, ""}};
  for (const auto& [place, texture] : cases) {
    EXPECT_EQ(TextureReader::GetTextureFromRaycast({.collider = terrain, .point = corner + place}), texture)
        << place.x << ", " << place.z;
  }
}

TEST_F(FootstepsTest, SetsThatClaimTheSameTextureAreReported) {
  const auto add = [](std::string name, std::vector<std::string> textures) {
    assets::Register("StepsData/" + name, [=] { return MakeAsset(StepData(name, textures, {})); });
  };
  add("Lawn", {"Grass", ""});
  add("Field", {"Straw", "Grass"});
  add("Road", {"Asphalt", ""});
  assets::Load<StepData>("StepsData/Lawn")->ReportRepeatedTextures();
  // Only Lawn is asked to report, and Grass, which Field lists too, must give a single error.
  EXPECT_EQ(TakeErrors("In (Lawn => Field) repeating textures"), 1);
}

}  // namespace
}  // namespace game
