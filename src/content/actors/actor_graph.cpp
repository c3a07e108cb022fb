/*
 * Turns a design and its puppet into the graph that animates every actor of that kind. The body
 * layer holds the whole state machine: moving, fighting, burning, dying and, with a ragdoll,
 * getting up. Triggers and the ends of clips move it from state to state. A flinch is added on top
 * of it, and rotors spin in a layer of their own. Clips are recorded for the one puppet, with
 * lengths that follow from the design's speed and pause.
 */
#include "content/actors/actor_graph.h"

#include "content/actors/puppets/motions.h"
#include "sandbox/actors/actor_animation.h"
#include "sandbox/actors/helpers/fighting_animations_controller.h"

namespace content::actors {
namespace {

using namespace actor_animation;
using State = AnimatorGraph::State;
using Layer = AnimatorGraph::Layer;

constexpr float kShortestIdle = 0.8f;  // seconds at full tempo
constexpr float kGetUpTime = 1.7f;
constexpr float kTurnaround = 0.025f;  // what the pass through the fight state adds to an attack
// Seconds of cross-fade. The quick one leads into the fight, an attack or death, which have to
// show at once.
constexpr float kSlowFade = 0.2f, kQuickFade = 0.05f;
constexpr float kRotorPeriod = 0.22f;

// Both answer to the plain name; each returns to what the fire interrupted.
const std::string kMovingAgony = fmt::format("Moving.{}", kAgonyState);
const std::string kFightingAgony = fmt::format("Fighting.{}", kAgonyState);

// Does all its work in the constructor, after which BuildGraph takes the finished layer. It refers
// to the design and the puppet, so it must not outlive them.
class BodyLayer {
 public:
  Layer layer{"Body"};

  BodyLayer(const ActorDesign& design, const Puppet& puppet, bool hasRagdoll)
      : design(design), puppet(puppet), scales(!hasRagdoll) {
    // Scales are recorded only where there is no ragdoll. The flag has to be set before the first
    // clip is made, and the initialiser list sees to that.
    AddMoving();
    AddFighting();
    layer.states.push_back({std::string(kDeadState), Clip("Death", motions::Death(puppet), kMonsterDieTime)});
    On(kDeath, "", kDeadState, kQuickFade);
    // No timed transition leads out of the dead state. It takes the idle trigger to bring the
    // actor back.
    On(kIdle, kDeadState, kIdleState);
    if (!hasRagdoll) return;
    AddGetUp(kGetUpFromBackState, motions::GetUpFromBack(puppet));
    AddGetUp(kGetUpFromBellyState, motions::GetUpFromBelly(puppet));
  }

 private:
  Asset<AnimationClip> Clip(std::string name, const Motion& motion, float length, bool loops = false) const {
    return Record(puppet, motion, {std::move(name), length, loops, scales});
  }

  // Follows the trigger at once, however far the clip has played.
  void On(std::string_view trigger, std::string_view from, std::string_view to, float fade = kSlowFade) {
    layer.transitions.push_back({std::string(from), std::string(to), {{trigger}}, std::nullopt, fade});
  }

  // Needs no trigger. Laps count lengths of the clip, so 1 means once it has played through.
  void After(float laps, std::string_view from, std::string_view to, float fade = kSlowFade) {
    layer.transitions.push_back({std::string(from), std::string(to), {}, laps, fade});
  }

  // Standing and running are one blend over the actor's real speed, so that it cannot slide in any of these states.
  State Moving(std::string name, const Motion& standing, const Motion& running) const {
    // Seconds for one stride at full speed: 2 m at 4 m/s take 0.5 s, so the feet keep up with the
    // ground. The speed must be above zero. Standing uses the same time but at least 0.8 s, or
    // quick actors would breathe too fast.
    const float strideTime = StrideLength(puppet) / design.strength.speed;
    return {.name = std::move(name),
            .blendParameter = std::string(kPace),
            .blend = {{0, Clip("Stand", standing, std::max(strideTime, kShortestIdle), true)},
                      {kFullStridePace, Clip("Run", running, strideTime, true)}},
            .speedParameter = std::string(kTempo)};
  }

  // Idle and Run are the same blend under two names. The pace decides what is seen, while the
  // names give the triggers something to tell apart.
  void AddMoving() {
    const Motion idle = motions::Idle(puppet), run = motions::Run(puppet);
    State moving = Moving(std::string(kIdleState), idle, run);
    layer.states.push_back(moving);
    moving.name = kRunState;
    layer.states.push_back(moving);
    layer.states.push_back(Moving(kMovingAgony, motions::Ablaze(idle), motions::Ablaze(run)));

    for (const std::string_view state : {kIdleState, kRunState}) {
      On(kAgony, state, kMovingAgony);
      On(kFight, state, kFightState, kQuickFade);
    }
    On(kRun, kIdleState, kRunState);
    On(kIdle, kRunState, kIdleState);
    // Going to Idle suits a runner too, as its blend still shows the run while the pace is high.
    After(1, kMovingAgony, kIdleState);
  }

