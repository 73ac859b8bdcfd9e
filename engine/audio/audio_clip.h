#pragma once

#include <memory>
#include <string>

#include "engine/data/data_reader.h"

namespace Engine {

/// A recorded sound, or none. Cheap to copy; copies share the recording.
class AudioClip {
public:
    AudioClip() = default;

    /// Takes the contents of an Ogg Vorbis or WAV file, and throws when they are neither.
    static AudioClip Parse(std::string name, std::string file);

    explicit operator bool() const { return _recording != nullptr; }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return Get().Name; }
    /// In seconds.
    float Length() const { return Get().Length; }
    const std::string& File() const { return Get().File; }

private:
    struct Recording {
        std::string Name;
        std::string File;
        float Length = 0.0f;
    };

    const Recording& Get() const;

    std::shared_ptr<const Recording> _recording;
};

/// In data, the path of its file, or null.
template <>
struct DataTraits<AudioClip> {
    static void Read(const DataReader& reader, AudioClip& clip);
};

}  // namespace Engine
