/*
 * Binds the services of a Platform::Device, or the caller's replacements, into the project
 * container of an Engine::World, installs the network layer on them and loads a scene named Room
 * that holds the room API. What belongs to the scene is looked up through Service and changes with
 * ReplaceScene, while the connection status belongs to the project and stays. Analytics calls come
 * back to the client itself, which keeps them in plain containers for a test to read.
 */
#pragma once

#include <atomic>
#include <map>

#include "client/network/configuration/network_analytics.h"
#include "client/network/network_installer.h"
#include "client/network/register_types.h"
#include "client/network/room/connection_status_provider.h"
#include "client/network/room/room_api.h"
#include "client/network/room/session_provider.h"
#include "platform/device.h"
#include "tests/support/test_world.h"

namespace Testing {

/// The network layer as the game wires it, with a room API in a scene of its own. The test moves time and the world.
class NetworkClient final : private Code::Network::INetworkAnalytics {
public:
    struct Options {
        Code::Network::NetworkSettings Settings;
        Platform::UdpSettings Udp;
        // In place of the device's own.
        Platform::IHttpClient* Http = nullptr;
        // Borrowed, like Http: the container refers to the object itself, so it has to outlive the
        // client.
        Platform::IUdpTransport* Transport = nullptr;
    };

    explicit NetworkClient(const Options& options) : Device({.Udp = options.Udp}) {
        Engine::Container& project = World.Project().GetContainer();
        project.Bind<Platform::IApplication>().ToInstance(Device.Application);
        project.Bind<Platform::ISettingsStore>().ToInstance(Device.Settings);
        project.Bind<Platform::IHttpClient>().ToInstance(options.Http ? *options.Http : Device.Http);
        project.Bind<Platform::IUdpTransport>().ToInstance(options.Transport ? *options.Transport : Device.Udp);
        // The base is private, so this conversion compiles only inside the class.
        project.Bind<INetworkAnalytics>().ToInstance(static_cast<INetworkAnalytics&>(*this));
        Code::Network::InstallNetwork(project, options.Settings);
        // The handler holds its own share of the counter, so it touches nothing else of this
        // object when it is raised.
        _disconnects = Status().OnDisconnectedFromRoom().Connect([count = Disconnects] { ++*count; });

        World.Assets().AddFile("scenes/room.json", "{}");
        ReplaceScene();
    }

    template <class T>
    T& Service() {
        // The scene is looked up on each call, so a reference obtained before ReplaceScene belongs
        // to the old scene and must not be used after it.
        return World.FindScene("Room")->GetContainer().Resolve<T>();
    }
    Code::Network::IRoomApi& Room() { return Service<Code::Network::IRoomApi>(); }
    Code::Network::IConnectionStatusProvider& Status() {
        return World.Project().GetContainer().Resolve<Code::Network::IConnectionStatusProvider>();
    }

    /// With a new session, as before every battle.
    Base::Task<> Connect(int gameParametersId, const std::string& name) {
        // Set before Connect, so that the attempt runs under the new session. Connect(1, "Ann")
        // passes "Ann-id" as the id and "Ann" as the name.
        Service<Code::Network::ICurrentSessionProvider>().SetSessionId(Base::Guid::NewGuid());
        return Room().Connect(gameParametersId, name + "-id", name);
    }

    /// Ends the room API with its scene, and makes another.
    void ReplaceScene() {
        // The constructor's call finds no scene yet and skips the unloading.
        if (World.FindScene("Room")) World.UnloadScene("Room");
        World.LoadScene("Room");
        World.Frame();
        World.FindScene("Room")->GetContainer().Bind<Code::Network::IRoomApi>().To<Code::Network::RoomApi>();
    }

    /// How often `OnDisconnectedFromRoom` was raised.
    const std::shared_ptr<std::atomic<int>> Disconnects = std::make_shared<std::atomic<int>>();
    std::map<std::string, Platform::AnalyticsValue> DefaultParameters;
    std::vector<std::string> ProgressReports;
    Platform::Device Device;
    // Declared after Device and the recorded reports, so it is destroyed before them: its
    // containers refer to the device's services and to this object.
    Engine::World World{Base::AssetsPath(), TypesWith(Code::Network::RegisterTypes)};

private:
    void SetDefaultParameter(const std::string& name, const Platform::AnalyticsValue& value) override {
        DefaultParameters[name] = value;
    }
    void ReportProgressState(const std::string& state) override { ProgressReports.push_back(state); }
    void ReportProgressError(const std::string& step, const std::string& error) override {
        // Errors share one list with the plain states, so their order is kept. Step "join" with
        // error "late" is stored as "join: late".
        ProgressReports.push_back(step + ": " + error);
    }

    Base::Connection _disconnects;
};

}  // namespace Testing
