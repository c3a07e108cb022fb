/*
 * The amount drifts by its change rate each frame until it reaches full or empty, which raises a
 * signal and may begin a pause. The drift stops during a pause, and its end may fill or empty the
 * store in one go.
 */
#include "combat/resources/resource_container.h"

namespace game::Ulvard::Terrolan {

bool ResourceContainer::CanAddRemove(float amount) const {
  if (pausing) return false;
  // An addition must fit as a whole: at 90 of 100, 10 is accepted and 11 refused.
  return amount > 0 ? amount <= capacity - currentAmount : currentAmount + amount >= 0;
}

void ResourceContainer::AddRemove(float amount) {
  const float next = currentAmount + amount;
  // IsFull still looks at the old amount, so the signal marks the arrival and is not repeated
  // while the store stays full.
  if (next >= capacity && !IsFull()) OnFilled();
  if (next <= 0 && !IsEmpty()) OnEmpty();
  currentAmount = Clamp(next, 0.f, capacity);
}

void ResourceContainer::Fill() {
  if (pausing) return;
  currentAmount = capacity;
  OnFilled();
}

void ResourceContainer::Empty() {
  if (pausing) return;
  currentAmount = 0;
  OnEmpty();
}

void ResourceContainer::OnFilled() {
  ResourceContainerBase::OnFilled();
  Pause(filledPause);
}

void ResourceContainer::OnEmpty() {
  ResourceContainerBase::OnEmpty();
  Pause(emptiedPause);
}

void ResourceContainer::Pause(float seconds) {
  if (seconds <= 0) return;
  pausing = true;
  pauseStartTime = clocks::Now();
  pauseTime = seconds;
}

void ResourceContainer::EachFrame() {
  if (!pausing) {
    AddRemove(changeRate * clocks::Delta());
    return;
  }
  if (clocks::Now() - pauseStartTime < pauseTime) return;
  // Cleared first, because Fill and Empty do nothing during a pause.
  pausing = false;
  if (IsEmpty() && fillToCapacityAfterEmptiedPause) {
    Fill();
  } else if (IsFull() && emptyAfterFilledPause) {
    Empty();
  }
}

}  // namespace game::Ulvard::Terrolan
