/*
 * Lists a bounded float's fields for the schema and clamps a newly set value into its range.
 */
#include "client/services/options/game_option_parameter.h"

#include "engine/engine.h"

namespace Code::Services {

void FloatParameter::Describe(Engine::Schema<FloatParameter>& schema) {
    schema.Field("_currentValue", &FloatParameter::_currentValue)
        .Field("_appliedValue", &FloatParameter::_appliedValue)
        .Field("_defaultValue", &FloatParameter::_defaultValue)
        .Field("_minValue", &FloatParameter::_minValue)
        .Field("_maxValue", &FloatParameter::_maxValue);
}

void FloatParameter::OnSetValue(float value) {
    // With the initial range of 0 to 1, -0.2 becomes 0, 1.4 becomes 1 and 0.5 stays.
    _currentValue = value < _minValue ? _minValue : std::min(value, _maxValue);
}

}  // namespace Code::Services
