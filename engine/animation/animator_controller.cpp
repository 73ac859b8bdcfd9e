/*
 * Builds a controller from data and answers lookups by name. States, parameters, parts, channels
 * and sprites refer to each other by index, so reading turns each name into a position in one of
 * the controller's lists. Those lists only grow while reading, which keeps the indices handed out
 * valid. All state names are entered before any state's body, and transitions come last, so both
 * can refer to any state.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/data/schema.h"
#include "engine/graphics/color.h"

namespace Engine {
namespace {

using Property = AnimatorController::Property;
using Test = AnimatorController::Condition::Test;

/// A name may stand for several properties.
constexpr auto kProperties = std::to_array<std::pair<std::string_view, Property>>({
    {"x", Property::X},
    {"y", Property::Y},
    {"z", Property::Z},
    {"rotation", Property::Rotation},
    {"scale", Property::ScaleX},
    {"scale", Property::ScaleY},
    {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY},
    {"color", Property::Red},
    {"color", Property::Green},
    {"color", Property::Blue},
    {"alpha", Property::Alpha},
    {"active", Property::Active},
    {"sprite", Property::Sprite},
});

// A linear search for the first match, empty when there is none. The projection lets a name be
// compared with one member of each item.
template <class Items, class Value, class Projection = std::identity>
std::optional<std::size_t> IndexOf(const Items& items, const Value& value, Projection projection = {}) {
    const auto found = std::ranges::find(items, value, projection);
    return found == items.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - items.begin()));
}

// Gives the index of an equal item and appends the value only when there is none: "a", "b", "a"
// give 0, 1, 0.
template <class T>
std::size_t Intern(std::vector<T>& items, const T& value) {
    if (const auto index = IndexOf(items, value)) return *index;
    items.push_back(value);
    return items.size() - 1;
}

// Lets data write a single value where a list is allowed, so "idle" reads like ["idle"].
std::vector<DataReader> OneOrMany(const DataReader& reader) {
    return reader.IsList() ? reader.Items() : std::vector{reader};
}

/// "a, b" names two parts.
std::vector<std::string> PartNames(std::string_view list) {
    std::vector<std::string> names;
    std::istringstream text{std::string(list)};
    // Whitespace is skipped only before a name, so any before a comma stays part of the name.
    for (std::string name; std::getline(text >> std::ws, name, ',');) names.push_back(name);
    return names;
}

// Fills the controller it was given, which it holds by reference and which must outlive it.
class ControllerReader {
public:
    explicit ControllerReader(AnimatorController& controller) : _controller(controller) {}

    void Read(const DataReader& reader) {
        reader.AllowOnly({"states", "transitions"});
        const auto states = reader["states"].Entries();
        if (states.empty()) reader.Fail("a controller needs a state");

        // Names first, since a state may lead to a later one.
        for (const auto& [name, state] : states) _controller.States.push_back({.Name = std::string(name)});
        // Entry i of the data goes into `States[i]`, so the list has to start out empty.
        // `ReadState` holds a reference into it, which stays valid because no state is added from
        // here on.
        for (std::size_t i = 0; i < states.size(); ++i) ReadState(states[i].second, _controller.States[i]);
        if (const auto transitions = reader.Find("transitions")) {
            for (const DataReader& transition : transitions->Items()) ReadTransition(transition);
        }
    }

private:
    std::size_t StateNamed(const DataReader& name) const {
        const auto state = _controller.FindState(name.Text());
        if (!state) name.Fail("no state \"" + name.Text() + '"');
        return *state;
    }

    void ReadState(const DataReader& reader, AnimatorController::State& state) {
        reader.AllowOnly({"length", "loop", "next", "drivenBy", "ease", "parts"});
        if (const auto length = reader.Find("length")) state.Length = length->Read<float>();
        // The default length is 1, so only a length from the data can fail here, and the error can
        // point at it.
        if (state.Length <= 0) reader["length"].Fail("expected more than 0");
        if (const auto loop = reader.Find("loop")) state.Loop = loop->Bool();
        if (const auto next = reader.Find("next")) state.Next = StateNamed(*next);
        // Parameters aren't declared anywhere in the data: being named here or in a condition
        // creates them.
        if (const auto pace = reader.Find("drivenBy")) state.DrivenBy = Intern(_controller.Parameters, pace->Text());

        // This easing is the default for the state's curves. A curve with an "ease" key of its own
        // overrides it.
        const auto ease = reader.Find("ease");
        const auto parts = reader.Find("parts");
        if (!parts) return;
        for (const auto& [names, tracks] : parts->Entries()) {
            // Each part named in the key gets its own copy of the tracks.
            for (const std::string& name : PartNames(names)) {
                ReadTracks(tracks, Intern(_controller.Parts, name),
                           ease ? ease->Read<Curve::Ease>() : Curve::Ease::Smooth, state);
            }
        }
    }

    void ReadTracks(const DataReader& reader, std::size_t part, Curve::Ease ease, AnimatorController::State& state) {
        for (const auto& [key, keys] : reader.Entries()) {
            // Checked beforehand, because the loop below would pass over an unknown key in
            // silence.
            if (!IndexOf(kProperties, key, [](const auto& entry) { return entry.first; }))
                keys.Fail("unknown property");
            // The loop goes on after a match: "scale" adds a track for `ScaleX` and one for
            // `ScaleY`, and "color" adds three, all from the same keys.
            for (const auto& [name, property] : kProperties) {
                if (name != key) continue;
                const AnimatorController::Channel channel{part, property};
                // Values that don't blend default to steps, since halfway between sprites 2 and 4
                // lies sprite 3, an unrelated picture.
                Curve curve = Curve::Read(keys, channel.Blends() ? ease : Curve::Ease::Step,
                                          [&](const DataReader& value) { return ReadValue(value, property); });
                if (state.Loop) curve.CloseLoop();
                state.Tracks.push_back({Intern(_controller.Channels, channel), std::move(curve)});
            }
        }
    }

    // Turns the value of one key into the number for one property. A colour is read again for each
    // of its three channels, which keep one component each.
    float ReadValue(const DataReader& value, Property property) {
        switch (property) {
            case Property::Red:
                return value.Read<Color>().R;
            case Property::Green:
                return value.Read<Color>().G;
            case Property::Blue:
                return value.Read<Color>().B;
            case Property::Active:
                return value.Bool() ? 1 : 0;
            case Property::Sprite:
                return ReadSprite(value);
            default:
                return value.Read<float>();
        }
    }

    float ReadSprite(const DataReader& value) {
        // Null stands for "as placed". Its -1 can't be mistaken for a sprite, as indices start at
        // 0.
        if (value.IsNull()) return AnimatorController::Channel::kAsPlaced;
        const std::string& name = value.Text();
        // Only names ending in ".svg" are looked for among the assets. Others may be bare names,
        // which depend on the part's own picture.
        if (name.ends_with(".svg") && !value.Assets().Exists(name)) value.Fail(name + ": no such file");
        // Curves hold floats, which keep an index exact up to 16,777,216.
        return static_cast<float>(Intern(_controller.Sprites, name));
    }

    void ReadTransition(const DataReader& reader) {
        reader.AllowOnly({"from", "to", "when", "fade"});
        AnimatorController::Transition transition{.To = StateNamed(reader["to"])};
        if (const auto from = reader.Find("from")) {
            for (const DataReader& name : OneOrMany(*from)) transition.From.push_back(StateNamed(name));
        }
        if (const auto when = reader.Find("when")) {
            for (const DataReader& condition : OneOrMany(*when)) transition.When.push_back(ReadCondition(condition));
        }
        // A negative fade becomes 0. Without the key, `kDefaultFade` stays.
        if (const auto fade = reader.Find("fade")) transition.Fade = std::max(0.0f, fade->Read<float>());
        _controller.Transitions.push_back(std::move(transition));
    }

    // Splits the text into a name and, if present, a sign and a number. "Speed > 1" gives `Above`
    // with a threshold of 1, and "!Grounded" gives `IsClear`.
    AnimatorController::Condition ReadCondition(const DataReader& reader) {
        std::istringstream words(reader.Text());
        std::string name;
        words >> name;
        const bool negated = name.starts_with('!');
        if (negated) name.erase(0, 1);

        AnimatorController::Condition condition{Intern(_controller.Parameters, name),
                                                negated ? Test::IsClear : Test::IsSet};
        // Catches "Speed>1", which without spaces is read as a single name.
        bool valid = !name.empty() && name.find_first_of("<>=!&") == std::string::npos;
        if (char sign = 0; words >> sign) {
            // The number has to run to the end of the text, so "Speed > 1 2" is refused. So is a
            // comparison of a negated name.
            valid = valid && !negated && (sign == '>' || sign == '<') && words >> condition.Threshold && words.eof();
            condition.Kind = sign == '>' ? Test::Above : Test::Below;
        }
        if (!valid) reader.Fail(R"(expected "Name", "!Name", "Name > 1" or "Name < 1")");
        return condition;
    }

    AnimatorController& _controller;
};

}  // namespace

// Both comparisons are strict, so "Speed > 1" doesn't hold at exactly 1. A negative value counts
// as set.
bool AnimatorController::Condition::HoldsFor(float value) const {
    switch (Kind) {
        case Test::IsSet:
            return value != 0;
        case Test::IsClear:
            return value == 0;
        case Test::Above:
            return value > Threshold;
        case Test::Below:
            return value < Threshold;
    }
    return false;
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(Parameters, name);
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    return IndexOf(States, name, &State::Name);
}

void DataTraits<AnimatorController>::Read(const DataReader& reader, AnimatorController& controller) {
    ControllerReader(controller).Read(reader);
}

}  // namespace Engine
