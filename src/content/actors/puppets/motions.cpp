/*
 * Makes the clips that move a puppet, as functions from a time, running from 0 to 1 over the clip,
 * to a Stance. Looping clips such as Idle and Run are sums of sine waves; blows, death and getting
 * up are lists of key stances handed to Through. Guard links the fighting clips, since Blow begins
 * and ends in it and Firing is built on it. Several of the returned functions hold the puppet by
 * reference, so it must outlive them and stay at the same address.
 */
#include "content/actors/puppets/motions.h"

namespace content::actors::motions {
namespace {

// How far a blow carries the body ahead at impact. The wind-up already covers 0.4 of it, 0.24, and
// the recoil falls back to 0.45 of it, 0.27.
constexpr float kLunge = 0.6f;  // metres
constexpr ArmPose kFists{25, 22, 95};
constexpr ArmPose kFlung{20, 80, 15};

// A whole number of laps brings the wave back to its start at time 1, so a looping clip has no
// jump. The delay is counted in laps of the wave itself: with 2 laps, a delay of 0.5 is a quarter
// of the clip.
float Swing(float time, float laps = 1, float delay = 0) { return std::sin((time * laps - delay) * 2 * kPi); }

float Flap(const Puppet& puppet, float time) {
  return puppet.plan == BodyPlan::Flyer ? 32 * Swing(time, 6) : 6 * Swing(time);
}

// The shift that lays the hips on the ground with that much of the body under them.
Vec3 Lowered(const Puppet& puppet, float thickness) { return kUp * (thickness / puppet.Hips().pivot.y - 1); }

// Body and jaw bob twice in a cycle, once for each step, while arms and chest swing once. The head
// turns against the chest to keep looking ahead, and the two arms take opposite signs.
Stance Jog(float time) {
  const float swing = Swing(time, 1, -0.1f);
  return {.shift = {0, -0.125f + 0.035f * Swing(time, 2, 0.58f), 0},
          .chest = {11, 11 * swing, 0},
          .head = {-7 + 3 * Swing(time, 2), -7 * swing, 0},
          .left = {-48 * swing, 18, 70},
          .right = {48 * swing, 18, 70},
          .jaw = 14 + 8 * Swing(time, 2),
          .tail = 18 * swing,
          .wings = 25 + 25 * Swing(time, 2),
          .stride = 1,
          .cycle = time};
}

Stance Trot(float time) {
  // Starts from Jog to keep its stride, cycle, jaw, tail and wings, then replaces what would twist
  // a body on more than two legs.
  Stance stance = Jog(time);
  stance.shift *= 0.7f;
  stance.chest = {3 * Swing(time, 2), 0, 0};
  stance.head = {6 * Swing(time, 2, 0.2f), 0, 3 * Swing(time)};
  stance.left = {60 + 15 * Swing(time), 25, 60};
  stance.right = {60 - 15 * Swing(time), 25, 60};
  return stance;
}

// While it is down it falls behind its root as fast as that goes on, and so stays on one spot.
Stance Hop(float time, float length) {
  constexpr float kDownShare = 0.25f, kHeight = 0.6f;
  // The ground covered by the root while the puppet is down. With a length of 2 it is 0.5, and the
  // leap slides from 0.25 to -0.25 in that time, which cancels it exactly.
  const float lag = length * kDownShare;
  if (time < kDownShare) {
    const float down = time / kDownShare;
    return {.leap = kForward * lag * (0.5f - down), .wings = -10, .squash = 0.28f * std::sin(down * kPi)};
  }
  // The flight makes up the lost ground, from half the lag behind to half ahead, so the leap joins
  // the landing at both ends. The arc is zero there too, so height and squash also meet.
  const float air = InverseLerp(kDownShare, 1, time), arc = std::sin(air * kPi);
  return {.leap = {0, kHeight * arc, lag * (air - 0.5f)},
          .hips = {14 * Swing(air), 0, 0},
          .left = {30, 20 + 70 * arc, 20},
          .right = {30, 20 + 70 * arc, 20},
          .jaw = 20 * arc,
          .wings = 55 * arc - 10,
          .squash = -0.14f * arc};
}

// Out at once, a moment's hold, back, and coiled again for the next.
Motion Blow(const Puppet& puppet, Stance windUp, Stance impact) {
  // Both stances come in by value, so the lunge can be added on top of whatever leap the caller
  // gave.
  const Stance guard = Guard(puppet);
  windUp.leap += Vec3{0, 0.18f, kLunge * 0.4f};
  impact.leap.z += kLunge;
  Stance recoil = guard;
  recoil.leap = {0, 0.12f, kLunge * 0.45f};
  // The idle pose at time 0 with raised fists, a short breather before the guard closes the clip.
  Stance rest = Idle(puppet)(0);
  rest.left = rest.right = kFists;
  // Impact is listed twice, at 0.17 and 0.33, to hold the pose between those times. Guard at 0 and
  // 1 lets blows follow one another without a jump.
  return Through(
      {{0, guard}, {0.085f, windUp}, {0.17f, impact}, {0.33f, impact}, {0.46f, recoil}, {0.62f, rest}, {1, guard}});
}

// Three of the four blows get their force from the chest turning from one side to the other, the
// last by 113 degrees, from 55 to -58. The third has no twist: it leaps to 0.48, 0.3 here plus
// 0.18 from Blow, and slams down with both arms.
std::vector<Motion> ArmedBlows(const Puppet& puppet) {
  const Vec3 low{0, -0.16f, 0.05f};
  return {
      Blow(puppet, {.chest = {-14, 25, 0}, .left = kFists, .right = {165, 15, 60}},
           {.shift = low, .chest = {26, -22, 0}, .left = {-25, 25, 70}, .right = {62, 0, 5}, .jaw = 30, .step = 0.3f}),
      Blow(puppet, {.chest = {0, -38, 0}, .left = {-20, 40, 110}, .right = kFists},
           {.shift = low,
            .chest = {14, 36, 0},
            .head = {-8, -26, 0},
            .left = {100, 10, 0},
            .right = {-20, 25, 90},
            .step = 0.3f}),
      Blow(puppet, {.leap = kUp * 0.3f, .chest = {-22, 0, 0}, .left = {170, 12, 30}, .right = {170, 12, 30}, .jaw = 35},
           {.shift = {0, -0.26f, 0},
            .chest = {38, 0, 0},
            .head = {-20, 0, 0},
            .left = {80, -6, 5},
            .right = {80, -6, 5},
            .squash = 0.1f}),
      Blow(puppet, {.chest = {0, 55, 0}, .left = kFists, .right = {30, 85, 20}},
           {.shift = low,
            .chest = {14, -58, 0},
            .head = {0, 35, 0},
            .left = {-30, 40, 40},
            .right = {75, 40, 10},
            .jaw = 25,
            .step = -0.3f}),
  };
}

// For bodies that can't strike with jointed arms, so the force comes from hips, head and tail, and
// the chest is left alone. There are four blows here as well: a bite, a rearing stamp and a swipe
// to either side.
std::vector<Motion> BeastlyBlows(const Puppet& puppet) {
  const ArmPose raised{150, 25, 30}, thrust{95, 0, 5};
  const Stance rearing{.leap = kUp * 0.3f,
                       .hips = {-30, 0, 0},
                       .head = {-10, 0, 0},
                       .left = raised,
                       .right = raised,
                       .jaw = 35,
                       .wings = 70,
                       .planted = 0};
  // The side is 1 or -1 and flips the turning angles, so one recipe serves both directions. The
  // tail goes against the hips: for side 1 the hips go from 25 to -20 and the tail from -40 to 45.
  const auto swipe = [&](float side) {
    return Blow(
        puppet,
        {.hips = {0, 25 * side, 0}, .head = {15, 30 * side, 0}, .left = raised, .right = raised, .tail = -40 * side},
        {.hips = {-4, -20 * side, 6 * side},
         .head = {-22, -30 * side, 18 * side},
         .left = thrust,
         .right = thrust,
         .jaw = 20,
         .tail = 45 * side,
         .wings = 50});
  };
  return {
      Blow(puppet, {.head = {-28, 0, 0}, .left = raised, .right = raised, .jaw = 50, .wings = 60, .squash = -0.15f},
           {.shift = {0, -0.1f, 0.15f},
            .hips = {12, 0, 0},
            .head = {22, 0, 0},
            .left = thrust,
            .right = thrust,
            .jaw = 0}),
      Blow(puppet, rearing,
           {.shift = {0, -0.18f, 0},
            .hips = {8, 0, 0},
            .head = {14, 0, 0},
            .left = thrust,
            .right = thrust,
            .squash = 0.2f}),
      swipe(1),
      swipe(-1),
  };
}

// Flipped or flattened, a beast gets back on its feet with one bound.
Motion Scramble(const Puppet& puppet, float pitch) {
  // The pitch is -175 for a beast on its back and exactly 0 for one on its belly, and the test for
  // 0 picks how the feet are held. In the bound 0.3 of the pitch is left, -52.5 degrees, and by
  // 0.8 none.
  const Stance down{
      .shift = Lowered(puppet, puppet.Hips().core.extents.y), .hips = {pitch, 0, 0}, .planted = pitch == 0 ? 1.f : 0.f};
  Stance gathered = down;
  gathered.feet = {0, pitch == 0 ? 0 : 0.4f, 0};
  gathered.head = {-15, 20, 0};
  return Through({{0, down},
                  {0.35f, gathered},
                  {0.6f, {.leap = kUp * 0.55f, .hips = {pitch * 0.3f, 0, 0}, .planted = 0}},
                  {0.8f, {.shift = {0, -0.25f, 0}, .head = {10, -20, 0}}},
                  {1, {}}});
}

}  // namespace

Motion Idle(const Puppet& puppet) {
  const bool flies = puppet.plan == BodyPlan::Flyer, crawls = puppet.plan == BodyPlan::Crawler;
  return [=, &puppet](float time) {
    // The late wave trails the breath by 0.15 of a lap, so that chest, arms and jaw follow the
    // body instead of moving in step with it.
    const float breath = Swing(time), late = Swing(time, 1, 0.15f);
    const ArmPose arm{(crawls ? 45.f : 8.f) + 5 * late, 20 + 3 * breath, 55 + 6 * late};
    return Stance{.leap = kUp * (flies ? 0.09f * breath : 0),
                  .shift = kUp * (puppet.legs.empty() ? 0 : 0.02f * breath - 0.03f),
                  .chest = {2 * late, 0, 0},
                  .head = {-3 * late, 9 * Swing(time, 1, 0.3f), 2 * breath},
                  .left = arm,
                  .right = arm,
                  .jaw = 9 + 6 * late,
                  .tail = 14 * Swing(time, 2),
                  .wings = Flap(puppet, time),
                  .squash = puppet.plan == BodyPlan::Hopper ? 0.04f * breath : 0};
  };
}

Motion Run(const Puppet& puppet) {
  switch (puppet.plan) {
    case BodyPlan::Biped:
      return Jog;
    case BodyPlan::Hopper:
      // The stride length is read once, here, and kept by value, so this motion does not need the
      // puppet later.
      return [length = StrideLength(puppet)](float time) { return Hop(time, length); };
    case BodyPlan::Flyer:
      return [&puppet](float time) {
        return Stance{.leap = kUp * 0.05f * Swing(time), .hips = {10, 0, 4 * Swing(time)}, .wings = Flap(puppet, time)};
      };
    default:
      // Quadrupeds and crawlers come here, as would a plan added later.
      return Trot;
  }
}

Motion Ablaze(Motion motion) {
  // The inner motion is moved into the closure and runs first; its shift, stride and cycle survive
  // while the upper body is overwritten.
  return [motion = std::move(motion)](float time) {
    Stance stance = motion(time);
    const float shake = Swing(time, 3);
    stance.chest = {-10, 10 * shake, 5 * Swing(time, 2)};
    stance.head = {-18, 28 * shake, 0};
    stance.left = {150 + 25 * shake, 25, 30};
    stance.right = {150 - 25 * shake, 25, 30};
    stance.jaw = 38;
    stance.tail = 40 * shake;
    stance.wings = 45 + 35 * shake;
    // Jog and Trot set the stride to 1 and are left as they are. A stance without a stride gets
    // four bounces a clip of up to 0.12, since the wave runs twice and its lower halves are folded
    // up.
    if (stance.stride == 0) stance.leap.y += 0.12f * std::abs(Swing(time, 2));
    return stance;
  };
}

Stance Guard(const Puppet& puppet) {
  // A puppet without legs can't crouch, so it coils by squashing 0.12 instead.
  return {.shift = puppet.legs.empty() ? kZero : Vec3{0, -0.14f, -0.06f},
          .chest = {puppet.StandsUpright() ? 8.f : 0.f, 0, 0},
          .left = kFists,
          .right = kFists,
          .jaw = 22,
          .wings = 20,
          .squash = puppet.legs.empty() ? 0.12f : 0};
}

std::vector<Motion> Blows(const Puppet& puppet) {
  // Both tests matter: an upright body without forearms fights like a beast.
  return puppet.StandsUpright() && puppet.Has(Limb::Forearm) ? ArmedBlows(puppet) : BeastlyBlows(puppet);
}

Motion Firing(const Puppet& puppet) {
  return [&puppet](float time) {
    // Guard is asked afresh on each call and then altered, so a change to Guard shows here as
    // well. Both arms get the same angles, as if on one weapon.
    Stance stance = Guard(puppet);
    stance.chest = {-3 + 1.5f * Swing(time, 4), 0, 0};
    stance.left = stance.right = {-10, 38, 80 + 6 * Swing(time, 4)};
    stance.tail = 10 * Swing(time, 2);
    return stance;
  };
}

Motion Death(const Puppet& puppet) {
  // The fall decides which side of the core ends up underneath: its depth when upright, its width
  // for a quadruped toppled sideways, its height for the rest, which drop flat. Lowered needs that
  // measure to leave the body on the ground and not in it.
  const Bounds core = puppet.Hips().core;
  Stance fallen{.head = {-8, 25, 0}, .left = kFlung, .right = kFlung, .jaw = 35, .wings = 70, .planted = 0};
  if (puppet.StandsUpright()) {
    fallen.leap = kBack * 0.3f;
    fallen.shift = Lowered(puppet, core.extents.z - core.center.z);
    fallen.hips = {-88, 0, 0};
  } else if (puppet.plan == BodyPlan::Quadruped) {
    fallen.shift = Lowered(puppet, core.extents.x);
    fallen.hips = {0, 0, 90};
  } else {
    fallen.shift = Lowered(puppet, core.extents.y - core.center.y);
    fallen.feet = {0.45f, 0, 0};
    fallen.planted = 1;
  }
  // Takes 0.3 of the final tilt, so it already leans the way it will fall: 27 of 90 degrees for a
  // quadruped.
  Stance reeling{.leap = {0, 0.45f, -0.15f},
                 .hips = fallen.hips * 0.3f,
                 .head = {-30, 0, 0},
                 .left = {150, 50, 10},
                 .right = {130, 60, 10},
                 .jaw = 45,
                 .wings = 80,
                 .planted = 0};
  Stance bouncing = fallen, gone = fallen;
  bouncing.leap.y += 0.14f;
  bouncing.feet.z += 0.4f;
  gone.size = 0;
  // The fallen stance stands on both sides of the bounce and again at kShrinkStart, which keeps
  // the body still from 0.33 until it shrinks. The last key is still gone, so it does not reappear
  // at the end.
  return Through({{0, {}},
                  {0.08f, reeling},
                  {0.17f, fallen},
                  {0.25f, bouncing},
                  {0.33f, fallen},
                  {kShrinkStart, fallen},
                  {kShrinkEnd, gone},
                  {1, gone}});
}

Motion GetUpFromBack(const Puppet& puppet) {
  if (!puppet.StandsUpright()) return Scramble(puppet, -175);
  // Lying down turns the depth of the body into its height, hence z. The hips keep this height
  // until 0.35 while the chest comes up, then pitch from -42 past upright to 18 before they settle
  // at 0.
  const Vec3 lying = Lowered(puppet, puppet.Hips().core.extents.z);
  const ArmPose propped{-45, 25, 15}, reaching{70, 15, 20};
  return Through(
      {{0, {.shift = lying, .hips = {-88, 0, 0}, .left = {0, 35, 10}, .right = {0, 35, 10}, .feet = {0, 0, 0.95f}}},
       {0.35f,
        {.shift = lying,
         .hips = {-42, 0, 0},
         .chest = {25, 0, 0},
         .head = {15, 0, 0},
         .left = propped,
         .right = propped,
         .feet = {0, 0, 0.55f}}},
       {0.65f,
        {.shift = {0, -0.45f, -0.12f},
         .hips = {18, 0, 0},
         .chest = {24, 0, 0},
         .head = {-20, 0, 0},
         .left = reaching,
         .right = reaching}},
       {0.85f, {.shift = {0, -0.08f, 0}, .head = {0, 25, 8}}},
       {1, {}}});
}

Motion GetUpFromBelly(const Puppet& puppet) {
  if (!puppet.StandsUpright()) return Scramble(puppet, 0);
  const Vec3 lying = Lowered(puppet, puppet.Hips().core.extents.z);
  const ArmPose tucked{20, 45, 120}, pushing{80, 12, 5};
  // The reverse of getting up from the back: hips begin at 88 and feet behind, not ahead. The arms
  // push before the hips straighten much, which go 88, 75, 32, 0. The closing stance is the
  // default one, as in the other clip.
  return Through({{0,
                   {.shift = lying,
                    .hips = {88, 0, 0},
                    .head = {-15, 0, 0},
                    .left = tucked,
                    .right = tucked,
                    .feet = {0, 0, -0.95f}}},
                  {0.35f,
                   {.shift = {0, -0.45f, 0},
                    .hips = {75, 0, 0},
                    .head = {-35, 0, 0},
                    .left = pushing,
                    .right = pushing,
                    .feet = {0, 0, -0.6f}}},
                  {0.65f,
                   {.shift = {0, -0.36f, -0.08f},
                    .hips = {32, 0, 0},
                    .chest = {15, 0, 0},
                    .head = {-25, 0, 0},
                    .left = {45, 15, 20},
                    .right = {45, 15, 20}}},
                  {0.85f, {.shift = {0, -0.08f, 0}, .head = {0, -25, -8}}},
                  {1, {}}});
}

}  // namespace content::actors::motions
