#pragma once

#include <span>

#include "content/kit/model.h"

namespace content {

// A place that the main menu offers.
struct Destination {
  const char* scene;
  const char* title;
  const char* promise;
  Color color;
  Model (*diorama)();
};

// The maps, which are played on foot with the sandbox.
std::span<const Destination> Maps();
// The scenes that are complete by themselves.
std::span<const Destination> Excursions();

}  // namespace content
