/*
 * Keeps the settings asset after its first load; a failed load throws and is tried again at the
 * next call.
 */
#include "driving/common/driving_settings.h"

#include "engine/scene/assets.h"

namespace game::B {

const Drosk::GameBalance::Settings& Settings() {
  using Root = Drosk::GameBalance::Settings;
  static RunLocal<Asset<Root>> _Settings;
  if (!*_Settings) *_Settings = assets::Load<Root>(Root::kPath);
  if (!*_Settings) ThrowEmptyRef(typeid(Root));
  return **_Settings;
}

}  // namespace game::B
