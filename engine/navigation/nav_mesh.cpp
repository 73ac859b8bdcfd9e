/*
 * Turns a flat rectangle, less its obstacles, into a Detour navigation mesh and finds nearest
 * points and paths on it. Baking runs once, in the constructor: a grid of walkable cells is laid,
 * the outlines of obstacles are cut out of it, and what remains is traced into polygons that
 * `Graph` copies into Detour's own format. Each query first snaps its points to a polygon through
 * `Locate`, since Detour searches from polygon to polygon. The ground is y = 0 throughout, so
 * points are flattened on the way in and out.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <array>
#include <numbers>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>

#include "base/errors.h"

namespace Engine {
namespace {

constexpr float kStepHeight = 0.1f;
constexpr float kHeadroom = 2.0f;
constexpr float kCellHeight = 1.0f;
constexpr int kOutlinePoints = 16;
constexpr int kMaxPathLength = 256;
constexpr int kMaxSearchNodes = 2048;

// Recast's objects go back through its own free functions, so the deleter travels with the
// pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* problem) {
    if (!succeeded) throw Base::InvalidOperationError(fmt::format("Cannot bake the navigation mesh: {}", problem));
}

glm::vec3 OnGround(glm::vec3 point) {
    return {point.x, 0.0f, point.z};
}

// Only the lowest and highest points count: a mat 0.05 high stays under the step height and a beam
// whose underside is at 2.5 clears the headroom, while a box from 0 to 1 is cut out.
bool IsInTheWay(const Shape& shape) {
    return shape.Farthest({0.0f, 1.0f, 0.0f}).y > kStepHeight && shape.Farthest({0.0f, -1.0f, 0.0f}).y < kHeadroom;
}

// Obstacles are cut out by their outlines: rasterising them would leave an island of floor inside each.
void CutOut(rcContext& context, rcCompactHeightfield& ground, const Shape& obstacle, float margin) {
    std::array<glm::vec3, kOutlinePoints> outline{};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Half a step of offset gives 11.25°, 33.75° and so on, so no direction is square to the
        // side of an axis-aligned box, where two corners would be equally far. Each of its corners
        // gets four of the points, fanned out by the margin.
        const float angle = (static_cast<float>(i) + 0.5f) * 2.0f * std::numbers::pi_v<float> / kOutlinePoints;
        const glm::vec3 outwards(std::cos(angle), 0.0f, std::sin(angle));
        outline[i] = obstacle.Farthest(outwards) + outwards * margin;
    }
    rcMarkConvexPolyArea(&context, glm::value_ptr(outline[0]), kOutlinePoints, -kHeadroom, kHeadroom, RC_NULL_AREA,
                         ground);
}

Owned<rcCompactHeightfield> FlatGround(rcContext& context, const NavMesh::Settings& settings) {
    // Starting one cell height below the ground puts the top of the spans, which run from 0 to 1,
    // at y = 0.
    const glm::vec3 min(settings.Min.x, -kCellHeight, settings.Min.y);
    const glm::vec3 max(settings.Max.x, kHeadroom, settings.Max.y);
    Require(settings.CellSize > 0.0f && min.x < max.x && min.z < max.z, "it has no size");
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&min.x, &max.x, settings.CellSize, &width, &depth);

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, &min.x, &max.x, settings.CellSize, kCellHeight),
            "it is too large");
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, 1);
    }
    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, 2, 1, *field, *ground), "it is too large");
    return ground;
}

Owned<rcPolyMesh> BakePolygons(const NavMesh::Settings& settings, std::span<const Shape> obstacles) {
    // With cells of 0.4, an isolated region under 8 cells, or 1.28 square units, is dropped, and
    // outline edges are split beyond 12 units.
    constexpr int kSmallestRegion = 8;     // cells
    constexpr int kMergedRegion = 400;     // cells
    constexpr float kOutlineError = 0.8f;  // cells
    constexpr int kLongestEdge = 30;       // cells

    rcContext context(false);
    const auto ground = FlatGround(context, settings);
    // With less than a cell of margin a thin fence could slip between the cells' centres.
    const float margin = std::max(settings.AgentRadius, settings.CellSize);
    for (const Shape& obstacle : obstacles) {
        if (IsInTheWay(obstacle)) CutOut(context, *ground, obstacle, margin);
    }

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Each stage reads what the one before left behind: distances, then regions, then contours,
    // then polygons.
    Require(rcBuildDistanceField(&context, *ground) &&
                rcBuildRegions(&context, *ground, 0, kSmallestRegion, kMergedRegion) &&
                rcBuildContours(&context, *ground, kOutlineError, kLongestEdge, *contours) &&
                rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons),
            "it is too intricate");
    Require(polygons->npolys > 0, "obstacles cover all of it");
    std::fill_n(polygons->flags, polygons->npolys, 1);  // searches skip polygons without a flag
    return polygons;
}

}  // namespace

class NavMesh::Graph {
public:
    struct Place {
        dtPolyRef Polygon = 0;
        glm::vec3 Point{0.0f};
    };

    // The query keeps a pointer to `_mesh`, so a graph must stay where it was built; `NavMesh`
    // holds it by pointer.
    explicit Graph(const rcPolyMesh& polygons)
        : _min(glm::make_vec3(polygons.bmin)), _max(glm::make_vec3(polygons.bmax)) {
        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyAreas = polygons.areas;
        params.polyFlags = polygons.flags;
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        params.walkableHeight = kHeadroom;
        params.walkableClimb = kCellHeight;
        params.cs = polygons.cs;
        params.ch = polygons.ch;
        params.buildBvTree = true;
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size) &&
                    dtStatusSucceed(_mesh.init(data, size, DT_TILE_FREE_DATA)) &&
                    dtStatusSucceed(_query.init(&_mesh, kMaxSearchNodes)),
                "it is too intricate");
    }

    /// Searches ever wider. Only a find within the searched range is sure to be the nearest.
    Place Locate(glm::vec3 point) const {
        const glm::vec3 center = OnGround(glm::clamp(point, _min, _max));
        Place place;
        // Ranges go 1, 4, 16 and on. The last one below four times the diagonal is at least the
        // diagonal itself, so the final search spans the whole rectangle from any clamped centre.
        for (float range = 1.0f; range < 4.0f * glm::distance(_min, _max); range *= 4.0f) {
            const glm::vec3 extents(range, kHeadroom, range);
            _query.findNearestPoly(&center.x, &extents.x, &_filter, &place.Polygon, &place.Point.x);
            if (place.Polygon != 0 && glm::distance(OnGround(place.Point), center) <= range) break;
        }
        place.Point.y = 0.0f;
        return place;
    }

    bool IsInSight(const Place& from, const Place& to) const {
        dtRaycastHit hit{};
        // Detour sets `t` to FLT_MAX when no wall is met before the end.
        return dtStatusSucceed(_query.raycast(from.Polygon, &from.Point.x, &to.Point.x, &_filter, 0, &hit)) &&
               hit.t > 1.0f;
    }

    std::vector<glm::vec3> Corners(const Place& from, Place to) const {
        std::array<dtPolyRef, kMaxPathLength> polygons{};
        int count = 0;
        _query.findPath(from.Polygon, to.Polygon, &from.Point.x, &to.Point.x, &_filter, polygons.data(), &count,
                        kMaxPathLength);
        if (count == 0) return {};

        // When the search fell short, the end is clamped to the last polygon reached.
        std::array<glm::vec3, kMaxPathLength> corners{};
        // `count` goes in by value as the number of polygons and comes back as the number of
        // corners.
        _query.findStraightPath(&from.Point.x, &to.Point.x, polygons.data(), count, glm::value_ptr(corners[0]), nullptr,
                                nullptr, &count, kMaxPathLength);
        std::vector<glm::vec3> path(corners.begin(), corners.begin() + count);
        std::ranges::transform(path, path.begin(), OnGround);
        return path;
    }

private:
    glm::vec3 _min;
    glm::vec3 _max;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

NavMesh::NavMesh(const Settings& settings, std::span<const Shape> obstacles)
    : _graph(std::make_unique<Graph>(*BakePolygons(settings, obstacles))) {}

NavMesh::~NavMesh() = default;

std::optional<glm::vec3> NavMesh::Nearest(glm::vec3 point, float range) const {
    const Graph::Place place = _graph->Locate(point);
    // The range counts from the point as given, not as clamped: with the rectangle ending at x =
    // 50, a point at x = 53 is at least 3 away and fails a range of 1.
    if (place.Polygon == 0 || glm::distance(place.Point, OnGround(point)) > range) return std::nullopt;
    return place.Point;
}

std::vector<glm::vec3> NavMesh::FindPath(glm::vec3 from, glm::vec3 to) const {
    const Graph::Place start = _graph->Locate(from);
    const Graph::Place end = _graph->Locate(to);
    // The polygon search weighs ways by the polygons' edges, so its way can bend even across open
    // floor; a clear line of sight skips it.
    if (_graph->IsInSight(start, end)) return {start.Point, end.Point};
    return _graph->Corners(start, end);
}

}  // namespace Engine
