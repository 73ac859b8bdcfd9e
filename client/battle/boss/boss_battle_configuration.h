/*
 * Declares the store of actor templates for the boss scene, with characters and bosses in separate
 * lists, so the same id may stand for one of each.
 */
#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "engine/container/injected.h"
#include "engine/scene/ref.h"

namespace Engine {
class Animator;
}

namespace Code::Battle {

/// An actor of the boss scene.
struct CharacterVisual {
    int Id = 0;
    Engine::Ref<Engine::Animator> Visual;

    static void Describe(Engine::Schema<CharacterVisual>& schema);
};

/// The actors' templates. A lookup gives null, with a log line, for an unknown id.
class IBossBattleConfiguration {
public:
    virtual ~IBossBattleConfiguration() = default;

    // Built anew on each call, and holds the characters only.
    virtual Base::OrderedMap<int, Engine::Ref<Engine::Animator>> GetCharacterVisualTemplates() const = 0;
    // Gives a template to make instances from, as BossBattleController does, and not an actor that
    // is already in the scene.
    virtual const Engine::Animator* GetCharacterVisual(int characterId) const = 0;
    virtual const Engine::Animator* GetBossVisual(int bossId) const = 0;
};

class BossBattleConfiguration final : public IBossBattleConfiguration {
public:
    static void Describe(Engine::Schema<BossBattleConfiguration>& schema);

    Base::OrderedMap<int, Engine::Ref<Engine::Animator>> GetCharacterVisualTemplates() const override;
    const Engine::Animator* GetCharacterVisual(int characterId) const override;
    const Engine::Animator* GetBossVisual(int bossId) const override;

private:
    std::vector<CharacterVisual> _characterVisuals;
    std::vector<CharacterVisual> _bossVisuals;
};

}  // namespace Code::Battle
