#pragma once
// PlanArea::Wall: one wall of a floor, an edge of the floor's graph between two nodes with a
// thickness. In the floor plane it computes its two faces, the mitred corners where they meet the
// faces of the neighbours at each end, the angles to those neighbours and its (trimmed) axis; the
// wall sides build their meshes from these caches. Every change only queues walls; the floor's
// rebuild step calls Update once per frame. A plain object held by shared pointer and registered
// in the entity registry for the snapshot undo; it owns its scene object "WallObject".
//
// Plan frame: x right, y up seen from above; the normal is the length vector turned +90 degrees,
// the top face lies on the normal side, the bottom face on the other.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/geometry/Segment2D.h"
#include "core/undo/ISerializableEntity.h"
#include "engine/core/Guid.h"
#include "engine/math/Ray2D.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "plan/InsertionOrderedSet.h"
#include "plan/PlanArea.h"
#include "plan/WallNetwork.h"

namespace DuduverudIzeriv {

class PlanWallMono;
class WallNetwork;

namespace Serialization {
struct PlanWallData;
}

// Which end stays when the length is set: Left keeps N1, Right keeps N2, Center the midpoint.
enum class WallLengthAnchor : int { Left = 0, Right = 1, Center = 2 };
// Where the line through the nodes lies across the thickness.
enum class WallNodeAnchor : int { Center = 0, Bottom = 1, Top = 2 };

// A neighbour wall with its clockwise angle in degrees from the wall that looks for it.
struct PlanArea::AngleWall {
  std::shared_ptr<Wall> wall;
  float angle = 0.0f;
};

// The rooms lying on a wall, in the order they came (one added again keeps its place). The first two
// are kept in the wall object itself, since a wall lies on one room or two; any more in a list of
// their own. The rooms the search finds wait in the floor's network until the wall's rooms are
// next read (WallNetwork::Settle).
class WallRoomList {
 public:
  using RoomPtr = std::shared_ptr<PlanRoom>;

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = RoomPtr;
    using difference_type = std::ptrdiff_t;
    using pointer = const RoomPtr*;
    using reference = const RoomPtr&;

    const_iterator() = default;
    reference operator*() const { return (*list_)[at_]; }
    pointer operator->() const { return &(*list_)[at_]; }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }

   private:
    friend class WallRoomList;
    const_iterator(const WallRoomList* list, std::size_t at) : list_(list), at_(at) {}
    const WallRoomList* list_ = nullptr;
    std::size_t at_ = 0;
  };

  // False when the room was there already.
  bool Add(const RoomPtr& room);
  // False when the room was not there.
  bool Remove(const RoomPtr& room);
  // The room's place, or Size() when it is not there.
  std::size_t IndexOf(const RoomPtr& room) const;
  void RemoveAt(std::size_t at);
  bool Contains(const RoomPtr& room) const;
  std::size_t Size() const { return count_; }
  bool Empty() const { return count_ == 0; }
  const RoomPtr& operator[](std::size_t i) const { return i < kInline ? few_[i] : (*more_)[i - kInline]; }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, count_); }
  // A copy, so callers may change the list while they walk it.
  std::vector<RoomPtr> ToVector() const;

 private:
  static constexpr std::size_t kInline = 2;
  RoomPtr& At(std::size_t i) { return i < kInline ? few_[i] : (*more_)[i - kInline]; }
  std::array<RoomPtr, kInline> few_;
  std::unique_ptr<std::vector<RoomPtr>> more_;  // from the third on
  std::size_t count_ = 0;
};

