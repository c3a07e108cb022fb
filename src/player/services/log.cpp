/*
 * Wraps the engine's log in fixed phrases at three levels: information, warning and error.
 */
#include "player/services/log.h"

#include "app/simple_name.h"

namespace game::Log {

namespace {

// An empty message or a single space becomes a visible word, so the line does not just break off.
std::string_view OrNull(std::string_view message) { return message.empty() || message == " " ? "Null" : message; }

}  // namespace

void wtf() { log::Info("Wtf"); }

void wtf(std::string_view message) { log::Info("Wtf happened: {}", OrNull(message)); }

void warn_me() { log::Warning("You have been warned"); }

void warn_me(std::string_view message) { log::Warning("You have been warned that: {}", OrNull(message)); }

// Ends nothing; it only logs, with the wording of warn_me but as an error.
void kill(std::string_view message) { log::Error("You have been warned that: {}", OrNull(message)); }

void oopsie(const std::exception& exception, const Entity* context) {
  log::Error("{}{}", context ? context->Describe() + ": " : "", exception.what());
}

void ReferenceError(const Component& behaviour, const SceneObject& object) {
  // The typeid of a reference to a polymorphic object gives its actual class, so the derived
  // component is named.
  kill(fmt::format(
      "Component {} on GameObject {} has missing references, and will not correctly function. Please fix this so the "
      "component can work properly!",
      SimpleName(typeid(behaviour)), object.name));
}

}  // namespace game::Log
