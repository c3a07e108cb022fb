#pragma once

#include "combat/combat.h"

namespace engine {
class Image;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// A bar that fills from 0 to 1.
class UIFillBarController : public Component {
 public:
  Ref<Image> barFill;

  void SetFillAmount(float amount);
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
};

}  // namespace game::Ulvard::Terrolan
