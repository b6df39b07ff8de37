#pragma once
// Room detection on one connected wall network of a floor. Contour is a working copy of the
// network (ContourWall per wall, with symmetric links between walls that share a node); it cuts
// away dangling chains and loops that hang on one node, walks the remaining faces clockwise around
// the nodes where three or more walls meet (MultiAngleNode), and matches the loops it finds to the
// rooms already lying on those walls. Works on topology only: walls are straight links between
// their nodes and nodes match by identity. All objects live for one detection; main thread only.
// Failures throw std::logic_error with the fixed messages; steps already done stay done.

#include <cstddef>
#include <iterator>
#include <list>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "plan/InsertionOrderedSet.h"
#include "plan/PlanArea.h"
#include "plan/WallNetwork.h"

namespace DuduverudIzeriv {

// A map that enumerates in insertion order; erasing keeps the order of the rest. Every operation
// takes constant time (a linked list of the entries and a hash index into it).
template <class K, class V>
class InsertionOrderedMap {
 public:
  // Inserts or overwrites in place.
  void Set(const K& key, const V& value) {
    if (auto it = index_.find(key); it != index_.end()) {
      it->second->second = value;
      return;
    }
    entries_.emplace_back(key, value);
    index_.emplace(key, std::prev(entries_.end()));
  }
  bool Erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    entries_.erase(it->second);
    index_.erase(it);
    return true;
  }
  // Null when absent.
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->second;
  }
  bool Contains(const K& key) const { return index_.contains(key); }
  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  void Clear() {
    entries_.clear();
    index_.clear();
  }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::vector<V> Values() const {
    std::vector<V> out;
    out.reserve(entries_.size());
    for (const auto& [k, v] : entries_) out.push_back(v);
    return out;
  }

 private:
  using Entries = std::list<std::pair<K, V>>;
  Entries entries_;
  std::unordered_map<K, typename Entries::iterator> index_;
};

class PlanArea::ContourWall : public std::enable_shared_from_this<PlanArea::ContourWall> {
 public:
  using Ptr = std::shared_ptr<ContourWall>;
  using WallPtr = std::shared_ptr<Wall>;
  using WallsMap = InsertionOrderedMap<const Wall*, Ptr>;

  explicit ContourWall(WallPtr source) : wall(std::move(source)) {}

  // Every wall reachable from `source` through shared nodes, depth first, linked both ways; the
  // links hold each other, so the owner disposes the walls when done. Throws "Node is null".
  static WallsMap CreateLinkedWallsMap(const WallPtr& source);

  WallPtr wall;

  std::vector<Ptr> RelativeWalls() const { return relativeWalls_.Values(); }
  int RelativeWallsCount() const { return static_cast<int>(relativeWalls_.Size()); }
  bool IsDisposed() const { return disposed_; }
  bool IsLinked(const Wall* w) const { return relativeWalls_.Contains(w); }

  // Links `cw` to this wall, one way; a repeated link to the same contour wall overwrites. Throws
  // "Can't add self ContourWall", or "Can't add ContourWall twice" for another contour wall of
  // an already linked plan wall.
  void AddRelativeWall(const Ptr& cw);
  // The linked contour walls ending at `n`, in the node's wall order.
  std::vector<Ptr> OtherNodeWalls(const Node& n) const;
  // No other wall at `n` is linked: a loose end.
  bool IsOpenNode(const Node& n) const;
  bool IsOpen() const;
  // The chain starting with this wall and leading away from `startN` through nodes where exactly
  // two contour walls meet.
  std::vector<Ptr> GetSegment(const Node& startN);
  // The walk of one face: leaves every multi-angle node along the next wall clockwise.
  RoomData WalkSegmentByClockwise(const std::shared_ptr<Node>& startN,
                                  const InsertionOrderedMap<const Node*, std::shared_ptr<MultiAngleNode>>& multiAngles);
  // Unlinks this wall from every linked wall; idempotent.
  void Dispose();

 private:
  InsertionOrderedMap<const Wall*, Ptr> relativeWalls_;
  bool disposed_ = false;
};

class PlanArea::MultiAngleNode {
 public:
  using CWPtr = std::shared_ptr<ContourWall>;

  // One corner between two consecutive walls around the node, clockwise from w1 to w2.
  class Angle {
   public:
    // Throws "Angle can't contain same wall".
    Angle(const CWPtr& w1, const CWPtr& w2, const Node& n);
    const CWPtr& W1() const { return w1_; }
    const CWPtr& W2() const { return w2_; }
    float AngleDegrees() const { return angle_; }
    bool ContainsWalls(const ContourWall* a, const ContourWall* b) const;
    bool walked = false;

   private:
    CWPtr w1_, w2_;
    float angle_ = 0.0f;
  };

  MultiAngleNode(std::shared_ptr<Node> n, std::vector<CWPtr> neighbors)
      : node(std::move(n)), relativeWalls(std::move(neighbors)) {}

  std::shared_ptr<Node> node;
  std::vector<CWPtr> relativeWalls;  // node's wall order, at least three

  const std::vector<CWPtr>& RelativeWalls() const { return relativeWalls; }
  int RelativeWallsCount() const { return static_cast<int>(relativeWalls.size()); }
  // The corners in clockwise order from the first wall; throws "Angles already initialized".
  void InitAngles();
  // The corner keyed by `wall` becomes walked; its w2, or null without such a corner.
  CWPtr MarkClockwiseAngleAsWalked(const ContourWall* wall);
  // The w2 of the first corner not walked yet, or null.
  CWPtr GetUnwalkedAngleClockwiseWall(bool markAsWalked);
  const InsertionOrderedMap<const ContourWall*, std::shared_ptr<Angle>>& Angles() const { return angles_; }

