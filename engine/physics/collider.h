#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace Engine {

class Physics;

/// A volume that follows its node, on that node's layer. A solid one stops walkers. A trigger stops nobody: in each
/// physics step it tells the enabled components of its own node which colliders, of the layers that it detects, have
/// come and gone. A collider that is hidden or disabled has gone; a trigger that is, forgets without a word.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    bool IsTrigger() const { return _trigger; }
    LayerMask Detects() const { return _detects; }
    /// Whether walkers are stopped by it right now.
    bool IsSolid() const { return !_trigger && Enabled() && GetNode().ActiveInHierarchy(); }
    /// Whether triggers and rays can meet it right now.
    virtual bool IsPresent() const { return IsActiveAndEnabled(); }
    virtual Shape WorldShape() const = 0;

protected:
    Vector3 WorldCenter() const { return GetNode().TransformPoint(_center); }
    /// A round shape grows by its node's largest scale.
    float RoundScale() const;
    void ShapeChanged() { _shapeChanged = true; }

private:
    friend class Physics;

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Vector3 _center{0};
    bool _trigger = false;
    LayerMask _detects;

    bool _shapeChanged = false;
};

class SphereCollider final : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    Shape WorldShape() const override;

private:
    float _radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Shape WorldShape() const override;

private:
    Vector3 _size{1};
};

/// Along its node's y axis.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    Shape WorldShape() const override;

private:
    float _radius = 0.5f;
    float _height = 2;
};

}  // namespace Engine
