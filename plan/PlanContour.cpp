#include "plan/PlanContour.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/geometry/Triangulator.h"
#include "core/utils/Utils.h"
#include "engine/math/Vector2.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWall.h"

namespace DuduverudIzeriv {

using engine::Vector2;

namespace {

// Direction of a wall leaving `n`: far node minus node.
Vector2 DirectionAt(const PlanArea::Wall& wall, const PlanArea::Node& n) {
  const auto far = wall.GetOtherNode(&n);
  return far ? far->position - n.position : Vector2::Zero();
}

std::string PositionText(const Vector2& p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

}  // namespace

/* CONTOUR WALL */

PlanArea::ContourWall::WallsMap PlanArea::ContourWall::CreateLinkedWallsMap(const WallPtr& source) {
  if (!source) throw std::logic_error("Node is null");
  WallsMap map;
  auto first = std::make_shared<ContourWall>(source);
  map.Set(source.get(), first);
  // Depth first: a wall met for the first time is entered at once, the rest of the current wall's
  // neighbours follow when the walk comes back. An explicit stack, so no call depth.
  struct Frame {
    Ptr current;
    std::vector<WallPtr> walls;
    std::size_t next = 0;
  };
  std::vector<Frame> stack;
  stack.push_back({first, source->RelativeWalls()});
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == top.walls.size()) {
      stack.pop_back();
      continue;
    }
    const WallPtr& w = top.walls[top.next++];
    if (const Ptr* known = map.Find(w.get())) {
      top.current->AddRelativeWall(*known);
      continue;
    }
    auto c = std::make_shared<ContourWall>(w);
    c->AddRelativeWall(top.current);
    top.current->AddRelativeWall(c);
    map.Set(w.get(), c);
    std::vector<WallPtr> walls = w->RelativeWalls();
    stack.push_back({std::move(c), std::move(walls)});  // `top` is not used past this point
  }
  return map;
}

void PlanArea::ContourWall::AddRelativeWall(const Ptr& cw) {
  if (!cw) return;
  if (cw.get() == this) throw std::logic_error("Can't add self ContourWall");
  if (const Ptr* linked = relativeWalls_.Find(cw->wall.get()); linked && *linked != cw)
    throw std::logic_error("Can't add ContourWall twice");
  relativeWalls_.Set(cw->wall.get(), cw);
}

std::vector<PlanArea::ContourWall::Ptr> PlanArea::ContourWall::OtherNodeWalls(const Node& n) const {
  std::vector<Ptr> out;
  for (const auto& w : n.OtherWalls(wall.get()))
    if (const Ptr* linked = relativeWalls_.Find(w.get())) out.push_back(*linked);
  return out;
}

bool PlanArea::ContourWall::IsOpenNode(const Node& n) const {
  for (const auto& w : n.OtherWalls(wall.get()))
    if (relativeWalls_.Contains(w.get())) return false;
  return true;
}

bool PlanArea::ContourWall::IsOpen() const { return IsOpenNode(*wall->N1()) || IsOpenNode(*wall->N2()); }

std::vector<PlanArea::ContourWall::Ptr> PlanArea::ContourWall::GetSegment(const Node& startN) {
  std::vector<Ptr> result;
  std::unordered_set<const ContourWall*> walked;
  Ptr cw = shared_from_this();
  const Node* n = &startN;
  while (cw && walked.insert(cw.get()).second) {
    result.push_back(cw);
    const auto far = cw->wall->GetOtherNode(n);
    if (!far) break;
    const auto next = cw->OtherNodeWalls(*far);
    if (next.size() != 1) break;
    cw = next.front();
    n = far.get();
  }
  return result;
}

