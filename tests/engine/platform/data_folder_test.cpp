/*
 * Exercises how preferences are saved to disk, using real files, links and processes in a
 * temporary folder, and how the user's data folder is chosen from the environment. Calling Open
 * again stands for a new start of the game: it builds a new PreferencesFile on the same path, so
 * what is read afterwards must have come from disk. Trouble met on the way is collected with
 * TakeTrouble.
 */
#include "engine/platform/data_folder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "tests/support/world_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using preferences::Trouble;

// A file that is missing or cannot be opened gives an empty string, the same as an empty file.
std::string Contents(const fs::path& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

class DataFolderTest : public WorldTest {
 protected:
  // The process id keeps test runs at the same time out of each other's folders. The paths below
  // are built from this one, so it has to be declared first.
  const fs::path root = fs::temp_directory_path() / fmt::format("tumbleyard-data-{}", getpid());
  const fs::path folder = root / "data", elsewhere = root / "elsewhere";
  const fs::path file = folder / "preferences.json";

  DataFolderTest() {
    fs::create_directories(folder);
    fs::create_directories(elsewhere);
  }
  ~DataFolderTest() override { fs::remove_all(root); }

  void Open() { preferences::Open(std::make_unique<PreferencesFile>(file)); }
};

// Whoever can write to the data folder may plant a link at any name that saving uses, aimed at a file of the
// player's elsewhere. Not one is followed, moved or replaced.
TEST_F(DataFolderTest, LinksPlantedInTheFolderAreLeftAlone) {
  for (const char* name :
       {"preferences.json.new", "preferences.json.draft-AbC123", "preferences.json.damaged-1", "preferences.lock"}) {
    // Clears what the last name left behind. remove_all deletes a link itself and does not follow
    // it.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path victim = elsewhere / "victim", planted = folder / name;
    std::ofstream(victim) << "precious";
    fs::create_symlink(victim, planted);
    // JSON cut off in the middle, so that opening must deal with a damaged file as well as save a
    // new one, and thereby meet more of the planted names.
    std::ofstream(file) << "{\"cut\": ";

    Open();
    preferences::SetInt("count", 3);
    preferences::Flush();

    EXPECT_EQ(fs::read_symlink(planted), victim) << name;
    EXPECT_EQ(Contents(victim), "precious") << name;
    if (std::string_view(name) == "preferences.lock") {
      // Nobody's lock: this copy keeps its changes for the run.
      EXPECT_EQ(preferences::TakeTrouble(), Trouble::Unwritable);
      EXPECT_EQ(Contents(file), "{\"cut\": ");
    } else {
      EXPECT_EQ(preferences::TakeTrouble(), Trouble::Damaged) << name;
      EXPECT_FALSE(fs::is_symlink(file)) << name;
      // Reading the count back after a new start shows that the save succeeded despite the planted
      // link.
      Open();
      EXPECT_EQ(preferences::GetInt("count"), 3) << name;
    }
  }
}

TEST_F(DataFolderTest, ALinkedFileIsReplacedAtItsTarget) {
  const fs::path target = elsewhere / "kept.json";
  std::ofstream(target) << R"({"count": 1})";
  // A relative link is resolved from the folder that holds it, not from the working directory.
  fs::create_symlink("../elsewhere/kept.json", file);
  Open();
  EXPECT_EQ(preferences::Increment("count"), 2);
  preferences::Flush();

  EXPECT_EQ(fs::read_symlink(file), "../elsewhere/kept.json");
  EXPECT_THAT(Contents(target), testing::HasSubstr("\"count\": 2"));
  // The target must be the sole entry, so no draft may be left lying beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 1);
}

// Another copy of the game on the same folder reads it, but leaves the writing to the first, and says why.
TEST_F(DataFolderTest, OneCopyAtATimeWrites) {
  Open();
  preferences::SetInt("count", 1);
  preferences::Flush();
  PreferencesFile second(file);
  std::string reason;
  // Both claims come from this one process, so the lock must also hold between two objects within
  // it.
  EXPECT_EQ(second.Claim(reason), Trouble::InUse);
  EXPECT_THAT(reason, testing::HasSubstr("another copy"));
  EXPECT_EQ(second.Read(preferences::kLargestFile).text, Contents(file));
}

// Two copies save as fast as they can while a third reads: the first copy loses no save, and the file is never
// empty or torn.
TEST_F(DataFolderTest, TwoCopiesTogetherLoseNoSaveOfTheOneThatHasTheFolder) {
  constexpr int kSaves = 300;
  // Carries one byte from the first copy to this process, to put the two starts in order.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const auto copy = [&](bool first) {
    const pid_t child = fork();
    // The parent gets the process id and leaves here. The child goes on below and must end with
    // _exit: returning would run the rest of the test a second time, and its destructor would
    // delete the folder in use.
    if (child != 0) return child;
    Open();
    const bool owns = preferences::TakeTrouble() == Trouble::None;
    for (int save = 1; save <= kSaves; ++save) {
      preferences::SetInt(first ? "first" : "second", save);
      preferences::Flush();
      // The owner reads the file back after each save and expects exactly its own value, so one
      // stray write from the other copy ends it with status 1.
      if (owns && Contents(file) != fmt::format("{{\n  \"first\": {}\n}}\n", save)) _exit(1);
      // Sent after the first save, when the lock is held and the file exists. The second copy is
      // started after that, so it cannot win the folder and the reads below find a file.
      if (first && save == 1) (void)!write(ready[1], "!", 1);
    }
    // The first copy must own the folder and the second must not; either mismatch gives status 2.
    _exit(owns == first ? 0 : 2);
  };
  const pid_t first = copy(true);
  char mark;
  ASSERT_EQ(read(ready[0], &mark, 1), 1);
  const pid_t second = copy(false);

  int reads = 0, empty = 0, status = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs, so the file is read over and over
  // for as long as the first copy saves.
  for (; waitpid(first, &status, WNOHANG) == 0; ++reads) {
    const std::string text = Contents(file);
    // A whole file ends in a newline, so a missing one reveals a save caught halfway.
    if (text.empty() || text.back() != '\n') ++empty;
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  waitpid(second, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(empty, 0) << reads << " reads";
  Open();
  EXPECT_EQ(preferences::GetInt("first"), kSaves);
  // The default comes back because nothing the second copy set has reached the file.
  EXPECT_EQ(preferences::GetInt("second", -1), -1);
}

// Remembers a variable when constructed and puts it back when destroyed, so changes do not leak
// into other tests. It keeps the pointer to the name, which must outlive it.
class Environment {
 public:
  explicit Environment(const char* name) : name(name) {
    // Copied into a string, because a later setenv may invalidate what getenv returned.
    if (const char* value = std::getenv(name)) kept = value;
  }
  ~Environment() { kept ? setenv(name, kept->c_str(), 1) : unsetenv(name); }
  void Set(const char* value) { value ? setenv(name, value, 1) : unsetenv(name); }

 private:
  const char* name;
  std::optional<std::string> kept;
};

TEST(UserDataFolderTest, FallsBackOnTheSystemsHomeFolder) {
  Environment dataHome("XDG_DATA_HOME"), home("HOME");
  // With both variables unset, the folder has to come from the system's own record of the user.
  // The result is what the cases with an empty or relative HOME must fall back on.
  const fs::path systemHome = [&] {
    home.Set(nullptr);
    dataHome.Set(nullptr);
    return UserDataFolder("game");
  }();
  ASSERT_TRUE(systemHome.is_absolute());
  EXPECT_EQ(systemHome.filename(), "game");

  // Each case gives XDG_DATA_HOME, HOME and the expected folder. A relative path counts as unset:
  // "data" is passed over in favour of HOME.
  const std::vector<std::tuple<const char*, const char*, fs::path>> cases{
      {"/data", "/home/me", "/data/game"},
      {"data", "/home/me", "/home/me/.local/share/game"},
      {nullptr, "/home/me", "/home/me/.local/share/game"},
      {nullptr, "", systemHome},
      {nullptr, "relative", systemHome},
  };
  for (const auto& [chosen, given, expected] : cases) {
    dataHome.Set(chosen);
    home.Set(given);
    // chosen may be null, which must not be streamed as a string.
    EXPECT_EQ(UserDataFolder("game"), expected) << (chosen ? chosen : "unset") << ", " << given;
  }
}

}  // namespace
}  // namespace engine
