#pragma once

#include <vector>

#include "engine/animation/animator_graph.h"

namespace engine {

// An animator's floats, integers, flags and triggers, all kept as numbers. One that was never set reads 0.
class AnimatorParameters {
 public:
  struct Entry {
    AnimatorName name;
    float value = 0;
    float velocity = 0;  // while it is being damped
  };

  // They are few, so a plain search beats a table.
  float Get(AnimatorName name) const {
    for (const Entry& entry : entries) {
      if (entry.name == name) return entry.value;
    }
    return 0;
  }

  float Velocity(AnimatorName name) const {
    for (const Entry& entry : entries) {
      if (entry.name == name) return entry.velocity;
    }
    return 0;
  }

  // Moves on whenever a value changes, and only then.
  uint64_t Revision() const { return revision; }

  Entry& Set(AnimatorName name, float value) {
    Entry& entry = Find(name);
    if (!(entry.value == value)) ++revision;
    entry.value = value;
    return entry;
  }

  void Clear() {
    entries.clear();
    ++revision;
  }

 private:
  Entry& Find(AnimatorName name) {
    for (Entry& entry : entries) {
      if (entry.name == name) return entry;
    }
    return entries.emplace_back(Entry{name});
  }

  std::vector<Entry> entries;
  uint64_t revision = 0;
};

}  // namespace engine
