/*
 * Feeds events from SDL's virtual gamepads to Devices and checks what the input functions then
 * report for a control path. SetUp opens a window on SDL's dummy video driver and notes how many
 * pads exist already, so that PadCount counts just the test's own. PlugIn, PullOut, Hold and Push
 * change SDL's state and then call Exchange, which hands the queued events to Devices and runs
 * frames, so a test can read the result at once.
 */
#include "engine/platform/devices.h"

#include <SDL2/SDL.h>

#include "tests/support/world_test.h"

namespace engine {
namespace {

// Plugs SDL's virtual gamepads in and out, so that the events are those of real ones.
class GamepadTest : public WorldTest {
 protected:
  void SetUp() override {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The test can't count on having the focus, and without this hint SDL drops joystick events
    // while the program is in the background.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("", 0, 0, 64, 64, 0);
    ASSERT_TRUE(window) << SDL_GetError();
    devices.emplace(*window);
    // Pads plugged into the computer are announced by events too, which must be taken in before
    // the count.
    Exchange();
    othersPads = input::Gamepads().size();
  }
  ~GamepadTest() override {
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  void Exchange() {
    for (SDL_Event event; SDL_PollEvent(&event);) devices->Translate(event);
    RunFrames();
  }
  SDL_JoystickID PlugIn() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    Exchange();
    return SDL_JoystickGetDeviceInstanceID(index);
  }
  void PullOut(SDL_JoystickID pad) {
    // Device indices shift when a pad leaves, so the pad is looked up by its lasting instance ID.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == pad) SDL_JoystickDetachVirtual(index);
    }
    Exchange();
  }
  void Hold(SDL_JoystickID pad, SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(pad), button, SDL_PRESSED);
    Exchange();
  }
  void Push(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(pad), axis, value);
    Exchange();
  }
  size_t PadCount() const { return input::Gamepads().size() - othersPads; }

 private:
  SDL_Window* window = nullptr;
  std::optional<Devices> devices;
  size_t othersPads = 0;  // those that are plugged into the computer
};

TEST_F(GamepadTest, PadsComeAndGoAndOneThatGoesLetsGoOfEverything) {
  const SDL_JoystickID first = PlugIn(), second = PlugIn();
  ASSERT_EQ(PadCount(), 2u);
  Hold(first, SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(input::WentDown("<Gamepad>/buttonSouth"));
  Push(first, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  // SDL's vertical axis grows downwards, so its minimum is a stick pushed fully up and reads as
  // (0, 1).
  Push(second, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  EXPECT_EQ(input::Read("<Gamepad>/rightTrigger"), 1);
  EXPECT_EQ(input::ReadVector("<Gamepad>/leftStick"), Vec2(0, 1));

  PullOut(first);
  EXPECT_TRUE(input::WentUp("<Gamepad>/buttonSouth"));
  EXPECT_EQ(input::Read("<Gamepad>/rightTrigger"), 0);
  EXPECT_EQ(input::ReadVector("<Gamepad>/leftStick"), Vec2(0, 1)) << "the other pad plays on";
  PullOut(second);
  Exchange();
  EXPECT_EQ(PadCount(), 0u);
  EXPECT_EQ(input::ReadVector("<Gamepad>/leftStick"), Vec2());

  Hold(PlugIn(), SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(PadCount(), 1u);
  EXPECT_EQ(input::ReadVector("<Gamepad>/dpad"), Vec2(-1, 0));
}

}  // namespace
}  // namespace engine
