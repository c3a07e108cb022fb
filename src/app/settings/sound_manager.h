#pragma once

#include <string>

#include "app/game.h"

namespace game {

// Keeps the listener's volume at the main volume setting for the whole run. A second one destroys its own object.
class SoundManager : public Component {
 public:
  std::vector<std::string> _mixers;  // by name

  static std::string MainMixer() { return ElementOr((*_instance)->_mixers, 0); }

 protected:
  void WhenCreated() override;

 private:
  static void ApplyVolume();

  static inline RunLocal<Ref<SoundManager>> _instance;
};

}  // namespace game
