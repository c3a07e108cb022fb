#include "engine/physics/solver/solver.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <deque>

#include "engine/physics/solver/island_solver.h"
#include "engine/physics/solver/round_on_box.h"

namespace engine::physics {
namespace {

constexpr btScalar kBounceThreshold = 1.5;  // m/s; slower hits do not bounce
// Overlap and joint error are mended by this share a second, so that slow motion is no more violent than full speed.
constexpr btScalar kMendingRate = 10;
constexpr btScalar kMaxMending = 0.4;

// Bullet's hooks are plain functions, with no room for a context.
const CollisionRules* currentRules = nullptr;

// The two whose contacts are being found, for the parts of a compound to tell which collider they meet.
thread_local std::array<const btCollisionObject*, 2> meeting{};

// A compound's part names its collider; the shape of a lone collider is shared, so its body is found among the two.
const ColliderState* ColliderOf(const btCollisionShape* shape) {
  if (shape->getUserPointer()) return static_cast<const ColliderState*>(shape->getUserPointer());
  for (const btCollisionObject* side : meeting) {
    if (!side || side->getCollisionShape() != shape) continue;
    const std::vector<SolverBody::Part>& parts = SolverBody::Of(side).Parts();
    if (!parts.empty()) return parts.front().collider;
  }
  return nullptr;
}

bool PartsCollide(const btCollisionShape* a, const btCollisionShape* b) {
  const ColliderState *first = ColliderOf(a), *second = ColliderOf(b);
  return !first || !second || currentRules->MayCollide(*first, *second);
}

void FindPairContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  meeting = {static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
             static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)};
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool BodiesCollide(const SolverBody& a, const SolverBody& b) {
  if (a.isStaticOrKinematicObject() && b.isStaticOrKinematicObject()) return false;
  for (const SolverBody::Part& first : a.Parts()) {
    for (const SolverBody::Part& second : b.Parts()) {
      if (currentRules->MayCollide(*first.collider, *second.collider)) return true;
    }
  }
  return false;
}

// The ground only ever pushes out of its face: no seam catches a sliding body, and none is pressed through.
void FaceUpwards(btManifoldPoint& point, const btCollisionObjectWrapper& ground) {
  btVector3 normal;
  static_cast<const btTriangleShape*>(ground.getCollisionShape())->calcNormal(normal);
  if (normal.y() < 0) normal = -normal;
  // A crate on a ridge rests on its own face, which leans a little from those on either side.
  constexpr btScalar kNearlyParallel = 0.96;
  if (normal.dot(point.m_normalWorldOnB) > kNearlyParallel) return;
  point.m_distance1 = (point.m_positionWorldOnA - point.m_positionWorldOnB).dot(normal);
  point.m_normalWorldOnB = normal;
  point.m_positionWorldOnB = point.m_positionWorldOnA - normal * point.m_distance1;
  point.m_localPointB = ground.getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnB);
}

Surface SurfaceAt(const btCollisionObjectWrapper& side, int child) {
  const btCollisionObject& object = *side.getCollisionObject();
  if (object.getCollisionShape()->isCompound()) return SolverBody::Of(&object).ColliderAt(child).surface;
  return {static_cast<float>(object.getFriction()), static_cast<float>(object.getRestitution())};
}

// A surface is always the second of a pair.
bool FinishContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int childA,
                   const btCollisionObjectWrapper* b, int partB, int childB) {
  const Surface first = SurfaceAt(*a, childA), second = SurfaceAt(*b, childB);
  point.m_combinedFriction = (first.friction + second.friction) / 2;
  point.m_combinedRestitution = (first.bounce + second.bounce) / 2;
  if (b->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return true;
  if (SolverBody::Of(b->getCollisionObject()).ColliderAt(childB).shape.form.kind == Kind::Terrain) {
    FaceUpwards(point, *b);
  } else {
    btAdjustInternalEdgeContacts(point, b, a, partB, childB);
  }
  return true;
}

SolverBody& BodyOf(const btBroadphaseProxy& proxy) {
  return *static_cast<SolverBody*>(static_cast<btCollisionObject*>(proxy.m_clientObject));
}

// A body's handle keeps the layers of its parts and whether the solver moves it, so that most pairs are told apart
// without reaching for either body. Neither changes while it is in the solver.
constexpr int kMoves = 1;

int LayersOf(const SolverBody& body) {
  LayerMask layers;
  for (const SolverBody::Part& part : body.Parts()) layers = layers | LayerMask::Of(part.collider->layer);
  return static_cast<int>(layers.bits);
}

int MotionOf(const SolverBody& body) { return body.isStaticOrKinematicObject() ? 0 : kMoves; }

bool LayersMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
  const LayerMask layers{static_cast<uint32_t>(a.m_collisionFilterGroup)};
  return currentRules->LayersMeeting(layers).bits & static_cast<uint32_t>(b.m_collisionFilterGroup);
}

