#pragma once

#include "base/temporary_folder.h"

namespace Testing {

using Base::TemporaryFolder;

}  // namespace Testing
