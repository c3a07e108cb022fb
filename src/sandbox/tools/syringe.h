#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// What the tool gun can inject. `Frozen` has no effect.
enum class Syringe : int32_t { Death, Resurrect, Immortal, MaxScale, MinScale, Virus, Frozen };

constexpr std::string_view NameOf(Syringe syringe) {
  constexpr std::string_view kNames[] = {"Death", "Resurrect", "Immortal", "MaxScale", "MinScale", "Virus", "Frozen"};
  return kNames[static_cast<int>(syringe)];
}

}  // namespace game
