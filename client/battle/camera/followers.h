#pragma once

#include "engine/scene/component.h"

namespace Code::Battle {

/// Turns its node towards the main camera.
class CameraLooking final : public Engine::Component {
private:
    void LateUpdate() override;
};

/// Keeps an overhead canvas at a fixed offset from its character, however that is turned or mirrored.
class CharacterCanvas final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CharacterCanvas>& schema);

private:
    void LateUpdate() override;

    Engine::Ref<Engine::Node> _rootTarget;
    Engine::Vector3 _offset{0};
};

namespace Infrastructure {

class ICameraController {
public:
    virtual ~ICameraController() = default;

    virtual void AttachTo(Engine::Ref<Engine::Node> target) = 0;
};

/// A camera rig that sits on its target, and may roll with it. Its name in data belongs to the battle's controller, so
/// it is added to a node by code.
class CameraController final : public Engine::Component, public ICameraController {
public:
    static void Describe(Engine::Schema<CameraController>& schema);

    void AttachTo(Engine::Ref<Engine::Node> target) override { _target = std::move(target); }
    void SetEnableRotation(bool enable) { _enableRotation = enable; }

private:
    void LateUpdate() override;

    bool _enableRotation = false;
    Engine::Ref<Engine::Node> _target;
};

}  // namespace Infrastructure
}  // namespace Code::Battle
