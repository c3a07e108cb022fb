/*
 * Keeps the vehicles as a table of constant rows and turns a row into a finished design on demand.
 * A request goes from a kind to its row, whose body function is run with a livery and whose voice
 * becomes an engine loop. The result is stored under its name, so later requests for that name get
 * the same object back. The trailer stands apart from the table, since it is built from a fixed
 * livery and has no engine voice.
 */
#include "content/cars/car_designs.h"

#include <map>

#include "content/cars/models/car_models.h"

namespace content {
namespace {

using namespace palette;
using enum GameObjectType;

// The rows must follow the order of the enum from CarDrag on, because ModelOf finds a row by its
// distance from CarDrag. A new kind in the middle of the enum needs its row at the same place
// here.
constexpr CarModel kModels[] = {
    // Brutal in a straight line, and reluctant anywhere else.
    {CarDrag,
     "Firecracker",
     bodies::HotRod,
     {kPlum, kSignalYellow, 8},
     {.mass = 1100,
      .centerOfMass = {0, 0.42f, -0.35f},
      .pull = 11.5f,
      .firstGearSpeed = 29,
      .topSpeed = 66,
      .gears = 4,
      .redline = 7500,
      .boostTime = 20,
      .grip = 1.25f,
      .rearGrip = 1.25f,
      .travel = 0.16f,
      .lock = 42},
     {72, 1, 1100}},
    // Soft, high and driven on all four.
    {CarDirt,
     "Mudlark",
     bodies::RallyCar,
     {kTangerine, kSnow, 4},
     {.mass = 1150,
      .centerOfMass = {0, 0.42f, 0.05f},
      .pull = 9.5f,
      .firstGearSpeed = 15,
      .topSpeed = 44,
      .turbo = true,
      .grip = 1.25f,
      .rearGrip = 1.12f,
      .travel = 0.38f,
      .bounce = 1.45f},
     {104, 0.5f, 1900}},
    // Stiff, grippy and fast.
    {CarRace,
     "Zipper",
     bodies::RaceCar,
     {kCherry, kSnow, 1},
     {.mass = 1200,
      .centerOfMass = {0, 0.32f, -0.12f},
      .pull = 8.4f,
      .firstGearSpeed = 23,
      .topSpeed = 64,
      .gears = 6,
      .redline = 8500,
      .turbo = true,
      .boostTime = 12,
      .grip = 1.5f,
      .rearGrip = 1.15f,
      .travel = 0.14f,
      .bounce = 2.3f},
     {132, 0.3f, 2400},
     Lock::ForAd},
    // Heavy, with a tail that likes to step out.
    {CarStock,
     "Rumbler",
     bodies::Saloon,
     {kCobalt, kSignalYellow, 7},
     {.mass = 1450,
      .centerOfMass = {0, 0.38f, 0},
      .pull = 7.6f,
      .firstGearSpeed = 22,
      .topSpeed = 52,
      .redline = 6500,
      .grip = 1.25f,
      .rearGrip = 1.12f},
     {84, 0.8f, 1200}},
    {CarTruck,
     "Big Hauler",
     bodies::Truck,
     {kTeal, kCream},
     {.mass = 5200,
      .centerOfMass = {0, 0.55f, 0.3f},
      .pull = 6,
      .firstGearSpeed = 11,
      .topSpeed = 32,
      .gears = 6,
      .redline = 4500,
      .turbo = true,
      .grip = 1,
      .rearGrip = 1.3f,
      .brakes = 0.82f,
      .travel = 0.24f,
      .bounce = 1.7f,
      .lock = 40},
     {52, 0.9f, 700}},
    {CarBike,
     "Grasshopper",
     bodies::Bike,
     {kLime, kCharcoal},
     {.mass = 260,
      .centerOfMass = {0, 0.3f, 0},
      .pull = 8.5f,
      .firstGearSpeed = 22,
      .topSpeed = 54,
      .redline = 11000,
      .grip = 1.45f,
      .rearGrip = 1.7f,
      .brakes = 0.72f,
      .lock = 28},
     {150, 0.35f, 3000}},
    // It floats: one gear, soft springs and little grip.
    {AirBoard,
     "Air Board",
     bodies::AirBoard,
     {kMagenta, kPlasma},
     {.mass = 240,
      .centerOfMass = {0, 0.25f, 0},
      .pull = 7.5f,
      .firstGearSpeed = 20,
      .topSpeed = 34,
      .gears = 2,
      .boostTime = 30,
      .grip = 0.95f,
      .rearGrip = 1.2f,
      .brakes = 0.78f,
      .travel = 0.36f,
      .bounce = 1.3f,
      .lock = 26},
     {220, 0, 900}},
};

// CarDrag gives index 0. The index is not checked, so the type must lie between CarDrag and
// AirBoard.
const CarModel& ModelOf(GameObjectType type) { return kModels[static_cast<int>(type) - static_cast<int>(CarDrag)]; }

}  // namespace

std::span<const CarModel> CarModels() { return kModels; }

// The kind's own name is the key here, so a special livery has to come with a different one.
const CarDesign& DesignOf(GameObjectType type) {
  return DesignOf(type, std::string(NameOf(type)), ModelOf(type).livery);
}

// The name alone decides what is returned: a second call with the same name but another type or
// livery gets the first design.
const CarDesign& DesignOf(GameObjectType type, const std::string& name, const Livery& livery) {
  static std::map<std::string, CarDesign> designs;
  // Testing first keeps the costly body and sound from being built again for a known name.
  if (!designs.contains(name)) {
    const CarModel& model = ModelOf(type);
    // The sound is named after the kind, not the design, as the livery has no effect on the voice.
    const std::string sound = fmt::format("{}Engine", NameOf(type));
    designs.emplace(
        name, CarDesign{name, livery, model.body(livery), model.handling, sounds::EngineLoop(sound, model.voice)});
  }
  // References handed out earlier stay valid as designs are added, because a std::map does not
  // move its elements.
  return designs.at(name);
}

const CarDesign& TrailerDesign() {
  constexpr Livery kLivery{kCream, kTeal};
  static const CarDesign design{
      "Trailer",
      kLivery,
      bodies::Trailer(kLivery),
      {.mass = 2600, .centerOfMass = {0, 0.8f, -0.9f}, .grip = 1, .travel = 0.24f, .bounce = 1.8f}};
  return design;
}

}  // namespace content
