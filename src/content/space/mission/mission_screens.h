#pragma once

#include "content/space/space.h"

namespace engine {
class SoundSource;
class Text;
}  // namespace engine

namespace game::Ulvard::Terrolan {
class GameAgent;
}

namespace content::space {

// What the player is to do next, at the top of the screen.
struct ObjectiveBoard {
  Text& heading;
  Text& detail;
  SoundSource& chime;

  // Chimes for a new heading.
  void Show(const std::string& newHeading, std::string newDetail) const;
};

ObjectiveBoard AddObjectiveBoard(Scene& scene);

// The keys of the player's vehicle in a corner, unless on a phone, and its prompts to land, launch, enter and exit.
void AddPilotPrompts(Scene& scene, GameAgent& player);

// The panels that end the mission. Each is off until it is switched on.
struct Endings {
  SceneObject& victory;
  SceneObject& defeat;
};

Endings AddEndings(Scene& scene);

}  // namespace content::space
