/*
 * Sets the canvas match factor from the listed entry whose height-to-width ratio is closest to the
 * screen's.
 */
#include "client/services/widgets/canvas_scaler_map.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"

namespace Code::Services {

void CanvasScalerMap::Pair::Describe(Engine::Schema<Pair>& schema) {
    schema.Field("Width", &Pair::Width).Field("Height", &Pair::Height).Field("Match", &Pair::Match);
}

void CanvasScalerMap::Describe(Engine::Schema<CanvasScalerMap>& schema) {
    schema.Field("Matchs", &CanvasScalerMap::_matchs);
}

void CanvasScalerMap::SetMatch() {
    auto& scaler = RequireComponent<Engine::CanvasScaler>();
    // The factor matters only in this mode, and `min` below needs a list that is not empty.
    if (scaler.Mode() != Engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight || _matchs.empty()) return;

    const Engine::Vector2 screen = GetWorld().System<Engine::Screen>().Size();
    // Only the ratio counts: a 1000 by 2000 screen (2.0) is 0.2 away from a 10 by 18 entry and 0.1
    // from a 10 by 21 one, which wins.
    const auto distance = [screen](const Pair& pair) {
        return std::abs(pair.Height / pair.Width - screen.y / screen.x);
    };
    scaler.SetMatch(std::ranges::min(_matchs, {}, distance).Match);
}

}  // namespace Code::Services
