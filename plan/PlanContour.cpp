#include "plan/PlanContour.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <span>
#include <string>
#include <type_traits>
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
#include "plan/SearchMark.h"
#include "plan/WallNetwork.h"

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

std::vector<PlanArea::Wall*> Addresses(const std::vector<std::shared_ptr<PlanArea::Wall>>& walls) {
  std::vector<PlanArea::Wall*> out;
  out.reserve(walls.size());
  for (const auto& w : walls) out.push_back(w.get());
  return out;
}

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

void PlanArea::Contour::SolveRooms(PlanFloor& floor) { Apply(floor, FindLoops()); }

ContourLoops PlanArea::Contour::FindLoops() {
  ContourLoops out;
  out.existing = GetExistingRooms();
  CollapseOpenWalls();
  if (WallsCount() < 3) {
    out.collapsed = true;
    return out;
  }
  // Cutting loops away can leave a node where only two walls meet, which may free further loops
  // (a room with closets hanging at two corners), so the search repeats until it finds nothing.
  while (WallsCount() >= 3) {
    const auto segments = FindSelfClosedSegments();
    if (segments.empty()) break;
    for (const auto& segment : segments) {
      auto walls = RemoveWalls(segment);
      if (walls.size() >= 3) out.Add(Addresses(walls));
    }
    CollapseOpenWalls();
  }
  if (WallsCount() >= 3) {
    for (const auto& loop : FindMergedRooms())
      // The outer boundary is walked clockwise and has a positive double square.
      if (!(loop.square > 0.0f)) out.Add(Addresses(loop.Walls()));
  }
  return out;
}

void PlanArea::Contour::Apply(PlanFloor& floor, ContourLoops loops) {
  if (loops.collapsed)
    DestroyRooms(loops.existing);
  else {
    std::vector<std::span<Wall* const>> views;
    std::vector<std::span<const PlanWallKey>> keys;
    views.reserve(loops.Count());
    keys.reserve(loops.Count());
    for (std::size_t i = 0; i < loops.Count(); ++i) {
      views.push_back(loops.Loop(i));
      keys.push_back(loops.Keys(i));
    }
    MatchLoops(floor, std::move(loops.existing), views, &keys);
  }
}

void PlanArea::Contour::SolveRoomsAt(PlanFloor& floor, const Node& n) { Apply(floor, WalkFaces(n)); }

namespace {

// One wall network as flat arrays: the walls in the order the contour links them (depth first from
// the node's first wall), the nodes with their walls in the node's own order, and which walls are
// still in the search. Every step below is the contour's step of the same name on these arrays.
// It is read from the floor's WallNetwork (refreshed first), whose slots carry the walk's marks,
// so no wall object is read and no hash map is built; the only objects read are the nodes met
// (their positions) and the rooms lying on the walls. The floor keeps the walls alive meanwhile.
class FlatNetwork {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  FlatNetwork(WallNetwork& net, std::uint32_t first)
      : net_(net), walk_(net.NewWalk()), roomWalk_(SearchMark::NewWalk()), scratch_(TheScratch()) {
    scratch_.Clear();
    // The contour's depth-first linking: a wall met for the first time is entered at once; a
    // wall's walls are those of its first node, then those of its second, itself left out.
    AddWall(first, kNone);
    std::vector<Frame>& stack = scratch_.stack;
    stack.push_back({0});
    while (!stack.empty()) {
      Frame& top = stack.back();
      const std::uint32_t at = top.wall;
      const std::uint32_t self = walls_[at].slot;
      std::uint32_t candidate = kNone;
      while (top.end < 2 && candidate == kNone) {
        const NodeEntry& node = nodes_[walls_[at].ends[top.end]];
        if (top.next == node.count) {
          ++top.end;
          top.next = 0;
          continue;
        }
        const std::uint32_t w = aroundSlots_[node.first + top.next++];
        if (w != self) candidate = w;
      }
      if (candidate == kNone) {
        stack.pop_back();
        continue;
      }
      if (net_.WallWalk(candidate) == walk_) continue;
      const std::uint32_t added = AddWall(candidate, at);  // `top` may move
      stack.push_back({added});
    }
    around_.resize(aroundSlots_.size());
    for (std::size_t i = 0; i < aroundSlots_.size(); ++i) around_[i] = net_.WallIndex(aroundSlots_[i]);
    for (NodeEntry& node : nodes_) node.present = node.count;
    count_ = walls_.size();
  }

