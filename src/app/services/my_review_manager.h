#pragma once

#include <string>

#include "app/game.h"

namespace engine {
class ReviewService;
}

namespace game {

// Counts launches, and asks the store for its review prompt on the second one only.
class MyReviewManager : public Component {
 protected:
  void WhenStarted() override;

 private:
  Routine AskForReview();

  ReviewService* _reviewManager = nullptr;
  std::string _playReviewInfo;  // the ticket of the request under way
};

}  // namespace game
