#pragma once

#include "app/game.h"

namespace engine {
class SoundSource;
}

namespace game {

// Lets a loose body be heard when it knocks into something: the harder, the louder.
class KnockSound : public Component {
 public:
  Ref<SoundSource> source;

 protected:
  void WhenContactBegins(const Contact& contact) override;

 private:
  float quietUntil = 0;  // scaled time
};

}  // namespace game
