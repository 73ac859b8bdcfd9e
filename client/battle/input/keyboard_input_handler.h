#pragma once

#include "engine/scene/component.h"

namespace Velmor {
class IVelmorLogger;
}

namespace Code::Battle {

class IInputProvider;

/// Has no effect: the game is steered with the pointer alone.
class KeyboardInputHandler final : public Engine::Component {
public:
    static void Describe(Engine::Schema<KeyboardInputHandler>& schema);

private:
    Engine::Injected<IInputProvider> _inputProvider;
    Engine::Injected<Velmor::IVelmorLogger> _logger;
};

}  // namespace Code::Battle
