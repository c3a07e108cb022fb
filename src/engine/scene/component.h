#pragma once

#include "engine/core/asset.h"
#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/run_local.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Collider;
class Joint;
class ParticleSystem;
struct CharacterHit;
struct Contact;

// The callbacks that cost nothing unless they are overridden.
enum class Callback : uint8_t {
  EachStep,
  EachFrame,
  AfterMovement,
  DrawLabels,
  ContactBegins,
  ContactStays,
  ContactEnds,
  OverlapBegins,
  OverlapStays,
  OverlapEnds,
};

// A piece of behaviour on a scene object. Override the callbacks that it needs: it is visited for no others.
// Its object is not known yet in the constructor; set up in WhenCreated.
class Component : public Entity {
 public:
  // The engine's own components are woken ahead of the game's, so that they are ready for use in WhenCreated.
  static constexpr int kEngineOrder = -1000;

  // Lower is woken and visited earlier; equals go in the order of building. Set it before the component wakes.
  int callOrder = 0;

  SceneObject& Object() const { return *object; }
  const ComponentType& Type() const { return *type; }
  std::string Describe() const override;

  // Its own switch.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool enabled);
  // Enabled on an active object: between WhenEnabled and WhenDisabled.
  bool IsRunning() const { return running; }
  // Removes this component, not its object, at the end of the frame after `delay` scaled seconds.
  void DestroyComponent(float delay = 0);

  // Runs it at once up to its first wait. It ends when the object is deactivated or destroyed, but not when this
  // component is disabled. On an inactive object nothing starts.
  RoutineHandle Start(Routine routine);
  void StopRoutines() { ++routineEpoch; }

  // For one that has nothing to do for a while: leaves it out of EachStep, EachFrame, AfterMovement, DrawLabels or
  // WhileOverlapping until it is brought back, or stops running. Brought back while that callback is going round, it
  // is still called there if its turn has not yet come, so that it misses nothing. Left out of WhileOverlapping, it is
  // told of no stay, and a pair that nobody else hears stay costs nothing; it still hears overlaps begin and end.
  void PassOver(Callback phase);
  void BringBack(Callback phase);

