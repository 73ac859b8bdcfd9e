/*
 * Reads clip lengths from hand-made WAV and Ogg bytes and expects truncated ones to throw.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "base/errors.h"

namespace Engine {
namespace {

using namespace std::string_literals;

TEST(AudioClipTest, LengthComesFromTheHeadersAndCutOnesAreRefused) {
    const std::string wav =
        "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x08\0\0\0\x08\0\0\0\1\0\x08\0"s  // 8 bytes a second
        "LIST\1\0\0\0x\0data\4\0\0\0wxyz";
    const std::string ogg =
        "OggS\0\2\0\0\0\0\0\0\0\0\1vorbis\0\0\0\0\1\x44\xAC\0\0"s  // 44100 samples a second
        "OggS\0\4\x66\x02\1\0\0\0\0\0";

    // Four data bytes at 8 a second last 0.5 s. The Ogg's last page ends at sample 0x10266 =
    // 66150, and 66150 / 44100 = 1.5 s.
    EXPECT_EQ(AudioClip::Parse("a.wav", wav).Length(), 0.5f);
    EXPECT_EQ(AudioClip::Parse("a.ogg", ogg).Length(), 1.5f);
    for (std::size_t size = 0; size < 40; ++size) {
        EXPECT_THROW(AudioClip::Parse("a.wav", wav.substr(0, size)), Base::FormatError);
        EXPECT_THROW(AudioClip::Parse("a.ogg", ogg.substr(0, size)), Base::FormatError);
    }
}

}  // namespace
}  // namespace Engine
