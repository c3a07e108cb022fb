#pragma once

#include "content/cars/models/bodywork.h"

// The body of each kind of vehicle, in any livery.
namespace content::bodies {

Bodywork HotRod(const Livery& livery);
Bodywork RallyCar(const Livery& livery);
Bodywork RaceCar(const Livery& livery);
Bodywork Saloon(const Livery& livery);
Bodywork Truck(const Livery& livery);
Bodywork Trailer(const Livery& livery);
Bodywork AirBoard(const Livery& livery);
// Without its handlebar and forks.
Bodywork Bike(const Livery& livery);

// Where the truck and its trailer meet, each in its own space.
inline constexpr Vec3 kFifthWheel{0, 1.2f, -1.7f};
inline constexpr Vec3 kKingpin{0, 1.2f, 3.1f};
// It stands on the ground when its origin does.
Model TrailerLeg();

// The bike's front wheel hangs this far down its raked steering axis, and its swing arm starts at the pivot.
inline constexpr float kForkRake = 24;
inline constexpr float kForkLength = 0.74f;
inline constexpr Vec3 kSwingArmPivot{0, 0.42f, -0.12f};
// About the top of the steering axis, the front axle and the pivot.
Model Handlebar(const Livery& livery);
Model FrontFork(const Livery& livery);
Model SwingArm(Vec3 axle);

}  // namespace content::bodies
