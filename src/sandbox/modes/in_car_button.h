#pragma once

#include "app/game.h"

namespace engine {
class Button;
class Image;
struct Sprite;
}  // namespace engine

namespace game {

class CarEnterTrigger;
class CarsHolder;

// The HUD's enter button. It shows while the player stands at a vehicle, with a picture of that kind of vehicle.
class InCarButton : public Component {
 public:
  Ref<Image> icon;
  Asset<Sprite> carIcon, tankIcon, spaceshipIcon, turretIcon;

  // The latest CarsHolder that the player walked into.
  int currentIndex = 0;
  Ref<CarsHolder> currentCarsHolder;
  Ref<CarEnterTrigger> _activeCarTrigger;

  void Activate(Ref<CarEnterTrigger> trigger);
  void Deactivate();
  void OnClick();

 protected:
  void WhenCreated() override;

 private:
  void ShowIconFor(const CarEnterTrigger& trigger);

  Ref<Button> button;
};

// A trigger volume that shows the enter button while the player is inside, without naming a vehicle.
class CarsHolder : public Component {
 public:
  int index = 0;

 protected:
  void WhenOverlapBegins(Collider& other) override;
  void WhenOverlapEnds(Collider& other) override;
};

}  // namespace game
