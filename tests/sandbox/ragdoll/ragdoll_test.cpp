/*
 * Makes actors limp, throws, kills and raises them in the arena, and follows each one's ragdoll
 * state until it is animated again. An actor leads to its grabbable object, which leads to the
 * ragdoll, and the tests read the hips and head from there. Most waits are for a condition and not
 * a fixed time, because the moment a body settles depends on the simulation.
 */
#include "engine/physics/character_controller.h"
#include "sandbox/ragdoll/wd_ragdoll.h"
#include "tests/support/arena_test.h"

namespace game {
namespace {

class RagdollTest : public ArenaTest {
 protected:
  static WdRagdoll& RagdollOf(Actor actor) { return *actor->interactableGravyObject->wdRagdoll; }

  // As the gravity gun does.
  static void Throw(Actor actor, Vec3 velocity) {
    // The body leaves kinematic mode before it gets its velocity, so that the simulation carries
    // it on after the release.
    const Ref<Body> body = actor->interactableGravyObject->Grab();
    body->SetKinematic(false);
    body->SetVelocity(velocity);
    actor->interactableGravyObject->Release();
  }
};

TEST_F(RagdollTest, ALimpActorGetsUpWhereItLiesFromItsBackOrItsBelly) {
  for (const auto& [pitch, state] : {std::pair{-80.f, "GetUpFromBack"}, {80.f, "GetUpFromBelly"}}) {
    // The pitch also spaces the two actors out, at x = -10 and x = 10, so the first is not in the
    // way of the second.
    const Actor actor = Place(kAlly, {pitch / 8, 0, 0});
    RunFrames(2);
    // The half unit of height keeps the tilted figure clear of the ground when it goes limp.
    actor->Object().SetPose(actor->Position() + kUp * 0.5f, Euler(pitch, 0, 0));
    actor->interactableGravyObject->ActivatRagdoll();
    RunFor(1.9);
    ASSERT_EQ(RagdollOf(actor).State(), RagdollState::Ragdolled);
    // The hips must have come nearly to rest before their place is noted, or the comparison below
    // would measure sliding.
    ASSERT_TRUE(RunUntil([&] { return Length(RagdollOf(actor)._hipsTransform->Get<Body>()->Velocity()) < 0.2f; }));
    const Vec3 lying = RagdollOf(actor)._hipsTransform->Position();

    ASSERT_TRUE(RunUntil([&] { return !RagdollOf(actor).IsRagdolled(); }));
    EXPECT_TRUE(actor->anim->IsIn(state)) << state;
    EXPECT_TRUE(Near(RagdollOf(actor)._hipsTransform->Position(), lying, 0.2f));
    RunFor(2.5);
    // By now the actor's own root must stand on the ground beneath the spot where the hips lay,
    // not where the actor was before it fell.
    EXPECT_TRUE(Near(actor->Position(), {lying.x, 0, lying.z}, 0.2f));
    EXPECT_GT(RagdollOf(actor).head->Position().y, 1.2f);
  }
}

TEST_F(RagdollTest, OnlyALimpBodyIsNudgedAndItRisesWhenTold) {
  const Actor actor = Place(kAlly, {0, 20, 0});
  RunFrames(2);
  WdRagdoll& ragdoll = RagdollOf(actor);
  const Body& hips = *ragdoll._hipsTransform->Get<Body>();
  // This push comes before the body is limp and must leave no trace, so the expected z speed is 0.
  ragdoll.AddExtraMove({0, 0, 100});
  ragdoll.SetIsRagdolled(true);
  ragdoll.AddExtraMove({40, 1000, 0});
  RunFor(0.1);
  // The push of 1000 upward must not show either. The y speed of -1 is about what a tenth of a
  // second of free fall gives, and from a height of 20 nothing is touched meanwhile.
  EXPECT_TRUE(Near(hips.Velocity(), {2, -1, 0}, 0.5f));

  ragdoll.SetIsRagdolled(false);
  EXPECT_EQ(ragdoll.State(), RagdollState::WaitStablePosition);
  EXPECT_TRUE(RunUntil([&] { return ragdoll.State() == RagdollState::Animated; }));
}

TEST_F(RagdollTest, ALimbIsHitWhereItIsNowHoweverItsFigureHasMovedOrGrown) {
  const Actor actor = Place(kAlly);
  const SceneObject& head = *RagdollOf(actor).head;
  for (const float scale : {1.f, 2.f, 0.5f}) {
    RunFrames(5);
    actor->Object().SetLocalScale(Vec3(scale));
    RunFrames(5);
    actor->Object().MoveBy({4, 0, 0});
    RunFrames(5);
    // No frame runs between this turn and the ray, so the ray must find the collider at its
    // present pose, not at that of the last step.
    head.Parent()->TurnLocally(Euler(0, 0, 80));
    const Vec3 middle = head.PointToWorld(head.Get<CapsuleCollider>()->Center());
    const auto hit = physics::CastRay({middle + kForward * 5.f, kBack}, 5, {LayerMask::Of(layer::kRagdoll)});
    ASSERT_TRUE(hit) << scale;
    EXPECT_EQ(&hit->Object(), &head) << scale;
  }
}

TEST_F(RagdollTest, TheDeadStayDownUntilTheyAreRaised) {
  const Actor actor = Place(kEnemy);
  actor->Die(false);
  RunFor(6);
  EXPECT_EQ(RagdollOf(actor).State(), RagdollState::Ragdolled);
  const Vec3 hips = RagdollOf(actor)._hipsTransform->Position();
  EXPECT_TRUE(RagdollOf(actor).Raycast({hips + kUp * 3.f, kDown}, 5));
  actor->Resurrect();
  EXPECT_TRUE(RunUntil([&] { return RagdollOf(actor).State() == RagdollState::Animated; }));
}

TEST_F(RagdollTest, AThrownActorFliesOnAndWalksAgainButALongFallKnocksItOut) {
  const Actor actor = Place(kAlly);
  // The enemy gives the actor a reason to walk towards negative x, so crossing 0 later shows that
  // it walks again after landing beyond 5.
  Place(kEnemy, {-25, 0, 0});
  Wake(actor);
  Throw(actor, {6, 5, 0});
  ASSERT_TRUE(RunUntil([&] { return actor->interactableGravyObject->rb->IsKinematic(); }));
  EXPECT_GT(actor->Position().x, 5);
  EXPECT_TRUE(RunUntil([&] { return actor->Position().x < 0; }));
  EXPECT_EQ(RagdollOf(actor).State(), RagdollState::Animated);

  // With gravity near 9.8, a start at 14 upward stays in the air about 2.9 seconds, against about
  // 1 second for the throw at 5.
  Throw(actor, {0, 14, 0});
  EXPECT_TRUE(RunUntil([&] { return RagdollOf(actor).IsRagdolled(); }));
  EXPECT_TRUE(RunUntil([&] { return RagdollOf(actor).State() == RagdollState::Animated; }));
}

TEST_F(RagdollTest, AFlierThatWasGrabbedFliesAgain) {
  // The ally stands on top of the block, which cannot be walked onto, so the flier has to leave
  // the ground to reach it.
  const Actor ally = Place(kAlly, {0, kBlock.Max().y, 20}), flier = Place(Type::ToiletSaw, {0, 0, 5});
  Throw(flier, {0, 3, 0});
  Wake(flier);
  EXPECT_TRUE(RunUntil([&] { return ally->dead; }, 20));
}

TEST_F(RagdollTest, APropFarFromTheOriginKeepsItsCentreOfMassAndSettles) {
  const Ref<Body> body = Build(
                             [](SceneObject& prop) {
                               prop.Add<BoxCollider>();
                               prop.Add<Body>();
                               InteractableGravyObject& grabbable = prop.Add<InteractableGravyObject>();
                               // The centre is expected in the body's own frame. This far from the
                               // origin, a world position taken for a local one would be off by
                               // some 28 units.
                               grabbable.cm = prop.AddChild("Centre", {0, -0.3f, 0});
                               grabbable.setRbKinematicOnCollision = true;
                             },
                             {20, 2, -20})
                             .Get<Body>();
  EXPECT_TRUE(Near(body->CenterOfMass(), {0, -0.3f, 0}));
  EXPECT_TRUE(RunUntil([&] { return body->IsKinematic(); }));
  EXPECT_NEAR(body->Position().y, 0.5, 0.1);
}

}  // namespace
}  // namespace game
