#pragma once

#include <string>

#include "app/game.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

// A trigger volume that takes the player to another scene behind a fading screen. Its object is a root that holds
// that screen and nothing else to see, since it comes along until the fade is over.
class PortalTeleport : public Component {
 public:
  std::string displayName;
  std::string sceneToLoad;
  Ref<SceneObject> loadingScreen;
  Ref<CanvasGroup> canvasGroup;
  Ref<Text> sceneText;
  float fadeDuration = 1;  // scaled seconds

 protected:
  void WhenStarted() override;
  void WhenOverlapBegins(Collider& other) override;

 private:
  Routine Travel();
  Routine FadeTo(float alpha);

  RoutineHandle journey;
};

}  // namespace game
