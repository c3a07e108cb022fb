/*
 * Places a form in the world and answers rays, sweeps, overlaps and distances against it. A solid
 * goes to the convex routines as one piece, while a mesh or terrain is split into world-space
 * triangles near the query, each tested as a convex of its own. VisitWithin serves questions about
 * a place, FirstAlong those about a path. Both may bring up pieces that the query does not touch,
 * so the exact test is left to what they call.
 */
#include "engine/physics/shapes/shape.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>

#include "engine/physics/terrain.h"

namespace engine::physics {
namespace {

// Hands a mesh's triangles to `visit` in world space.
template <class Visit>
class MeshWalk : btTriangleCallback {
 public:
  MeshWalk(const Shape& shape, Visit& visit)
      : tree(shape.form.mesh->Triangles()),
        frame(Precise(shape.pose)),
        scale(Precise(shape.form.scale)),
        visit(visit) {}

  void Within(const Box& box) {
    const btVector3 center = ToMesh(box.Center()), reach = ReachInMesh(box.Extents());
    tree.processAllTriangles(this, center - reach, center + reach);
  }

  void Along(const btVector3& from, const btVector3& to, const btVector3& girth) {
    const btVector3 reach = ReachInMesh(girth);
    tree.performConvexcast(this, ToMesh(from), ToMesh(to), -reach, reach);
  }

 private:
  btVector3 ToMesh(const btVector3& point) const { return frame.invXform(point) / scale; }
  // Half the size of a box along the mesh's axes that holds the turned one. Absolute values keep a
  // mirrored scale from turning it inside out.
  btVector3 ReachInMesh(const btVector3& reach) const { return reach * frame.getBasis().absolute() / scale.absolute(); }

  void processTriangle(btVector3* corners, int, int) override {
    // An odd number of negative scales reverses the winding, and swapping two corners restores the
    // front. (-1, 1, 1) swaps; (-1, -1, 1) is only a half turn and does not.
    const bool mirrored = scale.x() * scale.y() * scale.z() < 0;
    visit(Convex::Triangle(frame(corners[0] * scale), frame(corners[mirrored ? 2 : 1] * scale),
                           frame(corners[mirrored ? 1 : 2] * scale)));
  }

