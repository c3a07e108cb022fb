/*
 * Turns engine events into calls on the components of one object, or of the whole world for focus
 * and quitting. Contacts and overlaps are filtered first: by the object's combined bits, then by
 * the bits of each component's class. FindHearers applies the same filters without calling anyone,
 * and the TellOverlap for one component delivers to what it found.
 */
#include "engine/scene/notices.h"

#include "engine/scene/find.h"

namespace engine {
namespace {

// By index, since a handler may add components.
template <class Tell>
void TellEach(SceneObject& object, Tell tell) {
  // Activity is read again on each turn, so a handler that switches the object off keeps the later
  // components from being told.
  for (size_t i = 0; i < object.Components().size() && object.IsActive(); ++i) {
    Component& component = *object.Components()[i];
    Guarded(&component, [&] { tell(component); });
  }
}

// The same for those that do not ignore the callback, found without visiting the others.
template <class Tell>
void TellWanting(SceneObject& object, Callback callback, Tell tell, size_t first = 0) {
  const uint32_t bit = 1u << static_cast<int>(callback);
  for (size_t i = first; i < object.Components().size() && object.IsActive(); ++i) {
    if (object.ComponentTypes()[i]->ignoredCallbacks & bit) continue;
    Component& component = *object.Components()[i];
    if (Notices::IsPassedOver(component, callback)) continue;
    Guarded(&component, [&] { tell(component); });
  }
}

template <class Tell>
void TellEveryone(Tell tell) {
  // The list is complete before the first call, so components added by a handler are not told.
  // IsRunning is asked just before each call, because an earlier handler may have stopped a later
  // component.
  for (Component& component : Alive(FindAll<Component>())) {
    if (component.IsRunning()) Guarded(&component, [&] { tell(component); });
  }
}

}  // namespace

bool Notices::IsPassedOver(const Component& component, Callback callback) {
  return callback == Callback::OverlapStays && component.PassesOver(callback);
}

bool Notices::IsWanted(const SceneObject& object, Callback callback) {
  // With a callback of value 3 and a mask of binary 1000, the shift leaves 1, so nobody wants it.
  return !(object.IgnoredCallbacks() >> static_cast<int>(callback) & 1);
}

void Notices::TellContact(SceneObject& object, Callback callback, const Contact& contact) {
  // Whatever is neither ContactBegins nor ContactStays ends up as WhenContactEnds, so the caller
  // must pass one of the three.
  const auto call = callback == Callback::ContactBegins  ? &Component::WhenContactBegins
                    : callback == Callback::ContactStays ? &Component::WhileInContact
                                                         : &Component::WhenContactEnds;
  if (!IsWanted(object, callback)) return;
  TellWanting(object, callback, [&](Component& component) { (component.*call)(contact); });
}

void Notices::TellOverlap(SceneObject& object, Callback callback, Collider& other, size_t first) {
  const auto call = callback == Callback::OverlapBegins  ? &Component::WhenOverlapBegins
                    : callback == Callback::OverlapStays ? &Component::WhileOverlapping
                                                         : &Component::WhenOverlapEnds;
  if (!IsWanted(object, callback)) return;
  TellWanting(
      object, callback, [&](Component& component) { (component.*call)(other); }, first);
}

// Checks neither activity nor ignored bits, since FindHearers has done so; the call must come
// while that answer still holds.
void Notices::TellOverlap(Component& component, Callback callback, Collider& other) {
  const auto call = callback == Callback::OverlapBegins  ? &Component::WhenOverlapBegins
                    : callback == Callback::OverlapStays ? &Component::WhileOverlapping
                                                         : &Component::WhenOverlapEnds;
  Guarded(&component, [&] { (component.*call)(other); });
}

Component* Notices::FindHearers(const SceneObject& object, Callback callback, int& count) {
  // Set before the early return, so the caller can read it even when null comes back. With hearers
  // at indexes 1 and 3, the result is component 1 and a count of 2.
  count = 0;
  if (!IsWanted(object, callback) || !object.IsActive()) return nullptr;
  const uint32_t bit = 1u << static_cast<int>(callback);
  Component* first = nullptr;
  for (size_t i = 0; i < object.Components().size(); ++i) {
    if (object.ComponentTypes()[i]->ignoredCallbacks & bit) continue;
    if (IsPassedOver(*object.Components()[i], callback)) continue;
    if (count++ == 0) first = object.Components()[i].get();
  }
  return first;
}

void Notices::TellCharacterHit(SceneObject& object, const CharacterHit& hit) {
  TellEach(object, [&](Component& component) { component.WhenCharacterHits(hit); });
}

void Notices::TellParticlesHit(SceneObject& object, SceneObject& other) {
  TellEach(object, [&](Component& component) { component.WhenParticlesHit(other); });
}

void Notices::TellJointBroke(SceneObject& object, Joint& joint) {
  TellEach(object, [&](Component& component) { component.WhenJointBreaks(joint); });
}

void Notices::TellFocus(bool focused) {
  TellEveryone([&](Component& component) { component.WhenFocusChanges(focused); });
}

void Notices::TellQuit() {
  TellEveryone([](Component& component) { component.WhenQuitting(); });
}

}  // namespace engine
