#pragma once

#include <span>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/geometry.h"

namespace Engine {

/// One frame as textured triangles, back to front: all that a back end needs to know. Positions are pixels from the
/// top left corner. Lists must be played in the order they were made, since each brings only the new texture pixels.
struct DrawList {
    /// Textures are square pages of this many pixels.
    static constexpr int kPageSize = 2048;
    /// In place of a page, for plain colour.
    static constexpr int kNoPage = -1;

    struct Vertex {
        glm::vec2 Position{0};
        glm::vec2 Uv{0};
        Pixel Tint;
    };

    /// What all the triangles of a batch have in common.
    struct State {
        int Page = 0;
        /// Nothing shows through, so blending can be left out.
        bool Opaque = false;
        Rect Clip;

        friend bool operator==(const State&, const State&) = default;
    };

    struct Batch {
        DrawList::State State;
        int FirstVertex = 0;
        int VertexCount = 0;
    };

    /// Pixels to copy into a page before drawing.
    struct Upload {
        int Page = 0;
        glm::ivec2 Position{0};
        Bitmap Pixels;
    };

    /// Adds a convex polygon, to the last batch if it can.
    void Add(const State& state, std::span<const Vertex> polygon);
    /// Empties the list and keeps its memory.
    void Clear();

    Color Background = Color::Black();
    /// The pages in use, some of them perhaps for pictures still to come: a back end can make them ahead.
    int PageCount = 0;
    std::vector<Upload> Uploads;
    /// Three to a triangle.
    std::vector<Vertex> Vertices;
    std::vector<Batch> Batches;
};

}  // namespace Engine
