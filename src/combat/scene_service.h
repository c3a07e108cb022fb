#pragma once

#include "combat/combat.h"

namespace game::Ulvard {

// Base of a manager that a scene holds once. The first one created is the instance, and a later one destroys its own
// object. Services wake and run ahead of ordinary components, many of which look for them only once.
template <class T>
class SceneService : public Component {
 public:
  static constexpr int kServiceOrder = -100;

  // Empty when the scene has none.
  static Ref<T> Instance() { return *instance; }

 protected:
  SceneService() { callOrder = kServiceOrder; }

  void WhenCreated() override {
    if (*instance) {
      Object().Destroy();
    } else {
      *instance = static_cast<T&>(*this);
    }
  }

 private:
  static inline RunLocal<Ref<T>> instance;
};

}  // namespace game::Ulvard
