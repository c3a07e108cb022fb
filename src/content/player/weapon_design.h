#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/kit/model.h"
#include "engine/audio/sound_clip.h"

namespace content {

// How the left hand holds a weapon.
enum class Support {
  Cradle,    // from beneath, round a fore-end about 5 cm thick
  Foregrip,  // round an upright handle
  Cup,       // round the right hand
};

// How it is loaded, which decides the clips of the arms and of the weapon.
enum class Loading {
  Tool,      // it spends nothing: reloading is a slap on its side
  Magazine,  // from beneath
  Shells,    // one at a time
  Rocket,    // into the muzzle
};

// What its sliding part does.
enum class Cycling {
  None,
  Blowback,  // flies back with every shot
  Pump,      // the left hand works it after a shot
  Bolt,      // the right hand works it after a shot
};

// A piece of a weapon that moves, or that is picked from several. Its model is built around its own origin.
struct WeaponPiece {
  std::function<Model()> model{};
  Vec3 position{};
};

// A weapon as its designer sees it. Lengths are metres, at life size, in the weapon's own space: the origin is the
// middle of the right fist, which closes round an upright grip 3.5 cm wide, and the barrel points along +Z.
struct WeaponDesign {
  std::string name;
  std::function<Model()> body;
  std::function<Model()> glow{};  // lamps and screens, unlit
  WeaponPiece magazine{};         // or the shell or rocket that is loaded
  WeaponPiece slide{};
  WeaponPiece sight{};
  WeaponPiece lens{};  // of a telescope: opaque, but as clear as its paint while aiming
  WeaponPiece barrelTip{};
  WeaponPiece foregrip{};
  WeaponPiece laser{};

  Vec3 muzzle{0, 0.07f, 0.45f};
  Vec3 ejectionPort{0.03f, 0.07f, 0.08f};
  Vec3 leftHand{0, 0.03f, 0.24f};  // the middle of what it closes round
  Support support = Support::Cradle;
  Loading loading = Loading::Tool;
  Cycling cycling = Cycling::None;
  float slideTravel = 0.04f;

  Vec3 hip{0.17f, -0.2f, 0.42f};  // where the origin is carried, as the camera sees it
  // The eye while aiming, in the weapon's space. Without one the weapon only moves in a little.
  std::optional<Vec3> eye{};
  float zoom = 0.9f;         // of the field of view, while aiming
  float weaponZoom = 0.75f;  // the same for the camera that draws the weapon
  float kick = 0.5f;         // 1 is a rifle's
  float reloadTime = 1.2f;   // seconds; of one shell, for shells
  int rounds = 1;
  int roundsPerMinute = 150;
  float flash = 0;  // the muzzle flash's radius
  Asset<SoundClip> shot{};
};

}  // namespace content
