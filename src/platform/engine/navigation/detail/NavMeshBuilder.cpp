/*
 * Voxelises boxes with Recast and turns the walkable surface into one Detour tile.
 * BuildNavMeshData runs the pipeline in a fixed order: triangles, height field, filters, compact
 * field, obstacle cuts, erosion, regions, contours, polygons, then tile bytes. MakeNavMesh loads
 * such bytes into a mesh that owns its own copy, so a caller can keep them and load them again;
 * SameBuildInput tells whether that is valid. Failures come back as an empty tile or a null mesh,
 * with the reason in `error`.
 */
#include "platform/engine/navigation/detail/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Ties each Recast type to its free function at compile time, so the early returns of the build
// release whatever was allocated so far.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh = std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Corner indices of the six faces (corner bit 0 = +x, bit 1 = +y, bit 2 = +z), each a quad.
constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};

struct Point2 {
  float x;
  float z;
};

// Convex hull of points in the XZ plane, counter-clockwise (monotone chain).
std::vector<Point2> Hull(std::vector<Point2> points) {
  // The chain needs the points ordered by x, then z; duplicates end up side by side and are
  // removed by the turn test.
  std::sort(points.begin(), points.end(), [](Point2 a, Point2 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  auto cross = [](Point2 o, Point2 a, Point2 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
  // Room for both passes, each of which can push nearly every point.
  std::vector<Point2> hull(points.size() * 2);
  size_t k = 0;
  // First pass, left to right. A point stays only if the path turns left there; a zero cross
  // product, from a repeated point or one on a straight edge, removes it.
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // Second pass, back along the other side. The bound t protects the first chain from being
  // popped.
  for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  // The second pass ends on the starting point, so the last entry is a repeat. The eight corners
  // of an upright box give five entries here and four after the cut.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

}  // namespace

std::vector<unsigned char> BuildNavMeshData(const NavMeshBuildInput& input, std::string& error) {
  const NavMeshBuildSettings& s = input.settings;
  // Obstacles widen the bounds too, but at least one walkable box is needed to go on. With no
  // boxes at all the bounds stay inverted, and the check below returns before they are used.
  bool anyWalkable = false;
  float bmin[3] = {1e30f, 1e30f, 1e30f};
  float bmax[3] = {-1e30f, -1e30f, -1e30f};
  for (const NavMeshBox& box : input.boxes) {
    anyWalkable = anyWalkable || box.walkable;
    for (const base::Vector3& c : box.corners) {
      const float p[3] = {c.x, c.y, c.z};
      for (int i = 0; i < 3; ++i) {
        bmin[i] = std::min(bmin[i], p[i]);
        bmax[i] = std::max(bmax[i], p[i]);
      }
    }
  }
  if (!anyWalkable) {
    error = "no walkable ground";
    return {};
  }
  bmax[1] += s.agentHeight;

  rcConfig cfg{};
  cfg.cs = s.voxelSize > 0 ? s.voxelSize : 0.1f;
  // Vertical cells are half as tall as they are wide, so heights and steps are measured more
  // finely.
  cfg.ch = cfg.cs * 0.5f;
  cfg.walkableSlopeAngle = s.agentSlope;
  // Recast counts in cells here. Height and radius round up and climb rounds down, so rounding
  // only makes the mesh stricter. With cells of 0.25 by 0.125, a height of 1.9 becomes 16 cells, a
  // climb of 0.4 becomes 3 and a radius of 0.6 becomes 3.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Areas in cells: isolated regions under 64 are dropped, and regions under 400 are merged into
  // neighbours where possible. At a cell size of 0.25 that is 4 and 25 square units.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  // Detour's own limit for vertices per polygon; a higher value makes the tile creation fail.
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  // Ground first, obstacles after: a span merged later takes the obstacle's area.
  std::vector<const NavMeshBox*> order;
  for (const NavMeshBox& box : input.boxes) order.push_back(&box);
  std::stable_partition(order.begin(), order.end(), [](const NavMeshBox* b) { return b->walkable; });
  std::vector<float> verts;
  std::vector<unsigned char> areas;
  const float cosSlope = std::cos(s.agentSlope * 3.14159265f / 180.0f);
  for (const NavMeshBox* box : order) {
    base::Vector3 centre{};
    for (const base::Vector3& c : box->corners) centre += c * 0.125f;
    for (const auto& face : kFaces) {
      base::Vector3 faceCentre{};
      for (int corner : face) faceCentre += box->corners[static_cast<size_t>(corner)] * 0.25f;
      // The direction from the box centre to the face centre serves as the face normal, so corner
      // winding does not matter. With a 45 degree limit the cosine is 0.707: a top tilted by 30
      // degrees (0.866) is ground, one at 60 (0.5) is not. A face centred on the box centre has no
      // direction and is not ground.
      const base::Vector3 out = faceCentre - centre;
      const float length = out.Length();
      const bool up = length > 0 && out.y / length >= cosSlope;
      const unsigned char area = box->walkable && up ? RC_WALKABLE_AREA : RC_NULL_AREA;
      // The quad is split along the diagonal from its first to its third corner. Vertices are
      // repeated, not indexed, since the rasteriser takes three per triangle: a box adds 12
      // triangles and 36 vertices.
      const int tris[2][3] = {{face[0], face[1], face[2]}, {face[0], face[2], face[3]}};
      for (const auto& tri : tris) {
        for (int corner : tri) {
          const base::Vector3& v = box->corners[static_cast<size_t>(corner)];
          verts.insert(verts.end(), {v.x, v.y, v.z});
        }
        areas.push_back(area);
      }
    }
  }

  rcContext ctx(false);
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) ||
      !rcRasterizeTriangles(&ctx, verts.data(), areas.data(), static_cast<int>(areas.size()), *solid,
                            cfg.walkableClimb)) {
    error = "rasterising failed";
    return {};
  }
  // The order matters: this filter can make low steps walkable, while the next two only take away,
  // at ledges and where headroom is short. Run later, it could bring back spans they had removed.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  Compact chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
    error = "compacting failed";
    return {};
  }
  // The compact field holds what the later stages need, so the larger height field is freed early.
  solid.reset();
  // Obstacle footprints are cut out before the erosion, so agents keep their radius off them.
  for (const NavMeshBox* box : order) {
    // The cut covers the footprint from one climb below the box to one agent height above it. A
    // crate from 0 to 1 with climb 0.4 and height 2 clears floors between -0.4 and 3, both the
    // ground around its base and its own top.
    if (box->walkable) continue;
    std::vector<Point2> points;
    float low = 1e30f;
    float high = -1e30f;
    for (const base::Vector3& c : box->corners) {
      points.push_back({c.x, c.z});
      low = std::min(low, c.y);
      high = std::max(high, c.y);
    }
    std::vector<float> poly;
    for (const Point2& p : Hull(points)) poly.insert(poly.end(), {p.x, 0.0f, p.z});
    // Three points of three floats are the least that enclose an area; a box whose outline
    // collapses to a line gives two and is skipped.
    if (poly.size() >= 9) {
      rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(poly.size() / 3), low - s.agentClimb,
                           high + s.agentHeight, RC_NULL_AREA, *chf);
    }
  }
  // Regions are grown from the distance field, which must in turn measure the area after erosion.
  // The border is 0 because no neighbouring tile has to connect.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    error = "regions failed";
    return {};
  }
  Contours contours(rcAllocContourSet());
  PolyMesh mesh(rcAllocPolyMesh());
  DetailMesh detail(rcAllocPolyMeshDetail());
  if (!contours || !mesh || !detail ||
      !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh) ||
      !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
    error = "polygon mesh failed";
    return {};
  }
  // Recast succeeds with zero polygons when erosion leaves nothing, for example on a strip
  // narrower than the agent, so this needs its own check.
  if (mesh->npolys == 0) {
    error = "no walkable ground left after the agent radius";
    return {};
  }
  for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

  dtNavMeshCreateParams params{};
  params.verts = mesh->verts;
  params.vertCount = mesh->nverts;
  params.polys = mesh->polys;
  params.polyAreas = mesh->areas;
  params.polyFlags = mesh->flags;
  params.polyCount = mesh->npolys;
  params.nvp = mesh->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // These three are in world units, unlike the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  rcVcopy(params.bmin, mesh->bmin);
  rcVcopy(params.bmax, mesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    error = "too many vertices for one tile; raise voxelSize";
    return {};
  }
  // Detour allocated the buffer, so it is copied out and returned through dtFree, not delete.
  std::vector<unsigned char> tile(data, data + size);
  dtFree(data);
  return tile;
}

