#pragma once

#include "app/game.h"
#include "engine/ui/pointer.h"

namespace engine {
class Text;
}

namespace game {

// A click switches the frame-rate cap between 30 and 60. A phone starts at 30.
class TargetFrameSwitch : public Component, public PressHandler {
 public:
  Ref<Text> CurrentFpsText;

  void WhenClicked(const Pointer&) override;

 protected:
  void WhenStarted() override;

 private:
  void Apply(int rate) const;
};

// A click steps to the next graphics quality level, and stores it.
class QualitySwitch : public Component, public PressHandler {
 public:
  Ref<Text> CurrentFpsText;  // shows the level

  // The level in use, until one has been stored.
  static int QualityIndex();
  static void SetQualityIndex(int index);

  void WhenClicked(const Pointer&) override;

 protected:
  void WhenStarted() override { Apply(); }

 private:
  void Apply() const;
};

}  // namespace game
