/*
 * Enters each collider into the physics system when it is created, takes it out when it is
 * destroyed, and builds world shapes from the node's transform. The shapes are worked out anew at
 * each call, so they follow the node without being told; a new radius also raises a flag.
 */
#include "engine/physics/collider.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace Engine {

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("center", &Collider::_center)
        .Field("trigger", &Collider::_trigger)
        .Field("detects", &Collider::_detects);
}

float Collider::RoundScale() const {
    // Mirrored nodes have negative scales; a scale of (1, -3, 2) gives 3.
    const Vector3 scale = glm::abs(GetNode().WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

void Collider::OnCreate() {
    GetWorld().System<Physics>().Add(*this);
}

void Collider::OnDisable() {
    // At once, so that a collider hidden and shown again between two steps enters anew.
    if (!IsPresent()) GetWorld().System<Physics>().Withdraw(*this);
}

void Collider::OnDestroy() {
    GetWorld().System<Physics>().Remove(*this);
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Inherit<Collider>().Field("radius", &SphereCollider::_radius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

Shape SphereCollider::WorldShape() const {
    return Shape::Sphere(WorldCenter(), _radius * RoundScale());
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Inherit<Collider>().Field("size", &BoxCollider::_size);
}

Shape BoxCollider::WorldShape() const {
    return Shape::Box(WorldCenter(), _size * GetNode().WorldScale(), GetNode().Rotation());
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Inherit<Collider>().Field("radius", &CapsuleCollider::_radius).Field("height", &CapsuleCollider::_height);
}

Shape CapsuleCollider::WorldShape() const {
    return Shape::Capsule(WorldCenter(), _radius * RoundScale(), _height * RoundScale(), GetNode().Rotation());
}

}  // namespace Engine
