#include "content/actors/puppets/stance.h"

namespace content::actors {
namespace {

constexpr int kSamples = 24;
constexpr float kStepLength = 1;         // in lengths of the leg, while the foot is down
constexpr float kGroundShare = 1 / 3.f;  // of a cycle, for which it is down
constexpr float kStepHeight = 0.34f;
constexpr float kHopLength = 2.6f;  // metres

ArmPose Mix(const ArmPose& a, const ArmPose& b, float t) {
  return {Lerp(a.raise, b.raise, t), Lerp(a.spread, b.spread, t), Lerp(a.bend, b.bend, t)};
}

Stance Mix(const Stance& a, const Stance& b, float t) {
  Stance mixed{.left = Mix(a.left, b.left, t), .right = Mix(a.right, b.right, t)};
  for (const auto vector :
       {&Stance::leap, &Stance::shift, &Stance::hips, &Stance::chest, &Stance::head, &Stance::feet}) {
    mixed.*vector = Lerp(a.*vector, b.*vector, t);
  }
  for (const auto number :
       {&Stance::jaw, &Stance::tail, &Stance::wings, &Stance::step, &Stance::planted, &Stance::squash, &Stance::size}) {
    mixed.*number = Lerp(a.*number, b.*number, t);
  }
  return mixed;
}

// The length by which steps are measured: a sprawling leg takes shorter ones than it could reach.
float LegLength(const Puppet& puppet) {
  const Leg& leg = puppet.legs.front();
  const float reach = Distance(puppet.bones[leg.thigh].pivot, leg.ankle);
  return puppet.plan == BodyPlan::Crawler ? reach * 0.6f : reach;
}

// A running foot: back along the ground at an even speed, then forward through the air.
Vec3 Footfall(float cycle) {
  const float time = Wrap(cycle, 1);
  if (time < kGroundShare) return kForward * kStepLength * (0.5f - time / kGroundShare);
  const float swing = InverseLerp(kGroundShare, 1, time);
  return {0, kStepHeight * std::sin(swing * kPi), SmoothStep(-0.5f, 0.5f, swing) * kStepLength};
}

// Between -180 and 180, and about X alone where that will do, which is good beyond a quarter turn.
Vec3 AnglesOf(Quat turn) {
  constexpr float kNothing = 0.002f;
  if (std::abs(turn.y) < kNothing && std::abs(turn.z) < kNothing) {
    return {DeltaAngle(0, 2 * std::atan2(turn.x, turn.w) * kRadToDeg), 0, 0};
  }
  const Vec3 angles = EulerAngles(turn);
  return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
}

// Turns a stance into the angles of one puppet's bones.
class Poser {
 public:
  std::vector<Vec3> angles;
  Vec3 hipsOffset, hipsScale;

  Poser(const Puppet& puppet, const Stance& stance) : puppet(puppet), stance(stance) {
    for (const Bone& bone : puppet.bones) angles.push_back(AnglesFor(bone));
    hipsOffset = stance.leap + stance.shift * puppet.Hips().pivot.y;
    hipsScale = Vec3{1 + stance.squash / 2, 1 - stance.squash, 1 + stance.squash / 2} * stance.size;
    for (const Leg& leg : puppet.legs) Reach(leg, FootFromHips(leg));
  }

 private:
  Vec3 AnglesFor(const Bone& bone) const {
    const ArmPose& arm = bone.side > 0 ? stance.right : stance.left;
    switch (bone.limb) {
      case Limb::Hips:
        return puppet.Has(Limb::Chest) ? stance.hips : stance.hips + stance.chest * Vec3{0.6f, 0.6f, 0.4f};
      case Limb::Chest:
        return stance.chest;
      case Limb::Head:
        return stance.head;
      case Limb::Jaw:
        return kRight * stance.jaw;
      case Limb::Tail:
        return kUp * stance.tail;
      case Limb::Wing:
        return kForward * stance.wings * bone.side;
      case Limb::UpperArm:
        return {-arm.raise, 0, arm.spread * bone.side};
      case Limb::Forearm:
        return kLeft * arm.bend;
      default:
        return {};
    }
  }