bool ProxiesCollide(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
  const bool eitherMoves = (a.m_collisionFilterMask | b.m_collisionFilterMask) & kMoves;
  return eitherMoves && LayersMeet(a, b) && BodiesCollide(BodyOf(a), BodyOf(b));
}

// The world is not one of ours.
std::vector<SolverBody*> EndsOf(btTypedConstraint& joint) {
  std::vector<SolverBody*> ends;
  for (btRigidBody* end : {&joint.getRigidBodyA(), &joint.getRigidBodyB()}) {
    if (end != &btTypedConstraint::getFixedBody()) ends.push_back(static_cast<SolverBody*>(end));
  }
  return ends;
}

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return ProxiesCollide(*a, *b);
  }
};

struct Waker : btBroadphaseAabbCallback {
  const SolverBody& cause;

  explicit Waker(const SolverBody& cause) : cause(cause) {}
  bool process(const btBroadphaseProxy* proxy) override {
    if (!LayersMeet(*proxy, *cause.getBroadphaseHandle())) return true;
    SolverBody& body = BodyOf(*proxy);
    if (!body.isStaticOrKinematicObject() && BodiesCollide(body, cause)) body.Wake();
    return true;
  }
};

// What an obstacle's move does to a sleeper that it meets.
constexpr btScalar kSink = 0.01;  // m; deeper than this, it pushes, and within this it touches
// Slower than this, it only stirs: a figure that breathes into a body that is caught under it does not shake it.
constexpr btScalar kCreep = 0.05;  // m/s
// Deeper than this, beyond where it lay when it was first seen to move against the sleeper, it pushes however slowly it
// goes, as a slow lift does.
constexpr btScalar kDeep = 0.03;    // m
constexpr btScalar kBrisk = 0.25;   // m/s; a surface that touches and moves faster than this shoves or drags
constexpr btScalar kHoldsUp = 0.5;  // the least vertical share of a normal through which it bears weight

// Where two bodies come within `kSink` of each other, the first placed at `frame` and the second where it is.
class Touches : public btManifoldResult {
 public:
  struct Touch {
    btVector3 point;  // on the first
    btVector3 normal;
  };

  btScalar nearest = BT_LARGE_FLOAT;  // distance, negative where they overlap
  std::vector<Touch> touches;

  Touches(btDispatcher& dispatcher, const btDispatcherInfo& info, const SolverBody& moved, const btTransform& frame,
          const SolverBody& other)
      : first(nullptr, moved.getCollisionShape(), &moved, frame, -1, -1),
        second(nullptr, other.getCollisionShape(), &other, other.getWorldTransform(), -1, -1) {
    m_manifoldPtr = nullptr;
    m_body0Wrap = &first;
    m_body1Wrap = &second;
    m_closestPointDistanceThreshold = kSink;
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&first, &second, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (!algorithm) return;
    meeting = {&moved, &other};
    algorithm->processCollision(&first, &second, info, this);
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
  }

  void addContactPoint(const btVector3& normalOnSecond, const btVector3& pointOnSecond, btScalar distance) override {
    if (distance > kSink) return;
    nearest = std::min(nearest, distance);
    touches.push_back({pointOnSecond + normalOnSecond * distance, normalOnSecond});
  }

 private:
  btCollisionObjectWrapper first, second;
};

// Where the sleepers lie: their boxes in the broad phase, filed under the cells of a grid over the ground that wraps
// round. An obstacle whose move meets none of them has nothing to wake, and need not search the broad phase. A sleeper
// that wakes or leaves stays on the map, which only costs a search, until the map is drawn afresh.
class SleeperMap {
 public:
  bool IsDrawn() const { return drawn; }
  // It is drawn afresh when it is next needed.
  void Forget() { drawn = false; }

