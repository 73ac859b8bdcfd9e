#pragma once

#include "engine/scene/component.h"

namespace Engine {
class WorldText;
}

namespace Code::Battle {

class INicknameProvider;

/// Lets a bot pass for a player. A world text always faces the camera, so nothing has to turn it.
class RandomNickname final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RandomNickname>& schema);

private:
    void OnCreate() override;

    Engine::Injected<INicknameProvider> _nicknameProvider;
    Engine::Ref<Engine::WorldText> _nicknameMesh;
};

}  // namespace Code::Battle
