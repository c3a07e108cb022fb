#pragma once

#include <span>

#include "content/kit/content.h"
#include "sandbox/tools/syringe.h"

namespace content {

// How a syringe is shown to the player.
struct SyringeLook {
  Syringe syringe;
  Color color;
  std::string_view label;
  std::string_view effect;
};

// Those that have an effect. The gun starts with the first.
inline std::span<const SyringeLook> Syringes() {
  static constexpr SyringeLook kLooks[] = {
      {Syringe::Death, palette::kLilac, "Lights Out", "Drops them on the spot"},
      {Syringe::Resurrect, palette::kMint, "Revive", "Raises the fallen"},
      {Syringe::Immortal, palette::kSignalYellow, "Immortal", "Nothing hurts any more"},
      {Syringe::MaxScale, palette::kTangerine, "Grow", "Bigger with every shot"},
      {Syringe::MinScale, palette::kSky, "Shrink", "Smaller with every shot"},
      {Syringe::Virus, palette::kLime, "Virus", "Turns friend and foe"},
  };
  return kLooks;
}

}  // namespace content
