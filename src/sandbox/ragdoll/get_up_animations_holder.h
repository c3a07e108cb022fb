#pragma once

#include <array>
#include <map>

#include "app/game.h"

namespace game {

// The local poses of a skeleton's direct children, by sibling index.
struct PosesAndRotatesForGetUp {
  std::map<int, Vec3> poses;
  std::map<int, Quat> rotates;
};

// Records how two reference skeletons lie: the poses from which the get-up clips start.
class GetUpAnimationsHolder : public Component {
 public:
  static inline RunLocal<Ref<GetUpAnimationsHolder>> instance;

  Ref<SceneObject> backTransform, bellyTransform;
  std::array<PosesAndRotatesForGetUp, 2> posesAndRotatesForGetUps;  // the belly, then the back

 protected:
  void WhenCreated() override;
};

}  // namespace game
