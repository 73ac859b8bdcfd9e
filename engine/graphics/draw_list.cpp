/*
 * Splits polygons into triangles and gathers consecutive ones of equal state into batches.
 */
#include "engine/graphics/draw_list.h"

namespace Engine {

void DrawList::Add(const State& state, std::span<const Vertex> polygon) {
    if (polygon.size() < 3) return;
    // Only the last batch may grow, which keeps the order back to front.
    if (Batches.empty() || Batches.back().State != state)
        Batches.push_back({state, static_cast<int>(Vertices.size()), 0});

    // A fan around the first corner: five corners give three triangles, nine vertices.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        Vertices.push_back(polygon[0]);
        Vertices.push_back(polygon[i - 1]);
        Vertices.push_back(polygon[i]);
        Batches.back().VertexCount += 3;
    }
}

void DrawList::Clear() {
    Background = Color::Black();
    PageCount = 0;
    Uploads.clear();
    Vertices.clear();
    Batches.clear();
}

}  // namespace Engine
