#pragma once

#include "tests/support/world_test.h"

namespace engine {

using Trace = std::vector<std::string>;

// Writes down each callback as "object:callback", then runs whatever the test has hung on it.
class Probe : public Component {
 public:
  std::map<std::string, std::function<void()>> on;

  explicit Probe(Trace& trace) : trace(trace) {}

 private:
  void Note(const std::string& callback) {
    trace.push_back(Object().name + ':' + callback);
    if (on.contains(callback)) on[callback]();
  }

  void WhenCreated() override { Note("created"); }
  void WhenEnabled() override { Note("enabled"); }
  void WhenStarted() override { Note("started"); }
  void EachStep() override { Note("step"); }
  void EachFrame() override { Note("frame"); }
  void AfterMovement() override { Note("after"); }
  void WhenDisabled() override { Note("disabled"); }
  void WhenDestroyed() override { Note("destroyed"); }

  Trace& trace;
};

struct Traced {
  Trace trace;
};

// The trace is a base so that it outlives the world, whose end is traced too.
class ProbeTest : public Traced, public WorldTest {
 protected:
  Probe& NewProbe(const std::string& name) { return SceneObject::Create(name).Add<Probe>(trace); }

  // What was traced since the last call, joined by blanks.
  std::string Told() {
    std::string told;
    for (const std::string& entry : std::exchange(trace, {})) told += (told.empty() ? "" : " ") + entry;
    return told;
  }
};

}  // namespace engine
