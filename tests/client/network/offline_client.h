#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include <gtest/gtest.h>

#include "base/log_capture.h"
#include "framework/messages/http_message.h"
#include "tests/support/network_client.h"
#include "tests/support/wire.h"

namespace Testing {

/// Answers each request with the next reply that the test has lined up; without one, nobody is there.
class ScriptedHttp final : public Platform::IHttpClient {
public:
    /// A reply that comes when the test completes it.
    Base::CompletionSource<Velmor::Bytes> AnswerLater() { return _replies.emplace_back(); }
    void Answer(Velmor::Bytes bytes) { AnswerLater().TrySetResult(std::move(bytes)); }
    void Answer(const Velmor::HttpResponseBase& response) { Answer(Velmor::BinarySerializer().Serialize(response)); }
    void Refuse(const std::string& message) {
        Answer(Written([&](Velmor::ITypeWriter& writer) {
            writer.Write(static_cast<std::uint8_t>(Velmor::ResultCode::NotAuthorized));
            writer.Write(message);
        }));
    }

    void Configure(const Platform::HttpOptions&) override {}
    Base::Task<Velmor::Bytes> Send(Platform::HttpRequest request) override {
        Requests.push_back(std::move(request));
        if (_replies.empty()) AnswerLater().TrySetError(Platform::HttpError("Nobody there"));
        const Base::Task<Velmor::Bytes> reply = _replies.front().GetTask();
        _replies.pop_front();
        return reply;
    }
    Velmor::Bytes SendBlocking(Platform::HttpRequest request) override { return Send(std::move(request)).Result(); }

    std::vector<Platform::HttpRequest> Requests;

private:
    std::deque<Base::CompletionSource<Velmor::Bytes>> _replies;
};

/// Servers that accept a connection after as many milliseconds as their port's number, and never say a word. A name
/// is looked up at once, on the caller's thread, but one that begins with `kSlowName` only once the test lets go of it
/// (or after ten seconds, so that a test of a lookup that holds up its caller ends), and on a thread of its own.
class DistantServers final : public Platform::IUdpTransport {
public:
    DistantServers() = default;
    DistantServers(const DistantServers&) = delete;
    DistantServers& operator=(const DistantServers&) = delete;
    ~DistantServers() override { _lookups->End(); }

    std::unique_ptr<Platform::IUdpHost> CreateHost(const Platform::UdpTimings&) override {
        return std::make_unique<Host>(*this);
    }
    std::vector<Platform::IpAddress> Resolve(const std::string& hostName) override {
        const Lookups::Inside inside(_lookups, hostName.starts_with(kSlowName));
        return hostName == "nowhere" ? std::vector<Platform::IpAddress>() : std::vector{Platform::kLoopbackAddress};
    }
    Base::Task<std::vector<Platform::IpAddress>> LookUp(std::string hostName) override {
        if (!hostName.starts_with(kSlowName)) return Base::Completed(Resolve(hostName));
        _lookups->Begin();
        return LookUpOnThread(hostName, [lookups = _lookups] {
            {
                const Lookups::Inside inside(lookups, /*isSlow=*/true);
            }
            lookups->Finish();
            return std::vector{Platform::kLoopbackAddress};
        });
    }

    static constexpr std::string_view kSlowName = "slow to look up";

    /// The lookups of slow names that have begun and not ended.
    int SlowLookups() const { return _lookups->Waiting(); }
    void LetSlowNamesGo() { _lookups->LetGo(); }

    std::vector<int> CalledPorts;
    int OpenSockets = 0;
    int MostOpenSockets = 0;

private:
    /// Outlives the transport, for the threads that look names up.
    class Lookups {
    public:
        /// Counts a lookup while it lasts, and holds up a slow one.
        class Inside {
        public:
            Inside(std::shared_ptr<Lookups> lookups, bool isSlow) : _lookups(std::move(lookups)) {
                std::unique_lock lock(_lookups->_mutex);
                ++_lookups->_inside;
                if (!isSlow) return;
                _lookups->_changed.wait_for(lock, std::chrono::seconds(10), [this] { return _lookups->_isOpen; });
            }
            Inside(const Inside&) = delete;
            Inside& operator=(const Inside&) = delete;
            ~Inside() {
                const std::scoped_lock lock(_lookups->_mutex);
                --_lookups->_inside;
                _lookups->_changed.notify_all();
            }

