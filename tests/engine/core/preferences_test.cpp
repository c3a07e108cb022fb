#include "engine/core/preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/random.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public WorldTest {
 protected:
  const fs::path folder = fs::temp_directory_path() / fmt::format("tumbleyard-preferences-{}", getpid());
  const fs::path file = folder / "preferences.json";

  PreferencesTest() { fs::create_directories(folder); }
  ~PreferencesTest() override { fs::remove_all(folder); }
};

TEST_F(PreferencesTest, ChangesReachTheFileSoonAfter) {
  preferences::Open(file);
  preferences::SetFloat("volume", 0.25f);
  preferences::SetText("ship", "0 1");
  RunFor(1);

  preferences::Open(file);
  EXPECT_EQ(preferences::GetFloat("volume"), 0.25f);
  EXPECT_EQ(preferences::GetText("ship"), "0 1");
}

TEST_F(PreferencesTest, UnfitValuesReadAsTheirDefaults) {
  std::ofstream(file)
      << R"({"text": "3", "huge": 99999999999, "fraction": 1.5, "vast": 1e300, "list": [1], "nine": 9})";
  preferences::Open(file);
  for (const char* key : {"text", "huge", "fraction", "vast", "list", "absent"})
    EXPECT_EQ(preferences::GetInt(key, 4), 4) << key;
  EXPECT_EQ(preferences::GetFloat("vast", 4), 4);
  EXPECT_EQ(preferences::GetInt("nine", 4, 0, 8), 4);
  EXPECT_EQ(preferences::GetText("nine", "none"), "none");
}

TEST_F(PreferencesTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
  for (const char* damage : {"{\"cut\": ", "[1]"}) {
    std::ofstream(file) << damage;
    preferences::Open(file);
    preferences::SetInt("count", 1);
    preferences::Save();
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 3);
  EXPECT_EQ(logged.Count("damaged"), 2);
}

TEST_F(PreferencesTest, AnUnwritableFolderWarnsOnce) {
  std::ofstream(folder / "file") << "";
  preferences::Open(folder / "file" / "preferences.json");
  for (int save = 1; save <= 3; ++save) {
    EXPECT_EQ(preferences::Increment("count"), save);
    preferences::Save();
  }
  EXPECT_EQ(logged.Count("Cannot write"), 1);
}

TEST_F(PreferencesTest, KillsWhileSavingNeverLoseTheFile) {
  preferences::Open(file);
  int saved = preferences::Increment("count");
  preferences::Save();
  for (int round = 0; round < 200; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    while (saver == 0) {
      preferences::Increment("count");
      preferences::Save();
    }
    usleep(Random().Int(0, 4000));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    preferences::Open(file);
    ASSERT_GE(preferences::GetInt("count"), saved);
    saved = preferences::GetInt("count");
  }
}

}  // namespace
}  // namespace engine
