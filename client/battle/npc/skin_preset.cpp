/*
 * Switches between groups of scene objects so that one preset is shown, optionally a random one on
 * creation.
 */
#include "client/battle/npc/skin_preset.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/application/random.h"

namespace Code::Battle {

void SkinPreset::Preset::Describe(Engine::Schema<Preset>& schema) {
    schema.Field("Objects", &Preset::Objects);
}

void SkinPreset::Describe(Engine::Schema<SkinPreset>& schema) {
    schema.Field("_randomOnAwake", &SkinPreset::_randomOnAwake)
        .Field("_presets", &SkinPreset::_presets)
        .Inject(&SkinPreset::_random);
}

void SkinPreset::SetPreset(int index) {
    if (index < 0 || _presets.empty()) return;
    // Hides everything first, so that an object shared by several presets ends up shown if the
    // chosen one has it.
    for (const Preset& preset : _presets) SetShown(preset.Objects, false);
    // With three presets, index 7 becomes 2. The check for an empty list above keeps size() - 1
    // from wrapping.
    SetShown(_presets[std::min(static_cast<std::size_t>(index), _presets.size() - 1)].Objects, true);
}

void SkinPreset::OnCreate() {
    if (_randomOnAwake) SetPreset(_random->Range(0, static_cast<int>(_presets.size())));
}

}  // namespace Code::Battle
