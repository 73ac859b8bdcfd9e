#pragma once

#include "tools/tour/driver.h"

namespace Soak {

/// Raises for error lines that neither fair play nor a failing network or server explains. Clears the console.
void RequireNoStrangeErrors(Tour::Driver& driver);

}  // namespace Soak
