#include "engine/animation/animated.h"

#include <atomic>
#include <unordered_set>

#include "engine/animation/figure.h"
#include "engine/animation/graph_player.h"
#include "engine/core/workers.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Around an object's origin, what its figure and its shadow may reach.
constexpr Vec3 kReach{4, 4, 4};
constexpr Vec3 kReachCentre{0, 1, 0};
// Beyond this from every camera, a figure is posed on every second frame, beyond twice this on every third, and so
// on up to kSparsest.
constexpr float kFullRateDistance = 10;
constexpr unsigned kSparsest = 8;
// Fewer poses than this are worked out on the game thread, as waking the others would cost more than it saves.
constexpr int kPosesWorthSharing = 64;
constexpr int kFiguresARun = 12;

struct Sight {
  Frustum volume;
  Vec3 eye;
};

}  // namespace

// All who have been enabled and have not yet been seen to stop, oldest first.
class Animated::Cast {
 public:
  Cast() {
    World::Current().At(Stage::Animate, [this] { AnimateAll(); });
  }

  static Cast& Current() {
    static RunLocal<Cast> cast;
    return *cast;
  }

  void Join(Animated& member) {
    if (!std::exchange(member.listed, true)) {
      member.phase = joined++;
      members.push_back(member);
    }
  }

  void PoseLater(const GraphPlayer& player, const Figure& figure, const SceneObject& root) {
    waiting.push_back({&player, &figure});
    waitingRoots.insert(&root);
  }

  // The poses are worked out in runs of figures, which the threads take as they come free, so that one that wakes
  // late holds nobody up; they are written in the order they were left.
  void PoseNow() {
    const int count = Count(waiting);
    if (count == 0) return;
    Workers& workers = Workers::Shared();
    const int threads = count >= kPosesWorthSharing ? workers.Threads() : 1;
    const int runCount = (count + kFiguresARun - 1) / kFiguresARun;
    if (Count(benches) < threads) benches.resize(threads);
    if (Count(runs) < runCount) runs.resize(runCount);
    std::atomic<int> next = 0;
    const auto place = [&](int thread) {
      Bench& bench = benches[thread];
      for (int run = next++; run < runCount; run = next++) {
        std::vector<Figure::Placing>& placings = runs[run];
        placings.clear();
        for (int i = run * kFiguresARun; i < std::min(count, (run + 1) * kFiguresARun); ++i) {
          waiting[i].player->Pose(bench.pose, bench.scratch);
          waiting[i].figure->Place(bench.pose, placings);
        }
      }
    };
    if (threads > 1) {
      workers.ForEach(threads, place);
    } else {
      place(0);
    }
    for (int run = 0; run < runCount; ++run) Figure::Write(runs[run]);
    waiting.clear();
    waitingRoots.clear();
  }

  void AnimateAll() {
    const float scaled = clocks::Delta(), real = clocks::RealDelta();
    LookAround();
    ++frame;
    // Listeners may add members meanwhile.
    for (size_t i = 0; i < members.size(); ++i) {
      Animated* member = members[i].TryGet();
      if (!member || !member->IsRunning()) continue;
      if (UnderWaitingPose(member->Object())) PoseNow();
      const bool posed = IsPosed(*member);
      Guarded(member, [&] { member->Animate(member->realTime ? real : scaled, posed); });
    }
    PoseNow();
    std::erase_if(members, [](const Ref<Animated>& member) {
      if (member) member->listed = member->IsRunning();
      return !member || !member->listed;
    });
  }

  void LookAround() {
    sights.clear();
    for (const Ref<Camera> camera : Camera::Running()) sights.push_back({camera->View().Volume(), camera->Position()});
  }

  // Whether a pose left for later may move it, so that where it is cannot yet be told.
  bool UnderWaitingPose(const SceneObject& object) const {
    if (waitingRoots.empty()) return false;
    for (const SceneObject* each = &object; each; each = each->Parent().TryGet()) {
      if (waitingRoots.contains(each)) return true;
    }
    return false;
  }

  bool IsPosed(Animated& member) const {
    if (member.alwaysPosed || sights.empty()) return true;
    const Vec3 origin = member.Position();
    const Bounds reach{origin + kReachCentre, kReach};
    float nearest = kInfinity;
    bool seen = false;
    for (const Sight& sight : sights) {
      if (!sight.volume.Touches(reach)) continue;
      seen = true;
      nearest = std::min(nearest, LengthSquared(origin - sight.eye));
    }
    // One that comes into sight shows at once where its clips stand.
    if (!std::exchange(member.seen, seen) || !seen) return seen;
    const auto interval = static_cast<unsigned>(std::sqrt(nearest) / kFullRateDistance) + 1;
    return interval <= 1 || (frame + member.phase) % std::min(interval, kSparsest) == 0;
  }

  struct Waiting {
    const GraphPlayer* player;
    const Figure* figure;
  };

  Refs<Animated> members;
  std::vector<Waiting> waiting;
  std::unordered_set<const SceneObject*> waitingRoots;
  // One to each thread that poses, kept from frame to frame so that posing allocates nothing.
  struct Bench {
    FigurePose pose;
    GraphPlayer::Scratch scratch;
  };
  std::vector<Bench> benches;
  std::vector<std::vector<Figure::Placing>> runs;
  std::vector<Sight> sights;
  unsigned frame = 0, joined = 0;
};

void Animated::WhenEnabled() { Cast::Current().Join(*this); }

void Animated::PoseLater(const GraphPlayer& player, const Figure& figure) const {
  Cast::Current().PoseLater(player, figure, Object());
}

void Animated::PoseNow() { Cast::Current().PoseNow(); }

}  // namespace engine
