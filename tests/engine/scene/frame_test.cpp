/*
 * Checks what a frame calls and in which order, and how steps, routines and tweens follow the
 * clocks. Probes and routines write notes into the shared trace, and Told returns the notes and
 * empties it, so a call whose result is dropped just discards earlier ones. Host is a bare
 * component that gives routines something to belong to. Routines that take references need the
 * referenced variables to outlive them.
 */
#include "engine/scene/motions.h"
#include "tests/engine/scene/probe.h"

namespace engine {
namespace {

class FrameTest : public ProbeTest {
 protected:
  // The note is taken by value because the coroutine keeps its parameters across the wait, when
  // the caller's string is long gone.
  Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    trace.push_back(note);
  }

  static Routine Tick(int& ticks) {
    while (true) {
      // Counts before the first wait, so starting the routine already adds one.
      ++ticks;
      co_await NextFrame();
    }
  }
};

struct Host : Component {};

TEST_F(FrameTest, RunsItsPhasesInOrder) {
  Probe& probe = NewProbe("p");
  const std::pair<Stage, const char*> stages[] = {{Stage::Input, "input"},     {Stage::Solve, "solver"},
                                                  {Stage::Navigate, "agents"}, {Stage::Animate, "animators"},
                                                  {Stage::Effects, "effects"}, {Stage::Draw, "draw"}};
  for (const auto& stage : stages) world.At(stage.first, [=, this] { trace.push_back(stage.second); });
  probe.Start(NoteAfter(EndOfFrame(), "end"));
  probe.Start(NoteAfter(NextFrame(), "routine"));
  probe.Start(NoteAfter(NextStep(), "stepped"));
  Tween(probe).Call([this] { trace.push_back("tween"); }).Play();
  Told();

  // The frame is long enough for two fixed steps, so step and solver come twice while the other
  // stages run once. The routine that waits for a step goes on after the first solver, and the one
  // that waits for the end comes after the drawing.
  world.RunFrame(0.045);
  EXPECT_EQ(Told(),
            "input p:started p:step solver stepped p:step solver p:frame routine tween agents animators p:after "
            "effects draw end");
}

TEST_F(FrameTest, ComponentsKeepTheirPlaceWhenSwitchedOffAndOn) {
  Probe& first = NewProbe("first");
  NewProbe("second");
  // The order is lowered after the component was added, so sorting must heed later changes as
  // well.
  SceneObject::Create("early").Add<Probe>(trace).callOrder = -1;
  first.SetEnabled(false);
  RunFrames(2);
  first.SetEnabled(true);
  Told();
  RunFrames();
  EXPECT_THAT(Told(), testing::HasSubstr("early:frame first:frame second:frame"));
}

TEST_F(FrameTest, APassedOverComponentMissesNothingOnceBroughtBack) {
  Probe& first = NewProbe("first");
  Probe& second = NewProbe("second");
  Probe& third = NewProbe("third");
  RunFrames();
  // Passing over skips just the named callback: the after call still comes for these two.
  second.PassOver(Callback::EachFrame);
  third.PassOver(Callback::EachFrame);
  RunFrames(2);
  Told();
  RunFrames();
  EXPECT_THAT(Told(), testing::EndsWith("first:frame first:after second:after third:after"));

  // Brought back by one that comes before it, it is called in the same round; by one after it, in the next.
  first.on["frame"] = [&] { third.BringBack(Callback::EachFrame); };
  third.on["frame"] = [&] { second.BringBack(Callback::EachFrame); };
  RunFrames();
  EXPECT_THAT(Told(), testing::EndsWith("first:frame third:frame first:after second:after third:after"));
  first.on.clear();
  third.on.clear();
  RunFrames();
  EXPECT_THAT(Told(), testing::HasSubstr("first:frame second:frame third:frame first:after"));

  // Passed over and brought back before the frame, or switched off and on, it keeps its place.
  second.PassOver(Callback::EachFrame);
  second.BringBack(Callback::EachFrame);
  third.PassOver(Callback::EachFrame);
  // A frame goes by with third passed over, so switching it off and on below must also end that.
  RunFrames();
  third.SetEnabled(false);
  third.SetEnabled(true);
  Told();
  RunFrames();
  EXPECT_THAT(Told(), testing::HasSubstr("first:frame second:frame third:frame"));
}

TEST_F(FrameTest, StepsFollowTheScaleAndAStallIsCapped) {
  struct Case {
    // Scale and step are set before the run, which is that many frames of the given real length.
    float scale, step;
    double frame;
    int frames, steps;
  };
  int steps = 0;
  NewProbe("p").on["step"] = [&] {
    ++steps;
    EXPECT_EQ(clocks::Delta(), clocks::StepDelta());
  };
  // One second holds 50 steps of 0.02, and none at scale 0. A single frame of 30 seconds is cut to
  // 5 steps. At scale 0.1 the second shrinks to 0.1, which again holds 50 steps of 0.002.
  for (const Case& run : {Case{1, 0.02f, kFrame, 60, 50}, Case{0, 0.02f, kFrame, 60, 0}, Case{1, 0.02f, 30, 1, 5},
                          Case{0.1f, 0.002f, kFrame, 60, 50}}) {
    clocks::SetScale(run.scale);
    clocks::SetStepDelta(run.step);
    steps = 0;
    for (int frame = 0; frame < run.frames; ++frame) world.RunFrame(run.frame);
    // The bool becomes the tolerance: one step either way for time left over between runs, but
    // exactly none while time stands still.
    EXPECT_NEAR(steps, run.steps, run.steps > 0) << run.scale;
  }
  // The real clock of the steps may trail by about one step, even after the frozen run and the
  // stall.
  EXPECT_NEAR(clocks::RealStepNow(), clocks::RealNow(), 0.021);
}

TEST_F(FrameTest, RoutinesWaitOnTheirOwnClocks) {
  Host& host = SceneObject::Create("host").Add<Host>();
  clocks::SetScale(0.5f);
  host.Start(NoteAfter(Seconds(0.5f), "scaled"));
  host.Start(NoteAfter(RealSeconds(0.5f), "real"));
  for (const char* expected : {"real", "scaled"}) {
    // At half speed the real wait of 0.5 seconds ends on frame 30 and the scaled one on frame 60,
    // so each note comes after 29 silent frames.
    RunFrames(29);
    EXPECT_EQ(Told(), "");
    RunFrames();
    EXPECT_EQ(Told(), expected);
  }
}

TEST_F(FrameTest, RoutinesEndWithTheirObjectButNotWithTheirSwitch) {
  Host& host = SceneObject::Create("host").Add<Host>();
  int ticks = 0;
  const RoutineHandle routine = host.Start(Tick(ticks));
  EXPECT_EQ(ticks, 1);
  // Disabling the component leaves its routine running, whereas deactivating the object below ends
  // it for good.
  host.SetEnabled(false);
  RunFrames(2);
  EXPECT_EQ(ticks, 3);

  host.Object().SetActive(false);
  host.Start(Tick(ticks));
  host.Object().SetActive(true);
  RunFrames(2);
  EXPECT_FALSE(routine.IsRunning());

  host.Start(Tick(ticks)).Stop();
  host.Start(Tick(ticks));
  host.Object().Destroy();
  RunFrames(5);
  // From 3, the start on the inactive object adds nothing and the two later starts add one each.
  // Destruction waits for the end of the frame, so the last routine ticks once more and makes 6.
  EXPECT_EQ(ticks, 6);
}

Routine StopItself(Host& host, Trace& trace) {
  co_await NextFrame();
  // Deactivating its own object can't cut the routine off mid-run: it goes on to the next wait and
  // is not resumed after that.
  host.Object().SetActive(false);
  trace.push_back("went on");
  co_await NextFrame();
  trace.push_back("too far");
}

Routine FailWhen(const bool& ready) {
  co_await Until([&ready] { return ready; });
  throw std::runtime_error("inner failure");
}

Routine Outer(const bool& ready, RoutineHandle other, Trace& trace) {
  // The wait also ends when the other routine is stopped from outside its own code, not just when
  // it finishes.
  co_await other;
  trace.push_back("joined");
  co_await FailWhen(ready);
  trace.push_back("too far");
}

TEST_F(FrameTest, RoutinesNestAndFailAsOne) {
  Host &quitter = SceneObject::Create("quitter").Add<Host>(), &host = SceneObject::Create("host").Add<Host>();
  bool ready = false;
  host.Start(Outer(ready, quitter.Start(StopItself(quitter, trace)), trace));
  RunFrames(5);
  EXPECT_EQ(TakeErrors(), 0);
  ready = true;
  RunFrames(2);
  EXPECT_EQ(Told(), "went on joined");
  // The exception passes from the inner routine through the outer one and is reported once, under
  // the object that hosts the outer one.
  EXPECT_EQ(TakeErrors("on host: inner failure"), 1);
}

TEST_F(FrameTest, TweensCompleteOnceUnlessTheirOwnerOrTargetGoes) {
  SceneObject &owner = SceneObject::Create("owner"), &target = SceneObject::Create("target");
  SceneObject& doomed = SceneObject::Create("doomed");
  const auto note = [this](const char* text) { return [this, text] { trace.push_back(text); }; };
  clocks::SetScale(0);
  // An inactive owner doesn't hold its tweens up; only destruction cancels them.
  owner.SetActive(false);
  Tween(owner).Then(ScaleTo(target, Vec3(3), 1, Ease::Linear)).Call(note("grown")).InRealTime().Play();
  Tween(owner).Then(ScaleTo(doomed, kZero, 1)).Call(note("lost target")).InRealTime().Play();
  Tween(doomed).Delay(1).Call(note("lost owner")).InRealTime().Play();
  // On scaled time, which stands at 0, this one makes no progress. StopAll then removes it before
  // time runs again, so its note must not appear.
  Tween(owner).Delay(1).Call(note("frozen")).Play();
  doomed.Destroy();

  RunFor(0.5);
  // Halfway through the linear second the scale has gone from 1 to 2 on its way to 3, although the
  // game's clock stands still.
  EXPECT_TRUE(Near(target.LocalScale(), Vec3(2)));
  RunFor(2);
  EXPECT_EQ(target.LocalScale(), Vec3(3));
  Tween::StopAll();
  clocks::SetScale(1);
  RunFor(2);
  EXPECT_EQ(Told(), "grown");
}

}  // namespace
}  // namespace engine
