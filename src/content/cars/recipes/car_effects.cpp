/*
 * Gives a vehicle its sounds, particles, fire and wreck. AddCarEffects fills a CarSFX and a CarVFX
 * on two children of the car, while AddTrailerEffects runs the same contact helpers on the plainer
 * VehicleSFX and VehicleVFX. AddFireAndWreck builds two subtrees, the fire and the wreck, leaves
 * both inactive and hands them to the car, so the pieces already exist when they are wanted.
 * AddCarEffects hangs smoke on the car's engine object, so that object has to be set before the
 * call.
 */
#include "content/cars/recipes/vehicle_recipe.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "driving/effects/car_sfx.h"
#include "driving/effects/car_vfx.h"
#include "driving/vehicles/car_controller.h"
#include "engine/physics/body.h"
#include "engine/render/lines.h"
#include "sandbox/modes/car_explosion.h"

namespace content {
namespace {

using namespace palette;

constexpr float kNearHearing = 6, kFarHearing = 140;  // metres
constexpr LayerMask kCreatures = LayerMask::Of({layer::kEnemy, layer::kRagdoll, layer::kCharacter});

// Gives back the source it was handed, so that it can wrap the call that creates one. The turbo
// whine is not passed through it and keeps the distances it was made with.
SoundSource& Carrying(SoundSource& source) {
  source.minDistance = kNearHearing;
  source.maxDistance = kFarHearing;
  return source;
}

// Takes the base type, which is how cars and trailers come to share it. The scraping loop must not
// start with the vehicle, so its start on enabling is turned off.
void AddContactSounds(VehicleSFX& sfx) {
  sfx.WheelsEffectSourceRef = Carrying(AddSound(sfx.Object().AddChild("Tyres")));
  sfx.FrictionEffectSourceRef = Carrying(AddLoop(sfx.Object().AddChild("Scraping"), sounds::Scrape(), 0));
  sfx.FrictionEffectSourceRef->playsWhenEnabled = false;
  sfx.DefaultFrictionClip = sounds::Scrape();
  sfx.DefaultCollisionClip = sounds::Crash();
  // Each entry pairs a clip with layers and a range. The creature entry has no upper end, while
  // the one for all layers stops at 5. A value of 8 against a wall therefore falls in neither,
  // which leaves the crash clip set as the default above.
  sfx.CollisionEvents = {{sounds::Thud(), kCreatures, 0, kInfinity}, {sounds::Thud(), kAllLayers, 0, 5}};
  sfx.FrictionEvents = {{sounds::GrassRoll(), kCreatures, 0, kInfinity}};
}

void AddEngineSounds(CarSFX& sfx, const CarDesign& design) {
  SceneObject& object = sfx.Object();
  sfx.EngineSource = Carrying(AddLoop(object, design.engineSound, 0.7f));
  sfx.MinEnginePitch = 0.5f;
  sfx.MaxEnginePitch = 2.2f;
  sfx.TurboSource = AddLoop(object, sounds::TurboWhine(), 0);
  // The source is made for every car, and the design decides whether it starts playing. The same
  // flag sets EnableTurbo in the engine's tuning, so the sound and the power agree.
  sfx.TurboSource->playsWhenEnabled = design.handling.turbo;
  sfx.TurboBlowOffClip = sounds::BlowOff();
  sfx.BoostSource = Carrying(AddLoop(object, sounds::BoostRoar()));
  sfx.BoostSource->playsWhenEnabled = false;
  sfx.BackFireClips = sounds::Backfires();
  sfx.OtherEffectsSource = Carrying(AddSound(object));
}

// Fills the skid mark prototype. The opacity barely drops over the first 70 percent of the trail,
// from 0.6 to 0.5, and then runs out to nothing, so a mark has no hard end.
void BuildSkidMark(SceneObject& mark) {
  auto& trail = mark.Add<TrailRenderer>();
  trail.materials = {materials::Streak()};
  trail.castsShadow = false;
  trail.flat = true;
  trail.width = 0.42f;
  trail.lifetime = 12;
  trail.minSpacing = 0.6f;
  trail.colorAlong = {{0, kInk.WithAlpha(0.6f)}, {0.7f, kInk.WithAlpha(0.5f)}, {1, kInk.WithAlpha(0)}};
}

// Stops a system from starting when its object is enabled, and returns it so that the call can
// wrap a creation. Effects that answer an event, such as a backfire or a crash, go through here.
ParticleSystem& OnDemand(ParticleSystem& system) {
  system.settings.playsWhenEnabled = false;
  return system;
}

void AddContactEffects(VehicleVFX& vfx) {
  SceneObject& object = vfx.Object();
  vfx.TrailRef = Instantiate(Prototype("Skid Mark", BuildSkidMark), {.parent = object})->Get<TrailRenderer>();
  vfx.DefaultCollisionParticles = OnDemand(AddSparks(object, 1));
  vfx.DefaultCollisionParticles->settings.shape = ParticleSettings::Shape::Sphere;
  // Hitting a creature raises cream dust at any strength. The sparks above are the default for
  // collisions.
  vfx.CollisionParticlesList = {{OnDemand(AddDustPuff(object, 0.4f, kCream)), kCreatures, 0, kInfinity}};
}

// The flames are in the pipe's space, so that they keep their shape at any speed.
void AddExhaust(CarVFX& vfx, Vec3 position) {
  // The half turn about Y points the pipe's own forward axis at the rear of the car, so settings
  // written for +Z blow backwards.
  SceneObject& pipe = vfx.Object().AddChild("Exhaust", position, {0, 180, 0});
  const auto add = [&](std::string name, ParticleSettings settings, Asset<Material> material) -> ParticleSystem& {
    return OnDemand(AddParticles(pipe, std::move(name), std::move(settings), std::move(material)));
  };
  // Each call adds one system to each of the three lists. An index therefore means the same pipe
  // in all of them, in the order of the design's exhausts.
  vfx.ExhaustParticles.push_back(add("Fumes",
                                     {.maxParticles = 30,
                                      .lifetime = {0.2f, 0.45f},
                                      .speed = {1, 2},
                                      .size = {0.3f, 0.45f},
                                      .spin = {-90, 90},
                                      .color = kSilver,
                                      .sizeOverLife = {{0, 0.35f}, {1, 1.2f}},
                                      .colorOverLife = {{0, kWhite.WithAlpha(0.2f)}, {1, kWhite.WithAlpha(0)}},
                                      .drift = kUp * 0.6f},
                                     materials::Puff()));
  vfx.BackFireParticles.push_back(add("Backfire",
                                      {.lifetime = 0.12f,
                                       .speed = 3,
                                       .size = {0.4f, 0.55f},
                                       .spin = {-200, 200},
                                       .sizeOverLife = {{0, 0.6f}, {0.4f, 1}, {1, 0.3f}},
                                       .colorOverLife = {{0, kLemon}, {1, kFlame}},
                                       .inWorldSpace = false},
                                      materials::Blaze()));
  vfx.BoostParticles.push_back(add("Boost",
                                   {.coneAngle = 3,
                                    .lifetime = {0.14f, 0.2f},
                                    .speed = 7,
                                    .size = 0.34f,
                                    .spin = {-200, 200},
                                    .sizeOverLife = {{0, 0.6f}, {0.25f, 1}, {1, 0.2f}},
                                    .colorOverLife = {{0, kSnow}, {0.3f, kPlasma}, {1, kCobalt}},
                                    .inWorldSpace = false},
                                   materials::Blaze()));
}

// Made on the first call and shared by every wreck after that, so a change to this material would
// show on all of them.
Asset<Material> Charred() {
  static const auto material = MakeAsset(Material{.name = "Charred", .properties = {{kColor, kWhite.Shaded(0.22f)}}});
  return material;
}

// The body starts kinematic, so forces leave the part in place until that is switched off. Each
// body also joins the wreck's list, which is how the explosion component gets hold of the parts.
Body& AddWreckPart(CarExplosion& wreck, Asset<Mesh> mesh, Vec3 position, float mass) {
  SceneObject& part = wreck.Object().AddChild("Wreckage", position);
  AddLooseCollider(AddModel(part, std::move(mesh)));
  Body& body = part.Add<Body>(BodySettings{.mass = mass, .angularDrag = 0.5f, .kinematic = true, .interpolated = true});
  wreck.rigidbodies.push_back(body);
  return body;
}

// A blast, and then a fire that dies down.
SceneObject& AddLastFire(SceneObject& hull, Vec3 position) {
  SceneObject& fire = hull.AddChild("Fire", position);
  AddExplosion(fire, 2.2f);
  // Only the flames and the smoke are changed to a single run of 12 seconds; the explosion keeps
  // its own timing.
  for (ParticleSystem* system : {&AddFlames(fire, 0.9f), &AddSmoke(fire, 1.1f, kCharcoal)}) {
    system->settings.loops = false;
    system->settings.duration = 12;
  }
  // Switched off after everything is in it, so the blast waits until the fire object is activated.
  fire.SetActive(false);
  return fire;
}

}  // namespace

void AddCarEffects(CarController& car, const CarDesign& design) {
  auto& sfx = car.Object().AddChild("Sounds").Add<CarSFX>();
  AddContactSounds(sfx);
  AddEngineSounds(sfx, design);

  auto& vfx = car.Object().AddChild("Effects").Add<CarVFX>();
  AddContactEffects(vfx);
  for (const Vec3& position : design.body.exhausts) AddExhaust(vfx, position);
  // The smoke hangs on the engine object and not on "Effects", so it rises from the engine bay.
  // The three stages grow and darken as health falls: 0.35 and white, 0.5 and grey, 0.7 and
  // charcoal.
  SceneObject& engine = car.EngineDamageableObject->Object();
  vfx.EngineHealth75Particles = AddSmoke(engine, 0.35f, kSnow);
  vfx.EngineHealth50Particles = AddSmoke(engine, 0.5f, kStone);
  vfx.EngineHealth25Particles = AddSmoke(engine, 0.7f, kCharcoal);
}

void AddTrailerEffects(SceneObject& root) {
  AddContactSounds(root.AddChild("Sounds").Add<VehicleSFX>());
  AddContactEffects(root.AddChild("Effects").Add<VehicleVFX>());
}

void AddFireAndWreck(CarController& car, const CarDesign& design) {
  constexpr float kPanelMass = 15, kWheelMass = 25;
  const Bodywork& body = design.body;
  car.burnable = true;
  car.fireFx = car.Object().AddChild("Fire", body.engine);
  // The steam is inactive in its own right, besides the fire object as a whole. Activating the
  // fire shows flames and smoke, but steam appears only when its own object is activated too.
  AddSteamPuff(*car.fireFx, 1).Object().SetActive(false);
  AddFlames(*car.fireFx, 0.8f);
  AddSmoke(*car.fireFx, 0.8f);
  AddLoop(*car.fireFx, sounds::FireLoop());
  car.fireFx->SetActive(false);

  SceneObject& object = car.Object().AddChild("Wreck");
  // Inactive before any part is added, so the wreck stays out of sight and out of the physics
  // while the car is whole.
  object.SetActive(false);
  object.SetLayer(layer::kGarbage);
  object.tag = tag::kBuildings;  // so that erasing the map clears it away
  auto& wreck = object.Add<CarExplosion>();
  car.carExplosion = wreck;
  wreck.blackmaterial = Charred();
  wreck.fireFx =
      AddLastFire(AddWreckPart(wreck, body.shell, {}, design.handling.mass / 2).Object(), body.shell->bounds.center);
  // The hull above takes half the design's mass, while panels and wheels have fixed ones. At 1200
  // kg the hull weighs 600 and four wheels add 100, so the parts need not sum to the car's mass.
  for (const Panel& panel : body.panels) AddWreckPart(wreck, panel.piece.mesh, panel.piece.center, kPanelMass);
  for (const Axle& axle : body.axles) {
    if (!axle.wheel) continue;
    AddWreckPart(wreck, axle.wheel, {axle.halfTrack, axle.radius, axle.z}, kWheelMass);
    // An axle with a half track of 0 has one wheel in the middle. A second would lie exactly
    // inside the first.
    if (axle.halfTrack > 0) AddWreckPart(wreck, axle.wheel, {-axle.halfTrack, axle.radius, axle.z}, kWheelMass);
  }
}

}  // namespace content