  // Shorthands for the object's.
  Vec3 Position() const { return object->Position(); }
  Quat Rotation() const { return object->Rotation(); }
  template <class T>
  Ref<T> Get() const {
    return object->Get<T>();
  }
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
    return object->GetInChildren<T>(search);
  }
  template <class T>
  Ref<T> GetInParents(Search search = Search::WithInactive) const {
    return object->GetInParents<T>(search);
  }
  template <class T>
  Refs<T> GetAllInChildren(Search search = Search::ActiveOnly) const {
    return object->GetAllInChildren<T>(search);
  }

  template <class T>
  bool Is() const {
    return type->Matches(ComponentType::QueryFor<T>(), *this);
  }

 protected:
  // Once, when the object is first active, even if this component is disabled.
  virtual void WhenCreated() {}
  virtual void WhenEnabled() {}
  // Once, before its first step or frame.
  virtual void WhenStarted() {}
  virtual void WhenDisabled() {}
  // Only if it was created. Everything destroyed in the same frame can still be reached.
  virtual void WhenDestroyed() {}

  virtual void WhenCharacterHits(const CharacterHit&) {}
  // Told to the particle system's object and to the one that was hit; `other` is the other one.
  virtual void WhenParticlesHit(SceneObject& /*other*/) {}
  virtual void WhenJointBreaks(Joint&) {}
  virtual void WhenFocusChanges(bool /*focused*/) {}
  virtual void WhenQuitting() {}

  // For components that mirror their object somewhere else. They are told in any state once created.
  virtual void WhenParentChanges() {}  // its own or an ancestor's
  virtual void WhenLayerChanges() {}
  // After WatchMovement: the world pose changed. Not told again until it has been read. Only take a note here.
  virtual void WhenMoved() {}
  void WatchMovement();
  // The same, for a component whose WhenMoved does no more than `tell(about)`: it is told that way, without the
  // object looking at its components.
  void WatchMovement(void (*tell)(void* about), void* about);

 private:
  friend class Notices;
  friend class Population;
  friend class SceneObject;
  friend class Schedule;
  template <class T>
  friend uint32_t UnoverriddenCallbacks();

  // Override these like the others. They are private because reaching one of these bodies is how the engine learns
  // that a class has no use for the callback.
  virtual void EachStep() { Ignore(Callback::EachStep); }
  virtual void EachFrame() { Ignore(Callback::EachFrame); }
  virtual void AfterMovement() { Ignore(Callback::AfterMovement); }
  // The place to call DrawLabel.
  virtual void DrawLabels() { Ignore(Callback::DrawLabels); }
  // Contacts and overlaps reach disabled components of an active object too.
  virtual void WhenContactBegins(const Contact&) { Ignore(Callback::ContactBegins); }
  virtual void WhileInContact(const Contact&) { Ignore(Callback::ContactStays); }
  virtual void WhenContactEnds(const Contact&) { Ignore(Callback::ContactEnds); }
  virtual void WhenOverlapBegins(Collider& /*other*/) { Ignore(Callback::OverlapBegins); }
  virtual void WhileOverlapping(Collider& /*other*/) { Ignore(Callback::OverlapStays); }
  virtual void WhenOverlapEnds(Collider& /*other*/) { Ignore(Callback::OverlapEnds); }

  void Ignore(Callback callback) { type->LearnIgnored(1u << static_cast<int>(callback)); }
  bool Ignores(Callback callback) const { return type->ignoredCallbacks >> static_cast<int>(callback) & 1; }
  // Sends whichever of WhenCreated, WhenEnabled and WhenDisabled its state now calls for.
  void CatchUp();
  static bool ComesBefore(const Component* a, const Component* b);
  static void SortByCallOrder(std::vector<Component*>& components);
  // Whether it is left out of that callback of contacts or overlaps.
  bool PassesOver(Callback callback) const { return passedOverPhases >> static_cast<int>(callback) & 1; }
  // Leaves it out of the stays of overlaps, or brings it back, and has who hears what worked out again.
  void PassOverStays(bool passing);

  uint8_t listedPhases = 0;
  uint16_t passedOverPhases = 0;
  bool enabled = true;
  bool running = false;
  bool created = false;
  bool started = false;
  bool dying = false;
  bool watchesMovement = false;
  uint32_t routineEpoch = 0;
  SceneObject* object = nullptr;
  ComponentType* type = nullptr;
  uint64_t serial = 0;
};

// A callback that T's own classes do not declare is still Component's. One that they declare where it cannot be seen
// from here counts as overridden; the first call teaches the rest.
template <class T>
uint32_t UnoverriddenCallbacks() {
  uint32_t bits = 0;
  const auto note = [&](Callback callback, bool inherited) {
    bits |= uint32_t{inherited} << static_cast<int>(callback);
  };
  using Touching = void (Component::*)(const Contact&);
  using Overlapping = void (Component::*)(Collider&);
  note(
      Callback::ContactBegins, requires { requires std::is_same_v<decltype(&T::WhenContactBegins), Touching>; });
  note(
      Callback::ContactStays, requires { requires std::is_same_v<decltype(&T::WhileInContact), Touching>; });
  note(
      Callback::ContactEnds, requires { requires std::is_same_v<decltype(&T::WhenContactEnds), Touching>; });
  note(
      Callback::OverlapBegins, requires { requires std::is_same_v<decltype(&T::WhenOverlapBegins), Overlapping>; });
  note(
      Callback::OverlapStays, requires { requires std::is_same_v<decltype(&T::WhileOverlapping), Overlapping>; });
  note(
      Callback::OverlapEnds, requires { requires std::is_same_v<decltype(&T::WhenOverlapEnds), Overlapping>; });
  return bits;
}

}  // namespace engine
