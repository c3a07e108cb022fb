/*
 * Consumes a line from the left: each reader takes its part off the shared view `rest`, so the
 * order of calls is the order of the words. The typed readers build on Word, and Word and End on
 * HasMore.
 */
#include "playtest/arguments.h"

#include <fmt/core.h>

#include <charconv>

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

}  // namespace

bool Arguments::HasMore() {
  // With only blanks left the search gives npos, which the minimum turns into the full size, so
  // the view becomes empty.
  rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
  return !rest.empty();
}

std::string Arguments::Word(std::string_view what) {
  if (!HasMore()) throw Failure(fmt::format("{} is missing", what));
  std::string word;
  bool quoted = false;
  // Quotes may open inside a word: `a"b c"d` gives `ab cd`, and `""` gives an empty word.
  for (; !rest.empty() && (quoted || kBlanks.find(rest.front()) == std::string_view::npos); rest.remove_prefix(1)) {
    if (rest.front() == '"') {
      quoted = !quoted;
    } else {
      word += rest.front();
    }
  }
  if (quoted) throw Failure("a quote is not closed");
  return word;
}

float Arguments::Number(std::string_view what) {
  const std::string word = Word(what);
  float number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // "12x" parses as 12 but stops before the x, so it is refused; from_chars also accepts "inf" and
  // "nan", hence the finite check.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
    throw Failure(fmt::format("{} must be a number, not \"{}\"", what, word));
  }
  return number;
}

float Arguments::Seconds() {
  const float seconds = Number("SECONDS");
  if (seconds < 0) throw Failure("SECONDS must not be negative");
  return seconds;
}

// Braces evaluate from left to right, which is what makes DX the first word read.
engine::Vec2 Arguments::Offset() { return {Number("DX"), Number("DY")}; }

engine::Vec3 Arguments::Position() { return {Number("X"), Number("Y"), Number("Z")}; }

Json Arguments::Value() {
  if (!HasMore()) throw Failure("VALUE is missing");
  Json value = Json::parse(rest, nullptr, false);
  if (value.is_discarded()) throw Failure(fmt::format("VALUE must be JSON, not {}", rest));
  rest = {};
  return value;
}

void Arguments::End() {
  if (HasMore()) throw Failure(fmt::format("did not expect \"{}\"", rest));
}

}  // namespace playtest
