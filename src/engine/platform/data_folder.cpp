/*
 * Finds the user's data folder and keeps one file of text there, replacing it whole. Claim takes
 * the lock and clears old drafts, Read checks and loads the text, and SetAside renames a damaged
 * file out of the way. Write only leaves a text for the worker thread, where Work passes it to
 * Replace; Poll and Finish tell how that went. The mutex guards the waiting text, the two flags
 * and the latest failure, and one condition variable wakes both the worker and Finish.
 */
#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;
using preferences::Trouble;

constexpr int kMostLinks = 40;       // followed from the file to its target
constexpr int kMostSetAside = 1000;  // damaged copies kept beside it
// mkostemp needs the six X at the very end of the name, and puts characters of its own in their
// place.
constexpr std::string_view kDraftMark = ".draft-", kDraftPattern = "XXXXXX";

std::string ErrorText(int error) { return std::strerror(error); }

// An unset variable gives an empty path, which is not absolute, so callers move on to their next
// choice.
fs::path Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? fs::path(value) : fs::path();
}

fs::path SystemHome() {
  std::string buffer(1 << 14, '\0');
  // The entry's strings lie in the buffer, so the folder is copied into a path before the buffer
  // goes.
  passwd entry{}, *found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
  return fs::path(found->pw_dir);
}

// The file that a path names once links are followed; a path that does not exist names itself.
fs::path TargetOf(fs::path path) {
  // The limit ends the walk when links form a circle.
  for (int link = 0; link < kMostLinks; ++link) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path next = fs::read_symlink(path, error);
    if (error) return path;
    // A relative link counts from the folder that holds it: /a/p pointing to ../b/q becomes
    // /a/../b/q.
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// Owns one file descriptor; a negative number means that opening failed. Close leaves -1 behind,
// so the destructor does not close the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  int operator*() const { return number; }
  explicit operator bool() const { return number >= 0; }
  // Closes it, and tells whether that went well.
  bool Close() { return close(std::exchange(number, -1)) == 0; }

 private:
  int number;
};

// A write may take only part of the text, so what it took is cut off the front and the rest is
// tried again. An interrupted write is repeated; on failure errno tells the caller why.
bool WriteAll(int descriptor, std::string_view text, int fault) {
  while (!text.empty()) {
    if (fault) {
      errno = fault;
      return false;
    }
    const ssize_t written = write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(written);
  }
  return true;
}

// Makes a rename or a removal in the folder last through a loss of power.
void SyncFolder(const fs::path& folder) {
  // The parent of a bare file name is empty, which stands for the current folder.
  const Descriptor descriptor(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (descriptor) fsync(*descriptor);
}

}  // namespace

fs::path UserDataFolder(const std::string& program) {
  if (const fs::path chosen = Variable("XDG_DATA_HOME"); chosen.is_absolute()) return chosen / program;
  fs::path home = Variable("HOME");
  if (!home.is_absolute()) home = SystemHome();
  if (!home.is_absolute()) return {};
  return home / ".local/share" / program;
}

PreferencesFile::PreferencesFile(fs::path file) : file(std::move(file)) {}

PreferencesFile::~PreferencesFile() {
  {
    // Set under the mutex, so that the worker cannot miss it between testing its condition and
    // going to sleep.
    const std::scoped_lock hold(mutex);
    stopping = true;
  }
  changed.notify_all();
  if (worker.joinable()) worker.join();
  // The lock goes last, after the worker has ended, so the final write still happens while the
  // folder is held.
  if (lock >= 0) close(lock);
}

PreferencesFile::Reading PreferencesFile::Read(std::size_t largest) {
  // O_NONBLOCK keeps the open from hanging on a pipe that nobody writes to; the type is checked
  // below, on the opened file itself.
  const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!descriptor) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return {.outcome = Outcome::Unreadable, .reason = ErrorText(errno)};
  }
  struct stat status {};
  if (fstat(*descriptor, &status) != 0) return {.outcome = Outcome::Unreadable, .reason = ErrorText(errno)};
  if (!S_ISREG(status.st_mode)) return {.outcome = Outcome::Unfit, .reason = "it is not a plain file"};
  const std::string tooLarge = fmt::format("it is larger than {} bytes", largest);
  if (static_cast<std::size_t>(status.st_size) > largest) return {.outcome = Outcome::Unfit, .reason = tooLarge};

  // The file may grow meanwhile; one byte more than the limit tells that it did.
  std::string text(largest + 1, '\0');
  std::size_t length = 0;
  while (length < text.size()) {
    // Loaded once a round, so the value tested is also the value reported.
    if (const int fault = readFault) return {.outcome = Outcome::Unreadable, .reason = ErrorText(fault)};
    const ssize_t count = read(*descriptor, text.data() + length, text.size() - length);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return {.outcome = Outcome::Unreadable, .reason = ErrorText(errno)};
    if (count == 0) break;
    length += count;
  }
  // With a limit of 100 the buffer holds 101 bytes; a file that grew to 150 fills it, and 101 is
  // over the limit.
  if (length > largest) return {.outcome = Outcome::Unfit, .reason = tooLarge};
  text.resize(length);
  return {.outcome = Outcome::Read, .text = std::move(text)};
}

