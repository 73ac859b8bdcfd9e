#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Code::Battle {

/// The nodes that make up one look of a character.
using Look = std::vector<Engine::Ref<Engine::Node>>;

inline void SetShown(const Look& look, bool shown) {
    for (const auto& node : look) node->SetActive(shown);
}

}  // namespace Code::Battle
