#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace playtest {

using Json = nlohmann::json;

// Ends the script; its text is the reason.
class Failure : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// The words of one line, taken from the left. What is missing or malformed throws a Failure that names `what`.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest(line) {}

  bool HasMore();
  // Double quotes hold blanks.
  std::string Word(std::string_view what);
  float Number(std::string_view what);
  float Seconds();
  engine::Vec2 Offset();
  engine::Vec3 Position();
  // The rest of the line.
  Json Value();
  // Call it before acting, so that a bad line does nothing.
  void End();

 private:
  std::string_view rest;
};

}  // namespace playtest
