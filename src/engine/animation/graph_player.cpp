/*
 * Runs the states of every layer and turns them into a pose, property writes and notices. A layer
 * keeps its playbacks oldest first: the last is the current state, and it fades in over those
 * before it. Advance moves time, collects events and takes transitions, and Show then poses what
 * it left. Events and behaviour calls are queued as notices while states move, and Deliver passes
 * them on last. A layer that only a parameter can change is marked with the parameters' revision,
 * and while that stands Advance moves nothing but its time.
 */
#include "engine/animation/graph_player.h"

#include "engine/animation/figure_pose.h"
#include "engine/scene/component.h"

namespace engine {

namespace {

constexpr float kShortestClip = 0.001f;  // seconds

// Shared by all players, so that posing allocates nothing. No foreign code runs while they are in use.
struct Workbench {
  FigurePose result;
  GraphPlayer::Scratch scratch;
};
RunLocal<Workbench> workbench;

bool Holds(const AnimatorGraph::Test& test, float value) {
  using enum AnimatorGraph::Test::Kind;
  switch (test.kind) {
    case Trigger:
    case IsTrue:
      return value != 0;
    case IsFalse:
      return value == 0;
    case Above:
      return value > test.value;
    case Below:
      return value < test.value;
    case Equals:
      return value == test.value;
  }
  return false;
}

// A looping state offers an exit time within its clip again on every lap.
bool HasReached(float exitTime, float before, float now, bool loops) {
  // Exit time 0.8 is reached when time goes from 1.7 to 1.9, as the floor rises from 0 to 1, but
  // not from 1.9 to 2.1, where it stays at 1. For an exit time outside 0 to 1 the total time
  // counts, so 2.5 means two and a half laps.
  if (!loops || exitTime >= 1 || exitTime <= 0) return now >= exitTime;
  return std::floor(now - exitTime) > std::floor(before - exitTime);
}

}  // namespace

// Picks the neighbouring points around the parameter: with points at 0, 2 and 5 and a value of 3,
// the pair is 2 and 5 and the mix one third. A state with fewer than two clips keeps what Begin
// set.
void GraphPlayer::Playback::ChooseClips(const AnimatorParameters& parameters) {
  const std::vector<GraphPlan::Clip>& clips = state->clips;
  if (clips.size() < 2) return;
  const float value = parameters.Get(state->blendParameter);
  size_t upper = 1;
  while (upper + 1 < clips.size() && clips[upper].blendAt < value) ++upper;
  first = &clips[upper - 1];
  second = &clips[upper];
  mix = InverseLerp(first->blendAt, second->blendAt, value);
}

// Both clips of a blend share one length, so they stay at the same fraction of a lap: 1 s and 2 s
// mixed by half take 1.5 s. Without a clip, a length of 1 makes time count in seconds.
float GraphPlayer::Playback::Length() const {
  return first ? std::max(Lerp(first->source->length, second->source->length, mix), kShortestClip) : 1;
}

// At time 2.25 a looping clip of 2 s is 0.5 s in, while one that does not loop holds its end at 2
// s.
float GraphPlayer::Playback::SecondsInto(const GraphPlan::Clip& clip) const {
  return (clip.source->loops ? time - std::floor(time) : Clamp01(time)) * clip.source->length;
}

GraphPlayer::GraphPlayer(const Asset<AnimatorGraph>& graph) : plan(GraphPlan::For(graph)) {
  for (const GraphPlan::Layer& layer : plan->layers) {
    layers.push_back({{}, layer.source->weight});
    for (const GraphPlan::State& state : layer.states) {
      // Made in the order in which the plan counts `firstBehaviour`, and before Begin, which
      // queues their first notices.
      for (const auto& make : state.source->behaviours) behaviours.push_back(make());
    }
    if (!layer.states.empty()) Begin(Count(layers) - 1, 0, 0, 0);
  }
}

void GraphPlayer::SetLayerWeight(int layer, float weight) {
  if (HasIndex(layers, layer)) layers[layer].weight = Clamp01(weight);
}

void GraphPlayer::Enter(AnimatorName state, int layer, float fadeSeconds, float startAt) {
  const int index = HasIndex(layers, layer) ? plan->layers[layer].Find(state) : -1;
  if (index >= 0) Begin(layer, index, fadeSeconds, startAt);
}

const GraphPlayer::Playback* GraphPlayer::Current(int layer) const {
  return HasIndex(layers, layer) && !layers[layer].playbacks.empty() ? &layers[layer].playbacks.back() : nullptr;
}

bool GraphPlayer::IsIn(AnimatorName state, int layer) const {
  const Playback* current = Current(layer);
  return current && (current->state->name == state || current->state->shortName == state);
}

float GraphPlayer::StateTime(int layer) const {
  const Playback* current = Current(layer);
  return current ? current->time : 0;
}

void GraphPlayer::Begin(int layer, int state, float fadeSeconds, float startAt) {
  std::vector<Playback>& playbacks = layers[layer].playbacks;
  // Otherwise Advance could take its short path and move only the oldest playback.
  layers[layer].steadyAt.reset();
  if (!playbacks.empty()) NoteBehaviours(*playbacks.back().state, layer, false);

  Playback playback{&plan->layers[layer].states[state], startAt};
  if (!playback.state->clips.empty()) playback.first = playback.second = &playback.state->clips.front();
  // A fade needs a playback to start from; the constructor's entry without a fade provides the
  // first. A fade of 0.25 s gives a rate of 4, so 0.1 s brings it to 0.4.
  if (fadeSeconds > 0) {
    playback.fade = 0;
    playback.fadeRate = 1 / fadeSeconds;
    // One that never began to show would only pile up while time stands still.
    if (playbacks.back().fade == 0) playbacks.pop_back();
  } else {
    playbacks.clear();
  }
  playbacks.push_back(playback);
  NoteBehaviours(*playback.state, layer, true);
}

void GraphPlayer::NoteBehaviours(const GraphPlan::State& state, int layer, bool entered) {
  for (int i = 0; i < Count(state.source->behaviours); ++i) {
    notices.push_back({nullptr, behaviours[state.firstBehaviour + i].get(), layer, entered});
  }
}

void GraphPlayer::Advance(float seconds, AnimatorParameters& parameters) {
  for (int layer = 0; layer < Count(layers); ++layer) {
    Layer& each = layers[layer];
    std::vector<Playback>& playbacks = each.playbacks;
    if (playbacks.empty()) continue;
    // While the revision stands, the clips, speed and length cannot have changed, and no
    // transition can have come to hold.
    if (each.steadyAt == parameters.Revision()) {
      Playback& steady = playbacks.front();
      const float step = seconds * steady.state->source->speed * each.steadyFactor / each.steadyLength;
      if (IsFinite(step)) steady.time += step;
      continue;
    }
    const float timeBefore = playbacks.back().time;
    size_t oldestSeen = 0;
    for (size_t i = 0; i < playbacks.size(); ++i) {
      Advance(playbacks[i], seconds, parameters);
      // A playback that is fully in hides the ones before it: with fades of 1, 0.6, 1 and 0.3 the
      // first two go.
      if (playbacks[i].fade >= 1) oldestSeen = i;
    }
    playbacks.erase(playbacks.begin(), playbacks.begin() + oldestSeen);
    if (TakeTransition(layer, timeBefore, parameters)) continue;
    NoteIfSteady(each, parameters);
  }
}

bool GraphPlayer::IsSteady(const AnimatorParameters& parameters) const {
  if (!plan->drivenParameters.empty() || !notices.empty()) return false;
  return std::ranges::all_of(layers, [&](const Layer& layer) {
    if (layer.playbacks.empty()) return true;
    const GraphPlan::Clip* clip = layer.playbacks.back().Dominant();
    return layer.steadyAt == parameters.Revision() && (!clip || clip->properties.empty());
  });
}

void GraphPlayer::NoteIfSteady(Layer& layer, const AnimatorParameters& parameters) {
  const Playback& playback = layer.playbacks.front();
  const GraphPlan::State& state = *playback.state;
  // No transition held just now, and `settles` rules out exit times and events, so that answer
  // stands until a value changes.
  if (layer.playbacks.size() > 1 || playback.fade < 1 || playback.fresh || !state.settles) return;
  layer.steadyAt = parameters.Revision();
  layer.steadyFactor = state.source->speedParameter.empty() ? 1 : parameters.Get(state.speedParameter);
  layer.steadyLength = playback.Length();
}

void GraphPlayer::Advance(Playback& playback, float seconds, const AnimatorParameters& parameters) {
  const GraphPlan::State& state = *playback.state;
  playback.ChooseClips(parameters);
  const float factor = state.source->speedParameter.empty() ? 1 : parameters.Get(state.speedParameter);
  const float from = playback.time;
  // Time is in lengths of the clip: 0.1 s at speed 2 in a clip of 0.5 s is a step of 0.4.
  const float step = seconds * state.source->speed * factor / playback.Length();
  if (IsFinite(step)) playback.time += step;
  playback.fade = std::min(1.f, playback.fade + std::abs(seconds) * playback.fadeRate);
  NoteEvents(playback, from);
  playback.fresh = false;
}

void GraphPlayer::NoteEvents(const Playback& playback, float from) {
  const GraphPlan::Clip* clip = playback.Dominant();
  if (!clip || clip->events.empty()) return;
  const bool loops = clip->source->loops;
  // An event at the very end of the lap before may still be due.
  const int firstLap = loops ? std::max(FloorToInt(from) - 1, 0) : 0;
  const int lastLap = loops ? FloorToInt(playback.time) : 0;
  for (int lap = firstLap; lap <= lastLap; ++lap) {
    for (const AnimationClip::Event* event : clip->events) {
      const float at = static_cast<float>(lap) + Clamp01(Ratio(event->time, clip->source->length));
      // The span is open at `from`, so that an event on the border of two frames comes once; a
      // fresh playback includes its start. For a looping 2 s clip with an event at 0.5 s, going
      // from 0.9 to 2.3 raises it at 1.25 and 2.25.
      if ((at > from || (playback.fresh && at == from)) && at <= playback.time) notices.push_back({event});
    }
  }
}

bool GraphPlayer::TakeTransition(int layer, float timeBefore, AnimatorParameters& parameters) {
  const Playback& current = layers[layer].playbacks.back();
  const auto holds = [&](const AnimatorGraph::Test& test) { return Holds(test, parameters.Get(test.parameter)); };
  for (const auto& [to, transition] : current.state->transitions) {
    if (transition->exitTime && !HasReached(*transition->exitTime, timeBefore, current.time, current.Loops())) continue;
    if (!std::ranges::all_of(transition->when, holds)) continue;

    // Triggers are put back only once the whole transition holds, so a failed one leaves them set;
    // a later layer then finds them at 0.
    for (const AnimatorGraph::Test& test : transition->when) {
      if (test.kind == AnimatorGraph::Test::Kind::Trigger) parameters.Set(test.parameter, 0);
    }
    Begin(layer, to, transition->fade, 0);
    // Begin took the first blend point, and this state is not advanced until the next call, so the
    // mix for this frame's pose is worked out here. `current` must not be read after Begin, which
    // changes the list it points into.
    layers[layer].playbacks.back().ChooseClips(parameters);
    return true;
  }
  return false;
}

void GraphPlayer::Show(const Figure& figure, AnimatorParameters& parameters, bool posing) const {
  if (posing || !plan->drivenParameters.empty()) {
    FigurePose& pose = workbench->result;
    Pose(pose, workbench->scratch);
    if (posing) figure.Show(pose);
    // A driven parameter that no playing clip keys is set to 0, as SetToRest left it.
    for (size_t i = 0; i < pose.floats.size(); ++i) parameters.Set(plan->drivenParameters[i], pose.floats[i]);
  }
  // Comes last, since it runs foreign code, which must not meet the shared workbench in use.
  DriveProperties(figure);
}

bool GraphPlayer::OnlyPoses() const {
  if (!notices.empty() || !plan->drivenParameters.empty()) return false;
  return std::ranges::none_of(layers, [](const Layer& layer) {
    if (layer.playbacks.empty() || layer.weight <= 0) return false;
    const GraphPlan::Clip* clip = layer.playbacks.back().Dominant();
    return clip && !clip->properties.empty();
  });
}

void GraphPlayer::Pose(FigurePose& pose, Scratch& scratch) const {
  pose.SetToRest(*plan);
  for (size_t i = 0; i < layers.size(); ++i) ApplyLayer(layers[i], plan->layers[i].source->additive, pose, scratch);
}

void GraphPlayer::ApplyLayer(const Layer& layer, bool additive, FigurePose& pose, Scratch& scratch) {
  if (layer.playbacks.empty() || layer.weight <= 0) return;
  FigurePose &below = scratch.below, &incoming = scratch.incoming;
  if (layer.playbacks.size() > 1 || layer.weight < 1) below = pose;

  ApplyPlayback(layer.playbacks.front(), additive, pose, scratch);
  for (size_t i = 1; i < layer.playbacks.size(); ++i) {
    // Each playback starts from the pose under the layer, not from the one before it, or additive
    // clips would pile up.
    incoming = below;
    ApplyPlayback(layer.playbacks[i], additive, incoming, scratch);
    pose.BlendTowards(incoming, layer.playbacks[i].fade);
  }
  // Fades the whole layer back: at weight 0.25, an offset of 10 over one of 2 becomes 4.
  if (layer.weight < 1) pose.BlendTowards(below, 1 - layer.weight);
}

void GraphPlayer::ApplyPlayback(const Playback& playback, bool additive, FigurePose& pose, Scratch& scratch) {
  if (!playback.first) return;
  if (playback.mix <= 0 || playback.mix >= 1) {
    pose.Apply(*playback.Dominant(), playback.SecondsInto(*playback.Dominant()), additive);
    return;
  }
  FigurePose& partner = scratch.blendPartner;
  // Copied before the first clip is applied, so that both clips of an additive blend start from
  // the same pose.
  partner = pose;
  pose.Apply(*playback.first, playback.SecondsInto(*playback.first), additive);
  partner.Apply(*playback.second, playback.SecondsInto(*playback.second), additive);
  pose.BlendTowards(partner, playback.mix);
}

void GraphPlayer::DriveProperties(const Figure& figure) const {
  for (const Layer& layer : layers) {
    if (layer.playbacks.empty() || layer.weight <= 0) continue;
    const Playback& current = layer.playbacks.back();
    const GraphPlan::Clip* clip = current.Dominant();
    if (!clip || clip->properties.empty()) continue;
    // Showing an object runs its callbacks, which may start another state: `current` is not read after this.
    const float seconds = current.SecondsInto(*clip);
    for (const auto& [part, track] : clip->properties) {
      if (SceneObject* object = figure.Part(part)) track->apply(*object, track->curve.Evaluate(seconds));
    }
  }
}

void GraphPlayer::Deliver(SceneObject& object, Animator* animator) {
  if (notices.empty()) return;
  // Listeners may start states, which queues new notices; the swap keeps the list being walked
  // untouched, and the new ones wait for the next Deliver.
  std::swap(notices, delivering);
  for (const Notice& notice : delivering) {
    if (notice.event) {
      for (AnimationListener& listener : Alive(object.GetAll<AnimationListener>())) {
        Guarded(&object, [&] { listener.WhenAnimationEvent(*notice.event); });
      }
    } else if (notice.entered) {
      // A ClipPlayer passes a null animator, but its graph has no behaviours, so it does not get
      // here.
      Guarded(&object, [&] { notice.behaviour->WhenEntered(*animator, notice.layer); });
    } else {
      Guarded(&object, [&] { notice.behaviour->WhenLeft(*animator, notice.layer); });
    }
  }
  delivering.clear();
}

}  // namespace engine
