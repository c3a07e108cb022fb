/*
 * The first matching event starts the fade, and later ones are ignored while it runs down the
 * text's alpha and destroys the object.
 */
#include "driving/rig/disappearing_text.h"

#include "engine/ui/graphic.h"

namespace game {

void DisappearingText::FadeOn(DisappearAction event) {
  if (event == Action && !fade.IsRunning()) fade = Start(Fade());
}

Routine DisappearingText::Fade() {
  for (float timer = DisappearTime; timer > 0;) {
    timer -= clocks::Delta();
    Text->color.a = Clamp01(timer / DisappearTime);
    co_await NextFrame();
  }
  Object().Destroy();
}

}  // namespace game
