/*
 * Wraps a sound file's bytes in a shared recording, and reads clips from data by path through the
 * asset store's cache.
 */
#include "engine/audio/audio_clip.h"

#include "base/errors.h"
#include "engine/audio/sound_length.h"
#include "engine/data/asset_store.h"

namespace Engine {

AudioClip AudioClip::Parse(std::string name, std::string file) {
    // Measured first, as the bytes are moved into the recording below.
    const auto length = SoundLength(file);
    if (!length) throw Base::FormatError("'" + name + "' is not an Ogg Vorbis or WAV sound");
    AudioClip clip;
    clip._recording = std::make_shared<const Recording>(Recording{std::move(name), std::move(file), *length});
    return clip;
}

const AudioClip::Recording& AudioClip::Get() const {
    return Base::Required(_recording, "audio clip");
}

void DataTraits<AudioClip>::Read(const DataReader& reader, AudioClip& clip) {
    // Cleared first, so that null or a failed load leaves no clip from before.
    clip = {};
    if (reader.IsNull()) return;
    const std::string& path = reader.Text();
    const auto load = [&] {
        return std::make_shared<AudioClip>(AudioClip::Parse(path, reader.Assets().ReadFile(path)));
    };
    reader.Attempt([&] { clip = *reader.Assets().Cached<AudioClip>(path, load); });
}

}  // namespace Engine
