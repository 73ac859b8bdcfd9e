/*
 * Names the two dependencies the container fills in for this component, which adds no input
 * handling of its own.
 */
#include "client/battle/input/keyboard_input_handler.h"

#include "client/battle/input/input_provider.h"
#include "engine/engine.h"
#include "framework/logging/logger.h"

namespace Code::Battle {

void KeyboardInputHandler::Describe(Engine::Schema<KeyboardInputHandler>& schema) {
    schema.Inject(&KeyboardInputHandler::_inputProvider, &KeyboardInputHandler::_logger);
}

}  // namespace Code::Battle
