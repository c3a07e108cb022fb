#pragma once

#include <functional>

#include "content/actors/puppets/puppet.h"
#include "content/catalogue/kind.h"
#include "sandbox/actors/type_of_actor.h"
#include "sandbox/catalogue/game_object_type.h"

namespace content::actors {

// How it fights, and so which class it is.
enum class Role {
  Jumper,   // melee, and jumps at what it cannot reach
  Brawler,  // melee, or a flier's dive
  Hero,
  Shooter,
  Laser,
};

enum class Element { None, Fire, Water };

enum class Timbre { Growl, Squeak, Bleat, Shout, Clank };

struct Voice {
  Timbre timbre = Timbre::Growl;
  float pitch = 120;  // Hz
};

struct Strength {
  float health = 100;
  float damage = 10;  // a strike; for a laser, a frame
  float pause = 1;    // seconds between attacks
  float speed = 4;    // m/s
};

// One kind of actor: a row of the tables in kinds/.
struct ActorDesign {
  GameObjectType type;
  std::string label;
  std::function<Puppet()> puppet;
  Strength strength;
  Voice voice;
  Role role = Role::Jumper;
  Color shot = kCherry;                            // of its bullets or its beam
  std::function<void(SceneObject& root)> extra{};  // adds what only this kind has
  Lock lock = Lock::Free;
  Element element = Element::None;
  TypeOfActor side = TypeOfActor::Vrelliks;
};

std::vector<ActorDesign> Monsters();
std::vector<ActorDesign> Allies();
std::vector<ActorDesign> Enemies();

}  // namespace content::actors
