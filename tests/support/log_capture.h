#pragma once

#include "base/log_capture.h"

namespace Testing {

using Base::LogCapture;

}  // namespace Testing
