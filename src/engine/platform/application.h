#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

namespace screen {

// Pixels; 1280 by 720 until a window says otherwise.
Vec2 Size();
void SetSize(Vec2 size);

}  // namespace screen

// What the game knows of, and asks of, the device that it runs on.
namespace application {

bool IsMobile();
void SetMobile(bool mobile);

// Frames a second; 0 or less follows the display.
int TargetFrameRate();
void SetTargetFrameRate(int rate);
bool ScreenMaySleep();
void SetScreenMaySleep(bool maySleep);

// Only http and https links are opened, and never through a shell.
void OpenLink(std::string_view url);
// The links asked for since the last call, for the window to open.
std::vector<std::string> TakeLinks();
// Ends the run after this frame.
void Quit();

}  // namespace application

}  // namespace engine