  std::size_t Count() const { return count_; }

  // The rooms lying on the walls, each once, in the order of the walls and then of each wall's
  // rooms; gathered as the walls are entered.
  std::vector<std::shared_ptr<PlanRoom>> ExistingRooms() { return std::move(existing_); }

  void CollapseOpenWalls() {
    for (std::uint32_t i = 0; i < walls_.size(); ++i) {
      std::uint32_t cw = i;
      while (cw != kNone && walls_[cw].present && IsOpen(cw)) {
        const std::uint32_t next = FirstLink(cw);
        Remove(cw);
        cw = next;
      }
    }
  }

  std::vector<std::vector<std::uint32_t>> FindSelfClosedSegments() {
    FindMultiAngleNodes(multi_);
    std::vector<std::vector<std::uint32_t>> out;
    if (multi_.empty()) {
      if (count_ == 0) return out;
      out.emplace_back();
      for (std::uint32_t i = 0; i < walls_.size(); ++i)
        if (walls_[i].present) out.back().push_back(i);
      return out;
    }
    seen_.assign(walls_.size(), 0);
    for (const std::uint32_t m : multi_) {
      for (const std::uint32_t w : Around(m)) {
        if (!walls_[w].present || seen_[w]) continue;
        GetSegment(w, m, segment_);
        for (const std::uint32_t s : segment_) seen_[s] = 1;
        const WallEntry& last = walls_[segment_.back()];
        if (segment_.size() >= 3 && (last.ends[0] == m || last.ends[1] == m)) out.push_back(segment_);
      }
    }
    return out;
  }

  // Removes the segment's walls still in the search; three or more of them are a loop of `out`.
  void RemoveWalls(const std::vector<std::uint32_t>& segment, ContourLoops& out) {
    const std::size_t before = out.walls.size();
    for (const std::uint32_t w : segment)
      if (walls_[w].present) {
        Remove(w);
        out.walls.push_back(walls_[w].wall);
        out.keys.push_back(KeyOf(w));
      }
    if (out.walls.size() - before >= 3) {
      out.starts.push_back(static_cast<std::uint32_t>(out.walls.size()));
    } else {
      out.walls.resize(before);
      out.keys.resize(before);
    }
  }

