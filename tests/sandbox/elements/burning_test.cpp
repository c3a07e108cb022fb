/*
 * Runs an actor, a building piece and a car through the same fire, to show that they share one set
 * of rules. PlaceFlammable hides how each is created and HarmTo how each keeps its health, so the
 * test body sees just a Flammable. The steps build on each other: catch fire, burn, be put out,
 * catch again, and resist dousing while a fire patch lies there.
 */
#include "content/cars/cars.h"
#include "content/catalogue/catalogue.h"
#include "driving/vehicles/car_controller.h"
#include "engine/physics/collider.h"
#include "sandbox/elements/burnable_object.h"
#include "tests/support/arena_test.h"

namespace game {
namespace {

class BurningTest : public ArenaTest {
 protected:
  BurningTest() { content::InstallCars(); }

  // An actor, a building piece and a car, each on its own.
  static Ref<Flammable> PlaceFlammable(Type type) {
    constexpr Vec3 kPlace{-15, 0, -15};
    if (type == kMonster) return Place(type, kPlace);
    const content::Kinds& kinds = content::Catalogue();
    // The result of the search is used at once, so a type passed here other than kMonster must be
    // in the catalogue.
    SceneObject& prototype = std::ranges::find(kinds, type, &content::Kind::type)->prototype();
    const Ref<SceneObject> placed = Instantiate(prototype, {kPlace});
    if (const Ref<CarController> car = placed->Get<CarController>()) {
      // The car is made burnable here, before it receives its first touch.
      car->burnable = true;
      return car;
    }
    return placed->Get<BurnableObject>();
  }

  // What fire has taken from it so far.
  static float HarmTo(const Ref<Flammable>& thing) {
    if (const Ref<CombatActorBase> actor = thing.As<CombatActorBase>()) {
      return actor->health->maxHP - actor->health->currentHp;
    }
    // Pieces and cars are measured against a full health of 100, actors against their own maximum.
    if (const Ref<BurnableObject> piece = thing.As<BurnableObject>()) return 100 - piece->health;
    return 100 - thing.As<CarController>()->health;
  }

  static void Touch(Flammable& thing, int touches) {
    for (int touch = 0; touch < touches; ++touch) thing.Burn();
  }

  // Makes a bare trigger on the fire layer. It has no script that would age it, so it lies there
  // until the test destroys it.
  static SceneObject& LayFireAt(Vec3 point) {
    SceneObject& patch = SceneObject::Create("Fire Patch");
    patch.SetPosition(point);
    patch.SetLayer(layer::kFireField);
    patch.Add<SphereCollider>().SetTrigger();
    return patch;
  }
};

TEST_F(BurningTest, ActorsPiecesAndCarsCatchBurnAndGoOutAlike) {
  for (const Type type : {kMonster, Type::BaseWall, Type::CarStock}) {
    SCOPED_TRACE(NameOf(type));
    const Ref<Flammable> thing = PlaceFlammable(type);
    RunFrames();

    Touch(*thing, 49);
    EXPECT_FALSE(thing->burned);
    Touch(*thing, 1);
    EXPECT_TRUE(thing->burned && thing->fireFx->IsActive());
    EXPECT_EQ(HarmTo(thing), 10) << "the first tick comes as it catches";
    RunFor(1.2);
    // Two more ticks of 10 have come, at about 0.5 and 1.0 seconds.
    EXPECT_EQ(HarmTo(thing), 30);

    // The steam is fetched while it is still the first child of the blaze. It must be active after
    // the blaze is switched off, so it cannot remain beneath it.
    const Ref<SceneObject> steam = thing->fireFx->Child(0);
    ASSERT_TRUE(thing->PutOutFire());
    EXPECT_FALSE(thing->burned || thing->fireFx->IsActive());
    EXPECT_TRUE(steam->IsActive());
    EXPECT_EQ(thing->burnHp, burning::kIgnitionPoints);

    Touch(*thing, 50);
    EXPECT_EQ(HarmTo(thing), 40) << "a fire lit again starts afresh";
    RunFor(1.2);
    // The new fire adds its first tick and two more, 30 + 10 + 20 = 60. If the old one were still
    // ticking, the harm would be greater.
    EXPECT_EQ(HarmTo(thing), 60) << "and the old one does not burn beside it";

    SceneObject& patch = LayFireAt(thing.As<Component>()->Position());
    RunFrames();
    EXPECT_FALSE(thing->PutOutFire());
    EXPECT_TRUE(thing->burned);
    patch.Destroy();
    RunFrames();
    EXPECT_TRUE(thing->PutOutFire());

    // The next thing is placed at the same spot, so this one has to be gone first.
    thing.As<Component>()->Object().Destroy();
    RunFrames();
  }
}

}  // namespace
}  // namespace game
