/*
 * Builds the sky's backdrop and the asteroid field. The planet and moon are ordinary scene objects
 * on a layer of their own: the main camera leaves that layer out, and a second camera, its child,
 * draws nothing else. A CopyTransform carries them along with the main camera, so they never come
 * nearer. The asteroid field stands apart from this: it makes one spawner for each kind of rock
 * and gives them all the same blockers, which must therefore be built first.
 */
#include "content/space/mission/heavens.h"

#include "combat/camera/camera_entity.h"
#include "combat/camera/set_camera_layer_mask.h"
#include "combat/origin/floating_origin_object.h"
#include "combat/scenario/mass_object_spawner.h"
#include "combat/utilities/placement.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/space/ships/ship_recipe.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace content::space {
namespace {

using namespace palette;

// Shared by the light and the globe shaders, so that the bright sides of planet and moon agree
// with the sunlight on the ships.
constexpr Vec3 kSunAngles{28, 62, 0};

// Takes the way to the sun, and then the body of a function that gives the colour of a point of the unit ball.
constexpr std::string_view kGlobeShader = R"(
vec3 Surface(vec3 p, vec3 base) {{ {3} }}

vec4 Shade(Fragment f) {{
  float sun = dot(f.normal, vec3({0:.3f}, {1:.3f}, {2:.3f}));
  float rim = pow(1.0 - abs(dot(f.normal, f.toEye)), 3.0);
  vec3 light = mix(vec3(0.02, 0.022, 0.06), vec3(0.85), smoothstep(-0.15, 0.75, sun));
  vec3 air = vec3(0.25, 0.45, 0.9) * rim * smoothstep(-0.45, 0.4, sun);
  return vec4(Surface(normalize(f.localPosition), f.color.rgb) * light + air, 1.0);
}}
)";

// The two sines bend the latitude a little, so that the bands waver. Dark bands are laid over pale
// ones: at the equator the bend is at most 0.032, sin(y * 11 + 2) stays above 0.7, and the colour
// is simply base * (0.5, 0.4, 0.8).
constexpr std::string_view kCloudBands = R"(
  float y = p.y + 0.02 * sin(p.x * 9.0 + p.y * 14.0) + 0.012 * sin(p.z * 17.0 + p.y * 31.0);
  float pale = smoothstep(0.1, 0.3, sin(y * 17.0) * sin(y * 5.0 + 1.0));
  float dark = smoothstep(0.55, 0.7, sin(y * 11.0 + 2.0));
  return mix(mix(base, vec3(0.75, 0.85, 0.8), 0.7 * pale), base * vec3(0.5, 0.4, 0.8), dark);)";

// Where the product of the sines passes 0.3 the base colour drops to 65%; below 0.2 it is left as
// it is.
constexpr std::string_view kSeas = R"(
  return base * (1.0 - 0.35 * smoothstep(0.2, 0.3, sin(p.x * 6.0 + 1.0) * sin(p.y * 7.0) * sin(p.z * 5.0 + 2.0)));)";

// Unlit, because the shader works out its own daylight. The sun's direction is written into the
// source as numbers, so turning the light later would not move the night side.
Asset<Material> GlobeMaterial(const std::string& name, std::string_view surface) {
  const Vec3 toSun = Euler(kSunAngles) * kBack;
  const std::string source = fmt::format(kGlobeShader, toSun.x, toSun.y, toSun.z, surface);
  return MakeAsset(Material{.name = name, .lit = false, .shader = MakeAsset(Shader{name, source})});
}

