/*
 * Finds the contacts of a sphere or capsule with a box by measuring gaps between convex forms. The
 * dispatcher has the maker build one algorithm for a pair, which turns both shapes into `Convex`
 * and passes the gaps to Bullet's result. The algorithm owns the pair's manifold from its first
 * run until it is destroyed, so contacts persist from step to step.
 */
#include "engine/physics/solver/round_on_box.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/shapes/convex.h"

namespace engine::physics {
namespace {

// About 0.8 degrees apart.
constexpr btScalar kSameFace = 0.9999;  // the cosine between two normals

Convex RoundOf(const btCollisionObjectWrapper& wrapper) {
  const btTransform& frame = wrapper.getWorldTransform();
  const btCollisionShape* shape = wrapper.getCollisionShape();
  if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    return Convex::Sphere(frame.getOrigin(), static_cast<const btSphereShape*>(shape)->getRadius());
  }
  const auto& capsule = *static_cast<const btCapsuleShape*>(shape);
  // Bullet's half height leaves out the caps, so the arm ends at the centre of one: with 0.3 m and
  // a radius of 0.1 m, the capsule is 0.8 m long.
  const btVector3 arm = frame.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
  return Convex::Capsule(frame.getOrigin(), arm, capsule.getRadius());
}

Convex BoxOf(const btCollisionObjectWrapper& wrapper) {
  const btTransform& frame = wrapper.getWorldTransform();
  const btVector3 extents = static_cast<const btBoxShape*>(wrapper.getCollisionShape())->getHalfExtentsWithMargin();
  // Scaling stretches the columns, which are the box's axes, but indexing a matrix gives rows,
  // hence the transpose. Unturned extents of 1, 2 and 3 give arms (1, 0, 0), (0, 2, 0) and (0, 0,
  // 3).
  const btMatrix3x3 arms = frame.getBasis().scaled(extents).transpose();
  return {Convex::Core::Box, frame.getOrigin(), {arms[0], arms[1], arms[2]}};
}

class RoundOnBox final : public btCollisionAlgorithm {
 public:
  struct Maker : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper*,
                                                   const btCollisionObjectWrapper*) override {
      return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundOnBox))) RoundOnBox(info);
    }
  };

  using btCollisionAlgorithm::btCollisionAlgorithm;
  ~RoundOnBox() override {
    if (manifold) m_dispatcher->releaseManifold(manifold);
  }

  void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                        const btDispatcherInfo&, btManifoldResult* result) override {
    if (first->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) std::swap(first, second);
    // The round body is the manifold's first whichever way the pair came, to suit normals that
    // point from the box to it. The result compares the manifold's first body with its own to see
    // whether they are swapped.
    if (!manifold) manifold = m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject());
    result->setPersistentManifold(manifold);
    AddContacts(RoundOf(*first), BoxOf(*second), *result);
    result->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold) manifolds.push_back(manifold);
  }

 private:
  // The result drops those that are too far apart.
  static void AddContacts(const Convex& round, const Convex& box, btManifoldResult& result) {
    const auto add = [&](const Meeting& gap) { result.addContactPoint(gap.normal, gap.point, gap.distance); };
    if (round.arms[0].isZero()) return add(GapBetween(round, box));

    const Meeting ends[] = {GapBetween(Convex::Sphere(round.center + round.arms[0], round.radius), box),
                            GapBetween(Convex::Sphere(round.center - round.arms[0], round.radius), box)};
    // Over one flat face the gap changes evenly along the capsule, so an end is nearest and a
    // third search is spared. Across an edge, the nearest point may lie between the ends.
    const bool liesOverOneFace = ends[0].normal.dot(ends[1].normal) > kSameFace;
    const Meeting nearest = liesOverOneFace ? ends[0] : GapBetween(round, box);
    if (!liesOverOneFace) add(nearest);
    // If one end is above a thin slab and the other has come out below, their normals are
    // opposite. With the nearest normal pointing up, the products are 1 and -1, and only the upper
    // end is added.
    for (const Meeting& end : ends) {
      // An end that has come out on the far side must not hold the capsule there.
      if (end.normal.dot(nearest.normal) > 0) add(end);
    }
  }

  btPersistentManifold* manifold = nullptr;
};

}  // namespace

void UseRoundOnBoxContacts(btCollisionDispatcher& dispatcher) {
  // Static because the dispatcher keeps a pointer to it.
  static RoundOnBox::Maker maker;
  for (const int round : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
    dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &maker);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &maker);
  }
}

}  // namespace engine::physics
