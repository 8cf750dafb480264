/*
 * Carries out HTTP exchanges with libcurl, opens plain sockets and resolves references against a
 * base address. fetch() drives one transfer to its end and calls the wait hook along the way,
 * whereas request() only queues one, which advances each time poll() is called. Either way run()
 * has to return false before finish() collects the response. A transfer that fails, or is refused
 * from the start, ends as an empty response.
 */
#include <curl/curl.h>

#include <list>

#include "base/files.h"
#include "base/strings.h"
#include "platform/Network.h"
#include "platform/desktop/AsioSocket.h"
#include "platform/desktop/Handle.h"

namespace kingdoms::platform {
namespace {

constexpr std::size_t kLargestBody = std::size_t{16} << 20;
constexpr int kWaitSliceMs = 15;

/// One HTTP exchange, driven by run() without blocking.
class Transfer {
public:
    explicit Transfer(HttpRequest request) : request_(std::move(request)) {
        CURL* easy = easy_.get();
        // A refused request is never added to the multi handle, so run() returns false at once and
        // finish() finds no outcome.
        if (!easy || !multi_ || !isWebUrl(request_.url)) return;
        curl_easy_setopt(easy, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Redirects are followed for plain fetches only. The answer to a posted form is returned
        // as it is, even if it is a redirect.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request_.form.empty() ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise a time-out still waits for a name server that does not answer.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::append);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response_.body);
        // An empty proxy overrides any set in the environment, which could not reach a server on
        // this machine's own loopback address.
        if (request_.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (!request_.form.empty()) curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request_.form.c_str());
        curl_multi_add_handle(multi_.get(), easy);
    }

    // curl keeps pointers to the form and the response body inside this object, so it has to stay
    // where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle has to leave the multi handle before either is freed.
    ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    /// Returns whether the exchange is still under way.
    bool run() {
        int running = 0;
        return curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0;
    }

    // Returns early when there is traffic. The slice limits how long a wait hook goes uncalled.
    void waitForTraffic() { curl_multi_poll(multi_.get(), nullptr, 0, kWaitSliceMs, nullptr); }

    // To be called once, since it takes the outcome off curl's queue and moves the response out.
    HttpResponse finish() {
        int left = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi_.get(), &left);
        if (!outcome || outcome->data.result != CURLE_OK) return {};

        long status = 0;
        const char* url = nullptr;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &url);
        response_.status = static_cast<int>(status);
        response_.url = url ? url : request_.url;
        // Only a successful answer is written to disk. If that fails, the caller gets an empty
        // response, so a good status implies that the file is in place.
        if (response_.ok() && !request_.saveAs.empty() &&
            !files::writeAtomically(request_.saveAs, response_.body))
            return {};
        return std::move(response_);
    }

private:
    // curl always passes 1 as the element size, so `count` is in bytes. Returning fewer than it
    // offered makes curl abort, which is how a body over 16 MiB ends as a failed exchange.
    static std::size_t append(const char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + count > kLargestBody) return 0;
        body.append(bytes, count);
        return count;
    }

    HttpRequest request_;
    HttpResponse response_;
    Handle<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    Handle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

class DesktopNetwork final : public Network {
public:
    std::unique_ptr<Socket> connect(const std::string& host, int port, Millis timeout) override {
        return connectSocket(host, port, timeout, waitHook_);
    }

    HttpResponse fetch(const HttpRequest& request) override {
        Transfer transfer(request);
        while (transfer.run()) {
            transfer.waitForTraffic();
            if (waitHook_) waitHook_();
        }
        return transfer.finish();
    }

    void request(const HttpRequest& request, HttpCallback done) override {
        pending_.push_back({std::make_unique<Transfer>(request), std::move(done)});
    }

    bool poll() override {
        // Callbacks may start new requests, so the finished ones leave the list first.
        std::list<Pending> finished;
        for (auto next = pending_.begin(); next != pending_.end();) {
            // The iterator moves on before the splice, because the node then belongs to the other
            // list and can no longer lead through this one.
            if (const auto current = next++; !current->transfer->run())
                finished.splice(finished.end(), pending_, current);
        }
        for (const Pending& each : finished) {
            const HttpResponse response = each.transfer->finish();
            if (each.done) each.done(response);
        }
        // Counts requests that the callbacks have just added.
        return !pending_.empty();
    }

    void setWaitHook(std::function<void()> hook) override { waitHook_ = std::move(hook); }

private:
    struct Pending {
        std::unique_ptr<Transfer> transfer;
        HttpCallback done;
    };

    std::list<Pending> pending_;
    std::function<void()> waitHook_;
};

}  // namespace

std::unique_ptr<Network> makeNetwork() {
    return std::make_unique<DesktopNetwork>();
}

std::string resolveUrl(const std::string& base, const std::string& reference) {
    const std::size_t colon = reference.find(':');
    // A colon belongs to a scheme only if it comes before any slash, question mark or hash:
    // "mailto:x" has a scheme, "/a?t=1:2" has none. Schemes other than the web's give an empty
    // string.
    const bool hasScheme = colon != reference.npos && colon < reference.find_first_of("/?#");
    if (hasScheme) return isWebUrl(reference) ? reference : "";

    const Handle<CURLU, curl_url_cleanup> url(curl_url());
    char* text = nullptr;
    // Setting a URL on a handle that already has one resolves it against that one, so "c" on a
    // base with the path /a/b gives /a/c. The order of the two calls is therefore essential.
    if (!isWebUrl(base) || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
        return {};
    }
    // The string is copied before the temporary handle frees curl's text.
    return Handle<char, curl_free>(text).get();
}

}  // namespace kingdoms::platform
