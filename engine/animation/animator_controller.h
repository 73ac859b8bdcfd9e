#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"

namespace Engine {

/// The states, clips and transitions of an animator. Clips name parts and say how far they stray from where they were
/// placed, so one controller serves every rig that uses the same names.
struct AnimatorController {
    static constexpr float kDefaultFade = 0.12f;

    enum class Property { X, Y, Z, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Active, Sprite };

    /// One number of one part. Positions and rotation are added to the part's own, scales and colours multiply it,
    /// `Active` is 0 or 1, and `Sprite` is an index into `Sprites`.
    struct Channel {
        /// The value of `Active` and `Sprite` that means "as placed".
        static constexpr float kAsPlaced = -1.0f;

        std::size_t Part = 0;
        Property What = Property::X;

        bool Blends() const { return What < Property::Active; }
        float RestValue() const { return What <= Property::Rotation ? 0.0f : Blends() ? 1.0f : kAsPlaced; }
        bool operator==(const Channel&) const = default;
    };

    struct Track {
        std::size_t Channel = 0;
        /// Over 0..1 of the state's length.
        Curve Keys;
    };

    struct State {
        std::string Name;
        float Length = 1.0f;
        bool Loop = false;
        /// The state that follows when the clip ends.
        std::optional<std::size_t> Next;
        /// A parameter that sets the pace, as a walker's speed sets that of its legs.
        std::optional<std::size_t> DrivenBy;
        std::vector<Track> Tracks;
    };

    struct Condition {
        enum class Test { IsSet, IsClear, Above, Below };

        std::size_t Parameter = 0;
        Test Kind = Test::IsSet;
        float Threshold = 0.0f;

        bool HoldsFor(float value) const;
    };

    struct Transition {
        /// Empty for any state.
        std::vector<std::size_t> From;
        std::size_t To = 0;
        std::vector<Condition> When;
        float Fade = kDefaultFade;
    };

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;

    std::vector<std::string> Parameters;
    std::vector<std::string> Parts;
    std::vector<Channel> Channels;
    /// Paths, or bare names of pictures that lie beside a part's own.
    std::vector<std::string> Sprites;
    /// The first is the one to start in.
    std::vector<State> States;
    std::vector<Transition> Transitions;
};

template <>
struct DataTraits<AnimatorController> {
    static void Read(const DataReader& reader, AnimatorController& controller);
};

}  // namespace Engine
