/*
 * Sends HTTP requests through libcurl, either on the calling thread or on one background thread
 * that drives many transfers together. An exchange holds a request, its configured handle and the
 * growing reply; the worker queues it, and its thread runs it until libcurl reports the end. The
 * outcome then completes the caller's task right away, or is held until the owner waits for idle,
 * depending on the delivery. A mutex guards the queue, the held replies and the options, while the
 * running transfers belong to the thread.
 */
#include "platform/net/http_client.h"

#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

namespace Platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kMaxReplySize = 64 << 20;
constexpr long kMaxRedirects = 5;
// The longest one poll sleeps without traffic; a wake-up cuts it short.
constexpr int kIdleWaitMs = 1000;

/// One request and its reply.
class Exchange {
public:
    // The handle is given pointers to the body, the error text and the reply, so an exchange must
    // stay at one address; it is passed around by `unique_ptr` for that.
    Exchange(HttpRequest request, const HttpOptions& options) : _request(std::move(request)) {
        if (!_handle) throw std::bad_alloc();
        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // A redirect never takes a secure request into the clear.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, _request.Url.starts_with("http:") ? "http,https" : "https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.TrustedRootsFile.empty()) Set(CURLOPT_CAINFO, options.TrustedRootsFile.c_str());
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.Timeout.count()));
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_request.ConnectTimeout.value_or(_request.Timeout).count()));
        // Keeps libcurl from using signals for its time-outs, which would disturb a process with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // "*" turns proxies off for every host; otherwise only loopback addresses bypass them.
        Set(CURLOPT_NOPROXY, options.UseSystemProxy ? "localhost,127.0.0.1,::1" : "*");
        Set(CURLOPT_ERRORBUFFER, _errorText);
        Set(CURLOPT_WRITEFUNCTION, &Exchange::OnReplyBytes);
        Set(CURLOPT_WRITEDATA, &_reply);

        if (_request.Method != HttpRequest::Verb::Post) return;
        // The explicit size lets a body contain zero bytes, where libcurl would otherwise stop
        // measuring.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
        // Given null, libcurl would read the body from standard input.
        Set(CURLOPT_POSTFIELDS, _request.Body.empty() ? "" : reinterpret_cast<const char*>(_request.Body.data()));
        AddHeader("Content-Type: " + _request.ContentType);
        // A header name with nothing after the colon removes the header that libcurl might add by
        // itself.
        AddHeader(options.Expect100Continue ? "Expect: 100-continue" : "Expect:");
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    CURL* Handle() const { return _handle.get(); }

    /// The reply's body, given how the transfer ended.
    Bytes TakeReply(CURLcode outcome) {
        // libcurl doesn't fill the error buffer for every failure, so its general text for the
        // code stands in.
        if (outcome != CURLE_OK) throw HttpError(_errorText[0] != '\0' ? _errorText : curl_easy_strerror(outcome));
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        // Integer division keeps the class of the status: 204 gives 2 and passes, 304 gives 3 and
        // throws.
        if (status / 100 != 2) throw HttpError(fmt::format("The server answered with status {}", status));
        return std::move(_reply);
    }

    Base::CompletionSource<Bytes> Completion;
    /// Its place among the requests of its client.
    std::uint64_t Order = 0;

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Handle(), option, value);
    }

    // The list is released before `reset`, because appending to a list returns the same head,
    // which `reset` would otherwise free.
    void AddHeader(const std::string& header) { _headers.reset(curl_slist_append(_headers.release(), header.c_str())); }

    // Returning fewer bytes than were offered makes libcurl abort the transfer with a write error.
    // A reply of exactly 64 MiB still passes; one byte more ends it.
    static std::size_t OnReplyBytes(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        Bytes& reply = *static_cast<Bytes*>(target);
        if (reply.size() + count > kMaxReplySize) return 0;
        reply.insert(reply.end(), bytes, bytes + count);
        return count;
    }

    // The handle points into the members above it, so it goes first.
    const HttpRequest _request;
    Bytes _reply;
    char _errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), &curl_easy_cleanup};
};

/// How an exchange ended, until its task is completed.
struct Reply {
    Base::CompletionSource<Bytes> Completion;
    Bytes Body;
    std::exception_ptr Error;

    void Complete() {
        if (Error) {
            Completion.TrySetError(Error);
        } else {
            Completion.TrySetResult(std::move(Body));
        }
    }
};

}  // namespace

class HttpClient::Worker {
public:
    explicit Worker(HttpDelivery delivery) : _delivery(delivery) {}

    // The thread must be joined before `_running` is touched, since no lock guards it. Handles
    // leave the multi handle before that is cleaned up. Without a thread nothing was ever started,
    // so there is nothing to cancel.
    ~Worker() {
        if (!_thread.joinable()) return;
        _thread.request_stop();
        curl_multi_wakeup(_multi);
        _thread.join();

        for (const auto& [handle, exchange] : _running) {
            curl_multi_remove_handle(_multi, handle);
            exchange->Completion.TrySetCanceled();
        }
        for (const auto& exchange : std::exchange(_waiting, {})) exchange->Completion.TrySetCanceled();
        for (const auto& [order, reply] : std::exchange(_held, {})) reply.Completion.TrySetCanceled();
        curl_multi_cleanup(_multi);
    }