PlanArea::RoomData PlanArea::ContourWall::WalkSegmentByClockwise(
    const std::shared_ptr<Node>& startN, const InsertionOrderedMap<const Node*, std::shared_ptr<MultiAngleNode>>& multiAngles) {
  std::vector<Ptr> walls;
  std::vector<std::shared_ptr<Node>> polyNodes;
  Ptr cw = shared_from_this();
  std::shared_ptr<Node> n = startN;
  while (cw) {
    polyNodes.push_back(n);
    walls.push_back(cw);
    std::shared_ptr<Node> o = cw->wall->GetOtherNode(n.get());
    if (!o) break;
    Ptr next;
    if (const auto* multi = multiAngles.Find(o.get())) {
      next = (*multi)->MarkClockwiseAngleAsWalked(cw.get());
    } else {
      const auto others = cw->OtherNodeWalls(*o);
      if (others.empty()) break;
      next = others.front();
    }
    if (o == startN || !next) break;
    cw = next;
    n = o;
  }
  return RoomData(std::move(walls), std::move(polyNodes));
}

void PlanArea::ContourWall::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  for (const auto& [w, linked] : relativeWalls_) linked->relativeWalls_.Erase(wall.get());
  relativeWalls_.Clear();
}

/* MULTI-ANGLE NODE */

PlanArea::MultiAngleNode::Angle::Angle(const CWPtr& w1, const CWPtr& w2, const Node& n) : w1_(w1), w2_(w2) {
  if (!w1 || !w2 || w1 == w2) throw std::logic_error("Angle can't contain same wall");
  angle_ = Utils::ClockwiseAngle2D(DirectionAt(*w1->wall, n), DirectionAt(*w2->wall, n));
}

bool PlanArea::MultiAngleNode::Angle::ContainsWalls(const ContourWall* a, const ContourWall* b) const {
  const auto has = [this](const ContourWall* w) { return w == w1_.get() || w == w2_.get(); };
  return has(a) && has(b);
}

void PlanArea::MultiAngleNode::InitAngles() {
  if (initialized_) throw std::logic_error("Angles already initialized");
  initialized_ = true;
  if (relativeWalls.empty()) return;
  const CWPtr& first = relativeWalls.front();
  const Vector2 d = DirectionAt(*first->wall, *node);
  std::vector<std::pair<float, CWPtr>> others;
  for (std::size_t i = 1; i < relativeWalls.size(); ++i)
    others.emplace_back(Utils::ClockwiseAngle2D(d, DirectionAt(*relativeWalls[i]->wall, *node)), relativeWalls[i]);
  // Stable: walls leaving in the same direction keep the node's wall order.
  std::stable_sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<CWPtr> ring{first};
  for (auto& [angle, cw] : others) ring.push_back(cw);
  ring.push_back(first);
  for (std::size_t i = 0; i + 1 < ring.size(); ++i)
    angles_.Set(ring[i].get(), std::make_shared<Angle>(ring[i], ring[i + 1], *node));
  ring_.clear();
  for (const auto& [key, angle] : angles_) ring_.push_back(angle);
}

PlanArea::MultiAngleNode::CWPtr PlanArea::MultiAngleNode::MarkClockwiseAngleAsWalked(const ContourWall* wall) {
  const auto* angle = angles_.Find(wall);
  if (!angle) return nullptr;
  (*angle)->walked = true;
  return (*angle)->W2();
}

PlanArea::MultiAngleNode::CWPtr PlanArea::MultiAngleNode::GetUnwalkedAngleClockwiseWall(bool markAsWalked) {
  // Corners only ever become walked, so the search goes on from where the last one stopped.
  while (firstUnwalked_ < ring_.size() && ring_[firstUnwalked_]->walked) ++firstUnwalked_;
  if (firstUnwalked_ == ring_.size()) return nullptr;
  const auto& angle = ring_[firstUnwalked_];
  if (markAsWalked) angle->walked = true;
  return angle->W2();
}

/* ROOM DATA */

PlanArea::RoomData::RoomData(std::vector<std::shared_ptr<ContourWall>> walls_,
                             std::vector<std::shared_ptr<Node>> polyNodes_)
    : walls(std::move(walls_)), polyNodes(std::move(polyNodes_)) {
  std::vector<Vector2> points;
  points.reserve(polyNodes.size());
  for (const auto& n : polyNodes) points.push_back(n->position);
  square = Triangulator::GetDoubleSquare(points);
}

std::vector<std::shared_ptr<PlanArea::Wall>> PlanArea::RoomData::Walls() const {
  std::vector<std::shared_ptr<Wall>> out;
  out.reserve(walls.size());
  for (const auto& cw : walls) out.push_back(cw->wall);
  return out;
}

