#pragma once

#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

// The player's stored values: one flat JSON object. A value of the wrong type, out of range or not finite reads as
// its default. Without a file (in tests) they last for the run.
namespace engine::preferences {

int GetInt(std::string_view key, int fallback = 0, int low = std::numeric_limits<int>::min(),
           int high = std::numeric_limits<int>::max());
float GetFloat(std::string_view key, float fallback = 0, float low = std::numeric_limits<float>::lowest(),
               float high = std::numeric_limits<float>::max());
std::string GetText(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);
// Adds 1 to a stored count, and returns it.
int Increment(std::string_view key);

std::string ToJson();

// Reads the file and keeps it for saving. A damaged one is set aside with a warning.
void Open(const std::filesystem::path& file);
// Replaces the file in one step if anything changed. The world calls it on focus loss and on quit.
void Save();
// Saves once a change has waited for a moment, so that dragging a slider does not write on every frame.
void SaveWhenDue();

}  // namespace engine::preferences