  void Draw(const btCollisionObjectArray& objects) {
    filings.clear();
    wide.clear();
    heads.assign(kSide * kSide, kNone);
    sleepers = 0;
    for (int i = 0; i < objects.size(); ++i) {
      if (IsAsleep(*objects[i])) Add(*objects[i]);
    }
    drawnWith = sleepers;
    drawn = true;
  }

  // It has fallen asleep where it is.
  void Note(const btCollisionObject& sleeper) {
    if (!drawn) return;
    // Those that have woken since stay on it, so it is drawn afresh before they can be many.
    if (sleepers > drawnWith + drawnWith / 4 + kSpare) return Forget();
    Add(sleeper);
  }

  static bool IsAsleep(const btCollisionObject& body) { return !body.isStaticOrKinematicObject() && !body.isActive(); }

  // Whether the broad phase may hold a sleeper in the box, on layers that meet those of the proxy.
  bool MayHold(const btDbvtVolume& box, const btBroadphaseProxy& proxy) const {
    // Layers meet both ways.
    const uint32_t met =
        currentRules->LayersMeeting(LayerMask{static_cast<uint32_t>(proxy.m_collisionFilterGroup)}).bits;
    for (const Sleeper& sleeper : wide) {
      if (Intersect(sleeper.volume, box) && (met & sleeper.group)) return true;
    }
    if (filings.empty()) return false;
    if (IsWide(box)) return true;
    const Corners corners{box};
    return AnyCell(box, [&](int cell) {
      for (int i = heads[cell]; i != kNone; i = filings[i].next) {
        const Filing& filing = filings[i];
        if (filing.corners.Meet(corners) && (met & filing.group)) return true;
      }
      return false;
    });
  }

 private:
  struct Sleeper {
    btDbvtVolume volume;
    uint32_t group;  // its layers
  };
  // A box in single precision, rounded outwards: enough to tell what it cannot meet, in far less room.
  struct Corners {
    float low[3], high[3];

    explicit Corners(const btDbvtVolume& box) {
      for (int axis = 0; axis < 3; ++axis) {
        low[axis] = std::nextafter(static_cast<float>(box.Mins()[axis]), -kInfinity);
        high[axis] = std::nextafter(static_cast<float>(box.Maxs()[axis]), kInfinity);
      }
    }
    bool Meet(const Corners& other) const {
      return low[0] <= other.high[0] && high[0] >= other.low[0] && low[1] <= other.high[1] && high[1] >= other.low[1] &&
             low[2] <= other.high[2] && high[2] >= other.low[2];
    }
  };
  struct Filing {
    Corners corners;  // of the sleeper
    uint32_t group;
    int next;  // in the same cell
  };
  using Place = std::pair<int, int>;  // column and row of a cell, before they wrap round

  static constexpr int kSide = 128;
  static constexpr btScalar kCellSize = 1;  // m
  static constexpr int kWidestSpan = 4;     // cells; a box that spans more either way is looked at in every search
  static constexpr int kSpare = 32;         // sleepers that may be added beyond a quarter more than it was drawn with
  static constexpr int kNone = -1;

  static int Line(btScalar coordinate) { return static_cast<int>(std::floor(coordinate / kCellSize)); }
  static Place PlaceOf(const btVector3& point) { return {Line(point.x()), Line(point.z())}; }
  static int CellAt(int column, int row) {
    const auto wrap = [](int line) { return static_cast<int>(static_cast<unsigned>(line) % kSide); };
    return wrap(row) * kSide + wrap(column);
  }
  // Until `visit` says that it has found what it looks for, which this then says too.
  template <class Visit>
  static bool AnyCell(const btDbvtVolume& volume, Visit visit) {
    const auto [firstColumn, firstRow] = PlaceOf(volume.Mins());
    const auto [lastColumn, lastRow] = PlaceOf(volume.Maxs());
    for (int row = firstRow; row <= lastRow; ++row) {
      for (int column = firstColumn; column <= lastColumn; ++column) {
        if (visit(CellAt(column, row))) return true;
      }
    }
    return false;
  }
  // Too big to be filed cell by cell, or too far out for its cells to be counted or its corners to be rounded.
  static bool IsWide(const btDbvtVolume& volume) {
    constexpr btScalar kFarthest = 1e6;  // m
    for (const btVector3& corner : {volume.Mins(), volume.Maxs()}) {
      if (!(std::abs(corner.x()) < kFarthest && std::abs(corner.y()) < kFarthest && std::abs(corner.z()) < kFarthest))
        return true;
    }
    const auto [firstColumn, firstRow] = PlaceOf(volume.Mins());
    const auto [lastColumn, lastRow] = PlaceOf(volume.Maxs());
    return lastColumn - firstColumn >= kWidestSpan || lastRow - firstRow >= kWidestSpan;
  }

