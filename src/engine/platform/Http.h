#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"

namespace engine {

struct HttpReply {
    int status = 200;
    Bytes body;
};

/// A GET under way: `co_await engine::Finished(request)`. Dropping every copy abandons a download.
class HttpRequest {
public:
    HttpRequest() = default;

    bool IsDone() const { return !m_state || m_state->done; }
    /// 0..1.
    float Progress() const { return m_state ? m_state->progress : 0; }
    /// Empty while all is well. Any status outside 2xx is an error. It never repeats the address.
    const std::string& Error() const;
    bool Failed() const { return !Error().empty(); }
    /// Empty unless the request is done and succeeded.
    const Bytes& Body() const;

private:
    friend class Http;
    struct State {
        bool done = false;
        float progress = 0;
        std::string error;
        Bytes body;
    };
    std::shared_ptr<State> m_state;
};

struct HttpLimits {
    float timeoutSeconds = 20;
    size_t maxBytes = 32 << 20;
};

/// HTTP GET over the network, or answered in process. Either way the answer comes on a later frame.
class Http {
public:
    /// Is given what follows the routed prefix in the address.
    using Handler = std::function<HttpReply(std::string_view rest)>;

    Http();
    ~Http();

    /// Only http and https addresses reach the network, with certificates checked.
    HttpRequest Get(std::string_view address, HttpLimits limits = {});
    /// Addresses that begin with the prefix, such as "embedded://time/", go to the handler. The latest route wins.
    void Route(std::string prefix, Handler handler);
    /// Moves all requests on without blocking. The world calls it at the start of each frame.
    void Poll();

    /// Percent-encodes one piece of an address, and back.
    static std::string Escape(std::string_view text);
    static std::string Unescape(std::string_view text);

private:
    struct Transfer;
    struct Network;
    std::vector<std::pair<std::string, Handler>> m_routes;
    std::unique_ptr<Network> m_network;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace engine
