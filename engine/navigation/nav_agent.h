#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class NavMesh;
class NavSurface;

/// Walks its node to a destination over its scene's `NavSurface`, and never turns it. Agents pass through one another.
/// Whoever else writes the node's position takes over: the agent gives up its walk, and starts the next from there.
class NavAgent final : public Component {
public:
    static void Describe(Schema<NavAgent>& schema);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Heads for a point, or as near to it as it can get. Cheap enough for every frame. False without a surface.
    bool SetDestination(Vector3 point);
    bool HasPath() const { return !_corners.empty(); }

    /// A stopped agent stands at once, and keeps its destination for when it may run again.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped) { _stopped = stopped; }

    Vector3 Velocity() const { return _velocity; }
    /// The pace to go on from; the path decides the direction.
    void SetVelocity(Vector3 velocity) { _velocity = velocity; }

    /// Gives up the walk and puts the node on the mesh at `point`. False, and at `point` itself, when that is off it.
    bool Warp(Vector3 point);
    /// True also a step or two beside the mesh, from where the agent walks back onto it.
    bool IsOnMesh() const;

private:
    void OnDisable() override { GiveUp(); }
    void Update() override;

    const NavMesh* FindMesh() const;
    void GiveUp();
    void MoveTo(Vector3 position);

    float _speed = 3.5f;
    float _acceleration = 20;

    mutable Ref<NavSurface> _surface;
    /// The next corner is the last.
    std::vector<Vector3> _corners;
    Vector3 _knownPosition{0};
    Vector3 _velocity{0};
    bool _stopped = false;
};

}  // namespace Engine
