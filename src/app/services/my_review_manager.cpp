/*
 * Runs the store's review prompt in two steps, each waited for: a request that yields a ticket,
 * then a launch that uses it.
 */
#include "app/services/my_review_manager.h"

#include "engine/core/preferences.h"
#include "engine/platform/services.h"

namespace game {

void MyReviewManager::WhenStarted() {
  constexpr int kLaunchToAskOn = 2;
  _reviewManager = &services::Reviews();
  // The count includes this launch, so it is 2 on the second one and never matches again while the
  // preferences are kept.
  if (preferences::Increment("Opens") == kLaunchToAskOn) Start(AskForReview());
}

Routine MyReviewManager::AskForReview() {
  const auto request = _reviewManager->RequestFlow();
  co_await Until([&request] { return request->done; });
  if (!request->error.empty()) co_return log::Error("Error requesting review flow: {}", request->error);

  _playReviewInfo = request->ticket;
  const auto launch = _reviewManager->LaunchFlow(_playReviewInfo);
  co_await Until([&launch] { return launch->done; });
  _playReviewInfo.clear();
  if (!launch->error.empty()) log::Error("Error launching review flow: {}", launch->error);
}

}  // namespace game
