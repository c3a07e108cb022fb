#include "engine/platform/window.h"

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/devices.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMinWidth = 320, kMinHeight = 240;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// Without a display SDL falls back on a driver that shows nothing.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

// Without a Wayland compositor to talk to, the Wayland driver is left out, since its library complains on the console
// of a missing runtime folder when it looks for one.
void SkipAbsentWayland() {
  if (SDL_getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER)) return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view driver = SDL_GetVideoDriver(i);
    if (driver == "wayland") continue;
    if (!drivers.empty()) drivers += ',';
    drivers += driver;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

struct Window::Native {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::optional<Devices> devices;
  bool focused = true;
  Clock::time_point frameBegan = Clock::now();

  ~Native() {
    devices.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  void ReportSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    screen::SetSize(Vec2(width, height));
  }

  void SetFocused(bool nowFocused) {
    if (std::exchange(focused, nowFocused) == nowFocused) return;
    if (!focused) input::Push(FocusLostEvent{});
    World::Current().SetFocused(focused);
  }

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
      application::Quit();
    } else if (event.type != SDL_WINDOWEVENT) {
      if (devices) devices->Translate(event);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      SetFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
  }

  void ObeyTheGame() const {
    const auto captured = static_cast<SDL_bool>(focused && input::IsCursorCaptured());
    if (captured != SDL_GetRelativeMouseMode()) SDL_SetRelativeMouseMode(captured);
    // A cursor that the game has locked but a menu has freed must be seen.
    const input::Cursor cursor = input::CursorState();
    SDL_ShowCursor(cursor.visible || cursor.locked || application::IsMobile());

    application::ScreenMaySleep() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    for (const std::string& link : application::TakeLinks()) {
      if (SDL_OpenURL(link.c_str()) != 0) log::Warning("Cannot open {}: {}", link, SDL_GetError());
    }
  }
};

Window::Window(const WindowSettings& settings) : native(std::make_unique<Native>()) {
  if (settings.unseen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SkipAbsentWayland();
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  if (!settings.unseen && !HasDisplay()) throw std::runtime_error("There is no display to open a window on");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // A full screen is asked of the window manager, and where there is none (a kiosk) the window must already cover the
  // display, or the picture is drawn for the display and shown in a window of the size asked.
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height};
  if (settings.fullscreen && SDL_GetDisplayBounds(0, &place) != 0) Fail("Cannot find the display's size");
  native->window = SDL_CreateWindow(settings.title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (!native->window) Fail("Cannot open a window");
  native->context = SDL_GL_CreateContext(native->window);
  if (!native->context) Fail("OpenGL ES 3.0 is not available");
  if (settings.unseen) return;

  SDL_SetWindowMinimumSize(native->window, kMinWidth, kMinHeight);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  native->devices.emplace(*native->window);
}

Window::~Window() = default;

void Window::Exchange() {
  native->ReportSize();
  for (SDL_Event event; SDL_PollEvent(&event);) native->Handle(event);
  native->ObeyTheGame();
}

double Window::Present() {
  SDL_GL_SwapWindow(native->window);
  if (const int rate = application::TargetFrameRate(); rate > 0) {
    // A little short, so that a display of the same rate sets the pace and no refresh is missed.
    constexpr double kShare = 0.98;
    std::this_thread::sleep_until(native->frameBegan + std::chrono::duration<double>(kShare / rate));
  }
  const Clock::time_point began = std::exchange(native->frameBegan, Clock::now());
  return std::chrono::duration<double>(native->frameBegan - began).count();
}

}  // namespace engine
