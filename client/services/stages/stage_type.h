#pragma once

#include <array>

namespace Code::Services {

/// A family of single-battle stages. The names are part of stored keys.
enum class StageType { None, Raw, Sheep, Hog, Pig, Dog, Wolf };

inline constexpr std::array kStageFamilies{StageType::Raw, StageType::Sheep, StageType::Hog,
                                           StageType::Pig, StageType::Dog,   StageType::Wolf};

}  // namespace Code::Services
