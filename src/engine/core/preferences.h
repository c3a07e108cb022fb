#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

// The player's stored values: one flat JSON object. A value of the wrong type, out of range or not finite reads as
// its default; a whole number written with a point reads as that integer. Without storage (in tests) they last for
// the run.
namespace engine::preferences {

// The largest file that is read, and the deepest nesting inside it; anything beyond is treated as damaged.
inline constexpr std::size_t kLargestFile = 1 << 20;  // bytes
inline constexpr int kDeepestNesting = 16;

// Why changes may not outlast the run, or why the stored values were not read.
enum class Trouble { None, Damaged, Unreadable, Unwritable, InUse };

// Where the values are kept between runs. The platform keeps them in a file in the data folder. Only the thread of the
// game calls it.
class Storage {
 public:
  enum class Outcome { Missing, Read, Unfit, Unreadable };  // Unfit: too large, or not a plain file
  struct Reading {
    Outcome outcome = Outcome::Missing;
    std::string text;    // when read
    std::string reason;  // when unfit or unreadable
  };
  enum class Progress { Idle, Busy, Failed };

  virtual ~Storage() = default;
  // What a message calls it.
  virtual std::string Name() const = 0;
  // The stored text; Unfit, without reading it, when it is longer than `largest` bytes.
  virtual Reading Read(std::size_t largest) = 0;
  // Takes the folder for this copy of the game, so that no other copy writes there meanwhile. None once it has it;
  // else InUse while another copy has it, or Unwritable, with the reason.
  virtual Trouble Claim(std::string& reason) = 0;
  // Moves a damaged file out of the way, never deleting it. Gives the new name, or else an empty one.
  virtual std::string SetAside() = 0;
  // Replaces the stored text in one step, without waiting for the disk; a text still waiting its turn is dropped.
  virtual void Write(std::string text) = 0;
  // Of the latest writes asked for: Failed when the last one to end failed and nothing is waiting.
  virtual Progress Poll(std::string& reason) = 0;
  // Waits for the writes asked for.
  virtual void Finish() = 0;
};

int GetInt(std::string_view key, int fallback = 0, int low = std::numeric_limits<int>::min(),
           int high = std::numeric_limits<int>::max());
float GetFloat(std::string_view key, float fallback = 0, float low = std::numeric_limits<float>::lowest(),
               float high = std::numeric_limits<float>::max());
std::string GetText(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);
// Adds 1 to a stored count, and returns it. A count stops at the largest int.
int Increment(std::string_view key);

std::string ToJson();

// Reads the stored values and keeps the storage for saving. A damaged file is set aside, and an unreadable one is left
// as it is and never written; both with a warning. Null forgets the storage.
void Open(std::unique_ptr<Storage> storage);
// Hands the values to the storage if anything changed or the last save failed. The world calls it on focus loss.
void Save();
// Saves once a change has waited for a moment, so that dragging a slider does not write on every frame, and tries a
// failed save again after a few seconds. The world calls it every frame.
void SaveWhenDue();
// Saves, and waits until it has landed. The world calls it on quit.
void Flush();

// A trouble with the stored values that the player has not been told of, the gravest first; each kind is given once
// in a run. None when there is nothing to tell.
Trouble TakeTrouble();

}  // namespace engine::preferences
