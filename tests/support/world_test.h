#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace engine {

// A fresh world for each test, run at 60 frames a second. An error that the test did not take fails it.
class WorldTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  log::Recorder logged;
  World world;

  WorldTest() { log::SetConsoleLevel(log::Level::Silent); }
  void TearDown() override { EXPECT_THAT(logged.errors, testing::IsEmpty()); }

  // Runs the recipe on a dormant root, then wakes it.
  SceneObject& Build(const Recipe& recipe, Vec3 position = {});

  void RunFrames(int count = 1);
  void RunFor(double realSeconds);
  // False if it still does not hold after that long.
  bool RunUntil(const std::function<bool()>& condition, double realSeconds = 10);

  // How many errors so far contain the text. They then count as expected.
  int TakeErrors(std::string_view text = "");

 private:
  int built = 0;
};

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 0.001f);

}  // namespace engine
