/*
 * Choreographs reloading and cycling for the arms and the weapon together. Each public function
 * makes a Duet of one length, gives both acts their keys in shares of that length, and raises the
 * events that tell the game when ammunition is in or the motion is over. A hand stays on a moving
 * part because both are given the same path, the hand's shifted to where it grips. Shell loading
 * is split into opening, inserting and closing clips, which meet in one shared pose.
 */
#include "content/player/clips/handling.h"

#include "content/player/rig/rig_parts.h"
#include "player/character/animator_names.h"

namespace content::handling {

namespace {

using namespace part;

// The weapon is lifted and rolled, so that the player sees what the left hand does beneath it.
constexpr Vec3 kShown{-0.045f, 0.075f, 0.03f};
constexpr Vec3 kShownAngles{-16, -24, -26};
// Out of sight, from whatever is being loaded.
constexpr Vec3 kPouch{-0.02f, -0.42f, -0.16f};
constexpr Vec3 kFetchingAngles{-28, 30, 8};

// Only places are changed, not times, so a fist given a part's shifted path keeps step with that
// part.
Keys Shifted(Keys keys, Vec3 offset) {
  for (VectorKey& key : keys) key.value += offset;
  return keys;
}

// Nothing is sorted: the stretches have to be given in order of time. An empty one adds nothing,
// which lets a caller leave a stretch out.
Keys Joined(std::initializer_list<Keys> stretches) {
  Keys all;
  for (const Keys& stretch : stretches) all.insert(all.end(), stretch.begin(), stretch.end());
  return all;
}

// Where a fist takes the magazine: by its lower end.
Vec3 MagazineHandle(const WeaponDesign& design) {
  const Bounds extent = design.magazine.model().Extent();
  return design.magazine.position + Vec3{-0.004f, extent.Min().y + 0.012f, extent.center.z};
}

void ChangeMagazine(Duet& duet, const WeaponDesign& design, bool empty) {
  const Hold hold = HoldOf(design);
  const Vec3 clear{0, -0.085f, 0}, jolt{0, 0.016f, 0};
  // Straight down out of the well, off to the pouch, and back the same way. The rest there from
  // 0.4 to 0.45 stands for the exchange, as one model plays both the old magazine and the new. The
  // keys rise in time only while kTakenOut - 0.04 is below 0.28 and kPutIn lies between 0.59 and
  // 0.7.
  const Keys path{{kTakenOut - 0.04f, kZero},
                  {0.28f, clear},
                  {0.4f, kPouch},
                  {0.45f, kPouch},
                  {0.59f, clear},
                  {kPutIn, kZero},
                  {0.7f, kZero}};
  duet.weapon.Move(kMagazine, path);

  const Vec3 back = kBack * design.slideTravel, slide = design.slide.position + Vec3{-0.035f, 0.005f, -0.01f};
  // Only an emptied blowback weapon has its slide pulled by hand. The fist goes to 1.3 times the
  // slide's travel, so a travel of 0.05 takes it back 0.065.
  const bool racks = empty && design.cycling == Cycling::Blowback;
  const Keys racking{{0.78f, slide + back * 0.6f}, {kPulledBack, slide + back * 1.2f}, {kLetGo, slide + back * 1.3f}};
  // The fist returns to its hold by 0.9, or at the very end if it has to rack first. The weapon
  // dips just before the magazine goes home and jumps just after, which gives the push its weight.
  duet.arms
      .Move(kLeftFist, Joined({{{0, hold.left}},
                               Shifted(path, MagazineHandle(design)),
                               racks ? racking : Keys{},
                               {{racks ? 1 : 0.9f, hold.left}}}))
      .Turn(kLeftFist,
            {{0, hold.leftAngles}, {0.16f, kFetchingAngles}, {0.76f, kFetchingAngles}, {0.97f, hold.leftAngles}})
      .Move(kAction, {{0, kZero},
                      {0.16f, kShown},
                      {0.27f, kShown - jolt},
                      {0.45f, kShown},
                      {kPutIn - 0.03f, kShown - jolt / 2.f},
                      {kPutIn + 0.02f, kShown + jolt},
                      {0.78f, kShown * 0.8f},
                      {1, kZero}})
      .Turn(kAction, {{0, kZero},
                      {0.17f, kShownAngles},
                      {0.45f, kShownAngles * 1.12f},
                      {kPutIn - 0.03f, kShownAngles},
                      {kPutIn + 0.02f, kShownAngles + Vec3{-5, 0, 3}},
                      {0.8f, kShownAngles * (racks ? 0.8f : 0.55f)},
                      {1, kZero}})
      .Raise(kLetGo, arms_event::kSlideBack, 0);
}

void LoadRocket(Duet& duet, const WeaponDesign& design) {
  const Hold hold = HoldOf(design);
  const Vec3 drawnBack{0.05f, -0.05f, -0.1f}, tilted{-12, -42, 8};
  const Vec3 fetched{-0.1f, -0.55f, -0.1f}, ahead{0, 0, 0.2f};
  // The rocket waits low from 0.3 to 0.35, and the event at 0.32 that shows it falls within that
  // rest, so it does not appear in mid-air. It then comes to 0.2 ahead of its seat and slides back
  // into it.
  const Keys path{{0.3f, fetched}, {0.35f, fetched}, {0.53f, ahead}, {kPutIn, kZero}, {0.72f, kZero}};
  duet.weapon.Move(kMagazine, path);
  duet.arms.Raise(0, arms_event::kSetActiveMagazine, 0)
      .Raise(0.32f, arms_event::kSetActiveMagazine, 1)
      .Move(kLeftFist, Joined({{{0.14f, hold.left}},
                               Shifted(path, design.magazine.position + Vec3{-0.01f, -0.04f, 0.07f}),
                               {{0.92f, hold.left}}}))
      .Turn(kLeftFist,
            {{0.14f, hold.leftAngles}, {0.3f, {-22, 60, 68}}, {0.72f, {-22, 60, 68}}, {0.92f, hold.leftAngles}})
      .Move(kAction, {{0.12f, kZero},
                      {0.36f, drawnBack},
                      {kPutIn - 0.03f, drawnBack},
                      {kPutIn + 0.03f, drawnBack * 1.2f},
                      {1, kZero}})
      .Turn(kAction, {{0.12f, kZero}, {0.36f, tilted}, {0.72f, tilted}, {1, kZero}});
}

void Slap(Duet& duet, const WeaponDesign& design) {
  const Hold hold = HoldOf(design);
  // The fist draws back a further 0.12 to the side, to x = -0.19, and strikes at kPutIn. No part
  // of the weapon has keys of its own here.
  const Vec3 side{-0.07f, 0.06f, 0.1f}, wound = side + Vec3{-0.12f, 0.02f, 0};
  const Vec3 tilted = kShownAngles * 0.6f;
  duet.arms.Move(kLeftFist, {{0, hold.left}, {0.45f, wound}, {kPutIn, side}, {0.75f, side}, {1, hold.left}})
      .Move(kAction, {{0, kZero}, {0.3f, kShown * 0.6f}, {0.7f, kShown * 0.6f}, {1, kZero}})
      .Turn(kAction, {{0, kZero}, {0.3f, tilted}, {kPutIn, tilted}, {0.72f, tilted + Vec3{0, 5, -9}}, {1, kZero}});
}

// The left fist with a shell in it, waiting below the loading port.
Vec3 ShellWaiting(const WeaponDesign& design) { return design.magazine.position + kPouch * 0.55f; }

// From the ordinary hold to the pose for loading shells, or back.
void TurnForShells(Act& arms, const WeaponDesign& design, bool opening) {
  const Hold hold = HoldOf(design);
  // One pair of poses serves both directions, so the closing clip starts exactly where the opening
  // one ended.
  const auto between = [&](Vec3 held, Vec3 loading) {
    return opening ? Keys{{0, held}, {1, loading}} : Keys{{0, loading}, {1, held}};
  };
  arms.Move(kAction, between(kZero, kShown))
      .Turn(kAction, between(kZero, kShownAngles))
      .Move(kLeftFist, between(hold.left, ShellWaiting(design)))
      .Turn(kLeftFist, between(hold.leftAngles, kFetchingAngles));
}

}  // namespace

Duet Reload(const WeaponDesign& design, bool empty) {
  Duet duet(empty ? arms_state::kReloadEmpty : arms_state::kReload, design.reloadTime);
  if (design.loading == Loading::Magazine) {
    ChangeMagazine(duet, design, empty);
  } else if (design.loading == Loading::Rocket) {
    LoadRocket(duet, design);
  } else {
    Slap(duet, design);
  }
  // Added after the branches, so each kind of loading fills at kPutIn and reports its end with the
  // last key.
  duet.arms.Raise(kPutIn, arms_event::kAmmunitionFill).Raise(1, arms_event::kEndedReload);
  return duet;
}

Duet OpenForShells(const WeaponDesign& design) {
  Duet duet(arms_state::kReloadOpen, 0.28f);
  TurnForShells(duet.arms, design, true);
  return duet;
}

Duet InsertShell(const WeaponDesign& design) {
  const Vec3 waiting = kPouch * 0.55f, atPort{0, -0.05f, -0.025f}, pushedIn{0, -0.005f, 0.015f};
  const Vec3 fist = design.magazine.position + Vec3{-0.004f, -0.058f, -0.02f};
  // The fist starts and ends in the pose that the opening clip reaches and the closing clip
  // leaves, so this clip can be repeated for shell after shell without a jump. A change to
  // ShellWaiting moves all three.
  const Vec3 rest = ShellWaiting(design);
  // For shells, reloadTime is the time for one of them, not for the whole reload.
  Duet duet(kReloadInsert, design.reloadTime);
  duet.weapon.Move(kMagazine, {{0, waiting}, {0.45f, atPort}, {kPutIn, pushedIn}});
  duet.arms.Move(kLeftFist, {{0, rest}, {0.45f, fist + atPort}, {kPutIn, fist + pushedIn}, {1, rest}})
      .Turn(kLeftFist, {{0, kFetchingAngles}})
      .Move(kAction, {{0.5f, kShown}, {kPutIn, kShown + Vec3{0, 0.008f, 0.01f}}, {1, kShown}})
      .Turn(kAction, {{0.5f, kShownAngles}, {kPutIn, kShownAngles + Vec3{-2.5f, 0, 2}}, {1, kShownAngles}})
      .Raise(kPutIn, arms_event::kAmmunitionFill, 1);
  return duet;
}

Duet CloseAfterShells(const WeaponDesign& design) {
  Duet duet(kReloadClose, 0.32f);
  TurnForShells(duet.arms, design, false);
  // Raised here and not by InsertShell, as the reload ends only once the hands are back.
  duet.arms.Raise(1, arms_event::kEndedReload);
  return duet;
}

float CyclingTime(const WeaponDesign& design) { return design.cycling == Cycling::Bolt ? 0.95f : 0.62f; }

Duet Cycle(const WeaponDesign& design) {
  const Vec3 back = kBack * design.slideTravel;
  // The slide rests at its rearmost point for 0.06 of the clip. Part and hand share this stroke,
  // so the hand cannot slip off when it is retimed.
  const Keys stroke{{kOpened - 0.15f, kZero}, {kOpened, back}, {kOpened + 0.06f, back}, {kClosed, kZero}};
  Duet duet(arms_state::kBoltAction, CyclingTime(design));
  duet.weapon.Move(kSlide, stroke);
  if (design.cycling == Cycling::Bolt) {
    const Vec3 knob = design.slide.position + Vec3{0.055f, 0.015f, -0.01f}, lifted{0, 0, 55}, rolled{-2, -3, 11};
    // The handle is up by 0.37 and stays up until kClosed, then is turned down by 0.84. kClosed
    // has to lie between those two.
    duet.weapon.Turn(kSlide, {{0.28f, kZero}, {0.37f, lifted}, {kClosed, lifted}, {0.84f, kZero}});
    duet.arms.Move(kRightFist, Joined({{{0.16f, kZero}}, Shifted(stroke, knob), {{1, kZero}}}))
        .Turn(kAction, {{0.14f, kZero}, {0.38f, rolled}, {kClosed, rolled * 0.8f}, {1, kZero}});
  } else {
    // Without a bolt the left hand works the slide from its usual hold, while the right has no
    // keys and stays on the grip.
    duet.arms.Move(kLeftFist, Shifted(stroke, HoldOf(design).left))
        .Turn(kAction, {{0.25f, kZero}, {kOpened, {-4, -1, -5}}, {kClosed, {1.2f, 0, 1}}, {1, kZero}});
  }
  duet.arms.Raise(kOpened, arms_event::kEjectCasing).Raise(1, arms_event::kEndedBolt);
  return duet;
}

}  // namespace content::handling
