#pragma once

#include "content/kit/model.h"
#include "content/space/space.h"

namespace content::space {

// The shape of a ship. It sits at its origin and points along +Z.
struct ShipLook {
  std::string name;
  Model (*hull)();
  Model (*lamps)();           // unlit
  std::vector<Vec3> nozzles;  // the mouths of its jets, all at the same Z
  float nozzleRadius;
  Color exhaust;
  std::vector<Bounds> solids;  // the hull, and the wings out to their tips, so that no one on foot walks into them
};

namespace ship_looks {

const ShipLook& Wasp();
const ShipLook& Heron();
const ShipLook& Jackal();
const ShipLook& Brute();

const ShipLook& Bulwark();
const ShipLook& Carrier();  // its deck is at height 0
const ShipLook& Freighter();
const ShipLook& Dreadmaw();

// The inside of a fighter, around the pilot's eyes.
Model Cockpit(Color trim);
Model CockpitLamps();

// The parts of which ships are made.

// A box whose width and height narrow to these factors at its front.
inline Model Prow(Vec3 size, Vec2 front, float bevel) {
  return Box({size.x, size.z, size.y}, bevel).Tapered(front).Turned({90, 0, 0});
}
// An engine pod of that colour on each of a ship's nozzles, reaching forwards.
Model EnginePods(const ShipLook& look, float length, Color color);

}  // namespace ship_looks

}  // namespace content::space