  // Walks every face around the multi-angle nodes clockwise: leaving each such node along the next
  // wall clockwise from the one it came in by. Adds the loops that are no outer boundary to `out`.
  void WalkMergedRooms(ContourLoops& out) {
    FindMultiAngleNodes(multi_);
    if (multi_.empty()) throw std::logic_error("Multi Angle Nodes not found, is contour self closed?");
    // The corners of each multi-angle node in clockwise order from its first wall; a corner is
    // keyed by the wall end it starts at (`cornerAt`) and leads to the next wall.
    std::vector<std::uint32_t>& cornerAt = scratch_.cornerAt;
    std::vector<std::uint32_t>& leadsTo = scratch_.leadsTo;
    std::vector<char>& walked = scratch_.walked;
    auto& ring = scratch_.ring;  // first corner, corner count
    std::vector<std::uint32_t>& multiOf = scratch_.multiOf;
    cornerAt.assign(2 * walls_.size(), kNone);
    multiOf.assign(nodes_.size(), kNone);
    ring.reserve(multi_.size());
    leadsTo.reserve(2 * count_);
    walked.reserve(2 * count_);
    // Most walls are in two loops.
    out.walls.reserve(out.walls.size() + 2 * count_);
    out.keys.reserve(out.keys.size() + 2 * count_);
    std::vector<std::pair<float, std::uint32_t>>& others = scratch_.others;
    std::vector<std::uint32_t>& around = scratch_.aroundNode;
    std::vector<std::uint32_t>& order = scratch_.order;
    for (std::size_t k = 0; k < multi_.size(); ++k) {
      const std::uint32_t m = multi_[k];
      multiOf[m] = static_cast<std::uint32_t>(k);
      around.clear();
      for (const std::uint32_t w : Around(m))
        if (walls_[w].present) around.push_back(w);
      const Vector2 d = Direction(around.front(), m);
      others.clear();
      for (std::size_t i = 1; i < around.size(); ++i)
        others.emplace_back(Utils::ClockwiseAngle2D(d, Direction(around[i], m)), around[i]);
      // Stable: walls leaving in the same direction keep the node's wall order. A node has a few
      // walls, so an insertion sort (which needs no buffer).
      for (std::size_t i = 1; i < others.size(); ++i)
        for (std::size_t j = i; j > 0 && others[j].first < others[j - 1].first; --j) std::swap(others[j], others[j - 1]);
      order.assign(1, around.front());
      for (const auto& [angle, w] : others) order.push_back(w);
      const auto first = static_cast<std::uint32_t>(leadsTo.size());
      for (std::size_t i = 0; i < order.size(); ++i) {
        cornerAt[2 * order[i] + EndAt(order[i], m)] = static_cast<std::uint32_t>(leadsTo.size());
        leadsTo.push_back(order[(i + 1) % order.size()]);
        walked.push_back(0);
      }
      ring.emplace_back(first, static_cast<std::uint32_t>(order.size()));
    }
    std::vector<std::uint32_t>& loopWalls = scratch_.loopWalls;
    std::vector<Vector2>& points = scratch_.points;
    for (std::size_t k = 0; k < multi_.size(); ++k) {
      const std::uint32_t start = multi_[k];
      const auto [first, corners] = ring[k];
      for (std::uint32_t c = first; c < first + corners; ++c) {
        if (walked[c]) continue;
        walked[c] = 1;
        loopWalls.clear();
        points.clear();
        std::uint32_t cw = leadsTo[c];
        std::uint32_t n = start;
        while (true) {
          points.push_back(nodes_[n].position);
          loopWalls.push_back(cw);
          const std::uint32_t o = OtherEnd(cw, n);
          if (o == kNone) break;
          std::uint32_t next = kNone;
          if (multiOf[o] != kNone) {
            if (const std::uint32_t corner = cornerAt[2 * cw + EndAt(cw, o)]; corner != kNone) {
              walked[corner] = 1;
              next = leadsTo[corner];
            }
          } else {
            next = OtherPresentAt(o, cw);
            if (next == kNone) break;
          }
          if (o == start || next == kNone) break;
          cw = next;
          n = o;
        }
        // The outer boundary is walked clockwise and has a positive double square.
        if (Triangulator::GetDoubleSquare(points) > 0.0f) continue;
        for (const std::uint32_t w : loopWalls) {
          out.walls.push_back(walls_[w].wall);
          out.keys.push_back(KeyOf(w));
        }
        out.starts.push_back(static_cast<std::uint32_t>(out.walls.size()));
      }
    }
  }

 private:
  struct NodeEntry {
    const PlanArea::Node* node;
    Vector2 position;
    std::uint32_t first;    // the node's walls: around_[first, first + count), its own order
    std::uint32_t count;
    std::uint32_t present;  // of them still in the search
  };
  struct WallEntry {
    PlanArea::Wall* wall;
    std::uint64_t serial;
    std::uint32_t ends[2];
    std::uint32_t parent;  // the wall it was reached from, its first link
    std::uint32_t slot;    // in the floor's network
    bool present;
  };
  struct Range {
    const std::uint32_t* b;
    const std::uint32_t* e;
    const std::uint32_t* begin() const { return b; }
    const std::uint32_t* end() const { return e; }
  };

  Range Around(std::uint32_t n) const {
    const NodeEntry& node = nodes_[n];
    return {around_.data() + node.first, around_.data() + node.first + node.count};
  }

  PlanWallKey KeyOf(std::uint32_t w) const {
    const WallEntry& e = walls_[w];
    return {e.serial, {nodes_[e.ends[0]].node, nodes_[e.ends[1]].node}, e.slot};
  }

