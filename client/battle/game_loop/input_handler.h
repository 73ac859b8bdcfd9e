#pragma once

#include "engine/container/injected.h"

namespace Code::Services {
class IPanelController;
}

namespace Code::Battle {

/// Hides the controls' tutorial once the player has moved, in the battle and on the farm.
class IInputHandler {
public:
    virtual ~IInputHandler() = default;

    virtual void OnFirstInput() = 0;
};

class InputHandler final : public IInputHandler {
public:
    static void Describe(Engine::Schema<InputHandler>& schema);

    void OnFirstInput() override;

private:
    Engine::Injected<Services::IPanelController> _panelController;
};

}  // namespace Code::Battle
