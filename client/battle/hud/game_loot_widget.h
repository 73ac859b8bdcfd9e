#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/container/injected.h"
#include "engine/data/data_event.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Battle {

class IMyRoomInfoProvider;
class IRepositoryContainer;

struct LootUIInfo {
    std::string Name;
    int Count = 0;
    /// May be empty.
    Engine::Sprite Icon;
};

/// One line of the loot list.
class GameLootPresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GameLootPresenter>& schema);

    void Set(const LootUIInfo& info);

private:
    Engine::Ref<Engine::Text> _name;
    Engine::Ref<Engine::Text> _count;
    Engine::Ref<Engine::Image> _icon;
};

/// Lists the loot that the own character carries.
class GameLootWidget final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GameLootWidget>& schema);

    /// Always finds none: the room stores no loot.
    void Refresh(int multiplier);
    void Set(const std::vector<LootUIInfo>& infos);
    void Reset();
    /// Absent, with an error line, for an unknown id.
    std::optional<std::string> GetLootBoxName(int id) const;

private:
    Engine::Ref<GameLootPresenter> _item;
    Engine::DataEvent<> _onNoLoot;
    Engine::DataEvent<> _onHasLoot;

    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IRepositoryContainer> _repositoryContainer;

    std::vector<Engine::Ref<GameLootPresenter>> _items;
};

}  // namespace Code::Battle