  std::uint32_t NodeOf(std::uint32_t s) {
    if (s == kNone) throw std::logic_error("Node is null");
    if (net_.NodeWalk(s) == walk_) return net_.NodeIndex(s);
    const auto index = static_cast<std::uint32_t>(nodes_.size());
    net_.NodeWalk(s) = walk_;
    net_.NodeIndex(s) = index;
    const auto first = static_cast<std::uint32_t>(aroundSlots_.size());
    // The node's live walls in its own order; the far nodes are read soon: fetch them now.
    for (const std::uint32_t w : net_.WallsAt(s)) {
      if (!net_.WallAt(w)) continue;
      const std::uint32_t* ends = net_.EndsAt(w);
      const std::uint32_t far = ends[0] == s ? ends[1] : ends[0];
      if (far != kNone && net_.NodeWalk(far) != walk_) __builtin_prefetch(net_.NodeAt(far));
      aroundSlots_.push_back(w);
    }
    const PlanArea::Node* node = net_.NodeAt(s);
    nodes_.push_back({node, node->position, first, static_cast<std::uint32_t>(aroundSlots_.size()) - first, 0});
    return index;
  }

  std::uint32_t AddWall(std::uint32_t s, std::uint32_t parent) {
    const auto index = static_cast<std::uint32_t>(walls_.size());
    net_.WallWalk(s) = walk_;
    net_.WallIndex(s) = index;
    const std::uint32_t a = NodeOf(net_.EndsAt(s)[0]);
    const std::uint32_t b = NodeOf(net_.EndsAt(s)[1]);
    walls_.push_back({net_.WallAt(s), net_.SerialAt(s), {a, b}, parent, s, true});
    for (PlanRoom* room : net_.RoomsOn(s))
      if (room && !room->searchMark.MetBy(roomWalk_)) {
        room->searchMark.Meet(roomWalk_, 0);
        existing_.push_back(room->shared_from_this());
      }
    return index;
  }

  // No other wall in the search at one of its nodes.
  bool IsOpen(std::uint32_t w) const {
    return nodes_[walls_[w].ends[0]].present <= 1 || nodes_[walls_[w].ends[1]].present <= 1;
  }

  // The first wall still linked to `w` in the contour's link order: the wall it was reached from,
  // then the walls of its first node and of its second, in the nodes' order.
  std::uint32_t FirstLink(std::uint32_t w) const {
    const WallEntry& e = walls_[w];
    if (e.parent != kNone && walls_[e.parent].present) return e.parent;
    for (const std::uint32_t end : e.ends)
      for (const std::uint32_t other : Around(end))
        if (other != w && walls_[other].present) return other;
    return kNone;
  }

  void Remove(std::uint32_t w) {
    WallEntry& e = walls_[w];
    if (!e.present) return;
    e.present = false;
    --nodes_[e.ends[0]].present;
    --nodes_[e.ends[1]].present;
    --count_;
  }

  // The nodes where more than two walls in the search meet, in the order the walls reach them.
  void FindMultiAngleNodes(std::vector<std::uint32_t>& out) {
    out.clear();
    visited_.assign(nodes_.size(), 0);
    for (const WallEntry& w : walls_) {
      if (!w.present) continue;
      for (const std::uint32_t n : w.ends) {
        if (visited_[n]) continue;
        visited_[n] = 1;
        if (nodes_[n].present > 2) out.push_back(n);
      }
    }
  }

  std::uint32_t OtherEnd(std::uint32_t w, std::uint32_t n) const {
    const WallEntry& e = walls_[w];
    return e.ends[0] == n ? e.ends[1] : e.ends[1] == n ? e.ends[0] : kNone;
  }

  std::uint32_t EndAt(std::uint32_t w, std::uint32_t n) const { return walls_[w].ends[0] == n ? 0 : 1; }

  // The first wall other than `w` still in the search at `n`, in the node's order.
  std::uint32_t OtherPresentAt(std::uint32_t n, std::uint32_t w) const {
    for (const std::uint32_t other : Around(n))
      if (other != w && walls_[other].present) return other;
    return kNone;
  }

  Vector2 Direction(std::uint32_t w, std::uint32_t n) const {
    const std::uint32_t far = OtherEnd(w, n);
    return far == kNone ? Vector2::Zero() : nodes_[far].position - nodes_[n].position;
  }

