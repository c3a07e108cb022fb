#include "engine/animation/animated.h"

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

  static void Join(Animated& member) {
    static RunLocal<Cast> cast;
    if (!std::exchange(member.listed, true)) {
      member.phase = cast->joined++;
      cast->members.push_back(member);
    }
  }

 private:
  void AnimateAll() {
    const float scaled = clocks::Delta(), real = clocks::RealDelta();
    LookAround();
    ++frame;
    // Listeners may add members meanwhile.
    for (size_t i = 0; i < members.size(); ++i) {
      Animated* member = members[i].TryGet();
      if (!member || !member->IsRunning()) continue;
      const bool posed = IsPosed(*member);
      Guarded(member, [&] { member->Animate(member->realTime ? real : scaled, posed); });
    }
    std::erase_if(members, [](const Ref<Animated>& member) {
      if (member) member->listed = member->IsRunning();
      return !member || !member->listed;
    });
  }

  void LookAround() {
    sights.clear();
    for (const Ref<Camera> camera : Camera::Running()) sights.push_back({camera->View().Volume(), camera->Position()});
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

  Refs<Animated> members;
  std::vector<Sight> sights;
  unsigned frame = 0, joined = 0;
};

void Animated::WhenEnabled() { Cast::Join(*this); }

}  // namespace engine
