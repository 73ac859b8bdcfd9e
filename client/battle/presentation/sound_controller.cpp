/*
 * Works out in each Update which sound the character should make and touches the audio source only
 * when that answer changes. OnActivate has to run before the first Update, because it fetches the
 * two components that WantedState reads.
 */
#include "client/battle/presentation/sound_controller.h"

#include "client/battle/attack/attack_component.h"
#include "client/battle/input/player_input_movement.h"
#include "client/battle/npc/s_target_component.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace Code::Battle {

void SoundController::Describe(Engine::Schema<SoundController>& schema) {
    schema.Inherit<CharacterComponent>()
        .Field("_audioSource", &SoundController::_audioSource)
        .Field("_runSound", &SoundController::_runSound)
        .Field("_sheepSexSound", &SoundController::_sheepSexSound)
        .Field("_wolfSexSound", &SoundController::_wolfSexSound)
        .Field("_tiredSound", &SoundController::_tiredSound)
        .Inject(&SoundController::_stats);
}

void SoundController::OnActivate() {
    _movement = GetCharacter().GetCharacterComponent<PlayerInputMovement>(CharacterComponentType::PlayerInputMovement);
    _attack = GetCharacter().GetCharacterComponent<AttackComponent>(CharacterComponentType::Attack);
}

void SoundController::Update() {
    const SoundState state = WantedState();
    // While the state stays the same the source is left alone, so keeping a started clip going is
    // up to the source.
    if (state == _currentState) return;

    _currentState = state;
    if (state == SoundState::None) return _audioSource->Stop();
    _audioSource->SetClip(ClipOf(state));
    // After None the source has been stopped and needs starting. Between two sounds it may still
    // be playing, and then Play is skipped.
    if (!_audioSource->IsPlaying()) _audioSource->Play();
}

SoundController::SoundState SoundController::WantedState() const {
    // The order of the checks is the priority: an attack drowns out tiredness, and tiredness
    // drowns out running, so a tired character on the move gets Tired, not Run.
    if (_attack->InAttack()) {
        const ISTarget* target = _attack->Target();
        // An attack without a target is silent; it doesn't fall through to the tired or run sound.
        if (!target) return SoundState::None;
        return target->STargetType() == Shared::Data::CharacterType::Wolf ? SoundState::WolfSex : SoundState::SheepSex;
    }
    if (_stats->IsTired()) return SoundState::Tired;
    return _movement->CurrentSpeed() > 0 ? SoundState::Run : SoundState::None;
}

Engine::AudioClip SoundController::ClipOf(SoundState state) const {
    switch (state) {
        case SoundState::Run:
            return _runSound;
        case SoundState::SheepSex:
            return _sheepSexSound;
        case SoundState::WolfSex:
            return _wolfSexSound;
        case SoundState::Tired:
            return _tiredSound;
        // Covers None, for which Update stops the source and returns before it would ask for a
        // clip.
        default:
            return {};
    }
}

}  // namespace Code::Battle
