#pragma once

#include "combat/combat.h"
#include "engine/ui/graphic.h"

namespace game::Ulvard::Terrolan {

// A bar in a menu, which can be put away together with its frame.
class MenuBarController : public Component {
 public:
  Ref<SceneObject> barParent;
  Ref<Image> bar;

  void EnableBar() { barParent->SetActive(true); }
  void DisableBar() { barParent->SetActive(false); }
  void SetValue(float value) { bar->fillAmount = Clamp01(value); }
};

}  // namespace game::Ulvard::Terrolan
