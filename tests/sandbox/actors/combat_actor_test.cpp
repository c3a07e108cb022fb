/*
 * Places fighters in the arena and checks how they choose targets, take damage, attack, move and
 * die. An actor placed here stays passive until it is activated or woken, so a test can leave one
 * side asleep as a standing target. Most checks then run time or wait for a condition and compare
 * health, position or registry lists. Damage is read as maxHP minus currentHp.
 */
#include "engine/render/lines.h"
#include "engine/render/renderer.h"
#include "player/character/character_health.h"
#include "sandbox/actors/enemy.h"
#include "sandbox/actors/helpers/actor_feedback.h"
#include "sandbox/actors/shooter_actor.h"
#include "sandbox/actors/stalker.h"
#include "sandbox/actors/weapon_hits.h"
#include "tests/support/arena_test.h"

namespace game {
namespace {

using CombatActorTest = ArenaTest;

// No frame runs between the touches, so the actor catches fire within this call and its burning
// time counts from here.
void Ignite(CombatActorBase& actor) {
  for (int tick = 0; tick < burning::kIgnitionPoints; ++tick) actor.Burn();
}

TEST_F(CombatActorTest, TargetIsTheNearestFoeAndTheEarlierOfEquals) {
  const Actor ally = Place(kAlly);
  // This ally is the nearest actor at 2 units but no foe, so it must be passed over for the pair
  // at 9.
  Place(kAlly, {0, 0, 2});
  const Actor first = Place(kEnemy, {9, 0, 0}), second = Place(kMonster, {-9, 0, 0});
  EXPECT_FALSE(ally->GetTarget()) << "asleep";
  ally->Activate();
  EXPECT_EQ(ally->GetTarget(), &first->Object());
  first->Die(false);
  EXPECT_EQ(ally->GetTarget(), &second->Object());
  // Once its own kind counts as an enemy, the ally finds itself at distance 0: the search does not
  // leave out the one who asks.
  ally->enemyTypes = {TypeOfActor::Allias};
  EXPECT_EQ(ally->GetTarget(), &ally->Object());
}

// Those who look for targets together find them by cells; a walk through the list must not be able to tell. On a
// lattice many stand equally far apart, one is its own foe, and a dead one is still listed.
TEST_F(CombatActorTest, RetargetPassChoosesAsAWalkThroughTheListWould) {
  std::vector<Actor> crowd;
  for (int i = 0; i < 48; ++i) {
    // The index i * 7 % 4 runs 0, 3, 2, 1, so the row repeats ally, enemy, monster, enemy, and
    // half of the crowd are enemies.
    const Type type = std::array{kAlly, kEnemy, kMonster, kEnemy}[i * 7 % 4];
    crowd.push_back(Place(type, {(i % 8 - 4) * 3.f, 0, (i / 8 - 3) * 3.f}));
  }
  // Setting the flag alone skips what Die does to the registry. An actor whose nearest foe is this
  // one gets no target rather than the next nearest, which accounts for the null expected below.
  crowd[19]->dead = true;
  crowd[30]->enemyTypes.push_back(crowd[30]->typeOfActor);
  // Awake but without a target, so that nobody moves before the pass.
  for (const Actor& actor : crowd) actor->isActive = true;
  // The frames come before the snapshot, so that the expected targets and the places are taken
  // from a crowd that has settled.
  RunFrames(5);
  std::vector<Ref<SceneObject>> expected;
  std::vector<Vec3> places;
  for (const Actor& actor : crowd) {
    expected.push_back(actor->GetTarget());
    places.push_back(actor->Position());
  }
  // The wait ends as soon as the first actor has a target. The others are checked without another
  // frame, so they must have chosen in the same pass.
  ASSERT_TRUE(RunUntil([&] { return bool(crowd.front()->currentTarget); }, 1.1));
  for (int i = 0; i < Count(crowd); ++i) {
    // The expected targets hold only for the recorded places; had anyone moved, the comparison of
    // targets would mean nothing.
    ASSERT_EQ(crowd[i]->Position(), places[i]) << i << " moved before the pass";
    EXPECT_EQ(crowd[i]->currentTarget, expected[i]) << i;
  }
  EXPECT_THAT(expected, testing::Contains(nullptr)) << "the dead one is somebody's nearest";
  EXPECT_EQ(expected[30], &crowd[30]->Object());

  // One that is enabled again makes everybody look at once, and they too share a survey.
  crowd[12]->SetEnabled(false);
  crowd[12]->SetEnabled(true);
  for (int i = 0; i < Count(crowd); ++i) EXPECT_EQ(crowd[i]->currentTarget, crowd[i]->GetTarget()) << i;
}

TEST_F(CombatActorTest, RetargetingKeepsToRealTime) {
  const Actor ally = Place(kAlly), enemy = Place(kEnemy, {20, 0, 0});
  clocks::SetScale(0.1f);
  ally->Activate();
  // On scaled time these 1.1 seconds would amount to 0.11, too little for the pass that comes
  // about once a second.
  RunFor(1.1);
  EXPECT_EQ(ally->currentTarget, &enemy->Object());
}

TEST_F(CombatActorTest, DamageRoundsToTenthsAndTheImmortalIgnoreIt) {
  CombatActorHealth& health = *Place(kAlly)->health;
  // From 10 points, 0.25 leaves 9.8 and 0.75 leaves 9.2, so a tie goes to the even tenth. A hit of
  // 0.04 is too small to count.
  for (const auto& [damage, left] : {std::pair{0.25f, 9.8f}, {0.75f, 9.2f}, {0.05f, 9.9f}, {0.04f, 10.f}}) {
    health.currentHp = 10;
    health.TakeDamage(damage);
    EXPECT_FLOAT_EQ(health.currentHp, left) << damage;
  }
  health.attacker->Immortal();
  health.TakeDamage(1000);
  EXPECT_FALSE(health.attacker->dead);
}

TEST_F(CombatActorTest, WeaponsSpareAnAllyUnlessTheyHitALimb) {
  const Actor ally = Place(kAlly), enemy = Place(kEnemy, {5, 0, 0});
  // The ally wears the enemy's tag, so the tag alone cannot be what spares it from the 30. The hit
  // on the head goes by layer and costs both of them 5, which gives 5 and 30 + 5 = 35.
  ally->Object().tag = tag::kEnemy;
  for (const Actor& actor : {ally, enemy}) {
    weapon_hits::ApplyTagRule(actor->Object(), 30, weapon_hits::Lookup::OnObject);
    weapon_hits::ApplyLayerRule(*actor->Object().FindInTree("Head"), 5);
  }
  EXPECT_EQ(ally->health->maxHP - ally->health->currentHp, 5);
  EXPECT_EQ(enemy->health->maxHP - enemy->health->currentHp, 35);
}

TEST_F(CombatActorTest, AFighterStrikesAtOnceThenAtIntervalsAndCannotBeGrabbed) {
  const Actor ally = Place(kAlly), enemy = Place(kEnemy, {8, 0, 0});
  Wake(ally);
  ASSERT_TRUE(RunUntil([&] { return ally->isFighting; }));
  EXPECT_EQ(enemy->health->currentHp, enemy->health->maxHP - ally->damage);
  // Strikes fall at 0, 1 and 2 intervals, three in all. Stopping at 2.5 keeps the check half an
  // interval away from the next strike.
  RunFor(ally->timeBetweenAttack * 2.5);
  EXPECT_EQ(enemy->health->currentHp, enemy->health->maxHP - 3 * ally->damage);
  EXPECT_FALSE(ally->interactableGravyObject->Grab());

  enemy->Object().SetPosition({20, 0, 0});
  RunFor(0.5);
  EXPECT_FALSE(ally->isFighting);
  EXPECT_TRUE(ally->anim->IsIn("holbrinclip_run"));
  ASSERT_TRUE(RunUntil([&] { return enemy->dead; }, 20));
  RunFor(1.5);
  EXPECT_TRUE(ally->anim->IsIn("holbrinclip_idle"));
}

TEST_F(CombatActorTest, EachSortOfActorLeavesItsOwnRemains) {
  const Actor ally = Place(kAlly), monster = Place(kMonster, {5, 0, 0}), flier = Place(Type::ToiletSaw, {-5, 0, 0});
  // Raising an actor that is alive must change nothing. A second entry in the list would survive
  // the single removal at its death.
  ally->Resurrect();
  for (const Actor& actor : {ally, monster, flier}) actor->Die(false);
  RunFor(1);
  EXPECT_THAT(Registry().combatActors, testing::IsEmpty()) << "raising the living must not list them twice";
  // Only the ally is kept among the dead, as a limp body. The flier goes at once in an explosion,
  // and the monster plays its death clip and vanishes after dieTime.
  EXPECT_THAT(Registry().deadActors, testing::ElementsAre(ally));
  EXPECT_FALSE(flier);
  EXPECT_TRUE(FindNamed("EnemyExplosion"));
  EXPECT_TRUE(monster->anim->IsIn("holbrinclip_dead"));
  RunFor(monster->dieTime);
  EXPECT_FALSE(monster);
  EXPECT_TRUE(ally->interactableGravyObject->IsLimp());
}

// Its feedback rests while nothing shows, and must still show a blow, a death and a raising however long it rested.
TEST_F(CombatActorTest, AnActorThatLongShowedNothingStillFlashesDiesAndRises) {
  const Actor ally = Place(kAlly);
  const ActorFeedback& feedback = *ally->Get<ActorFeedback>();
  const auto glow = [&] { return feedback.figure->GetColor(kEmission).r; };
  const auto mourned = [&] { return feedback.deathFx.at(0)->IsActiveSelf(); };
  RunFor(1);
  ally->health->TakeDamage(5);
  RunFrames();
  EXPECT_GT(glow(), 0);
  // A second is longer than a flash lasts, so the glow is back to zero and the next event starts
  // from rest.
  RunFor(1);
  EXPECT_EQ(glow(), 0);
  ally->Die(false);
  RunFrames();
  EXPECT_TRUE(mourned());
  RunFor(1);
  ally->Resurrect();
  RunFrames();
  EXPECT_FALSE(mourned());
  RunFor(1);
  ally->health->TakeDamage(1);
  RunFrames();
  EXPECT_GT(glow(), 0);
}

TEST_F(CombatActorTest, AFireBurnsOutAfterAHundredPointsAndSparesAWaterKind) {
  const Actor cow = Place(kMonster), seaCow = Place(Type::CowWater, {5, 0, 0});
  Ignite(*cow);
  Ignite(*seaCow);
  // Ten ticks of 10 points come about half a second apart, the first on catching fire. The last
  // falls near 4.5 seconds, and the fire itself ends between 4.9 and 5.1.
  RunFor(4.9);
  EXPECT_TRUE(cow->burned);
  RunFor(0.2);
  EXPECT_FALSE(cow->burned || cow->fireFx->IsActive());
  EXPECT_EQ(cow->health->maxHP - cow->health->currentHp, 100);
  EXPECT_EQ(seaCow->health->currentHp, seaCow->health->maxHP);
}

TEST_F(CombatActorTest, TheVirusTurnsAnActorOnceAndLeavesItsTag) {
  const Actor ally = Place(kAlly), other = Place(kAlly, {5, 0, 0});
  ally->Virus();
  // The second infection must have no effect; if the virus merely swapped sides, it would turn the
  // actor back into an ally.
  ally->Virus();
  EXPECT_EQ(ally->typeOfActor, TypeOfActor::Enemies);
  EXPECT_TRUE(ally->IsEnemy(*other));
  EXPECT_EQ(ally->Object().tag, tag::kAllies);
}

TEST_F(CombatActorTest, AnEnemyJumpsOntoALedgeThatItCannotWalkTo) {
  const Actor ally = Place(kAlly, {0, kBlock.Max().y, 20}), enemy = Place(kEnemy, {0, 0, 5});
  Wake(enemy);
  // Lost health shows that the enemy has come within reach of the ally, who was never woken and
  // stays on the block. The two seconds after it let a jump finish before the height is read.
  ASSERT_TRUE(RunUntil([&] { return ally->health->currentHp < ally->health->maxHP; }));
  RunFor(2);
  EXPECT_NEAR(enemy->Position().y, kBlock.Max().y, 0.2);
}

TEST_F(CombatActorTest, AJumpToWhereThereIsNoMeshEndsInAFallThatGivesUp) {
  // The island is one unit thick around y = -2, so its top is at -1.5, the height at which the
  // enemy must come to rest.
  Build([](SceneObject& island) { island.Add<BoxCollider>(Vec3{10, 1, 10}); }, {45, -2, 0});
  const Actor ally = Place(kAlly, {45, 0, 0}), enemy = Place(kMonster, {28, 0, 0});
  ally->Immortal();
  Wake(enemy);
  ASSERT_TRUE(RunUntil([&] { return enemy.As<Enemy>()->IsJumping(); }));
  // The target is removed in mid-jump, so the enemy has to end its fall without anyone to chase.
  ally->Object().Destroy();
  RunFor(13);
  EXPECT_NEAR(enemy->Position().y, -1.5, 0.2);
}

TEST_F(CombatActorTest, BulletsPassFriendsAndAreOnlyStoppedByAParkedCar) {
  const Ref<ToiletBullet> bullet = Place(Type::ScientistToilet, {9, 0, 0}).As<ShooterActor>()->toiletBulletPrefab;
  const auto fire = [&] {
    // The bullet flies towards negative z, past the friend at -8 to the ally at -20. Two seconds
    // give it time to arrive.
    Instantiate(bullet, {kUp, LookRotation(kBack)});
    RunFor(2);
  };
  Place(Type::Stallker, {-9, 0, 0});
  const Actor friendInTheWay = Place(Type::ToiletWoman, {0, 0, -8}), ally = Place(Type::TVMan, {0, 0, -20});
  fire();
  EXPECT_EQ(ally->health->maxHP - ally->health->currentHp, 40);
  EXPECT_EQ(friendInTheWay->health->currentHp, friendInTheWay->health->maxHP);

  SceneObject& car = Build([](SceneObject& root) {
    // The root stays at the origin, but its box covers z from -15.5 to -12.5, between the friend
    // and the ally. With the health component disabled the car counts as parked: it stops the
    // bullet and loses nothing.
    root.Add<BoxCollider>(Vec3(3), Vec3{0, 1.5f, -14});
    root.Add<CharacterHealth>().SetEnabled(false);
  });
  car.Get<CharacterHealth>()->SetHp(100);
  fire();
  EXPECT_EQ(car.Get<CharacterHealth>()->Health(), 100);
  EXPECT_EQ(ally->health->maxHP - ally->health->currentHp, 40);
}

TEST_F(CombatActorTest, ShootersHitAStandingTargetFromTheEndOfTheirRange) {
  for (const Type kind : {Type::ScientistToilet, Type::ToiletHelicopter, Type::FlameThrowe}) {
    const Actor ally = Place(kAlly, {19, 0, 0}), shooter = Place(kind, {-19, 0, 0});
    // The pair stand 38 units apart. Without speed the shooter cannot close in, so its shots have
    // to carry the whole distance.
    shooter->meshAgent->speed = 0;
    Wake(shooter);
    EXPECT_TRUE(RunUntil([&] { return ally->dead; }, 25)) << NameOf(kind);
    for (const Actor& actor : {ally, shooter}) actor->Object().Destroy();
    // A frame runs after the removal so that the next kind does not meet the actors of the last
    // one.
    RunFrames();
  }
}

TEST_F(CombatActorTest, ABeastLeansWithTheSlopeThatItStandsOn) {
  Build([](SceneObject& slope) { slope.Add<BoxCollider>(Vec3{6, 0.001f, 6}); }, {0, 5, 0}).SetAngles({-25, 0, 0});
  const Actor cow = Place(kMonster, {0, 5, 0});
  RunFor(1);
  // The tilt is read from the Lean child and compared with the normal of the plate; they may
  // differ by one degree.
  EXPECT_NEAR(Angle(cow->Object().FindInTree("Lean")->Up(), Euler(-25, 0, 0) * kUp), 0, 1);
}

TEST_F(CombatActorTest, AStalkerHoldsItsFireUntilItIsRoundTheWall) {
  const Actor ally = Place(kAlly, {0, 0, 27});
  const Ref<Stalker> stalker = Place(Type::Stallker, {0, 0, 10}).As<Stalker>();
  Wake(stalker);
  RunFor(1);
  // The block of the arena stands between the two, so after a second the stalker is still on its
  // way round and its beam must be off.
  EXPECT_FALSE(stalker->laser->IsRunning());
  ASSERT_TRUE(RunUntil([&] { return stalker->laser->IsRunning(); }));
  const float before = ally->health->currentHp;
  RunFrames(50);
  // Fifty frames cost fifty times the damage, so the beam hurts once a frame. Health is noted
  // after the beam starts, which leaves a margin of 1 for the frames at either end.
  EXPECT_NEAR(before - ally->health->currentHp, 50 * stalker->damage, 1);

  const Ref<SceneObject> aim = stalker->aimController;
  stalker->Object().Destroy();
  RunFrames(2);
  // The aim controller is an object apart from the stalker and must not outlive it.
  EXPECT_FALSE(aim);
}

TEST_F(CombatActorTest, AWallBetweenFoesIsFoundWhereverTheLineStarts) {
  const Actor ally = Place(kAlly, {8, 0, 0}), enemy = Place(kEnemy, {8, 0, 2});
  // The target is set by hand, so the check needs no search and neither actor has to be awake.
  ally->currentTarget = enemy->Object();
  struct Case {
    const char* where;
    Bounds wall;
    bool found;
  };
  for (const Case& wall : {Case{"nowhere", {{-20, 1.5f, -20}, {0.5f, 1.5f, 0.5f}}, false},
                           Case{"between", {{8, 1.5f, 1}, {3, 1.5f, 0.15f}}, true},
                           Case{"round the one who looks", {{8, 1.5f, 0}, {0.6f, 1.5f, 0.6f}}, true},
                           Case{"round the one looked at", {{8, 1.5f, 2}, {0.6f, 1.5f, 0.6f}}, true}}) {
    SceneObject& built = Build([&](SceneObject& root) { root.Add<BoxCollider>(wall.wall.Size(), wall.wall.center); });
    EXPECT_EQ(ally->WallCheck(), wall.found) << wall.where;
    built.Destroy();
    RunFrames();
  }
}

}  // namespace
}  // namespace game