  void Add(const btCollisionObject& body) {
    const btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
    const btDbvtVolume& volume = static_cast<const btDbvtProxy&>(proxy).leaf->volume;
    ++sleepers;
    const auto group = static_cast<uint32_t>(proxy.m_collisionFilterGroup);
    if (IsWide(volume)) return wide.push_back({volume, group});
    const Corners corners{volume};
    AnyCell(volume, [&](int cell) {
      filings.push_back({corners, group, std::exchange(heads[cell], Count(filings))});
      return false;
    });
  }

  std::vector<Filing> filings;
  std::vector<int> heads;     // each cell's latest filing
  std::vector<Sleeper> wide;  // those that are in no cell
  int sleepers = 0;           // on the map
  int drawnWith = 0;
  bool drawn = false;
};

btDefaultCollisionConstructionInfo SmallPools() {
  constexpr int kPooled = 2048;  // more come from the heap
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
  return info;
}

template <class T>
void Drop(std::vector<T*>& list, const T* item) {
  const auto found = std::ranges::find(list, item);
  *found = list.back();
  list.pop_back();
}

SolverBody& Mutable(const btCollisionObject* object) {
  return *static_cast<SolverBody*>(const_cast<btCollisionObject*>(object));
}

// Lists each pair's manifold with both its bodies, so that a step finds those of what is awake without going through
// the others.
class Dispatcher : public btCollisionDispatcher {
 public:
  std::function<void(const btPersistentManifold&)> clearing;

  using btCollisionDispatcher::btCollisionDispatcher;

  btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override {
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
    Mutable(a).manifolds.push_back(manifold);
    Mutable(b).manifolds.push_back(manifold);
    return manifold;
  }

  void releaseManifold(btPersistentManifold* manifold) override {
    Drop(Mutable(manifold->getBody0()).manifolds, manifold);
    Drop(Mutable(manifold->getBody1()).manifolds, manifold);
    btCollisionDispatcher::releaseManifold(manifold);
  }

  void clearManifold(btPersistentManifold* manifold) override {
    if (clearing && manifold->getNumContacts() > 0) clearing(*manifold);
    btCollisionDispatcher::clearManifold(manifold);
  }
};

// Lists each pair of the broad phase with both its bodies, for the same reason.
struct PairLists : btOverlappingPairCallback {
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override {
    BodyOf(*a).partners.push_back(b);
    BodyOf(*b).partners.push_back(a);
    return nullptr;
  }
  void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher*) override {
    Drop(BodyOf(*a).partners, b);
    Drop(BodyOf(*b).partners, a);
    return nullptr;
  }
  // The cache removes them one by one.
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) override {}
};

// Bullet finds the pairs of a proxy that leaves by going through every pair; the lists of each body's pairs find them
// at once. They are taken in the cache's own order, as Bullet takes them, so that the pairs that stay are laid out
// alike.
class PairCache : public btHashedOverlappingPairCache {
 public:
  void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
    for (const int place : PlacesOf(*proxy)) cleanOverlappingPair(getOverlappingPairArray()[place], dispatcher);
  }

  // Removing one moves the last pair into its place, where the next comes from if the last is also to go.
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
    std::deque<int> places = PlacesOf(*proxy);
    while (!places.empty()) {
      const int place = places.front();
      places.pop_front();
      if (!places.empty() && places.back() == getNumOverlappingPairs() - 1) {
        places.pop_back();
        places.push_front(place);
      }
      const btBroadphasePair& pair = getOverlappingPairArray()[place];
      removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
    }
  }

 private:
  std::deque<int> PlacesOf(btBroadphaseProxy& proxy) {
    std::deque<int> places;
    for (btBroadphaseProxy* partner : BodyOf(proxy).partners) {
      places.push_back(static_cast<int>(findPair(&proxy, partner) - getOverlappingPairArrayPtr()));
    }
    std::ranges::sort(places);
    return places;
  }
};

struct Machinery {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  Dispatcher dispatcher{&configuration};
  PairFilter filter;
  PairLists pairLists;
  PairCache pairCache;
  btDbvtBroadphase broadphase{&pairCache};
  btSequentialImpulseConstraintSolver impulses;
};

}  // namespace

