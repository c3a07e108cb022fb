#pragma once

#include "engine/physics/events/contact_tracker.h"
#include "engine/physics/events/overlap_tracker.h"
#include "engine/physics/joints/joint_set.h"
#include "engine/physics/simulation/registry.h"
#include "engine/physics/wheels/wheel_set.h"

namespace engine::physics {

// The physics of one run. It owns the parts of the system and gives the order of a step.
class Simulation {
 public:
  Registry registry;
  JointSet joints{registry};
  WheelSet wheels{registry};

  static Simulation& Current();
  Simulation();

  void AddRig(SceneObject& object);
  void RemoveRig(SceneObject& object);
  void Carry(SceneObject& object, Vec3 offset);

 private:
  // An object with a StepInterpolation.
  struct Rig {
    SceneObject* object;
    PoseTrack track;
    Pose afterLastStep;
  };
  // Bodies that touch or are joined, and so sleep and wake together.
  struct Island {
    int bodies = 0;
    btScalar speedSquares = 0;
    btScalar fastestSquared = 0;
    bool allLimbs = true;  // of ragdolls
    btScalar calmSeconds = BT_LARGE_FLOAT;
  };

  void Step();
  void Accelerate(btScalar seconds);
  void Advance(btScalar seconds);
  void LetCalmIslandsSleep(btScalar seconds);
  void ShowStep();
  // Shows everything that is interpolated `fraction` of the way through the latest step.
  void ShowBetweenSteps(float fraction);

  ContactTracker contacts;
  OverlapTracker overlaps;
  std::vector<Rig> rigs;
  std::vector<BodyState*> awake, continuous, leaving;
  std::vector<SolverBody*> solved;  // the bodies awake as a step reaches the solver
  std::vector<Island> islands;
  bool isMidFrame = false;  // between a frame's first step and its interpolation
  bool anyInterpolated = false;
};

}  // namespace engine::physics
