/*
 * Turns render meshes into a walking mesh and answers point, move and path queries on it.
 * BuildNavMesh runs the whole chain: it gathers world-space triangles, compares their fingerprint
 * with the last build, takes them through Recast's voxel and polygon steps, and packs the result
 * into one Detour tile. data_ is set only after the last step succeeds, and without it the queries
 * return false. They share one Detour query object whose search state changes during a call even
 * though the methods are const, so two must not run at once.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace detail {

// Owns the Detour mesh and the query that points into it, so the query is freed first. Both free
// functions accept null, which lets a half-filled object be destroyed when a build fails midway.
struct NavMeshData {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  int polygons = 0;
  ~NavMeshData() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
};

}  // namespace detail

namespace {

// Triangles in world space, as Recast reads them.
struct Geometry {
  std::vector<float> vertices;
  std::vector<int> triangles;
};

void AddMesh(const MeshFilter& filter, Geometry& geometry) {
  const Mesh* mesh = filter.GetSharedMesh();
  if (!mesh) return;
  const Matrix4x4& toWorld = filter.GetTransform().GetLocalToWorldMatrix();
  // Indices of each mesh start at 0, so they are shifted by the number of vertices gathered before
  // it. With 72 floats already stored, base is 24 and the mesh's index 3 becomes 27.
  const int base = static_cast<int>(geometry.vertices.size() / 3);
  for (const Vector3& v : mesh->GetVertices()) {
    const Vector3 w = toWorld.MultiplyPoint3x4(v);
    geometry.vertices.insert(geometry.vertices.end(), {w.x, w.y, w.z});
  }
  for (int index : mesh->GetTriangles()) geometry.triangles.push_back(base + index);
}

// FNV-1a over the gathered triangles and the build settings.
std::uint64_t Fingerprint(const Geometry& g, const std::vector<float>& settings) {
  // The raw bytes are hashed in the order they were gathered, so the same triangles collected in
  // another order count as a change and lead to a new build.
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) {
      h ^= p[i];
      h *= 1099511628211ull;
    }
  };
  mix(g.vertices.data(), g.vertices.size() * sizeof(float));
  mix(g.triangles.data(), g.triangles.size() * sizeof(int));
  mix(settings.data(), settings.size() * sizeof(float));
  // 0 is kept for "no mesh" in builtFrom_, so a real hash of 0 is moved to 1.
  return h == 0 ? 1 : h;
}

// The recast build objects, freed together.
struct Build {
  // False turns off Recast's own logging and timers; the step name passed to fail() is what tells
  // where a build broke off.
  rcContext context{false};
  rcHeightfield* heightfield = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polyMesh = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  ~Build() {
    rcFreeHeightField(heightfield);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polyMesh);
    rcFreePolyMeshDetail(detail);
  }
};

}  // namespace

// The built mesh, its fingerprint and the build count keep their defaults in the copy, which has
// to call BuildNavMesh itself. Since the members are listed by hand, a new setting must be added
// here too or copies will silently fall back to its default.
NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : Component(other),
      collectObjects(other.collectObjects),
      layerMask(other.layerMask),
      agentRadius(other.agentRadius),
      agentHeight(other.agentHeight),
      agentMaxClimb(other.agentMaxClimb),
      agentMaxSlope(other.agentMaxSlope),
      cellSize(other.cellSize),
      cellHeight(other.cellHeight) {}

NavMeshSurface::NavMeshSurface() = default;
// Defined here because unique_ptr needs the complete NavMeshData to delete it, and the header only
// declares that type.
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::RemoveData() {
  data_.reset();
  // Cleared together with the mesh, so the fingerprint never describes a mesh that is gone.
  builtFrom_ = 0;
}

bool NavMeshSurface::HasNavMesh() const { return data_ != nullptr; }

int NavMeshSurface::PolygonCount() const { return data_ ? data_->polygons : 0; }

bool NavMeshSurface::BuildNavMesh() {
  // Stays empty when the whole world is asked for and no world exists; the build then ends in the
  // "no meshes" warning below.
  std::vector<MeshFilter*> filters;
  if (collectObjects == CollectObjects::Children)
    filters = GetSceneObject().GetComponentsInChildren<MeshFilter>();
  else if (World* world = World::CurrentOrNull())
    filters = world->FindObjectsOfType<MeshFilter>();
  Geometry geometry;
  for (MeshFilter* filter : filters) {
    const SceneObject& go = filter->GetSceneObject();
    const MeshRenderer* renderer = go.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->IsEnabled() || !go.ActiveInHierarchy()) continue;
    if ((layerMask & (1 << go.GetLayer())) == 0) continue;
    if (NavMeshModifier::IsIgnored(go)) continue;
    // A walking body moves over the mesh: as an obstacle it would cut a hole where it stands,
    // and its own walk would start off the mesh.
    if (go.GetComponentInParent<CharacterController>(true)) continue;
    AddMesh(*filter, geometry);
  }
  const int nv = static_cast<int>(geometry.vertices.size() / 3);
  const int nt = static_cast<int>(geometry.triangles.size() / 3);
  const std::uint64_t fingerprint =
      Fingerprint(geometry, {static_cast<float>(layerMask), agentRadius, agentHeight, agentMaxClimb, agentMaxSlope,
                             cellSize, cellHeight});
  // Keeps the mesh in force without raising builds_. The old mesh is dropped only past this point,
  // so from here on a failed build leaves the surface with no mesh instead of an outdated one.
  if (data_ && nt > 0 && fingerprint == builtFrom_) return true;
  data_.reset();
  builtFrom_ = 0;
  if (nt == 0) {
    Log::Warning("NavMeshSurface: no meshes to build the walking mesh from");
    return false;
  }

  rcConfig cfg{};
  cfg.cs = cellSize;
  cfg.ch = cellHeight;
  cfg.walkableSlopeAngle = agentMaxSlope;
  // Recast counts in cells here. Height and radius round up and climb rounds down, so rounding
  // never lets an agent through where its real size would not fit. With the defaults, 1.8 / 0.02
  // gives 90 cells of height, 0.3 / 0.02 gives 15 of climb and 0.25 / 0.05 gives 5 of radius.
  cfg.walkableHeight = static_cast<int>(std::ceil(agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Areas are in cells, so their real size follows cellSize: at 0.05 m, 64 cells cover 0.4 m by
  // 0.4 m and 400 cells cover 1 m by 1 m. Smaller isolated patches than the first are dropped;
  // regions below the second are merged into neighbours where possible.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  // Six is also the most vertices Detour accepts per polygon, so this cannot be raised.
  cfg.maxVertsPerPoly = 6;
  // Unlike the cell counts above, both detail values are world distances: 0.3 m between height
  // samples and 0.02 m of error with the defaults.
  cfg.detailSampleDist = 6.0f * cfg.cs;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(geometry.vertices.data(), nv, cfg.bmin, cfg.bmax);
  // A cell of room on every side, so flat or upright geometry still gives a grid of cells.
  for (int axis = 0; axis < 3; ++axis) {
    cfg.bmin[axis] -= cfg.cs;
    cfg.bmax[axis] += cfg.cs;
  }
  // cfg.height is the number of cells along z, not the vertical extent.
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  Build b;
  // Zero means not walkable, and the marking step writes only to triangles within the slope limit.
  // Steeper ones keep 0 but are still rasterized, so walls and steep slopes act as obstacles.
  std::vector<unsigned char> areas(static_cast<std::size_t>(nt), 0);
  const float* verts = geometry.vertices.data();
  const int* tris = geometry.triangles.data();
  auto fail = [](const char* step) {
    Log::Error(std::string("NavMeshSurface: the walking mesh could not be built (") + step + ")");
    return false;
  };
  if (!rcCreateHeightfield(&b.context, *b.heightfield, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("heightfield");
  rcMarkWalkableTriangles(&b.context, cfg.walkableSlopeAngle, verts, nv, tris, nt, areas.data());
  if (!rcRasterizeTriangles(&b.context, verts, nv, tris, areas.data(), nt, *b.heightfield, cfg.walkableClimb))
    return fail("rasterization");
  // This filter must come before the ledge filter: it makes low obstacles such as kerbs walkable
  // again and would otherwise undo what the ledge filter has removed.
  rcFilterLowHangingWalkableObstacles(&b.context, cfg.walkableClimb, *b.heightfield);
  rcFilterLedgeSpans(&b.context, cfg.walkableHeight, cfg.walkableClimb, *b.heightfield);
  rcFilterWalkableLowHeightSpans(&b.context, cfg.walkableHeight, *b.heightfield);
  if (!rcBuildCompactHeightfield(&b.context, cfg.walkableHeight, cfg.walkableClimb, *b.heightfield, *b.compact))
    return fail("compact heightfield");
  // Shrinks the walkable area by the agent's radius, so the later queries can treat the agent as a
  // point: a position on the mesh edge still leaves its body clear of the wall.
  if (!rcErodeWalkableArea(&b.context, cfg.walkableRadius, *b.compact)) return fail("erosion");
  // The region step reads these distances and grows regions from them, so it cannot run first.
  if (!rcBuildDistanceField(&b.context, *b.compact)) return fail("distance field");
  if (!rcBuildRegions(&b.context, *b.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");
  if (!rcBuildContours(&b.context, *b.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.contours))
    return fail("contours");
  if (!rcBuildPolyMesh(&b.context, *b.contours, cfg.maxVertsPerPoly, *b.polyMesh)) return fail("polygons");
  // Triangles existed but none left walkable ground, for example when all are too steep. That is a
  // result of the scene rather than a broken step, so it is a warning, and Detour would refuse
  // empty data anyway.
  if (b.polyMesh->npolys == 0) {
    Log::Warning("NavMeshSurface: nothing walkable was found");
    return false;
  }
  if (!rcBuildPolyMeshDetail(&b.context, *b.polyMesh, *b.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                             *b.detail))
    return fail("detail");
  // A default dtQueryFilter passes only polygons with at least one flag set, and Recast leaves the
  // flags at 0. Without this loop every query would find nothing.
  for (int i = 0; i < b.polyMesh->npolys; ++i)
    if (b.polyMesh->areas[i] == RC_WALKABLE_AREA) b.polyMesh->flags[i] = 1;

  dtNavMeshCreateParams params{};
  params.verts = b.polyMesh->verts;
  params.vertCount = b.polyMesh->nverts;
  params.polys = b.polyMesh->polys;
  params.polyAreas = b.polyMesh->areas;
  params.polyFlags = b.polyMesh->flags;
  params.polyCount = b.polyMesh->npolys;
  params.nvp = b.polyMesh->nvp;
  params.detailMeshes = b.detail->meshes;
  params.detailVerts = b.detail->verts;
  params.detailVertsCount = b.detail->nverts;
  params.detailTris = b.detail->tris;
  params.detailTriCount = b.detail->ntris;
  // Detour takes the agent's size in metres, not in the rounded cell counts of cfg, while the
  // vertices stay in cells and are scaled by cs and ch from bmin.
  params.walkableHeight = agentHeight;
  params.walkableRadius = agentRadius;
  params.walkableClimb = agentMaxClimb;
  rcVcopy(params.bmin, b.polyMesh->bmin);
  rcVcopy(params.bmax, b.polyMesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* navData = nullptr;
  int navDataSize = 0;
  if (!dtCreateNavMeshData(&params, &navData, &navDataSize)) return fail("navigation data");

  auto data = std::make_unique<detail::NavMeshData>();
  data->mesh = dtAllocNavMesh();
  // The mesh owns the tile data only once it has taken it.
  if (!data->mesh || dtStatusFailed(data->mesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
    dtFree(navData);
    return fail("navigation mesh");
  }
  data->query = dtAllocNavMeshQuery();
  // The node limit bounds each path search. A search that runs out of its 2048 nodes returns a
  // partial walk towards the best node found. On failure here, data frees the mesh and the tile
  // with it.
  if (!data->query || dtStatusFailed(data->query->init(data->mesh, 2048))) return fail("query");
  data->polygons = b.polyMesh->npolys;
  data_ = std::move(data);
  builtFrom_ = fingerprint;
  ++builds_;
  return true;
}

bool NavMeshSurface::SamplePosition(const Vector3& p, float maxDistance, Vector3& hit) const {
  // Callers that ignore the result still get their own point back, as hit changes only on success.
  hit = p;
  if (!data_) return false;
  const float center[3] = {p.x, p.y, p.z};
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtQueryFilter filter;
  dtPolyRef ref = 0;
  float nearest[3] = {0, 0, 0};
  // Detour reports success with a zero reference when no polygon lies in the box, so both have to
  // be checked.
  if (dtStatusFailed(data_->query->findNearestPoly(center, extents, &filter, &ref, nearest)) || ref == 0) return false;
  const Vector3 found(nearest[0], nearest[1], nearest[2]);
  // The search covers a box, whose corners are farther away than maxDistance. With a limit of 1, a
  // point offset by 0.9 in x and 0.9 in z is about 1.27 away and is refused here.
  if ((found - p).Magnitude() > maxDistance) return false;
  hit = found;
  return true;
}

bool NavMeshSurface::MoveAlongSurface(const Vector3& from, const Vector3& to, Vector3& result,
                                      float searchDistance) const {
  // On any failure the caller gets the wanted point unchanged, which suits a body that is off the
  // mesh.
  result = to;
  if (!data_) return false;
  const float start[3] = {from.x, from.y, from.z};
  const float end[3] = {to.x, to.y, to.z};
  const float extents[3] = {searchDistance, searchDistance, searchDistance};
  dtQueryFilter filter;
  dtPolyRef startRef = 0;
  float startPoint[3];
  if (dtStatusFailed(data_->query->findNearestPoly(start, extents, &filter, &startRef, startPoint)) || startRef == 0)
    return false;
  constexpr int kMaxVisited = 16;
  dtPolyRef visited[kMaxVisited];
  int visitedCount = 0;
  float moved[3];
  if (dtStatusFailed(data_->query->moveAlongSurface(startRef, startPoint, end, &filter, moved, visited, &visitedCount,
                                                    kMaxVisited)) ||
      visitedCount == 0)
    return false;
  // The move slides over the polygons without following the detail surface, so the height is read
  // again from the last polygon visited. If that lookup fails, the height from the move is kept.
  // The visitedCount check above keeps the index valid.
  float height = moved[1];
  if (dtStatusSucceed(data_->query->getPolyHeight(visited[visitedCount - 1], moved, &height))) moved[1] = height;
  result = Vector3(moved[0], moved[1], moved[2]);
  return true;
}

bool NavMeshSurface::FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners, bool& complete,
                              float searchDistance) const {
  // Works in two stages: findPath gives the chain of polygons from start to end, then
  // findStraightPath pulls a line tight through it and returns its corners. The outputs are reset
  // first, so an early return leaves no corners of an older walk.
  corners.clear();
  complete = false;
  if (!data_) return false;
  constexpr int kMaxPolygons = 256;
  const float start[3] = {from.x, from.y, from.z};
  const float end[3] = {to.x, to.y, to.z};
  const float extents[3] = {searchDistance, searchDistance, searchDistance};
  dtQueryFilter filter;
  dtPolyRef startRef = 0, endRef = 0;
  float startPoint[3], endPoint[3];
  if (dtStatusFailed(data_->query->findNearestPoly(start, extents, &filter, &startRef, startPoint)) || startRef == 0)
    return false;
  if (dtStatusFailed(data_->query->findNearestPoly(end, extents, &filter, &endRef, endPoint)) || endRef == 0)
    return false;
  // A chain longer than 256 polygons is cut off there. Its last polygon is then not endRef, so the
  // walk is treated as partial and complete stays false.
  dtPolyRef polygons[kMaxPolygons];
  int count = 0;
  const dtStatus status =
      data_->query->findPath(startRef, endRef, startPoint, endPoint, &filter, polygons, &count, kMaxPolygons);
  if (dtStatusFailed(status) || count == 0) return false;
  // Starts as the end point taken to the mesh, not the caller's `to`, so the last corner always
  // lies on the mesh.
  float target[3] = {endPoint[0], endPoint[1], endPoint[2]};
  // A partial walk ends at the nearest point of the last polygon reached.
  if (polygons[count - 1] != endRef)
    data_->query->closestPointOnPoly(polygons[count - 1], endPoint, target, nullptr);
  else
    complete = !dtStatusDetail(status, DT_PARTIAL_RESULT);
  float straight[kMaxPolygons * 3];
  int straightCount = 0;
  if (dtStatusFailed(data_->query->findStraightPath(startPoint, target, polygons, count, straight, nullptr, nullptr,
                                                    &straightCount, kMaxPolygons)))
    return false;
  // Corners are packed as three floats each: corner 2 is read from entries 6, 7 and 8.
  for (int i = 0; i < straightCount; ++i) corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
  return !corners.empty();
}

}  // namespace engine
