/*
 * Tests Animator and ClipPlayer on small figures with an arm and sometimes a leg, whose poses can
 * be worked out by hand. BuildFigure joins a graph to a figure with a Diary, which notes clip
 * events and state changes in the order they arrive. The tests then set parameters, run frames and
 * read the local poses. Where the animator may save work, a twin that is denied the saving runs
 * alongside, and the two must agree.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Kind = AnimatorGraph::Test::Kind;

struct Diary : Component, AnimationListener {
  std::vector<std::string> lines;
  // Runs inside the event callback, while the animator is still busy with its frame, which lets a
  // test interfere at just that moment.
  std::function<void()> reaction;

  void WhenAnimationEvent(const AnimationClip::Event& event) override {
    lines.push_back(event.name);
    if (reaction) reaction();
  }
};

// Writes into the figure's Diary, so entering and leaving line up with the clip events. The
// animator's object must therefore carry a Diary.
struct Doorman : StateBehaviour {
  void WhenEntered(Animator& animator, int) override { animator.Get<Diary>()->lines.push_back("in"); }
  void WhenLeft(Animator& animator, int) override { animator.Get<Diary>()->lines.push_back("out"); }
};

// A single key at time 0 holds the part at one offset from its rest for the whole clip, so the
// expected pose does not depend on the exact time.
Asset<AnimationClip> Holding(const std::string& part, Vec3 offset, float length = 1) {
  return MakeAsset(AnimationClip{.name = part, .length = length}.Move(part, {{0, offset}}));
}

class AnimatorTest : public WorldTest {
 protected:
  // Away from the origin, so that a pose written without the rest added to it shows up.
  static constexpr Vec3 kArmRest{0, 2, 0};

  // Calling it again builds a fresh figure and points the references at that one, with an empty
  // diary.
  void BuildFigure(std::vector<AnimatorGraph::Layer> layers) {
    Build([&](SceneObject& root) {
      arm = root.AddChild("Arm", kArmRest);
      leg = root.AddChild("Leg");
      diary = root.Add<Diary>();
      animator = root.Add<Animator>(MakeAsset(AnimatorGraph{layers}));
    });
  }
  Vec3 ArmOffset() const { return arm->LocalPosition() - kArmRest; }

  Ref<SceneObject> arm, leg;
  Ref<Animator> animator;
  Ref<Diary> diary;
};

TEST_F(AnimatorTest, WritesKeyedChannelsOnEveryFrameAndNoOthers) {
  AnimationClip swing{.loops = true};
  // The figure has no part called Nobody, so this channel has to be passed over without upsetting
  // the one for the arm.
  swing.Turn("Arm", {{0, kZero}, {0.5f, {90, 0, 0}}, {1, kZero}}).Move("Nobody", {{0, kOne}});
  BuildFigure({{.states = {{"Swing", MakeAsset(swing)}, {"Step", Holding("Leg", kUp)}}}});
  // Both limbs are pushed away from rest. No clip moves the arm, so it keeps its place and only
  // turns. The leg is moved by Step, which never plays, and still it is put back to rest, because
  // the graph as a whole lays claim to that channel.
  arm->SetLocalPosition(kRight);
  leg->SetLocalPosition(kRight);
  RunFor(1.5);
  // 1.5 s into a loop of one second is its middle, where the arm is pitched by 90 degrees and
  // points down.
  EXPECT_TRUE(Near(arm->Forward(), kDown, 0.01f));
  EXPECT_TRUE(Near(arm->LocalPosition(), kRight));
  EXPECT_TRUE(Near(leg->LocalPosition(), kZero));
}

TEST_F(AnimatorTest, ATriggerWaitsForATransitionAndAnExitTimeLeadsBack) {
  // The transition with an empty source can start from any state, and it names its target without
  // the group in front. It needs both conditions and has no fade. The way back has no condition,
  // only an exit time of 1, which is the end of the clip at 0.5 s.
  BuildFigure(
      {{.states = {{"Idle"},
                   {.name = "Group.Strike", .clip = Holding("Arm", kRight, 0.5f), .behaviours = {[] {
                                                                                    return std::make_unique<Doorman>();
                                                                                  }}}},
        .transitions = {{"", "Strike", {{"Hit"}, {"Armed", Kind::IsTrue}}, {}, 0}, {"Strike", "Idle", {}, 1}}}});
  animator->SetTrigger("Hit");
  // The trigger is set but Armed is not, so nothing may happen yet. The trigger has to stay
  // pending until the transition is taken, which then uses it up.
  RunFor(0.2);
  EXPECT_TRUE(animator->IsIn("Idle"));
  animator->SetBool("Armed", true);
  RunFor(0.4);
  EXPECT_TRUE(animator->IsIn("Strike") && animator->IsIn("Group.Strike"));
  EXPECT_FALSE(animator->GetBool("Hit"));
  // Together with the 0.4 s before, this passes the end of the half-second clip, so the figure has
  // gone back to Idle and the Doorman has seen it leave.
  RunFor(0.4);
  EXPECT_TRUE(Near(ArmOffset(), kZero));
  EXPECT_THAT(diary->lines, ElementsAre("in", "out"));
}

TEST_F(AnimatorTest, AFadeThatIsInterruptedDoesNotJump) {
  BuildFigure({{.states = {{"Rest"}, {"Right", Holding("Arm", kRight)}, {"Up", Holding("Arm", kUp)}}}});
  animator->CrossFade("Right", 1);
  RunFor(0.5);
  EXPECT_TRUE(Near(ArmOffset(), kRight * 0.5f));
  animator->CrossFade("Up", 1);
  RunFrames();
  // The second fade must begin from the half-way pose on screen. Starting from the full Right pose
  // would make the arm jump by half a unit; the tolerance covers the one frame that has passed.
  EXPECT_TRUE(Near(ArmOffset(), kRight * 0.5f, 0.03f));
  RunFor(1);
  EXPECT_TRUE(Near(ArmOffset(), kUp));
}

TEST_F(AnimatorTest, LayersOverrideAddAndKeepToTheirMasks) {
  const auto both = MakeAsset(AnimationClip{}.Move("Arm", {{0, kUp}}).Move("Leg", {{0, kUp}}));
  BuildFigure(
      {{.states = {{.name = "Blend",
                    .blendParameter = "Pace",
                    .blend = {{0, Holding("Arm", kZero)}, {1, Holding("Arm", kRight)}, {2, Holding("Arm", kLeft)}}}}},
       {.name = "Over", .states = {{"Empty"}, {"Both", both}}, .mask = {"Arm"}},
       {.states = {{"Nudge", Holding("Arm", kForward)}}, .additive = true}});
  animator->SetFloat("Pace", 1.25f);
  RunFrames();
  // 1.25 is a quarter of the way from the right pose at 1 to the left pose at 2: 0.75 - 0.25 = 0.5
  // to the right. The additive layer puts one unit forward on top, and the layer in between is in
  // an empty state and changes nothing.
  EXPECT_TRUE(Near(ArmOffset(), {0.5f, 0, 1}));
  animator->Play("Both", animator->LayerIndex("Over"));
  animator->SetLayerWeight(1, 0.5f);
  RunFrames();
  // At half weight the arm goes half way from (0.5, 0) to (0, 1), which gives (0.25, 0.5). The
  // additive layer comes afterwards and keeps its full unit. The clip also lifts the leg, but the
  // mask lets only the arm through.
  EXPECT_TRUE(Near(ArmOffset(), {0.25f, 0.5f, 1}));
  EXPECT_TRUE(Near(leg->LocalPosition(), kZero));
}

TEST_F(AnimatorTest, EventsArriveOnceAndInOrderAtAnySpeed) {
  // At the highest speed a single frame can carry the figure past the whole clip and through the
  // transition, and still no event may be lost or doubled.
  for (const float speed : {1.f, 7.f, 500.f}) {
    // Added out of order on purpose: they must arrive by their time.
    const auto clip = MakeAsset(AnimationClip{}.Raise(1, "end").Raise(0, "start").Raise(0.5f, "middle"));
    // The state is left at 0.9, before the last event at 1, but the fade lasts until 1.2. The
    // outgoing clip therefore has to go on raising events while it fades.
    BuildFigure({{.states = {{"Act", clip}, {"Done"}}, .transitions = {{"Act", "Done", {}, 0.9f, 0.3f}}}});
    animator->speed = speed;
    RunFor(2);
    EXPECT_THAT(diary->lines, ElementsAre("start", "middle", "end")) << speed;
  }
  BuildFigure({{.states = {{"Walk", MakeAsset(AnimationClip{.length = 0.25f, .loops = true}.Raise(0.25f, "step"))}}}});
  RunFor(1.1);
  // In 1.1 s the loop of 0.25 s reaches its end at 0.25, 0.5, 0.75 and 1. An event on the seam
  // counts once for each lap, not for the end and the next start.
  EXPECT_EQ(diary->lines.size(), 4u);
}

TEST_F(AnimatorTest, ASpeedThatIsNotFiniteCostsOnlyItsFrame) {
  const auto walk = MakeAsset(AnimationClip{.loops = true}.Raise(0.5f, "step"));
  BuildFigure({{.states = {{.name = "Walk", .clip = walk, .speedParameter = "Pace"}}}});
  // An infinite pace and one that is not a number each get a frame, and then a sound one follows,
  // from which the state must carry on.
  for (const float pace : {kInfinity, std::nanf(""), 1.f}) {
    animator->SetFloat("Pace", pace);
    RunFrames();
  }
  // The same fault by way of a damped change. One second more passes the event at 0.5 a single
  // time, so exactly one step shows that neither the time nor the pace was spoiled for good.
  animator->SetFloat("Pace", kInfinity, 0.1f, kFrame);
  RunFor(1);
  EXPECT_THAT(diary->lines, ElementsAre("step"));
}

TEST_F(AnimatorTest, ClipsDriveFloatsAndProperties) {
  AnimationClip clip{.parameters = {{"Grip", {{0, 0}, {1, 1}}}}};
  clip.Show("Leg", {{0, 1}, {0.4f, 0}});
  BuildFigure({{.states = {{"Act", MakeAsset(clip)}}}});
  // The scene runs at a tenth of its speed but this animator goes by real time. After half a
  // second Grip is therefore 0.5 and not 0.05, and the key at 0.4 that hides the leg has been
  // passed.
  clocks::SetScale(0.1f);
  animator->realTime = true;
  RunFor(0.5);
  EXPECT_NEAR(animator->GetFloat("Grip"), 0.5f, 0.01f);
  EXPECT_FALSE(leg->IsActive());
}

TEST_F(AnimatorTest, AListenerMaySwapTheGraphWhichKeepsTheRestPoseAndTheParameters) {
  BuildFigure({{.states = {{"Old", MakeAsset(AnimationClip{}.Move("Arm", {{0, kOne}}).Raise(0, "a").Raise(0, "b"))}}}});
  animator->SetInt("Score", 3);
  // Replaces the graph from within the first of two events that fall on the same moment, so the
  // old clip goes away while its events are still being handed out.
  diary->reaction = [&] { animator->SetGraph(MakeAsset(AnimatorGraph{{{.states = {{"New", Holding("Leg", kUp)}}}}})); };
  RunFrames(2);
  // Nothing in the new graph moves the arm, so it must return to the original rest and not keep
  // the offset of the old clip.
  EXPECT_TRUE(Near(ArmOffset(), kZero));
  EXPECT_TRUE(Near(leg->LocalPosition(), kUp));
  EXPECT_EQ(animator->GetInt("Score"), 3);
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingStartsAnew) {
  BuildFigure({{.states = {{"Idle"}, {"Reach", Holding("Arm", kRight)}}}});
  animator->Play("Reach");
  animator->SetEnabled(false);
  RunFor(0.5);
  animator->SetEnabled(true);
  EXPECT_TRUE(animator->IsIn("Reach"));
  // Half a second went by while the animator was disabled, and none of it may count. Deactivating
  // the whole object is different: the figure then begins again in Idle, which puts the arm back
  // at rest.
  EXPECT_EQ(animator->StateTime(), 0);
  RunFrames();
  animator->Object().SetActive(false);
  animator->Object().SetActive(true);
  RunFrames();
  EXPECT_TRUE(Near(ArmOffset(), kZero));
}

TEST_F(AnimatorTest, AClipPlayerLeavesItsLastPoseAndMeasuresEveryClipFromRest) {
  Ref<ClipPlayer> player;
  Build([&](SceneObject& root) {
    arm = root.AddChild("Arm", kArmRest);
    player = root.Add<ClipPlayer>(
        std::vector{Holding("Arm", kRight, 0.2f), MakeAsset(AnimationClip{"Lift"}.Move("Arm", {{0, kUp}}))});
    player->playsWhenEnabled = true;
  });
  // The first clip lasts 0.2 s, so it has ended by now; the player stops but leaves the arm where
  // the clip put it.
  RunFor(0.3);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(Near(ArmOffset(), kRight));
  player->PlayNamed("Lift");
  RunFrames();
  // Lift is measured from the rest pose. Measured from where the last clip left the arm, the
  // result would be right and up together.
  EXPECT_TRUE(Near(ArmOffset(), kUp));
}

// One whose parameters stand still is advanced the short way; its twin, whose parameters change on every frame, in
// full. Both must stay in step, through changes of speed, blend and state.
TEST_F(AnimatorTest, AStateThatStaysPutKeepsTimeAsIfAdvancedInFull) {
  AnimationClip sway{.name = "Sway", .length = 0.7f, .loops = true},
      lift{.name = "Lift", .length = 1.3f, .loops = true};
  sway.Move("Arm", {{0, kZero}, {0.35f, kRight}, {0.7f, kZero}});
  lift.Move("Arm", {{0, kZero}, {0.65f, kUp}, {1.3f, kZero}});
  const AnimatorGraph graph{{{.states = {{.name = "Walk",
                                          .blendParameter = "Pace",
                                          .blend = {{0, MakeAsset(sway)}, {1, MakeAsset(lift)}},
                                          .speedParameter = "Tempo"},
                                         {"Still"}},
                              .transitions = {{"Walk", "Still", {{"Stop"}}, {}, 0.2f}, {"Still", "Walk", {{"Go"}}}}}}};
  Ref<SceneObject> twinArm;
  Ref<Animator> twin;
  Build([&](SceneObject& root) {
    twinArm = root.AddChild("Arm", kArmRest);
    twin = root.Add<Animator>(MakeAsset(graph));
  });
  BuildFigure(graph.layers);
  int frame = 0;
  const auto both = [&](const std::function<void(Animator&)>& change) {
    change(*animator);
    change(*twin);
  };
  const auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      // The graph does not use this parameter. Flipping it between 0 and 1 is enough to make the
      // twin count as changed and so keep it from the short way.
      twin->SetFloat("Restless", static_cast<float>(++frame % 2));
      RunFrames();
      // Compared for equality and not for nearness: the short way has to give the very same
      // numbers, or small errors would build up over the 240 frames. An ASSERT in a lambda leaves
      // only the lambda, so later runs still go ahead.
      ASSERT_EQ(animator->StateTime(), twin->StateTime()) << "frame " << frame;
      ASSERT_EQ(ArmOffset(), twinArm->LocalPosition() - kArmRest) << "frame " << frame;
    }
  };
  both([](Animator& each) { each.SetFloat("Tempo", 1.3f); });
  run(100);
  both([](Animator& each) { each.SetFloat("Pace", 0.4f); });
  run(50);
  both([](Animator& each) { each.SetTrigger("Stop"); });
  run(30);
  EXPECT_TRUE(animator->IsIn("Still"));
  both([](Animator& each) { each.SetTrigger("Go"); });
  run(60);
  EXPECT_TRUE(animator->IsIn("Walk"));
  EXPECT_GT(animator->StateTime(), 1);
}

TEST_F(AnimatorTest, WhatNoCameraSeesKeepsItsPoseWhileTimeAndEventsGoOn) {
  AnimationClip slide{.name = "Slide", .length = 10};
  slide.Move("Arm", {{0, kZero}, {10, kRight * 10.f}}).Raise(0.25f, "quarter");
  const Asset<AnimatorGraph> graph = MakeAsset(AnimatorGraph{{{.states = {{"Slide", MakeAsset(slide)}}}}});
  SceneObject& eye = SceneObject::Create("Camera");
  eye.Add<Camera>();
  // Half a turn makes the camera look away from the figure, which is placed 10 ahead of it further
  // down. Turning the eye is then all it takes to show or hide the figure.
  const Quat away = Euler({0, 180, 0});
  eye.SetRotation(away);
  Ref<SceneObject> twinArm;
  Build([&](SceneObject& root) {
    twinArm = root.AddChild("Arm", kArmRest);
    // This twin is posed whether or not it is seen, and so shows where the arm ought to be.
    root.Add<Animator>(graph).alwaysPosed = true;
  });
  BuildFigure({{.states = {{"Slide", MakeAsset(slide)}}}});
  animator->Object().SetPosition(kForward * 10.f);
  const auto lagging = [&] { return Length(ArmOffset() - (twinArm->LocalPosition() - kArmRest)); };

  RunFor(0.5);
  // The clip has carried the twin's arm about half a unit by now, while the unseen arm has not
  // moved from rest. The event at 0.25 must have arrived all the same.
  EXPECT_TRUE(Near(ArmOffset(), kZero));
  EXPECT_GT(lagging(), 0.01f);
  EXPECT_THAT(diary->lines, ElementsAre("quarter"));
  eye.SetRotation(Quat{});
  // One frame in view has to be enough: the pose is taken at the current time and does not catch
  // up step by step.
  RunFrames(1);
  EXPECT_LT(lagging(), 1e-5f);

  // Whatever takes the limbs over when it stops finds them where they would be seen.
  eye.SetRotation(away);
  RunFor(0.5);
  EXPECT_GT(lagging(), 0.01f);
  animator->SetEnabled(false);
  EXPECT_LT(lagging(), 1e-5f);
}

// A crowd's poses may be worked out together on several threads, and must come out as each figure's would alone: each
// of the crowd has a twin that drives a float as well, and so is posed on its own, later in the frame. Whatever runs
// in between finds the crowd already posed.
TEST_F(AnimatorTest, ACrowdIsPosedAsEachAloneBeforeAnythingElseLooks) {
  constexpr int kCrowd = 100;
  AnimationClip swing{.name = "Swing", .length = 0.8f, .loops = true};
  swing.Turn("Arm", {{0, kZero}, {0.4f, {70, 20, -10}}, {0.8f, kZero}}).Move("Arm", {{0, kZero}, {0.8f, kOne}});
  AnimationClip reach = *Holding("Arm", kRight);
  AnimationClip drivenSwing = swing, drivenReach = reach;
  drivenSwing.parameters = drivenReach.parameters = {{"Grip", {{0, 0}, {1, 1}}}};
  // Both swings and reaches of the twins drive Grip, but only their swing raises the event, and
  // only the first twin has a Diary to hear it.
  drivenSwing.Raise(0.1f, "look");
  const auto graphOf = [](const AnimationClip& first, const AnimationClip& second) {
    return MakeAsset(AnimatorGraph{{{.states = {{"Swing", MakeAsset(first)}, {"Reach", MakeAsset(second)}},
                                     .transitions = {{"Swing", "Reach", {{"Go"}}, {}, 0.5f}}}}});
  };
  const Asset<AnimatorGraph> crowdGraph = graphOf(swing, reach), twinGraph = graphOf(drivenSwing, drivenReach);

  std::vector<Ref<SceneObject>> arms, twinArms;
  std::vector<Ref<Animator>> animators;
  // The crowd is built first, so animators holds it at 0 to 99 and the twins at 100 to 199; the
  // twin of figure i is at kCrowd + i.
  for (const bool twins : {false, true}) {
    for (int i = 0; i < kCrowd; ++i) {
      Build([&](SceneObject& root) {
        (twins ? twinArms : arms).push_back(root.AddChild("Arm", kArmRest));
        if (twins && i == 0) diary = root.Add<Diary>();
        animators.push_back(root.Add<Animator>(twins ? twinGraph : crowdGraph));
        // Seven speeds from 1 to 1.78 spread the crowd over different phases. The index is the
        // same for a figure and its twin, and so is the speed.
        animators.back()->speed = 1 + static_cast<float>(i % 7) * 0.13f;
      });
    }
  }
  const auto differences = [&] {
    int count = 0;
    for (int i = 0; i < kCrowd; ++i) {
      // An exact comparison; a figure counts once even if its rotation and its position both
      // differ.
      count += arms[i]->LocalRotation() != twinArms[i]->LocalRotation() ||
               arms[i]->LocalPosition() != twinArms[i]->LocalPosition();
    }
    return count;
  };
  // The crowd as the first twin's listener finds it, and then as the twins stand once the frame is over.
  std::vector<Quat> heard;
  diary->reaction = [&] {
    for (const Ref<SceneObject>& arm : arms) heard.push_back(arm->LocalRotation());
  };
  int frames = 0, heardIn = 0;
  for (; frames < 90; ++frames) {
    if (frames == 30) {
      // Sends one figure in three to Reach, with its twin in the same frame, so that from here on
      // fading and steady figures are posed side by side.
      for (int i = 0; i < kCrowd; i += 3) animators[i]->SetTrigger("Go"), animators[kCrowd + i]->SetTrigger("Go");
    }
    RunFrames();
    EXPECT_EQ(differences(), 0) << frames;
    if (heard.empty()) continue;
    ++heardIn;
    for (int i = 0; i < kCrowd; ++i) EXPECT_EQ(heard[i], twinArms[i]->LocalRotation()) << frames << " " << i;
    heard.clear();
  }
  // Without this the comparison inside the loop might never have run, and the test would pass
  // without having looked.
  EXPECT_GE(heardIn, 2);
  // Rules out agreement because nothing moved: figures 1 and 2 must differ by their speed, and 0
  // and 1 by their state.
  EXPECT_GT(Length(arms[1]->LocalPosition() - arms[2]->LocalPosition()), 0.01f);
  EXPECT_GT(Length(arms[0]->LocalPosition() - arms[1]->LocalPosition()), 0.01f);
}

// An unseen figure in a steady state is let off until it is seen or asked, and must then stand where its twin that
// is posed on every frame stands, through a change of state made while it was unseen.
TEST_F(AnimatorTest, AnUnseenSteadyStateCatchesUpWhenSeenOrAsked) {
  AnimationClip sway{.name = "Sway", .length = 0.7f, .loops = true};
  sway.Move("Arm", {{0, kZero}, {0.35f, kRight}, {0.7f, kZero}});
  const AnimatorGraph graph{
      {{.states = {{"Sway", MakeAsset(sway)}, {"Still"}}, .transitions = {{"Sway", "Still", {{"Stop"}}, {}, 0.3f}}}}};
  SceneObject& eye = SceneObject::Create("Camera");
  eye.Add<Camera>();
  const Quat away = Euler({0, 180, 0});
  eye.SetRotation(away);
  Ref<SceneObject> twinArm;
  Ref<Animator> twin;
  Build([&](SceneObject& root) {
    twinArm = root.AddChild("Arm", kArmRest);
    twin = root.Add<Animator>(MakeAsset(graph));
    twin->alwaysPosed = true;
  });
  BuildFigure(graph.layers);
  animator->Object().SetPosition(kForward * 10.f);
  const auto lagging = [&] { return Length(ArmOffset() - (twinArm->LocalPosition() - kArmRest)); };

  RunFor(1);
  EXPECT_GT(lagging(), 0.01f);
  // The pose lags behind, but asking for the time has to give the right answer even while the
  // figure is unseen.
  EXPECT_NEAR(animator->StateTime(), twin->StateTime(), 1e-4);
  eye.SetRotation(Quat{});
  RunFrames(1);
  // Unlike in the test of the short way, a small tolerance is allowed, as time made up in one go
  // may round differently from a sum over single frames.
  EXPECT_LT(lagging(), 1e-4f);

  eye.SetRotation(away);
  RunFor(0.4);
  // The change of state is asked for while nobody looks. The figure is seen again 0.1 s into a
  // fade of 0.3 s, so it must already be in Still, with the arm part of the way back to rest and
  // not simply at its end.
  animator->SetTrigger("Stop");
  twin->SetTrigger("Stop");
  RunFor(0.1);
  eye.SetRotation(Quat{});
  RunFrames(1);
  EXPECT_TRUE(animator->IsIn("Still"));
  EXPECT_GT(Length(ArmOffset()), 0.01f) << "still fading";
  EXPECT_LT(lagging(), 1e-4f);
}

}  // namespace
}  // namespace engine
