/*
 * Sets the centre of mass once, at start; without a body it logs and removes itself.
 */
#include "driving/common/set_com_rb.h"

#include "engine/physics/body.h"

namespace game {

void SetCOMRB::WhenStarted() {
  if (const Ref<Body> body = Get<Body>()) {
    body->SetCenterOfMass(ComPos);
  } else {
    log::Error("[{0}.SetCOMRB] Without Rigidbody", Object().name);
    DestroyComponent();
  }
}

}  // namespace game
