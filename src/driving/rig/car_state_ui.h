#pragma once

#include "driving/rig/initialize_player.h"
#include "engine/core/color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class DamageableObject;

// The dashboard: speed, gear, revs, turbo, boost, and the health of each wheel and of the engine. It needs a canvas of
// its own, which it hides while the player is on foot. Needles' angles are degrees anticlockwise.
class CarStateUI : public InitializePlayer {
 public:
  enum class RpmState { Low, Medium, High };

  static constexpr std::string_view NeutralGear = "N";
  static constexpr std::string_view RearGear = "R";

  float UpdateSpeedTime = 0;  // seconds between readings of the speed
  Ref<Text> CurrentSpeedText, CurrentGearText, MeasurementUnits;

  // These two and the gear take the colour of the revs.
  Ref<Image> GearCircleImage, ArrowImage;
  Color LowRpmColor, MediumRpmColor, HighRpmColor;
  float ChangeColorSpeed = 10;  // per second

  Ref<SceneObject> ArrowRotateTransform;
  float ZeroRpmArrowAngle = 0, MaxRpmArrowAnle = 0;
  Ref<Image> FillTachometrImage;
  float ZeroRpmFill = 0, MaxRpmFill = 0;

  Ref<SceneObject> TurboStateGO, TurboArrowTransform;
  float ZeroTurboAngle = 0, MaxTurboAngle = -90;

  Ref<SceneObject> BoostStateGO;
  Ref<Image> BoostFillImage;
  float ZeroBoostFillAmount = 0, MaxBoostFillAmount = 1;

  Color FullHPPartColor, HightHPPartColor, LowHPPartColor, DeadPartColor;
  float MaxLocalDistanceBetweenWheels = 20;  // from the middle of the schematic to its outermost wheel
  Ref<Image> WheelImageRef;                  // an instance of a template, copied for each wheel
  Ref<Image> EngineImage;

  // Its places on a split screen.
  Vec2 AnchorMinP1{1, 0.5f}, AnchorMaxP1{1, 0.5f}, AnchorPosP1{-20, 20};
  Vec2 AnchorMinP2{1, 0}, AnchorMaxP2{1, 0}, AnchorPosP2{-20, 20};
  float SplitScreenLocalScaleMultiplier = 0.7f;

  Refs<Image> WheelImages;  // in the order of the vehicle's wheels

  bool Initialize(Ref<Drosk::VehicleController> vehicle) override;
  void ViewController_OnOutFromCar(bool value);
  void OnChangeHealthPart(const DamageableObject& part, Image& image) const;

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void EachFrame() override;
  void WhenDisabled() override;

 private:
  void ForgetParts();
  void AddWheelImages();
  void Watch(DamageableObject& part, Image& image);

  void UpdateSpeed();
  void UpdateGear();
  void UpdateTachometr();
  void UpdateTurboAndBoost();
  Color ColorOf(RpmState state) const;
  void Tint(Color color);
  Routine ChangeColor(Color target);

  int CurrentGear = 0;
  float UpdateSpeedTimer = 0;
  RpmState CurrentRpmState = RpmState::Low;
  RoutineHandle colorChange;
  std::vector<std::pair<Ref<DamageableObject>, Subscription>> ActionsDict;
};

}  // namespace game