  btBvhTriangleMeshShape& tree;
  btTransform frame;
  btVector3 scale;
  Visit& visit;
};

template <class Visit>
void VisitTerrain(const Shape& shape, const Box& box, Visit& visit) {
  const TerrainData& data = *shape.form.terrain;
  const btVector3 corner = Precise(shape.pose.position), low = box.Mins() - corner, high = box.Maxs() - corner;
  const btScalar cells = data.resolution - 1, width = data.size.x / cells, depth = data.size.y / cells;
  // The grid runs along the world's axes from the pose's position. Places off it go to the cells
  // at its edge: with 4 cells, -3 becomes 0 and 9 becomes 3.
  const auto cellAt = [&](btScalar place) { return static_cast<int>(std::clamp<btScalar>(place, 0, cells - 1)); };
  for (int z = cellAt(low.z() / depth), lastZ = cellAt(high.z() / depth); z <= lastZ; ++z) {
    for (int x = cellAt(low.x() / width), lastX = cellAt(high.x() / width); x <= lastX; ++x) {
      const float *near = &data.heights[z * data.resolution + x], *far = near + data.resolution;
      const auto [lowest, highest] = std::minmax({near[0], near[1], far[0], far[1]});
      if (lowest > high.y() || highest < low.y()) continue;
      const auto at = [&](int right, int ahead) {
        return corner + btVector3((x + right) * width, (ahead ? far : near)[right], (z + ahead) * depth);
      };
      // Both triangles wind so that their normals point up, the side on which Pierce can hit them.
      visit(Convex::Triangle(at(0, 0), at(0, 1), at(1, 0)));
      visit(Convex::Triangle(at(1, 0), at(0, 1), at(1, 1)));
    }
  }
}

// Visits the convex pieces of a shape that may touch the box.
template <class Visit>
void VisitWithin(const Shape& shape, const Box& box, Visit visit) {
  if (shape.form.kind == Kind::Mesh) {
    MeshWalk(shape, visit).Within(box);
  } else if (shape.form.kind == Kind::Terrain) {
    VisitTerrain(shape, box, visit);
  } else if (shape.form.kind != Kind::Nothing) {
    // A solid is visited even when the box is far from it, which ClosestPoint relies on.
    visit(shape.Solid());
  }
}

// The nearest of what `meet` finds among the pieces on the way.
template <class Meet>
std::optional<Meeting> FirstAlong(const Shape& shape, Path path, Meet meet) {
  constexpr btScalar kSlack = 0.001;
  if (shape.form.kind == Kind::Nothing) return std::nullopt;
  if (!shape.IsSurface()) return meet(path, shape.Solid());

  std::optional<Meeting> first;
  auto visit = [&](const Convex& triangle) {
    if (const std::optional<Meeting> meeting = meet(path, triangle)) {
      // Needs no comparison: the path has been cut to the last meeting, so `meet` finds nothing
      // farther.
      first = meeting;
      path.length = meeting->distance;
    }
  };
  path.girth += Splat(kSlack);
  // Cuts even an endless path down to the finite stretch that the walks below need.
  const auto [from, to] = path.Within(shape.Bounds());
  if (from > to) return first;
  if (shape.form.kind == Kind::Mesh) {
    MeshWalk(shape, visit).Along(path.At(from), path.At(to), path.girth);
    return first;
  }
  // In short strides: the box around a long diagonal would hold most of the terrain.
  const btScalar stride = shape.form.terrain->CellSize().x + path.girth.x();
  // From 0 to 10 with a stride of 4, the boxes cover 0 to 4, 4 to 8 and 8 to 10. A hit at 3
  // shortens the path to 3, so the next start, 4, ends the loop.
  for (btScalar start = from; start <= std::min(to, path.length); start += stride) {
    const btScalar half = std::min(stride, to - start) / 2;
    VisitTerrain(shape, Box::FromCE(path.At(start + half), path.direction.absolute() * half + path.girth), visit);
  }
  return first;
}

// Of the pieces that may touch the box, the one that is least far from `other`.
std::optional<Meeting> LeastGap(const Shape& shape, const Convex& other, const Box& box) {
  std::optional<Meeting> least;
  VisitWithin(shape, box, [&](const Convex& piece) {
    const Meeting gap = GapBetween(other, piece);
    if (!least || gap.distance < least->distance) least = gap;
  });
  return least;
}

}  // namespace

Convex Shape::Solid() const {
  const btVector3 center = Precise(pose.position);
  if (form.kind == Kind::Sphere) return Convex::Sphere(center, form.radius);
  const btMatrix3x3 basis(Precise(pose.rotation));
  if (form.kind == Kind::Capsule) {
    return Convex::Capsule(center, basis.getColumn(form.axis) * form.halfLength, form.radius);
  }
  const bool isBox = form.kind == Kind::Box;
  // Transposed, so that each row is a scaled axis, ready to be an arm. A cloud's points stay
  // unscaled, since its arms carry the scale.
  const btMatrix3x3 arms = basis.scaled(Precise(isBox ? form.bounds.extents : form.scale)).transpose();
  if (isBox) return {Convex::Core::Box, center, {arms[0], arms[1], arms[2]}};
  return {Convex::Core::Cloud, center, {arms[0], arms[1], arms[2]}, form.mesh->Hull()};
}

Box Shape::Bounds() const {
  const btVector3 position = Precise(pose.position);
  if (form.kind == Kind::Sphere) return Box::FromCR(position, form.radius);
  const Mat3 basis = glm::mat3_cast(pose.rotation);
  if (form.kind == Kind::Capsule) {
    return Box::FromCE(position, Precise(glm::abs(basis[form.axis]) * form.halfLength + form.radius));
  }
  const Mat3 spread(glm::abs(basis[0]), glm::abs(basis[1]), glm::abs(basis[2]));
  return Box::FromCE(position + Precise(basis * form.bounds.center), Precise(spread * form.bounds.extents));
}

std::optional<Meeting> Shape::Pierce(const Path& ray) const { return FirstAlong(*this, ray, physics::Pierce); }

// `mover` must stand at the path's origin, and the path's girth must cover its reach: pieces are
// looked for around the path but met from the mover's own centre.
std::optional<Meeting> Shape::Sweep(const Convex& mover, const Path& path, Overlapped overlapped) const {
  return FirstAlong(*this, path, [&](const Path& rest, const Convex& piece) {
    return physics::Sweep(mover, rest, piece, overlapped);
  });
}

bool Shape::Overlaps(const Convex& other) const {
  if (!IsSurface()) return form.kind != Kind::Nothing && Overlap(other, Solid());
  bool found = false;
  // The walk cannot be cut short, so an overlap once found just spares the remaining tests.
  VisitWithin(*this, other.Bounds(), [&](const Convex& piece) { found = found || Overlap(other, piece); });
  return found;
}

// The piece that is entered deepest decides alone, and merely touching is no intrusion.
std::optional<Meeting> Shape::Intrusion(const Convex& other) const {
  const std::optional<Meeting> gap = LeastGap(*this, other, other.Bounds());
  return gap && gap->distance < 0 ? gap : std::nullopt;
}

btVector3 Shape::ClosestPoint(const btVector3& point) const {
  if (form.kind == Kind::Nothing) return Precise(pose.position);
  // Looks ever farther, until what it finds is nearer than anything that it has not looked at.
  for (btScalar reach = 1; reach < BT_LARGE_FLOAT; reach *= 2) {
    const std::optional<Meeting> gap = LeastGap(*this, Convex::Sphere(point, 0), Box::FromCR(point, reach));
    // Whatever lies outside the box is farther than `reach`, so only a gap within it is final. In
    // the first round a piece at (0.9, 0.9, 0.9) from the point is 1.56 away and could be beaten
    // by an unseen one 1.2 straight ahead, so the box doubles. A solid is seen whole at once.
    if (gap && (gap->distance <= reach || !IsSurface())) return gap->distance <= 0 ? point : gap->point;
  }
  return point;
}

}  // namespace engine::physics
