#pragma once

#include "app/game.h"

// The tuning of the AI drivers. Speeds are m/s, and times scaled seconds.
namespace game {

struct BaseAIConfig {
  float MaxSpeed = 80;
  float MinSpeed = 6;
  float SetSteerAngleMultiplayer = 2;
  // It steers for a target point and slows for a prediction point, each so far ahead plus so much for each m/s.
  float OffsetToTargetPoint = 5;
  float SpeedFactorToTargetPoint = 0.5f;
  float OffsetTurnPrediction = 11;
  float SpeedFactorToTurnPrediction = 0.6f;
  float LookAngleSppedFactor = 30;  // degrees off its nose at which it wants MinSpeed

  float ReverceWaitTime = 2;             // stuck for this long, it backs up
  float ReverceTime = 2;                 // for this long
  float BetweenReverceTimeForReset = 6;  // and stuck again within this long, it resets the car
};

inline constexpr LayerMask kDefaultObstacles = LayerMask::Of(8);

struct DriftAIConfig {
  float ObstacleHitDistance = 15;
  float HitPointHeight = 0.5f;
  LayerMask ObstacleHitMask = kDefaultObstacles;
  float HitDellayTime = 0.5f;  // between rays
};

struct RaceAIConfig {
  float Aggressiveness = 0.5f;  // 0 falls in behind a slower car, 1 does not lift for it
  float ObstacleHitDistance = 15;
  float HitPointHeight = 0.5f;
  LayerMask ObstacleHitMask = kDefaultObstacles;
  float ChangeHorizontalOffsetSpeed = 3;
  float OffsetForMainHitPoints = 0.7f;        // the front corner rays start this far outside the body
  float OffsetForMainHitDirections = 0.8f;    // and lean inwards by this share
  float OffsetForAdditionalHitPoints = 1.2f;  // the side rays run this far from it
  float MainHitDellayTime = 0.4f;
  float AdditionalHitDellayTime = 0.6f;
};

struct PursuitAIConfig {
  LayerMask ObstacleHitMask = LayerMask::Of({0, 8, 10, 11, 12, 13, 15, 17});
  float HitPointHeight = 0.5f;
  float VisibilityArea = 150;
  float VisibilityAreaIgnoreObstacle = 30;  // nearer than this, it needs no line of sight
  float HitDellayTime = 5;
};

namespace Drosk::GameBalance {

struct BaseAIConfigAsset {
  BaseAIConfig AIConfig;

  virtual ~BaseAIConfigAsset() = default;
};

struct DriftAIConfigAsset : BaseAIConfigAsset {
  game::DriftAIConfig DriftAIConfig;
};

struct RaceAIConfigAsset : BaseAIConfigAsset {
  game::RaceAIConfig RaceAIConfig;
};

struct PursuitAIConfigAsset : BaseAIConfigAsset {
  game::PursuitAIConfig PursuitAIConfig;
};

}  // namespace Drosk::GameBalance

}  // namespace game
