#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/preferences.h"

namespace engine {

// Where the user's files for this program belong; it need not exist yet. Without XDG_DATA_HOME, under the home folder
// from HOME, or else the one that the system records for the user. Empty when there is none.
std::filesystem::path UserDataFolder(const std::string& program);

// The preferences in a file of the data folder. One copy of the game at a time keeps the folder, by a lock on a file
// beside it. The file is replaced by a draft with a name of its own, renamed over it once it is on the disk, so that a
// kill at any moment leaves the old file or the new one. No link is followed but the file itself: then its target is
// replaced in the same way, beside it. The writing happens on a thread of its own.
class PreferencesFile final : public preferences::Storage {
 public:
  // For a test to play a failing disk: while one is not 0, every read or write of the contents meets that error.
  std::atomic<int> readFault = 0, writeFault = 0;

  explicit PreferencesFile(std::filesystem::path file);
  // Waits for the writes asked for.
  ~PreferencesFile() override;

  std::string Name() const override { return file.string(); }
  Reading Read(std::size_t largest) override;
  preferences::Trouble Claim(std::string& reason) override;
  std::string SetAside() override;
  void Write(std::string text) override;
  Progress Poll(std::string& reason) override;
  void Finish() override;

 private:
  void Work();
  // The error, if any.
  std::optional<std::string> Replace(const std::string& text);
  void RemoveDrafts();

  const std::filesystem::path file;
  int lock = -1;

  std::mutex mutex;
  std::condition_variable changed;
  std::optional<std::string> waiting;  // the next text to write
  bool busy = false, stopping = false;
  std::optional<std::string> failure;  // of the latest write to end
  std::thread worker;                  // from the first write on
};

}  // namespace engine
