// PlanRoom's shape: the floor and the inner wall sides rebuilt, the bounds and areas, what lies
// inside, the room's size set, and its estimate and baked meshes.

#include "plan/PlanRoom.h"

#include <nettle/md5.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/base/Provider.h"
#include "scene/ILightmapsApplier.h"
#include "scene/room/WallController.h"
#include "plan/surfaces/FloorController.h"
#include "engine/core/Log.h"
#include "core/geometry/MeshUtils.h"
#include "core/geometry/Triangulator.h"
#include "core/utils/Utils.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoomMono.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/PlanWallShapeBehaviour.h"
#include "plan/WallPartMono.h"
#include "scene/room/RoomObject.h"
#include "plan/PlanRoomMath.h"

namespace DuduverudIzeriv {

using engine::Bounds;
using engine::Vector2;
using engine::Vector3;
using plan_room::FloorTransform;
using plan_room::RoundTo2;

namespace {

// The wall object's box (its two sides' renderers); a wall without one counts as its centre.
Bounds WallObjectBounds(const PlanArea::Wall& wall) {
  // A wall without a measurable object still takes part in the room's box: its zero-size box at
  // the centre stretches the union to that point.
  const PlanWallMono* mono = wall.wallMono.Get();
  if (!mono || !mono->PositivePart()) return Bounds(wall.WorldCenter(), Vector3::Zero());
  return mono->GetWallBounds();
}

}  // namespace

/* REBUILD */

void PlanRoom::UpdateFloor() {
  // The first rebuild has no earlier inner sides to take the inner box from: the sides and the
  // areas of a room found by the search are read when first asked for.
  const bool firstRebuild = !wallPartsKnown_ && !wallPartsPending_;
  // Does nothing on the first rebuild, when neither flag is set. On the second it runs the search
  // that the first one left pending, so the inner box below has sides to read.
  ResolveWallParts();
  inboundRect_ = LiveWallsInBoundRect();
  RecalculateNodesBounds();
  // Asked for only by the room's size tools: read from the walls' renderers then.
  wallRendsBoundsKnown_ = false;
  RecalculateInnerBoundsByWallParts();  // with the inner sides of the previous rebuild
  // A room still without its scene object gets it built from this state when first used; its
  // outline's area is the one the triangulation measures, without triangulating.
  PlanRoomMono* mono = roomMono_.Get();
  // The boxes above must be brought up to date before this branch: OnTriangulate refits the probe
  // from the inner rect and the node box, and the lights from the wall renderers' box, which is
  // read again because its flag was just cleared.
  if (mono) {
    auto outline = NodesToPolyLineIncludeWallsShape();
    mono->OnFloorUpdate(*this);
    Triangulator triangulator(outline);
    nodesSquare_ = triangulator.square;
    mono->OnTriangulate(triangulator);
  } else if (PlanArea::Wall::NoCurvedWalls()) {
    // The outline is the node loop: measured over the nodes, with no list made.
    nodesSquare_ = NodeCount() >= 3 ? std::fabs(NodesDoubleSquare() * 0.5f) : 0.0f;
  } else {
    // Curved walls add their own points to the outline, so the node loop alone would give the
    // wrong area. GetDoubleSquare returns twice the signed area, hence the half and the absolute
    // value.
    const auto outline = NodesToPolyLineIncludeWallsShape();
    nodesSquare_ = outline.size() >= 3 ? std::fabs(Triangulator::GetDoubleSquare(outline) * 0.5f) : 0.0f;
  }
  // The first rebuild just marks the sides as pending, and ResolveWallParts finds them on the
  // first question. Later rebuilds search at once, replacing the list and the inner area of the
  // previous shape.
  if (firstRebuild)
    wallPartsPending_ = true;
  else
    FindWallParts();
  // A baked plan's lightmaps light the rebuilt floor (each floor once).
  if (mono)
    if (ILightmapsApplier* lightmaps = Provider<ILightmapsApplier>::Get())
      lightmaps->ApplyBakedLightmaps(&mono->GetSceneObject(), false);
}

// Const because questions reach it through ResolveWallParts: it fills the cached sides, their ids
// and the inner area together. The order of the two flags around the search matters.
void PlanRoom::FindWallParts() const {
  // Cleared before anything else: CalculateInnerDoubleSquare below calls WallParts, which calls
  // ResolveWallParts, and with the flag still set that would enter this method again without end.
  wallPartsPending_ = false;
  wallParts_.clear();
  wallPartIds_.clear();
  for (WallPartMono* part : GetInnerWallParts(PolyNodes())) {
    wallParts_.emplace_back(part);
    wallPartIds_.insert(part->GetId());
  }
  // Must be set before the area is computed, since CalculateInnerDoubleSquare returns 0 while the
  // sides are not known.
  wallPartsKnown_ = true;
  innerSquare_ = std::fabs(CalculateInnerDoubleSquare(PolyNodes())) * 0.5f;
}

// A disposed room stays pending and answers with whatever sides it already holds; no new search is
// started for it.
void PlanRoom::ResolveWallParts() const {
  if (wallPartsPending_ && !disposed_) FindWallParts();
}

// Refreshes the inner rect and both areas without touching the mesh, the node box or the list of
// sides. The outline here is the plain node loop, so a wall's curve does not count in nodesSquare_
// until the next UpdateFloor.
void PlanRoom::UpdateOnlySquare() {
  ResolveWallParts();
  inboundRect_ = CalculareInBoundRect(Walls());
  const auto outline = NodesToPolyLine();
  nodesSquare_ = outline.size() >= 3 ? std::fabs(Triangulator::GetDoubleSquare(outline)) * 0.5f : 0.0f;
  innerSquare_ = std::fabs(CalculateInnerDoubleSquare(PolyNodes())) * 0.5f;
}

/* INNER WALL SIDES */

std::vector<WallPartMono*> PlanRoom::WallParts() const {
  // Sides are held by handle, so one destroyed since the last search is skipped. The result keeps
  // the search order but can be shorter than the stored list.
  ResolveWallParts();
  std::vector<WallPartMono*> out;
  for (const auto& h : wallParts_)
    if (WallPartMono* p = h.Get()) out.push_back(p);
  return out;
}

// Finds one side that faces into the room, then lets that side name all the others through
// GetAllRelativeParts. Fewer than three nodes, no wall along the tried edges or no matching side
// gives an empty list.
std::vector<WallPartMono*> PlanRoom::GetInnerWallParts(const std::vector<NodePtr>& nodes) {
  if (nodes.size() < 3) return {};
  std::vector<Vector2> outline;
  for (const auto& n : nodes) outline.push_back(n->position);
  // The sign of the area tells which way the loop runs, and so which perpendicular points inside.
  // For (0,0), (1,0), (1,1), (0,1) the double area is -2 and axis is -1; the first edge has d =
  // (1,0), which gives n = (0,1), towards the room.
  const float axis = Triangulator::GetDoubleSquare(outline) >= 0.0f ? 1.0f : -1.0f;
  WallPtr reference;
  Vector2 normal;
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    const Vector2 d = nodes[i]->position - nodes[i - 1]->position;
    // (d, 0) x (0, 0, axis): points into the room.
    const Vector2 n = Vector2::Normalize(Vector2(d.y * axis, -d.x * axis));
    // Two nodes at the same position give an edge without direction, and so no normal to choose a
    // side by.
    if (n.SqrMagnitude() < 1e-10f) continue;
    // A later match replaces an earlier one. The wall and its normal are stored together because
    // the normal of one edge says nothing about the sides of another wall.
    if (auto w = GetWallFromNodes(*nodes[i - 1], *nodes[i])) {
      reference = w;
      normal = n;
    }
  }
  const PlanWallMono* mono = reference ? reference->wallMono.Get() : nullptr;
  WallPartMono* part = mono ? mono->GetWallPartByNormal(normal) : nullptr;
  return part ? part->GetAllRelativeParts() : std::vector<WallPartMono*>{};
}

