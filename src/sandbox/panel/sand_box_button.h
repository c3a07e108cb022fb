#pragma once

#include "app/game.h"
#include "engine/core/tween.h"

namespace game {

// The HUD button that opens the sandbox panel. A finger points at it until the panel has been opened once; from then
// on it bounces whenever the map holds no actor. Pressing it asks for an interstitial ad, but not too often.
class SandBoxButton : public Component {
 public:
  Ref<SceneObject> fingerTutorial;
  Ref<SceneObject> pivot;    // what bounces
  Ref<SceneObject> lightFx;  // a halo behind it
  bool interWait = true;     // the interstitial is cooling down
  float t = 0;               // real seconds of that

  void Interstitial();

 protected:
  void WhenEnabled() override;
  void EachFrame() override;

 private:
  void Bounce();
  void BounceWhileMapIsEmpty();
  void ShowLight(bool shown);
  void CoolDown();

  std::optional<TweenHandle> sequence;
  TweenHandle lightTween;
  std::optional<bool> lightShown;
};

}  // namespace game
