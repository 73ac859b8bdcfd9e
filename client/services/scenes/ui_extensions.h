#pragma once

#include "engine/ui/rect_transform.h"

namespace Code::Services::UIExtensions {

/// The rectangle in world space, which on a screen canvas is in pixels.
Engine::Rect GetWorldSpaceRect(const Engine::RectTransform& target);

/// The anchored position that would bring `relativelyTo` to where `target` is.
Engine::Vector2 GetRelativeAnchoredPosition(const Engine::RectTransform& target,
                                            const Engine::RectTransform& relativelyTo);

}  // namespace Code::Services::UIExtensions
