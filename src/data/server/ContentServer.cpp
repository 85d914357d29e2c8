/*
 * Builds the addresses of content files, and answers requests to the embedded address from the
 * built-in resources under "Server/". `AddressOf` escapes a file name and `Answer` undoes it.
 */
#include "data/server/ContentServer.h"

#include "BuildSettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

ContentServer& ContentServer::Get() { return engine::TheWorld().Get<ContentServer>(); }

ContentServer::ContentServer() {
    SetAddress(BuildSettings::kContentServerAddress);
    // Registered whatever address is set, so `SetAddress` can switch to the embedded one later.
    engine::TheWorld().GetHttp().Route(std::string(kEmbeddedAddress), &Answer);
}

void ContentServer::SetAddress(std::string address) {
    m_address = address.empty() ? std::string(kEmbeddedAddress) : std::move(address);
    // `AddressOf` appends the name directly and relies on this slash.
    if (!m_address.ends_with('/')) m_address += '/';
}

std::string ContentServer::AddressOf(std::string_view fileName) const {
    return m_address + engine::Http::Escape(fileName);
}

engine::HttpReply ContentServer::Answer(std::string_view escapedFileName) {
    const auto bytes = engine::TheWorld().GetResources().Read("Server/" + engine::Http::Unescape(escapedFileName));
    return bytes ? engine::HttpReply{.body = *bytes} : engine::HttpReply{.status = 404};
}
