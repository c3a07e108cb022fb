#pragma once

#include <vector>

#include "engine/navigation/navigation_agent.h"

namespace engine::navigation {

// Moves all agents once a frame, and keeps them out of each other's way: each sidesteps those that it is about to
// walk into, and backs out of those that it overlaps. One that stands by and stood still is left alone while nobody
// near it moves, comes or goes: it would only stand still again.
class Crowd {
 public:
  Crowd();

  static void Add(NavigationAgent& agent);

 private:
  // An agent as the others see it, from above.
  struct Figure {
    NavigationAgent* agent;
    Vec2 position;
    Vec2 velocity;
    float feet, top, radius;
    bool walks;          // it is on the mesh; any other only stands in the way
    bool arrived;        // it has a destination, and has stopped
    bool moved;          // since the last frame, or it is new
    bool rests = false;  // it is left alone in this frame
    int nextInCell;
  };

  void Update();
  void GatherFigures();
  void SortIntoCells();
  // A position's column and row, before they wrap round.
  std::pair<int, int> Place(Vec2 position) const;
  static int CellAt(std::pair<int, int> place, int dx = 0, int dz = 0);
  Vec2 Steer(const Figure& figure, Vec2 wanted) const;
  // Whether it stood still, and still would, since nobody in reach of it has changed.
  bool StillRests(const Figure& figure) const;

  Refs<NavigationAgent> agents;
  std::vector<Figure> figures;
  std::vector<int> firstInCell;             // a grid that wraps round
  std::vector<int> counted, countedBefore;  // figures in each cell
  std::vector<bool> stirred;                // a cell where somebody moved, came or went
  float cellSize = 1;
};

}  // namespace engine::navigation
