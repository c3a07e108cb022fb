#pragma once

#include "engine/core/color.h"
#include "player/hud/element.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace game {

// The rounds in the weapon and the grenades left. A tool, which spends nothing, shows no count.
class AmmunitionReadout : public Tolvane::Karvesk::Interface::Element {
 public:
  Ref<Text> current, total, grenades;
  Color plentyColor, lowColor;

 protected:
  void Tick() override;
};

// Four ticks that spread with walking and with each shot. They fade while the player looks through a gun's sights
// or cannot fire.
class Crosshair : public Tolvane::Karvesk::Interface::Element {
 public:
  Refs<UiRect> ticks;  // each moves outwards from where it was placed
  Ref<CanvasGroup> fader;
  float restGap = 9;  // canvas units
  float walkingGap = 6;
  float shotGap = 9;

 protected:
  void Tick() override;

 private:
  float gap = restGap;
  int roundsBefore = 0;
};

// Shows a card for as long as the player asks for help.
class TutorialCard : public Tolvane::Karvesk::Interface::Element {
 public:
  Ref<SceneObject> card;

 protected:
  void Tick() override;
};

// Flashes an image when the health on show drops, and keeps it faintly there while little is left.
class HurtFlash : public Component {
 public:
  Ref<Image> image;

 protected:
  void EachFrame() override;

 private:
  float healthBefore = 0;
  float flash = 0;
};

}  // namespace game
