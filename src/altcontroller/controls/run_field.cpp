#include "altcontroller/controls/run_field.h"

#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace game {
namespace {

struct RunLock {
  bool inRunField = false;
  bool isActive = true;
};
RunLocal<RunLock> runLock;

}  // namespace

bool RunField::IsLockRun() { return runLock->inRunField; }

bool RunField::IsActiveRunField() { return runLock->isActive; }

void RunField::SetActiveRunField(bool allowed) {
  runLock->isActive = allowed;
  if (!allowed) runLock->inRunField = false;
}

void RunField::WhenCreated() {
  *runLock = {};
  fieldRectTransform = Get<UiRect>();
  runFieldImage = Get<Image>();
}

void RunField::EachFrame() {
  runFieldImage->SetEnabled(runLock->isActive);
  runFieldImage->outlineColor = runLock->inRunField ? runFieldOutline : kClear;
}

void RunField::WhenDragged(const Pointer& pointer) {
  if (runLock->isActive) runLock->inRunField = fieldRectTransform->ContainsScreenPoint(pointer->position);
}

void RunField::WhenReleased(const Pointer&) { runLock->inRunField = false; }

}  // namespace game
