#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

// The effects of one class that have something to do. Each is advanced once a frame, on scaled time, until its
// Advance returns false; an idle effect costs nothing.
template <class Effect>
class EffectRoster {
 public:
  EffectRoster() {
    World::Current().At(Stage::Effects, [this] { AdvanceAll(); });
  }

  static void Enrol(Effect& effect) {
    static RunLocal<EffectRoster> roster;
    if (!std::exchange(effect.enrolled, true)) roster->busy.push_back(effect);
  }

 private:
  void AdvanceAll() {
    const float deltaTime = clocks::Delta();
    // By index: an effect may call game code, which may enrol more.
    for (size_t i = 0; i < busy.size(); ++i) {
      Effect* effect = busy[i].TryGet();
      if (!effect || (effect->IsRunning() && effect->Advance(deltaTime))) continue;
      effect->enrolled = false;
      busy[i] = nullptr;
    }
    DropDestroyed(busy);
  }

  Refs<Effect> busy;
};

}  // namespace engine
