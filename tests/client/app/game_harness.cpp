/*
 * Reads the analytics file back, one JSON record per line, and turns the parameter values into
 * texts so that tests can compare them as strings.
 */
#include "tests/client/app/game_harness.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/data/data.h"

namespace Testing {
namespace {

// Only flags, numbers and strings have a text of their own. Lists and objects come out as "null",
// just like a real null.
std::string ToText(const Engine::Data& data) {
    if (const auto* flag = std::get_if<bool>(&data.Value)) return fmt::to_string(*flag);
    if (const auto* number = std::get_if<double>(&data.Value)) return fmt::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&data.Value)) return *text;
    return "null";
}

AnalyticsEvent ParseEvent(const std::string& line) {
    const Engine::Data record = Engine::Data::Parse(line, "analytics.jsonl");
    AnalyticsEvent event{ToText(*record.Find("event"))};
    for (const auto& [name, value] : std::get<Engine::Data::Object>(record.Find("parameters")->Value)) {
        event.Parameters.Add(name, ToText(value));
    }
    return event;
}

}  // namespace

// Reads the file anew on each call, so events logged since the last call are included. A file that
// can't be opened gives an empty list.
std::vector<AnalyticsEvent> GameHarness::Events(std::string_view name) const {
    std::vector<AnalyticsEvent> events;
    std::ifstream file(DataFolder / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        if (AnalyticsEvent event = ParseEvent(line); name.empty() || event.Name == name) events.push_back(event);
    }
    return events;
}

GameHarness::Texts GameHarness::EventValues(std::string_view name, const std::string& parameter) const {
    Texts values;
    for (const AnalyticsEvent& event : Events(name)) values.push_back(event.Parameters.At(parameter));
    return values;
}

}  // namespace Testing
