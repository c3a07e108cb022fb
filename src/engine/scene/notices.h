#pragma once

#include "engine/scene/component.h"

namespace engine {

// How the engine's systems tell an object's components what happened to it. Every component of an active object is
// told, enabled or not, each inside its own guard.
class Notices {
 public:
  // False once every component on the object is known to ignore the callback, so that the event need not be built.
  static bool IsWanted(const SceneObject& object, Callback callback);

  // `callback` is one of the three for contacts.
  static void TellContact(SceneObject& object, Callback callback, const Contact& contact);
  // `callback` is one of the three for overlaps.
  static void TellOverlap(SceneObject& object, Callback callback, Collider& other);
  static void TellCharacterHit(SceneObject& object, const CharacterHit& hit);
  static void TellParticlesHit(SceneObject& object, SceneObject& other);
  static void TellJointBroke(SceneObject& object, Joint& joint);

  // To every running component.
  static void TellFocus(bool focused);
  static void TellQuit();
};

}  // namespace engine
