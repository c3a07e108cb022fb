/*
 * Holds settings in memory as one flat JSON object and carries them to and from a Storage. Open
 * claims the storage and then loads from it; the getters check a value as they read it, and the
 * setters just change memory and note the time. SaveWhenDue turns that note into a write after a
 * delay. A write ends later on its own, so CheckWriting polls for its outcome and sets up a retry.
 * Trouble met on the way waits as bits in the shared Store until TakeTrouble gives it out.
 */
#include "engine/core/preferences.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace engine::preferences {
namespace {

using Json = nlohmann::json;

constexpr double kSaveDelay = 0.25;  // real seconds
constexpr double kRetryDelay = 3;    // real seconds

struct Store {
  Json values = Json::object();
  std::unique_ptr<Storage> storage;
  // False until a claim succeeds, and false again when the stored text cannot be read or, if
  // damaged, cannot be moved away. Values still change in memory then.
  bool mayWrite = false;
  std::optional<double> unsavedSince;  // of a change not yet handed to the storage
  bool writing = false;                // handed over, and not known to have landed
  std::optional<double> retryAt;       // after a failed save
  bool lastFailed = false;
  bool warnedOfWriting = false;
  // A kind moves from untold to told when TakeTrouble gives it, and Report ignores it from then
  // on.
  unsigned untold = 0, told = 0;  // a bit for each kind of trouble
};

RunLocal<Store> store;

// A missing key gives a shared null, which is neither a number nor text, so the getters fall back
// without a separate test.
const Json& Stored(std::string_view key) {
  static const Json kNothing;
  const auto found = store->values.find(key);
  return found == store->values.end() ? kNothing : *found;
}

// NaN fails both comparisons, and so counts as out of range.
bool IsNumberWithin(const Json& value, double low, double high) {
  return value.is_number() && value.get<double>() >= low && value.get<double>() <= high;
}

void NoteChange() {
  // The first change sets the time and later ones leave it, so a steady run of changes cannot put
  // off the save: changes at 10.0 and 10.2 are due together at 10.25.
  if (!store->unsavedSince) store->unsavedSince = clocks::PreciseRealNow();
}

void Set(std::string_view key, Json value) {
  Json& stored = store->values[std::string(key)];
  // A new key starts as null and so differs from the value being set. JSON numbers compare by
  // value, 1 equal to 1.0, so the second test is what lets an integer replace a float.
  if (stored == value && stored.is_number_float() == value.is_number_float()) return;
  stored = std::move(value);
  NoteChange();
}

unsigned BitOf(Trouble trouble) { return 1u << static_cast<unsigned>(trouble); }

void Report(Trouble trouble) {
  if (!(store->told & BitOf(trouble))) store->untold |= BitOf(trouble);
}

// Builds nothing but the flat object: nested values are skipped, and nesting beyond the limit is damage.
class FlatReader final : public nlohmann::json_sax<Json> {
 public:
  Json values = Json::object();

