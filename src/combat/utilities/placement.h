#pragma once

#include <string>

#include "combat/combat.h"

namespace engine {
class Body;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// Puts its object, and by default everything under it, on a layer given by name.
class SetLayer : public Component {
 public:
  std::string layerName;
  bool includeHierarchy = true;

 protected:
  void WhenCreated() override;
};

// Turns an object to random local angles when asked.
class RandomRotator : public Component {
 public:
  Ref<SceneObject> targetTransform;
  float minRotationX = 0, maxRotationX = 0;
  float minRotationY = 0, maxRotationY = 0;
  float minRotationZ = 0, maxRotationZ = 0;

  void FillFromHierarchy() { targetTransform = Object(); }
  void NewRotation();
};

// Gives an object a random local scale when asked.
class RandomScaler : public Component {
 public:
  Ref<SceneObject> targetTransform;
  float minScaleX = 0, maxScaleX = 0;
  float minScaleY = 0, maxScaleY = 0;
  float minScaleZ = 0, maxScaleZ = 0;

  void FillFromHierarchy() { targetTransform = Object(); }
  void NewScale();
};

// Follows another object's pose, or parts of it, without being its child.
class CopyTransform : public Component {
 public:
  Ref<SceneObject> copyTarget;
  bool copyPositionX = true, copyPositionY = true, copyPositionZ = true;
  bool copyRotation = true;
  bool clearRotation = false;  // it stays upright, with a target or without

 protected:
  void AfterMovement() override;
};

// Moves its object under another, or out to the scene's root, when it is created.
class ParentOnAwake : public Component {
 public:
  Ref<SceneObject> parentObject;
  bool resetPosition = true, resetRotation = true, resetScale = true;

 protected:
  void WhenCreated() override;
};

// Keeps the body beside it moving along its own axes.
class RigidbodyMover : public Component {
 public:
  Vec3 localVelocity;

  // Finds or adds the body, and frees it of gravity and drag.
  void FillFromHierarchy();

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  Ref<Body> rBody;
};

}  // namespace game::Ulvard::Terrolan