    void Configure(const HttpOptions& options) {
        const std::scoped_lock lock(_mutex);
        _options = options;
    }

    // Options are read here, so a later `Configure` doesn't alter an exchange already prepared.
    std::unique_ptr<Exchange> Prepare(HttpRequest request) {
        // Never undone: other clients of this process may still be using the library.
        [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
        const std::scoped_lock lock(_mutex);
        return std::make_unique<Exchange>(std::move(request), _options);
    }

    // The multi handle and the thread are made with the first request. Numbering, queueing and
    // counting share one lock, so the thread can't finish an exchange before it is counted.
    void Start(std::unique_ptr<Exchange> exchange) {
        const std::scoped_lock lock(_mutex);
        exchange->Order = _requests++;
        _waiting.push_back(std::move(exchange));
        ++_unfinished;
        if (_multi == nullptr) {
            _multi = curl_multi_init();
            _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
        }
        // A wake-up sent while the thread isn't polling makes its next poll return at once, so a
        // request queued just after `AdoptWaiting` isn't left for a second.
        curl_multi_wakeup(_multi);
    }

    void WaitUntilAnswered() const {
        while (const int unfinished = _unfinished) _unfinished.wait(unfinished);
    }

    // Completes held replies on the calling thread in the order they were sent: if requests 0, 1
    // and 2 end as 2, 0, 1, their tasks still complete as 0, 1, 2.
    void WaitUntilIdle() {
        WaitUntilAnswered();
        std::map<std::uint64_t, Reply> held;
        {
            const std::scoped_lock lock(_mutex);
            held = std::exchange(_held, {});
        }
        // Outside the lock: a waiter may send again, and that reply waits for the next call.
        for (auto& [order, reply] : held) reply.Complete();
    }

private:
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            AdoptWaiting();
            int unfinished = 0;
            curl_multi_perform(_multi, &unfinished);
            CompleteFinished();
            curl_multi_poll(_multi, nullptr, 0, kIdleWaitMs, nullptr);
        }
    }

    void AdoptWaiting() {
        const std::scoped_lock lock(_mutex);
        // Set again on each round, so a changed limit reaches the running worker.
        curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(_options.MaxConnectionsPerServer));
        for (auto& exchange : std::exchange(_waiting, {})) {
            CURL* handle = exchange->Handle();
            curl_multi_add_handle(_multi, handle);
            _running.emplace(handle, std::move(exchange));
        }
    }

    void CompleteFinished() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
            // Copied first, because the message doesn't outlive the removal of its handle.
            const CURLcode outcome = message->data.result;
            const auto exchange = std::move(_running.extract(message->easy_handle).mapped());
            curl_multi_remove_handle(_multi, exchange->Handle());
            Reply reply{.Completion = exchange->Completion};
            try {
                reply.Body = exchange->TakeReply(outcome);
            } catch (const HttpError&) {
                reply.Error = std::current_exception();
            }
            if (_delivery == HttpDelivery::Prompt) {
                reply.Complete();
            } else {
                const std::scoped_lock lock(_mutex);
                _held.emplace(exchange->Order, std::move(reply));
            }
            // Counted down only after the reply is completed or held, so whoever waits for zero
            // finds every reply in place.
            --_unfinished;
            _unfinished.notify_all();
        }
    }

    const HttpDelivery _delivery;
    std::mutex _mutex;
    HttpOptions _options;
    std::vector<std::unique_ptr<Exchange>> _waiting;
    std::uint64_t _requests = 0;
    /// Ended exchanges by their order, while the delivery is held.
    std::map<std::uint64_t, Reply> _held;
    // Exchanges started whose reply is neither completed nor held yet.
    std::atomic<int> _unfinished = 0;

    CURLM* _multi = nullptr;
    std::map<CURL*, std::unique_ptr<Exchange>> _running;  // The thread's own.
    std::jthread _thread;
};

HttpClient::HttpClient(HttpDelivery delivery) : _worker(std::make_unique<Worker>(delivery)) {}

HttpClient::~HttpClient() = default;

void HttpClient::Configure(const HttpOptions& options) {
    _worker->Configure(options);
}

Base::Task<Bytes> HttpClient::Send(HttpRequest request) {
    auto exchange = _worker->Prepare(std::move(request));
    // Taken before `Start`, which gives the exchange away to a thread that may finish and destroy
    // it at any moment.
    const Base::Task<Bytes> reply = exchange->Completion.GetTask();
    _worker->Start(std::move(exchange));
    return reply;
}

// Runs on the caller's thread, outside the worker's queue and count, so neither wait covers it.
// Failures are thrown here rather than stored in a task.
Bytes HttpClient::SendBlocking(HttpRequest request) {
    const auto exchange = _worker->Prepare(std::move(request));
    return exchange->TakeReply(curl_easy_perform(exchange->Handle()));
}

void HttpClient::WaitUntilAnswered() {
    _worker->WaitUntilAnswered();
}

void HttpClient::WaitUntilIdle() {
    _worker->WaitUntilIdle();
}

std::string EscapeUrlText(std::string_view text) {
    // libcurl takes a length of zero as a request to measure the text itself, which an empty view
    // can't support.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

}  // namespace Platform
