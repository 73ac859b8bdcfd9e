/*
 * Works out how much of a stored countdown is left by the UTC clock, and formats seconds as a
 * short text.
 */
#include "client/services/timers/timer_extensions.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/numeric.h"
#include "base/time_source.h"

namespace Code::Services::TimerExtensions {

int GetRemainingSeconds(int timerValue, Base::DateTime playerUpdatedOn) {
    const int elapsed = Base::Truncate(Base::TotalSeconds(Base::Time::UtcNow() - playerUpdatedOn));
    // With 100 stored and 30.9 seconds gone, `elapsed` is 30 and 70 remain; an overdue countdown
    // gives 0.
    return std::max(Base::SaturatingSubtract(timerValue, elapsed), 0);
}

std::string GetTimerString(int remainingSeconds) {
    const int hours = remainingSeconds / 3600 % 24;
    // 3725 seconds give 1 hour and 2 minutes; 125 give 2 minutes and 5 seconds.
    const int minutes = remainingSeconds / 60 % 60;
    if (hours > 0) return fmt::format("{:02}ч {:02}м ", hours, minutes);
    return fmt::format("{:02}м {:02}с", minutes, remainingSeconds % 60);
}

}  // namespace Code::Services::TimerExtensions
