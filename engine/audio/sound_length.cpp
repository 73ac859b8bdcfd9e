/*
 * Works out a sound's length from the figures in its file, without decoding it. The first four
 * bytes choose the format, and a figure that is absent or 0 leads to no length.
 */
#include "engine/audio/sound_length.h"

#include <algorithm>
#include <cstdint>

namespace Engine {
namespace {

/// Little-endian; 0 when the file ends too soon.
std::uint64_t NumberAt(std::string_view file, std::size_t offset, std::size_t width) {
    // Subtracting avoids a sum that could wrap round and pass the check.
    if (offset > file.size() || width > file.size() - offset) return 0;
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < width; ++i)
        number |= std::uint64_t{static_cast<unsigned char>(file[offset + i])} << 8 * i;
    return number;
}

std::optional<float> Seconds(std::uint64_t amount, std::uint64_t perSecond) {
    if (amount == 0 || perSecond == 0) return std::nullopt;
    return static_cast<float>(amount) / static_cast<float>(perSecond);
}

std::optional<float> WavLength(std::string_view file) {
    constexpr std::size_t kFirstChunk = 12;
    constexpr std::size_t kChunkHeader = 8;
    constexpr std::size_t kByteRateOffset = 8;

    std::uint64_t byteRate = 0;
    for (std::size_t chunk = kFirstChunk; chunk + kChunkHeader <= file.size();) {
        const std::string_view name = file.substr(chunk, 4);
        const std::size_t body = chunk + kChunkHeader;
        // A size that runs past the end of the file is cut to the bytes that are there.
        const std::size_t size = std::min<std::size_t>(NumberAt(file, chunk + 4, 4), file.size() - body);
        if (name == "fmt ") byteRate = NumberAt(file, body + kByteRateOffset, 4);
        // The format chunk must have come before, or the rate is still 0 and there is no length.
        // 352800 bytes at 176400 a second last 2 seconds.
        if (name == "data") return Seconds(size, byteRate);
        // Chunks are padded to an even size: one of 5 bytes takes up 6.
        chunk = body + size + size % 2;
    }
    return std::nullopt;
}

// Each page of an Ogg file carries the count of samples up to its end.
std::optional<float> VorbisLength(std::string_view file) {
    constexpr std::size_t kRateOffset = 12;
    constexpr std::size_t kSampleCountOffset = 6;

    const std::size_t identification = file.find("\x01vorbis");
    if (identification == std::string_view::npos) return std::nullopt;
    // The last page holds the count for the whole sound: 88200 samples at 44100 a second last 2
    // seconds.
    return Seconds(NumberAt(file, file.rfind("OggS") + kSampleCountOffset, 8),
                   NumberAt(file, identification + kRateOffset, 4));
}

}  // namespace

std::optional<float> SoundLength(std::string_view file) {
    if (file.starts_with("RIFF")) return WavLength(file);
    if (file.starts_with("OggS")) return VorbisLength(file);
    return std::nullopt;
}

}  // namespace Engine
