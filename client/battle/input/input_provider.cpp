/*
 * Stores the latest walking axes with their time and reports the first input to the handler.
 */
#include "client/battle/input/input_provider.h"

#include "client/battle/game_loop/input_handler.h"
#include "engine/engine.h"

namespace Code::Battle {

void InputProvider::Describe(Engine::Schema<InputProvider>& schema) {
    schema.Inject(&InputProvider::_inputHandler, &InputProvider::_clock);
}

void InputProvider::SetMovementAxes(Engine::Vector2 axes) {
    // A negative time means no input yet. The field starts at 0, so the report needs
    // SetLastInputTime with a negative value beforehand.
    if (_lastInputTime < 0) _inputHandler->OnFirstInput();
    _lastInputTime = _clock->Time();
    _movementAxes = axes;
}

}  // namespace Code::Battle
