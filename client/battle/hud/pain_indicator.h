#pragma once

#include "engine/graphics/color.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
}

namespace Code::Battle {

/// Flashes the image on its node. Kicks in quick succession add up.
class PainIndicator final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PainIndicator>& schema);

    void Kick();

private:
    void OnCreate() override;
    void Update() override;

    float _alphaPerKick = 0.25f;
    float _timeToDisappear = 3;
    Engine::Color _currentColor = Engine::Color::White();

    Engine::Ref<Engine::Image> _image;
    float _lastKickTime = 0;
    float _lastKickAlpha = 0;
    bool _isPainfully = false;
};

}  // namespace Code::Battle
