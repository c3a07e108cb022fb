#pragma once

#include <optional>

#include "content/catalogue/kind.h"
#include "content/kit/model.h"

namespace content {

// An upright box, by the middle of its underside.
struct Block {
  Vec3 size;
  Vec3 base{};

  Vec3 Center() const { return base + kUp * (size.y / 2); }
};

using Blocks = std::vector<Block>;

Model Slab(Block block, Color color, float bevel = 0.03f);
Model Slabs(const Blocks& blocks, Color color, float bevel = 0.03f);

// A building piece or a prop: something lifeless that can be placed, carried, thrown and burnt. It stands on its
// origin, and its front is +Z.
struct Placeable {
  GameObjectType type;
  std::string label;
  Model (*model)();
  Model (*glass)() = nullptr;
  Model (*lamps)() = nullptr;
  Blocks solids{};
  std::optional<Block> ramp{};  // a solid wedge that rises away from the front
  float mass = 150;
  bool metal = false;                  // decides how it sounds
  std::optional<Vec3> centerOfMass{};  // low down, for what would otherwise topple at a touch
  Lock lock = Lock::Free;
};

// Both are on the Buildings tab. A piece stays where it is put: it is fixed until it is grabbed, and again once it has
// landed or been frozen.
Kind AsPiece(Placeable piece);
// A prop is always loose.
Kind AsProp(Placeable prop);

Kinds PieceKinds();
Kinds PropKinds();

}  // namespace content
