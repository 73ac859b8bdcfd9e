/*
 * Maps a time to a number through keys sorted by time, in steps, in straight lines or smoothly.
 * The constructor sorts the keys and works out the slopes once, so data may list keys in any order
 * and evaluation only reads. Outside the keys, the first or last value holds.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/errors.h"
#include "engine/data/schema.h"

namespace Engine {
namespace {

// Two keys at the same time count as flat, which avoids dividing by zero.
float Rise(const Curve::Key& from, const Curve::Key& to) {
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0.0f;
}

// The harmonic mean is flat at a peak and never steep enough to overshoot.
float SlopeBetween(float before, float after) {
    // Slopes of 1 and 3 give 1.5, while 1 and -1, the two sides of a peak, give 0.
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

// The whole text has to be a number, so "0.5s" fails. `from_chars` accepts "inf" and "nan", hence
// the check for a finite time.
float KeyTime(std::string_view text, const DataReader& key) {
    float time = 0.0f;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), time);
    if (error != std::errc() || end != text.end() || !std::isfinite(time)) key.Fail("a key's time must be a number");
    return time;
}

}  // namespace

Curve::Curve(float constant) : Curve({{0.0f, constant}}, Ease::Step) {}

// `_slopes` takes its size from `_keys`, so `_keys` must be declared before it.
Curve::Curve(std::vector<Key> keys, Ease ease) : _keys(std::move(keys)), _slopes(_keys.size()), _ease(ease) {
    if (_keys.empty()) throw Base::ArgumentError("A curve needs at least one key");
    // Keys at the same time keep their given order and make a jump: the last of them holds from
    // that time on.
    std::ranges::stable_sort(_keys, {}, &Key::Time);
    // The first and last slopes stay 0, so a smooth curve starts and ends at rest unless
    // `CloseLoop` changes them.
    for (std::size_t i = 1; i + 1 < _keys.size(); ++i) {
        _slopes[i] = SlopeBetween(Rise(_keys[i - 1], _keys[i]), Rise(_keys[i], _keys[i + 1]));
    }
}

Curve Curve::Read(const DataReader& reader, Ease ease, const std::function<float(const DataReader&)>& number) {
    std::vector<Key> keys;
    if (reader.IsList()) {
        const std::vector<DataReader> items = reader.Items();
        // Three items fall at 0, 0.5 and 1. The minimum of 1 keeps a single item from dividing by
        // zero.
        const float intervals = std::max(1.0f, static_cast<float>(items.size()) - 1.0f);
        for (const DataReader& item : items)
            keys.push_back({static_cast<float>(keys.size()) / intervals, number(item)});
    } else if (reader.IsObject()) {
        for (const auto& [time, value] : reader.Entries()) {
            if (time == "ease") {
                ease = value.Read<Ease>();
            } else {
                keys.push_back({KeyTime(time, value), number(value)});
            }
        }
    } else {
        keys.push_back({0.0f, number(reader)});
    }
    if (keys.empty()) reader.Fail("a curve needs at least one key");
    return Curve(std::move(keys), ease);
}

void Curve::CloseLoop() {
    if (_keys.size() < 3 || _keys.front().Value != _keys.back().Value) return;
    // The end and the start are the same moment of a loop, so they share a slope made from the
    // last and first intervals. Left at 0, the motion would halt at each wrap.
    _slopes.front() = _slopes.back() =
        SlopeBetween(Rise(_keys[_keys.size() - 2], _keys.back()), Rise(_keys[0], _keys[1]));
}

float Curve::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin()) return next->Value;
    const auto index = static_cast<std::size_t>(next - _keys.begin()) - 1;
    const Key& from = _keys[index];
    if (next == _keys.end() || _ease == Ease::Step) return from.Value;

    // Above zero, since `from.Time <= time < next->Time`.
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    if (_ease == Ease::Linear) return std::lerp(from.Value, next->Value, t);

    // The bend is 0 at both keys, so the curve still passes through them. With both slopes 0 only
    // the easing below is left: t = 0.25 gives 0.15625 of the way.
    const float bend = t * (1.0f - t) * ((1.0f - t) * _slopes[index] - t * _slopes[index + 1]);
    return std::lerp(from.Value, next->Value, t * t * (3.0f - 2.0f * t)) + span * bend;
}

void DataTraits<Curve>::Read(const DataReader& reader, Curve& curve) {
    curve = Curve::Read(reader, Curve::Ease::Smooth, &DataReader::Read<float>);
}

}  // namespace Engine
