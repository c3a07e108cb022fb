#pragma once

#include "combat/hud/ui_fill_bar_controller.h"
#include "combat/variables/linkable_variable.h"

namespace engine {
class Body;
class MeshRenderer;
class Text;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class Health;
struct HealthType;
class Trackable;
class TRNText;
class VehicleEngines3D;

// The float through which a gauge's material is told how full it is.
inline constexpr std::string_view kFillAmount = "_FillAmount";

// Shows a vehicle's speed as a number, and as a share of its top speed without boost.
class HUDSpeedDisplayController : public Component {
 public:
  Ref<VehicleEngines3D> engines;
  Ref<Body> rBody;
  Ref<MeshRenderer> speedBarRenderer;
  Ref<Text> speedText;
  Ref<Image> img;

 protected:
  void EachFrame() override;
};

// A bar that follows one kind of a vehicle's health.
class HealthFillBarController : public UIFillBarController {
 public:
  Asset<HealthType> healthType;
  Ref<Health> health;

 protected:
  void EachFrame() override;
};

// A bar that shows one variable of whatever it is given.
class LinkedUIBar : public Component {
 public:
  Ref<Image> barImage;
  std::string key;
  bool disableIfValueMissing = true;

  void Set(Ref<Trackable> trackable);
  void Set(const LinkableVariables& variables);
  void Set(float value);
};

// A text that shows one variable of whatever it is given.
class LinkedUIText : public Component {
 public:
  Ref<TRNText> text;
  std::string key;
  std::string valueNotFoundDisplay;

  void Set(Ref<Trackable> trackable);
  void Set(const LinkableVariables& variables);
  void Set(std::string_view value);
};

}  // namespace game::Ulvard::Terrolan
