#pragma once

#include "content/kit/model.h"

// The tanks' shapes. Each stands on its origin and faces +Z.
namespace content::tanks {

// A row of equal wheels along each side.
struct RunningGear {
  int count;
  float spacing;
  float halfTrack;
  float radius;  // down to the ground, with the track if there is one
  float width;

  // Counted from the front; `side` is -1 on the left and 1 on the right.
  Vec3 Hub(float side, int index) const { return {side * halfTrack, radius, ((count - 1) / 2.f - index) * spacing}; }
  float HalfLength() const { return Hub(1, 0).z + radius; }
};

struct Turret {
  Model shell;
  Model barrel;      // along +Z from its pivot
  Vec3 barrelPivot;  // in the turret's space
};

// Made once in the life of the program.
struct TankBody {
  RunningGear gear;
  Asset<Mesh> hull, lamps, wheel, turret, barrel;
  Asset<Mesh> track;  // each vertex is on the bone of a wheel; empty for a tank on tyres
  Vec3 turretPivot, barrelPivot;
};

const TankBody& Bulldog();
const TankBody& Anvil();
const TankBody& Skitter();
// One of three.
const TankBody& ArmouredCar(int index);

// Everything at rest, for a picture.
Asset<Mesh> WholeMesh(const TankBody& body);

Asset<Material> TrackMaterial();
Model TornTrackModel();
Model ShellModel();
Model MineModel();

}  // namespace content::tanks
