#pragma once

#include "base/child_process.h"

namespace Testing {

using Base::ChildProcess;

}  // namespace Testing
