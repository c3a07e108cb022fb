#pragma once

#include "engine/physics/shapes/convex.h"
#include "engine/physics/shapes/form.h"

namespace engine::physics {

// A form at a place in the world, and the questions that can be asked of it. Meshes and terrains are surfaces, which
// answer triangle by triangle; all other kinds are one convex solid.
struct Shape {
  Pose pose;
  Form form;

  bool IsSurface() const { return form.kind == Kind::Mesh || form.kind == Kind::Terrain; }
  // Not for a surface.
  Convex Solid() const;
  Box Bounds() const;

  std::optional<Meeting> Pierce(const Path& ray) const;
  // The path starts at the middle of `mover` and has its girth.
  std::optional<Meeting> Sweep(const Convex& mover, const Path& path, Overlapped overlapped) const;
  bool Overlaps(const Convex& other) const;
  // Where `other` reaches deepest into it, if it does.
  std::optional<Meeting> Intrusion(const Convex& other) const;
  btVector3 ClosestPoint(const btVector3& point) const;
};

}  // namespace engine::physics
