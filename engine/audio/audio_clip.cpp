#include "engine/audio/audio_clip.h"

#include "base/errors.h"
#include "engine/audio/sound_length.h"

namespace Engine {

AudioClip AudioClip::Parse(std::string name, std::string file) {
    const auto length = SoundLength(file);
    if (!length) throw Base::FormatError("'" + name + "' is not an Ogg Vorbis or WAV sound");
    AudioClip clip;
    clip._recording = std::make_shared<const Recording>(Recording{std::move(name), std::move(file), *length});
    return clip;
}

const AudioClip::Recording& AudioClip::Get() const {
    return Base::Required(_recording, "audio clip");
}

}  // namespace Engine
