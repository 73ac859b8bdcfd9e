#pragma once

#include <string>

#include "tools/tour/driver.h"

namespace Soak {

/// What a player would be sorry to lose.
struct Progress {
    /// As the running game has it.
    static Progress Of(const Tour::Driver& driver);

    /// One line, which differs whenever a field does.
    std::string ToString() const;

    std::string PlayerId;
    std::string Nickname;
    int Stage = 0;
    int Hammers = 0;
    /// As they are saved: "3;0;7;".
    std::string Buildings;
};

}  // namespace Soak