// The mesh runs from radius 1.3 to 2.2, but the shader is clear below 1.36 and beyond 2.08, so the
// straight edges of its 24 segments never show. A narrow gap is cut at 1.78. This source does not
// go through fmt, hence the single braces.
Asset<Material> RingMaterial() {
  return MakeAsset(Material{.name = "Planet Rings",
                            .blending = Blending::Transparent,
                            .lit = false,
                            .twoSided = true,
                            .shader = MakeAsset(Shader{"Planet Rings", R"(
vec4 Shade(Fragment f) {
  float r = length(f.localPosition);
  float edges = smoothstep(1.36, 1.4, r) * (1.0 - smoothstep(2.0, 2.08, r)) * smoothstep(0.015, 0.03, abs(r - 1.78));
  return vec4(f.color.rgb * 0.6, edges * (0.42 + 0.14 * sin(r * 47.0) + 0.08 * sin(r * 131.0)));
}
)"})});
}

void AddSun(Scene& scene) {
  SceneObject& sun = scene.Add("Sun", {}, kSunAngles);
  sun.Add<Light>(Light::Kind::Sun).color = kSunlight;
  auto& sky = sun.Add<Atmosphere>();
  // One colour from top to bottom, so that no horizon shows.
  sky.zenith = sky.horizon = sky.nadir = kNavy.Shaded(0.22f);
  sky.clouds = 0;
  sky.stars = 1;
  sky.skyLight = Lerp(kSteel, kSky, 0.15f);
  sky.groundLight = Lerp(kSteel, kPlum, 0.4f).Shaded(0.85f);
  sky.fogEnd = kInfinity;
}

void AddPlanet(Scene& scene, Camera& camera) {
  // Made on the first call and kept, so that loading the mission again reuses them.
  static const auto clouds = GlobeMaterial("Planet", kCloudBands), dust = GlobeMaterial("Moon", kSeas),
                    ice = RingMaterial();
  SceneObject& backdrop = scene.Add("Backdrop");
  auto& follow = backdrop.Add<CopyTransform>();
  follow.copyTarget = camera.Object();
  // With rotation copied too, the planet would stay fixed in the view however the ship turned.
  follow.copyRotation = false;
  follow.callOrder = 1;  // after the camera has moved

  // Offsets from the camera. The planet is about 3360 away and its rings reach 2.2 * 760 = 1672
  // from its centre, so it all lies between 1685 and 5035, inside the clip planes that AddHeavens
  // sets. Check those when moving or enlarging anything here.
  SceneObject& planet = backdrop.AddChild("Planet", {1500, 150, 3000}, {-14, 0, 20});
  planet.SetLocalScale(Vec3(760));
  AddModel(planet, SharedMesh("Planet", [] { return Ball(1, 48).Painted(kTeal); }), clouds);
  AddModel(planet, SharedMesh("Planet Rings", [] { return Lathe({{2.2f, 0}, {1.3f, 0}}, 24).Painted(kCream); }), ice);
  SceneObject& moon = backdrop.AddChild("Moon", {2600, 500, -2200});
  moon.SetLocalScale(Vec3(300));
  AddModel(moon, SharedMesh("Moon", [] { return Ball(1, 32).Painted(kPeach); }), dust);
  for (Renderer& renderer : Alive(backdrop.GetAllInChildren<Renderer>())) renderer.castsShadow = false;
  // Comes after the planet, rings and moon have joined the tree, as both camera masks go by this
  // layer.
  backdrop.SetLayerOfTree(layer::kBackdrop);
}

void ShowBackdrop(Camera& camera, SetCameraLayerMask::LayerMaskSettingMode mode) {
  auto& mask = camera.Object().Add<SetCameraLayerMask>();
  mask.FillFromHierarchy();
  mask.settingMode = mode;
  mask.layerNames = {"Backdrop"};
}

struct AsteroidKind {
  Color stone, ore;
  Vec3 fieldOffset;  // keeps the kinds' grids apart
  // The spawner's range of random scales. The model has radius 1, so they read roughly as radii in
  // the world.
  float smallest, largest;
};

// The index also seeds the shape and names the prototype, so swapping rows gives each colour
// another shape.
constexpr AsteroidKind kAsteroids[] = {{kStone, kSilver, {0, 0, 0}, 14, 42},
                                       {kDirt, kTangerine, {210, 90, 150}, 10, 34},
                                       {kSteel, kLilac, {-140, -110, 230}, 6, 22}};

// Of radius 1, with boulders and a few spikes of ore.
Model AsteroidModel(int kind) {
  const AsteroidKind& asteroid = kAsteroids[kind];
  // A fixed seed gives the same rock on every run. Painting draws from this stream before the
  // lumps do, so a change in either alters what follows.
  RandomStream random(kind + 7);
  Model model = Rock(1, kind + 11).PaintedBy([&](Vec3, Vec3) { return asteroid.stone.Shaded(random.Range(0.8f, 1)); });
  for (int lump = 0; lump < 4; ++lump) {
    const Quat outwards = random.Rotation();
    model += Box(Vec3(0.5f), 0.14f)
                 .Rotated(random.Rotation())
                 .At(outwards * kUp * 0.68f)
                 .Painted(asteroid.stone.Shaded(0.75f));
    // Moved first and turned afterwards, the reverse of the boulder above: the spike swings about
    // the rock's centre and so points straight outwards.
    model += Cone(0.1f, 0.4f, 0, 4).Faceted().At(kUp * 0.92f).Rotated(random.Rotation()).Painted(asteroid.ore);
  }
  return model;
}

SceneObject& Asteroid(int kind) {
  const std::string name = fmt::format("Asteroid {}", kind + 1);
  return Prototype(name, [=](SceneObject& rock) {
    AddModel(rock, SharedMesh(name, [kind] { return AsteroidModel(kind); })).castsShadow = false;
    // Slightly inside the rock's radius, so the tips of the ore spikes reach past it. It scales
    // with the rock: at scale 42 it is about 37.
    rock.Add<SphereCollider>(0.88f);
  });
}

// Clearings are given in the world but children are placed relative to the field, hence
// PointToLocal. With the field at (0, 0, 2300), a clearing at the origin lands at (0, 0, -2300).
// Sizes are passed on unchanged, which holds while the field is neither scaled nor turned.
Refs<MassObjectSpawnBlocker> AddBlockers(SceneObject& field, const Clearings& clearings) {
  Refs<MassObjectSpawnBlocker> blockers;
  for (const auto& [center, radius] : clearings.spheres) {
    auto& sphere = field.AddChild("Clearing", field.PointToLocal(center)).Add<MassObjectSpawnBlocker>();
    sphere.clearanceRadius = radius;
    blockers.push_back(sphere);
  }
  for (const Bounds& lane : clearings.lanes) {
    auto& box = field.AddChild("Lane", field.PointToLocal(lane.center)).Add<BoxSpawnBlocker>();
    box.width = lane.Size().x;
    box.height = lane.Size().y;
    box.length = lane.Size().z;
    blockers.push_back(box);
  }
  return blockers;
}

}  // namespace

SecondaryCamera& AddHeavens(Scene& scene, Camera& camera) {
  using Mode = SetCameraLayerMask::LayerMaskSettingMode;
  AddSun(scene);
  AddPlanet(scene, camera);
  // The backdrop camera has already drawn when this one starts, and clearing would wipe out the
  // planet.
  camera.background = Camera::Background::Keep;
  ShowBackdrop(camera, Mode::Exclude);

  auto& telescope = camera.Object().AddChild("Backdrop Camera").Add<Camera>();
  // Lower depth draws earlier, so the backdrop lies behind everything else.
  telescope.depth = camera.depth - 1;
  telescope.nearClip = 100;
  telescope.farClip = 6000;
  ShowBackdrop(telescope, Mode::Overwrite);
  auto& secondary = telescope.Object().Add<SecondaryCamera>();
  secondary.viewSettings = {{views::Chase(), true}, {views::Cockpit(), true}, {views::Overhead(), true}};
  return secondary;
}

void AddAsteroidField(Scene& scene, Vec3 center, const Clearings& clearings) {
  SceneObject& field = scene.Add("Asteroid Field", center);
  field.Add<FloatingOriginObject>();
  const Refs<MassObjectSpawnBlocker> blockers = AddBlockers(field, clearings);
  for (int kind = 0; kind < Count(kAsteroids); ++kind) {
    auto& spawner = field.AddChild("Asteroids", kAsteroids[kind].fieldOffset).Add<MassObjectSpawner>();
    spawner.prefab = Asteroid(kind);
    spawner.numX = spawner.numZ = 7;
    spawner.spacingX = spawner.spacingZ = 580;
    spawner.spacingY = 340;
    // Offsets stay under half the 580 between columns, so the centres of neighbours in a row
    // cannot meet.
    spawner.minRandomOffset = 120;
    spawner.maxRandomOffset = 260;
    spawner.minRandomScale = kAsteroids[kind].smallest;
    spawner.maxRandomScale = kAsteroids[kind].largest;
    spawner.maxScaleAmount = 1.7f;
    spawner.distanceCutoff = 2000;
    spawner.spawnBlockers = blockers;
  }
}

}  // namespace content::space