// Twice the signed area inside the wall faces, with the sign following the loop direction; callers
// take the absolute value and halve it. Fewer than three live sides or three gathered corners
// gives 0.
float PlanRoom::CalculateInnerDoubleSquare(const std::vector<NodePtr>& nodes) const {
  // Asked for before the flag is tested, because this call may itself run the pending search and
  // set the flag.
  const auto parts = WallParts();
  if (!wallPartsKnown_ || parts.size() < 3) return 0.0f;
  // Each side has a corner at its wall's two nodes: gather them per node in side order, then
  // walk the nodes in loop order.
  std::unordered_map<const PlanArea::Node*, std::vector<Vector2>> corners;
  for (const WallPartMono* part : parts) {
    const auto wall = part->Wall();
    if (!wall) continue;
    // Two sides meeting at a node leave two corners there. When they coincide, the repeated point
    // adds nothing to the area. World x and z serve as the plane's two coordinates.
    for (const auto& n : {wall->N1(), wall->N2()}) {
      Vector3 corner;
      if (part->GetWorldCornerByNode(n.get(), corner)) corners[n.get()].emplace_back(corner.x, corner.z);
    }
  }
  std::vector<Vector2> polygon;
  // Corners follow the node loop rather than the order of the sides, since an area formula needs
  // the points in order around the outline. A node that got no corner is passed over.
  for (const auto& n : nodes)
    if (auto it = corners.find(n.get()); it != corners.end()) polygon.insert(polygon.end(), it->second.begin(), it->second.end());
  return polygon.size() >= 3 ? Triangulator::GetDoubleSquare(polygon) : 0.0f;
}