  // Where the ankle belongs, in the hips' frame.
  Vec3 FootFromHips(const Leg& leg) const {
    const float side = puppet.bones[leg.thigh].side;
    const Vec3 moved = stance.feet * Vec3{side, 1, 1} + kBack * side * stance.step +
                       Footfall(stance.cycle + leg.phase) * stance.stride;
    const Vec3 hanging = leg.ankle + moved * LegLength(puppet) - puppet.Hips().pivot;
    const Vec3 onGround = Inverse(Euler(angles.front())) * (hanging + stance.leap - hipsOffset);
    return Lerp(hanging, onGround, stance.planted);
  }

  void Reach(const Leg& leg, Vec3 footFromHips) {
    const Vec3 hip = puppet.bones[leg.thigh].pivot;
    const Vec3 thigh = leg.knee - hip, shin = leg.ankle - leg.knee;
    const Vec3 foot = ClampLength(footFromHips + puppet.Hips().pivot - hip, Length(thigh) + Length(shin));

    // The knee stands out from the line to the foot on the same side as it does at rest.
    const Vec3 outward = FromToRotation(thigh + shin, foot) * Normalized(ProjectOnPlane(thigh, thigh + shin));
    const float along = Ratio(LengthSquared(thigh) - LengthSquared(shin) + LengthSquared(foot), 2 * Length(foot));
    const Vec3 knee =
        Normalized(foot) * along + outward * std::sqrt(std::max(LengthSquared(thigh) - along * along, 0.f));

    const Quat thighTurn = FromToRotation(thigh, knee);
    const Quat shinTurn = FromToRotation(shin, Inverse(thighTurn) * (foot - knee));
    angles[leg.thigh] = AnglesOf(thighTurn);
    angles[leg.thigh + 1] = AnglesOf(shinTurn);
    if (puppet.plan != BodyPlan::Biped) return;
    const Quat hips = Euler(angles.front());
    const float flatness = stance.planted * Clamp01(2 * (hips * kUp).y);
    angles[leg.thigh + 2] = AnglesOf(Slerp(kNoRotation, Inverse(hips * thighTurn * shinTurn), flatness));
  }

  const Puppet& puppet;
  const Stance& stance;
};

}  // namespace

Motion Through(std::vector<StanceKey> keys) {
  return [keys = std::move(keys)](float time) {
    size_t next = 1;
    while (next + 1 < keys.size() && keys[next].time < time) ++next;
    const StanceKey &from = keys[next - 1], &to = keys[next];
    return Mix(from.stance, to.stance, SmoothStep(0, 1, InverseLerp(from.time, to.time, time)));
  };
}

float StrideLength(const Puppet& puppet) {
  return puppet.legs.empty() ? kHopLength : LegLength(puppet) * kStepLength / kGroundShare;
}

Asset<AnimationClip> Record(const Puppet& puppet, const Motion& motion, const ClipSettings& settings) {
  std::vector<std::vector<VectorKey>> turns(puppet.bones.size());
  std::vector<VectorKey> offsets, scales;
  // A loop is sampled past both of its ends, so that it does not slow down where they join.
  const int overrun = settings.loops ? 1 : 0;
  for (int sample = -overrun; sample <= kSamples + overrun; ++sample) {
    const float time = float(sample) / kSamples, seconds = time * settings.length;
    const Stance stance = motion(settings.loops ? Wrap(time, 1) : time);
    const Poser poser(puppet, stance);
    for (size_t bone = 0; bone < turns.size(); ++bone) turns[bone].push_back({seconds, poser.angles[bone]});
    offsets.push_back({seconds, poser.hipsOffset});
    scales.push_back({seconds, poser.hipsScale});
  }

  AnimationClip clip{.name = settings.name, .length = settings.length, .loops = settings.loops};
  clip.Move(puppet.Hips().name, offsets);
  if (settings.scales) clip.Scale(puppet.Hips().name, scales);
  for (size_t bone = 0; bone < turns.size(); ++bone) {
    if (puppet.bones[bone].limb != Limb::Rotor) clip.Turn(puppet.bones[bone].name, turns[bone]);
  }
  return MakeAsset(std::move(clip));
}

}  // namespace content::actors
