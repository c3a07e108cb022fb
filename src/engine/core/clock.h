#pragma once

#include <cstdint>

// The clocks of this run, in seconds. Scaled time follows the time scale and real time does not. Inside a fixed step,
// Now and Delta are the step's.
namespace engine::clocks {

inline constexpr float kUsualStep = 0.02f;

float Now();
float Delta();
float RealNow();
float RealDelta();

// The real time of the latest fixed step.
float RealStepNow();
// kUsualStep unless changed.
float StepDelta();
void SetStepDelta(float seconds);
bool InStep();
// How far the frame is past the latest step, in steps (0..1).
float StepFraction();

// 0 runs frames but no steps.
float Scale();
void SetScale(float scale);

int64_t Frame();

// The same clocks at full precision, for waits that must not drift in a long run.
double PreciseNow();
double PreciseRealNow();

// The world's side.
void BeginFrame(double realSeconds);
// Enters the next fixed step if one is due.
bool BeginStep();
void EndStep();

}  // namespace engine::clocks
