#pragma once

#include "content/kit/model.h"
#include "driving/effects/light_object.h"

// What a vehicle is made of. Everything is in the vehicle's space: it stands on the ground at its origin, facing +Z.
namespace content {

struct Livery {
  Color paint;
  Color accent;
  int number = 0;  // on the doors; none for 0
};

// A model that gets an object of its own, and so is centred on that object.
struct Piece {
  Asset<Mesh> mesh;
  Vec3 center;

  Piece() = default;
  Piece(const Model& model) : center(model.Extent().center) { mesh = model.At(-center).ToMesh(); }
};

// A door, a bonnet, a bumper or a wing: a crash can leave it swinging, and then tear it off.
struct Panel {
  std::string name;
  Piece piece;
  Vec3 hinge;
  Vec3 axis;
  float swing;      // degrees about the axis, either way from shut
  float toughness;  // the damage that knocks it loose; a square hit at 60 km/h deals 10
  Piece window{};
};

struct Lamp {
  CarLightType type;
  Piece lens;
};

struct Axle {
  float z;
  float halfTrack;  // 0 for a single wheel
  float radius;
  float width;
  float steering = 0;  // a factor on the steering angle
  bool driven = false;
  Asset<Mesh> wheel{};  // hidden when empty

  int WheelCount() const { return halfTrack > 0 ? 2 : 1; }
  bool IsFront() const { return z > 0; }
};

struct Bodywork {
  Asset<Mesh> shell;
  std::vector<Bounds> boxes;  // what collides; the first is the main one
  std::vector<Axle> axles;    // front first
  std::vector<Panel> panels;
  std::vector<Piece> panes;
  std::vector<Lamp> lamps;
  Piece glow;  // unlit trim
  Piece driver;
  Vec3 eyes;
  std::optional<Vec3> steeringWheel;
  Vec3 engine;                 // where it smokes and burns
  std::vector<Vec3> exhausts;  // they blow backwards
  Asset<Mesh> fan;             // its axis is Y
  Vec3 fanPosition;
};

}  // namespace content
