#include "engine/physics/simulation/simulation.h"

#include <ranges>

#include "engine/physics/physics.h"
#include "engine/physics/solver/tunnelling.h"
#include "engine/scene/world.h"

namespace engine::physics {
namespace {

// An island sleeps once the root mean square of its speeds has stayed this low for this long.
constexpr btScalar kCalmSpeed = 0.1;
constexpr btScalar kCalmSeconds = 1;
// A twitch below this speed only pauses the count: things rock a little on uneven ground.
constexpr btScalar kTwitchSpeed = 0.25;
// One body on the move is not to be outvoted by a large heap.
constexpr btScalar kRestlessSpeed = 0.6;
// Speeds are averaged over about this long, so that a limb or a crate that jitters where it lies, caught between a
// figure and the ground, counts by where it goes rather than by how it shakes.
constexpr btScalar kSteadying = 0.1;  // s
// A figure of limbs, no part of which is faster than this, has come to rest, and needs to stay so only this long. What
// else moves as slowly may be creeping, as a car settles on its springs or a crate rides a slow lift.
constexpr btScalar kStillSpeed = 0.08;   // m/s
constexpr btScalar kStillSeconds = 0.3;  // s

RunLocal<Simulation> current;

btScalar SteadySpeedSquared(SolverBody& rigid, float size, btScalar seconds) {
  const btScalar share = std::min<btScalar>(seconds / kSteadying, 1);
  rigid.steadyVelocity += (rigid.getLinearVelocity() - rigid.steadyVelocity) * share;
  rigid.steadySpin += (rigid.getAngularVelocity() - rigid.steadySpin) * share;
  return rigid.steadyVelocity.length2() + rigid.steadySpin.length2() * Square(size);
}

// Bodies and their objects lie all over memory. Posing them one after another waits on each in turn, so each is
// asked for a few bodies ahead.
template <class Visit>
void VisitAhead(const Roster<BodyState, &BodyState::moverSeat>& movers, Visit visit) {
  constexpr ptrdiff_t kAhead = 4;
  const auto end = movers.end();
  for (auto at = movers.begin(); at != end; ++at) {
    if (end - at > 2 * kAhead) __builtin_prefetch(at[2 * kAhead]);
    if (end - at > kAhead) __builtin_prefetch(at[kAhead]->object);
    visit(**at);
  }
}

}  // namespace

Simulation& Simulation::Current() { return *current; }

Simulation::Simulation() {
  registry.solver.WhenClearing([this](const btPersistentManifold& manifold) { contacts.Forget(manifold); });
  World& world = World::Current();
  world.At(Stage::BeforeSteps, [this] { ShowBetweenSteps(1); });
  world.At(Stage::Solve, [this] { Step(); });
  world.At(Stage::Interpolate, [this] { ShowBetweenSteps(clocks::StepFraction()); });
}

void Simulation::AddRig(SceneObject& object) {
  Rig& rig = rigs.emplace_back(&object);
  rig.track.Reset(object);
  rig.afterLastStep = rig.track.current;
}

void Simulation::RemoveRig(SceneObject& object) {
  std::erase_if(rigs, [&](const Rig& rig) { return rig.object == &object; });
}

void Simulation::Carry(SceneObject& object, Vec3 offset) {
  std::vector<BodyState*> bodies;
  for (const Body& body : Alive(object.GetAllInChildren<Body>())) {
    if (body.State().IsLive()) bodies.push_back(&body.State());
  }
  std::vector<Rig*> carriedRigs;
  for (Rig& rig : rigs) {
    if (rig.object->IsWithin(object)) carriedRigs.push_back(&rig);
  }
  // Whatever the game has posed so far is a teleport, and must not be mistaken for part of this move.
  for (BodyState* body : bodies) registry.Follow(*body);
  for (Rig* rig : carriedRigs) {
    if (rig->track.Follow(*rig->object, PoseTrack::History::Clear)) rig->afterLastStep = rig->track.current;
  }

  object.MoveBy(offset);
  for (BodyState* body : bodies) {
    body->track.Carry(*body->object, offset);
    registry.solver.Teleport(body->rigid, body->FrameAt(body->track.current));
  }
  for (Rig* rig : carriedRigs) {
    rig->track.Carry(*rig->object, offset);
    rig->afterLastStep.position += offset;
  }
}

void Simulation::Step() {
  const btScalar seconds = clocks::StepDelta();
  isMidFrame = true;
  joints.Bind();
  registry.PrepareBodies();
  joints.Tune();
  wheels.FeelGround();
  Accelerate(seconds);
  wheels.Drive(seconds, Length(Gravity()));
  for (BodyState* body : continuous) CloseInOnTarget(*body, seconds, registry);
  registry.obstacles.Update(seconds);

  registry.Rouse();
  solved.clear();
  for (BodyState* body : registry.movers) {
    if (body->IsAwake() && body->rigid.IsInSolver()) solved.push_back(&body->rigid);
  }
  if (!solved.empty()) {
    registry.solver.Solve(seconds, solved);
    registry.Rouse();
    joints.FindBroken();
  }
  if (registry.solver.TakeManifoldsChanged()) contacts.Collect(registry);
  Advance(seconds);
  LetCalmIslandsSleep(seconds);
  ShowStep();

  if (!registry.triggers.IsEmpty()) registry.Flush();
  overlaps.Collect(registry);
  overlaps.Deliver();
  contacts.Deliver();
  joints.DeliverBreaks();
}

void Simulation::Accelerate(btScalar seconds) {
  registry.Rouse();
  continuous.clear();
  for (BodyState* body : registry.movers) {
    body->track.previous = body->track.current;
    if (body->IsDynamic() && (body->targetPosition || body->targetRotation)) {
      registry.solver.Teleport(body->rigid, body->FrameAt(body->TakeTarget()));
      body->rigid.Wake();
    }
    if (body->IsAwake() && body->settings.continuous) continuous.push_back(body);
    if (body->IsAwake() || !body->IsDynamic()) body->Accelerate(seconds, Precise(Gravity()));
  }
}

// Each awake body also counts towards its island's calm, while it is at hand.
void Simulation::Advance(btScalar seconds) {
  awake.clear();
  islands.clear();
  for (BodyState* body : registry.movers) {
    if (body->IsAwake()) {
      awake.push_back(body);
      body->ArriveAt(StoppedByScenery(*body, body->Advanced(seconds), registry));
      const int tag = registry.solver.IslandOf(body->rigid);
      if (tag >= Count(islands)) islands.resize(tag + 1);
      Island& island = islands[tag];
      const btScalar speedSquared = SteadySpeedSquared(body->rigid, body->size, seconds);
      ++island.bodies;
      island.speedSquares += speedSquared > kRestlessSpeed * kRestlessSpeed ? BT_LARGE_FLOAT : speedSquared;
      island.fastestSquared = std::max(island.fastestSquared, speedSquared);
      island.allLimbs &= body->ragdollJoints > 0;
      island.calmSeconds = std::min(island.calmSeconds, body->rigid.getDeactivationTime());
    } else if (body->targetPosition || body->targetRotation) {
      body->track.current = body->TakeTarget();
      body->rigid.setCenterOfMassTransform(body->FrameAt(body->track.current));
    }
  }
}

void Simulation::LetCalmIslandsSleep(btScalar seconds) {
  for (BodyState* body : awake) {
    const Island& island = islands[registry.solver.IslandOf(body->rigid)];
    const bool calm = island.speedSquares < island.bodies * kCalmSpeed * kCalmSpeed;
    const bool sleeps = calm && island.calmSeconds >= kCalmSeconds;
    const bool stirs = island.speedSquares > island.bodies * kTwitchSpeed * kTwitchSpeed;
    const bool still = island.allLimbs && island.fastestSquared < kStillSpeed * kStillSpeed;
    const btScalar counted = still ? seconds * kCalmSeconds / kStillSeconds : calm ? seconds : 0;
    body->rigid.setDeactivationTime(stirs ? 0 : body->rigid.getDeactivationTime() + counted);
    body->rigid.forceActivationState(sleeps ? ISLAND_SLEEPING : ACTIVE_TAG);
    if (!sleeps) continue;
    registry.solver.NoteAsleep(body->rigid);
    body->Halt();
    body->rigid.steadyVelocity = body->rigid.steadySpin = Splat(0);
    body->rigid.overlapAsleep.reset();
  }
}

void Simulation::ShowStep() {
  anyInterpolated = false;
  // Bodies that have woken in this step come last, and a parent shown after its child would move it again.
  registry.SortMovers();
  registry.showingSteps = true;
  leaving.clear();
  VisitAhead(registry.movers, [&](BodyState& each) {
    BodyState* body = &each;
    body->track.Show(*body->object, 1);
    const bool moves = body->IsAwake() || body->IsDriven();
    anyInterpolated |= body->settings.interpolated && moves;
    if (!moves && (!body->IsDynamic() || (!body->targetPosition && !body->targetRotation))) leaving.push_back(body);
  });
  registry.showingSteps = false;
  // The last first, as a seat that is given up goes to the last.
  for (BodyState* body : std::views::reverse(leaving)) {
    if (body->IsDynamic()) {
      registry.Rest(*body);
    } else {
      registry.RemoveMover(*body);
    }
  }
  for (Rig& rig : rigs) {
    rig.track.Follow(*rig.object, PoseTrack::History::Keep);
    rig.track.previous = std::exchange(rig.afterLastStep, rig.track.current);
  }
}

void Simulation::ShowBetweenSteps(float fraction) {
  using History = PoseTrack::History;
  // First learn what the game has moved, since posing a parent disturbs its children.
  const History history = std::exchange(isMidFrame, false) ? History::Keep : History::Clear;
  for (Rig& rig : rigs) {
    rig.track.Follow(*rig.object, history);
    rig.afterLastStep = rig.track.current;
  }
  if (anyInterpolated) {
    registry.SortMovers();
    VisitAhead(registry.movers, [&](BodyState& body) { registry.Follow(body); });
    VisitAhead(registry.movers,
               [&](BodyState& body) { body.track.Show(*body.object, body.settings.interpolated ? fraction : 1); });
  }
  for (Rig& rig : rigs) rig.track.Show(*rig.object, fraction);
}

}  // namespace engine::physics
