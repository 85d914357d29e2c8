#pragma once

#include <memory>
#include <string>

#include "engine/platform/Http.h"

/// A real HTTP server on a free port of this machine. The handler runs on its threads, one request at a time, and is
/// given the request's target, as it was sent, without the leading '/'.
class LoopbackServer {
public:
    explicit LoopbackServer(engine::Http::Handler handler);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT/".
    std::string Address() const;

private:
    struct Running;
    std::unique_ptr<Running> m_running;
};
