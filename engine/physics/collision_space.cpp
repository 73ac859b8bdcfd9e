/*
 * Keeps shapes by id and finds which of them overlap a shape or meet a ray. Both queries work in
 * two stages: a tree of bounding boxes yields the candidates that the filter accepts, then
 * Bullet's GJK measures the gap to each. Bodies live in a map and the tree's leaves point at them,
 * so adding, reshaping and removing must keep the two in step. Candidates are sorted by id, which
 * makes the order of results independent of the tree's layout.
 */
#include "engine/physics/collision_space.h"

#include <algorithm>
#include <unordered_map>
#include <variant>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <glm/geometric.hpp>

namespace Engine {
namespace {

// A body is filed under a box this much too large, so that most moves leave the tree alone.
constexpr float kTreeSlack = 0.25f;
constexpr float kRayTolerance = 1e-3f;
constexpr int kMaxRaySteps = 32;

btVector3 ToBullet(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

/// A shape in the form that Bullet measures.
class Convex {
public:
    explicit Convex(const Shape& shape)
        : _transform({shape.Rotation.x, shape.Rotation.y, shape.Rotation.z, shape.Rotation.w}, ToBullet(shape.Center)) {
        switch (shape.Kind) {
            case Shape::Form::Sphere:
                _shape = &_storage.emplace<btSphereShape>(shape.Radius);
                break;
            case Shape::Form::Capsule:
                // Bullet wants the length between the centres of the two caps, without the caps
                // themselves.
                _shape = &_storage.emplace<btCapsuleShape>(shape.Radius, shape.HalfExtents.y * 2.0f);
                break;
            case Shape::Form::Box:
                _shape = &_storage.emplace<btBoxShape>(ToBullet(shape.HalfExtents));
                _shape->setMargin(0.0f);  // or its corners are round
                break;
        }
    }
    // `_shape` points into `_storage`, so a copy would point into the original.
    Convex(const Convex&) = delete;
    Convex& operator=(const Convex&) = delete;

    btDbvtVolume Bounds() const {
        btVector3 min;
        btVector3 max;
        _shape->getAabb(_transform, min, max);
        return btDbvtVolume::FromMM(min, max);
    }

    /// The gap to another shape, negative when they overlap, and the direction that leads away from it.
    struct Gap {
        float Width;
        glm::vec3 Normal;
    };

    std::optional<Gap> GapTo(const Convex& other) const {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver penetration;
        btGjkPairDetector detector(_shape, other._shape, &simplex, &penetration);
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = _transform;
        input.m_transformB = other._transform;
        btPointCollector result;
        detector.getClosestPoints(input, result, nullptr);
        if (!result.m_hasResult) return std::nullopt;
        // Bullet's normal points from the second shape, `other`, towards the first.
        const btVector3& normal = result.m_normalOnBInWorld;
        return Gap{result.m_distance, {normal.x(), normal.y(), normal.z()}};
    }

private:
    // The monostate lets the variant start empty; Bullet's shapes cannot be built without their
    // sizes.
    std::variant<std::monostate, btSphereShape, btCapsuleShape, btBoxShape> _storage;
    btConvexShape* _shape = nullptr;
    btTransform _transform;
};

struct Body {
    CollisionSpace::BodyId Id = 0;
    Shape Volume;
    btDbvtNode* Leaf = nullptr;
};

/// Collects the accepted leaves of a tree search.
class Candidates final : public btDbvt::ICollide {
public:
    explicit Candidates(const CollisionSpace::Filter& accept) : _accept(accept) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        const auto* body = static_cast<const Body*>(leaf->data);
        if (_accept(body->Id)) _found.push_back(body);
    }

    const std::vector<const Body*>& InOrder() {
        std::ranges::sort(_found, {}, &Body::Id);
        return _found;
    }

private:
    // Held by reference, so the filter must outlive the search.
    const CollisionSpace::Filter& _accept;
    std::vector<const Body*> _found;
};

/// Advances a point to the plane that parts it from the shape, again and again, until it touches or moves away.
std::optional<float> DistanceAlongRay(const Shape& shape, glm::vec3 origin, glm::vec3 direction, float length) {
    // A probe with a radius keeps the two cores apart, where distances are exact.
    constexpr float kProbeRadius = 0.05f;
    const Convex target(shape);
    float distance = 0.0f;
    for (int step = 0; step < kMaxRaySteps && distance <= length; ++step) {
        const auto gap = Convex(Shape::Sphere(origin + direction * distance, kProbeRadius)).GapTo(target);
        // The probe's radius is added back to get the distance from the point itself. No result
        // counts as an overlap.
        const float width = gap ? gap->Width + kProbeRadius : -kProbeRadius;
        // A ray that starts inside a shape misses it; one that starts on the surface hits at 0.
        if (step == 0 && width < -kRayTolerance) return std::nullopt;
        if (width < kRayTolerance) return distance;
        const float approach = -glm::dot(direction, gap->Normal);
        // The whole convex shape lies behind the plane, so a ray that runs along the plane or away
        // from it can never hit.
        if (approach <= 0.0f) return std::nullopt;
        // Stops half a tolerance short, so the ray does not step through the surface, yet the next
        // step can count as a touch. Head-on at a sphere of radius 1 whose centre is 5 away, the
        // first step goes 4 - 0.0005 = 3.9995, and the 0.0005 left is within 0.001.
        distance += (width - kRayTolerance / 2.0f) / approach;
    }
    return std::nullopt;
}

}  // namespace

struct CollisionSpace::Bodies {
    btDbvt Tree;
    std::unordered_map<BodyId, Body> ById;
    BodyId LastId = 0;
};

CollisionSpace::CollisionSpace() : _bodies(std::make_unique<Bodies>()) {}

CollisionSpace::~CollisionSpace() = default;

CollisionSpace::BodyId CollisionSpace::Add(const Shape& shape) {
    const BodyId id = ++_bodies->LastId;
    // The leaf holds this address, which stays good because an unordered_map does not move its
    // elements when it grows.
    Body& body = _bodies->ById[id];
    body = {id, shape, _bodies->Tree.insert(Convex(shape).Bounds(), &body)};
    return id;
}

void CollisionSpace::Remove(BodyId body) {
    // The leaf goes first, while the body that names it still exists.
    _bodies->Tree.remove(_bodies->ById.at(body).Leaf);
    _bodies->ById.erase(body);
}

void CollisionSpace::SetShape(BodyId body, const Shape& shape) {
    Body& stored = _bodies->ById.at(body);
    if (stored.Volume == shape) return;
    stored.Volume = shape;
    btDbvtVolume bounds = Convex(shape).Bounds();
    // `update` does nothing while the leaf's box still holds the new bounds; otherwise it grows
    // them by the slack in place, so they cannot be const.
    _bodies->Tree.update(stored.Leaf, bounds, kTreeSlack);
}

const Shape& CollisionSpace::ShapeOf(BodyId body) const {
    return _bodies->ById.at(body).Volume;
}

std::vector<CollisionSpace::Contact> CollisionSpace::Contacts(const Shape& shape, const Filter& accept) const {
    const Convex convex(shape);
    Candidates candidates(accept);
    _bodies->Tree.collideTV(_bodies->Tree.m_root, convex.Bounds(), candidates);

    std::vector<Contact> contacts;
    for (const Body* body : candidates.InOrder()) {
        const auto gap = convex.GapTo(Convex(body->Volume));
        // Shapes that merely touch, with a width of 0, are no contact; the depth is reported as a
        // positive number.
        if (gap && gap->Width < 0.0f) contacts.push_back({body->Id, gap->Normal, -gap->Width});
    }
    return contacts;
}

std::optional<CollisionSpace::Hit> CollisionSpace::Raycast(glm::vec3 origin, glm::vec3 direction, float length,
                                                           const Filter& accept) const {
    Candidates candidates(accept);
    btDbvt::rayTest(_bodies->Tree.m_root, ToBullet(origin), ToBullet(origin + direction * length), candidates);

    std::optional<Hit> nearest;
    for (const Body* body : candidates.InOrder()) {
        const auto distance = DistanceAlongRay(body->Volume, origin, direction, length);
        // At equal distances the lower id stays, since candidates come in order of id.
        if (distance && (!nearest || *distance < nearest->Distance)) {
            nearest = Hit{body->Id, origin + direction * *distance, *distance};
        }
    }
    return nearest;
}

}  // namespace Engine
