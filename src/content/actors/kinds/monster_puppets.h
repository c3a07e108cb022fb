#pragma once

#include "content/actors/puppets/puppet.h"

namespace content::actors {

// A monster is painted in these, so that its fiery or watery cousin can be painted in others.
struct Coat {
  Color main, trim, accent;
};

// On two legs.
Puppet Brute(Coat coat);
Puppet Toadstool(Coat coat);
Puppet Pigeon(Coat coat);
Puppet Turnip(Coat coat);
Puppet Cactus(Coat coat);
Puppet Stump(Coat coat);

// On four.
Puppet Hedgehog(Coat coat);
Puppet Giraffe(Coat coat);
Puppet Crocodile(Coat coat);
Puppet Cow(Coat coat);
Puppet Mammoth(Coat coat);

// On many, or none.
Puppet Crab(Coat coat);
Puppet StiltSpider(Coat coat);
Puppet Caterpillar(Coat coat);
Puppet Banana(Coat coat);
Puppet Jelly(Coat coat);
Puppet Frog(Coat coat);

}  // namespace content::actors
