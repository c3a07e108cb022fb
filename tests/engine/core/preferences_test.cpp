/*
 * Runs the preferences store against a real file in a temporary folder and opens it again to see
 * what reached the disk. Damage is written straight into the file, disk errors are played through
 * readFault and writeFault, and crashes are real kills of a forked child. Several tests also count
 * the files in the folder: the file and its lock make two, so a higher count shows drafts or files
 * set aside.
 */
#include "engine/core/preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/core/random.h"
#include "engine/platform/data_folder.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using preferences::Trouble;

class PreferencesTest : public WorldTest {
 protected:
  // The process id keeps test processes that run at the same time out of each other's files.
  const fs::path folder = fs::temp_directory_path() / fmt::format("tumbleyard-preferences-{}", getpid());
  const fs::path file = folder / "preferences.json";

  PreferencesTest() { fs::create_directories(folder); }
  ~PreferencesTest() override { fs::remove_all(folder); }

  // Opens the file through the platform, and keeps a hold of it for playing faults.
  PreferencesFile& Open(const fs::path& path) {
    auto storage = std::make_unique<PreferencesFile>(path);
    // Ownership moves to the store below, so this reference must not be used once another Open has
    // replaced the storage.
    PreferencesFile& opened = *storage;
    preferences::Open(std::move(storage));
    return opened;
  }
  PreferencesFile& Open() { return Open(file); }

  std::string Contents() const {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
  }
  int Files() const { return std::distance(fs::directory_iterator(folder), {}); }
};

TEST_F(PreferencesTest, ChangesReachTheFileSoonAfter) {
  Open();
  preferences::SetFloat("volume", 0.25f);
  preferences::SetText("ship", "0 1");
  RunFor(1);

  Open();
  EXPECT_EQ(preferences::GetFloat("volume"), 0.25f);
  EXPECT_EQ(preferences::GetText("ship"), "0 1");
}

TEST_F(PreferencesTest, UnfitValuesReadAsTheirDefaults) {
  std::ofstream(file)
      << R"({"text": "3", "huge": 99999999999, "fraction": 1.5, "vast": 1e300, "list": [1], "nine": 9, "seven": 7.0})";
  Open();
  // Each key fails in its own way: wrong type, beyond int, not whole, far beyond int, a list, or
  // not there.
  for (const char* key : {"text", "huge", "fraction", "vast", "list", "absent"})
    EXPECT_EQ(preferences::GetInt(key, 4), 4) << key;
  EXPECT_EQ(preferences::GetFloat("vast", 4), 4);
  // A number out of range gives the default 4; it is not clamped to 8. Below, 7.0 counts as an int
  // because it is whole.
  EXPECT_EQ(preferences::GetInt("nine", 4, 0, 8), 4);
  EXPECT_EQ(preferences::GetText("nine", "none"), "none");
  EXPECT_EQ(preferences::GetInt("seven", 4), 7);
  EXPECT_EQ(preferences::Increment("seven"), 8);
}

TEST_F(PreferencesTest, CountsStopAtTheLargestInt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Opens starts one below the limit and Town at it, so both the step onto the limit and the step
  // past it are tried. The count must stay there after a reopen too.
  std::ofstream(file) << fmt::format(R"({{"Opens": {}, "Town": {}}})", kMost - 1, kMost);
  Open();
  EXPECT_EQ(preferences::Increment("Opens"), kMost);
  EXPECT_EQ(preferences::Increment("Opens"), kMost);
  EXPECT_EQ(preferences::Increment("Town"), kMost);
  preferences::Flush();
  Open();
  EXPECT_EQ(preferences::Increment("Opens"), kMost);
}

TEST_F(PreferencesTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
  const std::string tooLarge(preferences::kLargestFile + 1, ' ');
  // Well-formed JSON, refused only for its 100 nested lists.
  const std::string tooDeep = R"({"a": )" + std::string(100, '[') + std::string(100, ']') + "}";
  const std::string notAnObject = "[1]", cut = R"({"cut": )";
  for (const std::string* damage : {&cut, &notAnObject, &tooLarge, &tooDeep}) {
    // Replaces the good file that the round before saved, so each round starts from fresh damage
    // and must find a new name to set it aside under.
    std::ofstream(file) << *damage;
    Open();
    EXPECT_EQ(preferences::TakeTrouble(), Trouble::Damaged);
    preferences::SetInt("count", 1);
    preferences::Flush();
  }
  EXPECT_EQ(logged.Count("damaged"), 4);
  EXPECT_EQ(fs::file_size(folder / "preferences.json.damaged-3"), tooLarge.size());
  Open();
  EXPECT_EQ(preferences::GetInt("count"), 1);
  EXPECT_EQ(Files(), 6);  // the file, its lock and four set aside
}

