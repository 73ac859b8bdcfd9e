#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/slide.h"
#include "engine/scene/world.h"

namespace Engine {

struct RaycastHit {
    Ref<Engine::Collider> Collider;
    Vector3 Point{0};
    float Distance = 0;
};

/// The colliders of all loaded scenes: `GetWorld().System<Physics>()`. Every question sees the nodes where they are
/// now. In a physics step all exits are told before any entry, each in the order the triggers were created.
class Physics final : public ISystem {
public:
    /// The first collider along a ray, triggers included. One that the ray starts inside is not hit.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers = {});

    /// How far `walker` gets among the solid colliders that are not its own.
    SlideResult Slide(const Collider& walker, Vector3 motion, LayerMask blockedBy);

private:
    friend class Collider;

    using BodyId = CollisionSpace::BodyId;

    struct Visitor {
        BodyId Body = 0;
        Ref<Collider> Source;
    };

    struct Entry {
        Collider* Source = nullptr;
        /// A new one each time the collider appears.
        std::optional<BodyId> Body;
        glm::mat4 Transform{1};
        std::vector<Visitor> Inside;
    };

    struct Crossing {
        BodyId Trigger = 0;
        Visitor Other;
    };

    void PhysicsStep() override;

    void Add(Collider& collider);
    void Withdraw(const Collider& collider);
    void Withdraw(Entry& entry);
    void Remove(const Collider& collider);
    void FollowNodes();
    void FindCrossings(const Entry& trigger, std::vector<Crossing>& exits, std::vector<Crossing>& entries) const;
    Entry* FindEntry(BodyId body) const;

    CollisionSpace _space;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_map<BodyId, Entry*> _entryByBody;
};

}  // namespace Engine
