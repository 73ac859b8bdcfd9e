#pragma once

#include "base/log_capture.h"
#include "base/temporary_folder.h"
#include "tools/tour/driver.h"

namespace Testing {

/// One line of the analytics file. Values are texts: "true", "3", "0.5", "win".
struct AnalyticsEvent {
    std::string Name;
    Base::OrderedMap<std::string, std::string> Parameters;
};

/// The driver of the real game as a base or member of a fixture, with a view of what the game has reported.
class GameHarness : public Tour::Driver {
public:
    using Driver::Driver;

    /// One more player, on this one's clock and console. Stepping either steps both.
    std::unique_ptr<GameHarness> AddPlayer() const { return std::make_unique<GameHarness>(this); }

    /// From the analytics file, so those of earlier runs too. With no name, all of them.
    std::vector<AnalyticsEvent> Events(std::string_view name = {}) const;
    /// One parameter of each event of that name: `EventValues("loading_steps", "step_name")`.
    Texts EventValues(std::string_view name, const std::string& parameter) const;
};

}  // namespace Testing
