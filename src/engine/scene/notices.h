#pragma once

#include "engine/scene/component.h"

namespace engine {

// How the engine's systems tell an object's components what happened to it. Every component of an active object is
// told, enabled or not, each inside its own guard.
class Notices {
 public:
  // False once every component on the object is known to ignore the callback, so that the event need not be built.
  static bool IsWanted(const SceneObject& object, Callback callback);

  // Whether the component is left out of the callback for now.
  static bool IsPassedOver(const Component& component, Callback callback);
  // `callback` is one of the three for contacts.
  static void TellContact(SceneObject& object, Callback callback, const Contact& contact);
  // `callback` is one of the three for overlaps. With `first`, only the components from that index on.
  static void TellOverlap(SceneObject& object, Callback callback, Collider& other, size_t first = 0);
  // To one component that was found by FindHearers.
  static void TellOverlap(Component& component, Callback callback, Collider& other);
  // The components of the object that would be told of the callback now, in the order they would be: the first of
  // them, or null, and how many there are.
  static Component* FindHearers(const SceneObject& object, Callback callback, int& count);
  static void TellCharacterHit(SceneObject& object, const CharacterHit& hit);
  static void TellParticlesHit(SceneObject& object, SceneObject& other);
  static void TellJointBroke(SceneObject& object, Joint& joint);

  // To every running component.
  static void TellFocus(bool focused);
  static void TellQuit();
};

}  // namespace engine
