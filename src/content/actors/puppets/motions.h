#pragma once

#include "content/actors/puppets/stance.h"

// Everything that actors do with their bodies. Each motion suits itself to the puppet's body plan.
namespace content::actors::motions {

Motion Idle(const Puppet& puppet);
Motion Run(const Puppet& puppet);
// The same legs under a panicking body.
Motion Ablaze(Motion motion);

// Coiled to strike: every blow starts and ends here, and lands almost at once.
Stance Guard(const Puppet& puppet);
std::vector<Motion> Blows(const Puppet& puppet);
// Braced behind a gun or a beam.
Motion Firing(const Puppet& puppet);

// It keels over, lies still, and shrinks away between these two shares of the clip.
inline constexpr float kShrinkStart = 0.68f, kShrinkEnd = 0.78f;
Motion Death(const Puppet& puppet);
Motion GetUpFromBack(const Puppet& puppet);
Motion GetUpFromBelly(const Puppet& puppet);

}  // namespace content::actors::motions
