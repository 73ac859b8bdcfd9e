#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "engine/container/injected.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
}

namespace Code::Battle {

class IPlayerCharacterStatsProvider;

/// Shows how much its load slows the own character.
class CargoSlowIcon final : public Engine::Component {
public:
    struct CargoSlowLevelInfo {
        static void Describe(Engine::Schema<CargoSlowLevelInfo>& schema);

        int SlowLevel = 0;
        Engine::Sprite Icon;
    };

    static void Describe(Engine::Schema<CargoSlowIcon>& schema);

    /// A level without an icon leaves the last one showing.
    void Refresh();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Image> _icon;
    std::vector<CargoSlowLevelInfo> _infos;

    Engine::Injected<IPlayerCharacterStatsProvider> _playerCharacterStatsProvider;

    Base::OrderedMap<int, CargoSlowLevelInfo> _infoBySlowLevel;
};

}  // namespace Code::Battle
