#pragma once

#include <string>

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

// A kind of resource, such as ammunition or energy, compared by identity.
struct ResourceType {
  std::string name;
};

// What a store of a resource can be asked. By itself it holds nothing.
class ResourceContainerBase : public Component {
 public:
  Signal<> onEmpty, onFilled;

  virtual Asset<Terrolan::ResourceType> ResourceType() const { return nullptr; }
  virtual float CapacityFloat() const { return 0; }
  virtual float CurrentAmountFloat() const { return 0; }
  int CapacityInteger() const { return TruncateToInt(CapacityFloat()); }
  int CurrentAmountInteger() const { return TruncateToInt(CurrentAmountFloat()); }
  virtual bool IsFull() const { return false; }
  virtual bool IsEmpty() const { return false; }
  virtual float ChangeRate() const { return 0; }

  virtual bool HasAmount(float /*amount*/) const { return false; }
  // A negative amount removes.
  virtual bool CanAddRemove(float /*amount*/) const { return false; }
  virtual void AddRemove(float /*amount*/) {}
  virtual void Fill() {}
  virtual void Empty() {}

 protected:
  virtual void OnFilled() { onFilled.Raise(); }
  virtual void OnEmpty() { onEmpty.Raise(); }
};

// A store that recharges or drains by itself, and may pause on running empty (a reload) or full (an overheat).
class ResourceContainer : public ResourceContainerBase {
 public:
  Asset<Terrolan::ResourceType> resourceType;
  float capacity = 100;
  float changeRate = 25;  // per second
  float startAmount = 100;
  float emptiedPause = 0;  // seconds
  bool fillToCapacityAfterEmptiedPause = true;
  float filledPause = 0;  // seconds
  bool emptyAfterFilledPause = false;

  Asset<Terrolan::ResourceType> ResourceType() const override { return resourceType; }
  float CapacityFloat() const override { return capacity; }
  float CurrentAmountFloat() const override { return currentAmount; }
  bool IsFull() const override { return Approximately(currentAmount, capacity); }
  bool IsEmpty() const override { return Approximately(currentAmount, 0); }
  float ChangeRate() const override { return changeRate; }

  bool HasAmount(float amount) const override { return amount <= currentAmount; }
  bool CanAddRemove(float amount) const override;
  // Works during a pause too, which Fill and Empty do not.
  void AddRemove(float amount) override;
  void Fill() override;
  void Empty() override;

 protected:
  void WhenCreated() override { currentAmount = Clamp(startAmount, 0.f, capacity); }
  void EachFrame() override;
  void OnFilled() override;
  void OnEmpty() override;

 private:
  void Pause(float seconds);

  float currentAmount = 0;
  bool pausing = false;
  float pauseStartTime = 0;
  float pauseTime = 0;
};

}  // namespace game::Ulvard::Terrolan
