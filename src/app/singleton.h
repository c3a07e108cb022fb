#pragma once

#include "app/game.h"
#include "engine/scene/find.h"

namespace game {

// Base of a component that its scene holds once. It is looked for on first use, inactive objects included, and again
// whenever the one found has been destroyed.
template <class T>
class Singleton : public Component {
 public:
  // Empty when there is none.
  static Ref<T> Instance() {
    if (!*_instance) *_instance = Find<T>(Search::WithInactive);
    return *_instance;
  }

 private:
  static inline RunLocal<Ref<T>> _instance;
};

}  // namespace game
