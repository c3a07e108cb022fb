/*
 * Turns named kinds of ground into the GroundConfig that wheels read for grip, sound and spray.
 * AddSurface covers a single object, AddSurfaces a terrain with a config for each layer it
 * recognises, and DefaultGroundDetection the asphalt to fall back on. All of them go through
 * MakeSurface, which creates the particle systems under an owner object; the config only refers to
 * them, so it depends on that owner staying alive.
 */
#include "content/cars/surfaces.h"

#include "content/cars/car_sounds.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "driving/wheels/ground_detection.h"
#include "driving/wheels/terrain_ground_entity.h"
#include "engine/physics/terrain.h"

namespace content {
namespace {

using namespace palette;

// Wheels ask for particles at least a metre across, so the size over life is what keeps these small.
struct Spray {
  Color color;  // its alpha is a cloud's opacity
  float size;
  float lifetime;
  bool flecks = false;
};

// The sounds are kept as functions and not as clips, so the table can be constexpr and a clip is
// asked for only when a surface is made. A rolling spray is optional, a sliding one is not.
struct GroundRecipe {
  std::string_view name;
  float grip;
  Asset<SoundClip> (*rolling)();
  Asset<SoundClip> (*sliding)();
  std::optional<Spray> rollingSpray;
  Spray slidingSpray;
  bool heatsTyres = false;
};

constexpr Spray kTyreSmoke{kSnow.WithAlpha(0.3f), 3, 7};

// In the order of Ground.
constexpr GroundRecipe kGrounds[] = {
    {"Asphalt", 1, sounds::RoadRoll, sounds::TyreSqueal, {}, kTyreSmoke, true},
    {"Kerb", 0.95f, sounds::KerbRumble, sounds::TyreSqueal, {}, kTyreSmoke, true},
    {"Grass",
     0.8f,
     sounds::GrassRoll,
     sounds::LooseSlide,
     Spray{kLime, 1, 0.8f, true},
     {kDirt.Shaded(1.2f).WithAlpha(0.2f), 1.4f, 0.9f}},
    {"Dirt",
     0.72f,
     sounds::GravelRoll,
     sounds::LooseSlide,
     Spray{kTimber.WithAlpha(0.2f), 2.4f, 1.8f},
     {kTimber.WithAlpha(0.3f), 2.2f, 1.3f}},
    {"Sand",
     0.55f,
     sounds::GravelRoll,
     sounds::LooseSlide,
     Spray{kCream.WithAlpha(0.22f), 2.4f, 1.8f},
     {kCream.WithAlpha(0.3f), 2.2f, 1.3f}},
    {"Ice", 0.2f, sounds::IceHiss, sounds::IceHiss, {}, {kSnow, 1, 0.6f, true}},
};

ParticleSystem& AddSpray(SceneObject& owner, const Spray& spray) {
  ParticleSettings settings{.playsWhenEnabled = false,
                            .maxParticles = 400,
                            .lifetime = spray.lifetime,
                            .size = spray.size,
                            .spin = {-70, 70},
                            .color = spray.color};
  if (spray.flecks) {
    // Size is multiplied by this curve, so a fleck of size 1 is drawn from 0.13 down to 0.06. A
    // cloud of size 2.4 swells from 0.96 to 3.6.
    settings.sizeOverLife = {{0, 0.13f}, {1, 0.06f}};
    settings.gravity = 0.8f;
    // The upward drift throws the chips off the ground and the gravity above brings them back. A
    // cloud has drag instead, and slows as it spreads.
    settings.drift = kUp * 2.2f;
  } else {
    settings.sizeOverLife = {{0, 0.4f}, {0.3f, 1}, {1, 1.5f}};
    // The tint stays white so that only the opacity changes, on top of the alpha in the spray's
    // own colour.
    settings.colorOverLife = {{0, kWhite}, {0.35f, kWhite.WithAlpha(0.7f)}, {1, kWhite.WithAlpha(0)}};
    settings.drag = 2;
    settings.drift = kUp * 0.9f;
  }
  return AddParticles(owner, "Spray", std::move(settings), spray.flecks ? materials::Chip() : materials::Puff());
}

// The surface's particle systems go under `owner`.
Asset<GroundConfig> MakeSurface(SceneObject& owner, const GroundRecipe& recipe) {
  // Every call makes new particle systems, so two objects with the same ground do not share a
  // spray. Ground without a rolling spray gets a null IdleParticles.
  return MakeAsset(GroundConfig{.Caption = std::string(recipe.name),
                                .IdleAudioClip = recipe.rolling(),
                                .SlipAudioClip = recipe.sliding(),
                                .IdleParticles = recipe.rollingSpray ? &AddSpray(owner, *recipe.rollingSpray) : nullptr,
                                .SlipParticles = AddSpray(owner, recipe.slidingSpray),
                                .TemperatureDependent = recipe.heatsTyres,
                                .SpeedDependent = true,
                                .WheelStiffness = recipe.grip});
}

// The enum value is used directly as a row number, so a new Ground needs its row at the same
// position in the table.
Asset<GroundConfig> MakeSurface(SceneObject& owner, Ground ground) {
  return MakeSurface(owner, kGrounds[static_cast<int>(ground)]);
}

}  // namespace

void AddSurface(SceneObject& object, Ground ground) {
  object.Add<ObjectGroundEntity>().GroundConfig = MakeSurface(object, ground);
}

void AddSurfaces(Terrain& terrain, Ground otherwise) {
  SceneObject& object = terrain.Object();
  object.AddConfigured<TerrainGroundEntity>([&](TerrainGroundEntity& ground) {
    ground.DefaultConfig = MakeSurface(object, otherwise);
    const std::vector<TerrainLayer>& layers = terrain.Data().layers;
    for (uint8_t layer = 0; layer < layers.size(); ++layer) {
      // Layers are matched to rows by exact name. One called "Grass" gets the grass config; an
      // unknown name gets no entry and is left to DefaultConfig.
      const auto* recipe = std::ranges::find(kGrounds, layers[layer].name, &GroundRecipe::name);
      if (recipe != std::end(kGrounds))
        ground.GroundConfigs.push_back({layers[layer].name, layer, MakeSurface(object, *recipe)});
    }
    // Called last, once the default and all the layer configs are in place.
    ground.CacheDominantTextures();
  });
}

SceneObject& DefaultGroundDetection() {
  return Prototype("GroundDetection", [](SceneObject& root) {
    root.Add<GroundDetection>().DefaultGroundConfig = MakeSurface(root, Ground::Asphalt);
  });
}

}  // namespace content