class Solver::Bullet : Machinery, public btDiscreteDynamicsWorld {
 public:
  Bullet() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &impulses, &configuration) {
    getPairCache()->setOverlapFilterCallback(&filter);
    getPairCache()->setInternalGhostPairCallback(&pairLists);
    dispatcher.setNearCallback(FindPairContacts);
    UseRoundOnBoxContacts(dispatcher);
    setForceUpdateAllAabbs(false);
    getDispatchInfo().m_useContinuous = false;
    getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
  }

  void Solve(btScalar seconds, std::span<SolverBody* const> awake) {
    btContactSolverInfo& info = getSolverInfo();
    info.m_timeStep = getDispatchInfo().m_timeStep = seconds;
    info.m_erp = info.m_erp2 = std::min(kMendingRate * seconds, kMaxMending);
    FindContacts(awake);
    islands.Solve(*this, awake);
  }

  IslandSolver islands;
  using Machinery::dispatcher;
  SleeperMap sleepers;
  bool mapsSleepers = false;  // obstacles may find the sleepers they meet on the map

 private:
  // Only the pairs with a body that is awake have anything to find, but Bullet's own way, which goes through every
  // pair, is quicker where most are awake.
  void FindContacts(std::span<SolverBody* const> awake) {
    if (2 * Count(awake) > getNumCollisionObjects()) return performDiscreteCollisionDetection();
    for (SolverBody* body : awake) updateSingleAabb(body);
    computeOverlappingPairs();
    ++solves;
    btOverlappingPairCache& pairs = *getPairCache();
    for (SolverBody* body : awake) {
      body->pairsSolve = solves;
      for (btBroadphaseProxy* partner : body->partners) {
        // A pair of two that are awake is found once.
        if (BodyOf(*partner).pairsSolve == solves) continue;
        if (btBroadphasePair* pair = pairs.findPair(body->getBroadphaseHandle(), partner)) {
          dispatcher.getNearCallback()(*pair, dispatcher, getDispatchInfo());
        }
      }
    }
  }

  uint32_t solves = 0;
};

Solver::Solver(const CollisionRules& rules) : bullet(std::make_unique<Bullet>()) {
  currentRules = &rules;
  gContactAddedCallback = FinishContact;
  gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = PartsCollide;
}

Solver::~Solver() {
  bullet->dispatcher.clearing = nullptr;
  currentRules = nullptr;
  gContactAddedCallback = nullptr;
  gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = nullptr;
}

void Solver::Add(SolverBody& body) {
  bullet->addCollisionObject(&body, LayersOf(body), MotionOf(body));
  if (SleeperMap::IsAsleep(body)) bullet->sleepers.Forget();
}

void Solver::Remove(SolverBody& body) {
  if (!body.IsInSolver()) return;
  bullet->btCollisionWorld::removeCollisionObject(&body);
  manifoldsChanged = true;
}

void Solver::Add(btTypedConstraint& joint) {
  bullet->addConstraint(&joint);
  for (SolverBody* end : EndsOf(joint)) end->joints.push_back(&joint);
}

void Solver::Remove(btTypedConstraint& joint) {
  bullet->removeConstraint(&joint);
  for (SolverBody* end : EndsOf(joint)) std::erase(end->joints, &joint);
}

void Solver::Teleport(SolverBody& body, const btTransform& frame) {
  if (SleeperMap::IsAsleep(body)) bullet->sleepers.Forget();
  WakeAround(body);
  body.setCenterOfMassTransform(frame);
  if (!body.IsInSolver()) return;
  bullet->updateSingleAabb(&body);
  WakeAround(body);
}

void Solver::Move(SolverBody& obstacle, const btTransform& frame, btScalar seconds) {
  if (SleeperMap::IsAsleep(obstacle)) bullet->sleepers.Forget();
  const btTransform from = obstacle.getWorldTransform();
  obstacle.setCenterOfMassTransform(frame);
  if (!obstacle.IsInSolver()) return;
  bullet->updateSingleAabb(&obstacle);
  WakePushed(obstacle, from, frame, seconds);
}

