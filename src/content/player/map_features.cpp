/*
 * Puts a jetpack pickup and a portal into a scene. Each has a fixed root with the position and
 * heading, and below it a child that turns by a looping clip. Meshes are made by the model
 * functions and fetched by name through SharedMesh. The portal also gets a trigger volume with a
 * hidden loading screen, which stands in the scene as an object of its own.
 */
#include "content/player/map_features.h"

#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/model.h"
#include "content/kit/screen.h"
#include "content/kit/synth.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "player/movement/jetpack.h"
#include "player/services/portal_teleport.h"

namespace content {

namespace {

using namespace palette;

constexpr float kPortalRadius = 1.85f;
// The stones reach in to 1.95 - 0.21 = 1.74 from here, so the ring's lowest inner edge is at
// -0.04, about level with the ground, and the rest of those stones is buried.
constexpr Vec3 kPortalCenter{0, 1.7f, 0};
constexpr Vec3 kUpright{90, 0, 0};

// Turns its object evenly about that axis, for ever.
void AddSpin(SceneObject& object, Vec3 axis, float seconds) {
  // Meant for an axis along x, y or z, as each part of it scales a full turn. The clip sets the
  // object's angles outright, so both callers spin a child and leave the heading to its parent.
  AnimationClip spin{.length = seconds, .loops = true};
  // Ends at 360 degrees, which looks the same as 0, so the loop has no jump.
  const auto turn = [&](float share) { return Curve{{0, 0}, {seconds, 360 * share}}; };
  spin.poses.push_back({"", AnimationClip::Channel::Angles, turn(axis.x), turn(axis.y), turn(axis.z)});
  object.Add<ClipPlayer>(std::vector{MakeAsset(std::move(spin))}).playsWhenEnabled = true;
}

Model JetpackModel() {
  const Model tank{Capsule(0.15f, 0.66f, 10).Painted(kSky), Cone(0.12f, 0.2f, 0).At(kUp * 0.38f).Painted(kCherry),
                   Cylinder(0.156f, 0.07f, 10).At(kDown * 0.12f).Repeated(2, kUp * 0.24f).Painted(kSnow),
                   Cone(0.14f, 0.18f, 0.07f).At(kDown * 0.38f).Painted(kSlate),
                   Extrusion({{0, 0.05f}, {0.17f, -0.16f}, {0.17f, -0.34f}, {0, -0.22f}}, 0.03f)
                       .Turned({0, 90, 0})
                       .At(kRight * 0.13f)
                       .Painted(kCherry)};
  // Mirroring the finished tank puts the fins on the outside at both sides. The 0.19 is used again
  // for the nozzles in AddJetpackPickup.
  return {tank.At(kRight * 0.19f).Mirrored(), Box({0.3f, 0.46f, 0.18f}).Painted(kCharcoal),
          Cylinder(0.06f, 0.22f, 10).Turned(kUpright).At(kUp * 0.08f).Painted(kSignalYellow)};
}

Model PortalFrame() {
  constexpr int kStones = 14;
  const Model stone = Box({0.8f, 0.42f, 0.6f}, 0.08f).At(kUp * (kPortalRadius + 0.1f)).Painted(kPlum) +
                      Box({0.2f, 0.16f, 0.66f}).At(kUp * (kPortalRadius + 0.1f)).Painted(kSignalYellow);
  return {stone.Ringed(kStones, kForward).At(kPortalCenter),
          Cylinder(2.1f, 0.24f, 16).Scaled({1, 1, 0.55f}).Painted(kStone)};
}

Model PortalSwirl() {
  constexpr float kTwist = 75;  // degrees a metre
  constexpr int kArms = 8;
  const auto arms = [](Vec3 point, Vec3) {
    // The angle becomes a share of a turn, then an arm from 0 to 7: a quarter turn gives 0.25 * 8
    // = 2, which is even and so kPlasma. An even number of arms is needed, or two of one colour
    // would meet.
    return (FloorToInt(Wrap(std::atan2(point.x, point.z) / (2 * kPi), 1) * kArms) % 2 ? kLilac : kPlasma)
        .WithAlpha(0.8f);
  };
  std::vector<Vec2> profile;
  for (int ring = 6; ring >= 0; --ring) profile.emplace_back(kPortalRadius * static_cast<float>(ring) / 6, 0);
  // The order matters. Colours are set on straight wedges, the twist then bends them, from 0
  // degrees at the centre to 75 * 1.85 = 139 at the rim, and the flat disc is stood up last
  // because the twist is about kUp. The inner rings of the profile give the twist points to bend.
  return Lathe(profile, 2 * kArms)
      .PaintedBy(arms)
      .Warped([](Vec3 point) { return AngleAxis(kTwist * Length(point), kUp) * point; })
      .Turned(kUpright);
}

void AddTeleport(Scene& scene, Vec3 position, float heading) {
  SceneObject& volume = scene.Add("Portal Volume", position, {0, heading, 0});
  volume.SetLayer(layer::kIgnoreRays);
  volume.Add<BoxCollider>(Vec3{2.6f, 3, 0.5f}, kPortalCenter).SetTrigger();

  SceneObject& screen = AddCanvas(volume, "Portal Screen", 100);
  screen.SetActive(false);
  AddImage(screen, "Veil", Filling(-2), nullptr, kPlum.Shaded(0.45f));
  auto& teleport = volume.Add<PortalTeleport>();
  teleport.displayName = "The Trail";
  teleport.sceneToLoad = "Trail";
  teleport.fadeDuration = 0.5f;
  teleport.loadingScreen = screen;
  teleport.canvasGroup = screen.Add<CanvasGroup>();
  teleport.sceneText = AddText(screen, "Destination", Sized({800, 120}), "", {.size = 72, .bold = true});
}

}  // namespace

SceneObject& AddJetpackPickup(Scene& scene, Vec3 position, float heading) {
  constexpr Vec3 kFloating{0, 1.15f, 0};
  SceneObject& pickup = scene.Add("Jetpack Pickup", position, {0, heading, 0});
  pickup.SetLayer(layer::kIgnoreRays);
  pickup.Add<SphereCollider>(1.f, kFloating).SetTrigger();
  pickup.Add<JeckPackHolder>().Taken.Listen(pickup, [position] { audio::PlayAt(sounds::Pickup(), position); });
  AddModel(pickup, SharedMesh("Jetpack Pad", [] { return Torus(0.65f, 0.05f, 18).At(kUp * 0.04f).Painted(kPlasma); }),
           materials::Glow());

  SceneObject& pack = pickup.AddChild("Pack", kFloating);
  AddModel(pack, SharedMesh("Jetpack", JetpackModel), materials::Metal());
  AddSpin(pack, kUp, 4);
  for (const float side : {-0.19f, 0.19f}) {
    ParticleSettings& flame = AddFlames(pack.AddChild("Nozzle", {side, -0.48f, 0}), 0.12f).settings;
    flame.drift = kDown * 0.7f;
    // Keeps the flames with the nozzles as the pack turns.
    flame.inWorldSpace = false;
  }
  return pickup;
}

SceneObject& AddPortal(Scene& scene, Vec3 position, float heading) {
  SceneObject& portal = scene.Add("Portal", position, {0, heading, 0});
  const Asset<Mesh> frame = SharedMesh("Portal Frame", PortalFrame);
  AddModel(portal, frame);
  portal.tag = tag::kConcrete;
  portal.Add<MeshCollider>(frame);

  SceneObject& swirl = portal.AddChild("Swirl", kPortalCenter);
  AddModel(swirl, SharedMesh("Portal Swirl", PortalSwirl), materials::Translucent()).castsShadow = false;
  AddSpin(swirl, kForward, 5);
  // The volume is not a child of the portal, so moving the returned object later would leave the
  // teleport behind.
  AddTeleport(scene, position, heading);
  return portal;
}

}  // namespace content
