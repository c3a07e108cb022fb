#pragma once

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

// Works out how far ahead of a moving target to aim.
struct TargetLeader {
  // Where a shot at `interceptSpeed` meets a target that keeps its velocity, the later place if there are two. The
  // target's own position if it never does.
  static Vec3 GetLeadPosition(Vec3 shooterPosition, float interceptSpeed, Vec3 targetPosition, Vec3 targetVelocity);
};

}  // namespace game::Ulvard::Terrolan
