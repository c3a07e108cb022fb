#include "engine/navigation/crowd.h"

#include "engine/navigation/walker.h"
#include "engine/scene/world.h"

namespace engine::navigation {
namespace {

constexpr int kGridSide = 64;
constexpr int kNobody = -1;
// Searches that are put off are made in the next frames, which spreads those of a crowd that woke together.
constexpr int kSpareRoutes = 8;  // a frame, beyond what it takes for everybody to have their turn

constexpr float kComfort = 0.5f;   // the gap at which it starts to give way
constexpr float kSidestep = 0.8f;  // the share of the speed that it gives up that goes sideways instead
constexpr float kOverlapSlack = 0.1f;
constexpr float kBackOutRate = 5;      // m/s for each metre of overlap
constexpr float kShuffleSpeed = 0.2f;  // m/s; it stands rather than creep
constexpr float kQueueDistance = 4;    // this near its goal, it stops behind others who have arrived

RunLocal<Crowd> crowd;

}  // namespace

Crowd::Crowd() {
  World::Current().At(Stage::Navigate, [this] { Update(); });
}

void Crowd::Add(NavigationAgent& agent) { crowd->agents.push_back(agent); }

void Crowd::Update() {
  const float seconds = clocks::Delta();
  if (seconds == 0) return;
  GatherFigures();
  SortIntoCells();
  int routesLeft = kSpareRoutes + FloorToInt(Count(figures) * seconds / Walker::kRouteInterval);
  for (Figure& figure : figures) {
    if (!figure.walks) continue;
    Walker& walker = *figure.agent->walker;
    if (routesLeft > 0 && walker.WantsRoute()) {
      walker.FindRoute();
      --routesLeft;
    }
    figure.rests = StillRests(figure);
    if (figure.rests) continue;
    const Vec2 chosen = Steer(figure, walker.WantedVelocity());
    walker.Walk(chosen, seconds);
    walker.resting = walker.StandsBy() && chosen == Vec2() && walker.velocity == Vec2();
  }
  // Only now, or each ray would make physics catch up with every limb of those who had moved before it.
  for (const Figure& figure : figures) {
    if (figure.walks && !figure.rests) figure.agent->walker->BringObjectAlong(seconds);
  }
}

void Crowd::GatherFigures() {
  DropDestroyed(agents);
  figures.clear();
  for (const Ref<NavigationAgent> reference : agents) {
    NavigationAgent& agent = *reference;
    Walker& walker = *agent.walker;
    if (!agent.movesObject || !agent.Object().IsActive()) {
      walker.velocity = {};
      continue;
    }
    const Vec3 position = agent.Position(), scale = agent.Object().LocalScale();
    const Stance stance{
        {position.x, position.z}, position.y, position.y + agent.height * scale.y, agent.radius * scale.x};
    figures.push_back({.agent = &agent,
                       .position = stance.position,
                       .velocity = walker.velocity,
                       .feet = stance.feet,
                       .top = stance.top,
                       .radius = stance.radius,
                       .walks = walker.IsOnMesh(),
                       .arrived = walker.destination && walker.velocity == Vec2(),
                       .moved = walker.seen != stance});
    walker.seen = stance;
  }
}

void Crowd::SortIntoCells() {
  constexpr int kCells = kGridSide * kGridSide;
  const float before = std::exchange(
      cellSize, figures.empty() ? cellSize : 2 * std::ranges::max(figures, {}, &Figure::radius).radius + kComfort);
  firstInCell.assign(kCells, kNobody);
  std::swap(counted, countedBefore);
  counted.assign(kCells, 0);
  // Cells of another size hold others than they did.
  stirred.assign(kCells, before != cellSize || countedBefore.empty());
  for (int index = 0; index < Count(figures); ++index) {
    const int cell = CellAt(Place(figures[index].position));
    figures[index].nextInCell = std::exchange(firstInCell[cell], index);
    ++counted[cell];
    if (figures[index].moved) stirred[cell] = true;
  }
  // One that has gone, or has come from another cell, changes the count of a cell.
  for (int cell = 0; cell < kCells && !countedBefore.empty(); ++cell) {
    if (counted[cell] != countedBefore[cell]) stirred[cell] = true;
  }
}

bool Crowd::StillRests(const Figure& figure) const {
  const Walker& walker = *figure.agent->walker;
  if (!walker.resting || !walker.StandsBy()) return false;
  const std::pair<int, int> place = Place(figure.position);
  for (int dz = -1; dz <= 1; ++dz) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (stirred[CellAt(place, dx, dz)]) return false;
    }
  }
  return true;
}

std::pair<int, int> Crowd::Place(Vec2 position) const {
  return {FloorToInt(position.x / cellSize), FloorToInt(position.y / cellSize)};
}

int Crowd::CellAt(std::pair<int, int> place, int dx, int dz) {
  const auto wrap = [](int line, int offset) { return (unsigned(line) + offset) % kGridSide; };
  return wrap(place.second, dz) * kGridSide + wrap(place.first, dx);
}

Vec2 Crowd::Steer(const Figure& figure, Vec2 wanted) const {
  const bool nearlyThere = figure.agent->walker->DistanceToEnd() < kQueueDistance;
  Vec2 steered = wanted, backingOut;
  bool queueing = false;
  const auto giveWayTo = [&](const Figure& other) {
    const Vec2 offset = figure.position - other.position;
    const float touching = figure.radius + other.radius;
    if (&other == &figure || LengthSquared(offset) >= Square(touching + kComfort)) return;
    if (other.feet > figure.top || other.top < figure.feet) return;

    const float distance = Length(offset), gap = distance - touching;
    // Two on the very same point part in a direction that depends on which they are.
    const float order = float(&figure - &other);
    const Vec2 away =
        distance > kTinyLength ? offset / distance : Sign(order) * Vec2{std::cos(order), std::sin(std::abs(order))};
    backingOut += away * std::max(-gap - kOverlapSlack, 0.f) * kBackOutRate;

    if (Dot(wanted, away) >= 0) return;
    queueing |= nearlyThere && other.arrived && gap < kOverlapSlack;
    const float closing = std::max(Dot(other.velocity - steered, away), 0.f) * Clamp01(1 - gap / kComfort);
    const Vec2 across{-away.y, away.x};
    steered += (away + across * Sign(Dot(across, wanted + figure.velocity)) * kSidestep) * closing;
  };

  const std::pair<int, int> place = Place(figure.position);
  for (int dz = -1; dz <= 1; ++dz) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int i = firstInCell[CellAt(place, dx, dz)]; i != kNobody; i = figures[i].nextInCell) {
        giveWayTo(figures[i]);
      }
    }
  }
  const Vec2 walking = queueing ? Vec2() : ClampLength(steered, Length(wanted));
  const Vec2 chosen = ClampLength(walking + backingOut, figure.agent->speed);
  return Length(chosen) < kShuffleSpeed && chosen != wanted ? Vec2() : chosen;
}

}  // namespace engine::navigation
