/*
 * Builds what is seen, heard and felt of a ship's engines. Flames, halos, trails and embers are
 * placed from the nozzles of a ShipLook and handed to one controller on the root of the airframe,
 * which drives them together. The sound loops and the rumble sit on a separate child that is
 * active only while the player is aboard. Both public builders expect the engines to be on the
 * ship already, and the feedback needs its Vehicle too. A look must have at least one nozzle,
 * because the first one is read without a check.
 */
#include "content/space/ships/jets.h"

#include "combat/effects/engine_feedback.h"
#include "combat/effects/jet_exhaust.h"
#include "combat/effects/speed_effects.h"
#include "combat/engines/vehicle_engines_3d.h"
#include "combat/vehicles/vehicle.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/synth.h"
#include "content/space/ships/flight_sounds.h"
#include "engine/render/lines.h"

namespace content::space {
namespace {

constexpr float kFlameLength = 7;  // in radii of the nozzle

// Makes a new material and shader on each call, so the callers keep the result in a static.
// Additive and unlit, it only brightens what lies behind it; two-sided, so the far wall of a flame
// or ball shows as well.
Asset<Material> Glowing(const std::string& name, std::string shader, std::vector<MaterialProperty> properties = {}) {
  return MakeAsset(Material{.name = name,
                            .blending = Blending::Additive,
                            .lit = false,
                            .twoSided = true,
                            .shader = MakeAsset(Shader{name, std::move(shader)}),
                            .properties = std::move(properties)});
}

// A flame runs from Z = 0 back to Z = -1 of its own space.
Asset<Material> FlameMaterial() {
  // Heat is 1 at the mouth and 0 at the tip, and the alpha falls with it. The fifth power keeps
  // the white core near the mouth: halfway back it adds only 0.5 * 0.03, about 0.016. Flicker
  // swings between 0.7 and 1. The position is in the flame's own space, so stretching the object
  // does not shift the gradient.
  static const auto material = Glowing("Jet Flame", R"(
vec4 Shade(Fragment f) {
  float heat = 1.0 + f.localPosition.z;
  float flicker = 0.85 + 0.15 * sin(f.localPosition.z * 22.0 + f.time * 55.0);
  float depth = 0.25 + 0.75 * abs(dot(f.normal, f.toEye));
  return vec4(f.color.rgb + 0.5 * pow(heat, 5.0), f.color.a * heat * flicker * depth);
}
)");
  return material;
}

Asset<Material> TrailMaterial() {
  // One pulse about every 33 metres. It scales only the first texture coordinate, the one along
  // the trail, and relies on AddTrail turning tiling on.
  constexpr float kPulsesPerMetre = 0.03f;
  // Across the trail the brightness is 1 in the middle (y = 0.5) and 0 at both edges. Along it the
  // sine makes exactly one turn per tile, so the tiles join without a seam, and swings between 0.6
  // and 1.
  const auto pulses = [](Vec2 uv) {
    return kWhite.WithAlpha(SmoothStep(0, 1, 1 - std::abs(2 * uv.y - 1)) * (0.8f + 0.2f * std::sin(2 * kPi * uv.x)));
  };
  static const auto material =
      MakeAsset(Material{.name = "Jet Trail",
                         .blending = Blending::Additive,
                         .lit = false,
                         .twoSided = true,
                         .properties = {{kMainTexture, MakeAsset(Texture{"Jet Trail", 32, 32, true, pulses})},
                                        {kMainTextureTransform, Vec4(kPulsesPerMetre, 1, 0, 0)}}});
  return material;
}

// One mesh with a copy of `shape` across each nozzle.
MeshRenderer& AddOnNozzles(SceneObject& parent, const std::string& name, const ShipLook& look,
                           Model (*shape)(float radius), Asset<Material> material) {
  // The copies are placed in X and Y only; the object itself carries the Z of the first nozzle.
  // That is why all nozzles must share one Z, and why scaling the object in Z stretches a flame
  // from its mouth instead of moving it.
  const auto build = [&] {
    Model copies;
    for (const Vec3& nozzle : look.nozzles) copies += shape(look.nozzleRadius).At({nozzle.x, nozzle.y, 0});
    return copies;
  };
  SceneObject& object = parent.AddChild(name, kForward * look.nozzles.front().z);
  MeshRenderer& renderer = AddModel(object, SharedMesh(look.name + " " + name, build), std::move(material));
  renderer.castsShadow = false;
  return renderer;
}

// The points are radius and Z: a tip at -1, the widest part at -0.15 and a slightly narrower mouth
// at 0. The length is 1 whatever the radius, so that the Z scale of the object alone sets it.
Model Flame(float radius) { return Spindle({{0, -1}, {0.6f * radius, -0.55f}, {radius, -0.15f}, {0.95f * radius, 0}}); }

Model Halo(float radius) { return Ball(2 * radius).At(kBack * (0.4f * radius)); }

TrailRenderer& AddTrail(SceneObject& airframe, Vec3 position, float width, float lifetime) {
  SceneObject& object = airframe.AddChild("Trail", position);
  auto& trail = object.Add<TrailRenderer>();
  trail.materials = {TrailMaterial()};
  trail.castsShadow = false;
  trail.tiled = true;
  trail.width = width;
  trail.lifetime = lifetime;
  trail.minSpacing = 7;
  trail.widthAlong = {{0, 1}, {1, 0.3f}};
  trail.colorAlong = {{0, kWhite}, {1, kWhite.WithAlpha(0)}};
  // Comes after the TrailRenderer is in place, so that there is a trail for the scroller to find.
  object.Add<TrailRendererScroller>().FillFromHierarchy();
  return trail;
}

// Speed and size grow with the nozzle, so embers keep their proportions on any ship. With these
// lifetimes they travel between 25 * 0.15 = 3.75 and 40 * 0.3 = 12 radii, around the flame's
// length of 7. They move in the ship's space, or a fast ship would leave them behind.
ParticleSystem& AddEmbers(SceneObject& airframe, Vec3 nozzle, float radius) {
  ParticleSystem& embers = AddParticles(airframe, "Embers",
                                        {.loops = true,
                                         .rate = 30,
                                         .radius = radius * 0.6f,
                                         .coneAngle = 5,
                                         .lifetime = {0.15f, 0.3f},
                                         .speed = {radius * 25, radius * 40},
                                         .size = {radius * 0.8f, radius * 1.6f},
                                         .sizeOverLife = {{0, 1}, {1, 0}},
                                         .inWorldSpace = false},
                                        materials::Flare());
  // Turned about, so that the cone points backwards, out of the nozzle.
  embers.Object().SetLocalPose(nozzle, Euler(0, 180, 0));
  return embers;
}

}  // namespace

Asset<Material> HaloMaterial() {
  // The fifth power makes the glow fall off steeply: 1 where the surface faces the eye, about 0.03
  // where it is turned 60 degrees away, 0 at the rim. Raising that to the fourth power again keeps
  // the whitening to the very centre.
  static const auto material = Glowing("Halo", R"(
vec4 Shade(Fragment f) {
  float middle = pow(abs(dot(f.normal, f.toEye)), 5.0);
  return vec4(f.color.rgb + 0.6 * pow(middle, 4.0), f.color.a * middle);
}
)");
  return material;
}

void AddJets(SceneObject& airframe, const ShipLook& look, bool seenUpClose) {
  auto& exhaust = airframe.Root().Add<JetExhaustVisualEffectsController>();
  exhaust.FillFromHierarchy();
  // A quarter of the effect remains at zero throttle, so idle engines still glow.
  exhaust.throttleValueToEffectsCurve = {{0, 0.25f}, {1, 1}};
  exhaust.exhaustColorGradient = {{0, Lerp(look.exhaust, kWhite, 0.2f)}, {1, look.exhaust}};
  exhaust.cruisingColorMultiplier = exhaust.boostColorMultiplier = 1;
  exhaust.boostColor = palette::kLilac;
  exhaust.maxCruisingHaloAlpha = 0.5f;
  exhaust.boostHaloAlpha = 0.9f;
  exhaust.boostParticleAlpha = 0.7f;

  MeshRenderer& flames = AddOnNozzles(airframe, "Flames", look, Flame, FlameMaterial());
  // X and Y stay at 1, since the mesh already has the nozzle's radius. A radius of 0.5 gives a
  // flame 3.5 long.
  flames.Object().SetLocalScale({1, 1, kFlameLength * look.nozzleRadius});
  exhaust.exhaustGlowRenderers = {flames};
  exhaust.exhaustHaloRenderers = {AddOnNozzles(airframe, "Halos", look, Halo, HaloMaterial())};
  if (!seenUpClose) {
    // From afar a single wide trail on the centre line stands for all the nozzles. It lasts 1.3
    // against 0.6 for those up close, and the early return leaves the trail alphas at the
    // controller's defaults and adds no embers.
    exhaust.exhaustTrailRenderers = {
        AddTrail(airframe, kForward * look.nozzles.front().z, 2.6f * look.nozzleRadius, 1.3f)};
    return;
  }
  exhaust.maxCruisingTrailAlpha = 0.3f;
  exhaust.boostTrailAlpha = 0.5f;
  for (const Vec3& nozzle : look.nozzles) {
    exhaust.exhaustTrailRenderers.push_back(AddTrail(airframe, nozzle, look.nozzleRadius, 0.6f));
    exhaust.exhaustParticleSystems.push_back(AddEmbers(airframe, nozzle, look.nozzleRadius));
  }
}

void AddEngineFeedback(SceneObject& ship) {
  SceneObject& feedback = ship.AddChild("Engine Feedback");
  auto& sound = feedback.Add<Space::EngineSoundEffectsController>();
  sound.spaceVehicleEngines = ship.Get<VehicleEngines3D>();
  sound.spaceEnginesCruisingAudio = AddLoop(feedback, flight_sounds::Cruise());
  sound.spaceEnginesBoostAudio = AddLoop(feedback, flight_sounds::Boost());
  // Not positional, as the pilot hears the engines from within: moving the camera should not
  // change their loudness.
  sound.spaceEnginesCruisingAudio->positional = sound.spaceEnginesBoostAudio->positional = false;
  feedback.Add<VehicleEngines3DRumble>().engines = sound.spaceVehicleEngines;

  // Starts inactive, so a ship makes no engine noise or rumble until the player enters. The event
  // is the player's own, so another pilot boarding does not wake it.
  feedback.SetActive(false);
  Vehicle& vehicle = *ship.Get<Vehicle>();
  vehicle.onEnteredByPlayer.Listen(feedback, [&feedback] { feedback.SetActive(true); });
  vehicle.onExitedAll.Listen(feedback, [&feedback] { feedback.SetActive(false); });
}

}  // namespace content::space