        private:
            const std::shared_ptr<Lookups> _lookups;
        };

        void Begin() {
            const std::scoped_lock lock(_mutex);
            ++_waiting;
        }
        /// Of a lookup that has begun.
        void Finish() {
            const std::scoped_lock lock(_mutex);
            --_waiting;
        }
        void LetGo() {
            const std::scoped_lock lock(_mutex);
            _isOpen = true;
            _changed.notify_all();
        }
        /// Lets go, and waits for every lookup that has begun.
        void End() {
            LetGo();
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return _inside == 0; });
        }
        int Waiting() const {
            const std::scoped_lock lock(_mutex);
            return _waiting;
        }

    private:
        mutable std::mutex _mutex;
        std::condition_variable _changed;
        int _inside = 0;
        int _waiting = 0;
        bool _isOpen = false;
    };

    struct Host final : Platform::IUdpHost {
        explicit Host(DistantServers& servers) : Servers(servers) {}
        ~Host() override { Close(); }

        void Connect(const Platform::EndPoint& server) override {
            Servers.CalledPorts.push_back(server.Port);
            Servers.MostOpenSockets = std::max(Servers.MostOpenSockets, ++Servers.OpenSockets);
            Server = server;
        }
        std::optional<Platform::UdpEvent> Poll() override {
            if (!Server || Age.ElapsedMilliseconds() < Server->Port || std::exchange(IsConnected, true)) return {};
            return Platform::UdpEvent{.Remote = *Server};
        }
        void Close() override { Servers.OpenSockets -= std::exchange(Server, {}).has_value(); }

        void Listen(std::uint16_t) override {}
        std::uint16_t LocalPort() const override { return 0; }
        bool Send(const Platform::EndPoint&, Velmor::ByteSpan, Platform::UdpDelivery) override { return IsConnected; }
        bool Disconnect(const Platform::EndPoint&, Velmor::ByteSpan) override { return IsConnected; }
        bool Admit(const Platform::EndPoint&) override { return IsConnected; }
        std::optional<Platform::UdpLinkInfo> LinkInfo(const Platform::EndPoint&) const override { return {}; }

        DistantServers& Servers;
        Base::Stopwatch Age;
        std::optional<Platform::EndPoint> Server;
        bool IsConnected = false;
    };

    const std::shared_ptr<Lookups> _lookups = std::make_shared<Lookups>();
};

/// One client on the manual clock, with no sockets under it.
class OfflineClientTest : public testing::Test {
protected:
    OfflineClientTest() { Restart({}); }

    void Restart(const Code::Network::NetworkSettings& settings) {
        Client.emplace(NetworkClient::Options{.Settings = settings, .Http = &Http, .Transport = &Udp});
    }

    void Advance(Base::TimeSpan span) {
        for (auto frames = span / TestWorld::kFrame; frames > 0; --frames) {
            Time.Advance(TestWorld::kFrame);
            Client->World.Frame();
        }
    }

    /// Raises the task's error, or an error for a task that is still pending after a minute.
    template <class T>
    T Await(const Base::Task<T>& task) {
        for (const Base::Stopwatch waited; !task.IsCompleted() && waited.Elapsed() < std::chrono::minutes(1);)
            Advance(TestWorld::kFrame);
        return task.Result();
    }

    template <class T>
    std::string FailureOf(const Base::Task<T>& task) {
        return ErrorOf([&] { Await(task); });
    }

    template <class T>
    T& Service() {
        return Client->Service<T>();
    }

    Base::LogCapture Log;
    Base::ManualTime Time;
    ScriptedHttp Http;
    DistantServers Udp;
    std::optional<NetworkClient> Client;
};

}  // namespace Testing
