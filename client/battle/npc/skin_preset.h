#pragma once

#include <vector>

#include "client/battle/presentation/look.h"
#include "engine/scene/component.h"

namespace Platform {
class IRandom;
}

namespace Code::Battle {

/// Shows one of several looks.
class SkinPreset final : public Engine::Component {
public:
    struct Preset {
        static void Describe(Engine::Schema<Preset>& schema);

        std::vector<Engine::Ref<Engine::Node>> Objects;
    };

    static void Describe(Engine::Schema<SkinPreset>& schema);

    /// A negative index changes nothing, and one past the end shows the last.
    void SetPreset(int index);

private:
    void OnCreate() override;

    Engine::Injected<Platform::IRandom> _random;
    bool _randomOnAwake = true;
    std::vector<Preset> _presets;
};

}  // namespace Code::Battle