/* CONTOUR */

namespace {

std::shared_ptr<PlanArea::Wall> FirstWall(const PlanArea::Node& n) {
  const auto walls = n.RelativeWalls();
  if (walls.empty()) throw std::logic_error("Node has no walls");
  return walls.front();
}

}  // namespace

PlanArea::Contour::Contour(const Node& n) : wallsMap_(ContourWall::CreateLinkedWallsMap(FirstWall(n))) {}

PlanArea::Contour::Contour(const WallPtr& w) : wallsMap_(ContourWall::CreateLinkedWallsMap(w)) {}

PlanArea::Contour::~Contour() {
  for (const auto& [w, cw] : wallsMap_) cw->Dispose();
}

std::vector<PlanArea::Contour::RoomPtr> PlanArea::Contour::GetExistingRooms() const {
  InsertionOrderedSet<RoomPtr> rooms;
  for (const auto& [w, cw] : wallsMap_)
    for (const auto& room : cw->wall->ParentRooms()) rooms.Add(room);
  return rooms.ToVector();
}

void PlanArea::Contour::SolveRooms(PlanFloor& floor) {
  const auto existing = GetExistingRooms();
  CollapseOpenWalls();
  if (WallsCount() < 3) {
    DestroyRooms(existing);
    return;
  }
  std::vector<std::vector<WallPtr>> newRooms;
  // Cutting loops away can leave a node where only two walls meet, which may free further loops
  // (a room with closets hanging at two corners), so the search repeats until it finds nothing.
  while (WallsCount() >= 3) {
    const auto segments = FindSelfClosedSegments();
    if (segments.empty()) break;
    for (const auto& segment : segments) {
      auto walls = RemoveWalls(segment);
      if (walls.size() >= 3) newRooms.push_back(std::move(walls));
    }
    CollapseOpenWalls();
  }
  if (WallsCount() >= 3) {
    for (const auto& loop : FindMergedRooms())
      // The outer boundary is walked clockwise and has a positive double square.
      if (!(loop.square > 0.0f)) newRooms.push_back(loop.Walls());
  }
  MergeRooms(floor, existing, std::move(newRooms));
}

void PlanArea::Contour::CollapseOpenWalls() {
  for (const auto& cw : wallsMap_.Values())
    if (cw->IsOpen()) CollapseWallsRecursivelyWhere(cw, [](const ContourWall& w) { return w.IsOpen(); });
}

template <class Predicate>
void PlanArea::Contour::CollapseWallsRecursivelyWhere(CWPtr cw, Predicate predicate) {
  while (cw && !cw->IsDisposed() && predicate(*cw)) {
    const auto linked = cw->RelativeWalls();
    CWPtr next = linked.empty() ? nullptr : linked.front();
    RemoveWall(cw);
    cw = std::move(next);
  }
}

void PlanArea::Contour::RemoveWall(const CWPtr& cw) {
  cw->Dispose();
  wallsMap_.Erase(cw->wall.get());
}

std::vector<PlanArea::Contour::WallPtr> PlanArea::Contour::RemoveWalls(const std::vector<CWPtr>& walls) {
  std::vector<WallPtr> out;
  for (const auto& cw : walls) {
    cw->Dispose();
    if (wallsMap_.Erase(cw->wall.get())) out.push_back(cw->wall);
  }
  return out;
}

std::vector<PlanArea::Contour::CWPtr> PlanArea::Contour::FindNodeNeighbours(const Node& n) const {
  std::vector<CWPtr> out;
  for (const auto& w : n.RelativeWalls())
    if (const CWPtr* cw = wallsMap_.Find(w.get())) out.push_back(*cw);
  return out;
}

PlanArea::Contour::MultiAngleMap PlanArea::Contour::FindMultiAngleNodes() const {
  std::unordered_set<const Node*> visited;
  MultiAngleMap out;
  for (const auto& [w, cw] : wallsMap_) {
    for (const auto& n : {cw->wall->N1(), cw->wall->N2()}) {
      if (!n || !visited.insert(n.get()).second) continue;
      auto neighbours = FindNodeNeighbours(*n);
      if (neighbours.size() > 2) out.Set(n.get(), std::make_shared<MultiAngleNode>(n, std::move(neighbours)));
    }
  }
  return out;
}

