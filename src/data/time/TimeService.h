#pragma once

#include <string>

#include "engine/platform/Http.h"

/// The web service that tells the time. Without an address it is answered in process, from the system's clock.
class TimeService {
public:
    /// Starts with the address of the build's settings.
    TimeService();

    void SetAddress(std::string address) { m_address = std::move(address); }
    engine::HttpRequest Ask() const;

    /// What the embedded service answers now.
    static engine::HttpReply Answer();

private:
    std::string m_address;
};
