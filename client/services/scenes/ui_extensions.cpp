#include "client/services/scenes/ui_extensions.h"

namespace Code::Services::UIExtensions {

Engine::Rect GetWorldSpaceRect(const Engine::RectTransform& target) {
    const Engine::Rect local = target.LocalRect();
    const glm::mat4& toWorld = target.GetNode().LocalToWorld();
    const Engine::Vector2 center = toWorld * glm::vec4(local.Center(), 0, 1);
    const Engine::Vector2 size = toWorld * glm::vec4(local.Size(), 0, 0);
    return {center - size / 2.0f, center + size / 2.0f};
}

Engine::Vector2 GetRelativeAnchoredPosition(const Engine::RectTransform& target,
                                            const Engine::RectTransform& relativelyTo) {
    // Asking for the rectangle brings its node up to date. The pivot is its origin, so there is no offset to allow for.
    target.LocalRect();
    return relativelyTo.AnchoredPosition() + relativelyTo.ScreenToLocalPoint(target.GetNode().Position());
}

}  // namespace Code::Services::UIExtensions
