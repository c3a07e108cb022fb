#pragma once

#include "content/cars/models/bodywork.h"

// The small models that many vehicles share.
namespace content::fittings {

// A flat convex polygon, seen from the side on which its corners run clockwise.
Model Face(const std::vector<Vec3>& corners);
// A bar of square section.
Model Beam(Vec3 from, Vec3 to, float thickness);
// A disc that faces +Z.
Model Disc(float radius, float thickness, int sides = 10);

enum class Tread { Slick, Knobbly };
// Its axle is X, and both sides look alike.
Model RoadWheel(float radius, float width, Color rim, Tread tread = Tread::Slick);
// It faces -Z, towards the driver.
Model SteeringWheel();
Model Propeller(float radius, int blades, Color color);
// A digit on a white disc that faces -Z.
Model Roundel(int digit, float radius);

// The joints of a figure's right half; the left is its mirror image.
struct Posture {
  Vec3 hips, neck;
  Vec3 elbow, hand;
  std::optional<Vec3> knee{}, foot{};  // a driver whose legs are out of sight has none
};
Model Driver(const Posture& posture, const Livery& livery);
Vec3 EyesOf(const Posture& posture);

enum class Lens { Round, Slim };
// Head lamps and front indicators, from the middle of the right head lamp.
void AddFrontLamps(Bodywork& body, Vec3 right, Lens lens);
// Brake lamps, rear indicators and reversing lamps, from the middle of the right brake lamp.
void AddRearLamps(Bodywork& body, Vec3 right);

}  // namespace content::fittings
