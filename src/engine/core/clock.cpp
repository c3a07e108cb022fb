/*
 * Keeps a frame clock and a fixed-step clock that chases it. BeginFrame advances the first;
 * BeginStep then advances the second by one step while it has not passed the frame, so a caller
 * repeats it until it returns false and calls EndStep after each true. Most readers go through
 * Current, so between BeginStep and EndStep the same call gives step time instead of frame time.
 */
#include "engine/core/clock.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/run_local.h"

namespace engine::clocks {
namespace {

// A stall counts as a frame this long, so that it does not snowball into ever more steps.
constexpr double kLongestFrame = 0.1;
constexpr float kShortestStep = 0.0001f;
constexpr float kLargestScale = 100;

struct Reading {
  double now = 0, realNow = 0;
  float delta = 0, realDelta = 0;
};

struct State {
  Reading frame, step;
  float stepLength = kUsualStep;
  float scale = 1;
  bool inStep = false;
  int64_t frames = 0;
};

RunLocal<State> state;

const Reading& Current() { return state->inStep ? state->step : state->frame; }

}  // namespace

float Now() { return static_cast<float>(Current().now); }
float Delta() { return Current().delta; }
float RealNow() { return static_cast<float>(Current().realNow); }
float RealDelta() { return Current().realDelta; }
double PreciseNow() { return Current().now; }
double PreciseRealNow() { return Current().realNow; }

float RealStepNow() { return static_cast<float>(state->step.realNow); }
float StepDelta() { return state->stepLength; }
bool InStep() { return state->inStep; }
float StepFraction() { return Clamp01(static_cast<float>(state->frame.now - state->step.now) / state->stepLength); }
float Scale() { return state->scale; }
int64_t Frame() { return state->frames; }

void SetStepDelta(float seconds) {
  if (!IsFinite(seconds)) return log::Error("The fixed step must be finite");
  state->stepLength = std::max(seconds, kShortestStep);
}

void SetScale(float scale) {
  if (!IsFinite(scale)) return log::Error("The time scale must be finite");
  state->scale = Clamp(scale, 0.f, kLargestScale);
}

void BeginFrame(double realSeconds) {
  const double real = std::clamp(realSeconds, 0.0, kLongestFrame);
  const double scaled = real * state->scale;
  Reading& frame = state->frame;
  // `now` and `realNow` on the right are still the old values, as the whole reading is built
  // before it is assigned.
  frame = {frame.now + scaled, frame.realNow + real, static_cast<float>(scaled), static_cast<float>(real)};
  ++state->frames;
}

bool BeginStep() {
  const Reading& frame = state->frame;
  const double due = state->step.now + state->stepLength;
  // A zero delta, as at scale 0, must stop here because the next line divides by it.
  if (due > frame.now || frame.delta == 0) return false;

  // Real seconds per scaled second: at scale 0.5 it is 2, so a step due 0.01 s before the frame's
  // time happened 0.02 s before it in real time.
  const float slowness = frame.realDelta / frame.delta;
  // The maximum keeps real step time from running backwards when the scale changes between frames.
  const double realDue = std::max(frame.realNow - (frame.now - due) * slowness, state->step.realNow);
  state->step = {due, realDue, state->stepLength, state->stepLength * slowness};
  return state->inStep = true;
}

void EndStep() { state->inStep = false; }

}  // namespace engine::clocks
