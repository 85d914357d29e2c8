#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Format.h"

namespace engine {
namespace {

constexpr const char* kTooLarge = "The reply is too large";

std::string TakeCurlText(char* text, size_t length) {
    std::string copy(text, length);
    curl_free(text);
    return copy;
}

}  // namespace

struct Http::Network {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
};

struct Http::Transfer {
    std::shared_ptr<HttpRequest::State> state = std::make_shared<HttpRequest::State>();
    HttpLimits limits;
    /// Set when the answer needs no network.
    std::function<void(Transfer&)> answer;
    Bytes received;
    CURLM* multi = nullptr;
    CURL* curl = nullptr;

    ~Transfer() {
        if (!curl) return;
        curl_multi_remove_handle(multi, curl);
        curl_easy_cleanup(curl);
    }

    void Fail(std::string error) {
        state->error = std::move(error);
        state->done = true;
    }

    void Finish(HttpReply reply) {
        if (reply.status < 200 || reply.status > 299) return Fail(Format("HTTP status {0}", reply.status));
        if (reply.body.size() > limits.maxBytes) return Fail(kTooLarge);
        *state = {.done = true, .progress = 1, .body = std::move(reply.body)};
    }

    void FinishDownload(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) return Fail(result == CURLE_WRITE_ERROR ? kTooLarge : curl_easy_strerror(result));
        Finish({static_cast<int>(status), std::move(received)});
    }

    static size_t Receive(char* data, size_t, size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.received.size() + size > transfer.limits.maxBytes) return 0;
        transfer.received.append(data, size);
        curl_off_t total = 0;
        curl_easy_getinfo(transfer.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (total > 0) transfer.state->progress = std::min(1.0f, static_cast<float>(transfer.received.size()) / total);
        return size;
    }

    void Download(CURLM* network, const std::string& address) {
        multi = network;
        curl = curl_easy_init();
        curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.timeoutSeconds * 1000)));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi, curl);
    }
};

const std::string& HttpRequest::Error() const {
    static const std::string kNeverSent = "No request was sent";
    return m_state ? m_state->error : kNeverSent;
}

const Bytes& HttpRequest::Body() const {
    static const Bytes kNothing;
    return m_state ? m_state->body : kNothing;
}

Http::Http() = default;
Http::~Http() = default;

void Http::Route(std::string prefix, Handler handler) {
    m_routes.emplace(m_routes.begin(), std::move(prefix), std::move(handler));
}

HttpRequest Http::Get(std::string_view address, HttpLimits limits) {
    Transfer& transfer = *m_transfers.emplace_back(std::make_unique<Transfer>());
    transfer.limits = limits;
    const auto route =
        std::find_if(m_routes.begin(), m_routes.end(), [&](const auto& r) { return address.starts_with(r.first); });
    if (route != m_routes.end()) {
        transfer.answer = [handler = route->second, rest = std::string(address.substr(route->first.size()))](
                              Transfer& self) { self.Finish(handler(rest)); };
    } else if (address.starts_with("http://") || address.starts_with("https://")) {
        if (!m_network) m_network = std::make_unique<Network>();
        transfer.Download(m_network->multi.get(), std::string(address));
    } else {
        transfer.answer = [](Transfer& self) { self.Fail("Only http and https addresses are allowed"); };
    }
    HttpRequest request;
    request.m_state = transfer.state;
    return request;
}

void Http::Poll() {
    for (size_t i = 0, count = m_transfers.size(); i < count; ++i)
        if (Transfer& transfer = *m_transfers[i]; transfer.answer) transfer.answer(transfer);

    if (m_network && !m_transfers.empty()) {
        int left = 0;
        curl_multi_perform(m_network->multi.get(), &left);
        while (const CURLMsg* message = curl_multi_info_read(m_network->multi.get(), &left))
            for (const auto& transfer : m_transfers)
                if (transfer->curl == message->easy_handle) transfer->FinishDownload(message->data.result);
    }
    std::erase_if(m_transfers, [](const auto& t) { return t->state->done || (t->curl && t->state.use_count() == 1); });
}

std::string Http::Escape(std::string_view text) {
    if (text.empty()) return {};
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    return TakeCurlText(escaped, std::char_traits<char>::length(escaped));
}

std::string Http::Unescape(std::string_view text) {
    if (text.empty()) return {};
    int length = 0;
    char* plain = curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length);
    return TakeCurlText(plain, length);
}

}  // namespace engine
