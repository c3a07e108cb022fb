/*
 * Turns a weapon design into a scene object with its model pieces, attachments, sounds and
 * pictures. AddWeaponObject runs first and leaves an inactive object; FitWeapon then fills in the
 * weapon component added to it, and MuzzleOf finds the socket made along the way. AssetsOf and
 * Picture keep what they make in static maps keyed by the design's name, so two designs must not
 * share a name. The picture builders hold references to the design and may run long after these
 * calls return, which is why the design has to stay alive.
 */
#include "content/player/weapon_kit.h"

#include <map>

#include "content/kit/materials.h"
#include "content/player/clips/weapon_graphs.h"
#include "content/player/guns/ammunition.h"
#include "content/player/player_sounds.h"
#include "content/player/rig/arms.h"
#include "content/player/rig/feel.h"
#include "content/player/rig/rig_parts.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "player/character/animation_event_handlers.h"
#include "player/character/character.h"
#include "player/weapons/attachment_manager.h"
#include "player/weapons/laser_sight.h"
#include "player/weapons/muzzle.h"
#include "player/weapons/scope.h"

namespace content {

namespace {

// The look sensitivity at the hip; aiming scales it with the zoom.
constexpr float kHipSensitivity = 0.2f;

// What is made once for each design.
struct WeaponAssets {
  WeaponGraphs graphs;
  Asset<SoundClip> reload, reloadEmpty, cycle;
};

// try_emplace puts in an empty entry the first time a name is seen, and only then are the graphs
// and sounds made. A later design with the same name would get the first one's assets. A std::map
// does not move its entries, so the returned reference stays valid while other weapons are added.
const WeaponAssets& AssetsOf(const WeaponDesign& design) {
  static std::map<std::string, WeaponAssets> made;
  const auto [entry, isNew] = made.try_emplace(design.name);
  if (isNew) {
    entry->second = {GraphsOf(design), sounds::Reloading(design, false), sounds::Reloading(design, true),
                     sounds::Cycling(design)};
  }
  return entry->second;
}

// A piece without a model becomes an empty Model, so callers can list optional pieces without
// testing each one.
Model Placed(const WeaponPiece& piece) { return piece.model ? piece.model().At(piece.position) : Model{}; }

// Everything but the attachments.
Model Frame(const WeaponDesign& design) { return {design.body(), Placed({design.glow}), Placed(design.slide)}; }

// A side view. `draw` runs when it is first shown.
Asset<Sprite> Picture(const std::string& name, std::function<Asset<Mesh>()> draw) {
  static std::map<std::string, Asset<Sprite>> made;
  // The reference points into the map, so the assignment below fills the entry itself. On a later
  // call with the same name `draw` is dropped without being used.
  Asset<Sprite>& sprite = made[name];
  if (!sprite) {
    // The heading of 270 degrees sets the barrel, which lies along +Z, across the wide side of the
    // picture.
    const Texture texture{.name = name, .width = 256, .height = 128, .portrait = {std::move(draw), {6, 270, 0}}};
    sprite = MakeAsset(Sprite{.texture = MakeAsset(texture)});
  }
  return sprite;
}

// One layer of the weapon's picture. Specks at the corners of the whole weapon frame every layer alike.
Asset<Sprite> PictureLayer(const WeaponDesign& design, const std::string& layerName, std::function<Model()> build) {
  // `build` is copied because the parameter is gone by the time the picture is drawn. The design
  // is held by reference and must still exist then.
  return Picture(design.name + " " + layerName, [&design, build] {
    const Bounds whole = WeaponMesh(design)->bounds;
    // One speck at the lowest corner is doubled along each of the three axes, 1 to 2 to 4 to 8,
    // with the full size as the step. That leaves one at each corner of the box, and they are too
    // small to be noticed in the picture.
    const Model speck = Box(Vec3(0.0001f), 0).At(whole.Min());
    const Vec3 size = whole.Size();
    return (build() + speck.Repeated(2, kRight * size).Repeated(2, kUp * size).Repeated(2, kForward * size)).ToMesh();
  });
}

// The child is made even when the piece has no model, so it can still carry a component. The mesh
// goes by the design's and the piece's name, so the pieces of one design need names of their own.
SceneObject& AddPiece(SceneObject& parent, const WeaponDesign& design, const std::string& name,
                      const WeaponPiece& piece, Asset<Material> material = materials::Metal()) {
  SceneObject& object = parent.AddChild(name, piece.position);
  if (piece.model) AddViewModel(object, SharedMesh(design.name + " " + name, piece.model), std::move(material));
  return object;
}

// The sprite's lambda keeps a reference to `piece`, so pass a member of the design and not a
// temporary. Without a model the component is still added, but its sprite is left alone.
template <class T>
T& AddAttachment(SceneObject& weapon, const WeaponDesign& design, const std::string& name, const WeaponPiece& piece) {
  T& attachment = AddPiece(weapon, design, name, piece).Add<T>();
  if (piece.model) attachment.sprite = PictureLayer(design, name, [&piece] { return Placed(piece); });
  return attachment;
}

// The scope sits on its own "Sights" object, which exists even for a design with neither lens nor
// sight.
Scope& AddScope(SceneObject& weapon, const WeaponDesign& design) {
  SceneObject& mount = weapon.AddChild("Sights");
  auto& scope = mount.Add<Scope>();
  scope.fieldOfViewMultiplierAim = design.zoom;
  // Without design.eye the weapon's view takes the same multiplier as the world's.
  scope.fieldOfViewMultiplierAimWeapon = design.eye ? design.weaponZoom : design.zoom;
  // A zoom of 0.5 gives 0.2 * 0.5 * 0.9 = 0.09, so the narrower the view, the slower it turns.
  scope.multiplierMouseSensitivity = kHipSensitivity * design.zoom * 0.9f;
  // A weapon loaded with single shells keeps 0.75 of its spread, any other 0.15.
  scope.multiplierSpread = design.loading == Loading::Shells ? 0.75f : 0.15f;
  if (design.lens.model) {
    AddPiece(mount, design, "Lens", design.lens, materials::Translucent());
    scope.materialIndex = 0;
    scope.materialHidden = materials::Metal();
    scope.swayMultiplier = 0.6f;
  }
  AddPiece(mount, design, "Sight", design.sight);
  if (design.sight.model) scope.sprite = PictureLayer(design, "Sight", [&design] { return Placed(design.sight); });
  return scope;
}

Muzzle& AddMuzzle(SceneObject& weapon, const WeaponDesign& design) {
  auto& muzzle = AddAttachment<Muzzle>(weapon, design, "Barrel Tip", design.barrelTip);
  muzzle.socket = weapon.AddChild(part::kMuzzleSocket, design.muzzle);
  muzzle.audioClipFire = design.shot;
  // With a flash of 0 the particle and light prefabs stay unset.
  if (design.flash > 0) {
    muzzle.prefabFlashParticles = MuzzleFlash(design.flash);
    muzzle.flashParticlesCount = 12;
    muzzle.prefabFlashLight = MuzzleLight();
    muzzle.flashLightDuration = 0.04f;
    muzzle.flashLightOffset = {0, 0.1f, 0.1f};
  }
  return muzzle;
}

// laserTransform is the inner of two nested objects, "Beam" below "Beam Length", and the visible
// rod hangs on it.
LaserBehaviour& AddLaser(SceneObject& weapon, const WeaponDesign& design) {
  auto& laser = AddAttachment<Tolvane::Karvesk::Laser>(weapon, design, "Laser", design.laser);
  laser.laserTransform = laser.Object().AddChild("Beam Length").AddChild("Beam");
  laser.beamMaxDistance = 50;
  laser.toggleClip = sounds::DryFire();
  // The rod runs one unit from the origin along +Z, so a scale of n along that axis makes a beam n
  // long. It depends on no design, and its mesh name leaves the design out.
  const auto beam = [] { return Rod(kZero, kForward, 0.0011f, 4).Painted(palette::kCherry.WithAlpha(0.55f)); };
  AddViewModel(*laser.laserTransform, SharedMesh("Laser Sight Beam", beam), materials::Translucent());
  return laser;
}

void AddAttachments(SceneObject& weapon, const WeaponDesign& design) {
  auto& manager = weapon.Add<WeaponAttachmentManager>();
  // Nothing is drawn by lot: each array below holds one entry at most, and index 0 is that entry
  // for the laser and the grip.
  manager.muzzleIndexRandom = manager.laserIndexRandom = manager.gripIndexRandom = manager.magazineIndexRandom = false;
  manager.laserIndex = manager.gripIndex = 0;
  manager.scopeDefaultBehaviour = AddScope(weapon, design);
  manager.muzzleArray = {AddMuzzle(weapon, design)};
  if (design.laser.model) manager.laserArray = {AddLaser(weapon, design)};
  if (design.foregrip.model) manager.gripArray = {AddAttachment<Grip>(weapon, design, "Foregrip", design.foregrip)};

  // Unlike the laser and the foregrip, the magazine is added even without a model, because it
  // carries the number of rounds.
  auto& magazine = AddAttachment<Magazine>(weapon, design, part::kMagazine, design.magazine);
  magazine.ammunitionTotal = design.rounds;
  if (design.loading == Loading::Shells) magazine.sprite = nullptr;  // it lies inside
  manager.magazineArray = {magazine};
}

}  // namespace

// The inventory must already have a child for this slot. The weapon hangs below it under the
// design's name.
SceneObject& AddWeaponObject(Character& character, int slot, const WeaponDesign& design) {
  SceneObject& weapon = character.inventory->Object().Child(slot)->AddChild(design.name);
  // Switched off before anything is added, so the components below join an inactive object and
  // their fields can be set before it is first shown.
  weapon.SetActive(false);
  weapon.Add<Animator>(AssetsOf(design).graphs.weapon).realTime = true;
  weapon.Add<WeaponAnimationEventHandler>();
  FillItemData(weapon.Add<ItemAnimationData>(), design);

  // Body and glow are bare models, wrapped here as pieces without a position of their own.
  AddPiece(weapon, design, "Body", {design.body});
  AddPiece(weapon, design, "Glow", {design.glow}, materials::Glow());
  AddPiece(weapon, design, part::kSlide, design.slide);
  AddAttachments(weapon, design);
  return weapon;
}

// Call it once, after AddWeaponObject and on the same object, as AddWeapon does. A second call
// would add another "Ejection Port".
void FitWeapon(Tolvane::Karvesk::Weapon& weapon, const WeaponDesign& design) {
  const WeaponAssets& assets = AssetsOf(design);
  weapon.weaponName = design.name;
  weapon.icon = WeaponIcon(design);
  weapon.spriteBody = PictureLayer(design, "Frame", [&design] { return Frame(design); });
  weapon.controller = assets.graphs.arms;
  weapon.roundsPerMinutes = design.roundsPerMinute;
  // Pump and bolt weapons are both worked by hand between shots, so they share one flag.
  weapon.boltAction = design.cycling == Cycling::Pump || design.cycling == Cycling::Bolt;
  weapon.cycledReload = design.loading == Loading::Shells;
  weapon.canReloadWhenFull = design.loading == Loading::Tool;
  weapon.canReloadAimed = false;
  weapon.socketEjection = weapon.Object().AddChild("Ejection Port", design.ejectionPort);

  weapon.audioClipHolster = weapon.audioClipReloadOpen = sounds::Rustle();
  weapon.audioClipUnholster = sounds::Draw();
  weapon.audioClipFireEmpty = sounds::DryFire();
  weapon.audioClipBoltAction = assets.cycle;
  // Shells go in one at a time, so that reload is pieced together from open, insert and close
  // sounds, with `assets.reload` as the insert. Other weapons have one clip for the whole reload
  // and another for a reload from empty.
  if (weapon.cycledReload) {
    weapon.audioClipReloadInsert = assets.reload;
    weapon.audioClipReloadClose = sounds::Latch();
  } else {
    weapon.audioClipReload = assets.reload;
    weapon.audioClipReloadEmpty = assets.reloadEmpty;
  }
}

// The result of the search is dereferenced, so the weapon must have been built by AddWeaponObject,
// which makes the socket.
SceneObject& MuzzleOf(Tolvane::Karvesk::Weapon& weapon) { return *weapon.Object().FindChild(part::kMuzzleSocket); }

// PictureLayer frames its layers by the bounds of this mesh. A new kind of piece has to be listed
// here too, or its layer could reach past the common frame.
Asset<Mesh> WeaponMesh(const WeaponDesign& design) {
  return SharedMesh(design.name + " Whole", [&] {
    return Model{Frame(design),           Placed(design.magazine), Placed(design.sight), Placed(design.barrelTip),
                 Placed(design.foregrip), Placed(design.laser)};
  });
}

// The bare design name is the key here, while layers add a space and their own name, so both can
// live in Picture's map.
Asset<Sprite> WeaponIcon(const WeaponDesign& design) {
  return Picture(design.name, [&design] { return WeaponMesh(design); });
}

}  // namespace content
