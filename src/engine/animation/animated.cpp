#include "engine/animation/animated.h"

#include "engine/scene/world.h"

namespace engine {

// All who have been enabled and have not yet been seen to stop, oldest first.
class Animated::Cast {
 public:
  Cast() {
    World::Current().At(Stage::Animate, [this] { AnimateAll(); });
  }

  static void Join(Animated& member) {
    static RunLocal<Cast> cast;
    if (!std::exchange(member.listed, true)) cast->members.push_back(member);
  }

 private:
  void AnimateAll() {
    const float scaled = clocks::Delta(), real = clocks::RealDelta();
    // Listeners may add members meanwhile.
    for (size_t i = 0; i < members.size(); ++i) {
      Animated* member = members[i].TryGet();
      if (member && member->IsRunning()) Guarded(member, [&] { member->Animate(member->realTime ? real : scaled); });
    }
    std::erase_if(members, [](const Ref<Animated>& member) {
      if (member) member->listed = member->IsRunning();
      return !member || !member->listed;
    });
  }

  Refs<Animated> members;
};

void Animated::WhenEnabled() { Cast::Join(*this); }

}  // namespace engine