Trouble PreferencesFile::Claim(std::string& reason) {
  if (lock >= 0) return Trouble::None;
  std::error_code error;
  // The error is not looked at here, since without the folder the open below fails and gives the
  // reason.
  fs::create_directories(file.parent_path(), error);
  // For prefs.json the lock file is prefs.lock.
  const fs::path lockFile = file.parent_path() / (file.stem().string() + ".lock");
  // A link there is nobody's lock: it is left alone, and the folder is not written.
  lock = open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lock < 0) {
    reason = fmt::format("cannot open {}: {}", lockFile.string(), ErrorText(errno));
    return Trouble::Unwritable;
  }
  if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
    // Kept before close, which may change errno. The lock returns to -1, so a later Claim tries
    // afresh.
    const int failure = errno;
    close(std::exchange(lock, -1));
    if (failure == EWOULDBLOCK) {
      reason = "another copy of the game is using the same folder";
      return Trouble::InUse;
    }
    reason = fmt::format("cannot lock {}: {}", lockFile.string(), ErrorText(failure));
    return Trouble::Unwritable;
  }
  RemoveDrafts();
  return Trouble::None;
}

// Drafts left by a copy that died while writing. Only this copy writes there now.
void PreferencesFile::RemoveDrafts() {
  const fs::path target = TargetOf(file);
  const std::string prefix = target.filename().string() + std::string(kDraftMark);
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    // Only the exact shape of a draft is removed: for prefs.json, 17 characters of prefix and 6
    // more.
    if (name.size() == prefix.size() + kDraftPattern.size() && name.starts_with(prefix) &&
        fs::is_regular_file(entry.symlink_status(error))) {
      fs::remove(entry.path(), error);
    }
  }
}

std::string PreferencesFile::SetAside() {
  for (int copy = 1; copy <= kMostSetAside; ++copy) {
    const fs::path aside = fmt::format("{}.damaged-{}", file.string(), copy);
    // RENAME_NOREPLACE makes the test and the rename one step, so no earlier copy is overwritten.
    // With copies 1 and 2 present it fails twice with EEXIST and takes 3; any other error gives up
    // at once with an empty name.
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      SyncFolder(file.parent_path());
      return aside.string();
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

// Returns without waiting for the disk. A text still waiting is replaced by the newer one: if B
// and then C arrive while A is being written, B is skipped.
void PreferencesFile::Write(std::string text) {
  {
    const std::scoped_lock hold(mutex);
    waiting = std::move(text);
    if (!worker.joinable()) worker = std::thread([this] { Work(); });
  }
  changed.notify_all();
}

// A failure stays until a later write succeeds; reason is touched only then.
PreferencesFile::Progress PreferencesFile::Poll(std::string& reason) {
  const std::scoped_lock hold(mutex);
  if (waiting || busy) return Progress::Busy;
  if (!failure) return Progress::Idle;
  reason = *failure;
  return Progress::Failed;
}

void PreferencesFile::Finish() {
  std::unique_lock hold(mutex);
  changed.wait(hold, [this] { return !waiting && !busy; });
}

void PreferencesFile::Work() {
  std::unique_lock hold(mutex);
  while (true) {
    changed.wait(hold, [this] { return waiting || stopping; });
    // Stopping counts only when nothing waits, so a last text is still written.
    if (!waiting) return;
    const std::string text = *std::exchange(waiting, std::nullopt);
    // Set under the same hold that empties waiting, so Poll and Finish never see a gap between the
    // two. The mutex is then free while the disk works.
    busy = true;
    hold.unlock();
    std::optional<std::string> error = Replace(text);
    hold.lock();
    busy = false;
    failure = std::move(error);
    changed.notify_all();
  }
}

std::optional<std::string> PreferencesFile::Replace(const std::string& text) {
  // The draft lies beside the target because a rename cannot cross file systems.
  const fs::path target = TargetOf(file);
  const fs::path folder = target.parent_path();
  std::string draft = target.string() + std::string(kDraftMark) + std::string(kDraftPattern);
  // A fresh name, made here and nowhere else: what is planted at any name is never opened.
  Descriptor descriptor(mkostemp(draft.data(), O_CLOEXEC));
  if (!descriptor) return fmt::format("cannot make a draft in {}: {}", folder.string(), ErrorText(errno));
  const auto failed = [&](std::string_view what) {
    // The message is made before unlink can change errno.
    const std::string message = fmt::format("cannot {} {}: {}", what, draft, ErrorText(errno));
    unlink(draft.c_str());
    return message;
  };
  if (!WriteAll(*descriptor, text, writeFault)) return failed("write");
  // The contents must be on the disk before the rename, or a loss of power could leave the name on
  // an incomplete file.
  if (fsync(*descriptor) != 0) return failed("sync");
  if (!descriptor.Close()) return failed("close");
  if (rename(draft.c_str(), target.c_str()) != 0) return failed("rename");
  SyncFolder(folder);
  return std::nullopt;
}

}  // namespace engine
