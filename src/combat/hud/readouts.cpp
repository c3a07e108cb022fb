/*
 * Moves values from the simulation into HUD graphics. The speed and health readouts poll their
 * sources on each frame, while the linked bar and text change when a caller hands them a
 * trackable, a set of variables or a plain value, each overload passing on to the next simpler
 * one.
 */
#include "combat/hud/readouts.h"

#include "combat/damage/health.h"
#include "combat/engines/vehicle_engines_3d.h"
#include "combat/hud/trn_text.h"
#include "combat/tracking/trackable.h"
#include "engine/physics/body.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace game::Ulvard::Terrolan {

void HUDSpeedDisplayController::EachFrame() {
  if (!engines || !rBody) return;
  // The length of the whole velocity, so sideways and backward motion count too.
  const float speed = Length(rBody->Velocity());
  const float share = Ratio(speed, engines->GetCurrentMaxSpeedByAxis(false).z);
  if (speedBarRenderer) speedBarRenderer->Set(kFillAmount, share);
  if (img) img->fillAmount = share;
  // Cut off, not rounded: 57.9 shows as "57".
  if (speedText) speedText->text = std::to_string(TruncateToInt(speed));
}

void HealthFillBarController::EachFrame() {
  if (health) SetFillAmount(health->GetCurrentHealthFractionByType(healthType));
}

void LinkedUIBar::Set(Ref<Trackable> trackable) {
  // An empty trackable leaves the bar as it was, unlike a missing key, which may hide it.
  if (trackable) Set(trackable->variablesDictionary);
}

void LinkedUIBar::Set(const LinkableVariables& variables) {
  if (const auto found = variables.find(key); found != variables.end()) {
    // An earlier set of variables without the key may have switched the object off.
    Object().SetActive(true);
    Set(found->second.FloatValue());
  } else if (disableIfValueMissing) {
    Object().SetActive(false);
  }
}

void LinkedUIBar::Set(float value) { barImage->fillAmount = Clamp01(value); }

void LinkedUIText::Set(Ref<Trackable> trackable) {
  if (trackable) Set(trackable->variablesDictionary);
}

void LinkedUIText::Set(const LinkableVariables& variables) {
  const auto found = variables.find(key);
  Set(found == variables.end() ? valueNotFoundDisplay : found->second.StringValue());
}

void LinkedUIText::Set(std::string_view value) { text->SetText(value); }

}  // namespace game::Ulvard::Terrolan
