#pragma once

#include <deque>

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

/// Servers that accept a connection after as many milliseconds as their port's number, and never say a word.
class DistantServers final : public Platform::IUdpTransport {
public:
    std::unique_ptr<Platform::IUdpHost> CreateHost(const Platform::UdpTimings&) override {
        return std::make_unique<Host>(*this);
    }
    std::vector<Platform::IpAddress> Resolve(const std::string& hostName) override {
        return hostName == "nowhere" ? std::vector<Platform::IpAddress>() : std::vector{Platform::kLoopbackAddress};
    }

    std::vector<int> CalledPorts;
    int OpenSockets = 0;
    int MostOpenSockets = 0;

private:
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
