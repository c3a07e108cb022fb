/*
 * Builds test objects through prototypes and advances the world in fixed steps of a sixtieth of a
 * second. The timed runs all go through RunFrames, so they share that step.
 */
#include "tests/support/world_test.h"

namespace engine {

SceneObject& WorldTest::Build(const Recipe& recipe, Vec3 position) {
  // A recipe also runs for the prototype, and a test's recipe usually notes what it built.
  SceneObject& original = Prototype(fmt::format("Object {}", ++built), [recipe](SceneObject& root) {
    if (!root.IsPrototype()) recipe(root);
  });
  // The origin counts as no position given, so none is passed on.
  return *Instantiate(original, {.position = position == kZero ? std::nullopt : std::optional(position)});
}

void WorldTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) world.RunFrame(kFrame);
}

// Time is rounded to the nearest frame: 0.15 seconds is 9 frames.
void WorldTest::RunFor(double realSeconds) { RunFrames(static_cast<int>(std::lround(realSeconds / kFrame))); }

bool WorldTest::RunUntil(const std::function<bool()>& condition, double realSeconds) {
  // The condition is tested before the first frame, so one that already holds runs none. It is
  // asked again at the end and must bear repeated calls.
  for (double waited = 0; waited < realSeconds && !condition(); waited += kFrame) RunFrames();
  return condition();
}

int WorldTest::TakeErrors(std::string_view text) {
  const auto matches = [&](const std::string& error) { return error.find(text) != std::string::npos; };
  // Matching errors are erased, so TearDown sees only the rest. An empty text matches each one.
  return static_cast<int>(std::erase_if(logged.errors, matches));
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x, actual.y,
                                                    actual.z, tolerance, expected.x, expected.y, expected.z);
}

}  // namespace engine
