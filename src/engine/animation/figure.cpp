/*
 * Turns the parts of a plan into scene objects and writes poses onto them relative to their rest.
 * Bind fills `parts` in the plan's order, so a pose made from the same plan is matched to it by
 * index alone. Show writes at once, while Place and Write split the same work into a reading step
 * and a writing step.
 */
#include "engine/animation/figure.h"

#include "engine/animation/figure_pose.h"

namespace engine {

void Figure::Bind(const GraphPlan& plan, SceneObject& root) {
  parts.clear();
  for (const GraphPlan::Part& part : plan.parts) {
    parts.push_back({RestOf(root, part.name), part.moves, part.turns, part.scales});
  }
}

Figure::Rest Figure::RestOf(SceneObject& root, const std::string& part) {
  const Ref<SceneObject> object = part.empty() ? Ref(root) : root.FindInTree(part);
  // An empty rest keeps the place of a missing part, so that later indices still match the plan's.
  if (!object) return {};
  const auto known = std::ranges::find(rests, object, &Rest::object);
  // A known object may stand in an animated pose by now. With a rest x of 2 and an offset of 3 it
  // is at 5, and taking that as its rest would put it at 8 next time.
  if (known != rests.end()) return *known;
  return rests.emplace_back(Rest{object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()});
}

// The parts lie all over memory, so each one is asked for while the one before it is posed.
void Figure::Show(const FigurePose& pose) const {
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i + 1 < parts.size()) __builtin_prefetch(parts[i + 1].rest.object.TryGet());
    const auto& [rest, moves, turns, scales] = parts[i];
    SceneObject* object = rest.object.TryGet();
    if (!object) continue;
    const FigurePose::Part& part = pose.parts[i];
    if (moves) object->SetLocalPosition(rest.position + part.offset);
    if (turns) object->SetLocalRotation(rest.rotation * part.turn);
    if (scales) object->SetLocalScale(rest.scale * part.scale);
  }
}

void Figure::Place(const FigurePose& pose, std::vector<Placing>& placings) const {
  for (size_t i = 0; i < parts.size(); ++i) {
    const auto& [rest, moves, turns, scales] = parts[i];
    SceneObject* object = rest.object.TryGet();
    if (!object) continue;
    const FigurePose::Part& part = pose.parts[i];
    placings.push_back({object, rest.position + part.offset, rest.rotation * part.turn, rest.scale * part.scale, moves,
                        turns, scales});
  }
}

// With the objects known ahead, those a few places on are asked for while one is written.
void Figure::Write(std::span<const Placing> placings) {
  constexpr size_t kAhead = 4;
  for (size_t i = 0; i < placings.size(); ++i) {
    if (i + kAhead < placings.size()) {
      const char* ahead = reinterpret_cast<const char*>(placings[i + kAhead].object);
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
    }
    const Placing& placing = placings[i];
    if (placing.moves) placing.object->SetLocalPosition(placing.position);
    if (placing.turns) placing.object->SetLocalRotation(placing.rotation);
    if (placing.scales) placing.object->SetLocalScale(placing.scale);
  }
}

// A default part has no offset and a scale of one, so this puts back only the channels that the
// bound plan keys.
void Figure::ReturnToRest() const { Show({.parts = std::vector<FigurePose::Part>(parts.size())}); }

}  // namespace engine
