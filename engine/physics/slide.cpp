/*
 * Moves a capsule in short steps through a collision space that it only queries. Each step goes
 * sideways first, is then pushed out of walls, and last moves vertically against floors and
 * ceilings. `IsLevel` splits the contacts between these two stages, so one contact is handled by
 * just one of them.
 */
#include "engine/physics/slide.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Engine {
namespace {

constexpr float kFloorNormal = 0.7f;  // surfaces up to 45 degrees are walked on
constexpr float kNoise = 1e-3f;       // of a measured depth
constexpr int kMaxPushes = 8;
constexpr float kMaxSteps = 256.0f;

class Slider {
public:
    Slider(const CollisionSpace& space, const Shape& capsule, const CollisionSpace::Filter& isSolid)
        : _space(space), _isSolid(isSolid), _capsule(capsule), _start(capsule.Center) {}

    void Step(glm::vec3 motion) {
        Shift({motion.x, 0.0f, motion.z});
        for (int push = 0; push < kMaxPushes && LeaveDeepestWall(); ++push) {
        }
        Fall(motion.y);
    }

    SlideResult Result() const { return _result; }

private:
    void Shift(glm::vec3 offset) {
        // The centre is derived from the total, so the capsule and the reported displacement can't
        // drift apart.
        _result.Displacement += offset;
        _capsule.Center = _start + _result.Displacement;
    }

    /// A surface above the capsule's middle is no floor: something has appeared around it, and it leaves sideways.
    bool IsLevel(const CollisionSpace::Contact& contact) const {
        return std::abs(contact.Normal.y) >= kFloorNormal && contact.Depth <= _capsule.HalfExtents.y + _capsule.Radius;
    }

    bool LeaveDeepestWall() {
        auto walls = _space.Contacts(_capsule, _isSolid);
        std::erase_if(walls, [this](const auto& contact) { return IsLevel(contact) || contact.Depth < kNoise; });
        if (walls.empty()) return false;

        const auto& wall = *std::ranges::max_element(walls, {}, &CollisionSpace::Contact::Depth);
        if (std::abs(wall.Normal.y) < kFloorNormal) {
            const glm::vec3 sideways(wall.Normal.x, 0.0f, wall.Normal.z);
            // Lengthens the push so that it clears the wall without its vertical part: normal
            // (0.8, 0.6, 0) and depth 0.4 give a shift of 0.5 along x, which is 0.4 along the
            // normal.
            Shift(sideways * (wall.Depth / glm::dot(sideways, sideways)));
            return true;
        }
        // A steep normal gives no usable sideways direction, so the way out leads from the body's
        // centre, or along z when the centres coincide.
        const glm::vec3 away = (_capsule.Center - _space.ShapeOf(wall.Body).Center) * glm::vec3(1.0f, 0.0f, 1.0f);
        Shift((glm::length(away) > kNoise ? glm::normalize(away) : glm::vec3(0.0f, 0.0f, 1.0f)) * _capsule.Radius);
        return true;
    }

    void Fall(float height) {
        Shape fallen = _capsule;
        fallen.Center.y += height;
        float up = 0.0f;
        float down = 0.0f;
        for (const auto& contact : _space.Contacts(fallen, _isSolid)) {
            if (!IsLevel(contact)) continue;
            // Turns depth along the normal into vertical distance: depth 0.2 at a normal y of 0.8
            // is 0.25. Ceilings have a negative y and so feed `down`.
            up = std::max(up, contact.Depth / contact.Normal.y);
            down = std::min(down, contact.Depth / contact.Normal.y);
        }
        _result.IsGrounded = up > 0.0f;
        const float change = height + (_result.IsGrounded ? up : down);
        // On a floor, a fall and the push back nearly cancel; dropping the tiny remainder keeps
        // the capsule still.
        if (!_result.IsGrounded || std::abs(change) > kNoise) Shift({0.0f, change, 0.0f});
    }

    const CollisionSpace& _space;
    const CollisionSpace::Filter& _isSolid;
    Shape _capsule;
    glm::vec3 _start;
    SlideResult _result;
};

}  // namespace

SlideResult Slide(const CollisionSpace& space, const Shape& capsule, glm::vec3 motion,
                  const CollisionSpace::Filter& isSolid) {
    // Steps are at most half a radius long up to the cap: motion 1 at radius 0.5 takes 4. Zero
    // motion still takes one, which pushes the capsule out and finds the ground.
    const float steps = std::clamp(std::ceil(glm::length(motion) / (capsule.Radius / 2.0f)), 1.0f, kMaxSteps);
    if (std::isnan(steps)) return {};

    Slider slider(space, capsule, isSolid);
    for (int step = 0; step < static_cast<int>(steps); ++step) slider.Step(motion / steps);
    return slider.Result();
}

}  // namespace Engine
