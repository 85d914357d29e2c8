#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Http.h"

/// Where gifts, coupons, leagues and patches are published. Without an address, the compiled "Server" folder is served
/// in process.
class ContentServer {
public:
    /// The prefix under which that folder is routed. A later, longer route can answer for one of its files.
    static constexpr std::string_view kEmbeddedAddress = "embedded://content/";

    static ContentServer& Get();
    /// Starts with the address of the build's settings.
    ContentServer();

    void SetAddress(std::string address);
    /// The name is escaped, so it always stands for one file of the server's folder.
    std::string AddressOf(std::string_view fileName) const;

    /// What the embedded server answers for the rest of an address.
    static engine::HttpReply Answer(std::string_view escapedFileName);

private:
    std::string m_address;
};
