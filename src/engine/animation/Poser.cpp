/*
 * Resolves the tracks of a set of clips to nodes, or to operations of their components, and writes
 * sampled values there. Binding builds one channel for each driven target, shared by the clips,
 * and records the value found at that moment. Applying and blending then walk the channels, where
 * `ValueAt` works out a value and `Set` writes it. Unbinding writes the recorded values back and
 * drops the channels, which point into the clips' tracks until then.
 */
#include "engine/animation/Poser.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

using Property = ClipTrack::Property;

/// Each name of the path may lie at any depth below the one before it.
Node* FindTarget(Node& root, std::string_view path) {
    // An empty path is the root itself. A path that ends in a slash also comes to this line, and
    // so names the node before the slash.
    if (path.empty()) return &root;
    const size_t slash = path.find('/');
    // For "arm/hand" this looks for "arm", and the call below looks for "hand" under it. There is
    // no second try: if the "arm" that was found has no "hand" below it, the answer is null, even
    // if another "arm" has one.
    Node* found = root.FindDescendant(path.substr(0, slash));
    return found && slash != path.npos ? FindTarget(*found, path.substr(slash + 1)) : found;
}

// Where several components offer the operation, the first in the node's order receives it.
Component* FindReceiver(const Node& node, std::string_view operation) {
    for (const auto& component : node.Components())
        if (component->FindOperation(operation)) return component.get();
    return nullptr;
}

/// Tracks that say the same thing in two ways share a channel.
Property ChannelProperty(Property property) {
    // `ValueAt` turns shifts into positions and angles into quaternions, so one clip's shift can
    // blend with another clip's position on the same channel.
    return property == Property::Shift    ? Property::Position
           : property == Property::Angles ? Property::Rotation
                                          : property;
}

Vec4 Packed(const Quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

Vec4 PresentValue(const Node& node, Property property) {
    switch (property) {
        case Property::Position: return {node.LocalPosition(), 0};
        case Property::Rotation: return Packed(node.LocalRotation());
        case Property::Scale: return {node.LocalScale(), 0};
        // Channels for operations come here too, but what they record is not passed on: `Unbind`
        // and `Blend` use no rest value where there is an operation.
        default: return Vec4(node.IsActive());
    }
}

}  // namespace

void Poser::Check(Node& root, const Clip& clip) {
    // A skeletal clip passes without a look at its tracks.
    if (clip.isSkeletal) return;
    for (const ClipTrack& track : clip.tracks) {
        const Node* node = FindTarget(root, track.node);
        if (!node)
            throw DataError("the clip " + clip.name + " moves \"" + track.node + "\", which is not below " +
                            root.Path());
        if (!track.operation.empty() && !FindReceiver(*node, track.operation))
            throw DataError("the clip " + clip.name + " calls " + track.operation + ", which " + node->Path() +
                            " lacks");
    }
}

// Unlike `Check`, this skips a track whose node is missing. Call `Unbind` before binding again,
// since a channel that is already there keeps its rest value and a track list sized for the
// earlier clips. If two tracks of one clip share a channel, the later one wins.
void Poser::Bind(Node& root, const std::vector<Asset<Clip>>& clips) {
    m_bound = true;
    for (size_t i = 0; i < clips.size(); ++i)
        for (const ClipTrack& track : clips[i]->tracks)
            if (Node* node = FindTarget(root, track.node)) ChannelFor(*node, track, clips.size()).tracks[i] = &track;
}

// The reference holds only until the next new channel, which may move the whole vector, so `Bind`
// uses it at once.
Poser::Channel& Poser::ChannelFor(Node& node, const ClipTrack& track, size_t clipCount) {
    const Property property = ChannelProperty(track.property);
    for (Channel& channel : m_channels)
        if (channel.node == &node && channel.property == property && channel.operationName == track.operation)
            return channel;

    Channel& channel = m_channels.emplace_back(Channel{&node, property, track.operation});
    // Must be read before any clip writes to the node, because shifts are added to it and `Unbind`
    // restores it.
    channel.rest = PresentValue(node, property);
    channel.tracks.resize(clipCount);
    if (!track.operation.empty()) channel.receiver = FindReceiver(node, track.operation);
    if (channel.receiver) channel.operation = channel.receiver->FindOperation(track.operation);
    return channel;
}

void Poser::Unbind() {
    // Calling an operation has no recorded state to go back to, so those channels are left as the
    // clip last set them.
    for (const Channel& channel : m_channels)
        if (!channel.operation) channel.Set(channel.rest);
    m_channels.clear();
    m_bound = false;
}

void Poser::Apply(Moment moment) const {
    for (const Channel& channel : m_channels)
        if (channel.tracks[moment.clip]) channel.Set(channel.ValueAt(moment));
}

// Both moments must name clips that were bound. A node's property always has two values to mix,
// since the rest value stands in for a missing track.
void Poser::Blend(Moment from, Moment to, float share) const {
    for (const Channel& channel : m_channels) {
        // An operation has no value at rest, so a clip without it leaves the other clip's value alone.
        const bool usesFrom = channel.tracks[from.clip] || !channel.operation;
        const bool usesTo = channel.tracks[to.clip] || !channel.operation;
        if (usesFrom && usesTo && share < 1) {
            channel.Set(ClipTrack::Mix(channel.property, channel.ValueAt(from), channel.ValueAt(to), share));
        } else if (usesFrom || usesTo) {
            // Reached when the blend is complete, or when just one of the clips calls the
            // operation. In the second case the value arrives whole, whatever the share is.
            channel.Set(channel.ValueAt(usesTo ? to : from));
        }
    }
}

Vec4 Poser::Channel::ValueAt(Moment moment) const {
    const ClipTrack* track = tracks[moment.clip];
    if (!track) return rest;
    const Vec4 value = track->Sample(moment.seconds);
    if (track->property == Property::Angles) return Packed(FromEuler(Vec3(value)));
    // A shift counts from the rest value: with x at rest at 2, a sample of 0.5 gives 2.5.
    return track->property == Property::Shift ? rest + value : value;
}

void Poser::Channel::Set(const Vec4& value) const {
    // This comparison relies on the order of the enum: the properties from `Number` on go to a
    // receiver, the ones before it to the node.
    if (!node || (property >= Property::Number && !receiver)) return;
    switch (property) {
        case Property::Position:
        case Property::Shift: return node->SetLocalPosition(Vec3(value));
        case Property::Rotation:
        // The quaternion's constructor takes w first, while `Packed` stores it last.
        case Property::Angles: return node->SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
        case Property::Scale: return node->SetLocalScale(Vec3(value));
        case Property::Active: return node->SetActive(value.x >= 0.5f);
        case Property::Number: return operation(value.x);
        case Property::Pair: return operation(Vec2(value));
        case Property::Color: return operation(Color{value.x, value.y, value.z, value.w});
    }
}

}  // namespace engine
