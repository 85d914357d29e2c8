/*
 * Builds clips from sources or models, samples their key frames and sends their events. A source
 * is read in steps: the tracks, then the length that they and the events call for, then the
 * events, checked against that length. `Sample` relies on keys in rising order of time, and
 * `FireEvents` on a length above 0 to divide by.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/render/Model.h"

namespace engine {

QUORVI_RESOURCE(Clip);

namespace {

using Property = ClipTrack::Property;

constexpr float kShortestClip = 0.001f;

// Names other than the five are operations and must begin with a capital. What an operation takes
// is told from its first key's value, so `ReadTrack` has to check the shape of the keys before it
// calls this.
Property PropertyOf(const Value::Member& member) {
    static constexpr std::pair<std::string_view, Property> kNamed[] = {{"at", Property::Position},
                                                                       {"shift", Property::Shift},
                                                                       {"turn", Property::Angles},
                                                                       {"scale", Property::Scale},
                                                                       {"active", Property::Active}};
    for (const auto& [name, property] : kNamed)
        if (member.key == name) return property;
    if (member.key.empty() || member.key[0] < 'A' || member.key[0] > 'Z')
        member.value.Refuse("at, shift, turn, scale, active or an operation in place of \"" + member.key + "\"");

    const Value& first = member.value.AsList()[0].AsList()[1];
    // A colour such as 202040 reads as a number.
    if (first.IsNumber() || first.IsBool()) return member.key.ends_with("Color") ? Property::Color : Property::Number;
    return first.IsList() && first.AsList().size() == 2 && !member.key.ends_with("Color") ? Property::Pair
                                                                                          : Property::Color;
}

Vec4 ReadKeyValue(Property property, const Value& value) {
    switch (property) {
        // A single number is a turn about z.
        case Property::Angles: return value.IsNumber() ? Vec4(0, 0, value.AsFloat(), 0) : Vec4(value.AsVec3(), 0);
        case Property::Scale: return {value.AsVec3(1), 0};
        case Property::Active: return Vec4(value.AsBool());
        case Property::Number: return Vec4(value.IsBool() ? value.AsBool() : value.AsFloat());
        case Property::Pair: return {value.AsVec2(), 0, 0};
        case Property::Color: {
            const Color color = value.AsColor();
            return {color.r, color.g, color.b, color.a};
        }
        // Position and Shift end up here; `PropertyOf` never yields Rotation, which only
        // `FromModel` sets.
        default: return {value.AsVec3(), 0};
    }
}

ClipTrack ReadTrack(const std::string& node, const Value::Member& member) {
    if (member.value.AsList().empty()) member.value.Refuse("at least one key");
    for (const Value& key : member.value.AsList())
        if (key.AsList().size() != 2 && key.AsList().size() != 3) key.Refuse("[time, value] or [time, value, ease]");

    ClipTrack track{node == "." ? "" : node, PropertyOf(member)};
    // Leans on the order of the enum, where Number and all that follow are operations.
    if (track.property >= Property::Number) track.operation = member.key;
    for (const Value& key : member.value.AsList()) {
        const Value::List& parts = key.AsList();
        const float time = parts[0].AsFloat();
        // Two keys may share a time, which makes a jump: at that very moment `Sample` takes the
        // later one.
        if (time < (track.keys.empty() ? 0 : track.keys.back().time)) key.Refuse("keys in rising order of time");
        // A bool has nothing between its two values, so it steps whatever ease is given.
        const Ease ease = parts[1].IsBool() ? Ease::step : parts.size() == 3 ? parts[2].AsEnum<Ease>() : Ease::linear;
        track.keys.push_back({time, ReadKeyValue(track.property, parts[1]), ease});
    }
    return track;
}

Argument ReadArgument(const Value& value) {
    if (value.IsNull()) return {};
    if (value.IsBool()) return value.AsBool();
    // Tested before `IsNumber`, so that 3 stays an integer while 3.5 becomes a float.
    if (value.GetKind() == Value::Kind::Integer) return value.AsInt();
    if (value.IsNumber()) return value.AsFloat();
    return value.AsText();
}

}  // namespace

Vec4 ClipTrack::Sample(float time) const {
    // Finds the first key later than `time`, so the divisor below is above 0. Between a key of 0
    // at 0 seconds and a linear one of 10 at 2 seconds, a time of 0.5 gives the share 0.25 and the
    // value 2.5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return Mix(property, last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

Vec4 ClipTrack::Mix(Property property, const Vec4& from, const Vec4& to, float share) {
    if (property != Property::Rotation) return from + (to - from) * share;
    // A quaternion and its negative are the same rotation, so flipping the sign takes the short
    // way. The mix is not of unit length until it is normalized.
    return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

Asset<Clip> Clip::Load(ResourceFile file) { return FromValue(file.Name(), file.Decode()); }

Asset<Clip> Clip::FromValue(std::string name, const Value& source) {
    source.AllowOnly({"loop", "length", "tracks", "events"});
    auto clip = std::make_shared<Clip>(Clip{std::move(name), kShortestClip, source.Get("loop", false).AsBool()});
    const Value tracks = source.Get("tracks", Value::List{}), events = source.Get("events", Value::List{});
    for (const Value& group : tracks.AsList())
        for (const Value::Member& member : group.AsMap())
            if (member.key != "node") clip->tracks.push_back(ReadTrack(group.Get("node", "").ToText(), member));

    for (const ClipTrack& track : clip->tracks) clip->length = std::max(clip->length, track.keys.back().time);
    // An event without a time counts as 0 here and is put at the end below, once the length is
    // known. Keys up to 1.2 and an event at 1.5 make a length of 1.5. An explicit `length`
    // replaces that; it may cut off keys, but not events.
    for (const Value& event : events.AsList()) clip->length = std::max(clip->length, event.Get("time", 0).AsFloat());
    if (const Value* length = source.Find("length")) {
        clip->length = length->AsFloat();
        if (clip->length < kShortestClip) length->Refuse("a length above 0");
    }

    for (const Value& event : events.AsList()) {
        event.AllowOnly({"time", "call", "argument"});
        const float time = event.Get("time", clip->length).AsFloat();
        if (time < 0 || time > clip->length) event.Refuse("an event within the clip");
        clip->events.push_back({time, event.At("call").AsText(), ReadArgument(event.Get("argument", {}))});
    }
    std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
    return clip;
}

Asset<Clip> Clip::FromModel(const Model& model, std::string_view name) {
    const ModelClip* source = model.FindClip(name);
    if (!source) return nullptr;

    auto clip = std::make_shared<Clip>(Clip{source->name, std::max(source->duration, kShortestClip), false, true});
    for (const ModelTrack& keys : source->tracks) {
        using enum ModelTrack::Target;
        const Property property = keys.target == Position   ? Property::Position
                                  : keys.target == Rotation ? Property::Rotation
                                                            : Property::Scale;
        ClipTrack& track = clip->tracks.emplace_back(ClipTrack{keys.node, property});
        for (size_t i = 0; i < keys.times.size(); ++i)
            track.keys.push_back({keys.times[i], keys.values[i], keys.stepped ? Ease::step : Ease::linear});
    }
    return clip;
}

float Clip::SecondsAt(double passes, bool looping) const {
    // At a length of 2 seconds, 2.25 passes give 0.5 seconds in a loop and 2 seconds otherwise.
    // Whole passes are taken off in double, before the cast to float can cost precision.
    return static_cast<float>(looping ? passes - std::floor(passes) : std::min(passes, 1.0)) * length;
}

void Clip::FireEvents(Node& node, double from, double to, bool looping, bool fresh, const uint32_t& run) const {
    if (events.empty()) return;
    const uint32_t ourRun = run;
    // A long step goes through every pass it touches. Without a loop there is only pass 0, even
    // when the count runs past 1.
    const auto lastPass = static_cast<int64_t>(looping ? to : 0);
    for (auto pass = static_cast<int64_t>(looping ? from : 0); pass <= lastPass; ++pass) {
        for (const ClipEvent& event : events) {
            // At a length of 2 seconds an event at 0.5 lies at 0.25 of a pass, so a step from 0.9
            // to 1.3 skips 0.25 and sends 1.25. Leaving out `from` itself keeps an event on the
            // border of two steps from being sent twice.
            const double moment = static_cast<double>(pass) + event.time / length;
            if (moment > to || moment < from || (moment == from && !fresh)) continue;
            for (Node* receiver = &node; receiver && !receiver->Send(event.operation, event.argument);)
                receiver = receiver->Parent();
            // The receiver may have stopped or restarted the player; `run` is a reference, so the
            // change shows here.
            if (run != ourRun) return;
        }
    }
}

}  // namespace engine
