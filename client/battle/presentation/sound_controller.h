/*
 * Declares a component that keeps one audio source in step with a state: WantedState picks it,
 * ClipOf finds its clip, and _currentState remembers the last one applied.
 */
#pragma once

#include "client/battle/character/character_component.h"
#include "engine/audio/audio_clip.h"

namespace Engine {
class AudioSource;
}

namespace Code::Battle {

class AttackComponent;
class IPlayerCharacterStatsProvider;
class PlayerInputMovement;

/// Loops the sound of what the own character is doing.
class SoundController final : public CharacterComponent {
public:
    // The numbers set no priority; that lies in the order of the checks in WantedState.
    enum class SoundState { None = 0, Run = 1, SheepSex = 2, WolfSex = 3, Tired = 4 };

    static void Describe(Engine::Schema<SoundController>& schema);

    CharacterComponentType Type() const override { return CharacterComponentType::SoundController; }

private:
    void OnActivate() override;
    void Update() override;

    SoundState WantedState() const;
    Engine::AudioClip ClipOf(SoundState state) const;

    Engine::Injected<IPlayerCharacterStatsProvider> _stats;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::AudioClip _runSound;
    Engine::AudioClip _sheepSexSound;
    Engine::AudioClip _wolfSexSound;
    Engine::AudioClip _tiredSound;

    // Looked up on the character at activation, unlike the audio source and clips, which are
    // schema fields.
    Engine::Ref<PlayerInputMovement> _movement;
    Engine::Ref<AttackComponent> _attack;
    // Starting at None means that a first frame without sound leaves the source untouched.
    SoundState _currentState = SoundState::None;
};

}  // namespace Code::Battle
