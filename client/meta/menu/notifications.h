#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Code::Services {
class ILootboxOpener;
}

namespace Code::Meta {

class ICharacterShopService;

/// A number in a dot, which hides at zero.
class CountBadge : public Engine::Component {
public:
    static void Describe(Engine::Schema<CountBadge>& schema);

protected:
    void Show(int count);

private:
    Engine::Ref<Engine::Node> _container;
    Engine::Ref<Engine::Text> _count;
};

/// How many loot boxes can be opened.
class LootboxNotification final : public CountBadge {
public:
    static void Describe(Engine::Schema<LootboxNotification>& schema);

    void Refresh();

private:
    Engine::Injected<Services::ILootboxOpener> _lootboxOpener;
};

/// How many characters can be bought.
class ShopNotification final : public CountBadge {
public:
    static void Describe(Engine::Schema<ShopNotification>& schema);

    void Refresh();

private:
    void OnEnable() override { Refresh(); }

    Engine::Injected<ICharacterShopService> _characterShopService;
};

}  // namespace Code::Meta
