#pragma once

#include "engine/core/curve.h"
#include "player/motion/spring.h"

// The tuning of the procedural motions: a feel for the whole character, and data for each weapon. Locations are
// metres and rotations Euler angles, both in the space of whatever the motion moves.
namespace game {

enum class MotionType { Camera, Item };

// The x, y and z curves of a vector.
using Curves = std::vector<Curve>;

namespace AnimationCurveUtilities {

// Zero unless there are exactly three.
inline Vec3 EvaluateCurves(const Curves& curves, float time) {
  return curves.size() == 3 ? Vec3{curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time)}
                            : kZero;
}

}  // namespace AnimationCurveUtilities

namespace Tolvane {

struct ACurves {
  float locationMultiplier = 1;
  SpringSettings locationSpring{};
  Curves locationCurves{};
  float rotationMultiplier = 1;
  SpringSettings rotationSpring{};
  Curves rotationCurves{};
};

}  // namespace Tolvane

struct FeelStateOffset {
  Vec3 offsetLocation{};
  SpringSettings springSettingsLocation{};
  Vec3 offsetRotation{};
  SpringSettings springSettingsRotation{};
};

// Its curves run over an input axis, from -1 to 1.
struct SwayDirection {
  float locationMultiplier = 1;
  Curves locationCurves{};
  float rotationMultiplier = 1;
  Curves rotationCurves{};
};

struct SwayType {
  SwayDirection horizontal{}, vertical{};
};

struct SwayData {
  SwayType look{}, movement{};
  SpringSettings springSettings{};
};

struct FeelState {
  Asset<FeelStateOffset> offset{};
  Asset<SwayData> swayData{};
  Asset<Tolvane::ACurves> jumpingCurves{}, fallingCurves{}, landingCurves{};  // over seconds
};

struct ItemOffsets {
  Vec3 standingLocation{}, standingRotation{};
  Vec3 aimingLocation{}, aimingRotation{};
  Vec3 runningLocation{}, runningRotation{};
  Vec3 crouchingLocation{}, crouchingRotation{};
  Vec3 actionLocation{}, actionRotation{};  // added while the left hand is busy
};

struct LowerData {
  SpringSettings interpolation{};
  Vec3 locationOffset{}, rotationOffset{};
};

// Its curves run over the leaning input, from -1 to 1.
struct LeaningData {
  Asset<Tolvane::ACurves> itemAiming{}, itemStanding{}, cameraAiming{}, cameraStanding{};

  const Asset<Tolvane::ACurves>& GetCurves(MotionType motionType, bool aiming) const {
    if (motionType == MotionType::Item) return aiming ? itemAiming : itemStanding;
    return aiming ? cameraAiming : cameraStanding;
  }
};

// Its curves run over the number of shots fired.
struct RecoilData {
  float standingStateMultiplier = 1;
  Asset<Tolvane::ACurves> standingState{};
  float aimingStateMultiplier = 1;
  Asset<Tolvane::ACurves> aimingState{};
};

// Sits on a weapon, and says how that weapon moves.
class ItemAnimationDataBehaviour : public Component {
 public:
  virtual Asset<RecoilData> GetCameraRecoilData() const = 0;
  virtual Asset<RecoilData> GetWeaponRecoilData() const = 0;
  virtual Asset<RecoilData> GetRecoilData(MotionType motionType) const = 0;
  virtual Asset<LowerData> GetLowerData() const = 0;
  virtual Asset<LeaningData> GetLeaningData() const = 0;
  virtual Asset<ItemOffsets> GetItemOffsets() const = 0;
};

class ItemAnimationData : public ItemAnimationDataBehaviour {
 public:
  Asset<ItemOffsets> itemOffsets;
  Asset<LowerData> lowerData;
  Asset<LeaningData> leaningData;
  Asset<RecoilData> cameraRecoilData, weaponRecoilData;

  Asset<RecoilData> GetCameraRecoilData() const override { return cameraRecoilData; }
  Asset<RecoilData> GetWeaponRecoilData() const override { return weaponRecoilData; }
  Asset<RecoilData> GetRecoilData(MotionType motionType) const override {
    return motionType == MotionType::Camera ? cameraRecoilData : weaponRecoilData;
  }
  Asset<LowerData> GetLowerData() const override { return lowerData; }
  Asset<LeaningData> GetLeaningData() const override { return leaningData; }
  Asset<ItemOffsets> GetItemOffsets() const override { return itemOffsets; }
};

class InventoryBehaviour;

// That of the equipped weapon; empty without either.
Ref<ItemAnimationDataBehaviour> EquippedItemData(const InventoryBehaviour& inventory);

}  // namespace game
