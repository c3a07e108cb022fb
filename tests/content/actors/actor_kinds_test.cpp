/*
 * Puts one actor of each listed kind on the arena floor opposite a foe and checks its stance and
 * its attack, then watches a runner's foot for planted frames. The kinds share one world, so the
 * loop destroys both actors and runs a frame before it places the next pair.
 */
#include <set>

#include "engine/render/renderer.h"
#include "tests/support/arena_test.h"

namespace game {
namespace {

using ActorKindsTest = ArenaTest;

// Moves each vertex by its single bone, so the answer follows the current pose and not the mesh as
// modelled. A mesh without vertices gives infinity.
float LowestPoint(const RiggedRenderer& figure) {
  float lowest = kInfinity;
  for (const Mesh::Vertex& vertex : figure.mesh->vertices) {
    lowest = std::min(lowest, figure.bones[vertex.bone]->PointToWorld(vertex.position).y);
  }
  return lowest;
}

TEST_F(ActorKindsTest, EveryKindStandsOnTheGroundAndHurtsAFoe) {
  std::set<std::string> labels;
  for (const content::Kind& kind : content::ActorKinds()) {
    SCOPED_TRACE(kind.label);
    labels.insert(kind.label);
    const Actor actor = Place(kind.type);
    const Actor foe = Place(actor->typeOfActor == TypeOfActor::Allias ? kEnemy : kAlly, {0, 0, 7});
    RunFrames(2);
    if (!actor->_canFly) {
      EXPECT_NEAR(LowestPoint(*actor->Get<RiggedRenderer>()), 0, 0.08);
    }
    Wake(actor);
    EXPECT_TRUE(RunUntil([&] { return foe->health->currentHp < foe->health->maxHP; }));
    actor->Deactivate();
    for (const Actor& placed : {actor, foe}) placed->Object().Destroy();
    RunFrames();
  }
  EXPECT_EQ(labels.size(), content::ActorKinds().size()) << "every label is its own";
}

TEST_F(ActorKindsTest, ARunnersFootStaysWhereItIsPut) {
  const Actor runner = Place(kAlly, {-25, 0, 0});
  Place(kEnemy, {25, 0, 0});
  Wake(runner);
  RunFor(2);
  const Ref<SceneObject> foot = runner->Object().FindInTree("Foot");
  int plantedFrames = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const Vec3 before = foot->Position();
    RunFrames();
    // The comparison adds 0 or 1. A foot that slid along with the body would hardly ever stay
    // within 0.01 of its last world position.
    plantedFrames += Distance(before, foot->Position()) < 0.01f;
  }
  EXPECT_GT(plantedFrames, 25);
}

}  // namespace
}  // namespace game
