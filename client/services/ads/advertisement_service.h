/*
 * Defines how the game asks for an ad and gets one answer back, whichever module shows it. The
 * service keeps its modules in an ordered map, and a show that waits for its result sits in a
 * single pending slot with the caller's callback. A module may answer from another thread, so the
 * result goes into an `Answer` guarded by a mutex, and the frame update gives the service a place
 * on the main thread to deliver it. `Dispose` takes the service off the frame update again.
 */
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "client/services/frame_update/update_manager.h"

namespace Platform {
class ISettingsStore;
}

namespace Code::Services {

class IAnalyticsService;
class IDelayAwaiter;

enum class AdModuleName { Undefined = 0, EngineAds = 1, PartnerAds = 2, AdNetwork = 3 };
// `Failed` is zero, so a value-initialized result does not read as a watched ad.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
using ShowCallback = std::function<void(ShowResult)>;

class IAdvertisementServiceConfig {
public:
    virtual ~IAdvertisementServiceConfig() = default;

    virtual Engine::Ref<Engine::Node> PartnerAdsControllerTemplate() const = 0;
    virtual Engine::Ref<Engine::Node> AdNetworkInitializationTemplate() const = 0;
    virtual bool TestMode() const = 0;
    virtual bool Disabled() const = 0;
    virtual std::string GetGameId() const = 0;
};

class AdvertisementServiceConfig final : public IAdvertisementServiceConfig {
public:
    static void Describe(Engine::Schema<AdvertisementServiceConfig>& schema);

    Engine::Ref<Engine::Node> PartnerAdsControllerTemplate() const override { return _partnerAdsController; }
    Engine::Ref<Engine::Node> AdNetworkInitializationTemplate() const override { return _adNetworkTemplate; }
    bool TestMode() const override { return _testMode; }
    bool Disabled() const override { return _disabled; }
    std::string GetGameId() const override { return _androidGameIid; }

private:
    bool _disabled = false;
    std::string _androidGameIid;
    std::string _IOSGameIid;
    // Starts true, so ads stay in test mode until the configuration data turns it off.
    bool _testMode = true;
    Engine::Ref<Engine::Node> _partnerAdsController;
    Engine::Ref<Engine::Node> _adNetworkTemplate;
};

/// One source of ads for the `AdvertisementService`.
class AdModule {
public:
    virtual ~AdModule() = default;

    virtual AdModuleName Name() const = 0;
    virtual void Initialize(const IAdvertisementServiceConfig& config) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    /// May call back on any thread.
    virtual void Show(const std::string& placementId, ShowCallback callback) = 0;

protected:
    // For the derived module to call once it is ready to work. That may be after `Initialize` has
    // returned, since `Initialize` gives no result to wait for.
    void OnInitialized() { _initialized = true; }

    bool _initialized = false;
};

/// Shows ads through pluggable modules. The game ships no module, and uses `IAdNetworkManager` instead.
class IAdvertisementService : public Core::IInitializable {
public:
    /// `Undefined` asks every module.
    virtual bool IsReady(const std::string& placementId, AdModuleName moduleName) const = 0;
    /// Calls back on the main thread; with `Failed`, at once, when no module can show.
    virtual void Show(const std::string& placementId, ShowCallback callback) = 0;
};

class AdvertisementService : public IAdvertisementService,
                             public IUpdatable,
                             public Engine::IDisposable,
                             public Base::TaskScope {
public:
    static constexpr const char* ENGINE_ADS_DAILY_COUNT = "engine_ads_daily_count";
    static constexpr const char* ENGINE_ADS_DAILY_COUNT_RESET_DATE = "engine_ads_daily_count_reset_date";

    // Only stores the config. The injected members are not set here, so work that needs them
    // belongs in `Initialize`.
    explicit AdvertisementService(std::shared_ptr<const IAdvertisementServiceConfig> config)
        : _config(std::move(config)) {}

    static void Describe(Engine::Schema<AdvertisementService>& schema);

    bool Initialized() const final { return _initialized; }
    Base::Task<Result> Initialize() final;
    // The updating service is given a raw `this`, so the service has to leave it before it is
    // destroyed.
    void Dispose() final { _updatingService->Remove(this); }

    bool IsReady(const std::string& placementId, AdModuleName moduleName) const final;
    void Show(const std::string& placementId, ShowCallback callback) final;
    void OnUpdate(float deltaTime) final;

protected:
    // Protected so that a derived service can fill it. It starts empty.
    Base::OrderedMap<AdModuleName, std::shared_ptr<AdModule>> _modules;

private:
    /// Where a module leaves its answer, from any thread and at any time.
    struct Answer {
        // Hold this for each read or write of `Result`, since the module's thread and the main
        // thread can meet here.
        std::mutex Mutex;
        // Empty until the module answers, which keeps "no answer yet" apart from `Failed`.
        std::optional<ShowResult> Result;
    };

    struct PendingShow {
        AdModuleName Module;
        std::string Placement;
        ShowCallback Callback;
        // Shared, so that a module's callback can own it too and still write to live memory after
        // the pending show is gone.
        std::shared_ptr<Answer> Outcome;
    };

    void LoadDailyCounter();
    bool TryShow(AdModuleName moduleName, const ShowCallback& callback, const std::string& placementId);

    const std::shared_ptr<const IAdvertisementServiceConfig> _config;
    Engine::Injected<IFrameUpdatingService> _updatingService;
    Engine::Injected<IAnalyticsService> _analyticsService;
    Engine::Injected<IDelayAwaiter> _delayAwaiter;
    Engine::Injected<Platform::ISettingsStore> _settings;
    // One slot, so at most one show waits for its answer; empty when none does.
    std::optional<PendingShow> _pendingShow;
    int _engineAdsShowsCounter = 0;
    bool _initialized = false;
};

}  // namespace Code::Services
