/*
 * Files services in a map under the simple name of their type, and fills it at start-up with the
 * game mode and the audio manager.
 */
#include "player/services/service_locator.h"

#include <stdexcept>

#include "app/simple_name.h"
#include "player/services/audio_manager_service.h"
#include "player/services/game_mode_service.h"
#include "player/services/log.h"

namespace game {

ServiceLocator& ServiceLocator::Current() {
  static RunLocal<ServiceLocator> current;
  return *current;
}

void ServiceLocator::Add(const std::type_info& type, Entry entry) {
  const std::string name = SimpleName(type);
  // try_emplace leaves an existing entry alone, so the first registration wins and a refused owned
  // service is destroyed on return.
  if (services.try_emplace(name, std::move(entry)).second) return;
  Log::kill(fmt::format("Attempted to register service of type {} which is already registered with the ServiceLocator.",
                        name));
}

IGameService& ServiceLocator::Named(const std::type_info& type) const {
  const std::string name = SimpleName(type);
  if (const auto found = services.find(name); found != services.end()) {
    // Each Register overload fills one of the two fields, so an entry that owns nothing refers to
    // a component.
    return found->second.owned ? *found->second.owned : *found->second.component;
  }
  Log::kill(name + " not registered with ServiceLocator");
  throw std::logic_error("There is no " + name);
}

void Bootstraper::Initialize() {
  ServiceLocator& locator = ServiceLocator::Current();
  locator.Register<IGameModeService>(std::make_unique<GameModeService>());

  SceneObject& soundManager = SceneObject::Create("Sound Manager");
  // The locator only refers to the component, so the object that holds it has to outlive scene
  // changes.
  soundManager.KeepAcrossLoads();
  locator.Register<IAudioManagerService>(soundManager.Add<AudioManagerService>());
}

}  // namespace game
