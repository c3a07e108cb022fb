#pragma once

#include <set>

#include "app/game.h"
#include "engine/audio/sound_clip.h"

namespace game {

// The folder of the assets that holds every StepData.
inline constexpr std::string_view kStepsFolder = "StepsData";

// The sounds of steps on some kinds of ground, which it knows by the names of their textures.
class StepData {
 public:
  StepData(std::string name, std::vector<std::string> textures, std::vector<Asset<SoundClip>> stepSFX);

  const std::vector<std::string>& GetTextures() const { return textures; }
  bool CompareTexture(const std::string& texture) const { return TextureHashSet.contains(texture); }

  // Never the same clip twice in a row, unless it has only one. Null when it has none.
  Asset<SoundClip> GetStepSFX() const { return ElementOr(stepSFX, GetNewRandomValue()); }
  // The index of that clip.
  int GetNewRandomValue() const;

  // 0 when the two have textures to compare, and 1 otherwise.
  int CompareTo(const StepData* other) const;
  // For whoever authors sets: logs an error for each set in the folder that claims one of this one's textures.
  void ReportRepeatedTextures() const;

 private:
  std::string name;
  std::vector<std::string> textures;
  std::vector<Asset<SoundClip>> stepSFX;
  std::set<std::string> TextureHashSet;
  mutable int previousStepIndex = 0;  // so a set is made anew for each run, by the registry of assets
};

}  // namespace game