class PlanArea::Wall : public engine::Object,
                       public ISerializableEntity,
                       public std::enable_shared_from_this<PlanArea::Wall> {
  // Its rooms; those the room search found wait in the floor's network until read (Rooms()).
  mutable WallRoomList parentRooms_;

 public:
  using NodePtr = std::shared_ptr<Node>;
  using WallPtr = std::shared_ptr<Wall>;

  static inline float defaultWallWidth = 0.2f;  // the width the wall-drawing tool gives
  static constexpr float kInitialWidth = 0.2f;   // construction always starts here

  /* CONSTRUCTION: throws "Wall Must be relative to PlanArea" without a floor and "You can't create
     wall with different area node" for nodes of another floor; nothing is registered then */
  static WallPtr Create(const engine::Vector2& p1, const engine::Vector2& p2, const std::shared_ptr<PlanFloor>& floor);
  static WallPtr Create(const NodePtr& n1, const engine::Vector2& p2, const std::shared_ptr<PlanFloor>& floor);
  // Reuses the id text when it parses and is free.
  static WallPtr Create(const NodePtr& n1, const NodePtr& n2, const std::shared_ptr<PlanFloor>& floor,
                        const std::string& sGuid);
  ~Wall() override;

  std::weak_ptr<PlanFloor> parentFloor;
  bool m_bLockModify = false;  // set while a record is applied: changes open no modification
  engine::Guid m_objectId;
  engine::Handle<PlanWallMono> wallMono;
  WallLengthAnchor lengthAnchor = WallLengthAnchor::Center;
  bool DragStatic = false;
  std::uint32_t networkSlot = UINT32_MAX;  // its slot in the floor's WallNetwork, if any

  // Its scene object was last given a curved shape: only then do its sides bend a room's outline,
  // so an outline of straight walls reads none of their scene objects.
  bool CurvedShape() const { return curvedShape_; }
  void SetCurvedShape(bool curved);
  // No wall of the program is curved now.
  static bool NoCurvedWalls() { return s_curvedWalls == 0; }

  /* QUERIES */
  const NodePtr& N1() const { return nodes_[0]; }
  const NodePtr& N2() const { return nodes_[1]; }
  std::shared_ptr<PlanFloor> ParentFloor() const { return parentFloor.lock(); }
  engine::Vector2 LengthVector() const;
  engine::Vector2 Normal() const;
  engine::Vector2 CenterNode() const;
  engine::Vector3 WorldCenter() const;
  float Length() const { return LengthVector().Magnitude(); }
  // The floor's height; 0 without a floor.
  float Height() const;
  // Height × length in square metres, to two decimals (half to even).
  float Square() const;
  // The other walls at N1, then at N2.
  std::vector<WallPtr> RelativeWalls() const;
  std::vector<std::shared_ptr<PlanRoom>> ParentRooms() const { return Rooms().ToVector(); }
  // The same rooms without a copy.
  const WallRoomList& ParentRoomSet() const { return Rooms(); }
  bool InRoom() const { return !Rooms().Empty(); }
  PlanArea* ParentArea() const;
  const engine::Guid& ObjectID() const { return m_objectId; }
  bool Disposed() const { return disposed_; }
  float Width() const { return m_width; }
  WallNodeAnchor NodeAnchor() const { return m_nodeAnchor; }
  const Segment2D& CachedTop() const { return m_cachedTop; }
  const Segment2D& CachedBottom() const { return m_cachedBottom; }
  const Segment2D& CachedAxis() const { return m_cachedAxis; }
  float N1TopAngle() const { return m_fN1TopAngle; }
  float N2TopAngle() const { return m_fN2TopAngle; }
  float N1BotAngle() const { return m_fN1BotAngle; }
  float N2BotAngle() const { return m_fN2BotAngle; }
  // N2 for N1, N1 for N2, null otherwise.
  NodePtr GetOtherNode(const Node* n) const;
  // A number no other wall of this run of the program has had.
  std::uint64_t Serial() const { return serial_; }

  /* GEOMETRY CHANGES: each queues the walls at both nodes */
  // False when about equal to the width.
  bool SetWidth(float value);
  void SetNodeAnchor(WallNodeAnchor anchor);
  // Moves the nodes directly (no modification is opened).
  void SetLength(float value);
  // Between two corners the inner length: half the other walls' widths are added.
  void SetInnerLength(float value);
  void EnqueueRelativeWallsUpdate();
  // Opens an entity modification unless locked.
  bool TryModify();

  /* GEOMETRY */
  engine::Vector2 GetAnchorOffset() const;
  // The plain faces and axis, each from the N1 end to the N2 end.
  void GetSegments(Segment2D& top, Segment2D& bot, Segment2D& axis) const;
  void GetSegments(Segment2D& top, Segment2D& bot) const;
  // The top face when dir points along the normal, else the bottom face.
  Segment2D GetSegmentByDirection(const engine::Vector2& dir) const;
  // The nearest active neighbours at `n` clockwise and counter-clockwise; none without one.
  std::optional<std::array<AngleWall, 2>> GetClockwiceWalls(const Node* n) const;
  bool GetNeighbourSegments(const Node* n, Segment2D& topSeg, Segment2D& botSeg, float& topAngle,
                            float& botAngle) const;
  bool GetNeighbourSegments(const Node* n, Segment2D& topSeg, Segment2D& botSeg) const;
  // The mitred ends [top, bottom] of the plain faces at N1 (bStart) or N2; none without a corner.
  std::optional<std::array<engine::Vector2, 2>> GetIntersetcions(bool bStart, const Segment2D& top,
                                                                  const Segment2D& bot, float& topAngle,
                                                                  float& botAngle) const;
  // ptDefault for sharp, straight or too distant corners, else ptIntersect.
  static engine::Vector2 ClampIntersectionPoint(const engine::Vector2& ptIntersect, const engine::Vector2& ptDefault,
                                                const Segment2D& segm, float otherLng, float angle);
  bool TrimAxis(bool bStart, const Segment2D& axis, std::span<const Segment2D> segments);
  void RecalculateInterections();
  // The segment in the wall's local plan frame (y toward N2, x toward the bottom face).
  Segment2D SegmentToAxisLocal(const Segment2D& segm) const;
  engine::Ray2D RayToLocal(const engine::Ray2D& r) const;
  // The point of N1-N2 nearest to a floor-plane point.
  engine::Vector2 GetClosestPoint(const engine::Vector2& fromLocalPoint) const;

  // The rebuild of one wall, run only by the floor's rebuild step: corners, placement of the scene
  // object, then the wall object's own update. Queues nothing.
  void Update();

  /* GRAPH CHANGES */
  // False when `n` already stands there; attaches and detaches nothing.
  bool SetNode(int idx, const NodePtr& n);
  // Throws "Can't swap to null node", or "Fail to swap node" when `end` is no end of this wall
  // or `swap` is the other end.
  void SwapNode(const Node* end, const NodePtr& swap);
  // The new node at `p`; `newWall` runs from it to where N2 stood, with this wall's width.
  NodePtr Split(const engine::Vector2& p, WallPtr& newWall);
  NodePtr SplitByHalf();
  NodePtr SplitByHalf(WallPtr& newWall);
  // Drops a node onto the wall; false for no node or one already joined to a neighbour.
  bool MergeWithNode(const NodePtr& node);
  void AddRoom(const std::shared_ptr<PlanRoom>& room);
  // The same for the room search, which holds the network of the wall's floor.
  void AddRoom(const std::shared_ptr<PlanRoom>& room, WallNetwork& network);
  void RemoveRoom(const std::shared_ptr<PlanRoom>& room);

  /* VISIBILITY */
  // An inactive wall stops being a neighbour; the walls at both nodes are queued.
  void SetActive(bool active);
  void ShowHide();
  // Every renderer under the scene object, inactive ones included; queues nothing. Renderers
  // made later under it (a side's plinths and panel) take the last value.
  void SetActiveRenderers(bool active);
  bool RenderersActive() const { return renderersActive_; }
  // The scene object exists and is switched on.
  bool IsActive() const;

  /* DESTRUCTION */
  // False when already destroyed. Leaves floor, registry and nodes; lonely nodes are disposed.
  bool DestroyWall();
  bool Destroy(bool recalculateRooms);
  bool Destroy() { return Destroy(true); }
  bool DestroyObject() override { return Destroy(true); }

  /* RECORDS */
  Serialization::PlanWallData Serialize() const;
  // The record plus the two node positions.
  std::shared_ptr<IEntityData> ESerialize() override;
  std::string SerializeToJSON() const;
  // Node ids, width, node anchor, active state, length anchor, shape with its control point and
  // both sides; opens no modification. Null does nothing; unknown enumeration values are ignored.
  void Deserialize(const Serialization::PlanWallData* pwd);
  void EDeserialize(const std::shared_ptr<IEntityData>& data) override;
  bool TryDeserializeNode(int idx, std::uint32_t id);

 private:
  explicit Wall(const std::shared_ptr<PlanFloor>& floor);
  void Construct(const NodePtr& n1, const NodePtr& n2, const std::string& sGuid);
  void CreateWallMono();
  // The ends or rooms changed: the floor's wall network reads the wall again before its next search.
  void MarkInNetwork();
  // An end is about to change: the rooms on the wall that keep their nodes by address hold them now.
  void HoldRoomsNodes();
  // The wall's rooms, with those the floor's network keeps for it taken in first.
  const WallRoomList& Rooms() const {
    if (WallNetworkPending()) SettleRooms();
    return parentRooms_;
  }
  bool WallNetworkPending() const { return WallNetwork::AnyPending() && networkSlot != UINT32_MAX; }
  void SettleRooms() const;
  // The network hands over a room the search found on this wall.
  friend class WallNetwork;
  void TakeFoundRoom(PlanRoom& room) const;
  static std::uint64_t NextSerial();

  const std::uint64_t serial_ = NextSerial();
  bool disposed_ = false;
  bool renderersActive_ = true;
  std::array<NodePtr, 2> nodes_;
  bool curvedShape_ = false;
  static inline std::size_t s_curvedWalls = 0;  // live walls with a curved shape
  float m_width = kInitialWidth;
  WallNodeAnchor m_nodeAnchor = WallNodeAnchor::Center;
  Segment2D m_cachedTop, m_cachedBottom, m_cachedAxis;
  float m_fN1TopAngle = 0.0f, m_fN2TopAngle = 0.0f, m_fN1BotAngle = 0.0f, m_fN2BotAngle = 0.0f;
};

}  // namespace DuduverudIzeriv