 private:
  InsertionOrderedMap<const ContourWall*, std::shared_ptr<Angle>> angles_;
  std::vector<std::shared_ptr<Angle>> ring_;  // the corners in the order above
  std::size_t firstUnwalked_ = 0;             // every corner before it is walked
  bool initialized_ = false;
};

// One loop found by a walk: walls and nodes in walk order, and the doubled signed area of the
// nodes (positive for a clockwise loop, the outer boundary).
class PlanArea::RoomData {
 public:
  RoomData(std::vector<std::shared_ptr<ContourWall>> walls, std::vector<std::shared_ptr<Node>> polyNodes);
  std::vector<std::shared_ptr<ContourWall>> walls;
  std::vector<std::shared_ptr<Node>> polyNodes;
  float square = 0.0f;
  std::vector<std::shared_ptr<Wall>> Walls() const;
};

// What one search over a network found: the rooms lying on its walls before the search, and the
// loops of walls that are rooms now. `collapsed`: fewer than three walls were left once the loose
// chains were cut away, so every room of the network goes. The loops name the floor's walls by
// address: they hold while the floor's walls stay as they are, so they are applied at once.
struct ContourLoops {
  std::vector<std::shared_ptr<PlanRoom>> existing;
  // The loops one after another: loop i is walls[starts[i], starts[i + 1]).
  std::vector<PlanArea::Wall*> walls;
  std::vector<std::uint32_t> starts{0};
  // Beside `walls`, when the search gave them: each wall's serial and ends as the search saw them,
  // so a room is matched to its loop without reading the walls again. Empty otherwise.
  std::vector<PlanWallKey> keys;
  bool collapsed = false;

  std::size_t Count() const { return starts.size() - 1; }
  std::span<PlanArea::Wall* const> Loop(std::size_t i) const {
    return {walls.data() + starts[i], walls.data() + starts[i + 1]};
  }
  std::span<const PlanWallKey> Keys(std::size_t i) const {
    if (keys.size() != walls.size()) return {};
    return {keys.data() + starts[i], keys.data() + starts[i + 1]};
  }
  void Add(std::span<PlanArea::Wall* const> loop) {
    walls.insert(walls.end(), loop.begin(), loop.end());
    starts.push_back(static_cast<std::uint32_t>(walls.size()));
  }
};

class PlanArea::Contour {
 public:
  using WallPtr = std::shared_ptr<Wall>;
  using CWPtr = std::shared_ptr<ContourWall>;
  using RoomPtr = std::shared_ptr<PlanRoom>;
  using MultiAngleMap = InsertionOrderedMap<const Node*, std::shared_ptr<MultiAngleNode>>;

  // From the first wall of `n`; throws "Node has no walls" for a node without walls.
  explicit Contour(const Node& n);
  explicit Contour(const WallPtr& w);
  // Unlinks the walls still in the contour: their links hold each other.
  ~Contour();
  Contour(const Contour&) = delete;
  Contour& operator=(const Contour&) = delete;

  // The whole detection: rooms of the network are re-outlined, destroyed or created on `floor`.
  void SolveRooms(PlanFloor& floor);
  // The loops of the detection, found by this contour's own steps (it is used up by them).
  ContourLoops FindLoops();
  // The same detection for the network of `n` over flat arrays of its walls and nodes: each wall
  // side is walked once and no contour is built; the loops, their order and their wall order are
  // the ones FindLoops gives. Throws "Node has no walls" for a node without walls.
  static ContourLoops WalkFaces(const Node& n);
  // WalkFaces applied to `floor`: what the floor's room search runs.
  static void SolveRoomsAt(PlanFloor& floor, const Node& n);
  // Re-outlines, destroys or creates the rooms of `floor` as `loops` says; a room already lying
  // on its loop as it stands is left as it is (no re-outline, no floor rebuild).
  static void Apply(PlanFloor& floor, ContourLoops loops);

  // Removes every chain of walls with a loose end.
  void CollapseOpenWalls();
  // Loops hanging on a single node; the whole contour when no node joins three walls.
  std::vector<std::vector<CWPtr>> FindSelfClosedSegments();
  MultiAngleMap FindMultiAngleNodes() const;
  // Walks every face around the multi-angle nodes; throws "Multi Angle Nodes not found, is
  // contour self closed?" when there are none.
  std::vector<RoomData> FindMergedRooms();
  // The plan walls that were still in the contour, in order.
  std::vector<WallPtr> RemoveWalls(const std::vector<CWPtr>& walls);

  // Matches loops to rooms by shared walls (the larger room first); a room sharing no wall with
  // any loop is destroyed, loops left over become new rooms. A matched room already lying on its
  // loop is left as it is.
  static void MergeRooms(PlanFloor& floor, std::vector<RoomPtr> existingRooms, std::vector<std::vector<WallPtr>> newRooms);
  static void DestroyRooms(const std::vector<RoomPtr>& existingRooms);

  std::vector<CWPtr> Walls() const { return wallsMap_.Values(); }
  int WallsCount() const { return static_cast<int>(wallsMap_.Size()); }

 private:
  // MergeRooms for loops of shared or plain wall pointers.
  template <class Loop>
  static void MatchLoops(PlanFloor& floor, std::vector<RoomPtr> existingRooms, const std::vector<Loop>& newRooms,
                         const std::vector<std::span<const PlanWallKey>>* keys = nullptr);
  std::vector<RoomPtr> GetExistingRooms() const;
  void RemoveWall(const CWPtr& cw);
  template <class Predicate>
  void CollapseWallsRecursivelyWhere(CWPtr cw, Predicate predicate);
  std::vector<CWPtr> FindNodeNeighbours(const Node& n) const;

  ContourWall::WallsMap wallsMap_;
};

}  // namespace DuduverudIzeriv
