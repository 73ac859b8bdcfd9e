/*
 * Controls how a character appears: its visibility, its nickname, what marks it as the own one,
 * and the look for its level. OnActivate sets all of this up, and RefreshVisualLevel can then be
 * called again whenever the level may have changed. The level comes from the live character's
 * experience or from the score service, depending on the game mode. _currentVisualLevel and
 * _maxLevel decide whether a new level changes the look.
 */
#include "client/battle/presentation/view.h"

#include <algorithm>

#include "client/battle/character/character.h"
#include "client/battle/character/ownership.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/score/score_service.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/ui/canvas.h"
#include "shared/model/storage/player_levels.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Battle {

void View::ProgressInfo::Describe(Engine::Schema<ProgressInfo>& schema) {
    schema.Field("Level", &ProgressInfo::Level).Field("VisualObjects", &ProgressInfo::VisualObjects);
}

void View::OthersPart::Describe(Engine::Schema<OthersPart>& schema) {
    schema.Field("renderer", &OthersPart::Renderer).Field("sprite", &OthersPart::Sprite);
}

void View::Describe(Engine::Schema<View>& schema) {
    schema.Inherit<CharacterComponent>()
        .Field("_characterCanvas", &View::_characterCanvas)
        .Field("_renderers", &View::_renderers)
        .Field("_nickname", &View::_nickname)
        .Field("_interactiveZoneContainer", &View::_interactiveZoneContainer)
        .Field("_visualByLevel", &View::_visualByLevel)
        .Field("_othersParts", &View::_othersParts)
        .Inject(&View::_repositoryContainer, &View::_storageContainer, &View::_myRoomInfoProvider, &View::_scoreService,
                &View::_projectStatsProvider);
}

void View::RefreshVisualLevel() {
    const int level = CurrentLevel();
    // A level above the highest configured one keeps the present look: with looks for 1 to 3,
    // level 4 changes nothing. After deactivation _maxLevel is 0, so levels from 1 up are turned
    // away until the next activation.
    if (level == _currentVisualLevel || level > _maxLevel) return;

    _currentVisualLevel = level;
    // Hiding comes before showing, so a node that belongs to both the old and the new look ends up
    // shown.
    for (const ProgressInfo& info : _visualByLevel) SetShown(info.VisualObjects, false);
    const auto info = std::ranges::find(_visualByLevel, level, &ProgressInfo::Level);
    // The list needs an entry for each level up to its highest. With looks for 1 and 3 only, level
    // 2 gets this far and leaves both hidden.
    if (info == _visualByLevel.end()) return;
    SetShown(info->VisualObjects, true);
    RaiseNickname(*info);
}

void View::RaiseNickname(const ProgressInfo& info) {
    if (!_nickname || info.VisualObjects.empty()) return;
    Engine::Node& nickname = _nickname->GetNode();
    // The resting position is stored once, and each growth is applied to it. At a resting height
    // of 2, a growth of 1.5 gives 3 and a later one of 2 gives 4; scaling the current position
    // would give 6.
    if (!_nicknameRest) _nicknameRest = nickname.LocalPosition();
    // A bigger look has its head higher up, by its scale.
    const float growth = info.VisualObjects.front()->LocalScale().y;
    nickname.SetLocalPosition(*_nicknameRest * Engine::Vector3(1, growth, 1));
}

void View::OnActivate() {
    SetVisible(true);
    RefreshNickname();
    const bool own = IsOwnCharacter(GetCharacter(), *_myRoomInfoProvider);
    _interactiveZoneContainer->SetActive(own);
    RefreshOwnership(own);
    // Has to come before RefreshVisualLevel, which would reject level 1 while _maxLevel is still
    // 0.
    for (const ProgressInfo& info : _visualByLevel) _maxLevel = std::max(_maxLevel, info.Level);
    RefreshVisualLevel();
}

void View::OnDeactivate() {
    SetVisible(false);
    _maxLevel = 0;
}

void View::RefreshOwnership(bool own) {
    for (OthersPart& part : _othersParts) {
        // The renderer's sprite is saved before the first swap. Read any later, it might be the
        // one for others, and the own sprite couldn't be put back.
        if (!part.Own) part.Own = part.Renderer->GetSprite();
        part.Renderer->SetSprite(own ? *part.Own : part.Sprite);
    }
}

// Enables or disables the drawing components and leaves their nodes active. The canvas is
// optional.
void View::SetVisible(bool visible) {
    for (const auto& renderer : _renderers) renderer->SetEnabled(visible);
    if (_characterCanvas) _characterCanvas->SetEnabled(visible);
}

void View::RefreshNickname() {
    const Character& character = GetCharacter();
    // Other character types keep whatever text the nickname has.
    if (character.Type() != Shared::Data::CharacterType::Raw) return;

    const auto record = _repositoryContainer->LiveCharacterRepository().Get(character.CharacterIndex());
    if (!record) {
        Base::Log::Error("[View] No live character with character index '{}'", character.CharacterIndex());
        return;
    }
    // A live character without a player index is accepted silently, unlike a missing record, which
    // is logged above.
    if (!record->PlayerIndex) return;
    if (const auto player = _repositoryContainer->PlayerRepository().Get(*record->PlayerIndex)) {
        _nickname->SetText(player->Nickname);
    }
}

int View::CurrentLevel() const {
    switch (_projectStatsProvider->GameParameterId()) {
        case Services::Project::GameParameters::MULTIPLAYER: {
            const auto record = _repositoryContainer->LiveCharacterRepository().Get(GetCharacter().CharacterIndex());
            // Without a record the level already shown is returned, which RefreshVisualLevel takes
            // as no change.
            return record ? Shared::Data::PlayerHelpers::GetLevel(record->Experience, *_storageContainer)
                          : _currentVisualLevel;
        }
        case Services::Project::GameParameters::SINGLE:
            return _scoreService->Level();
        default:
            return 1;
    }
}

}  // namespace Code::Battle
