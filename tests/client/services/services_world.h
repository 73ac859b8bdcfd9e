#pragma once

#include "base/temporary_folder.h"
#include "client/network/backend/player_storage.h"
#include "client/services/stats/project_stats_provider.h"
#include "platform/application/application.h"
#include "platform/application/random.h"
#include "platform/settings/settings_store.h"
#include "tests/client/services/analytics/analytics_world.h"

namespace Testing {

/// A device whose version and system a test chooses, and which keeps the addresses that it is asked to open.
struct ScriptedApplication final : Platform::IApplication {
    std::string Version() const override { return VersionText; }
    std::string OperatingSystem() const override { return SystemText; }
    Platform::SystemLanguage Language() const override { return Platform::SystemLanguage::English; }
    bool IsInternetReachable() const override { return true; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    void SetScreenSleepAllowed(bool /*allowed*/) override {}
    void Quit() override {}
    const Base::Signal<>& OnQuit() const override { return Quitting; }

    std::string VersionText = "1.2";
    std::string SystemText = "Linux";
    std::vector<std::string> OpenedUrls;
    Base::Signal<> Quitting;
};

/// The part of `ServicesWorld` that outlives its scenes.
struct ScriptedDevice {
    /// What a new run would find, were this one killed now.
    Platform::SettingsStore OnDisk() const { return Platform::SettingsStore(Folder / "settings"); }

    Base::TemporaryFolder Folder;
    Platform::SettingsStore Store{Folder / "settings"};
    ScriptedApplication Application;
    Platform::Random Random{1};
};

/// A world with running analytics, the statistics, the profile's storage and a settings file. A test binds the rest.
class ServicesWorld : public ScriptedDevice, public AnalyticsWorld {
public:
    ServicesWorld() {
        Services().Bind<Platform::ISettingsStore>().ToInstance(Store);
        Services().Bind<Platform::IApplication>().ToInstance(Application);
        Services().Bind<Platform::IRandom>().ToInstance(Random);
        Services()
            .Bind<Code::Network::IClientPlayerStorage>()
            .To<Code::Network::PlayerStorage, Platform::ISettingsStore>();
        Services().Bind<Code::Services::IProjectStatsProvider>().To<Code::Services::ProjectStatsProvider>();
        Analytics().Initialize();
        Kit().Take();
        Log.Clear();
    }

    template <class T>
    T& Get() {
        return Services().Resolve<T>();
    }

    /// Binds a configuration asset, given as its path or as JSON text.
    template <class Contract, class Asset>
    void Configure(std::string source) {
        if (source.starts_with('{')) {
            const std::string path = fmt::format("{}.json", Base::TypeName<Asset>());
            World.Assets().AddFile(path, std::exchange(source, path));
        }
        Services().Bind<Contract>().ToInstance(World.Assets().Load<Asset>(source));
    }

    Shared::Data::Player& NewProfile() {
        const auto player = std::make_shared<Shared::Data::Player>();
        Get<Code::Network::IClientPlayerStorage>().Set(player);
        return *player;
    }
};

}  // namespace Testing
