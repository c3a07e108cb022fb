#pragma once

#include "content/kit/model.h"

namespace content {

// A metre across, and centred.
Model CrateModel(Color color = palette::kTimber);

// Loose things that the gravity gun can lift, resting on `position`. Erasing the map leaves them.
SceneObject& AddLooseCrate(Scene& scene, Vec3 position, float heading = 0);
// A pyramid of crates, `rows` high, across the heading.
void AddCrateStack(Scene& scene, Vec3 position, int rows, float heading = 0);
SceneObject& AddLooseBall(Scene& scene, Vec3 position);

SceneObject& AddLampPost(Scene& scene, Vec3 position, float heading);
SceneObject& AddBench(Scene& scene, Vec3 position, float heading);
// Its sails turn.
SceneObject& AddWindmill(Scene& scene, Vec3 position, float heading);

// Turns an object about one of its own axes for ever.
void KeepTurning(SceneObject& object, Vec3 axis, float secondsPerTurn);

}  // namespace content
