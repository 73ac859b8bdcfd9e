/*
 * Takes events, progress steps, errors and purchases from the game and passes them on to a set of
 * analytics modules. `SetModuleConfigs` turns the configured infos into modules, which are kept by
 * type in one map; a report then goes to the modules that its mask selects, or leaves the choice
 * to the service in the forms without a mask. The three progress flows, start-up, battle and room,
 * share the step and error helpers and differ in the moment they are timed from. The battle and
 * room flows therefore need their starting step reported before the others.
 */
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/network/configuration/network_analytics.h"
#include "client/services/analytics/analytics_configuration.h"
#include "client/services/analytics/analytics_module.h"
#include "client/services/analytics/analytics_names.h"

namespace Code::Services {

/// The way of every analytics event. Before `Initialize`, reports go nowhere. Main thread only.
///
/// The steps of start-up, `ReportProgressState`, are timed from the start of the application and sent once in a run.
class IAnalyticsService : public Network::INetworkAnalytics {
public:
    virtual Base::Task<bool> Initialize() = 0;

    virtual void ReportEvent(const std::string& eventName, bool sendDefaultParameters) = 0;
    // The type of the last argument picks the form: an `AnalyticsModuleType` selects the target
    // modules, while a bool in the longer forms is `sendBuffer`. Here the bool before it still
    // asks for the default parameters.
    virtual void ReportEvent(const std::string& eventName, bool sendDefaultParameters,
                             AnalyticsModuleType moduleType) = 0;
    /// The one form that leaves out a module that is not ready.
    virtual void ReportEvent(const std::string& eventName, const std::string& parameter, const AnalyticsValue& value,
                             bool sendDefaultParameters, bool sendBuffer) = 0;
    virtual void ReportEvent(const std::string& eventName, const std::string& parameter, const AnalyticsValue& value,
                             bool sendDefaultParameters, AnalyticsModuleType moduleType) = 0;
    virtual void ReportEvent(const std::string& eventName, const EventParameters& parameters,
                             bool sendDefaultParameters, bool sendBuffer) = 0;
    virtual void ReportEvent(const std::string& eventName, const EventParameters& parameters,
                             bool sendDefaultParameters, AnalyticsModuleType moduleType) = 0;
    /// A parameter's name would pass for the flag.
    void ReportEvent(const std::string& eventName, const char* parameter) = delete;

    virtual void ClearDefaultParameters() = 0;

    /// A step of loading a battle, timed from the last `START_BUTTON`.
    virtual void ReportBattleProgressState(const std::string& state) = 0;
    virtual void ReportBattleProgressError(const std::string& step, const std::string& errorMessage) = 0;
    /// A step of the room flow, timed from the last `SERVICES_INITIALIZATION_START`.
    virtual void ReportRoomFlowInitializationState(const std::string& state) = 0;
    virtual void ReportRoomFlowInitializationError(const std::string& step, const std::string& errorMessage) = 0;

    // `receiptData` is the store's receipt as text, not a parsed record. `MetricsSdkModule` reads
    // it as JSON, and reports no revenue at all when it is empty.
    virtual void ReportPurchase(const std::string& productId, const std::string& currencyCode, double price,
                                const std::string& receiptData, AnalyticsModuleType moduleType) = 0;
};

class AnalyticsService final : public IAnalyticsService, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<AnalyticsService>& schema);

    bool Initialized() const { return _initialized; }
    Base::Task<bool> Initialize() override;
    /// Registers the enabled modules; with no list at all, the placeholder.
    Base::Task<> SetModuleConfigs(std::optional<std::vector<AnalyticsModuleInfo>> configs);

    using IAnalyticsService::ReportEvent;
    // Declaring these overrides would hide the base's overloads, so the using-declaration brings
    // them back for the sake of the deleted `const char*` form. Without it, `ReportEvent("a",
    // "b")` on this class would compile, with the pointer "b" converted to the flag `true`.
    void ReportEvent(const std::string& eventName, bool sendDefaultParameters) override;
    void ReportEvent(const std::string& eventName, bool sendDefaultParameters, AnalyticsModuleType moduleType) override;
    void ReportEvent(const std::string& eventName, const std::string& parameter, const AnalyticsValue& value,
                     bool sendDefaultParameters, bool sendBuffer) override;
    void ReportEvent(const std::string& eventName, const std::string& parameter, const AnalyticsValue& value,
                     bool sendDefaultParameters, AnalyticsModuleType moduleType) override;
    void ReportEvent(const std::string& eventName, const EventParameters& parameters, bool sendDefaultParameters,
                     bool sendBuffer) override;
    void ReportEvent(const std::string& eventName, const EventParameters& parameters, bool sendDefaultParameters,
                     AnalyticsModuleType moduleType) override;

    void SetDefaultParameter(const std::string& parameterName, const AnalyticsValue& value) override;
    void ClearDefaultParameters() override;

    // This pair and `SetDefaultParameter` come from the network's analytics interface, so network
    // code can report start-up steps without depending on this service.
    void ReportProgressState(const std::string& state) override;
    void ReportProgressError(const std::string& step, const std::string& errorMessage) override;
    void ReportBattleProgressState(const std::string& state) override;
    void ReportBattleProgressError(const std::string& step, const std::string& errorMessage) override;
    void ReportRoomFlowInitializationState(const std::string& state) override;
    void ReportRoomFlowInitializationError(const std::string& step, const std::string& errorMessage) override;

    void ReportPurchase(const std::string& productId, const std::string& currencyCode, double price,
                        const std::string& receiptData, AnalyticsModuleType moduleType) override;

private:
    void TryRegisterModule(const AnalyticsModuleInfo& info);
    std::shared_ptr<IAnalyticsModule> TryCreateModule(const Engine::Node* kitTemplate);
    // A mask can select several modules. The list holds its own shared pointers, so the modules in
    // it stay alive while it is walked, even if `_modules` changes meanwhile.
    std::vector<std::shared_ptr<IAnalyticsModule>> ModulesIn(AnalyticsModuleType mask) const;

    float Now() const;
    // `startTime` is what sets the flows apart: the battle and room flows each have a field for it
    // below, while start-up counts from the start of the application.
    void ReportStep(const std::string& eventName, const std::string& step, float startTime);
    void ReportError(const std::string& eventName, const std::string& step, const std::string& errorMessage,
                     float startTime);

    Engine::Injected<IAnalyticsConfiguration> _config;
    Engine::Injected<Platform::IAnalyticsKit> _kit;
    Engine::Injected<Engine::World> _world;
    // The type is the key, so there is at most one module for each type.
    Base::OrderedMap<AnalyticsModuleType, std::shared_ptr<IAnalyticsModule>> _modules;
    // The moment of the last `START_BUTTON`; 0 until there has been one.
    float _startBattleLoadingTime = 0;
    // The same for the last `SERVICES_INITIALIZATION_START`.
    float _startRoomFlowInitializationTime = 0;
    // Start-up steps already sent, by name, which is how a repeated step is recognised.
    std::set<std::string> _loadingStepNamesSent;
    bool _initialized = false;
};

}  // namespace Code::Services
