/*
 * Declares an on-screen indicator that is both a scene component and a member of a pool. Its two
 * Initialize overloads are separate steps, one for the parent rect and one for the pool, and
 * neither replaces the other. Between AttachTo and Reset it has a character to follow.
 */
#pragma once

#include <optional>
#include <string>

#include "client/services/pools/poolable_pools.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Code::Battle {

/// A name and bars on the screen, to keep above a character.
class PlayerIndicatorWidget final : public Engine::Component, public Services::IPoolable<PlayerIndicatorWidget> {
public:
    static void Describe(Engine::Schema<PlayerIndicatorWidget>& schema);

    void Initialize(Engine::RectTransform& parent);
    void Initialize(Services::IPool<PlayerIndicatorWidget>& pool) override { _pool = &pool; }
    void Despawn() override;

    void AttachTo(Engine::Node& character) { _characterTransform = character; }
    // Drops only the character, after which UpdatePosition does nothing; the pool, the parent, the
    // name and the bars keep their values.
    void Reset() { _characterTransform = nullptr; }
    void UpdatePosition();

    void SetHp(float current, float max);
    /// Hides the bar unless both are given.
    void SetArmor(std::optional<float> current, std::optional<float> max);
    void SetNickName(std::string text);

private:
    Engine::Ref<Engine::Image> _hpValue;
    Engine::Ref<Engine::Image> _armorValue;
    Engine::Ref<Engine::Node> _armorBar;
    Engine::Ref<Engine::Text> _playerName;

    // Not owned. It must stay valid until the last Despawn, which pushes the widget back through
    // it.
    Services::IPool<PlayerIndicatorWidget>* _pool = nullptr;
    Engine::Ref<Engine::RectTransform> _parentRectTransform;
    Engine::Ref<Engine::Node> _characterTransform;
};

}  // namespace Code::Battle