  bool null() override { return Keep(nullptr); }
  bool boolean(bool value) override { return Keep(value); }
  bool number_integer(number_integer_t value) override { return Keep(value); }
  bool number_unsigned(number_unsigned_t value) override { return Keep(value); }
  bool number_float(number_float_t value, const string_t&) override { return Keep(value); }
  bool string(string_t& value) override { return Keep(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Enter(); }
  bool key(string_t& name) override {
    // Depth 1 is inside the outermost object. For {"a":1,"b":{"c":2}} the name c is ignored at
    // depth 2, and b gets no entry because no value of its own reaches Keep at depth 1.
    if (depth == 1) currentKey = std::move(name);
    return true;
  }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return depth > 0 && Enter(); }
  bool end_array() override { return Leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  bool Keep(Json value) {
    if (depth == 1) values[currentKey] = std::move(value);
    // False stops the parser, so a bare number or text at the top is refused, just as start_array
    // refuses a list there.
    return depth > 0;
  }
  // The outermost object counts as 1, so a sixteenth level passes and a seventeenth ends the
  // parse.
  bool Enter() { return ++depth <= kDeepestNesting; }
  bool Leave() {
    --depth;
    return true;
  }

  int depth = 0;
  std::string currentKey;
};

std::optional<Json> ReadFlat(const std::string& text) {
  FlatReader reader;
  // Anything but white space after the closing brace also fails the parse, and a failure gives no
  // values at all rather than those read so far.
  if (!Json::sax_parse(text, &reader)) return std::nullopt;
  return std::move(reader.values);
}

void SetAside(Storage& storage, std::string_view why) {
  // Without the claim the file may be in use by another copy, so it is not moved. Open has already
  // reported why the claim failed, and Damaged is not added to that.
  if (!store->mayWrite) return log::Warning("The preferences in {} are damaged ({})", storage.Name(), why);
  const std::string aside = storage.SetAside();
  if (aside.empty()) {
    log::Warning("The preferences in {} are damaged ({}) and cannot be moved; changes will not be saved",
                 storage.Name(), why);
    // The damaged text is still in place, and a save would replace it.
    store->mayWrite = false;
  } else {
    log::Warning("The preferences were damaged ({}); they are kept as {}", why, aside);
  }
  Report(Trouble::Damaged);
}

void Load(Storage& storage) {
  const Storage::Reading reading = storage.Read(kLargestFile);
  switch (reading.outcome) {
    case Storage::Outcome::Missing:
      // Having nothing stored is ordinary: the values stay empty and no trouble is reported.
      return;
    case Storage::Outcome::Unreadable:
      log::Warning("Cannot read the preferences in {} ({}); they are left as they are, and changes will not be saved",
                   storage.Name(), reading.reason);
      store->mayWrite = false;
      return Report(Trouble::Unreadable);
    case Storage::Outcome::Unfit:
      return SetAside(storage, reading.reason);
    case Storage::Outcome::Read:
      break;
  }
  std::optional<Json> values = ReadFlat(reading.text);
  if (!values) return SetAside(storage, "it is not one JSON object");
  for (auto& [key, value] : values->items()) store->values[key] = std::move(value);
}

void CheckWriting() {
  if (!store->writing) return;
  std::string reason;
  const Storage::Progress progress = store->storage->Poll(reason);
  if (progress == Storage::Progress::Busy) return;
  store->writing = false;
  if (progress == Storage::Progress::Idle) {
    // lastFailed stays set through the retries, so the recovery is logged once, at the first
    // success after a failure.
    if (std::exchange(store->lastFailed, false)) log::Info("The preferences are saved again");
    return;
  }
  store->lastFailed = true;
  store->retryAt = clocks::PreciseRealNow() + kRetryDelay;
  Report(Trouble::Unwritable);
  if (!std::exchange(store->warnedOfWriting, true)) {
    log::Warning("Cannot write {} ({}); trying again in a few seconds", store->storage->Name(), reason);
  }
}

}  // namespace

int GetInt(std::string_view key, int fallback, int low, int high) {
  const Json& value = Stored(key);
  if (!IsNumberWithin(value, low, high)) return fallback;
  // 3.0 gives 3, and 3.5 gives the fallback. The range was tested first, so the cast below cannot
  // overflow.
  if (value.is_number_float() && std::trunc(value.get<double>()) != value.get<double>()) return fallback;
  return static_cast<int>(value.get<double>());
}

float GetFloat(std::string_view key, float fallback, float low, float high) {
  const Json& value = Stored(key);
  return IsNumberWithin(value, low, high) ? value.get<float>() : fallback;
}

std::string GetText(std::string_view key, std::string_view fallback) {
  const Json& value = Stored(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetText(std::string_view key, std::string_view value) { Set(key, value); }

int Increment(std::string_view key) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The lower limit of 0 makes a negative count read as 0, like a missing one, so that it becomes
  // 1.
  const int count = GetInt(key, 0, 0, kMost);
  SetInt(key, count == kMost ? kMost : count + 1);
  return GetInt(key);
}

// Invalid UTF-8 in a text comes out as the replacement character; the default handling would throw
// in the middle of a save.
std::string ToJson() { return store->values.dump(2, ' ', false, Json::error_handler_t::replace); }

void Open(std::unique_ptr<Storage> storage) {
  *store = {};
  if (!storage) return;
  std::string reason;
  // The claim comes before Load because SetAside acts on mayWrite. A failed claim still loads, so
  // the values can be read in this run.
  const Trouble claim = storage->Claim(reason);
  store->mayWrite = claim == Trouble::None;
  if (!store->mayWrite) {
    log::Warning("Changes to the preferences in {} will not be saved in this run: {}", storage->Name(), reason);
    Report(claim);
  }
  Load(*storage);
  store->storage = std::move(storage);
}

void Save() {
  if (!store->storage || !store->mayWrite) return;
  // Learning the outcome first means that a write that has just failed sets retryAt and is tried
  // again in this same call, without the delay.
  CheckWriting();
  if (!store->unsavedSince && !store->retryAt) return;
  store->unsavedSince.reset();
  store->retryAt.reset();
  store->writing = true;
  // The whole object goes out each time, so a write that replaces a waiting one loses no change.
  store->storage->Write(ToJson() + '\n');
}

void SaveWhenDue() {
  if (!store->storage) return;
  CheckWriting();
  const double now = clocks::PreciseRealNow();
  if ((store->unsavedSince && now - *store->unsavedSince >= kSaveDelay) || (store->retryAt && now >= *store->retryAt))
    Save();
}

void Flush() {
  if (!store->storage) return;
  Save();
  store->storage->Finish();
  // Finish gives no result; this poll is what logs and reports a failure of the last write.
  CheckWriting();
}

Trouble TakeTrouble() {
  // The list is in order of gravity, which is not the order of the enum. One kind is given per
  // call, so several need several calls.
  for (const Trouble trouble : {Trouble::Unreadable, Trouble::Damaged, Trouble::InUse, Trouble::Unwritable}) {
    if (!(store->untold & BitOf(trouble))) continue;
    store->untold &= ~BitOf(trouble);
    store->told |= BitOf(trouble);
    return trouble;
  }
  return Trouble::None;
}

}  // namespace engine::preferences
