#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// The seconds that an Ogg Vorbis or WAV file plays for, read from its headers so that no decoder or device is needed.
std::optional<float> SoundLength(std::string_view file);

}  // namespace Engine
