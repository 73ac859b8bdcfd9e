/*
 * Moves a shown number or image fill gradually to a new value, and raises events when an integer
 * rises or falls. `CountTo` holds the shared flow: it cancels the running count, records the old
 * and new values, lets the subclass's `Count` show the steps between, and shows the exact target
 * last. The subclasses supply `Show` and `Count`.
 */
#include "client/services/widgets/counters.h"

#include <cmath>
#include <limits>

#include "base/numeric.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Code::Services {
namespace {

// The pause between redraws of a fill. Progress comes from the clock, so this affects smoothness
// and not the total duration.
constexpr std::chrono::milliseconds kFillStep{10};

void LogCountingError() {
    Base::Log::Error("Number Counting error: {}", Base::ErrorText());
}

}  // namespace

template <class Value>
Base::Task<> AnimatedCounter<Value>::CountTo(Value value, float countingDuration) {
    if (_initialized && IsCurrent(value)) co_return;
    // Must come before the values change: a running `Count` reads `_previous` and `_current` as it
    // goes, and would mix the old course with the new.
    _count.CancelTasks();
    // A count interrupted on its way from 0 to 100 by a call with 150 starts again from 100, not
    // from the number on screen.
    _previous = std::exchange(_current, value);
    const bool isFirst = !std::exchange(_initialized, true);
    try {
        // The first value has nothing to count from, so it appears at once, as does one with no
        // duration.
        if (!isFirst && countingDuration > 0) co_await Count(_count, countingDuration);
        Show(_current);
    } catch (const Base::OperationCanceled&) {
        if (LogsCancellation()) LogCountingError();
    } catch (const std::exception&) {
        LogCountingError();
    }
}

template <class Value>
void AnimatedCounter<Value>::OnDisable() {
    // A counter disabled midway ends on its target instead of an intermediate value.
    _count.CancelTasks();
    Show(_current);
}

// The member templates are defined in this source file, so a further value type needs its own
// instantiation here.
template class AnimatedCounter<std::int64_t>;
template class AnimatedCounter<float>;

void AnimatedNumberText::Describe(Engine::Schema<AnimatedNumberText>& schema) {
    schema.Field("_text", &AnimatedNumberText::_text)
        .Field("_stepsPerSecondCount", &AnimatedNumberText::_stepsPerSecondCount);
}

Base::Task<> AnimatedNumberText::SetNumber(std::int64_t number, float countingDuration) {
    return CountTo(number, countingDuration);
}

void AnimatedNumberText::Show(std::int64_t number) {
    _text->SetText(std::to_string(number));
}

Base::Task<> AnimatedNumberText::Count(Base::TaskScope& /*count*/, float duration) {
    // At 30 steps per second, 0.5 seconds make 15 steps of 33 ms. With less than one step,
    // `CountTo` shows the target directly.
    const int steps = Base::Truncate(duration * static_cast<float>(_stepsPerSecondCount));
    if (steps < 1) co_return;
    const std::chrono::milliseconds stepTime(Base::Truncate(duration / static_cast<float>(steps) * 1000));
    // Whole-number division drops the remainder: 0 to 100 in 15 steps moves by 6 and reaches 90,
    // and the final `Show` in `CountTo` makes it 100. The subtraction saturates, so distant values
    // cannot overflow.
    const std::int64_t delta = Base::SaturatingSubtract(_current, _previous) / steps;
    for (std::int64_t step = 1; step <= steps; ++step) {
        Show(_previous + delta * step);
        co_await Base::Time::Delay(stepTime);
    }
}

void AnimatedFillingImage::Describe(Engine::Schema<AnimatedFillingImage>& schema) {
    schema.Field("_image", &AnimatedFillingImage::_image);
}

Base::Task<> AnimatedFillingImage::SetValue(float value, float countingDuration) {
    return CountTo(value, countingDuration);
}

bool AnimatedFillingImage::IsCurrent(float value) const {
    const float magnitude = std::max(std::abs(value), std::abs(_current));
    // The tolerance is a millionth of the larger magnitude, so near 0.5 a difference below about
    // 0.0000005 counts as equal. The tiny floor keeps it above zero, without which 0 would not
    // match 0.
    return std::abs(value - _current) < std::max(1e-6f * magnitude, 8 * std::numeric_limits<float>::denorm_min());
}

void AnimatedFillingImage::Show(float value) {
    _image->SetFillAmount(value);
}

Base::Task<> AnimatedFillingImage::Count(Base::TaskScope& /*count*/, float duration) {
    const float start = GetClock().Time();
    // `CountTo` lets only a positive duration through, so the division is sound. After 0.5 of 2
    // seconds progress is 0.25, and a fill going from 0.2 to 0.6 shows 0.3.
    for (float progress = 0; progress <= 1; progress = (GetClock().Time() - start) / duration) {
        Show(Engine::Lerp(_previous, _current, progress));
        co_await Base::Time::Delay(kFillStep);
    }
}

void EventfulValueInt::Describe(Engine::Schema<EventfulValueInt>& schema) {
    schema.Field("_text", &EventfulValueInt::_text)
        .Field("_onPositiveValue", &EventfulValueInt::_onPositiveValue)
        .Field("_onNegativeValue", &EventfulValueInt::_onNegativeValue);
}

// The events follow the direction of change, not the sign: -5 to -3 invokes `_onPositiveValue`.
// The text is written even when no event follows.
void EventfulValueInt::SetValue(int value, bool disableEffects) {
    const int old = std::exchange(_value, value);
    _text->SetText(std::to_string(value));
    if (disableEffects || value == old) return;
    (value > old ? _onPositiveValue : _onNegativeValue).Invoke();
}

}  // namespace Code::Services
