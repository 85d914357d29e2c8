/*
 * Serves the handler over a real socket: the pre-routing hook answers each request, so no route is
 * needed.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

struct LoopbackServer::Running {
    httplib::Server server;
    std::mutex mutex;
    int port = 0;
    // Declared last, so it is destroyed and joined first, while the server it runs still exists.
    std::jthread thread;
};

LoopbackServer::LoopbackServer(engine::Http::Handler handler) : m_running(std::make_unique<Running>()) {
    Running& running = *m_running;
    // One request for each connection, so no idle connection holds a server thread.
    running.server.set_keep_alive_max_count(1);
    running.server.set_pre_routing_handler(
        [&running, handler](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(running.mutex);
            const engine::HttpReply reply = handler(std::string_view(request.target).substr(1));
            response.status = reply.status;
            response.set_content(reply.body, "application/octet-stream");
            return httplib::Server::HandlerResponse::Handled;
        });
    running.port = running.server.bind_to_any_port("127.0.0.1");
    // The port is bound before the thread starts, so `Address` is right once the constructor
    // returns.
    running.thread = std::jthread([&running] { running.server.listen_after_bind(); });
    while (!running.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() { m_running->server.stop(); }

std::string LoopbackServer::Address() const { return "http://127.0.0.1:" + std::to_string(m_running->port) + "/"; }
