/*
 * Carries out GET requests either through libcurl or through handlers registered in process, and
 * lets the caller read the outcome from a state that both sides share. Get makes a Transfer that
 * holds either an easy handle added to the one multi handle or an answer function, and it never
 * completes the request itself. Poll then runs the answers, moves the downloads on, and drops the
 * transfers that are done or abandoned. Both ways end in Finish or Fail, so status and size are
 * judged by the same rules.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

constexpr const char* kTooLarge = "The reply is too large";

constexpr const char* kHexDigits = "0123456789ABCDEF";

// Answers -1 for anything but a hexadecimal digit, and Unescape relies on that to tell a real
// escape from a plain "%".
int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

/// The network library's functions that transfers use. It is opened with the first address on the network, since
/// most starts never reach one and it brings a score of libraries of its own.
struct Curl {
    SharedLibrary library{"libcurl.so.4", "libcurl-gnutls.so.4"};
    // decltype takes only the type from curl's header, so the calls are type-checked while the
    // program itself needs no link to the library. Each pointer is filled by name in the
    // constructor.
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;

    Curl() {
        library.Find(easyInit, "curl_easy_init");
        library.Find(easySetopt, "curl_easy_setopt");
        library.Find(easyGetinfo, "curl_easy_getinfo");
        library.Find(easyStrerror, "curl_easy_strerror");
        library.Find(easyCleanup, "curl_easy_cleanup");
        library.Find(multiInit, "curl_multi_init");
        library.Find(multiAddHandle, "curl_multi_add_handle");
        library.Find(multiRemoveHandle, "curl_multi_remove_handle");
        library.Find(multiPerform, "curl_multi_perform");
        library.Find(multiInfoRead, "curl_multi_info_read");
        library.Find(multiCleanup, "curl_multi_cleanup");
    }
};

}  // namespace

// The order of the members matters: multi is made with functions found by curl, so curl must come
// first. On the way out the destructor's body runs before the members go, so the multi handle is
// closed while the library is still open.
struct Http::Network {
    Curl curl;
    CURLM* multi = curl.library.IsOpen() ? curl.multiInit() : nullptr;

    ~Network() {
        if (multi) curl.multiCleanup(multi);
    }
};

// Curl holds the address of this object as its write target, so a Transfer must never move in
// memory. Http therefore keeps each one behind a unique_ptr.
struct Http::Transfer {
    std::shared_ptr<HttpRequest::State> state = std::make_shared<HttpRequest::State>();
    HttpLimits limits;
    /// Set when the answer needs no network.
    std::function<void(Transfer&)> answer;
    // Kept apart from state->body, so that a caller never sees part of a download or the body of a
    // failed one.
    Bytes received;
    // These three stay null for a transfer that is answered without the network. The first two
    // point into Http's Network, which must outlive the transfer; Http declares m_network before
    // m_transfers, so the transfers are destroyed first.
    const Curl* library = nullptr;
    CURLM* multi = nullptr;
    CURL* curl = nullptr;

    ~Transfer() {
        if (!curl) return;
        // Curl requires an easy handle to leave its multi handle before it is cleaned up.
        library->multiRemoveHandle(multi, curl);
        library->easyCleanup(curl);
    }

    void Fail(std::string error) {
        state->error = std::move(error);
        state->done = true;
    }

    // Routed replies pass through here as well, so a handler's status and body size are held to
    // the same limits as a download. Status 204 succeeds, while 304 fails with "HTTP status 304".
    void Finish(HttpReply reply) {
        if (reply.status < 200 || reply.status > 299) return Fail(Format("HTTP status {0}", reply.status));
        if (reply.body.size() > limits.maxBytes) return Fail(kTooLarge);
        *state = {.done = true, .progress = 1, .body = std::move(reply.body)};
    }

    void FinishDownload(CURLcode result) {
        long status = 0;
        library->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // Receive refuses data only when the limit would be passed, and curl reports that refusal
        // as a write error, hence the message about size.
        if (result != CURLE_OK) return Fail(result == CURLE_WRITE_ERROR ? kTooLarge : library->easyStrerror(result));
        Finish({static_cast<int>(status), std::move(received)});
    }

    // Curl's write callback. The unnamed argument is the element size, which curl always gives as
    // 1, so the last size is the number of bytes. Returning fewer bytes than were given makes curl
    // abort the transfer.
    static size_t Receive(char* data, size_t, size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.received.size() + size > transfer.limits.maxBytes) return 0;
        transfer.received.append(data, size);
        // Curl gives -1 when the server named no length, and progress then stays 0 until the end.
        // With a length of 4000 and 1000 bytes received it is 0.25.
        curl_off_t total = 0;
        transfer.library->easyGetinfo(transfer.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (total > 0) transfer.state->progress = std::min(1.0f, static_cast<float>(transfer.received.size()) / total);
        return size;
    }

    // Needs limits to be set already, since the timeout is read from them here.
    void Download(const Network& network, const std::string& address) {
        if (!network.multi) {
            const std::string& why = network.curl.library.Error();
            // The failure is put off to the next Poll, so that even this request is not done when
            // Get returns. The reason is copied into the closure.
            answer = [why](Transfer& self) { self.Fail(Format("The network cannot be reached: {0}", why)); };
            return;
        }
        library = &network.curl;
        multi = network.multi;
        curl = library->easyInit();
        // Curl copies the address, so the string may go after this call. Redirects are followed at
        // most five times and only to http or https, which keeps a server from leading the
        // transfer to another protocol such as file. The timeout is at least 1 ms because curl
        // takes 0 to mean no limit: 0.0004 seconds would otherwise be cut to 0.
        const auto set = library->easySetopt;
        set(curl, CURLOPT_URL, address.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
        set(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
        set(curl, CURLOPT_REDIR_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
        set(curl, CURLOPT_FOLLOWLOCATION, 1L);
        set(curl, CURLOPT_MAXREDIRS, 5L);
        set(curl, CURLOPT_NOSIGNAL, 1L);
        set(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.timeoutSeconds * 1000)));
        set(curl, CURLOPT_WRITEFUNCTION, &Receive);
        set(curl, CURLOPT_WRITEDATA, this);
        library->multiAddHandle(multi, curl);
    }
};

const std::string& HttpRequest::Error() const {
    // The result is a reference, so the text needs a lifetime of its own. A default-made request
    // thus counts as both done and failed.
    static const std::string kNeverSent = "No request was sent";
    return m_state ? m_state->error : kNeverSent;
}

const Bytes& HttpRequest::Body() const {
    static const Bytes kNothing;
    return m_state ? m_state->body : kNothing;
}

// Defined here, where Transfer and Network are complete, because the unique_ptr members cannot
// destroy types that the header only declares.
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
        // The handler and the rest of the address are copied, since the answer runs in a later
        // Poll, when the caller's text may be gone and m_routes may have changed.
        transfer.answer = [handler = route->second, rest = std::string(address.substr(route->first.size()))](
                              Transfer& self) { self.Finish(handler(rest)); };
    } else if (address.starts_with("http://") || address.starts_with("https://")) {
        // Made once and kept, even when the library could not be opened; later requests then fail
        // with the same reason.
        if (!m_network) m_network = std::make_unique<Network>();
        transfer.Download(*m_network, std::string(address));
    } else {
        transfer.answer = [](Transfer& self) { self.Fail("Only http and https addresses are allowed"); };
    }
    HttpRequest request;
    request.m_state = transfer.state;
    return request;
}

void Http::Poll() {
    // The count is taken beforehand because a handler may call Get, which adds to m_transfers.
    // Such new requests wait for the next Poll, and the Transfer in hand stays put even if the
    // vector grows.
    for (size_t i = 0, count = m_transfers.size(); i < count; ++i)
        if (Transfer& transfer = *m_transfers[i]; transfer.answer) transfer.answer(transfer);

    if (m_network && m_network->multi && !m_transfers.empty()) {
        const Curl& curl = m_network->curl;
        int left = 0;
        curl.multiPerform(m_network->multi, &left);
        // A finished handle is not removed inside this loop, since curl's message is valid only
        // until its handle is removed. The erasure below does that.
        while (const CURLMsg* message = curl.multiInfoRead(m_network->multi, &left))
            for (const auto& transfer : m_transfers)
                if (transfer->curl == message->easy_handle) transfer->FinishDownload(message->data.result);
    }
    // A use count of 1 means that the transfer alone still holds the state, so nobody can read the
    // result, and destroying it stops the download. Routed requests are not dropped this way:
    // their handler runs even if the caller let go.
    std::erase_if(m_transfers, [](const auto& t) { return t->state->done || (t->curl && t->state.use_count() == 1); });
}

// Every byte but the unreserved letters, digits and "-._~" becomes %XX, so that a space is %20 and never "+".
std::string Http::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that bytes from 128 up give an index of 0 to 15 below: 0xC3 becomes "%C3",
        // where a signed value could give a negative index.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (unreserved || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHexDigits[byte >> 4];
            escaped += kHexDigits[byte & 15];
        }
    }
    return escaped;
}

// A "%" without two hexadecimal digits after it stays as it is, and so does "+".
std::string Http::Unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so "%4" at the end is copied as it stands. For
        // "%2F", high is 2 and low is 15, which gives 47, a "/".
        const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0) {
            plain += text[i];
            continue;
        }
        plain += static_cast<char>(high * 16 + low);
        // Steps over the two digits, and the loop steps over the "%". Decoded text is not looked
        // at again, so "%2541" becomes "%41" and not "A".
        i += 2;
    }
    return plain;
}

}  // namespace engine
