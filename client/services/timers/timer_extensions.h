#pragma once

#include <string>

#include "base/date_time.h"

namespace Code::Services::TimerExtensions {

/// What is left of `timerValue` seconds that began at `playerUpdatedOn`; never negative.
int GetRemainingSeconds(int timerValue, Base::DateTime playerUpdatedOn);

/// Hours and minutes, or minutes and seconds within the last hour. Days are not shown.
std::string GetTimerString(int remainingSeconds);

}  // namespace Code::Services::TimerExtensions
