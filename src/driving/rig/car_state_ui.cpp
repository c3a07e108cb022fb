/*
 * Keeps a dashboard in step with the vehicle it is bound to. Binding rebuilds the schematic of the
 * wheels and subscribes to the health of each part, so those pictures change on events, while
 * speed, gear, revs, turbo and boost are polled from the frame update. The last gear and the last
 * band of revs are remembered, so that their text and colour are touched only when they change.
 */
#include "driving/rig/car_state_ui.h"

#include "driving/common/driving_settings.h"
#include "driving/vehicles/car_controller.h"
#include "driving/wheels/wheel.h"
#include "engine/scene/template.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "sandbox/modes/view_controller.h"

namespace game {
namespace {

// How far below the limiter the revs change colour.
constexpr float kHighRpmMargin = 300, kMediumRpmMargin = 1500;

// A share of 0 gives the first angle and 1 the second: from 0 to -90, a share of 0.5 points the
// needle at -45.
void PointNeedle(SceneObject& needle, float from, float to, float share) {
  needle.SetLocalRotation(AngleAxis(Lerp(from, to, share), kForward));
}

}  // namespace

void CarStateUI::WhenCreated() {
  MeasurementUnits->text = B::GameSettings().EnumMeasurementSystem == MeasurementSystem::Mile ? "mph" : "kmh";
}

void CarStateUI::WhenEnabled() {
  ViewController::OnOutFromCar->Listen(*this, &CarStateUI::ViewController_OnOutFromCar);
  // A change of colour may have been cut short.
  Tint(ColorOf(CurrentRpmState));
}

void CarStateUI::WhenDisabled() { ViewController::OnOutFromCar->Forget(*this); }

// Only the canvas is switched. Deactivating the object would run WhenDisabled, which drops this
// listener, and the player's return to the car would go unheard.
void CarStateUI::ViewController_OnOutFromCar(bool value) { GetInParents<Canvas>()->SetEnabled(!value); }

bool CarStateUI::Initialize(Ref<Drosk::VehicleController> vehicle) {
  // The old vehicle's subscriptions and pictures go first, even if the new vehicle is null.
  // Otherwise a second binding would double the wheels.
  ForgetParts();
  if (!InitializePlayer::Initialize(vehicle)) return false;
  TurboStateGO->SetActive(Car && Car->Engine.EnableTurbo);
  BoostStateGO->SetActive(Car && Car->Engine.EnableBoost);
  AddWheelImages();
  const Ref<DamageableObject> engine = Car ? Car->EngineDamageableObject : nullptr;
  EngineImage->Object().SetActive(static_cast<bool>(engine));
  if (engine) Watch(*engine, *EngineImage);
  return true;
}

void CarStateUI::ForgetParts() {
  for (const auto& [part, subscription] : std::exchange(ActionsDict, {})) {
    // A part may have been destroyed along with its vehicle, and its event with it.
    if (part) part->OnChangeHealthAction.Forget(subscription);
  }
  for (const Image& image : Alive(std::exchange(WheelImages, {}))) image.Object().Destroy();
}

void CarStateUI::AddWheelImages() {
  SceneObject& original = WheelImageRef->Object();
  float reach = 0;
  // The farthest wheel sets the scale. If it stands at (1.2, 0, 1.6), the reach is 2, the scale is
  // 20 / 2 = 10 and its picture lands at (12, 16), exactly 20 from the middle.
  for (const Drosk::Wheel& wheel : Alive(Vehicle->Wheels)) reach = std::max(reach, Length(wheel.LocalPositionOnAwake));

  for (Drosk::Wheel& wheel : Alive(Vehicle->Wheels)) {
    Image& image = *Instantiate(WheelImageRef, {.parent = original.Parent()});
    const Vec3 place = wheel.LocalPositionOnAwake * Ratio(MaxLocalDistanceBetweenWheels, reach);
    image.Object().name = fmt::format("{}_{}", original.name, WheelImages.size());
    image.Object().SetLocalPosition({place.x, place.z, 0});
    WheelImages.push_back(image);
    Watch(wheel, image);
  }
  // The original is hidden, not destroyed, because the next binding copies it again.
  original.SetActive(false);
}

void CarStateUI::Watch(DamageableObject& part, Image& image) {
  const auto show = [this, &part, image = Ref(image)] { OnChangeHealthPart(part, *image); };
  // The event tells of changes only, so the present health is painted once by hand.
  show();
  ActionsDict.emplace_back(part, part.OnChangeHealthAction.Listen(*this, show));
}

void CarStateUI::OnChangeHealthPart(const DamageableObject& part, Image& image) const {
  const float health = part.HealthPercent;
  // Full health has a colour of its own, so the first scratch shows. Below that the colours blend:
  // 0.5 is halfway between the low and the high one.
  image.color = health >= 1   ? FullHPPartColor
                : health <= 0 ? DeadPartColor
                              : Lerp(LowHPPartColor, HightHPPartColor, health);
}

void CarStateUI::EachFrame() {
  if (!Vehicle) return;
  UpdateSpeed();
  if (!Car) return;
  UpdateGear();
  UpdateTachometr();
  UpdateTurboAndBoost();
}

void CarStateUI::UpdateSpeed() {
  // The frame that uses up the timer still returns, and the reading comes on the next one. With
  // 0.25 seconds and frames of 0.1, the speed is read on every fourth frame.
  if (UpdateSpeedTimer > 0) {
    UpdateSpeedTimer -= clocks::Delta();
    return;
  }
  CurrentSpeedText->text = std::to_string(RoundToInt(Vehicle->SpeedInHour()));
  UpdateSpeedTimer = UpdateSpeedTime;
}

void CarStateUI::UpdateGear() {
  const int gear = Car->InChangeGear() ? CarController::kNeutral : Car->CurrentGear();
  if (std::exchange(CurrentGear, gear) == gear) return;
  CurrentGearText->text = gear > 0 ? std::to_string(gear) : std::string(gear < 0 ? RearGear : NeutralGear);
}

void CarStateUI::UpdateTachometr() {
  const float share = Ratio(Car->EngineRPM, Car->MaxRPM());
  PointNeedle(*ArrowRotateTransform, ZeroRpmArrowAngle, MaxRpmArrowAnle, share);
  FillTachometrImage->fillAmount = Lerp(ZeroRpmFill, MaxRpmFill, share);

  // With a limiter at 7000, 6800 revs leave 200 and are High, 6000 leave 1000 and are Medium, and
  // 5000 leave 2000 and are Low. Past the limiter the margin is negative, which is still High.
  const float margin = Car->Engine.CutOffRPM - Car->EngineRPM;
  const RpmState state = margin < kHighRpmMargin     ? RpmState::High
                         : margin < kMediumRpmMargin ? RpmState::Medium
                                                     : RpmState::Low;
  if (std::exchange(CurrentRpmState, state) == state) return;
  // Two routines at once would fight over the colour. The new one starts from whatever colour the
  // old one had reached, so there is no jump.
  colorChange.Stop();
  colorChange = Start(ChangeColor(ColorOf(state)));
}

void CarStateUI::UpdateTurboAndBoost() {
  if (Car->Engine.EnableTurbo) PointNeedle(*TurboArrowTransform, ZeroTurboAngle, MaxTurboAngle, Car->CurrentTurbo);
  if (Car->Engine.EnableBoost) {
    // What is left over a full tank: 30 of 40 gives 0.75.
    const float left = Ratio(Car->BoostAmount, Car->Engine.BoostAmount);
    BoostFillImage->fillAmount = Clamp01(Lerp(ZeroBoostFillAmount, MaxBoostFillAmount, left));
  }
}

Color CarStateUI::ColorOf(RpmState state) const {
  return state == RpmState::High ? HighRpmColor : state == RpmState::Medium ? MediumRpmColor : LowRpmColor;
}

void CarStateUI::Tint(Color color) { CurrentGearText->color = GearCircleImage->color = ArrowImage->color = color; }

Routine CarStateUI::ChangeColor(Color target) {
  const Color start = CurrentGearText->color;
  for (float t = 0; t < 1;) {
    t += clocks::Delta() * ChangeColorSpeed;
    Tint(Lerp(start, target, t));
    co_await NextFrame();
  }
  // The steps rarely end on exactly 1, so the target is set outright.
  Tint(target);
}

}  // namespace game