TEST_F(PreferencesTest, AFolderThatIsNotOneIsToldOnce) {
  // A plain file stands where the folder should be, so no save can succeed. Counting still works
  // in memory, and three failed saves give one message and one trouble to take.
  std::ofstream(folder / "file") << "";
  Open(folder / "file" / "preferences.json");
  for (int save = 1; save <= 3; ++save) {
    EXPECT_EQ(preferences::Increment("count"), save);
    preferences::Flush();
  }
  EXPECT_EQ(logged.Count("will not be saved"), 1);
  EXPECT_EQ(preferences::TakeTrouble(), Trouble::Unwritable);
  EXPECT_EQ(preferences::TakeTrouble(), Trouble::None);
}

TEST_F(PreferencesTest, AnUnreadableFileIsLeftAsItIs) {
  const std::string kept = R"({"Opens": 3, "mainVolumeSave": 0.5})";
  std::ofstream(file) << kept;
  // Built by hand because the fault must be in place before the store opens the file, which is too
  // late once the Open helper returns.
  auto unreadable = std::make_unique<PreferencesFile>(file);
  // The error that a file without read permission gives to anyone but root.
  unreadable->readFault = EACCES;
  preferences::Open(std::move(unreadable));
  EXPECT_EQ(preferences::GetInt("Opens"), 0);
  preferences::Increment("Opens");
  RunFor(1);
  preferences::Flush();
  // The stored 3 could not be read, so saving the new count would have wiped out both values.
  EXPECT_EQ(Contents(), kept);
  EXPECT_EQ(Files(), 2);
  EXPECT_EQ(logged.Count("Cannot read"), 1);
  EXPECT_EQ(preferences::TakeTrouble(), Trouble::Unreadable);
}

// A full disk, freed again: the next chance lands the save, whichever it is.
TEST_F(PreferencesTest, AFailedSaveIsTriedAgain) {
  const std::vector<std::pair<const char*, std::function<void()>>> chances{
      {"a few seconds", [&] { RunFor(4); }},
      {"the next change",
       [&] {
         preferences::SetInt("other", 1);
         RunFor(0.5);
       }},
      {"focus loss", [&] { world.SetFocused(false); }},
      {"quit", [&] { world.Quit(); }},
  };
  for (const auto& [chance, take] : chances) {
    // Otherwise the 7 saved by the round before would satisfy the check at the end.
    fs::remove(file);
    PreferencesFile& storage = Open();
    storage.writeFault = ENOSPC;
    preferences::SetInt("count", 7);
    // The failed save must be over and noticed before writeFault is cleared, or the first try
    // could succeed and no retry would be tested.
    RunFor(0.5);
    storage.Finish();
    RunFrames();
    EXPECT_FALSE(fs::exists(file)) << chance;
    EXPECT_EQ(preferences::TakeTrouble(), Trouble::Unwritable) << chance;

    storage.writeFault = 0;
    take();
    storage.Finish();
    Open();
    EXPECT_EQ(preferences::GetInt("count"), 7) << chance;
    EXPECT_EQ(Files(), 2) << chance;  // no draft is left behind
  }
  EXPECT_EQ(logged.Count("Cannot write"), Count(chances));
}

TEST_F(PreferencesTest, KillsWhileSavingNeverLoseTheFile) {
  Open();
  int saved = preferences::Increment("count");
  preferences::Flush();
  for (int round = 0; round < 200; ++round) {
    // The saver's writing thread must be its own: a fork copies no thread.
    preferences::Open(nullptr);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      Open();
      // The child leaves this loop only by being killed, so it never reaches the fixture's
      // destructor, which would remove the folder the parent is using.
      while (true) {
        preferences::Increment("count");
        preferences::Save();
      }
    }
    // A random wait of up to 4 ms lets the kills land at different points of a save.
    usleep(Random().Int(0, 4000));
    kill(saver, SIGKILL);
    // Waits until the child is really gone, so that it cannot still be writing when the parent
    // opens the file.
    waitpid(saver, nullptr, 0);

    Open();
    // The child may have saved more, never less. A lost file would read as 0, below the 1 or more
    // saved at the start.
    ASSERT_GE(preferences::GetInt("count"), saved);
    saved = preferences::GetInt("count");
  }
  EXPECT_EQ(Files(), 2);  // the drafts of the killed are cleared away
}

}  // namespace
}  // namespace engine
