#pragma once

#include "app/game.h"

namespace game {

// The gunner's eye of a turret, beside the gun's cradle under the same parent. It always looks the way that the gun
// points. As the gun dips, the eye swings up round the trunnion to see over it; as it rises, the eye only tilts where
// it stands, since swinging down would take it into the turret's own base.
class TurretSight : public Component {
 public:
  Ref<SceneObject> cradle;

 protected:
  void WhenCreated() override;
  void AfterMovement() override;

 private:
  Vec3 offset;  // from the trunnion, with the gun level
};

}  // namespace game