std::vector<std::vector<PlanArea::Contour::CWPtr>> PlanArea::Contour::FindSelfClosedSegments() {
  const auto multi = FindMultiAngleNodes();
  if (multi.Empty()) {
    if (wallsMap_.Empty()) return {};
    return {wallsMap_.Values()};
  }
  std::vector<std::vector<CWPtr>> out;
  std::unordered_set<const ContourWall*> seen;
  for (const auto& [node, m] : multi) {
    for (const auto& w : m->RelativeWalls()) {
      if (seen.contains(w.get())) continue;
      auto segment = w->GetSegment(*m->node);
      for (const auto& s : segment) seen.insert(s.get());
      const auto& last = segment.back()->wall;
      if (segment.size() >= 3 && (last->N1() == m->node || last->N2() == m->node)) out.push_back(std::move(segment));
    }
  }
  return out;
}

std::vector<PlanArea::RoomData> PlanArea::Contour::FindMergedRooms() {
  auto multi = FindMultiAngleNodes();
  for (const auto& [node, m] : multi) m->InitAngles();
  if (multi.Empty()) throw std::logic_error("Multi Angle Nodes not found, is contour self closed?");
  std::vector<RoomData> out;
  for (const auto& [node, m] : multi) {
    int counter = -1;
    while (true) {
      CWPtr w = m->GetUnwalkedAngleClockwiseWall(true);
      ++counter;
      if (counter > m->RelativeWallsCount())
        throw std::logic_error("Fail to walk along the walls infinite loop in node " + PositionText(m->node->position));
      if (!w) break;
      out.push_back(w->WalkSegmentByClockwise(m->node, multi));
    }
  }
  return out;
}

void PlanArea::Contour::MergeRooms(PlanFloor& floor, std::vector<RoomPtr> existingRooms,
                                   std::vector<std::vector<WallPtr>> newRooms) {
  std::stable_sort(existingRooms.begin(), existingRooms.end(),
                   [](const RoomPtr& a, const RoomPtr& b) { return a->Square() > b->Square(); });
  // Which loops hold each wall, once per time a loop lists it: a room's count for a loop is then
  // summed over the room's own walls, with no pass over every loop per room.
  std::unordered_map<const Wall*, std::vector<std::size_t>> loopsOfWall;
  for (std::size_t j = 0; j < newRooms.size(); ++j)
    for (const auto& w : newRooms[j])
      if (w) loopsOfWall[w.get()].push_back(j);
  std::vector<bool> taken(newRooms.size(), false);
  std::vector<RoomPtr> left;
  std::unordered_map<std::size_t, int> counts;
  for (const RoomPtr& room : existingRooms) {
    counts.clear();
    for (const Wall* w : room->WallIndex())
      if (auto it = loopsOfWall.find(w); it != loopsOfWall.end())
        for (const std::size_t j : it->second)
          if (!taken[j]) ++counts[j];
    // The loop sharing the most walls; on a tie the earliest. A room never moves to a loop it
    // shares no wall with: its name and materials would jump to an unrelated place.
    std::size_t best = 0;
    int bestCount = 0;
    for (const auto& [j, count] : counts)
      if (count > bestCount || (count == bestCount && j < best)) {
        best = j;
        bestCount = count;
      }
    if (bestCount <= 0) {
      left.push_back(room);
      continue;
    }
    taken[best] = true;
    room->ReplaceWalls(newRooms[best]);
  }
  std::vector<std::vector<WallPtr>> remaining;
  for (std::size_t j = 0; j < newRooms.size(); ++j)
    if (!taken[j]) remaining.push_back(std::move(newRooms[j]));
  newRooms = std::move(remaining);
  DestroyRooms(left);
  for (const auto& loop : newRooms) floor.CreateNewRoom(loop);
}

void PlanArea::Contour::DestroyRooms(const std::vector<RoomPtr>& existingRooms) {
  for (const auto& room : existingRooms)
    if (room) room->Destroy();
}

}  // namespace DuduverudIzeriv
