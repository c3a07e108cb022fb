/*
 * Keeps the screen and application settings, with a queue of links, in one run-local record. The
 * setters only store values for others to read, and OpenLink only queues an address until
 * TakeLinks collects it.
 */
#include "engine/platform/application.h"

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Settings {
  Vec2 screenSize{1280, 720};
  bool mobile = false;
  int targetFrameRate = 0;
  bool screenMaySleep = true;
  std::vector<std::string> links;
};

RunLocal<Settings> settings;

bool IsWebLink(std::string_view url) {
  // Admits printable ASCII without spaces, so other characters must arrive already
  // percent-encoded. The scheme is matched in lower case only.
  const auto isPlain = [](char letter) { return letter > ' ' && letter <= '~'; };
  return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::all_of(url, isPlain);
}

}  // namespace

namespace screen {

Vec2 Size() { return settings->screenSize; }
// At least 1 each way, so that dividing by the size cannot meet zero.
void SetSize(Vec2 size) { settings->screenSize = glm::max(size, Vec2(1)); }

}  // namespace screen

namespace application {

bool IsMobile() { return settings->mobile; }
void SetMobile(bool mobile) { settings->mobile = mobile; }

int TargetFrameRate() { return settings->targetFrameRate; }
void SetTargetFrameRate(int rate) { settings->targetFrameRate = rate; }

bool ScreenMaySleep() { return settings->screenMaySleep; }
void SetScreenMaySleep(bool maySleep) { settings->screenMaySleep = maySleep; }

void OpenLink(std::string_view url) {
  if (!IsWebLink(url)) return log::Warning("Not opening \"{}\": it is not an http or https link", url);
  log::Info("Opening {}", url);
  settings->links.emplace_back(url);
}

// Empties the queue while returning it, so each queued link is handed over once.
std::vector<std::string> TakeLinks() { return std::exchange(settings->links, {}); }

void Quit() { World::Current().RequestQuit(); }

}  // namespace application

}  // namespace engine
