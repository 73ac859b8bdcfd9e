/*
 * Passes analytics reports on to the registered modules. `Initialize` builds those modules from
 * the configuration; a report made while none is registered reaches nobody and is not stored here.
 * The `ReportEvent` overloads differ in how they choose modules: some take a mask of types, the
 * others go through the whole map. The loading, battle and room flow trackers turn a step or an
 * error into an event with a time and send it the same way.
 */
#include "client/services/analytics/analytics_service.h"

#include "client/services/analytics/metrics_sdk.h"
#include "client/services/analytics/metrics_sdk_module.h"
#include "engine/engine.h"

namespace Code::Services {
namespace {

std::string StepNameIn(const EventParameters& parameters) {
    const AnalyticsValue* step = parameters.Find(AnalyticsParameters::STEP_NAME);
    // The value is a variant, so `std::visit` formats whichever type it holds. A missing step name
    // gives an empty string.
    return step ? std::visit([](const auto& value) { return fmt::to_string(value); }, *step) : "";
}

}  // namespace

void AnalyticsService::Describe(Engine::Schema<AnalyticsService>& schema) {
    schema.Inject(&AnalyticsService::_config, &AnalyticsService::_kit, &AnalyticsService::_world);
}

Base::Task<bool> AnalyticsService::Initialize() {
    co_await SetModuleConfigs(_config->GetModuleConfigs());
    // Set after the modules are in place. It does not tell whether any were: with each entry
    // disabled or rejected, the result is still true.
    _initialized = true;
    co_return true;
}

Base::Task<> AnalyticsService::SetModuleConfigs(std::optional<std::vector<AnalyticsModuleInfo>> configs) {
    // Used only when there is no list at all. It has no template, so it leads to the placeholder
    // SDK. An empty list is still a list and registers nothing.
    const AnalyticsModuleInfo placeholder{.type = AnalyticsModuleType::MetricsSdk, .enabled = true};
    for (const AnalyticsModuleInfo& info : configs.value_or(std::vector{placeholder})) {
        if (info.enabled) TryRegisterModule(info);
    }
    co_return;
}

void AnalyticsService::TryRegisterModule(const AnalyticsModuleInfo& info) {
    // `MetricsSdk` is the one type that can be built here; entries of other types are passed over
    // without a log line.
    if (info.type != AnalyticsModuleType::MetricsSdk) return;
    if (const auto module = TryCreateModule(info.sceneNode.Get())) {
        // Set before the module joins the map, so the debug choice is in force by the first
        // report.
        module->SetDebug(info.debug);
        _modules.Set(info.type, module);
    }
}

// Puts the SDK's node under the project root first and then wraps the kit in a module. Without a
// template it creates a placeholder and carries on. A template that lacks the component gives
// null, and the caller then registers nothing.
std::shared_ptr<IAnalyticsModule> AnalyticsService::TryCreateModule(const Engine::Node* kitTemplate) {
    Engine::Node& project = _world->Project().Root();
    if (!kitTemplate) {
        project.CreateChild("MetricsSdk").AddComponent<PlaceholderMetricsSdk>();
        Base::Log::Error("[MetricsSdkModule] Instance SceneNode is not set in config! Created placeholder.");
    } else if (kitTemplate->GetComponent<MetricsSdk>()) {
        _world->Instantiate(*kitTemplate, &project);
    } else {
        Base::Log::Error("[MetricsSdkModule] Instance SceneNode has no component MetricsSdk!");
        return nullptr;
    }
    return std::make_shared<MetricsSdkModule>(*_kit);
}

std::vector<std::shared_ptr<IAnalyticsModule>> AnalyticsService::ModulesIn(AnalyticsModuleType mask) const {
    std::vector<std::shared_ptr<IAnalyticsModule>> modules;
    for (const auto& [kind, module] : _modules) {
        // True when the module's type has no bit outside the mask. With mask 3, type 2 gives 2 &
        // ~3 = 0 and is in, while type 4 gives 4 and is out.
        const bool isInside = (static_cast<int>(kind) & ~static_cast<int>(mask)) == 0;
        // `Undefined` is 0, and no real type fits inside an empty mask, so "every module" needs
        // its own test.
        if (isInside || mask == AnalyticsModuleType::Undefined) modules.push_back(module);
    }
    return modules;
}

void AnalyticsService::ReportEvent(const std::string& eventName, bool sendDefaultParameters) {
    ReportEvent(eventName, sendDefaultParameters, AnalyticsModuleType::Undefined);
}

void AnalyticsService::ReportEvent(const std::string& eventName, bool sendDefaultParameters,
                                   AnalyticsModuleType moduleType) {
    for (const auto& module : ModulesIn(moduleType)) {
        module->ReportEvent(eventName, sendDefaultParameters, /*sendBuffer=*/false);
    }
}

void AnalyticsService::ReportEvent(const std::string& eventName, const std::string& parameter,
                                   const AnalyticsValue& value, bool sendDefaultParameters, bool sendBuffer) {
    for (const auto& module : _modules.Values()) {
        // A module that is not ready is skipped, and the event is not kept for it here.
        if (module->IsReady()) module->ReportEvent(eventName, parameter, value, sendDefaultParameters, sendBuffer);
    }
}

void AnalyticsService::ReportEvent(const std::string& eventName, const std::string& parameter,
                                   const AnalyticsValue& value, bool sendDefaultParameters,
                                   AnalyticsModuleType moduleType) {
    // The last argument selects the overload: a `bool` goes to the one that walks all modules, a
    // type to the one that filters. A scoped enum does not convert to `bool`, so the two cannot be
    // mixed up.
    if (moduleType == AnalyticsModuleType::Undefined) {
        ReportEvent(eventName, parameter, value, sendDefaultParameters, /*sendBuffer=*/false);
    } else {
        ReportEvent(eventName, EventParameters{{parameter, value}}, sendDefaultParameters, moduleType);
    }
}

void AnalyticsService::ReportEvent(const std::string& eventName, const EventParameters& parameters,
                                   bool sendDefaultParameters, bool sendBuffer) {
    // `eventName` is a `std::string`, so this compares the text and not the pointer.
    if (eventName == AnalyticsEvents::LOADING_STEPS) {
        Base::Log::Info("LOADING STEP: {}, active modules: {}", StepNameIn(parameters), _modules.size());
    }
    for (const auto& module : _modules.Values()) {
        module->ReportEvent(eventName, parameters, sendDefaultParameters, sendBuffer);
    }
}

void AnalyticsService::ReportEvent(const std::string& eventName, const EventParameters& parameters,
                                   bool sendDefaultParameters, AnalyticsModuleType moduleType) {
    if (moduleType == AnalyticsModuleType::Undefined) {
        ReportEvent(eventName, parameters, sendDefaultParameters, /*sendBuffer=*/false);
        return;
    }
    for (const auto& module : ModulesIn(moduleType)) {
        module->ReportEvent(eventName, parameters, sendDefaultParameters, /*sendBuffer=*/false);
    }
}

void AnalyticsService::SetDefaultParameter(const std::string& parameterName, const AnalyticsValue& value) {
    for (const auto& module : _modules.Values()) module->SetDefaultParameter(parameterName, value);
}

void AnalyticsService::ClearDefaultParameters() {
    for (const auto& module : _modules.Values()) module->ClearDefaultParameters();
}

void AnalyticsService::ReportProgressState(const std::string& state) {
    // `insert` tells whether the name is new, so each loading step goes out once, however often it
    // is reported. It counts as sent even if no module was registered at the time. The start time
    // 0 makes `TIME` the clock reading itself.
    if (_loadingStepNamesSent.insert(state).second) ReportStep(AnalyticsEvents::LOADING_STEPS, state, 0);
}

void AnalyticsService::ReportProgressError(const std::string& step, const std::string& errorMessage) {
    // Errors are not filtered for repeats, so the same failure can be reported again on each
    // retry.
    ReportError(AnalyticsEvents::LOADING_ERROR, step, errorMessage, 0);
}

void AnalyticsService::ReportBattleProgressState(const std::string& state) {
    // Must come before `ReportStep`, which subtracts this time. If the button is pressed at 120
    // and a later step comes at 123.5, that step carries a `TIME` of 3.5.
    if (state == BattleLoadingStepNames::START_BUTTON) _startBattleLoadingTime = Now();
    ReportStep(AnalyticsEvents::BATTLE_LOADING_STEPS, state, _startBattleLoadingTime);
}

void AnalyticsService::ReportBattleProgressError(const std::string& step, const std::string& errorMessage) {
    ReportError(AnalyticsEvents::BATTLE_LOADING_ERROR, step, errorMessage, _startBattleLoadingTime);
}

void AnalyticsService::ReportRoomFlowInitializationState(const std::string& state) {
    if (state == RoomFlowInitializationStepNames::SERVICES_INITIALIZATION_START) {
        _startRoomFlowInitializationTime = Now();
    }
    ReportStep(AnalyticsEvents::ROOM_FLOW_INITIALIZATION_STEPS, state, _startRoomFlowInitializationTime);
}

void AnalyticsService::ReportRoomFlowInitializationError(const std::string& step, const std::string& errorMessage) {
    // Uses the start time of the last room flow and does not reset it, so steps after an error
    // stay on the same scale.
    ReportError(AnalyticsEvents::ROOM_FLOW_INITIALIZATION_ERROR, step, errorMessage, _startRoomFlowInitializationTime);
}

void AnalyticsService::ReportPurchase(const std::string& productId, const std::string& currencyCode, double price,
                                      const std::string& receiptData, AnalyticsModuleType moduleType) {
    // A purchase without a product is logged and dropped before it reaches a module.
    if (productId.empty()) {
        Base::Log::Error("[AnalyticsService] Product is null!");
        return;
    }
    for (const auto& module : ModulesIn(moduleType)) {
        module->ReportPurchaseEvent(productId, currencyCode, price, receiptData);
    }
}

// The world's clock, not the time of day. Start times and step times must both come from here for
// their difference to mean anything.
float AnalyticsService::Now() const {
    return _world->GetClock().Time();
}

void AnalyticsService::ReportStep(const std::string& eventName, const std::string& step, float startTime) {
    const EventParameters parameters{{AnalyticsParameters::TIME, Now() - startTime},
                                     {AnalyticsParameters::STEP_NAME, step}};
    // Steps ask for `sendBuffer`, while `ReportError` does not. Both attach the default
    // parameters.
    ReportEvent(eventName, parameters, /*sendDefaultParameters=*/true, /*sendBuffer=*/true);
}

void AnalyticsService::ReportError(const std::string& eventName, const std::string& step,
                                   const std::string& errorMessage, float startTime) {
    const EventParameters parameters{{AnalyticsParameters::STEP_NAME, step},
                                     {AnalyticsParameters::ERROR_DESCRIPTION, errorMessage},
                                     {AnalyticsParameters::TIME, Now() - startTime}};
    ReportEvent(eventName, parameters, /*sendDefaultParameters=*/true, /*sendBuffer=*/false);
}

}  // namespace Code::Services
