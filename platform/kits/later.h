#pragma once

#include "base/task.h"

namespace Platform {

/// Completes at the main thread's next pump. A real kit never answers inside the call that asked, so neither do ours.
Base::Task<> Later();

}  // namespace Platform