  void AddFighting() {
    const bool ranged = design.role == Role::Shooter || design.role == Role::Laser;
    const Motion firing = motions::Firing(puppet);
    // One pose held still, whatever the time. A ranged actor holds the first pose of its firing
    // motion, so each shot starts from where the guard already is.
    const Motion guard = [stance = ranged ? firing(0) : motions::Guard(puppet)](float) { return stance; };
    // The behaviour is given as a function that makes a new controller, because one graph serves
    // all the actors of a kind.
    layer.states.push_back({.name = std::string(kFightState),
                            .clip = Clip("Guard", guard, 1, true),
                            .behaviours = {[] { return std::make_unique<FightingAniamtionsController>(); }}});
    AddWaysOutOfFight(kFightState);
    layer.states.push_back({kFightingAgony, Clip("Agony", motions::Ablaze(motions::Idle(puppet)), 1, true)});
    After(1, kFightingAgony, kFightState);

    // A ranged actor fires the same way in every attack. Blows must supply at least kAttackCount
    // motions, as the loop below indexes that many.
    const std::vector<Motion> attacks = ranged ? std::vector(kAttackCount, firing) : motions::Blows(puppet);
    for (int number = 0; number < kAttackCount; ++number) {
      const std::string name = Attack(number);
      // The clip and the pass through the fight state together fill the pause: for 1 s the clip
      // lasts 0.975 s. A pause must therefore be longer than kTurnaround.
      layer.states.push_back({name, Clip(name, attacks[number], design.strength.pause - kTurnaround)});
      On(name, kFightState, name, kQuickFade);
      AddWaysOutOfFight(name);
      // No fade here, since it would come on top of the turnaround and stretch the pause.
      After(1, name, kFightState, 0);
    }
  }

  // Given to the guard and to each attack, so running, idling or catching fire can cut a blow
  // short.
  void AddWaysOutOfFight(std::string_view state) {
    On(kRun, state, kRunState);
    On(kIdle, state, kIdleState);
    On(kAgony, state, kFightingAgony);
  }

  // No transition in this graph leads to these states, so whoever ends the ragdoll has to start
  // them by name. They find their own way back to Idle.
  void AddGetUp(std::string_view state, const Motion& motion) {
    layer.states.push_back({fmt::format("GetUp.{}", state), Clip(std::string(state), motion, kGetUpTime)});
    After(1, state, kIdleState);
  }

  const ActorDesign& design;
  const Puppet& puppet;
  const bool scales;
};

// On top of whatever else it is doing, so that a hit never stops the legs.
Layer FlinchLayer() {
  // Made once for all kinds, as it goes by the bone names Chest and Head alone. The head peaks
  // 0.03 s after the chest, like a whip. Both end at zero, so the layer adds nothing when the clip
  // stops.
  static const Asset<AnimationClip> flinch = [] {
    AnimationClip clip{.name = "Flinch", .length = 0.3f};
    clip.Turn("Chest", {{0, {}}, {0.06f, {-20, 12, 6}}, {0.3f, {}}});
    clip.Turn("Head", {{0, {}}, {0.09f, {-24, -10, 0}}, {0.3f, {}}});
    return MakeAsset(std::move(clip));
  }();
  // Only Unhurt answers to a hit, so a second one within the 0.3 s does not restart the clip
  // halfway.
  return {.name = "Flinch",
          .states = {{"Unhurt"}, {"Flinch", flinch}},
          .transitions = {{"Unhurt", "Flinch", {{kHit}}, std::nullopt, 0}, {"Flinch", "Unhurt", {}, 1, 0}},
          .additive = true};
}

Layer RotorLayer(const Puppet& puppet) {
  AnimationClip spin{.name = "Spin", .length = kRotorPeriod, .loops = true};
  for (const Bone& bone : puppet.bones) {
    if (bone.limb != Limb::Rotor) continue;
    // An axis of (0, 1, 0) turns y from 0 to 360 and leaves x and z at 0. A full turn ends where
    // it began, so the loop has no visible seam. These are angles for each axis, so a rotor's axis
    // should lie along x, y or z.
    const auto turn = [](float share) { return Curve{{0, 0}, {kRotorPeriod, 360 * share}}; };
    spin.poses.push_back(
        {bone.name, AnimationClip::Channel::Angles, turn(bone.axis.x), turn(bone.axis.y), turn(bone.axis.z)});
  }
  return {.name = "Rotors", .states = {{"Spin", MakeAsset(std::move(spin))}}};
}

}  // namespace

Asset<AnimatorGraph> BuildGraph(const ActorDesign& design, const Puppet& puppet, bool hasRagdoll) {
  // The body comes first, because the flinch is added to the pose beneath it.
  AnimatorGraph graph{{BodyLayer(design, puppet, hasRagdoll).layer, FlinchLayer()}};
  if (puppet.Has(Limb::Rotor)) graph.layers.push_back(RotorLayer(puppet));
  return MakeAsset(std::move(graph));
}

}  // namespace content::actors
