/*
 * Turns a track's meeting with a mine into damage: the trigger passes its side, its spawn pose and
 * the mine's force to the controller on the tank, which hides the model, cuts the drive, pushes
 * the body and leaves a torn-off track behind.
 */
#include "sandbox/tanks/track_damage.h"

#include "app/layers.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "sandbox/tanks/tanks_controller.h"

namespace game {

void TanksDamageController::WhenStarted() {
  rb = Get<Body>();
  controller = Get<TanksController>();
}

void TanksDamageController::damage(Tracks tracks, Vec3 pos, Quat rot, float explosionForce, Vec3 explosifPosition) {
  const bool left = tracks == Tracks::leftTrack;
  (left ? leftTrack : rightTrack)->SetActive(false);
  (left ? controller->leftTrack : controller->rightTrack).enable = false;
  // The push has the same direction wherever the mine lies; the mine's position only decides where
  // it acts, and so the spin.
  rb->AddForceAt(kOne * explosionForce, explosifPosition, ForceMode::Impulse);
  Instantiate(destroyTrack, {pos, rot});
}

void TrackDamage::WhenOverlapBegins(Collider& other) {
  if (other.Object().tag != tag::kMine) return;
  const Mine& mine = *other.GetInParents<Mine>();
  damage->damage(track, spawnPoint->Position(), spawnPoint->Rotation(), mine.explosionForce, mine.Position());
  mine.Object().Destroy();
}

}  // namespace game
