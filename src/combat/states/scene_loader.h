#pragma once

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

// Lets a button or an event replace the open scenes, or quit.
class SceneLoader : public Component {
 public:
  std::string sceneName;

  void LoadScene() { LoadScene(sceneName); }
  void LoadScene(std::string_view name);
  void LoadScene(int sceneBuildIndex);
  void ReloadActiveScene();
  void QuitApplication();
};

}  // namespace game::Ulvard::Terrolan
