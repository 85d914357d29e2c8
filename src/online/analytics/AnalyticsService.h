#pragma once

#include "engine/core/Value.h"

/// Takes events, each a name with a map of values. Unplugged, it drops them.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void CustomEvent(std::string_view /*strName*/, const engine::Value& /*values*/) {}
};

/// The embedded service: a line of JSON for each event, in a file of the data folder that nothing sends anywhere.
class LocalAnalytics : public AnalyticsService {
public:
    static constexpr std::string_view kFile = "analytics.jsonl";
    /// At this size the older half of the lines goes.
    static constexpr size_t kMostBytes = 128 * 1024;

    void CustomEvent(std::string_view strName, const engine::Value& values) override;
};
