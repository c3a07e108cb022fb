#pragma once

class btCollisionDispatcher;

namespace engine::physics {

// Has the dispatcher find the contacts of spheres and capsules with boxes in closed form. Limbs lying on floors are
// most of a sandbox's contacts, and Bullet's general search is slower and finds only one end of a limb in each step.
void UseRoundOnBoxContacts(btCollisionDispatcher& dispatcher);

}  // namespace engine::physics
