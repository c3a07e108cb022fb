/*
 * Builds the two animator graphs of a weapon from its design: one for the arms and one for the
 * weapon's own moving parts. GraphsOf calls the layer builders and the clip functions of the
 * handling namespace. Those return the arms' and the weapon's clips in pairs, and each half goes
 * into the graph it belongs to. Both graphs are steered by the same parameters, such as
 * "Reloading", so a state added to one usually needs its partner in the other. Clips also raise
 * events and carry sounds, and these are placed in shares of the clip's length.
 */
#include "content/player/clips/weapon_graphs.h"

#include "content/player/clips/handling.h"
#include "content/player/player_sounds.h"
#include "content/player/rig/feel.h"
#include "content/player/rig/rig_parts.h"
#include "player/character/animator_names.h"
#include "player/character/state_behaviours.h"

namespace content {

namespace {

using namespace part;
using Layer = AnimatorGraph::Layer;
using State = AnimatorGraph::State;
using Transition = AnimatorGraph::Transition;
using enum AnimatorGraph::Test::Kind;

constexpr char kIdle[] = "Idle";

// Stores a factory, not a behaviour, so each call of it makes a fresh one. The arguments are
// captured by value because the factory outlives this call.
template <class Behaviour, class... Args>
State With(State state, Args... arguments) {
  state.behaviours.push_back([=] { return std::make_unique<Behaviour>(arguments...); });
  return state;
}

State Sounding(State state, SoundType sound) { return With<PlaySoundCharacterBehaviour>(std::move(state), sound); }

// A layer that rests, letting those below show through, until one of its states is played to the end.
Layer OneShots(std::string name, const std::vector<State>& states) {
  // The idle state has no clip, and nothing here leads out of it. A one-shot has to be started by
  // name or by a transition that is added afterwards, as GraphsOf does for the bolt. The way back
  // has no condition: it waits for the end of the clip (share 1) and then fades over 0.08.
  Layer layer{std::move(name), {{kIdle}}};
  for (const State& state : states) {
    layer.states.push_back(state);
    layer.transitions.push_back({state.name, kIdle, {}, 1, 0.08f});
  }
  return layer;
}

// Shell follows shell for as long as "Reloading" is on.
void AddShellLoop(Layer& layer, State open, State insert) {
  // Both states get the same two exits at their end, to another shell or to the closing state, and
  // "Reloading" decides between them. The layer must already hold the closing state. The loop has
  // to run before the moves below, which leave both names unusable.
  for (const std::string& from : {open.name, insert.name}) {
    layer.transitions.push_back({from, insert.name, {{AHashes::Reloading, IsTrue}}, 1, 0});
    layer.transitions.push_back({from, handling::kReloadClose, {{AHashes::Reloading, IsFalse}}, 1, 0});
  }
  layer.states.push_back(std::move(open));
  layer.states.push_back(std::move(insert));
}

// The ground that the other arm layers play over. Each track has a single key, so the pose stands
// still. The grenade is scaled to nothing here and shows only while the throw in LeftArmLayer
// scales it up.
Layer PoseLayer(const Hold& hold) {
  Act pose("Hold", 1);
  pose.Move(kLeftFist, {{0, hold.left}})
      .Turn(kLeftFist, {{0, hold.leftAngles}})
      .Turn(kRightFist, {{0, hold.rightAngles}})
      .Scale(kHeldGrenade, {{0, kZero}})
      .Drive("Alpha IK Hand Left", {{0, 1}})
      .Drive("Alpha IK Hand Right", {{0, 1}});
  // The arms are bent anew on every frame, from the same start.
  for (const char* bone : kArmBones) pose.Turn(bone, {{0, kZero}});
  return {"Layer Pose", {pose.State()}};
}

// A figure of eight over two steps.
Asset<AnimationClip> Stride(float seconds, float size) {
  // The sideways sway goes round once in the clip while the dip comes twice, at 0.25 and 0.75,
  // which draws the eight. The last key equals the first, so the loop has no jump. `size` scales
  // everything: 3 for running sways 0.021 to each side, 0.1 for aiming only 0.0007.
  const Vec3 right = Vec3{0.007f, 0, 0} * size, dip = Vec3{0, -0.007f, 0.002f} * size,
             tilt = Vec3{0, 0.6f, -1.1f} * size;
  return Act("Stride", seconds, true)
      .Move(kBob, {{0, right}, {0.25f, dip}, {0.5f, -right}, {0.75f, dip}, {1, right}})
      .Turn(kBob, {{0, tilt}, {0.5f, -tilt}, {1, tilt}})
      .Clip();
}

Layer LocomotionLayer() {
  // Blends by "Movement" from slow breathing at 0 to the stride at 1. Aiming uses the same blend
  // at a tenth of the size, so the sights hardly stir.
  const auto walking = [](std::string name, float size) {
    Act breath("Breath", 3.2f, true);
    breath.Move(kBob, {{0, kZero}, {0.5f, Vec3{0, 0.003f, 0.001f} * size}, {1, kZero}});
    return State{.name = std::move(name),
                 .blendParameter = "Movement",
                 .blend = {{0, breath.Clip()}, {1, Stride(sounds::kWalkingStride, size)}},
                 .speedParameter = "Play Rate Locomotion"};
  };
  // An empty source name means from any state. Running and aiming can both be on, so Run and Aim
  // can both match, and Run is listed first. Walk asks for both to be off and therefore never
  // competes with either.
  return {"Layer Locomotion",
          {walking("Walk", 1),
           walking("Aim", 0.1f),
           {.name = "Run", .clip = Stride(sounds::kRunningStride, 3), .speedParameter = "Play Rate Locomotion"}},
          {{"", "Run", {{AHashes::Running, IsTrue}}, {}, 0.2f},
           {"", "Aim", {{AHashes::Aim, IsTrue}}, {}, 0.12f},
           {"", "Walk", {{AHashes::Running, IsFalse}, {AHashes::Aim, IsFalse}}, {}, 0.2f}}};
}

Layer HolsterLayer() {
  const Vec3 away{0.04f, -0.34f, -0.12f}, awayAngles{38, -18, 14};
  Act draw(arms_state::kUnholster, 0.36f), stow("Holster", 0.18f);
  // The weapon swings slightly past its rest, at 0.62 and 0.68, and then settles. The event comes
  // at 0.6 of 0.36 s, about 0.22 s in, so whoever waits for it need not wait for the settling.
  // Stowing raises the same event, but at its very end.
  draw.Move(kDraw, {{0, away}, {0.62f, {0, 0.008f, 0.004f}}, {1, kZero}})
      .Turn(kDraw, {{0, awayAngles}, {0.68f, {-2.5f, 0, -2}}, {1, kZero}})
      .Raise(0.6f, arms_event::kEndedHolster);
  stow.Move(kDraw, {{0, kZero}, {1, away}})
      .Turn(kDraw, {{0, kZero}, {1, awayAngles}})
      .Raise(1, arms_event::kEndedHolster);
  return {arms_layer::kHolster,
          {Sounding(draw.State(), SoundType::Unholster), Sounding(stow.State(), SoundType::Holster)},
          {{"", "Holster", {{AHashes::Holstered, IsTrue}}, {}, 0.05f},
           {"", arms_state::kUnholster, {{AHashes::Holstered, IsFalse}}, {}, 0.05f}}};
}

State Inspect() {
  const Vec3 left{-0.05f, 0.06f, 0.04f}, leftAngles{-10, -52, -8}, right{-0.1f, 0.05f, 0.02f}, rightAngles{-24, 8, 62};
  Act act(arms_state::kInspect, 2.4f);
  // Shows one side of the weapon, then the other. The tenth added between 0.18 and 0.45 keeps it
  // drifting where it would otherwise freeze.
  act.Move(kAction, {{0, kZero}, {0.18f, left}, {0.45f, left * 1.1f}, {0.62f, right}, {0.82f, right}, {1, kZero}})
      .Turn(kAction, {{0, kZero},
                      {0.18f, leftAngles},
                      {0.45f, leftAngles * 1.12f},
                      {0.62f, rightAngles},
                      {0.82f, rightAngles * 1.1f},
                      {1, kZero}})
      .Raise(1, arms_event::kEndedInspect);
  return With<PlaySoundBehaviour>(act.State(), sounds::Rustle());
}

// It begins at its peak: the fade into it is the blow.
Asset<AnimationClip> Kick(float kick, float swing) {
  // Holds the peak for 0.22 of the clip, swings 8% past rest to the other side by 0.68, then comes
  // to rest. A kick of 1 lasts 0.15 + 0.11 = 0.26 s.
  const auto blow = [](Vec3 peak) { return Keys{{0, peak}, {0.22f, peak}, {0.68f, peak * -0.08f}, {1, kZero}}; };
  return Act(arms_state::kFire, 0.15f + 0.11f * kick)
      .Move(kKick, blow(Vec3{0, 0.003f * swing, -0.026f * (0.4f + 0.6f * swing)} * kick))
      .Turn(kKick, blow(Vec3{-3.6f, 0.4f, -1.2f} * kick * swing))
      .Turn(kViewKick, blow(Vec3{-0.45f, 0, 0.1f} * Square(kick) / (1 + kick / 2)))
      .Clip();
}

Layer OverlayLayer(const WeaponDesign& design) {
  const State fire{.name = arms_state::kFire,
                   .blendParameter = "Aiming",
                   .blend = {{0, Kick(design.kick, 1)}, {1, Kick(design.kick, 0.22f)}}};
  Act click(arms_state::kFireEmpty, 0.15f);
  click.Turn(kKick, {{0, {0.8f, 0, 0}}, {1, kZero}});
  return OneShots(arms_layer::kOverlay,
                  {Sounding(fire, SoundType::Fire), Sounding(click.State(), SoundType::FireEmpty)});
}

// The left hand leaves the weapon, which has been moved aside, for a path that is given as the camera sees it.
Act LeftHandAct(const WeaponDesign& design, std::string name, float seconds, Keys path, Keys angles) {
  // Takes the offsets off each point and undoes the action rotation, which turns camera space into
  // the space the fist is keyed in. This fits only while the action offset is fully applied, and
  // RightArmLayer sees to that during the same acts. The angles are used as given.
  const ItemOffsets offsets = OffsetsOf(design);
  const Hold hold = HoldOf(design);
  for (VectorKey& key : path) {
    key.value =
        Inverse(Euler(offsets.actionRotation)) * (key.value - offsets.standingLocation - offsets.actionLocation);
  }
  // Adds the grip on the weapon as first and last key, so the hand leaves from it and returns to
  // it. The paths passed in should therefore have no keys of their own at 0 or 1.
  const auto fromAndTo = [](Keys keys, Vec3 rest) {
    keys.insert(keys.begin(), {0, rest});
    keys.push_back({1, rest});
    return keys;
  };
  Act act(std::move(name), seconds);
  return act.Move(kLeftFist, fromAndTo(path, hold.left)).Turn(kLeftFist, fromAndTo(angles, hold.leftAngles));
}

// Shared by the left arm's clip and the right arm's state of the same name, which have to run in
// step.
constexpr float kThrowTime = 0.95f;
constexpr float kStabTime = 0.7f;

Layer LeftArmLayer(const WeaponDesign& design) {
  const Vec3 belt{-0.15f, -0.45f, 0.3f};
  Act toss = LeftHandAct(design, arms_state::kGrenadeThrow, kThrowTime,
                         {{0.16f, belt},
                          {0.36f, {-0.16f, -0.07f, 0.38f}},
                          {0.5f, {-0.26f, 0.01f, 0.27f}},
                          {0.62f, {-0.08f, -0.01f, 0.66f}},
                          {0.8f, {-0.06f, -0.36f, 0.5f}}},
                         {{0.2f, {-35, 25, 0}}, {0.5f, {-65, 20, 0}}, {0.64f, {5, 15, -30}}});
  // The grenade appears as the hand reaches the belt at 0.16. It is gone again at 0.6, the very
  // share at which the event is raised, 0.57 s into the throw.
  toss.Scale(kHeldGrenade, {{0.12f, kZero}, {0.16f, kOne}, {0.59f, kOne}, {0.6f, kZero}})
      .Raise(0.6f, arms_event::kGrenade)
      .Raise(1, arms_event::kEndedGrenadeThrow);

  Act slash = LeftHandAct(design, arms_state::kKnifeAttack, kStabTime,
                          {{0.14f, belt},
                           {0.32f, {-0.3f, -0.03f, 0.42f}},
                           {0.45f, {-0.04f, -0.08f, 0.6f}},
                           {0.58f, {0.2f, -0.2f, 0.5f}},
                           {0.8f, {0, -0.48f, 0.35f}}},
                          {{0.14f, {-10, 10, 0}}, {0.32f, {-5, -5, 30}}, {0.45f, {45, 30, 15}}, {0.58f, {55, 75, 5}}});
  // The event's argument turns the knife on while the hand is at the belt and off again at 0.8,
  // when the hand has dropped low.
  slash.Raise(0.14f, arms_event::kSetActiveKnife, 1)
      .Raise(0.8f, arms_event::kSetActiveKnife, 0)
      .Raise(1, arms_event::kEndedMelee);
  return OneShots(arms_layer::kArmLeft,
                  {Sounding(toss.State(), SoundType::GrenadeThrow), Sounding(slash.State(), SoundType::Melee)});
}

Layer RightArmLayer() {
  // Moves the weapon aside for as long as the left hand is busy. The offset holds until 0.7 and is
  // gone by 0.85, before the hand is back on its grip.
  const auto aside = [](std::string name, float seconds) {
    return Act(std::move(name), seconds).Drive("Alpha Action Offset", {{0, 1}, {0.7f, 1}, {0.85f, 0}}).State();
  };
  return OneShots(arms_layer::kArmRight,
                  {aside(arms_state::kGrenadeThrow, kThrowTime), aside(arms_state::kKnifeAttack, kStabTime)});
}

State WeaponFire(const WeaponDesign& design) {
  Act act(arms_state::kFire, 0.09f);
  // Other designs get a state with no movement, so "Fire" exists in every weapon graph. The slide
  // is fully back after 0.2 of 0.09 s, about 18 ms.
  if (design.cycling == Cycling::Blowback) {
    act.Move(kSlide, {{0, kZero}, {0.2f, kBack * design.slideTravel}, {0.4f, kBack * design.slideTravel}, {1, kZero}});
    act.Raise(0, arms_event::kEjectCasing);
  }
  return act.State();
}

// Holds the slide open on an empty weapon.
Layer SlideStopLayer(const WeaponDesign& design) {
  // The open clip is a single fixed pose, so the fades do the moving: 0.02 to open, 0.04 to close.
  // With no exit time set, both react as soon as "SlideBack" changes.
  return {"Layer Slide",
          {{kIdle}, Act("Open", 1).Move(kSlide, {{0, kBack * design.slideTravel}}).State()},
          {{kIdle, "Open", {{AHashes::SlideBack, IsTrue}}, {}, 0.02f},
           {"Open", kIdle, {{AHashes::SlideBack, IsFalse}}, {}, 0.04f}}};
}

}  // namespace

WeaponGraphs GraphsOf(const WeaponDesign& design) {
  const Duet cycle = handling::Cycle(design);
  std::vector<State> actions{Inspect(), With<BoltBehaviour>(Sounding(cycle.arms.State(), SoundType::BoltAction))};
  std::vector<State> mechanism{WeaponFire(design), cycle.weapon.State()};

  const bool byShells = design.loading == Loading::Shells;
  // Only the closing clip joins the one-shots, since it ends in idle. Opening and inserting are
  // added further down by AddShellLoop, because the one-shots' unconditional return to idle would
  // cut the loop short.
  if (byShells) {
    const Duet close = handling::CloseAfterShells(design);
    actions.push_back(Sounding(close.arms.State(), SoundType::ReloadClose));
    mechanism.push_back(close.weapon.State());
  } else {
    for (const bool empty : {false, true}) {
      const Duet reload = handling::Reload(design, empty);
      actions.push_back(reload.arms.State());
      mechanism.push_back(reload.weapon.State());
    }
  }

  Layer actionsLayer = OneShots(arms_layer::kActions, actions), mechanismLayer = OneShots("Layer Mechanism", mechanism);
  // The one action that a parameter starts from idle. It has no exit time and no fade, so the bolt
  // is worked at once.
  actionsLayer.transitions.push_back({kIdle, arms_state::kBoltAction, {{AHashes::Bolt, IsTrue}}, {}, 0});
  if (byShells) {
    const Duet open = handling::OpenForShells(design), insert = handling::InsertShell(design);
    AddShellLoop(actionsLayer, Sounding(open.arms.State(), SoundType::ReloadOpen),
                 Sounding(insert.arms.State(), SoundType::ReloadInsert));
    AddShellLoop(mechanismLayer, open.weapon.State(), insert.weapon.State());
  }

  AnimatorGraph weapon{{mechanismLayer}};
  if (design.cycling == Cycling::Blowback) weapon.layers.push_back(SlideStopLayer(design));
  // The pose comes first because later layers play over earlier ones.
  return {MakeAsset(AnimatorGraph{{PoseLayer(HoldOf(design)), LocomotionLayer(), HolsterLayer(), actionsLayer,
                                   OverlayLayer(design), LeftArmLayer(design), RightArmLayer()}}),
          MakeAsset(std::move(weapon))};
}

}  // namespace content
