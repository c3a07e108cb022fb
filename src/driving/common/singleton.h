#pragma once

#include "app/game.h"

namespace game::Drosk {

// Base of a driving manager that registers itself. The first one created keeps the role while it lives, and a later
// one removes itself; unlike game::Singleton, it never searches the scene.
template <class T>
class Singleton : public Component {
 public:
  bool dontDestroyOnLoad = false;

  static Ref<T> Instance() { return *_Instance; }

 protected:
  virtual void AwakeSingleton() {}

 private:
  void WhenCreated() final {
    if (*_Instance) {
      DestroyComponent();
      return;
    }
    *_Instance = static_cast<T&>(*this);
    if (dontDestroyOnLoad) Object().KeepAcrossLoads();
    AwakeSingleton();
  }

  static inline RunLocal<Ref<T>> _Instance;
};

}  // namespace game::Drosk
