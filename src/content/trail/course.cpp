/*
 * Builds the trail's stations one after another along z, from the gate to the firing range. Each
 * station takes its place from a constant for its z, sets up its structures and puts a sign next
 * to them, worded for touch or for keys. The hazards are triggers whose signals act on the
 * walker's PlayerHealth, which must exist before AddCourse is called. A floor that should sound
 * different from its walls is a structure of its own.
 */
#include "altcontroller/movement/ladders.h"
#include "altcontroller/stats/interact_trigger.h"
#include "altcontroller/stats/player_stats.h"
#include "content/actors/actors.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/synth.h"
#include "content/scenery/props.h"
#include "content/scenery/signs.h"
#include "content/scenery/structure.h"
#include "content/trail/trail.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "sandbox/actors/enemy.h"

// The stations, in the order in which they are met. Steps sound of the first material of a structure.
namespace content::trail {
namespace {

using namespace palette;

constexpr float kAcross = 15;  // a wall that reaches this far to each side ends inside the cliffs

// Beside the track, and turned a little towards it. `side` is -1 for the left.
void AddSign(Scene& scene, const Notice& notice, float side, float z, float y = 0) {
  AddNoticeBoard(scene, notice, {side * 5, y, z}, side * 22);
}

// For a finger, or for a keyboard.
std::string Either(std::string touch, std::string keys) { return application::IsMobile() ? touch : keys; }

Model Bunting(float halfSpan) {
  constexpr Color kFlags[] = {kCherry, kSignalYellow, kSky, kSnow, kLime};
  // There are 3.2 flags to each unit of half span: 2.8 gives 8.96, rounded to 9. A span so short
  // that this rounds to 0 gives an empty model, since the loop does not run.
  const int count = RoundToInt(halfSpan * 3.2f);
  // Gives a point on the sagging string. The share goes from -1 to 1, so the height is 0 at both
  // ends and lowest in the middle: a half span of 2.8 hangs down by 0.336. The index is a float so
  // that a flag can hang halfway between two knots, at i + 0.5.
  const auto along = [&](float index) {
    const float share = 2 * index / count - 1;
    return Vec3{share * halfSpan, 0.12f * halfSpan * (Square(share) - 1), 0};
  };
  Model bunting;
  for (int i = 0; i < count; ++i) {
    // An extrusion runs along x, so the flag is turned by 90 degrees to show its face to someone
    // on the track.
    const Model flag = Extrusion({{-0.2f, 0}, {0.2f, 0}, {0, -0.45f}}, 0.02f).Turned({0, 90, 0});
    bunting += Rod(along(i), along(i + 1), 0.015f, 3) + flag.At(along(i + 0.5f)).Painted(kFlags[i % Count(kFlags)]);
  }
  return bunting;
}

void AddStart(Scene& scene) {
  Structure gate(scene.Add("Gate", {0, 0, 9}));
  for (const float x : {-2.9f, 2.9f}) {
    gate.Solid(Cone(0.5f, 0.7f, 0.4f, 6).Faceted().At({x, 0.35f, 0}).Painted(kStone));
    gate.Solid(Cylinder(0.2f, 4.3f, 8).At({x, 2.15f, 0}).Painted(kWalnut));
  }
  gate.Trim(Box({6.8f, 0.34f, 0.5f}).At(kUp * 4.2f).Painted(kTimber));
  // This one is left unturned, so its length lies along x and passes the beam by 0.3 at each end.
  // It sits at 4.37, the top of a beam 0.34 thick whose middle is at 4.2.
  gate.Trim(Extrusion({{-0.7f, 0}, {0.7f, 0}, {0, 0.55f}}, 7.4f).At(kUp * 4.37f).Painted(kCherry));
  gate.Trim(Bunting(2.8f).At(kUp * 3.95f));
  gate.Finish();
  // The fences close the ground beside the gate, so the way on leads through it.
  for (const float side : {-1.f, 1.f}) AddFence(scene, {side * 3.4f, 0, 9}, {side * 10.9f, 0, 9}, kTimber);
  AddBench(scene, {-5.5f, 0, 2}, 90);
  AddSign(scene, {"The Trail", "Jump, crawl, climb, then try your aim", kPlum}, -1, 10.5f);
  AddSign(scene, {"Run", Either("Slide your thumb up into the arrows", "Hold Shift, while your breath lasts")}, 1,
          10.5f);
}

void AddHurdles(Scene& scene) {
  // The pale core is thinner than the bark but 0.04 longer, so 0.02 of it shows at each end as cut
  // wood.
  const Model log = Model{Cylinder(0.28f, 5.4f, 8).Painted(kDirt), Cylinder(0.22f, 5.44f, 8).Painted(kSand)};
  // One stake becomes four: repeating it puts a second behind the log, at z = 0.36, and mirroring
  // does the same at the other end.
  const Model stakes = Cone(0.1f, 0.9f, 0.07f, 5).At({2.3f, 0.45f, -0.36f}).Repeated(2, kForward * 0.72f).Mirrored();
  for (const float z : {kHurdles, kHurdles + 6}) {
    Structure hurdle(scene.Add("Hurdle", {0, 0, z}));
    hurdle.Solid(log.Turned({0, 0, 90}).At(kUp * 0.28f)).Trim(stakes.Painted(kWalnut)).Finish();
  }
  AddSign(scene, {"Jump", Either("Tap the jump button as you go", "Press Space as you go")}, -1, kHurdles - 2);
}

// The blocks stand on `middle`, with one at each end of the span. A half span of 12 gives 13
// blocks, 2 apart and 1.1 wide, so the gaps are 0.9. The half span should be a whole multiple of
// half the pitch, or the last block misses the end.
Model Battlements(float halfSpan, Vec3 middle) {
  constexpr float kPitch = 2;
  const int count = RoundToInt(2 * halfSpan / kPitch) + 1;
  return Box({1.1f, 0.6f, 0.5f}, 0).At(middle + Vec3{-halfSpan, 0.3f, 0}).Repeated(count, kRight * kPitch);
}

// A thick wall, through which the only way is a low one.
void AddTunnel(Scene& scene) {
  // The ceiling has to stay lower than a standing walker, or nobody would need to crouch. All the
  // other parts are derived from these numbers.
  constexpr float kHalfWidth = 1.3f, kCeiling = 1.4f, kLength = 5, kTop = 3.4f;
  const Color bricks = Lerp(kBrick, kPeach, 0.3f);
  Structure floor(scene.Add("Tunnel Floor", {0, 0, kTunnel}));
  // The tiles reach 2 beyond each mouth of the tunnel, and are a separate structure so that steps
  // sound of tiles and not of bricks.
  floor.Block({-2.6f, -0.2f, -2}, {2.6f, 0.04f, kLength + 2}, kCream, materials::Tiles()).Finish(false);

  Structure wall(scene.Add("Tunnel", {0, 0, kTunnel}));
  // The wall is three blocks round a hole: this one lies above the way through, and the loop adds
  // one to each side, out into the cliffs.
  wall.Block({-kHalfWidth, kCeiling, 0}, {kHalfWidth, kTop, kLength}, bricks, materials::Bricks());
  for (const float side : {-1.f, 1.f}) {
    // On the left the first corner has the larger x, so this relies on Block taking its corners in
    // either order.
    wall.Block({side * kHalfWidth, 0, 0}, {side * kAcross, kTop, kLength}, bricks, materials::Bricks());
  }
  // The posts stand beside the opening and not in it: their inner faces are at 1.29, against a
  // half width of 1.3.
  Model frame = Box({0.3f, kCeiling, 0.2f}).At({kHalfWidth + 0.14f, kCeiling / 2, 0}).Mirrored().Painted(kCream);
  constexpr int kStripes = 9;
  for (int i = 0; i < kStripes; ++i) {
    // The division is between integers and gives 4, so i - 4 runs from -4 to 4 and the stripes are
    // centred. With an odd count both ends come out yellow.
    const Vec3 place{0.36f * (i - kStripes / 2), kCeiling + 0.14f, 0};
    frame += Box({0.36f, 0.3f, 0.24f}, 0).At(place).Painted(i % 2 ? kCharcoal : kSignalYellow);
  }
  const Model crown = Box({2 * kAcross, 0.2f, 0.7f}, 0).At(kUp * kTop) + Battlements(12, kUp * kTop);
  // The frame and the crown are made once, at z = 0, and repeated at the far end, so both mouths
  // look alike.
  wall.Trim(Model{frame, crown.Painted(kCream)}.Repeated(2, kForward * kLength)).Finish();
  AddSign(scene, {"Crouch", Either("Tap to duck, and again to stand", "Ctrl to duck, and again to stand")}, 1,
          kTunnel - 2.5f);
}

void AddCrateYard(Scene& scene) {
  for (const float side : {-1.f, 1.f}) {
    AddFence(scene, {side * 1.8f, 0, kCrateYard}, {side * kAcross, 0, kCrateYard}, kTimber);
  }
  // The stack fills the gap of 3.6 between the fences, which is the only opening in them.
  AddCrateStack(scene, {0, 0, kCrateYard}, 3);
  AddLooseCrate(scene, {4, 0, kCrateYard - 4}, 25);
  AddLooseBall(scene, {6, 0, kCrateYard - 2});
  AddSign(scene, {"Push", "Walk into the crates to clear the gate"}, -1, kCrateYard - 1.5f);
}

// Against a wall of that height; the heading is that of someone who climbs it.
void AddLadder(Scene& scene, Vec3 foot, float heading, float height) {
  constexpr float kRungPitch = 0.28f, kDepth = 0.55f;
  SceneObject& ladder = scene.Add("Ladder", foot, {0, heading, 0});
  // In the ladder's own space +z points into the wall. The rail climbs 0.9 past the top, bends
  // over the edge and comes down on it, giving a handhold for stepping off. Mirroring makes the
  // second rail.
  const Model rail{Rod({0.4f, 0, -0.08f}, {0.4f, height + 0.9f, -0.08f}, 0.045f),
                   Rod({0.4f, height + 0.9f, -0.1f}, {0.4f, height + 0.9f, 0.52f}, 0.045f),
                   Rod({0.4f, height + 0.9f, 0.5f}, {0.4f, height, 0.5f}, 0.045f)};
  const Model rung = Rod({-0.4f, kRungPitch, -0.08f}, {0.4f, kRungPitch, -0.08f}, 0.03f);
  // The first rung is one pitch up, and the count is rounded down so that none stands above the
  // wall. A height of 6 gives 21 rungs, the last at 5.88.
  const Model rungs = rung.Repeated(FloorToInt(height / kRungPitch), kUp * kRungPitch);
  AddModel(ladder, (rail.Mirrored().Painted(kSignalYellow) + rungs.Painted(kSnow)).ToMesh());

  // From just above the middle of a standing walker, to where its feet are clear of the wall.
  const float bottom = 1, top = height + 1.4f;
  // For a height of 6 the volume runs from 1 to 7.4, so it is 6.4 tall with its middle at 4.2. The
  // quarter turn makes its local x point along the climb's heading, which is why kDepth comes
  // first in the scale below.
  SceneObject& volume = ladder.AddChild("Ladder Area", {0, (bottom + top) / 2, -kDepth / 2}, {0, 90, 0});
  volume.SetLocalScale({kDepth, top - bottom, 0.8f});
  volume.SetLayer(layer::kIgnoreRays);
  // No size is given, because the scale of the object already gives the box its depth, height and
  // width.
  volume.Add<BoxCollider>().SetTrigger();
  AddModel(volume, SharedMesh("Unit Box", [] { return Box(kOne, 0); })).SetEnabled(false);
  volume.Add<LadderArea>();
}

// A dam across the gorge with a wooden deck, a ladder on each side, and a plank to leap from.
void AddTower(Scene& scene) {
  constexpr float kHeight = 6, kLength = 8, kBoards = 0.25f, kLadderX = 4;
  // The deck's origin is at its walking surface, so heights on it count from 0 and the boards go
  // down from there. It is a structure apart from the brick dam, so that steps on it sound of
  // wood.
  Structure deck(scene.Add("Deck", {0, kHeight, kTower}));
  deck.Block({-kAcross, -kBoards, 0}, {kAcross, 0, kLength}, kTimber, materials::Planks());
  deck.Block({-0.9f, -kBoards, kLength}, {0.9f, 0, kLength + 2}, kTimber, materials::Planks());
  deck.Trim(Model{Bunting(7).At(kUp * 3.6f), Cylinder(0.08f, 3.8f, 6).At({7, 1.9f, 0}).Mirrored().Painted(kWalnut)}.At(
      kForward * 0.5f));
  deck.Finish();

  Structure dam(scene.Add("Dam", {0, 0, kTower}));
  // The dam stops 0.25 short of the full height, just where the boards begin, so the two do not
  // overlap.
  dam.Block({-kAcross, 0, 0}, {kAcross, kHeight - kBoards, kLength}, Lerp(kSand, kCream, 0.4f), materials::Bricks());
  const Model banner{Extrusion({{-0.6f, 0}, {0.6f, 0}, {0.6f, -2.4f}, {0, -3}, {-0.6f, -2.4f}}, 0.08f).Painted(kCobalt),
                     Cylinder(0.34f, 0.12f).Turned({0, 0, 90}).At(kDown * 1.3f).Painted(kSignalYellow)};
  const Model face{banner.Turned({0, 90, 0}).At({2.4f, kHeight - 0.15f, 0}),
                   Box({0.5f, kHeight - kBoards, 0.3f}).At({6, (kHeight - kBoards) / 2, 0}).Painted(kWalnut)};
  // A banner and a post on one half of the front become four of each: mirrored to the other half,
  // then repeated on the back.
  dam.Trim(face.Mirrored().Repeated(2, kForward * kLength)).Finish();
  // Both fences are measured from the ladder and not from the middle: they start at x = -3.2 and
  // -4.8, leaving 1.6 for a climber to step through.
  for (const float side : {-1.f, 1.f}) {
    AddFence(scene, {side * 0.8f - kLadderX, kHeight, kTower + 0.2f}, {side * kAcross, kHeight, kTower + 0.2f},
             kWalnut);
  }

  // Off the track, along which crates come tumbling.
  AddLadder(scene, {-kLadderX, 0, kTower}, 0, kHeight);
  // This ladder is on the far side, where a climber faces back along the trail, hence the 180
  // degrees.
  AddLadder(scene, {kLadderX, 0, kTower + kLength}, 180, kHeight);
  // Beside the ladder and the plank, and not in the way to them, where they would fill the view of a walker.
  AddNoticeBoard(scene, {"Climb", "Walk into the ladder. Back onto it to go down"}, {-kLadderX - 3, 0, kTower - 1.5f},
                 -22);
  AddNoticeBoard(scene, {"Leap", "Off the plank! The fall is harmless"}, {-2.9f, kHeight, kTower + kLength - 0.4f},
                 -22);
}

// Gives the signal of the walker's entering it.
Signal<>& AddZone(SceneObject& parent, Vec3 size, Vec3 center) {
  SceneObject& zone = parent.AddChild("Zone");
  zone.SetLayer(layer::kIgnoreRays);
  zone.Add<BoxCollider>(size, center).SetTrigger();
  return zone.Add<InteractTrigger>().Events;
}

// The damage is the whole of the stat, read when the walker enters and not when the zone is built,
// so a later change of the maximum still counts.
void AddDeadlyZone(SceneObject& parent, Vec3 size, Vec3 center, PlayerHealth& health) {
  AddZone(parent, size, center).Listen(health, [&health] { health.SetDamage(health.MaxStatValue); });
}

Model StoneRing(float radius, Color color) {
  Model ring;
  constexpr int kStones = 16;
  for (int i = 0; i < kStones; ++i) {
    // The index feeds the rock as well as the shade, so neighbours can differ while the ring comes
    // out the same at each build.
    const Model stone = Rock(0.3f, i).Painted(color.Shaded(i % 2 ? 1 : 0.85f));
    // Each stone is moved out first and turned after, which swings it round the middle: stone 4 of
    // 16 lands at 90 degrees. The other way round they would all lie in one spot.
    ring += stone.At({radius, 0.06f, 0}).Turned({0, 360.f * i / kStones, 0});
  }
  return ring;
}

void AddEmbers(Scene& scene, Vec3 position, PlayerHealth& health) {
  SceneObject& bed = scene.Add("Embers", position);
  AddModel(bed, (Cylinder(1.5f, 0.06f).Painted(kInk) + StoneRing(1.5f, kSlate)).ToMesh());
  const Model coals{Rock(0.2f, 1).At(kRight * 0.95f).Ringed(9).Painted(kFlame),
                    Rock(0.22f, 2).At(kRight * 0.4f).Ringed(4).Painted(kSignalYellow)};
  // The coals are a model of their own because they glow, while the bed and its stones do not.
  AddModel(bed, coals.ToMesh(), materials::Glow());
  AddFlames(bed, 0.6f);
  AddLoop(bed, sounds::FireLoop(), 0.4f).maxDistance = 20;
  // The sides of the zone are 1.1 from the middle and the stones are at 1.5, so brushing against
  // the ring does no harm. It costs 35 for each entry.
  AddZone(bed, {2.2f, 0.5f, 2.2f}, kUp * 0.25f).Listen(health, [&health] { health.SetDamage(35); });
}

void AddSpring(Scene& scene, Vec3 position, PlayerHealth& health) {
  SceneObject& spring = scene.Add("Spring", position);
  AddModel(spring, StoneRing(1.5f, kSnow).ToMesh());
  AddModel(spring, Cylinder(1.5f, 0.12f).Painted(Lerp(kMint, kPlasma, 0.5f)).ToMesh(), materials::Glow());
  SceneObject& cross = spring.AddChild("Cross", kUp * 0.7f);
  AddModel(cross, Box({0.8f, 0.26f, 0.22f}, 0.05f).Ringed(4, kForward).Painted(kMint).ToMesh());
  KeepTurning(cross, kUp, 4);
  // Particles leave along the emitter's z axis, so the turn by -90 degrees at the end of this
  // makes them rise.
  AddParticles(
      spring, "Bubbles",
      {.loops = true, .rate = 14, .radius = 1.1f, .coneAngle = 4, .lifetime = 1.4f, .size = 0.16f, .color = kMint},
      materials::Flare())
      .Object()
      .SetLocalAngles({-90, 0, 0});
  AddZone(spring, {2.4f, 0.5f, 2.4f}, kUp * 0.25f).Listen(health, [&health] { health.SetHeal(50); });
}

void AddLava(Scene& scene, PlayerHealth& health) {
  constexpr Vec2 kPool{40, 9};
  // Cool spots below 0.36 are dark crust. From there to 0.5 the colour is plain flame, and then it
  // moves to yellow, which it reaches at 0.75: a heat of 0.625 is halfway.
  const auto crust = [](Vec3 point, Vec3) {
    const float heat = Noise(point.x / 1.7f, point.z / 1.7f);
    return heat < 0.36f ? kWine : Lerp(kFlame, kSignalYellow, InverseLerp(0.5f, 0.75f, heat));
  };
  SceneObject& lava = scene.Add("Lava", {0, -0.45f, kLava});
  // The sheet has to be subdivided before it is painted, since the colour is worked out at points
  // and a plain sheet has too few of them to show a pattern.
  AddModel(lava, Sheet(kPool).Subdivided(1.2f).Faceted().PaintedBy(crust).ToMesh(), materials::Glow()).castsShadow =
      false;
  // The flames leave out the middle, where the bridge crosses from x = -1.1 to 1.1.
  for (const float x : {-9.f, -4.f, 5.f, 10.f}) AddFlames(lava, 0.5f).Object().SetLocalPosition({x, 0, x / 6});
  AddLoop(lava, sounds::FireLoop(), 0.7f).maxDistance = 25;
  // The zone is 1 deep and centred half a unit down, so its top is level with the lava at -0.45.
  // The underside of the bridge is at -0.1, so whoever crosses on it stays out of reach.
  AddDeadlyZone(lava, {kPool.x, 1, kPool.y}, kDown * 0.5f, health);

  Structure bridge(scene.Add("Bridge", {0, 0, kLava}));
  // The bridge is 10.4 long over a pool of 9, so it rests on 0.7 of bank at each end.
  bridge.Block({-1.1f, -0.1f, -5.2f}, {1.1f, 0.1f, 5.2f}, kTimber, materials::Planks());
  bridge.Trim(
      Cylinder(0.14f, 1.8f, 6).At({1.15f, -0.4f, -4.8f}).Repeated(4, kForward * 3.2f).Mirrored().Painted(kWalnut));
  bridge.Finish();
}

// Nobody who scrambles over the cliffs and off the land should fall for ever.
void AddAbyss(Scene& scene, PlayerHealth& health) {
  // The zone fills the heights from -60 to -20, far below the lava. It is that thick so that a
  // fast fall cannot skip past it between two physics steps.
  AddDeadlyZone(scene.Add("Abyss"), {600, 40, 600}, kDown * 40.f, health);
}

void AddHazards(Scene& scene, PlayerHealth& health) {
  AddAbyss(scene, health);
  AddEmbers(scene, {-4, 0, kEmbers}, health);
  AddSpring(scene, {4, 0, kEmbers}, health);
  AddLava(scene, health);
  AddSign(scene, {"Embers", "They burn whoever steps in", kWine}, -1, kEmbers + 3);
  AddSign(scene, {"Spring", "Step in to be healed", kTeal.Shaded(0.7f)}, 1, kEmbers + 3);
}

// It stands where it is put, and hunts nobody.
void AddTarget(GameObjectType type, Vec3 position) {
  const Kinds kinds = ActorKinds();
  // The result of the search is used unchecked, so the type has to be among the actor kinds.
  // `kind` points into the local list, which therefore has to stay alive until the prototype has
  // been fetched.
  const Kind& kind = *std::ranges::find(kinds, type, &Kind::type);
  // The half turn makes it face the stand, and the share of x turns it in towards the middle: at x
  // = -7.5 the heading is 165, at 6.5 it is 193.
  Enemy& target = *Instantiate(kind.prototype(), {position, Euler(0, 180 + 2 * position.x, 0)})->Get<Enemy>();
  // These changes are made to the placed copy, so the prototype and other actors of this type keep
  // their behaviour.
  target.SetEnabled(false);
  Remove(target.enemyTypes, TypeOfActor::Player);
}

void AddRange(Scene& scene) {
  Structure stand(scene.Add("Firing Stand", {0, 0, kRange}));
  // The tiles come first so that steps on the stand sound of them and not of the planks in the
  // counter.
  stand.Block({-6.5f, -0.1f, -3}, {6.5f, 0.06f, 0.6f}, kCream, materials::Tiles());
  stand.Block({-3, 0, 0}, {3, 0.6f, 0.5f}, kTimber, materials::Planks());
  stand.Trim(Box({6.3f, 0.08f, 0.7f}).At({0, 0.64f, 0.25f}).Painted(kCherry));
  stand.Trim(Bunting(6.3f).At(kUp * 4.2f) + Cylinder(0.08f, 4.4f, 6).At({6.3f, 2.2f, 0}).Mirrored().Painted(kWalnut));
  stand.Finish();
  AddSign(scene,
          {"Take aim", Either("Hold the red button, and slide to aim", "F fires, R reloads, 1 and 2 swap guns"), kNavy},
          1, kRange - 0.5f);

  // The services are set up before the first target is placed.
  AddActorServices(scene.Add("Actor Services"));
  using enum GameObjectType;
  // The second number is the distance beyond the stand and not a height: the cow's 13 becomes z =
  // kRange + 13.
  const std::pair<GameObjectType, Vec2> targets[] = {{Vexlor, {0, 9}},   {Banana, {-3.5f, 8}},  {Tamsk, {3, 11}},
                                                     {Cow, {-7.5f, 13}}, {Damuze, {-2.5f, 17}}, {Zint, {6.5f, 16}}};
  for (const auto& [type, place] : targets) AddTarget(type, {place.x, 0, kRange + place.y});
}

}  // namespace

void AddCourse(Scene& scene, SceneObject& walker) {
  AddStart(scene);
  AddHurdles(scene);
  AddTunnel(scene);
  AddCrateYard(scene);
  AddTower(scene);
  AddHazards(scene, *walker.Get<PlayerHealth>());
  AddRange(scene);
}

}  // namespace content::trail