  // The chain from `w` away from `start` through nodes where exactly two walls in the search meet.
  void GetSegment(std::uint32_t w, std::uint32_t start, std::vector<std::uint32_t>& out) {
    out.clear();
    if (walkStamp_.size() != walls_.size()) walkStamp_.assign(walls_.size(), 0);
    const std::uint32_t stamp = ++stamp_;
    std::uint32_t cw = w;
    std::uint32_t n = start;
    while (cw != kNone && walkStamp_[cw] != stamp) {
      walkStamp_[cw] = stamp;
      out.push_back(cw);
      const std::uint32_t far = OtherEnd(cw, n);
      if (far == kNone || nodes_[far].present != 2) break;
      cw = OtherPresentAt(far, cw);
      n = far;
    }
  }

  // The arrays of a walk, the thread's, kept from one walk to the next: a plan of thousands of
  // walls fills them anew on every search (its rooms found again after each edit), and grown once
  // they take no regrowth, copy or fresh page. One walk at a time: nothing here searches again
  // before the walk is done.
  struct Frame {
    std::uint32_t wall;
    std::uint32_t end = 0;
    std::uint32_t next = 0;
  };
  struct Scratch {
    std::vector<NodeEntry> nodes;
    std::vector<WallEntry> walls;
    std::vector<std::uint32_t> aroundSlots, around;
    std::vector<std::uint32_t> multi, segment, walkStamp;
    std::vector<char> seen, visited;
    std::vector<Frame> stack;
    // WalkMergedRooms's
    std::vector<std::uint32_t> cornerAt, leadsTo, multiOf, aroundNode, order, loopWalls;
    std::vector<char> walked;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ring;
    std::vector<std::pair<float, std::uint32_t>> others;
    std::vector<Vector2> points;
    // Emptied, their room kept.
    void Clear() {
      for (auto* v : {&aroundSlots, &around, &multi, &segment, &walkStamp, &cornerAt, &leadsTo, &multiOf, &aroundNode,
                      &order, &loopWalls})
        v->clear();
      for (auto* v : {&seen, &visited, &walked}) v->clear();
      nodes.clear();
      walls.clear();
      stack.clear();
      ring.clear();
      others.clear();
      points.clear();
    }
  };
  static Scratch& TheScratch() {
    thread_local Scratch scratch;
    return scratch;
  }

  WallNetwork& net_;
  std::uint32_t walk_;      // the network's marks
  std::uint64_t roomWalk_;  // the rooms' marks
  Scratch& scratch_;
  std::vector<std::shared_ptr<PlanRoom>> existing_;
  std::vector<NodeEntry>& nodes_ = scratch_.nodes;
  std::vector<WallEntry>& walls_ = scratch_.walls;
  std::vector<std::uint32_t>& aroundSlots_ = scratch_.aroundSlots;  // the nodes' walls, by network slot
  std::vector<std::uint32_t>& around_ = scratch_.around;             // the same by wall index
  std::vector<std::uint32_t>& multi_ = scratch_.multi;
  std::vector<std::uint32_t>& segment_ = scratch_.segment;
  std::vector<std::uint32_t>& walkStamp_ = scratch_.walkStamp;
  std::vector<char>& seen_ = scratch_.seen;
  std::vector<char>& visited_ = scratch_.visited;
  std::uint32_t stamp_ = 0;
  std::size_t count_ = 0;
};

}  // namespace

