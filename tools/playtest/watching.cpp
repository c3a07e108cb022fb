/*
 * Checks, waits for, prints, pictures and measures what the game does. Expect and WaitUntil share
 * Claim, which parses its three arguments once and queries the state anew at every test. Listen
 * and Time step through a number of frames, gather figures and print them as one line of JSON.
 * Unmet claims and bad arguments end a command with a Failure.
 */
#include <chrono>
#include <numeric>

#include "engine/audio/sound_source.h"
#include "engine/core/lists.h"
#include "playtest/commands.h"
#include "playtest/state.h"

namespace playtest {
namespace {

// The -1 keeps the output on one line, and `replace` substitutes invalid UTF-8 where the default
// handler would throw.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// PATH OP VALUE.
class Claim {
 public:
  // Members are initialised in the order they are declared, not the order written here, so `path`,
  // `op` and `value` must stay declared in the order of the arguments.
  explicit Claim(Arguments& arguments)
      : path(arguments.Word("PATH")), op(arguments.Word("OP")), value(arguments.Value()) {
    constexpr std::string_view kOps[] = {"==", "!=", "<", "<=", ">", ">=", "has", "lacks"};
    if (!Contains(kOps, op)) throw Failure(fmt::format("\"{}\" is no OP", op));
  }

  bool Holds(const Driver& driver) const {
    const std::optional<Json> found = Query(driver, path);
    // A path that names nothing fails every OP, even != and lacks.
    return found && HoldsFor(*found);
  }

  [[noreturn]] void Fail(const Driver& driver) const {
    constexpr size_t kLongest = 1500;
    const std::optional<Json> found = Query(driver, path);
    throw Failure(found ? fmt::format("{} is {}", path, Dump(*found).substr(0, kLongest)) : path + " names nothing");
  }

 private:
  bool HoldsFor(const Json& found) const {
    // One comparison serves both: for != with equal values, true == false makes the claim false.
    // The line after it works the same way.
    if (op == "==" || op == "!=") return (found == value) == (op == "==");
    if (op == "has" || op == "lacks") return Has(found) == (op == "has");
    // The library would order values of different types by their type, so without this test a text
    // could count as greater than a number.
    if (!found.is_number() || !value.is_number()) return false;
    return op == "<" ? found < value : op == "<=" ? found <= value : op == ">" ? found > value : found >= value;
  }

  bool Has(const Json& found) const {
    if (found.is_array()) return Contains(found, value);
    // Throws instead of returning false, so WaitUntil stops at once on a value that cannot hold
    // the other.
    if (!value.is_string() || !(found.is_string() || found.is_object())) {
      throw Failure(fmt::format("{} is {}, which cannot hold {}", path, Dump(found), Dump(value)));
    }
    const std::string text = value;
    // An object is searched by key, a string for a part of its text.
    return found.is_object() ? found.contains(text) : found.get<std::string>().find(text) != std::string::npos;
  }

  std::string path, op;
  Json value;
};

}  // namespace

void Expect(Driver& driver, Arguments& arguments) {
  const Claim claim(arguments);
  if (!claim.Holds(driver)) claim.Fail(driver);
}

void WaitUntil(Driver& driver, Arguments& arguments) {
  int framesLeft = Driver::FramesIn(arguments.Seconds());
  const Claim claim(arguments);
  while (!claim.Holds(driver)) {
    // The claim is tested before each step and once after the last: 2 frames left allow three
    // tests, and 0 allow one.
    if (framesLeft-- == 0) claim.Fail(driver);
    driver.RunFrames();
  }
}

void Print(Driver& driver, Arguments& arguments) {
  const std::string path = arguments.Word("PATH");
  arguments.End();
  const std::optional<Json> found = Query(driver, path);
  if (!found) throw Failure(path + " names nothing");
  fmt::print("{}\n", Dump(*found));
}

void Screenshot(Driver& driver, Arguments& arguments) {
  const std::string file = arguments.Word("FILE");
  arguments.End();
  Graphics& graphics = driver.Pictures();
  driver.RunFrame({.draw = true});
  if (!graphics.SavePng(file)) throw Failure("cannot write " + file);
}

void Listen(Driver& driver, Arguments& arguments) {
  // At least one frame, as the mean below divides by this count.
  const int frames = std::max(1, Driver::FramesIn(arguments.Seconds()));
  arguments.End();
  // Opened once per process; the result is kept, so a failure also holds for later calls.
  static const bool hears = audio::OpenLoopback();
  if (!hears) throw Failure("cannot mix sound into memory");

  // One frame's share of sound: 48000 samples a second at 60 frames a second would make 800.
  std::vector<float> samples(kSampleRate / Driver::kFramesPerSecond);
  double peak = 0, energy = 0;
  for (int frame = 0; frame < frames; ++frame) {
    driver.RunFrames();
    audio::Render(samples);
    for (const double sample : samples) {
      peak = std::max(peak, std::abs(sample));
      energy += sample * sample;
    }
  }
  // The squares are averaged over all samples, frames times buffer length, before the root; a
  // steady 0.5 gives 0.5 for both figures.
  fmt::print("{{\"peak\":{:.3f},\"rms\":{:.4f}}}\n", peak, std::sqrt(energy / frames / Count(samples)));
}

void Time(Driver& driver, Arguments& arguments) {
  const int frames = std::max(1, Driver::FramesIn(arguments.Seconds()));
  const bool draw = arguments.HasMore();
  if (draw && arguments.Word("draw") != "draw") throw Failure("expected \"draw\" or nothing");
  arguments.End();
  // Called before the clock starts, so that any work it does stays out of the first frame's time.
  if (draw) driver.Pictures();

  std::vector<double> times(frames);
  DrawStatistics most;
  for (double& time : times) {
    const auto start = std::chrono::steady_clock::now();
    // The last frame is recognised by its address in `times`; it alone sets `readScreen`.
    driver.RunFrame({.readScreen = &time == &times.back(), .draw = draw});
    time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Each maximum is kept on its own, so the two may come from different frames.
    most = {std::max(most.drawCalls, driver.drawn.drawCalls), std::max(most.triangles, driver.drawn.triangles)};
  }

  std::ranges::sort(times);
  // Sorted times let the percentile be read by index: 200 frames give 199 * 99 / 100 = 197, the
  // third slowest. The ordered type prints the keys as listed, where plain Json would sort them.
  nlohmann::ordered_json report = {{"mean_ms", std::reduce(times.begin(), times.end()) / frames},
                                   {"p99_ms", times[(frames - 1) * 99 / 100]},
                                   {"max_ms", times.back()}};
  if (draw) report.update({{"draw_calls", most.drawCalls}, {"triangles", most.triangles}});
  fmt::print("{}\n", report.dump());
}

}  // namespace playtest
