/*
 * Puts the real analytics service in a test world whose kit turns what it's told into plain
 * strings. A test calls the service through `Analytics()`, the service reports to the bound
 * `EventLines`, and the test drains the result with `Kit().Take()`. Revenue and start settings are
 * kept apart from the lines, in public fields.
 */
#pragma once

#include <fmt/format.h>

#include "client/services/analytics/analytics_service.h"
#include "client/services/lifecycle/kit_keys.h"
#include "client/services/register_types.h"
#include "tests/support/test_world.h"

namespace Testing {

/// Keeps each event as a line: "gdpr success=true".
class EventLines final : public Platform::IAnalyticsKit {
public:
    void Start(const Platform::AnalyticsKitSettings& settings) override { Settings = settings; }
    // False until `Start` has stored its settings, since the stored settings are the only flag.
    bool IsInitialized() const override { return Settings.has_value(); }
    void ReportEvent(const std::string& name, const Platform::AnalyticsParameters& parameters) override {
        std::string& line = _lines.emplace_back(name);
        for (const auto& [key, value] : parameters) {
            // The value is a variant, so the generic lambda formats whichever type it holds.
            std::visit([&](const auto& held) { line += fmt::format(" {}={}", key, held); }, value);
        }
    }
    void ReportRevenue(const Platform::Revenue& revenue) override { Revenues.push_back(revenue); }
    // Leaves a mark among the events, so a test can check what was reported before the flush and
    // what came after.
    void SendEventsBuffer() override { _lines.emplace_back("(sent)"); }

    // Empties the list as it returns it, so a second call gives just the lines added since the
    // first.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

    std::optional<Platform::AnalyticsKitSettings> Settings;
    std::vector<Platform::Revenue> Revenues;

private:
    std::vector<std::string> _lines;
};

/// A world with the real analytics service, not yet initialised, in front of `EventLines`.
class AnalyticsWorld : public TestWorld {
public:
    using Lines = std::vector<std::string>;

    AnalyticsWorld() : TestWorld(TypesWith(Code::Services::RegisterTypes)) {
        using namespace Code::Services;
        // Bound under both types, so `Kit()` reaches the same object that the service reports to.
        Services().Bind<Platform::IAnalyticsKit, EventLines>().To<EventLines>();
        Services().Bind<KitKeys>().ToInstance(std::make_shared<KitKeys>("analytics-key", "ad-key"));
        Services().Bind<IAnalyticsService>().To<AnalyticsService>();
        Services().Bind<IAnalyticsConfiguration>().ToFactory([this](Engine::Container&) {
            return World.Assets().Load<AnalyticsConfiguration>("config/analytics.json");
        });
    }

    Code::Services::IAnalyticsService& Analytics() { return Services().Resolve<Code::Services::IAnalyticsService>(); }
    EventLines& Kit() { return Services().Resolve<EventLines>(); }
};

}  // namespace Testing
