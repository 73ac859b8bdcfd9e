/*
 * Looks up the actors' animator templates by id in two lists, one for characters and one for
 * bosses. Both single lookups share one search and differ only in the list and in the role named
 * in the log line.
 */
#include "client/battle/boss/boss_battle_configuration.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Code::Battle {

namespace {

const Engine::Animator* FindVisual(const std::vector<CharacterVisual>& visuals, int id, std::string_view role) {
    // A linear search: of two entries with the same id the first one counts.
    const auto found = std::ranges::find(visuals, id, &CharacterVisual::Id);
    if (found != visuals.end()) return found->Visual.Get();
    // The role fills two places: boss 7 logs "No found boss visual with boss id 7!".
    Base::Log::Info("[BossBattleConfiguration] No found {0} visual with {0} id {1}!", role, id);
    return nullptr;
}

}  // namespace

void CharacterVisual::Describe(Engine::Schema<CharacterVisual>& schema) {
    schema.Field("id", &CharacterVisual::Id).Field("visual", &CharacterVisual::Visual);
}

void BossBattleConfiguration::Describe(Engine::Schema<BossBattleConfiguration>& schema) {
    schema.Field("_characterVisuals", &BossBattleConfiguration::_characterVisuals)
        .Field("_bossVisuals", &BossBattleConfiguration::_bossVisuals);
}

Base::OrderedMap<int, Engine::Ref<Engine::Animator>> BossBattleConfiguration::GetCharacterVisualTemplates() const {
    Base::OrderedMap<int, Engine::Ref<Engine::Animator>> templates;
    // The binding takes the struct's two data members in order, so a third one in CharacterVisual
    // would stop this line from compiling.
    for (const auto& [id, visual] : _characterVisuals) templates.Add(id, visual);
    return templates;
}

const Engine::Animator* BossBattleConfiguration::GetCharacterVisual(int characterId) const {
    return FindVisual(_characterVisuals, characterId, "character");
}

const Engine::Animator* BossBattleConfiguration::GetBossVisual(int bossId) const {
    return FindVisual(_bossVisuals, bossId, "boss");
}

}  // namespace Code::Battle
