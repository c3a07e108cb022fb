/*
 * Compiles an animator graph into a plan in which states, parts and driven parameters are indices.
 * For returns the plan in use for a graph, or has a Planner build one. The Planner plans all
 * states of a layer with their clips and only then links its transitions, which need every state's
 * index. Parts and driven parameters are numbered across the whole graph, so that poses from
 * different layers can be mixed by index.
 */
#include "engine/animation/graph_plan.h"

#include <unordered_map>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace engine {

namespace {

// A plan keeps its graph alive, so an entry that has not expired cannot be mistaken for a later graph's.
RunLocal<std::unordered_map<const AnimatorGraph*, std::weak_ptr<const GraphPlan>>> plansInUse;

// Gives a constant when the curve cannot change. Equal values are not enough: two keys at 1 with
// slopes that are not 0 would bulge between them.
GraphPlan::Axis PlanAxis(const Curve& curve, float neutral) {
  if (curve.IsEmpty()) return {.constant = neutral};
  const float first = curve.Keys().front().value;
  const auto isLevel = [&](const Curve::Key& key) {
    return key.value == first && key.slopeIn == 0 && key.slopeOut == 0;
  };
  return std::ranges::all_of(curve.Keys(), isLevel) ? GraphPlan::Axis{.constant = first} : GraphPlan::Axis{&curve};
}

class Planner {
 public:
  explicit Planner(const Asset<AnimatorGraph>& graph) { plan.graph = graph; }

  GraphPlan Plan() && {
    for (const AnimatorGraph::Layer& source : plan.graph->layers) {
      GraphPlan::Layer layer{&source};
      for (const AnimatorGraph::State& state : source.states) layer.states.push_back(PlanState(state, source));
      LinkTransitions(layer);
      plan.layers.push_back(std::move(layer));
    }
    return std::move(plan);
  }

 private:
  GraphPlan::State PlanState(const AnimatorGraph::State& source, const AnimatorGraph::Layer& layer) {
    // Without a dot rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept;
    // "Arm.Wave" gives "Wave".
    const std::string_view shortName = std::string_view(source.name).substr(source.name.rfind('.') + 1);
    GraphPlan::State state{&source, source.name, shortName, source.blendParameter, source.speedParameter};
    for (const AnimatorGraph::BlendPoint& point : source.blend) {
      if (point.clip) state.clips.push_back(PlanClip(*point.clip, point.at, layer));
    }
    if (state.clips.empty() && source.clip) state.clips.push_back(PlanClip(*source.clip, 0, layer));
    // GraphPlayer makes behaviours in this same order, so states with 2, 0 and 1 of them start at
    // 0, 2 and 2.
    state.firstBehaviour = behaviourCount;
    behaviourCount += Count(source.behaviours);
    return state;
  }

  GraphPlan::Clip PlanClip(const AnimationClip& source, float blendAt, const AnimatorGraph::Layer& layer) {
    const auto mayMove = [&](const std::string& part) { return layer.mask.empty() || Contains(layer.mask, part); };
    GraphPlan::Clip clip{&source, blendAt};
    for (const AnimationClip::PoseTrack& track : source.poses) {
      if (mayMove(track.part)) clip.poses.push_back(PlanTrack(track));
    }
    for (const AnimationClip::PropertyTrack& track : source.properties) {
      if (mayMove(track.part) && track.apply) clip.properties.push_back({PartNamed(track.part), &track});
    }
    for (const AnimationClip::ParameterTrack& track : source.parameters) {
      const AnimatorName name = track.parameter;
      // Clips that drive one parameter share its index. The mask is not asked, as it names parts.
      AddUnique(plan.drivenParameters, name);
      clip.parameters.push_back({IndexOf(plan.drivenParameters, name), &track.curve});
    }
    for (const AnimationClip::Event& event : source.events) clip.events.push_back(&event);
    std::ranges::stable_sort(clip.events, {}, &AnimationClip::Event::time);
    return clip;
  }

  GraphPlan::PoseTrack PlanTrack(const AnimationClip::PoseTrack& track) {
    using enum AnimationClip::Channel;
    const int index = PartNamed(track.part);
    GraphPlan::Part& part = plan.parts[index];
    // The flags gather what the clips of all layers key, so the channel is also written in states
    // that leave it alone, and does not keep a stale value there.
    part.moves |= track.channel == Position;
    part.turns |= track.channel == Angles;
    part.scales |= track.channel == Scale;
    const float neutral = track.channel == Scale ? 1.f : 0.f;
    return {index, track.channel, PlanAxis(track.x, neutral), PlanAxis(track.y, neutral), PlanAxis(track.z, neutral)};
  }

  int PartNamed(const std::string& name) {
    const auto found = std::ranges::find(plan.parts, name, &GraphPlan::Part::name);
    if (found != plan.parts.end()) return static_cast<int>(found - plan.parts.begin());
    plan.parts.push_back({name});
    return Count(plan.parts) - 1;
  }

  static void LinkTransitions(GraphPlan::Layer& layer) {
    for (const AnimatorGraph::Transition& source : layer.source->transitions) {
      const int from = layer.Find(source.from), to = layer.Find(source.to);
      if (to < 0 || (from < 0 && !source.from.empty())) {
        log::Error("The animation layer \"{}\" lacks a state of its transition from \"{}\" to \"{}\"",
                   layer.source->name, source.from, source.to);
        continue;
      }
      for (int state = 0; state < Count(layer.states); ++state) {
        // An any-state transition is copied to each state but its target: in a layer of Idle, Run
        // and Hit, one to Hit goes to Idle and Run.
        if (source.from.empty() ? state != to : state == from) layer.states[state].transitions.push_back({to, &source});
      }
    }
    const auto timed = [](const GraphPlan::Transition& way) { return way.source->exitTime.has_value(); };
    const auto eventful = [](const GraphPlan::Clip& clip) { return !clip.events.empty(); };
    for (GraphPlan::State& state : layer.states) {
      // The player takes the first transition that holds, so this order is their priority; a
      // stable partition keeps the graph's order within both groups.
      std::ranges::stable_partition(state.transitions, [](const auto& way) { return way.source->from.empty(); });
      state.settles = std::ranges::none_of(state.transitions, timed) && std::ranges::none_of(state.clips, eventful);
    }
  }

  GraphPlan plan;
  int behaviourCount = 0;
};

}  // namespace

int GraphPlan::Layer::Find(AnimatorName state) const {
  for (int index = 0; index < Count(states); ++index) {
    // Only hashes are compared, and the first match wins: with "Ground.Idle" before "Air.Idle",
    // "Idle" finds the former.
    if (states[index].name == state || states[index].shortName == state) return index;
  }
  return -1;
}

Asset<GraphPlan> GraphPlan::For(const Asset<AnimatorGraph>& graph) {
  // The lookup leaves an empty entry for an unknown graph, which the sweep below removes along
  // with the expired ones.
  if (Asset<GraphPlan> known = (*plansInUse)[graph.get()].lock()) return known;
  // A clip player makes a new graph whenever it plays.
  std::erase_if(*plansInUse, [](const auto& entry) { return entry.second.expired(); });
  const Asset<GraphPlan> plan = MakeAsset(Planner(graph).Plan());
  (*plansInUse)[graph.get()] = plan;
  return plan;
}

}  // namespace engine
