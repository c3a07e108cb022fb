/*
 * Keeps the chosen level for the run and looks its settings up in a fixed table.
 */
#include "engine/render/quality.h"

#include "engine/core/lists.h"
#include "engine/core/run_local.h"
#include "engine/render/graphics.h"

namespace engine::quality {
namespace {

// Names and kLevels are matched by index, so both need the same order and length.
constexpr std::string_view kNames[] = {"Low", "Medium", "High"};
constexpr Settings kLevels[] = {
    {.resolution = 0.75f, .lights = 2},
    {.shadowSize = 1024, .lights = 4},
    {.samples = 4, .shadowSize = 1536, .softShadows = true, .lights = 8},
};

struct Choice {
  // Three levels give 3 - 1 = 2, so a run starts on "High".
  int level = Count(kLevels) - 1;
};
RunLocal<Choice> choice;

}  // namespace

std::span<const std::string_view> Names() { return kNames; }

int Level() { return choice->level; }

void SetLevel(int level) {
  // An index outside the table leaves the level as it was, which keeps Current within bounds.
  if (HasIndex(kLevels, level)) choice->level = level;
}

const Settings& Current() { return kLevels[Level()]; }

}  // namespace engine::quality
