#include "driving/touch/mobile_ui.h"

#include "app/extensions.h"
#include "engine/platform/application.h"

namespace game {

void MobileUI::WhenStarted() {
  Object().SetActive(application::IsMobile());
  if (application::IsMobile() && SelectNextControl)
    SelectNextControl->Clicked.Listen(*this, &MobileUI::OnSelectNextControl);
  SelectControl(SelectedIndex);
}

// The controls of a layout let go by themselves as it is hidden.
void MobileUI::SelectControl(int index) {
  for (int i = 0; i < Count(AllControls); ++i) AllControls[i]->SetActive(i == index);
  if (HasIndex(AllControls, index)) CurrentControlText->text = AllControls[index]->name;
}

void MobileUI::OnSelectNextControl() {
  SelectedIndex = MathExtentions::Repeat(SelectedIndex + 1, 0, Count(AllControls) - 1);
  SelectControl(SelectedIndex);
}

}  // namespace game
