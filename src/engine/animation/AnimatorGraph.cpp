/*
 * Reads a graph from its source and answers look-ups by name. All states are added first, each
 * with its clip at the same index, because a transition may point to a later state. Then the ways
 * from `any`, the state's own and `then` are joined into one list for each state. A flag's
 * position in `flags` is its bit in the masks.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>

#include "engine/core/Checksum.h"
#include "engine/render/Model.h"

namespace engine {

QUORVI_RESOURCE(AnimatorGraph);

namespace {

constexpr float kDefaultFade = 0.1f;
constexpr size_t kMostFlags = 32;

Asset<Clip> ReadClip(const Value::Member& state, const Model* model) {
    // Without `clip`, the state's own name serves as the clip's name; a map is a clip written in
    // place.
    Value name = state.value.Get("clip", state.key);
    if (name.IsMap()) return Clip::FromValue(state.key, name);

    name.SetOrigin(state.value.GetOrigin());
    Asset<Clip> clip;
    if (!model)
        ReadField(clip, name);
    else
        clip = Clip::FromModel(*model, name.AsText());
    if (!clip) name.Refuse("a clip of the model " + model->name);
    return clip;
}

void AddState(AnimatorGraph& graph, const Value::Member& state, const Model* model) {
    state.value.AllowOnly({"clip", "loop", "speed", "transitions", "then"});
    const Clip& clip = *graph.clips.emplace_back(ReadClip(state, model));
    const float speed = state.value.Get("speed", 1).AsFloat();
    if (speed <= 0) state.value.Refuse("a speed above 0");
    // A clip of 1.2 seconds at speed 2 makes a pass of 0.6 seconds.
    graph.states.push_back(
        {state.key, StateHash(state.key), state.value.Get("loop", clip.loops).AsBool(), clip.length / speed});
}

uint32_t AddFlag(AnimatorGraph& graph, const std::string& flag, const Value& where) {
    if (!graph.FlagBit(flag)) graph.flags.push_back(flag);
    // Checked before the bit is asked for, since a 33rd flag would shift a 32-bit value by 32,
    // which is undefined.
    if (graph.flags.size() > kMostFlags) where.Refuse("at most 32 flags");
    return graph.FlagBit(flag);
}

size_t ReadTarget(const AnimatorGraph& graph, const Value& name) {
    const auto target = graph.FindState(name.AsText());
    // The next line counts on `Refuse` not returning.
    if (!target) name.Refuse("one of the states");
    return *target;
}

std::vector<AnimatorGraph::Transition> ReadTransitions(AnimatorGraph& graph, const Value& list) {
    std::vector<AnimatorGraph::Transition> transitions;
    for (const Value& source : list.AsList()) {
        source.AllowOnly({"to", "exit", "when", "clear", "fade"});
        auto& transition = transitions.emplace_back();
        transition.target = ReadTarget(graph, source.At("to"));
        transition.seconds = source.Get("fade", kDefaultFade).AsFloat();
        if (const Value* exit = source.Find("exit")) transition.exitTime = exit->AsFloat();
        const Value conditions = source.Get("when", Value::Map{}), cleared = source.Get("clear", Value::List{});
        // If `run` and `hurt` are the graph's first two flags, run: true and hurt: false give a
        // `needsSet` of 1 and a `needsClear` of 2.
        for (const auto& [flag, wanted] : conditions.AsMap())
            (wanted.AsBool() ? transition.needsSet : transition.needsClear) |= AddFlag(graph, flag, source);
        for (const Value& flag : cleared.AsList()) transition.clears |= AddFlag(graph, flag.AsText(), source);
        // With neither, the transition would be due at every evaluation.
        if (!transition.exitTime && conditions.AsMap().empty()) source.Refuse("a transition with `exit` or `when`");
    }
    return transitions;
}

}  // namespace

int32_t StateHash(std::string_view stateName) {
    const uint32_t hash = Checksum(stateName);
    return hash ? static_cast<int32_t>(hash) : 1;
}

Asset<AnimatorGraph> AnimatorGraph::Load(ResourceFile file) { return FromValue(file.Name(), file.Decode()); }

Asset<AnimatorGraph> AnimatorGraph::FromValue(std::string name, const Value& source) {
    source.AllowOnly({"model", "states", "any"});
    Asset<Model> model;
    if (const Value* modelName = source.Find("model")) ReadField(model, *modelName);
    const Value::Map& states = source.At("states").AsMap();
    if (states.empty()) source.Refuse("at least one state");

    auto graph = std::make_shared<AnimatorGraph>(AnimatorGraph{std::move(name)});
    for (const Value::Member& state : states) AddState(*graph, state, model.get());

    const auto fromAny = ReadTransitions(*graph, source.Get("any", Value::List{}));
    for (size_t i = 0; i < states.size(); ++i) {
        auto& all = graph->states[i].transitions;
        // A way from `any` is not given to its own target, which would otherwise fade into itself
        // whenever the flags fit. Coming first, these ways win over the state's own.
        std::ranges::copy_if(fromAny, back_inserter(all), [i](const Transition& way) { return way.target != i; });
        std::ranges::copy(ReadTransitions(*graph, states[i].value.Get("transitions", Value::List{})),
                          back_inserter(all));
        // Added last, so it is taken at the end of a pass only when no other way fits.
        if (const Value* then = states[i].value.Find("then"))
            all.push_back({ReadTarget(*graph, *then), 1, kDefaultFade});
    }
    return graph;
}

std::optional<size_t> AnimatorGraph::FindState(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &State::name);
    return found == states.end() ? std::nullopt : std::optional<size_t>(found - states.begin());
}

uint32_t AnimatorGraph::FlagBit(std::string_view flag) const {
    const auto found = std::ranges::find(flags, flag);
    // The third flag gives 1 shifted by 2, which is 4. An unknown one gives 0, which sets and
    // tests nothing.
    return found == flags.end() ? 0 : 1u << (found - flags.begin());
}

}  // namespace engine
