#pragma once

#include "app/game.h"
#include "engine/core/color.h"

namespace engine {
class Button;
class ScrollView;
class UiRect;
}  // namespace engine

namespace game {

// 1 once the player has opened the sandbox panel.
inline constexpr std::string_view kFingerTutorKey = "fingerTutor";

// The sandbox panel: seven tabs of items in one scroll view. Opening it, or a tab, puts the fitting tool in hand.
class MainSandboxPanel : public Component {
 public:
  // Each has an Image, whose colour marks the open tab.
  Ref<Button> vrellikButton, carButton, alliesButton, toiletButton, buildingsButton, syringesButton, alchemyButton;
  Ref<UiRect> vrellik, car, allies, toilets, buildings, alchemy, syringes;
  Color active, inactive;
  Ref<ScrollView> scrollRect;

  void SetActiveVrellik();
  void SetActiveCar();
  void SetAllias();
  void SetToilets();
  void SetActiveBuildings();
  void SetSyringes();
  void SetAclchemy();
  void CloseAll();

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;

 private:
  // False if it was open already.
  bool Open(Button& tab, UiRect& content, std::string_view section);
  void OpenSpawnTab(Button& tab, UiRect& content, std::string_view section);
};

}  // namespace game
