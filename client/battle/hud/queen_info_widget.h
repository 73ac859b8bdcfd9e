#pragma once

#include "engine/container/injected.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Engine {
class TextHolder;
}
namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Battle {

class IMyRoomInfoProvider;
class IRepositoryContainer;

/// Hangs over the Queen, naming the level that she asks for, until the own character has reached it.
class QueenInfoWidget final : public Engine::Component {
public:
    static void Describe(Engine::Schema<QueenInfoWidget>& schema);

private:
    void OnCreate() override;
    void Update() override;
    /// After the camera has moved: the sign slides in from an edge rather than leave the screen.
    void LateUpdate() override;
    void Refresh();

    Engine::Ref<Engine::Node> _container;
    Engine::Ref<Engine::TextHolder> _lvlInfoText;
    float _updateDelay = 1;
    /// Screen pixels that the sign keeps clear of the edges: left and bottom, then right and top (under the HUD).
    Engine::Vector2 _screenMarginLow{16, 56};
    Engine::Vector2 _screenMarginHigh{16, 120};

    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;

    int _queenSexLevel = 0;
    float _lastUpdateTime = 0;
    Engine::Vector3 _signPlace{0};
};

}  // namespace Code::Battle