void Solver::WakePushed(const SolverBody& obstacle, const btTransform& from, const btTransform& to, btScalar seconds) {
  if (!obstacle.IsInSolver() || obstacle.Parts().empty()) return;
  struct Pusher : btBroadphaseAabbCallback {
    Bullet& world;
    const SolverBody& obstacle;
    const btTransform &from, &to;
    const btScalar seconds, creep = kCreep * seconds, brisk = kBrisk * seconds;  // m

    Pusher(Bullet& world, const SolverBody& obstacle, const btTransform& from, const btTransform& to, btScalar seconds)
        : world(world), obstacle(obstacle), from(from), to(to), seconds(seconds) {}

    bool process(const btBroadphaseProxy* proxy) override {
      if (!LayersMeet(*proxy, *obstacle.getBroadphaseHandle())) return true;
      SolverBody& body = BodyOf(*proxy);
      if (body.isStaticOrKinematicObject() || body.isActive() || !BodiesCollide(body, obstacle)) return true;
      if (ActsOn(body)) body.Wake();
      return true;
    }

    bool ActsOn(SolverBody& sleeper) const {
      btDispatcher& dispatcher = *world.getDispatcher();
      const Touches before(dispatcher, world.getDispatchInfo(), obstacle, from, sleeper);
      if (seconds == 0) return before.nearest < -kSink;
      const Touches after(dispatcher, world.getDispatchInfo(), obstacle, to, sleeper);
      if (after.nearest < -kSink && after.nearest < before.nearest - creep) return true;
      if (!sleeper.overlapAsleep) sleeper.overlapAsleep = std::min<btScalar>(before.nearest, 0);
      if (after.nearest < *sleeper.overlapAsleep - kDeep && after.nearest < before.nearest) return true;
      for (const Touches::Touch& touch : before.touches) {
        if ((to(from.invXform(touch.point)) - touch.point).length() > brisk) return true;
        const bool bearsWeight =
            std::abs(touch.normal.y()) > kHoldsUp && touch.point.y() < sleeper.getCenterOfMassPosition().y();
        if (bearsWeight && after.nearest > kSink) return true;
      }
      return false;
    }
  } pusher(*bullet, obstacle, from, to, seconds);

  btVector3 min, max, arrivalMin, arrivalMax;
  obstacle.getCollisionShape()->getAabb(from, min, max);
  obstacle.getCollisionShape()->getAabb(seconds > 0 ? to : from, arrivalMin, arrivalMax);
  min.setMin(arrivalMin);
  max.setMax(arrivalMax);
  min -= Splat(kSink);
  max += Splat(kSink);
  if (bullet->mapsSleepers) {
    SleeperMap& sleepers = bullet->sleepers;
    if (!sleepers.IsDrawn()) sleepers.Draw(bullet->getCollisionObjectArray());
    if (!sleepers.MayHold(btDbvtVolume::FromMM(min, max), *obstacle.getBroadphaseHandle())) return;
  }
  bullet->getBroadphase()->aabbTest(min, max, pusher);
}

void Solver::MapSleepers() { bullet->mapsSleepers = true; }

void Solver::ForgetSleepers() { bullet->mapsSleepers = false; }

void Solver::NoteAsleep(const SolverBody& body) {
  if (body.IsInSolver()) bullet->sleepers.Note(body);
}

void Solver::WakeOverlapped(const SolverBody& obstacle) {
  WakePushed(obstacle, obstacle.getWorldTransform(), obstacle.getWorldTransform(), 0);
}

void Solver::WakeAround(const SolverBody& body) {
  if (!body.IsInSolver() || body.Parts().empty()) return;
  Waker waker(body);
  bullet->getBroadphase()->aabbTest(body.getBroadphaseHandle()->m_aabbMin, body.getBroadphaseHandle()->m_aabbMax,
                                    waker);
}

void Solver::Solve(btScalar seconds, std::span<SolverBody* const> awake) {
  bullet->Solve(seconds, awake);
  manifoldsChanged = true;
}

std::span<btPersistentManifold* const> Solver::Manifolds() const {
  btDispatcher& dispatcher = *bullet->getDispatcher();
  return {dispatcher.getInternalManifoldPointer(), static_cast<size_t>(dispatcher.getNumManifolds())};
}

int Solver::IslandOf(SolverBody& body) { return bullet->islands.IslandOf(body); }

void Solver::ShareOut(Workers& workers) { bullet->islands.ShareOut(workers); }

void Solver::WhenClearing(std::function<void(const btPersistentManifold&)> listener) {
  bullet->dispatcher.clearing = std::move(listener);
}

}  // namespace engine::physics