// With no known sides the previous inner box is kept, not cleared, so GetInnerSize and the inner
// resizing go on with the last box computed.
void PlanRoom::RecalculateInnerBoundsByWallParts() {
  const auto parts = WallParts();
  if (!wallPartsKnown_ || parts.empty()) return;
  std::vector<Vector3> points;
  for (const WallPartMono* part : parts) {
    points.push_back(part->WorldCorner1());
    points.push_back(part->WorldCorner2());
  }
  m_innerBounds = Utils::BoundFromPoints(points);
}

// Rounded once, after adding up, so that the roundings of single sides do not pile up: three sides
// of 1.004 give 3.01, while rounding each one first would give 3.00.
float PlanRoom::GetPerimeterByWallParts(bool excludeWallObjects) const {
  float sum = 0.0f;
  for (const WallPartMono* part : WallParts()) sum += excludeWallObjects ? part->GetLengthExcludeWallObjects() : part->Length();
  return RoundTo2(sum);
}

// Unlike the perimeter, the sum is returned unrounded.
float PlanRoom::GetWallPartsSquare(bool excludeWallObjects) const {
  float sum = 0.0f;
  for (const WallPartMono* part : WallParts()) sum += excludeWallObjects ? part->GetSquareExcludeWallObjects() : part->Square();
  return sum;
}

// The box spans the midpoints of the walls, not their ends. A 4 by 3 rectangle still gives 4 by 3,
// but a triangle (0,0), (4,0), (0,4) has midpoints (2,0), (2,2), (0,2) and gives just 2 by 2.
engine::Rect PlanRoom::LiveWallsInBoundRect() const {
  bool any = false;
  Vector2 mn, mx;
  // While the node loop is kept by address the walls still have the ends they were stored with
  // (a wall about to change one makes the room hold its nodes first), so their midpoints come
  // from those ends as CenterNode gives them, without reading the walls.
  const bool storedEnds = !nodesHeld_ && wallsTracked_;
  for (const auto& stored : wallsSet_) {
    const PlanArea::Wall* w = LiveWall(stored);
    if (!w) continue;
    const Vector2 c = storedEnds && stored.key.ends[0] && stored.key.ends[1]
                          ? stored.key.ends[0]->position + (stored.key.ends[1]->position - stored.key.ends[0]->position) * 0.5f
                          : w->CenterNode();
    // The first live wall sets both corners; until then mn and mx hold nothing to compare with.
    // Without a live wall the rect is the default one.
    mn = any ? Vector2(std::min(mn.x, c.x), std::min(mn.y, c.y)) : c;
    mx = any ? Vector2(std::max(mx.x, c.x), std::max(mx.y, c.y)) : c;
    any = true;
  }
  return any ? engine::Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y) : engine::Rect{};
}