ContourLoops PlanArea::Contour::WalkFaces(const Node& n) {
  PlanArea::Wall* first = nullptr;
  n.ForEachLiveWall([&first](PlanArea::Wall* w) {
    if (!first) first = w;
  });
  if (!first) throw std::logic_error("Node has no walls");
  const auto floor = first->parentFloor.lock();
  if (!floor) throw std::logic_error("Wall Must be relative to PlanArea");
  floor->network.Refresh();
  FlatNetwork net(floor->network, WallNetwork::SlotOf(*first));
  ContourLoops out;
  out.existing = net.ExistingRooms();
  net.CollapseOpenWalls();
  if (net.Count() < 3) {
    out.collapsed = true;
    return out;
  }
  while (net.Count() >= 3) {
    const auto segments = net.FindSelfClosedSegments();
    if (segments.empty()) break;
    for (const auto& segment : segments) net.RemoveWalls(segment, out);
    net.CollapseOpenWalls();
  }
  if (net.Count() >= 3) net.WalkMergedRooms(out);
  return out;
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

namespace {

PlanArea::Wall* AddressOf(PlanArea::Wall* w) { return w; }
PlanArea::Wall* AddressOf(const std::shared_ptr<PlanArea::Wall>& w) { return w.get(); }

std::vector<std::shared_ptr<PlanArea::Wall>> Held(const std::vector<std::shared_ptr<PlanArea::Wall>>& loop) { return loop; }
std::vector<std::shared_ptr<PlanArea::Wall>> Held(std::span<PlanArea::Wall* const> loop) {
  std::vector<std::shared_ptr<PlanArea::Wall>> out;
  out.reserve(loop.size());
  for (PlanArea::Wall* w : loop)
    if (w) out.push_back(w->shared_from_this());
  return out;
}

// Which loops list each wall, once per time a loop lists it, in loop order: an open-addressing
// table by wall address over one array of loop numbers. The addresses are never followed.
class LoopsOfWall {
 public:
  template <class Loops>
  explicit LoopsOfWall(const Loops& loops) {
    std::size_t total = 0;
    for (const auto& loop : loops) total += loop.size();
    std::size_t capacity = 16;
    while (capacity < 2 * total) capacity *= 2;
    mask_ = capacity - 1;
    keys_.assign(capacity, nullptr);
    ids_.assign(capacity, 0);
    std::vector<std::uint32_t> idOf;  // per listing, the wall's dense number
    idOf.reserve(total);
    for (const auto& loop : loops)
      for (const auto& w : loop) {
        const PlanArea::Wall* key = AddressOf(w);
        if (!key) continue;
        std::size_t at = Slot(key);
        while (keys_[at] && keys_[at] != key) at = (at + 1) & mask_;
        if (!keys_[at]) {
          keys_[at] = key;
          ids_[at] = static_cast<std::uint32_t>(start_.size());
          start_.push_back(0);
        }
        idOf.push_back(ids_[at]);
        ++start_[ids_[at]];
      }
    std::uint32_t sum = 0;
    for (std::uint32_t& s : start_) {
      const std::uint32_t n = s;
      s = sum;
      sum += n;
    }
    start_.push_back(sum);
    loops_.resize(sum);
    std::vector<std::uint32_t> fill(start_.begin(), start_.end() - 1);
    std::size_t listing = 0;
    for (std::size_t j = 0; j < loops.size(); ++j)
      for (const auto& w : loops[j])
        if (AddressOf(w)) loops_[fill[idOf[listing++]]++] = static_cast<std::uint32_t>(j);
  }

  std::span<const std::uint32_t> Of(const PlanArea::Wall* key) const {
    if (!key) return {};
    for (std::size_t at = Slot(key); keys_[at]; at = (at + 1) & mask_)
      if (keys_[at] == key) return {loops_.data() + start_[ids_[at]], loops_.data() + start_[ids_[at] + 1]};
    return {};
  }

 private:
  std::size_t Slot(const PlanArea::Wall* key) const {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull >> 20) & mask_;
  }

  std::size_t mask_ = 0;
  std::vector<const PlanArea::Wall*> keys_;
  std::vector<std::uint32_t> ids_;
  std::vector<std::uint32_t> start_;  // per wall its first loop number in loops_, one past the end last
  std::vector<std::uint32_t> loops_;
};

// The node object and the line before it (where a shared node's count lies).
void PrefetchNode(const PlanArea::Node* n) {
  if (!n) return;
  __builtin_prefetch(n);
  __builtin_prefetch(reinterpret_cast<const char*>(n) - 32);
}

template <class Loop>
bool RoomHolds(const PlanRoom& room, const Loop& loop, std::span<const PlanWallKey> keys) {
  if constexpr (std::is_same_v<Loop, std::span<PlanArea::Wall* const>>) {
    return room.HoldsLoop(loop, keys);
  } else {
    const std::vector<PlanArea::Wall*> addresses = Addresses(loop);
    return room.HoldsLoop(addresses);
  }
}

}  // namespace

