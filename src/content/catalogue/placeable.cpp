/*
 * Turns a description of a lifeless thing into a kind that can be spawned. AsPiece and AsProp
 * differ only in mobility; both go through AsKind, which stores the description and wraps it in a
 * recipe. When run, the recipe adds colliders, a body that can be grabbed, the visible parts and
 * the burning, in that order.
 */
#include "content/catalogue/placeable.h"

#include "content/kit/icons.h"
#include "content/kit/materials.h"
#include "content/kit/synth.h"
#include "content/sandbox/fire_effects.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "sandbox/elements/burnable_object.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"
#include "sandbox/scenery/knock_sound.h"

namespace content {
namespace {

enum class Mobility { Fixed, Loose };

constexpr Vec3 kIconView{20, 212, 0};
constexpr float kCharredShade = 0.25f;

// The part keeps the meshes of one type apart, as in "Body" and "Ramp", so each part needs its own
// word.
Asset<Mesh> MeshOf(const Placeable& thing, std::string_view part, const std::function<Model()>& build) {
  return SharedMesh(fmt::format("{} {}", NameOf(thing.type), part), build);
}

// Portraits are opaque, so glass shows as a pale pane.
Model Whole(const Placeable& thing) {
  Model whole = thing.model();
  if (thing.glass) whole += thing.glass();
  if (thing.lamps) whole += thing.lamps();
  return whole;
}

// Returns the body's renderer alone. Glass and lamps are children with materials of their own, so
// scorching does not darken them.
MeshRenderer& AddLooks(SceneObject& root, const Placeable& thing) {
  if (thing.glass) {
    AddModel(root.AddChild("Glass"), MeshOf(thing, "Glass", thing.glass), materials::Glass()).castsShadow = false;
  }
  if (thing.lamps) AddModel(root.AddChild("Lamps"), MeshOf(thing, "Lamps", thing.lamps), materials::Glow());
  return AddModel(root, MeshOf(thing, "Body", thing.model));
}

void AddSolids(SceneObject& root, const Placeable& thing) {
  for (const Block& solid : thing.solids) root.Add<BoxCollider>(solid.size, solid.Center());
  if (!thing.ramp) return;
  // The block is captured by value, so the function does not depend on the description staying
  // alive.
  const auto wedge = [ramp = *thing.ramp] { return Wedge(ramp.size).Turned({0, 180, 0}).At(ramp.Center()); };
  root.Add<MeshCollider>(MeshOf(thing, "Ramp", wedge));
}

// A fixed thing starts kinematic, and the three flags that the grabbing code reads all follow the
// same choice.
void MakeGrabbable(SceneObject& root, const Placeable& thing, Mobility mobility) {
  const bool fixed = mobility == Mobility::Fixed;
  root.Add<Body>(BodySettings{
      .mass = thing.mass, .drag = 0.05f, .angularDrag = fixed ? 3 : 0.4f, .kinematic = fixed, .interpolated = true});

  auto& grabbable = root.Add<InteractableGravyObject>();
  grabbable.isKinematicable = fixed;
  grabbable.setRbKinematicOnCollision = fixed;
  grabbable.setVelocityZero = fixed;
  if (thing.centerOfMass) grabbable.cm = root.AddChild("Center Of Mass", *thing.centerOfMass);

  root.Add<KnockSound>().source = AddSound(root, thing.metal ? sounds::Clang() : sounds::Thud());
}

// It blackens as it burns, and falls to ashes.
void MakeBurnable(SceneObject& root, MeshRenderer& looks) {
  // Read from the body's mesh, so the looks must have been added before.
  const Bounds extent = looks.mesh->bounds;
  auto& burnable = root.Add<BurnableObject>();
  burnable.fireFx = AddBlaze(root, extent);
  // The health at this moment counts as full. At half of it the shade is halfway between 0.25 and
  // 1, or 0.625; at 0 the ashes fall too.
  burnable.Scorched.Listen(looks, [&looks, extent, fullHealth = burnable.health](float health) {
    looks.Set(kColor, kWhite.Shaded(Lerp(kCharredShade, 1.f, health / fullHealth)));
    if (health <= 0) ScatterAshes(looks.Object(), extent);
  });
}

Kind AsKind(Placeable description, Mobility mobility) {
  // Recipe and portrait share this one copy, which keeps the description alive for as long as
  // either exists. The parameter is moved from and must not be read below.
  const Asset<Placeable> thing = MakeAsset(std::move(description));
  const std::string name(NameOf(thing->type));
  const Recipe recipe = [thing, mobility](SceneObject& root) {
    root.tag = tag::kBuildings;
    root.SetLayer(layer::kGravyGunObject);
    AddSolids(root, *thing);
    MakeGrabbable(root, *thing, mobility);
    MakeBurnable(root, AddLooks(root, *thing));
  };
  return {.type = thing->type,
          .label = thing->label,
          .tab = Tab::Buildings,
          .lock = thing->lock,
          .prototype = [name, recipe]() -> SceneObject& { return Prototype(name, recipe); },
          .icon = Portrait(
              name, [thing] { return Whole(*thing).ToMesh(); }, kIconView)};
}

}  // namespace

Model Slab(Block block, Color color, float bevel) { return Box(block.size, bevel).Painted(color).At(block.Center()); }

Model Slabs(const Blocks& blocks, Color color, float bevel) {
  Model slabs;
  for (const Block& block : blocks) slabs += Slab(block, color, bevel);
  return slabs;
}

Kind AsPiece(Placeable piece) { return AsKind(std::move(piece), Mobility::Fixed); }
Kind AsProp(Placeable prop) { return AsKind(std::move(prop), Mobility::Loose); }

}  // namespace content
