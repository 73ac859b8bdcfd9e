/*
 * Puts ENet hosts behind a lock, creates them for a transport, and runs name look-ups on threads.
 * A host wrapper creates its `EnetHost` when it starts and gives it up when it closes; in between,
 * calls reach it one at a time under the wrapper's mutex. On close, a host that still has goodbyes
 * to deliver moves to a list shared by the transport's hosts, where a timer services it until it
 * is done or its time is up. Look-ups share nothing with the hosts; they are bounded by one count
 * for the whole process.
 */
#include "platform/net/udp_transport.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "base/errors.h"
#include "base/time_source.h"
#include "platform/net/enet_host.h"

namespace Platform {

using namespace std::chrono_literals;

/// Keeps closed hosts going until their goodbyes are acknowledged, so that a close survives loss and nobody waits.
///
/// They are serviced on a timer, like everything else that keeps a host going: under a `ManualTime` their last
/// datagrams then leave in step with the clock, not whenever a thread of their own gets to them.
class LingeringHosts : public std::enable_shared_from_this<LingeringHosts> {
public:
    void Add(std::unique_ptr<EnetHost> host) {
        const std::scoped_lock lock(_mutex);
        _hosts.push_back({std::move(host), Base::Time::Elapsed() + kLingerTime});
        // The timer runs just while the list isn't empty: `Service` stops it with the last host,
        // so only a host that joins an empty list has to start it.
        if (_hosts.size() > 1) return;
        // A strong pointer here would make a cycle, since this object owns the timer that owns the
        // callback.
        _service = Base::Timer({}, kPollInterval, [weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->Service();
        });
    }

private:
    static constexpr auto kLingerTime = 2s;
    static constexpr auto kPollInterval = 5ms;

    struct Entry {
        std::unique_ptr<EnetHost> Host;
        Base::TimeSpan Deadline;
    };

    void Service() {
        const std::scoped_lock lock(_mutex);
        // `Linger` comes first, so even a host past its deadline is serviced once more. One added
        // at 10 s goes when `Linger` gives false, or at the first pass after 12 s.
        std::erase_if(
            _hosts, [](const Entry& entry) { return !entry.Host->Linger() || Base::Time::Elapsed() > entry.Deadline; });
        if (_hosts.empty()) _service.Stop();
    }

    std::mutex _mutex;
    std::vector<Entry> _hosts;
    Base::Timer _service;
};

namespace {

/// The locked face of an `EnetHost`, which exists from the start to the close.
class UdpHost final : public IUdpHost {
public:
    UdpHost(UdpSettings settings, const UdpTimings& timings, std::weak_ptr<LingeringHosts> lingering)
        : _settings(std::move(settings)), _timings(timings), _lingering(std::move(lingering)) {}
    ~UdpHost() override { Close(); }

    void Listen(std::uint16_t port) override {
        const std::scoped_lock lock(_mutex);
        Start(EnetHost::Role::Server, {_settings.ListenAddress, port});
    }

    void Connect(const EndPoint& server) override {
        const std::scoped_lock lock(_mutex);
        // A client of this machine's own server need not be open to any other.
        Start(EnetHost::Role::Client, {server.Address == kLoopbackAddress ? kLoopbackAddress : kAnyAddress, 0});
        _host->Connect(server);
    }

    std::uint16_t LocalPort() const override {
        const std::scoped_lock lock(_mutex);
        return _host ? _host->LocalPort() : 0;
    }

    std::optional<UdpEvent> Poll() override {
        const std::scoped_lock lock(_mutex);
        return _host ? _host->Poll() : std::nullopt;
    }

    bool Send(const EndPoint& remote, std::span<const std::uint8_t> data, UdpDelivery delivery) override {
        const std::scoped_lock lock(_mutex);
        return _host && _host->Send(remote, data, delivery);
    }

    bool Disconnect(const EndPoint& remote, std::span<const std::uint8_t> data) override {
        const std::scoped_lock lock(_mutex);
        return _host && _host->Disconnect(remote, data);
    }

    bool Admit(const EndPoint& remote) override {
        const std::scoped_lock lock(_mutex);
        return _host && _host->Admit(remote);
    }

    std::optional<UdpLinkInfo> LinkInfo(const EndPoint& remote) const override {
        const std::scoped_lock lock(_mutex);
        return _host ? _host->LinkInfo(remote) : std::nullopt;
    }

    void Close() override {
        const std::scoped_lock lock(_mutex);
        // Once moved out, `_host` is null: later calls find a closed host, and the destructor's
        // own `Close` does nothing.
        std::unique_ptr<EnetHost> host = std::move(_host);
        if (!host || _settings.Faults.VanishesOnClose) return;
        host->BeginClose();
        // Empty once the transport has gone; the host is then destroyed here, right after
        // `BeginClose`, with no time to linger.
        const auto lingering = _lingering.lock();
        if (lingering && host->Linger()) lingering->Add(std::move(host));
    }

private:
    void Start(EnetHost::Role role, const EndPoint& local) {
        if (_wasStarted) throw Base::InvalidOperationError("A UDP host can be started only once");
        _host = std::make_unique<EnetHost>(role, local, _settings, _timings);
        // Set only after the constructor succeeds, so a start that threw may be tried again. It
        // stays set after `Close`, which rules out a restart.
        _wasStarted = true;
    }

    const UdpSettings _settings;
    const UdpTimings _timings;
    // Weak, so that a host that outlives its transport doesn't keep the list alive.
    const std::weak_ptr<LingeringHosts> _lingering;

    mutable std::mutex _mutex;
    std::unique_ptr<EnetHost> _host;
    bool _wasStarted = false;
};

}  // namespace

UdpTransport::UdpTransport(UdpSettings settings)
    : _settings(std::move(settings)), _lingering(std::make_shared<LingeringHosts>()) {}

Base::Task<std::vector<IpAddress>> IUdpTransport::LookUp(std::string hostName) {
    return LookUpOnThread(hostName, [this, hostName] { return Resolve(hostName); });
}

Base::Task<std::vector<IpAddress>> IUdpTransport::LookUpOnThread(const std::string& hostName,
                                                                 std::function<std::vector<IpAddress>()> lookUp) {
    if (const auto address = ParseDottedAddress(hostName)) return Base::Completed(std::vector{*address});
    static std::atomic<int> running = 0;
    const Base::CompletionSource<std::vector<IpAddress>> found;
    // Counting before comparing keeps two callers from taking the same last slot. `fetch_add`
    // gives the earlier count: at 31 this look-up is the 32nd and runs, at 32 it is refused and
    // takes its count back.
    if (running.fetch_add(1) >= kLookupsAtOnce) {
        --running;
        found.TrySetResult({});
        return found.GetTask();
    }
    try {
        std::thread([found, lookUp = std::move(lookUp)] {
            try {
                found.TrySetResult(lookUp());
            } catch (...) {
                // An exception that left the thread's function would end the process, so it goes
                // to the task instead.
                found.TrySetError(std::current_exception());
            }
            --running;
        }).detach();
    } catch (...) {
        // The thread couldn't be started, so nothing else will give the slot back or complete the
        // task.
        --running;
        found.TrySetError(std::current_exception());
    }
    return found.GetTask();
}

Base::Task<std::vector<IpAddress>> UdpTransport::LookUp(std::string hostName) {
    return LookUpOnThread(hostName, [hostName] { return ResolveHostName(hostName); });
}

std::unique_ptr<IUdpHost> UdpTransport::CreateHost(const UdpTimings& timings) {
    return std::make_unique<UdpHost>(_settings, timings, _lingering);
}

}  // namespace Platform
