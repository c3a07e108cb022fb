#pragma once

#include "content/actors/puppets/puppet.h"

namespace content::actors {

inline constexpr float kHeadRadius = 0.31f;

// What makes one person differ from the next. All have the build of a peg doll, about 1.9 m tall.
struct Outfit {
  Color coat, trousers, shoes = kInk, hands = kPeach;
  float girth = 1;
  Model head{};   // round the middle of a head of kHeadRadius
  Model chest{};  // worn over the coat, round its middle: it is 0.33 wide and 0.26 deep either way, times the girth
  Model hips{};
  Model right{}, left{};  // held
};

Puppet Person(const Outfit& outfit);

// A friendly head with a smile.
Model KindFace(Color skin, Color brows, Mood mood = Mood::Keen);
Model Skirt(Color color, Color hem);
Model Buttons(Color color, float depth = 0.26f);
// A shaft through the fist.
Model Handle(float length, Color color = kTimber);

}  // namespace content::actors