template <class Loop>
void PlanArea::Contour::MatchLoops(PlanFloor& floor, std::vector<RoomPtr> existingRooms, const std::vector<Loop>& newRooms,
                                   const std::vector<std::span<const PlanWallKey>>* keys) {
  std::stable_sort(existingRooms.begin(), existingRooms.end(),
                   [](const RoomPtr& a, const RoomPtr& b) { return a->Square() > b->Square(); });
  // A room's count for a loop is summed over the room's own walls, with no pass over every loop
  // per room.
  const LoopsOfWall loopsOfWall(newRooms);
  std::vector<bool> taken(newRooms.size(), false);
  std::vector<RoomPtr> left;
  std::vector<int> counts(newRooms.size(), 0);
  std::vector<std::uint32_t> met;
  for (const RoomPtr& room : existingRooms) {
    met.clear();
    for (std::size_t i = 0; i < room->StoredWallsCount(); ++i)
      for (const std::uint32_t j : loopsOfWall.Of(room->StoredWallAt(i)))
        if (!taken[j] && counts[j]++ == 0) met.push_back(j);
    // The loop sharing the most walls; on a tie the earliest. A room never moves to a loop it
    // shares no wall with: its name and materials would jump to an unrelated place.
    std::size_t best = 0;
    int bestCount = 0;
    for (const std::uint32_t j : met) {
      if (counts[j] > bestCount || (counts[j] == bestCount && j < best)) {
        best = j;
        bestCount = counts[j];
      }
      counts[j] = 0;
    }
    if (bestCount <= 0) {
      left.push_back(room);
      continue;
    }
    taken[best] = true;
    if (!RoomHolds(*room, newRooms[best], keys ? (*keys)[best] : std::span<const PlanWallKey>{}))
      room->ReplaceWalls(Held(newRooms[best]));
  }
  DestroyRooms(left);
  if constexpr (std::is_same_v<Loop, std::span<PlanArea::Wall* const>>) {
    if (keys) {
      // The loops the search gave, with the serials, ends and slots it saw: a room is entered in
      // the network's copy of its walls' rooms, so no wall object is read. The nodes of the rooms
      // a few loops ahead are fetched into the cache while this one is made: each lies among its
      // walls' scene objects, so a first touch is a wait on memory.
      const auto floorPtr = floor.shared_from_this();
      constexpr std::size_t kAhead = 3;
      const auto prefetch = [&](std::size_t j) {
        if (j >= newRooms.size() || taken[j]) return;
        for (const PlanWallKey& key : (*keys)[j]) {
          PrefetchNode(key.ends[0]);
          PrefetchNode(key.ends[1]);
          floor.network.PrefetchForFound(key.slot);
        }
      };
      // The next room's digest is made, and its place in the rooms' table fetched, while this
      // room is made.
      std::array<PlanRoom::FoundDigest, 2> digests;
      const auto prepare = [&](std::size_t j) {
        if (j < newRooms.size() && !taken[j])
          digests[j & 1] = PlanRoom::PrepareFound(floor.network, newRooms[j], (*keys)[j]);
      };
      for (std::size_t j = 0; j < kAhead; ++j) prefetch(j);
      prepare(0);
      for (std::size_t j = 0; j < newRooms.size(); ++j) {
        prefetch(j + kAhead);
        prepare(j + 1);
        if (!taken[j]) PlanRoom::InstantiateFound(floorPtr, newRooms[j], (*keys)[j], &digests[j & 1]);
      }
      return;
    }
  }
  for (std::size_t j = 0; j < newRooms.size(); ++j)
    if (!taken[j]) floor.CreateNewRoom(Held(newRooms[j]));
}

void PlanArea::Contour::MergeRooms(PlanFloor& floor, std::vector<RoomPtr> existingRooms,
                                   std::vector<std::vector<WallPtr>> newRooms) {
  MatchLoops(floor, std::move(existingRooms), newRooms);
}

void PlanArea::Contour::DestroyRooms(const std::vector<RoomPtr>& existingRooms) {
  for (const auto& room : existingRooms)
    if (room) room->Destroy();
}

}  // namespace DuduverudIzeriv
