/*
 * Ties the death signal to the clip player beside it while enabled, and restarts by loading the
 * active scene again by name, which starts its objects afresh.
 */
#include "altcontroller/screens/death_screen.h"

#include "altcontroller/stats/player_stats.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scenes.h"

namespace game {

void DeathScreen::WhenCreated() { _animation = Get<ClipPlayer>(); }

void DeathScreen::WhenEnabled() {
  PlayerHealth::PlayerDeath->Listen(*this, [this] { _animation->Play(); });
}

void DeathScreen::WhenDisabled() { PlayerHealth::PlayerDeath->Forget(*this); }

void DeathScreen::RestartGame() { scenes::Load(scenes::Active().name); }

}  // namespace game
