#pragma once

#include "content/cars/models/fittings.h"
#include "engine/core/curve.h"

namespace content {

// A stretch of a vehicle's length.
struct Span {
  float back, front;

  bool Holds(float z) const { return z > back && z < front; }
  float Middle() const { return (back + front) / 2; }
};

// The lines of a closed car.
struct CarLines {
  Curve deck;       // the height of the body below the glass, over Z from the tail to the nose
  Curve halfWidth;  // likewise
  float floor;
  Span cabin;  // where the glass meets the deck
  Span roof;
  float roofHeight;
  Span door;
  std::optional<Span> bonnet{};
  bool striped = true;
  std::vector<Axle> axles;
};

// Builds a closed car from its lines: a faceted body with wheel arches, doors and a bonnet cut from its own skin, a
// glazed cabin and a driver. A design then adds its lamps, bumpers and trimmings.
class Coachwork {
 public:
  Bodywork body;
  Model trim;  // becomes part of the shell

  Coachwork(CarLines lines, Livery livery);

  float Nose() const { return lines.deck.EndTime(); }
  float Tail() const { return lines.deck.Keys().front().time; }
  // The middle of a bumper's face is at that height, and a little beyond the nose or the tail.
  void AddBumpers(float height, Color color);
  void AddBumper(std::string name, const Model& model);
  // A wing on two struts that rise from the deck.
  void AddWing(float z, float height, float halfSpan, Color color);
  void AddGrille(float height, Vec2 size);
  // A pair of tail pipes.
  void AddTailPipes(Vec3 right);
  // Ends the work.
  Bodywork Finish();

 private:
  // The bands that run along the body, from the middle of its floor round to the middle of its deck.
  enum Band { kFloor, kArchWall, kArchRoof, kSill, kSide, kShoulder, kFender, kDeck, kStripe, kSpine, kBandCount };
  using Section = std::array<Vec3, kBandCount + 1>;

  void PlaceStations();
  Section SectionAt(float z) const;
  Color ColorOf(int band) const;
  bool IsOpening(int band, float z) const;
  // The right half of the skin; with `openings`, dark where a panel or the cockpit lies.
  Model Skin(Span span, int firstBand, int lastBand, bool openings) const;
  Model EndCap(float z, bool facesForward) const;
  // A stretch of skin, lifted clear of the body with a shut line around it, and given a back.
  static Model AsPanel(const Model& skin, Vec3 lift);
  Vec3 SillOfGlass(float z) const;
  Vec3 EdgeOfRoof(float z) const;
  void AddCabin();
  void AddDoors();
  void AddBonnet();
  void AddDriver();

  CarLines lines;
  Livery livery;
  std::vector<float> stations;  // the values of Z at which the skin is creased
};

}  // namespace content
