#pragma once

#include <memory>
#include <string_view>

#include "foundation/CorvaneEventListener.h"

enum class VideoResult { Failed, Skipped, Finished };

/// The client of a network that shows rewarded videos. As it stands it never has one.
class AdNetwork {
public:
    using ResultListener = engine::Listener<void(VideoResult)>;

    virtual ~AdNetwork() = default;

    virtual void Initialize(std::string_view /*strAppID*/) {}
    virtual bool IsInitialized() const { return true; }
    virtual bool IsReady() const { return false; }
    /// False when the video cannot start. Otherwise it raises the listener exactly once.
    virtual bool Show(ResultListener /*done*/) { return false; }

    /// For a network that tells by itself when a video becomes playable, or no longer is.
    CorvaneEventListenerBoolParam OnPlayable;
};

/// The world's two networks, which a build sets before the first video is asked for.
struct AdNetworks {
    std::unique_ptr<AdNetwork> primary = std::make_unique<AdNetwork>(), secondary = std::make_unique<AdNetwork>();
};