// The same midpoint box as LiveWallsInBoundRect, for a given list of walls. The list may be empty,
// but each pointer in it must be set.
engine::Rect PlanRoom::CalculareInBoundRect(const std::vector<WallPtr>& walls) {
  if (walls.empty()) return {};
  Vector2 mn = walls.front()->CenterNode(), mx = mn;
  for (const auto& w : walls) {
    const Vector2 c = w->CenterNode();
    mn = Vector2(std::min(mn.x, c.x), std::min(mn.y, c.y));
    mx = Vector2(std::max(mx.x, c.x), std::max(mx.y, c.y));
  }
  return engine::Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

Bounds PlanRoom::CalculateGlobalBounds(const std::vector<NodePtr>& nodes, const Vector3& height) {
  if (nodes.empty()) return {};
  Vector3 mn = nodes.front()->WorldPosition(), mx = mn;
  for (const auto& n : nodes) {
    const Vector3 p = n->WorldPosition();
    mn = Vector3::Min(mn, p);
    mx = Vector3::Max(mx, p);
  }
  Bounds b;
  b.SetMinMax(mn, mx);
  // Lifting the lowest corner is enough when height points straight up, as the box already spans x
  // and z: nodes at y = 0 with a height of 2.7 give a box from 0 to 2.7.
  b.Encapsulate(mn + height);
  return b;
}

float PlanRoom::NodesDoubleSquare() const {
  // Triangulator::GetDoubleSquare of NodesToPolyLine, step for step.
  float sum = 0.0f;
  // Needs at least one node; UpdateFloor asks only from three on. The sum is a fan of triangles
  // from the first node: (0,0), (4,0), (4,3), (0,3) gives -12 for k = 1 and -12 for k = 2, so -24,
  // which the caller turns into 12.
  const Vector2 origin = NodeAt(0)->position;
  for (std::size_t k = 1; k + 1 < NodeCount(); ++k) {
    const Vector2 dk = NodeAt(k)->position - origin;
    const Vector2 dn = NodeAt(k + 1)->position - origin;
    sum += dn.x * dk.y - dn.y * dk.x;
  }
  return sum;
}

void PlanRoom::RecalculateNodesBounds() {
  const auto floor = ParentFloor();
  engine::Transform* t = FloorTransform(floor);
  // A transform can only have come from a floor, so testing t also covers the floor pointer used
  // here.
  const Vector3 height = t ? t->GetUp() * floor->Height() : Vector3::Zero();
  // CalculateGlobalBounds, with the transform of the room's floor looked up once for the nodes
  // on that floor (the world position each node gives).
  // The floor's matrix read once (TransformPoint's own product).
  const engine::Matrix4x4* toWorld = t ? &t->GetLocalToWorldMatrix() : nullptr;
  // Neither pointer ordering before the other means that both share one owner, which compares the
  // two floors without locking them for every node. A node on another floor, or a room without
  // one, takes the slower WorldPosition.
  const auto worldOf = [&](const PlanArea::Node& n) {
    if (toWorld && !n.parentFloor.owner_before(parentFloor_) && !parentFloor_.owner_before(n.parentFloor))
      return toWorld->MultiplyPoint3x4(Vector3(n.position.x, 0.0f, n.position.y));
    return n.WorldPosition();
  };
  Bounds b;
  if (NodeCount() > 0) {
    Vector3 mn = worldOf(*NodeAt(0)), mx = mn;
    for (std::size_t i = 0; i < NodeCount(); ++i) {
      const Vector3 p = worldOf(*NodeAt(i));
      mn = Vector3::Min(mn, p);
      mx = Vector3::Max(mx, p);
    }
    b.SetMinMax(mn, mx);
    b.Encapsulate(mn + height);
  }
  // The size is kept along the world axes, but the centre in the floor's local space when there is
  // a floor. Whoever reads boundSize_ and localBoundCenter_ has to convert the centre back.
  boundSize_ = b.size();
  localBoundCenter_ = t ? t->InverseTransformPoint(b.center) : b.center;
}

// Clearing the flag forces the read; calling WallRenderersBounds alone could return the cached
// box.
void PlanRoom::RecalculateWallsRenderersBounds() {
  wallRendsBoundsKnown_ = false;
  WallRenderersBounds();
}

// Computed on the first call after the flag is cleared and cached from then on. The reference is
// to the member, so a later recalculation changes what the caller sees; copy it to keep the old
// box.
const Bounds& PlanRoom::WallRenderersBounds() const {
  if (wallRendsBoundsKnown_) return m_wallRendsBounds;
  wallRendsBoundsKnown_ = true;
  const auto walls = Walls();
  if (walls.empty()) {
    m_wallRendsBounds = Bounds();
    return m_wallRendsBounds;
  }
  // Starts from the first wall's box because growing a default box would take that box in as well.
  Bounds b = WallObjectBounds(*walls.front());
  for (std::size_t i = 1; i < walls.size(); ++i) b.Encapsulate(WallObjectBounds(*walls[i]));
  m_wallRendsBounds = b;
  return m_wallRendsBounds;
}

Vector2 PlanRoom::GetSizeByRenderBounds() const {
  const Vector3 s = WallRenderersBounds().size();
  return {s.x, s.z};
}

// Reads the inner box as last computed and refreshes nothing, while GetSizeByRenderBounds
// recomputes a box marked out of date.
Vector2 PlanRoom::GetInnerSize() const {
  const Vector3 s = m_innerBounds.size();
  return {s.x, s.z};
}

/* QUESTIONS */

bool PlanRoom::IsPointInsideRoom(const Vector3& worldPoint) const {
  // Height plays no part: the point is taken into the floor's local space and its x and z are
  // tested against the node loop, so a point far above the ceiling can still count as inside.
  engine::Transform* t = FloorTransform(ParentFloor());
  const Vector3 local = t ? t->InverseTransformPoint(worldPoint) : worldPoint;
  const auto outline = NodesToPolyLine();
  return Utils::IsPointInsidePolyline(Vector2(local.x, local.z), outline);
}

bool PlanRoom::IsRoomObjectInsideRoom(const RoomObject* ro) const {
  if (!ro) return false;
  const Vector3 p = ro->GetSceneObject().GetTransform().GetPosition();
  // The box limits the height, which the outline test ignores, and rejects distant objects before
  // an outline is built. An object is judged by its position alone, not by its extent.
  return NodesBounds().Contains(p) && IsPointInsideRoom(p);
}

std::vector<RoomObject*> PlanRoom::CalculateInnerRoomObjects() const {
  std::vector<RoomObject*> out;
  const auto floor = ParentFloor();
  PlanArea* area = floor ? floor->parentArea.Get() : nullptr;
  if (!area) return out;
  const Bounds box = NodesBounds();
  for (const auto& handle : area->boxObjects) {
    // The cast gives null both for an empty handle and for an object of another kind, so one test
    // skips both.
    auto* ro = dynamic_cast<RoomObject*>(handle.Get());
    if (!ro) continue;
    const Vector3 p = ro->GetSceneObject().GetTransform().GetPosition();
    if (box.Contains(p) && IsPointInsideRoom(p)) out.push_back(ro);
  }
  return out;
}

float PlanRoom::GetWallsWidth() const {
  // The last wall speaks for the whole room; ask IsWallsWidthDifferent whether that holds for the
  // others.
  const auto walls = Walls();
  return walls.empty() ? 0.0f : walls.back()->Width();
}

bool PlanRoom::IsWallsWidthDifferent() const {
  const auto walls = Walls();
  // Widths are compared exactly, with no tolerance. A room without walls reports no difference.
  for (const auto& w : walls)
    if (w->Width() != walls.front()->Width()) return true;
  return false;
}

void PlanRoom::SetWallsWidth(float width) {
  for (const auto& w : Walls()) w->SetWidth(width);
}

/* SIZE */

const Bounds& PlanRoom::ChosenBounds(bool inner) {
  // The inner box is returned as it stands, whereas the outer one is measured anew together with
  // the node box.
  if (inner) return m_innerBounds;  // refreshed by the wall sides facing the room
  RecalculateNodesBounds();
  RecalculateWallsRenderersBounds();
  return m_wallRendsBounds;
}

// Scales the room about the centre of the chosen box so that the box becomes x by z. False means
// that no node was moved.
bool PlanRoom::SetSizeByBounds(float x, float z, bool inner) {
  // A copy, because ChosenBounds returns a reference to a member that a recalculation would
  // overwrite.
  const Bounds b = ChosenBounds(inner);
  const Vector3 c = b.center;
  const Vector3 s = b.size();
  if (engine::Mathf::Approximately(s.x, x) && engine::Mathf::Approximately(s.z, z)) return false;
  // A flat box has no scale to apply: dividing by its size would put the nodes at infinity.
  if (engine::Mathf::Approximately(s.x, 0.0f) || engine::Mathf::Approximately(s.z, 0.0f)) return false;
  std::vector<std::pair<Vector3, Vector3>> moves;
  const auto& nodes = PolyNodes();
  moves.reserve(nodes.size());
  for (const auto& n : nodes) {
    const Vector3 p = n->WorldPosition();
    // A node outside the box is split into its nearest point on the box, which is scaled, and the
    // remainder, which is not, so wall thickness survives. With an inner box from 0 to 4 and a
    // node at 4.1, asking for 6 gives 2 + 2 * 6 / 4 + 0.1 = 5.1. The height comes out unchanged,
    // as y is not scaled.
    const Vector3 q = b.ClosestPoint(p);
    moves.emplace_back(q - Vector3(c.x, 0.0f, c.z), p - q);
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const auto& [local, offset] = moves[i];
    nodes[i]->SetWorldPosition(Vector3(c.x + local.x * x / s.x, local.y, c.z + local.z * z / s.z) + offset);
    nodes[i]->EnqueueRelativeWallsUpdate();
  }
  return true;
}

// Passing the present z size back makes the z factor about 1: a 4 by 3 box asked for x = 6 is
// resized to 6 by 3.
bool PlanRoom::SetSizeByBoundsX(float x, bool inner) {
  const Vector3 s = (inner ? m_innerBounds : WallRenderersBounds()).size();
  return SetSizeByBounds(x, s.z, inner);
}

bool PlanRoom::SetSizeByBoundsZ(float z, bool inner) {
  const Vector3 s = (inner ? m_innerBounds : WallRenderersBounds()).size();
  return SetSizeByBounds(s.x, z, inner);
}

/* ESTIMATE AND BAKING */

EstimateRoomData PlanRoom::EstimateRoom() const {
  // Rows come in a fixed order: the walls, numbered from 1, then the floor, then the ceiling, so
  // four walls give six rows. A surface that cannot be priced still has its row.
  EstimateRoomData data;
  data.roomName = m_sRoomName.empty() ? "Комната" : m_sRoomName;
  data.roomSquare = Square();
  data.perimeter = GetPerimeterByWallParts(false);
  const auto walls = Walls();
  data.height = walls.empty() ? 0.0f : walls.front()->Height();
  int counter = 1;
  for (const auto& wall : walls) {
    EstimateWallData row;
    row.name = "Стена " + std::to_string(counter++);
    row.sizeX = wall->Length();
    row.sizeY = wall->Height();
    row.square = wall->Square();
    // A side without a surface controller or without a catalog texture keeps its row with the
    // sizes and adds no price (the controller logs the missing texture).
    const PlanWallMono* wallMono = wall->wallMono.Get();
    // Price and row data come from the wall's positive side, while the sizes and the area above
    // come from the wall itself.
    const WallPartMono* positive = wallMono ? wallMono->PositivePart() : nullptr;
    if (WallController* fc = positive ? positive->FC() : nullptr) {
      if (fc->furnitureModel) fc->furnitureModel->name = row.name;
      float price = 0.0f;
      row.data = fc->EstimateWall(&price);
      data.totalPrice += price;
    } else {
      engine::Log::Warning("Repair estimate of \"" + row.name + "\": the wall has no surface, its price is 0");
    }
    // Added for priced and unpriced walls alike.
    data.wallsSquare += row.square;
    data.roomRepair.push_back(std::move(row));
  }
  const Vector3 size = NodesBounds().size();
  // RoomMono makes the scene object when the room has none yet, so asking for an estimate can
  // build the floor and ceiling planes.
  PlanRoomMono* mono = RoomMono();
  float floorPrice = 0.0f, ceilPrice = 0.0f;
  for (PlanRoomMono::PlaneType type : {PlanRoomMono::PlaneType::Floor, PlanRoomMono::PlaneType::Ceil}) {
    const bool isFloor = type == PlanRoomMono::PlaneType::Floor;
    EstimateWallData row;
    engine::SceneObject* go = nullptr;
    if (mono) go = (isFloor ? mono->Floor() : mono->Ceil()).GO();
    row.name = go ? go->GetName() : (isFloor ? "Пол" : "Потолок");
    // The sizes are those of the box around the nodes, so for a room that is not a rectangle along
    // the axes their product differs from row.square.
    row.sizeX = size.x;
    row.sizeY = size.z;
    row.square = Square();
    if (auto* fc = go && isFloor ? go->GetComponent<FloorController>() : nullptr)
      row.data = fc->EstimateFloor(&floorPrice);
    else if (auto* cc = go && !isFloor ? go->GetComponent<CeilController>() : nullptr)
      row.data = cc->EstimateCeil(&ceilPrice);
    else
      engine::Log::Warning("Repair estimate of \"" + row.name + "\": the room has no such surface, its price is 0");
    data.roomRepair.push_back(std::move(row));
  }
  // Both start at 0 and stay there when the surface is missing, so they can be added without a
  // test.
  data.totalPrice += ceilPrice;
  data.totalPrice += floorPrice;
  return data;
}

engine::SceneObject* PlanRoom::BakeObjectsToMesh() const {
  // Objects are chosen by position at the time of the call; nothing inside gives null, which
  // BakeToMesh accepts.
  const auto objects = CalculateInnerRoomObjects();
  if (objects.empty()) return nullptr;
  static const std::vector<std::string> kIgnoreNames{"ArrowMeter"};
  std::vector<engine::Renderer*> renderers;
  for (RoomObject* ro : objects)
    for (auto* r : MeshUtils::GetComponentsInChildrenFiltered<engine::Renderer>(&ro->GetSceneObject(), kIgnoreNames, {}))
      renderers.push_back(r);
  return MeshUtils::CombineMeshes(renderers, "BakedRoomObjects");
}

engine::SceneObject* PlanRoom::BakeWallsToMesh() const {
  const auto walls = Walls();
  if (walls.empty()) return nullptr;
  const auto floor = ParentFloor();
  PlanArea* area = floor ? floor->parentArea.Get() : nullptr;
  const std::vector<std::string> ignoreNames{"ArrowMeter"};
  // Initialize puts the roof tag on the ceiling plane; renderers carrying it are left out of the
  // bake. Without an area the tag falls back to "roof".
  const std::vector<std::string> ignoreTags{area ? area->roofTag : std::string("roof")};
  std::vector<engine::Renderer*> renderers;
  const auto collect = [&](const engine::SceneObject* root) {
    for (auto* r : MeshUtils::GetComponentsInChildrenFiltered<engine::Renderer>(root, ignoreNames, ignoreTags))
      renderers.push_back(r);
  };
  for (const auto& wall : walls)
    if (const PlanWallMono* mono = wall->wallMono.Get()) collect(&mono->GetSceneObject());
  // Of the two planes just the floor is collected, so the baked room has no ceiling.
  if (PlanRoomMono* mono = RoomMono())
    if (const engine::SceneObject* plane = mono->Floor().GO()) collect(plane);
  return MeshUtils::CombineMeshes(renderers, "BakedRoomWalls");
}

engine::SceneObject* PlanRoom::BakeToMesh() const {
  engine::SceneObject* objects = BakeObjectsToMesh();
  engine::SceneObject* walls = BakeWallsToMesh();
  // Either half may be missing, but an empty root is not created when both are.
  if (!objects && !walls) return nullptr;
  engine::SceneObject* root = engine::SceneObject::Create("BakedRoom");
  if (walls) walls->GetTransform().SetParent(&root->GetTransform(), true);
  if (objects) objects->GetTransform().SetParent(&root->GetTransform(), true);
  return root;
}

}  // namespace DuduverudIzeriv
