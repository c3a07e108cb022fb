/*
 * Turns the description of a body into scene objects: a shell, an optional glow, panels that can
 * be torn off, and glass and lamps that can be shattered. Every piece becomes a child object
 * placed at the piece's centre, and components that hold its damage settings are added to it.
 * Lamps are set up in layers, a general setup first and then changes for head lamps or the beacon,
 * so the order of these calls matters. The materials are created once and shared between vehicles.
 */
#include "content/cars/recipes/vehicle_recipe.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "driving/damage/detachable_object.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"

namespace content {
namespace {

Asset<Material> Tinted(std::string name, float shade, float gloss) {
  return MakeAsset(Material{.name = std::move(name), .properties = {{kColor, kWhite.Shaded(shade)}, {kGloss, gloss}}});
}

// Created on the first call and then returned to every caller, so a change to this material would
// show on all unlit lamps.
Asset<Material> DarkLens() {
  static const auto material = Tinted("Dark Lens", 0.6f, 0.9f);
  return material;
}

Asset<Material> BrokenLens() {
  static const auto material = Tinted("Broken Lens", 0.18f, 0);
  return material;
}

Asset<Material> LitLens() {
  // Not lit by the scene, so the lens keeps its glow in the dark.
  static const auto material =
      MakeAsset(Material{.name = "Lit Lens", .lit = false, .properties = {{kEmission, Color{0.5f, 0.25f, 0.14f}}}});
  return material;
}

// The view must already have its normal material, because the first one in its list is stored here
// as the look of unbroken glass. An empty list is not allowed.
void MakeBreakable(GlassDO& glass, MeshRenderer& view, float health, float shards) {
  view.castsShadow = false;
  glass.Health = health;
  glass.Renderer = view;
  glass.Materials = view.materials;
  glass.DefaultGlassMaterial = view.materials.front();
  glass.DestroyClip = sounds::GlassBreak();
  glass.ShardsParticles = AddParticles(glass.Object(), "Shards",
                                       {.duration = 0.1f,
                                        .bursts = {{0, shards}},
                                        .shape = ParticleSettings::Shape::Sphere,
                                        .radius = Length(view.mesh->bounds.extents) / 2,
                                        .lifetime = {0.5f, 0.9f},
                                        .speed = {1, 3.5f},
                                        .size = {0.06f, 0.15f},
                                        .spin = {-500, 500},
                                        .color = palette::kIce,
                                        .gravity = 1,
                                        .drift = kUp * 1.5f},
                                       materials::Chip());
  // Kept inactive, so that no shards fly when the vehicle is built.
  glass.ShardsParticles->Object().SetActive(false);
}

// `origin` is the parent's own position in the body's coordinates, and stays zero for glass
// attached to the root.
void AddPane(SceneObject& parent, const Piece& pane, Vec3 origin = {}) {
  MeshRenderer& view = AddPiece(parent, "Pane", pane, materials::Glass(), origin);
  // A pane has far less health than a lamp, 0.35 against 3, but throws 26 shards instead of 7.
  MakeBreakable(view.Object().Add<GlassDO>(), view, 0.35f, 26);
}

void AddHeadLight(LightObject& lamp) {
  lamp.IsSoftSwitch = true;
  lamp.Intensity = 1;
  lamp.OffSwitchSpeed = 4;
  // Replaces the material that AddLamp has set, so this function must run after it.
  lamp.OnLightMaterial = CarPaint();
  // The beam starts 0.2 ahead of the lens, dips by 8 degrees and is inactive at first.
  SceneObject& beam = lamp.Object().AddChild("Beam", kForward * 0.2f, {8, 0, 0});
  beam.SetActive(false);
  lamp.LightGO = beam.Add<Light>(Light::Kind::Spot);
  lamp.LightGO->color = palette::kSunlight;
  lamp.LightGO->intensity = 2;
  lamp.LightGO->range = 28;
  lamp.LightGO->spotAngle = 60;
}

LightObject& AddLamp(SceneObject& root, const Piece& lens) {
  // The dark lens is the unlit state, and MakeBreakable records it as the default. Another
  // material here would change what the lamp looks like when off.
  MeshRenderer& view = AddPiece(root, "Lamp", lens, DarkLens());
  auto& lamp = view.Object().Add<LightObject>();
  MakeBreakable(lamp, view, 3, 7);
  lamp.OnLightMaterial = LitLens();
  lamp.BrokenGlassMaterial = BrokenLens();
  return lamp;
}

void AddPanel(SceneObject& root, const Panel& panel) {
  MeshRenderer& view = AddPiece(root, panel.name, panel.piece, CarPaint());
  view.Object().SetLayer(root.Layer());
  view.Object().tag = tag::kBuildings;  // so that erasing the map also clears one that was torn off
  // Added disabled: while the panel is attached, the collider takes no part in collisions.
  AddLooseCollider(view);
  // The window is a child of the panel and so goes with it when it comes off. Its position has to
  // be relative to the panel: with centres at heights 1.1 and 0.7 it is 0.4 up.
  if (panel.window.mesh) AddPane(view.Object(), panel.window, panel.piece.center);

  auto& part = view.Object().Add<DetachableObject>();
  part.Mass = 12;
  part.Drag = 0.2f;
  part.LooseForce = panel.toughness;
  part.BreakForce = 1500;
  part.SetNewLayerAfterDetach = true;
  part.LayerAfterDetach = {layer::kGarbage};
  // The hinge is given in the body's coordinates and is made relative to the panel's centre. The
  // spring pulls towards half the swing, so a panel that can open by 70 degrees tends to hang at
  // 35.
  part.Joints = {{.hingeAnchor = panel.hinge - panel.piece.center,
                  .hingeAxis = panel.axis,
                  .useLimits = true,
                  .maxLimit = panel.swing,
                  .bounciness = 0.3f,
                  .useSpring = true,
                  .springTargetPosition = panel.swing / 2,
                  .springForce = 150,
                  .springDamper = 4}};
  const Vec3 half = panel.piece.mesh->bounds.extents;
  // Takes the longer horizontal side, with ties going to Z. A door with half sizes of 0.03 in X
  // and 0.5 in Z is checked at 0.35 to the front and to the rear of its centre.
  const Vec3 end = half.x > half.z ? kRight * half.x : kForward * half.z;
  part.DamageCheckPoints = {end * 0.7f, end * -0.7f};
}

Asset<AnimatorGraph> BeaconGraph() {
  using Test = AnimatorGraph::Test::Kind;
  static const auto graph = [] {
    AnimationClip dark{.name = "Dark"}, flashing{.name = "Flashing", .length = 0.6f, .loops = true};
    dark.Show("Red", Curve::Constant(0)).Show("Blue", Curve::Constant(0));
    // The two curves run in opposite directions over 0.6 seconds, so one colour takes over from
    // the other. The names must be those of the child objects that AddBeacon creates.
    flashing.Show("Red", {{0, 1}, {0.6f, 0}}).Show("Blue", {{0, 0}, {0.6f, 1}});
    const auto darkClip = MakeAsset(dark);
    // Broken reuses the dark clip, and no transition names it as its start, so switching the light
    // on again does not bring back the flashing.
    return MakeAsset(
        AnimatorGraph{{{.name = "Beacon",
                        .states = {{"Dark", darkClip}, {"Flashing", MakeAsset(flashing)}, {"Broken", darkClip}},
                        .transitions = {{"", "Broken", {{"IsBroken", Test::IsTrue}}},
                                        {"Dark", "Flashing", {{"LightIsOn", Test::IsTrue}}},
                                        {"Flashing", "Dark", {{"LightIsOn", Test::IsFalse}}}}}}});
  }();
  return graph;
}

}  // namespace

// One material serves every livery: it is plain white and takes no colour, as the paint is part of
// the models.
Asset<Material> CarPaint() {
  static const auto material = Tinted("Car Paint", 1, 0.5f);
  return material;
}

MeshRenderer& AddPiece(SceneObject& parent, std::string name, const Piece& piece, Asset<Material> material,
                       Vec3 origin) {
  // The piece's centre becomes the object's position, so the object turns about its own middle.
  // `origin` is subtracted because a child's position is relative to its parent.
  return AddModel(parent.AddChild(std::move(name), piece.center - origin), piece.mesh, std::move(material));
}

void AddLooseCollider(MeshRenderer& view) {
  // Thin sheets get at least this size along each axis: a panel 0.02 thick has a collider 0.1
  // thick.
  constexpr Vec3 kThinnest{0.1f};
  const Bounds& extent = view.mesh->bounds;
  view.Object().Add<BoxCollider>(glm::max(extent.Size(), kThinnest), extent.center).SetEnabled(false);
}

// Handles the looks and the breakable parts. Collision boxes, axles, driver, engine and exhausts
// are not read here. The shell is returned so that the caller can go on working with it.
MeshRenderer& AddBodywork(SceneObject& root, const Bodywork& body) {
  MeshRenderer& shell = AddModel(root.AddChild("Shell"), body.shell, CarPaint());
  if (body.glow.mesh) AddPiece(root, "Glow", body.glow, materials::Glow()).castsShadow = false;
  for (const Panel& panel : body.panels) AddPanel(root, panel);
  for (const Piece& pane : body.panes) AddPane(root, pane);
  // One entry makes one lamp object, so lenses joined in a single model light up and break
  // together.
  for (const auto& [type, lens] : body.lamps) {
    LightObject& lamp = AddLamp(root, lens);
    lamp.CarLightType = type;
    // Main lamps alone get a beam. This has to follow AddLamp, whose lit material it replaces.
    if (type == CarLightType::Main) AddHeadLight(lamp);
  }
  return shell;
}

void AddBeacon(SceneObject& root, Vec3 position) {
  const auto lens = [](float x, Color color) { return Box({0.5f, 0.16f, 0.26f}, 0.05f).Painted(color).At({x, 0, 0}); };
  static const Model red = lens(-0.28f, palette::kCherry), blue = lens(0.28f, palette::kCobalt);
  // The flashes are a tenth larger, so they cover the lenses instead of sharing their surfaces.
  // These pieces are static and reused by later beacons.
  static const Piece bar = red + blue, redFlash = red.Scaled(1.1f), blueFlash = blue.Scaled(1.1f);
  LightObject& lamp = AddLamp(root, bar);
  // The bar is symmetrical about its origin, so the flashes can be added below without an
  // `origin`. They are children and follow the bar to its place.
  lamp.Object().SetLocalPosition(position);
  // Overrides the glowing material from AddLamp: the bar itself stays dark when switched on, and
  // the light comes from the flashes.
  lamp.OnLightMaterial = DarkLens();
  lamp.EnableOnStart = true;
  AddPiece(lamp.Object(), "Red", redFlash, LitLens());
  AddPiece(lamp.Object(), "Blue", blueFlash, LitLens());
  lamp.Object().Add<Animator>(BeaconGraph());
}

}  // namespace content
