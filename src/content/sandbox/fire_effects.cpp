/*
 * Builds the sandbox's fires, steam, ashes and puddles from meshes, particle systems, sounds and
 * triggers. The fire patch and the puddle are prototypes that lie in their own XY plane with +Z as
 * the ground's normal, and both are drawn with Blot. AddBlaze and AddDousingSteam instead hang
 * inactive children on an existing object, ready to be activated. ScatterAshes places a copy of
 * the ash prototype, fits its particles to the burnt thing's box and removes it after kAshesTime.
 */
#include "content/sandbox/fire_effects.h"

#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/model.h"
#include "content/kit/synth.h"
#include "content/sandbox/tool_sounds.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "sandbox/elements/fire_field.h"
#include "sandbox/elements/water.h"

namespace content {
namespace {

constexpr float kPatchRadius = 1;
constexpr float kPuddleRadius = 0.9f;
constexpr Color kWater = palette::kSky.Shaded(0.88f);
constexpr float kAshesTime = 3;

// Gives a system's particles their start anywhere in the box.
ParticleSettings& Fill(ParticleSystem& system, Vec3 box) {
  // Callers pass full sizes, not half sizes. The settings come back so that one more of them can
  // be set in the same expression.
  system.settings.shape = ParticleSettings::Shape::Box;
  system.settings.box = box;
  return system.settings;
}

// A flat, uneven blot that faces +Z, `lift` above the ground. Its colour changes from the middle to the rim.
Model Blot(float radius, float lift, Color middle, Color rim) {
  constexpr uint32_t kCorners = 28;
  constexpr float kEvenShare = 0.72f;  // of the way to the rim
  Mesh blot;
  blot.vertices.push_back({.position = kForward * lift, .normal = kForward, .color = middle});
  for (uint32_t corner = 0; corner < kCorners; ++corner) {
    const float angle = 2 * kPi * float(corner) / kCorners;
    // The waves move the rim between 0.84 and 1.16 of the radius at the very most. Whole multiples
    // of the angle, 3 and 5, make the outline meet itself after a full turn.
    const float reach = radius * (1 + 0.1f * std::sin(3 * angle) + 0.06f * std::sin(5 * angle + 1));
    const Vec2 edge = Vec2(std::cos(angle), std::sin(angle)) * reach;
    blot.vertices.push_back({.position = {edge * kEvenShare, lift}, .normal = kForward, .color = middle});
    blot.vertices.push_back({.position = {edge, lift}, .normal = kForward, .color = rim});

    // Vertex 0 is the middle, and each corner adds an inner vertex and then a rim vertex. Corner 0
    // owns 1 and 2, corner 27 owns 55 and 56, and the remainder leads from there back to 1.
    const uint32_t inner = 1 + 2 * corner, nextInner = 1 + 2 * ((corner + 1) % kCorners);
    // One triangle fills the core and two fill the ring outside it. The core has the middle colour
    // at all three vertices, so the fade lies wholly in the ring.
    blot.indices.insert(blot.indices.end(),
                        {0, inner, nextInner, inner, inner + 1, nextInner + 1, inner, nextInner + 1, nextInner});
  }
  blot.RecalculateBounds();
  return Model(std::move(blot));
}

Model Embers() {
  // The fixed seed gives the same scatter each time the mesh is built.
  RandomStream scatter(3);
  Model embers;
  for (int ember = 0; ember < 9; ++ember) {
    // Embers 0, 3 and 6 are yellow, the other six flame-coloured.
    const Color color = ember % 3 ? palette::kFlame : palette::kSignalYellow;
    embers += Ball(scatter.Range(0.04f, 0.08f), 4).Painted(color).At(Vec3(scatter.InCircle() * 0.65f, 0.02f));
  }
  return embers;
}

void BuildFirePatch(SceneObject& patch) {
  patch.SetLayer(layer::kFireField);
  patch.Add<SphereCollider>(kPatchRadius).SetTrigger();
  const auto scorch = [] {
    // The scorch reaches a little past the trigger's radius and fades out there, so the visible
    // edge is soft.
    return Blot(kPatchRadius * 1.15f, 0.03f, palette::kInk.WithAlpha(0.85f), palette::kWalnut.WithAlpha(0));
  };
  AddModel(patch, SharedMesh("Scorch", scorch), materials::Translucent()).castsShadow = false;
  AddModel(patch.AddChild("Embers"), SharedMesh("Embers", Embers), materials::Glow()).castsShadow = false;

  ParticleSystem& flames = AddFlames(patch, 0.5f);
  flames.Object().SetLocalPosition(kForward * 0.15f);
  // The box is flat along +Z, which is up for a patch on level ground. The flames do not start by
  // themselves; they are handed to the FireField below, as is the steam.
  Fill(flames, {kPatchRadius * 1.1f, kPatchRadius * 1.1f, 0.1f}).playsWhenEnabled = false;
  ParticleSystem& steam = AddSteamPuff(patch, 0.7f);
  steam.settings.playsWhenEnabled = false;
  steam.settings.bursts = {{0, 2}};
  AddLoop(patch, sounds::FireLoop(), 0.3f).maxDistance = 30;

  auto& field = patch.Add<FireField>();
  field.lifeTime = 12;
  field.growSpeed = 3;
  field.particleSystems = {flames};
  field.steam = steam;
}

void BuildPuddle(SceneObject& puddle) {
  // It lies at 0.02, just under the scorch at 0.03, so the two do not share a plane where they
  // overlap.
  const auto shape = [] { return Blot(kPuddleRadius * 1.1f, 0.02f, kWater.WithAlpha(0.7f), kWater.WithAlpha(0)); };

  puddle.SetLayer(layer::kPuddle);
  puddle.Add<SphereCollider>(kPuddleRadius).SetTrigger();
  AddModel(puddle, SharedMesh("Puddle", shape), materials::Translucent()).castsShadow = false;
  auto& drying = puddle.Add<Puddle>();
  drying.lifeTime = 15;
  drying.growSpeed = 4;
}

// The particles have no box here, since it differs with each burnt thing; ScatterAshes sets it on
// the copy.
void BuildAshes(SceneObject& ashes) {
  AddDustPuff(ashes, 2, palette::kSlate).settings.bursts = {{0, 26}};
  AddSparks(ashes, 1, palette::kFlame).settings.bursts = {{0, 36}};
  AddSound(ashes, sounds::Collapse()).playsWhenEnabled = true;
}

}  // namespace

SceneObject& AddDousingSteam(SceneObject& fire, float size) {
  SceneObject& steam = AddSteamPuff(fire, size).Object();
  // Turns the puff's +Z upwards. The steam on a fire patch needs no such turn, as +Z is already
  // the ground's normal there.
  steam.SetLocalAngles({-90, 0, 0});
  AddSound(steam, sounds::Hiss()).playsWhenEnabled = true;
  steam.SetActive(false);
  return steam;
}

SceneObject& AddBlaze(SceneObject& thing, Bounds extent) {
  const float reach = Length(extent.extents);
  // The extents are half sizes. A cube of 1 m has a reach of 0.87, which gives 0.35 and is raised
  // to 0.4; its flames then come at a rate of 20 + 40 * 0.87, about 55.
  const float flameSize = Clamp(reach * 0.4f, 0.4f, 0.7f);

  SceneObject& fire = thing.AddChild("Fire", extent.center);
  // Keep this first: the steam is promised to be the fire's first child.
  AddDousingSteam(fire, flameSize * 2);
  // A little wider than the thing, or a thick one would hide its own flames.
  Fill(AddFlames(fire, flameSize), extent.Size() * Vec3(1, 0.85f, 1) + Vec3(0.3f, 0, 0.3f)).rate = 20 + 40 * reach;
  // Half the height above the centre is the top of the box.
  AddSmoke(fire, flameSize).Object().SetLocalPosition(kUp * extent.extents.y);
  AddLoop(fire, sounds::FireLoop(), 0.8f);
  fire.SetActive(false);
  return fire;
}

void ScatterAshes(const SceneObject& thing, Bounds extent) {
  const Ref<SceneObject> ashes = Instantiate(
      Prototype("Ashes", BuildAshes), {.position = thing.PointToWorld(extent.center), .rotation = thing.Rotation()});
  // The box is in the thing's own space, and the copy has the thing's rotation, so the ash fills a
  // tilted thing's shape as well.
  for (ParticleSystem& system : Alive(ashes->GetAllInChildren<ParticleSystem>())) Fill(system, extent.Size());
  ashes->Destroy(kAshesTime);
}

SceneObject& FirePatch() { return Prototype("Fire Patch", BuildFirePatch); }
SceneObject& WaterPuddle() { return Prototype("Puddle", BuildPuddle); }

}  // namespace content
