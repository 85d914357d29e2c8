#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

/// Ties a set of clips to the nodes below one node, and puts those nodes into the clips' poses.
class Poser {
public:
    /// A place in one of the clips, which is named by its index.
    struct Moment {
        size_t clip = 0;
        float seconds = 0;

        bool operator==(const Moment&) const = default;
    };

    /// Throws a `DataError` when a track names a node or operation that is not there.
    static void Check(Node& root, const Clip& clip);

    /// The present pose becomes the pose at rest. The clips must outlive the binding.
    void Bind(Node& root, const std::vector<Asset<Clip>>& clips);
    bool IsBound() const { return m_bound; }
    /// Returns to the pose at rest and forgets the clips.
    void Unbind();

    /// Sets only what that clip drives.
    void Apply(Moment moment) const;
    /// Sets all that any of the clips drives; what these two leave alone is at rest.
    void Blend(Moment from, Moment to, float share) const;

private:
    struct Channel {
        Handle<Node> node;
        ClipTrack::Property property;
        std::string_view operationName;
        Handle<Component> receiver;
        std::function<void(const Argument&)> operation;
        Vec4 rest;
        /// One for each clip; none where it has no such track.
        std::vector<const ClipTrack*> tracks;

        Vec4 ValueAt(Moment moment) const;
        void Set(const Vec4& value) const;
    };
    Channel& ChannelFor(Node& node, const ClipTrack& track, size_t clipCount);

    std::vector<Channel> m_channels;
    bool m_bound = false;
};

}  // namespace engine
