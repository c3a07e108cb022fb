/*
 * Keeps the table of layer names; a name for an index outside the table is dropped.
 */
#include "engine/scene/layers.h"

#include <array>

#include "engine/core/lists.h"
#include "engine/core/run_local.h"

namespace engine::layers {
namespace {

RunLocal<std::array<std::string, kLayerCount>> names;

}  // namespace

void SetName(int layer, std::string name) {
  if (HasIndex(*names, layer)) (*names)[layer] = std::move(name);
}

// Unnamed layers hold empty strings, which an empty name would match.
int Named(std::string_view name) { return name.empty() ? -1 : IndexOf(*names, name); }

}  // namespace engine::layers