NavMeshPtr MakeNavMesh(const std::vector<unsigned char>& tile, std::string& error) {
  // Leaves `error` as it is, so the reason set by BuildNavMeshData reaches the caller.
  if (tile.empty()) return nullptr;
  const int size = static_cast<int>(tile.size());
  // Must come from dtAlloc: with DT_TILE_FREE_DATA the mesh later releases it through dtFree.
  // Ownership passes only when init succeeds, so the failure paths free it here.
  auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
  NavMeshPtr nav(dtAllocNavMesh());
  if (data == nullptr || !nav) {
    dtFree(data);
    error = "navigation mesh init failed";
    return nullptr;
  }
  std::copy(tile.begin(), tile.end(), data);
  if (dtStatusFailed(nav->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    error = "navigation mesh init failed";
    return nullptr;
  }
  return nav;
}

NavMeshPtr BuildNavMesh(const NavMeshBuildInput& input, std::string& error) {
  return MakeNavMesh(BuildNavMeshData(input, error), error);
}

bool SameBuildInput(const NavMeshBuildInput& a, const NavMeshBuildInput& b) {
  const NavMeshBuildSettings& s = a.settings;
  const NavMeshBuildSettings& t = b.settings;
  // Compares bits, not values: 0 and -0 count as different, which costs only a rebuild, and
  // identical NaNs count as equal.
  const auto same = [](float x, float y) { return std::memcmp(&x, &y, sizeof x) == 0; };
  if (!same(s.agentRadius, t.agentRadius) || !same(s.agentHeight, t.agentHeight) || !same(s.agentClimb, t.agentClimb) ||
      !same(s.agentSlope, t.agentSlope) || !same(s.voxelSize, t.voxelSize) || s.maxAgents != t.maxAgents ||
      a.boxes.size() != b.boxes.size()) {
    return false;
  }
  // Boxes are compared by position in the list, so the same boxes in another order count as a new
  // input.
  for (size_t i = 0; i < a.boxes.size(); ++i) {
    const NavMeshBox& x = a.boxes[i];
    const NavMeshBox& y = b.boxes[i];
    if (x.walkable != y.walkable || std::memcmp(x.corners.data(), y.corners.data(), sizeof x.corners) != 0)
      return false;
  }
  return true;
}

}  // namespace engine
