#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/game.h"

namespace game {

class IGameService {
 public:
  virtual ~IGameService() = default;
};

// The services of this run, each under the name of its interface.
class ServiceLocator {
 public:
  static ServiceLocator& Current();

  // It owns a plain service, while one that is a component belongs to its object. A second one of the same name is
  // refused with a logged error.
  template <class T>
  void Register(std::unique_ptr<T> service) {
    Add(typeid(T), {.owned = std::move(service)});
  }
  template <class T>
  void Register(T& component) {
    Add(typeid(T), {.component = component});
  }

  // Logs an error and throws when there is none.
  template <class T>
  T& Get() const {
    return dynamic_cast<T&>(Named(typeid(T)));
  }

 private:
  struct Entry {
    std::unique_ptr<IGameService> owned{};
    Ref<IGameService> component{};
  };

  void Add(const std::type_info& type, Entry entry);
  IGameService& Named(const std::type_info& type) const;

  std::map<std::string, Entry> services;
};

namespace Bootstraper {

// Registers the game mode and the audio manager. Call it once, before the first scene loads.
void Initialize();

}  // namespace Bootstraper

}  // namespace game
