/*
 * Implements a wall of a floor's graph: two nodes shared with other walls, a width, anchors and
 * the rooms lying on it. Create builds the wall and ties it to its nodes, the floor, the network
 * and a scene object. Edits change the fields or nodes and queue the affected walls; Update then
 * recomputes the cached faces and axis, fitted to the neighbours at each end, and places the scene
 * object. Changes of ends or rooms are also reported to the floor's network. Records are read back
 * through the ordinary setters, with change tracking locked meanwhile.
 */
#include "plan/PlanWall.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/undo/EntitiesManager.h"
#include "core/utils/UtilsGeometry.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWallData.h"
#include "plan/PlanWallMono.h"
#include "plan/WallPartMono.h"
#include "plan/WallNetwork.h"

namespace DuduverudIzeriv {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// Restores the modification lock when a record has been applied, also on an exception.
class LockModifyScope {
 public:
  // Remembers the earlier value instead of assuming false, so when scopes nest, the end of the
  // inner one leaves the lock on for the outer one.
  explicit LockModifyScope(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
  ~LockModifyScope() { flag_ = previous_; }
  LockModifyScope(const LockModifyScope&) = delete;
  LockModifyScope& operator=(const LockModifyScope&) = delete;

 private:
  bool& flag_;
  bool previous_;
};

}  // namespace

/* CONSTRUCTION */

PlanArea::Wall::Wall(const std::shared_ptr<PlanFloor>& floor) : engine::Object("Wall"), parentFloor(floor) {}

PlanArea::Wall::WallPtr PlanArea::Wall::Create(const Vector2& p1, const Vector2& p2,
                                               const std::shared_ptr<PlanFloor>& floor) {
  if (!floor) throw std::logic_error("Wall Must be relative to PlanArea");
  // Built in two steps because Construct calls shared_from_this, which works only once a
  // shared_ptr owns the wall.
  WallPtr wall(new Wall(floor));
  wall->Construct(std::make_shared<Node>(p1, floor), std::make_shared<Node>(p2, floor), {});
  return wall;
}

// Continues from an existing node and makes a new one at p2. Construct refuses n1 when it is null
// or belongs to another floor.
PlanArea::Wall::WallPtr PlanArea::Wall::Create(const NodePtr& n1, const Vector2& p2,
                                               const std::shared_ptr<PlanFloor>& floor) {
  if (!floor) throw std::logic_error("Wall Must be relative to PlanArea");
  WallPtr wall(new Wall(floor));
  wall->Construct(n1, std::make_shared<Node>(p2, floor), {});
  return wall;
}

PlanArea::Wall::WallPtr PlanArea::Wall::Create(const NodePtr& n1, const NodePtr& n2,
                                               const std::shared_ptr<PlanFloor>& floor, const std::string& sGuid) {
  if (!floor) throw std::logic_error("Wall Must be relative to PlanArea");
  WallPtr wall(new Wall(floor));
  wall->Construct(n1, n2, sGuid);
  return wall;
}

void PlanArea::Wall::Construct(const NodePtr& n1, const NodePtr& n2, const std::string& sGuid) {
  auto floor = parentFloor.lock();
  if (!floor) throw std::logic_error("Wall Must be relative to PlanArea");
  // Both ends must lie on the wall's own floor, since positions are local to a floor and the
  // network is kept per floor.
  if (!n1 || !n2 || n1->parentFloor.lock() != floor || n2->parentFloor.lock() != floor)
    throw std::logic_error("You can't create wall with different area node");
  auto self = shared_from_this();
  // From here on the wall uses the node that AddNode returns, not the one passed in.
  nodes_[0] = floor->AddNode(n1);
  nodes_[1] = floor->AddNode(n2);
  floor->network.MarkWall(*this);
  EntitiesManager::TryParseGuidAndRegisterObject(sGuid, this, m_objectId);
  nodes_[0]->AttachWall(self);
  nodes_[1]->AttachWall(self);
  CreateWallMono();
  floor->AddWall(self);
  // Fills the caches with plain, square-ended faces so they hold usable values until the first
  // Update fits them to the neighbours.
  GetSegments(m_cachedTop, m_cachedBottom, m_cachedAxis);
  EnqueueRelativeWallsUpdate();
}

// Without an area the scene object gets layer 0 and the tag "wall"; without a floor transform it
// stays unparented.
void PlanArea::Wall::CreateWallMono() {
  auto floor = parentFloor.lock();
  PlanArea* area = floor ? floor->parentArea.Get() : nullptr;
  engine::SceneObject* go = engine::SceneObject::Create("WallObject");
  auto* mono = go->AddComponent<PlanWallMono>();
  mono->Initialize(shared_from_this(), area ? area->areaBoundLayer : 0, area ? area->wallTag : std::string("wall"));
  if (engine::Transform* parent = floor ? floor->trs.Get() : nullptr) go->GetTransform().SetParent(parent, false);
  wallMono = mono;
}

PlanArea::Wall::~Wall() {
  // The rooms lying on the wall keep it by address: they hear that it went.
  for (const auto& room : Rooms())
    if (room) room->OnWallGone(this);
  // Takes a curved wall out of the shared s_curvedWalls count; for a straight one this does
  // nothing.
  SetCurvedShape(false);
  // DestroyWall has already removed a disposed wall's id, so only a wall that goes without it is
  // unregistered here.
  if (!disposed_ && !m_objectId.IsEmpty()) EntitiesManager::RemoveObject(m_objectId);
  // UINT32_MAX stands for no slot in the network. The floor may already be gone, and then there is
  // nothing to tell.
  if (networkSlot != UINT32_MAX)
    if (auto floor = parentFloor.lock()) floor->network.ForgetWall(*this);
}

// Numbers rise from 1 over all walls of the process, so 0 is not handed out.
std::uint64_t PlanArea::Wall::NextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

void PlanArea::Wall::MarkInNetwork() {
  // A disposed wall that still holds a slot goes on to be marked; only one without a slot is
  // skipped.
  if (disposed_ && networkSlot == UINT32_MAX) return;  // it left the floor's network
  if (auto floor = parentFloor.lock()) floor->network.MarkWall(*this);
}

void PlanArea::Wall::SetCurvedShape(bool curved) {
  // Repeated calls with the same value must not count again, or s_curvedWalls would drift from the
  // real number of curved walls.
  if (curved == curvedShape_) return;
  curvedShape_ = curved;
  if (curved)
    ++s_curvedWalls;
  else
    --s_curvedWalls;
}

// The first kInline rooms sit in few_ and later ones in more_, which is allocated at the first
// overflow and kept afterwards. A room already listed is refused, so it appears once.
bool WallRoomList::Add(const RoomPtr& room) {
  if (Contains(room)) return false;
  if (count_ >= kInline) {
    if (!more_) more_ = std::make_unique<std::vector<RoomPtr>>();
    more_->push_back(room);
  } else {
    few_[count_] = room;
  }
  ++count_;
  return true;
}

bool WallRoomList::Remove(const RoomPtr& room) {
  const std::size_t at = IndexOf(room);
  if (at == count_) return false;
  RemoveAt(at);
  return true;
}

// Returns count_ when the room is absent; Remove, Contains and RemoveRoom all test for that value.
std::size_t WallRoomList::IndexOf(const RoomPtr& room) const {
  std::size_t at = 0;
  while (at < count_ && (*this)[at] != room) ++at;
  return at;
}

// Needs at below count_. Removing place 0 from A, B, C leaves B, C in that order and clears the
// third place.
void WallRoomList::RemoveAt(std::size_t at) {
  // The later rooms move up one place, so the order stays.
  for (std::size_t i = at; i + 1 < count_; ++i) At(i) = std::move(At(i + 1));
  --count_;
  // After the decrement count_ is the index of the vacated last place, so this test tells which of
  // the two stores holds it.
  if (count_ >= kInline)
    more_->pop_back();
  else
    few_[count_].reset();  // no reference is kept past removal
}

bool WallRoomList::Contains(const RoomPtr& room) const { return IndexOf(room) != count_; }

// The copy holds its own references, so a caller can walk it while the wall's list changes.
std::vector<WallRoomList::RoomPtr> WallRoomList::ToVector() const {
  std::vector<RoomPtr> out;
  out.reserve(count_);
  for (std::size_t i = 0; i < count_; ++i) out.push_back((*this)[i]);
  return out;
}

// SetNode and TryDeserializeNode both call this before replacing an end, so the rooms are told
// while the wall still has its old nodes.
void PlanArea::Wall::HoldRoomsNodes() {
  for (const auto& room : Rooms())
    if (room) room->HoldNodes();
}

void PlanArea::Wall::SettleRooms() const {
  // The cast lets a const query have the network settle this wall, which needs a mutable one.
  if (auto floor = parentFloor.lock()) floor->network.Settle(const_cast<Wall&>(*this));
}

// Unlike AddRoom, this leaves the wall unmarked in the network.
void PlanArea::Wall::TakeFoundRoom(PlanRoom& room) const { parentRooms_.Add(room.shared_from_this()); }

void PlanArea::Wall::AddRoom(const std::shared_ptr<PlanRoom>& room) {
  Rooms();  // the found rooms first, so the order stays
  if (parentRooms_.Add(room)) MarkInNetwork();
}

// For callers that already have the network at hand: it passes on just this wall and room pair
// instead of marking the wall. A disposed wall without a slot still takes the room into its own
// list.
void PlanArea::Wall::AddRoom(const std::shared_ptr<PlanRoom>& room, WallNetwork& network) {
  Rooms();
  if (!parentRooms_.Add(room)) return;
  if (disposed_ && networkSlot == UINT32_MAX) return;  // it left the floor's network
  network.AddRoomOn(*this, room.get());
}

void PlanArea::Wall::RemoveRoom(const std::shared_ptr<PlanRoom>& room) {
  if (!room) return;
  // The index is found before UntrackWalls and used after it, so that call must not change this
  // wall's room list.
  const std::size_t at = Rooms().IndexOf(room);
  if (at == parentRooms_.Size()) return;
  // The room stops hearing from this wall when it goes.
  room->UntrackWalls();
  parentRooms_.RemoveAt(at);
  MarkInNetwork();
}

/* QUERIES */

Vector2 PlanArea::Wall::LengthVector() const { return N2()->position - N1()->position; }

Vector2 PlanArea::Wall::Normal() const {
  const Vector2 l = LengthVector();
  // A quarter turn to the left of the direction N1 to N2: a wall from (0,0) to (4,0) has the
  // normal (0,1). The top face lies on this side.
  return Vector2::Normalize(Vector2(-l.y, l.x));
}

Vector2 PlanArea::Wall::CenterNode() const { return N1()->position + LengthVector() * 0.5f; }

Vector3 PlanArea::Wall::WorldCenter() const {
  const Vector2 c = CenterNode();
  auto floor = parentFloor.lock();
  engine::Transform* t = floor ? floor->trs.Get() : nullptr;
  // The plan's y becomes z in the scene. Without a floor transform the floor-local point is
  // returned.
  return t ? t->TransformPoint(Vector3(c.x, 0.0f, c.y)) : Vector3(c.x, 0.0f, c.y);
}

float PlanArea::Wall::Height() const {
  auto floor = parentFloor.lock();
  return floor ? floor->Height() : 0.0f;
}

// Area of one face, height times node distance, to two decimals and without deducting openings. A
// height of 2.5 and a length of 1.25 give 3.125, which rounds to 3.12.
float PlanArea::Wall::Square() const {
  const float product = Height() * Length();
  // The default rounding mode rounds halves to even.
  return static_cast<float>(std::nearbyint(static_cast<double>(product) * 100.0) / 100.0);
}

// The walls at N1 come first, then those at N2. Nothing removes duplicates, so a wall touching
// both ends would be listed twice.
std::vector<PlanArea::Wall::WallPtr> PlanArea::Wall::RelativeWalls() const {
  std::vector<WallPtr> out = N1()->OtherWalls(this);
  for (auto& w : N2()->OtherWalls(this)) out.push_back(std::move(w));
  return out;
}

PlanArea* PlanArea::Wall::ParentArea() const {
  auto floor = parentFloor.lock();
  return floor ? floor->parentArea.Get() : nullptr;
}

// Null when n is not an end of this wall, so callers must be sure of n before using the result.
PlanArea::Wall::NodePtr PlanArea::Wall::GetOtherNode(const Node* n) const {
  if (n == N1().get()) return N2();
  if (n == N2().get()) return N1();
  return nullptr;
}

/* GEOMETRY CHANGES */

bool PlanArea::Wall::SetWidth(float value) {
  // A practically equal width neither starts a tracked change nor queues any wall.
  if (Mathf::Approximately(value, m_width)) return false;
  // Called while the old width is still in place, so the manager is handed the unchanged wall. The
  // result is not used: the width is set even while changes are locked.
  TryModify();
  m_width = value;
  EnqueueRelativeWallsUpdate();
  return true;
}

void PlanArea::Wall::SetNodeAnchor(WallNodeAnchor anchor) {
  if (anchor == m_nodeAnchor) return;
  TryModify();
  m_nodeAnchor = anchor;
  EnqueueRelativeWallsUpdate();
}

// Moves nodes, not just this wall, so walls sharing a moved node change with it. Center moves both
// ends, Right keeps N2, and otherwise N1 stays.
void PlanArea::Wall::SetLength(float value) {
  const Vector2 d = Vector2::Normalize(LengthVector());
  switch (lengthAnchor) {
    case WallLengthAnchor::Center: {
      // The centre is taken before either end moves. Going from length 4 to 6 on (0,0)-(4,0), it
      // is (2,0) and the ends become (-1,0) and (5,0).
      const Vector2 c = CenterNode();
      N1()->position = c - d * (value * 0.5f);
      N2()->position = c + d * (value * 0.5f);
      break;
    }
    case WallLengthAnchor::Right:
      N1()->position = N1()->position - d * (value - Length());
      break;
    default:
      N2()->position = N2()->position + d * (value - Length());
      break;
  }
  EnqueueRelativeWallsUpdate();
}

void PlanArea::Wall::SetInnerLength(float value) {
  const auto at1 = N1()->OtherWalls(this);
  const auto at2 = N2()->OtherWalls(this);
  // With exactly one neighbour at each end, the value is measured between their faces, so half of
  // each width is added: 3.0 between walls 0.2 and 0.4 wide gives a node distance of 3.3.
  // Otherwise the value is the node distance itself.
  if (at1.size() == 1 && at2.size() == 1) value += at1[0]->Width() * 0.5f + at2[0]->Width() * 0.5f;
  // A centred wall with one end where walls of other rooms meet (more than one other wall there)
  // keeps that end and moves its free one: moving both dragged the neighbouring rooms' walls.
  const bool shared1 = at1.size() > 1, shared2 = at2.size() > 1;
  if (lengthAnchor == WallLengthAnchor::Center && shared1 != shared2) {
    // Left keeps N1 and Right keeps N2, so the shared end stays put. The anchor is borrowed for
    // this one call and then set back to Center.
    lengthAnchor = shared1 ? WallLengthAnchor::Left : WallLengthAnchor::Right;
    SetLength(value);
    lengthAnchor = WallLengthAnchor::Center;
    return;
  }
  SetLength(value);
}

// Goes through the nodes because the neighbours' corners depend on this wall's width, position and
// visibility as well.
void PlanArea::Wall::EnqueueRelativeWallsUpdate() {
  N1()->EnqueueRelativeWallsUpdate();
  N2()->EnqueueRelativeWallsUpdate();
}

bool PlanArea::Wall::TryModify() {
  // While Deserialize applies a record, its setter calls must not be tracked as new changes.
  if (m_bLockModify) return false;
  return EntitiesManager::TryStartModify(m_objectId, this);
}

/* GEOMETRY */

Vector2 PlanArea::Wall::GetAnchorOffset() const {
  // Bottom shifts the wall by half its width along the normal, so the bottom face runs through the
  // nodes. For a wall along x, 0.2 wide, the bottom lies at y 0, the axis at 0.1 and the top at
  // 0.2. Top mirrors this.
  const Vector2 half = Normal() * (m_width * 0.5f);
  switch (m_nodeAnchor) {
    case WallNodeAnchor::Bottom:
      return half;
    case WallNodeAnchor::Top:
      return half * -1.0f;
    default:
      return Vector2::Zero();
  }
}

// Gives the uncut faces: each runs from N1's end to N2's end and stops square, whatever the
// neighbours are. p1 is at N1 and p2 at N2, which the corner code relies on.
void PlanArea::Wall::GetSegments(Segment2D& top, Segment2D& bot, Segment2D& axis) const {
  const Vector2 o = GetAnchorOffset();
  const Vector2 h = Normal() * (m_width * 0.5f);
  const Vector2 a = N1()->position + o;
  const Vector2 b = N2()->position + o;
  axis = Segment2D(a, b);
  top = Segment2D(a + h, b + h);
  bot = Segment2D(a - h, b - h);
}

void PlanArea::Wall::GetSegments(Segment2D& top, Segment2D& bot) const {
  Segment2D axis;
  GetSegments(top, bot, axis);
}

// Picks the face whose outward side looks along dir; a perpendicular dir gives the bottom one. It
// uses the uncut faces, so a neighbour asking for them does not depend on which wall was updated
// first.
Segment2D PlanArea::Wall::GetSegmentByDirection(const Vector2& dir) const {
  Segment2D top, bot;
  GetSegments(top, bot);
  return Vector2::Dot(dir, Normal()) > 0.0f ? top : bot;
}

// Finds the neighbours that come first and last when turning clockwise from this wall around n;
// only these two border its faces. Empty when n is no end of this wall or no other active wall
// meets there.
std::optional<std::array<PlanArea::AngleWall, 2>> PlanArea::Wall::GetClockwiceWalls(const Node* n) const {
  if (!n) return std::nullopt;
  const Node* other = N1().get() == n ? N2().get() : N2().get() == n ? N1().get() : nullptr;
  if (!other) return std::nullopt;
  const Vector2 a = other->position - n->position;
  // The smallest and the largest angle; on a tie the first and the last wall in the node's order
  // (what a stable sort by angle puts in front and at the back). No list is built: every wall
  // rebuild and room build asks this at each end.
  Wall* first = nullptr;
  Wall* last = nullptr;
  float firstAngle = 0.0f, lastAngle = 0.0f;
  n->ForEachLiveWall([&](Wall* w) {
    if (w == this || !w->IsActive()) return;  // a switched-off wall is no neighbour
    const Node* far = w->N1().get() == n ? w->N2().get() : w->N2().get() == n ? w->N1().get() : nullptr;
    if (!far) return;
    const float angle = UtilsGeometry::ClockwiseAngle2D(a, far->position - n->position);
    if (!first || angle < firstAngle) {
      first = w;
      firstAngle = angle;
    }
    if (!last || !(angle < lastAngle)) {
      last = w;
      lastAngle = angle;
    }
  });
  if (!first) return std::nullopt;
  // With a single neighbour both entries are the same wall at the same angle.
  return std::array<AngleWall, 2>{AngleWall{first->shared_from_this(), firstAngle}, AngleWall{last->shared_from_this(), lastAngle}};
}

bool PlanArea::Wall::GetNeighbourSegments(const Node* n, Segment2D& topSeg, Segment2D& botSeg, float& topAngle,
                                          float& botAngle) const {
  topSeg = botSeg = Segment2D();
  topAngle = botAngle = 0.0f;
  auto found = n ? GetClockwiceWalls(n) : std::nullopt;
  if (!found) return false;
  auto pairs = *found;
  // The last neighbour is measured the other way round: a lone neighbour at 90 degrees is seen as
  // 90 from one face and -270 from the other.
  pairs[1].angle -= 360.0f;
  // At N1 the view from the node runs along the wall, so the clockwise-first neighbour borders the
  // bottom face; at N2 it borders the top one. The swap puts the top's neighbour first in both
  // cases.
  if (Vector2::Dot(GetOtherNode(n)->position - n->position, LengthVector()) > 0.0f) std::swap(pairs[0], pairs[1]);
  topAngle = pairs[0].angle;
  botAngle = pairs[1].angle;
  const Vector2 normal = Normal();
  // Turns this wall's normal into the direction the neighbour's bordering face looks. For a
  // straight continuation the angle is 180: the normal (0,1) turns to (0,-1), and the minus brings
  // it back to (0,1), the same side.
  topSeg = pairs[0].wall->GetSegmentByDirection(UtilsGeometry::RotateVector2D(normal, -topAngle) * -1.0f);
  botSeg = pairs[1].wall->GetSegmentByDirection(UtilsGeometry::RotateVector2D(normal, -botAngle));
  return true;
}

bool PlanArea::Wall::GetNeighbourSegments(const Node* n, Segment2D& topSeg, Segment2D& botSeg) const {
  float topAngle = 0.0f, botAngle = 0.0f;
  return GetNeighbourSegments(n, topSeg, botSeg, topAngle, botAngle);
}

std::optional<std::array<Vector2, 2>> PlanArea::Wall::GetIntersetcions(bool bStart, const Segment2D& top,
                                                                      const Segment2D& bot, float& topAngle,
                                                                      float& botAngle) const {
  const Node* n = (bStart ? N1() : N2()).get();
  Segment2D topSeg, botSeg;
  // At a free end both angles come back as 0 and the caller keeps the square end.
  if (!GetNeighbourSegments(n, topSeg, botSeg, topAngle, botAngle)) return std::nullopt;
  // The square ends are the fallback for a face that misses its neighbour's or whose corner is
  // rejected.
  std::array<Vector2, 2> result{bStart ? top.p1 : top.p2, bStart ? bot.p1 : bot.p2};
  Vector2 point;
  // With the Top anchor the top face runs through the nodes, so it keeps its own end and only the
  // bottom is fitted.
  if (m_nodeAnchor != WallNodeAnchor::Top) {
    if (top.RayIntersect(topSeg, point)) result[0] = ClampIntersectionPoint(point, result[0], top, topSeg.Length(), topAngle);
    // The bottom face runs through the nodes and ends there.
    if (m_nodeAnchor == WallNodeAnchor::Bottom) return result;
  }
  if (bot.RayIntersect(botSeg, point)) result[1] = ClampIntersectionPoint(point, result[1], bot, botSeg.Length(), botAngle);
  return result;
}

Vector2 PlanArea::Wall::ClampIntersectionPoint(const Vector2& ptIntersect, const Vector2& ptDefault,
                                               const Segment2D& segm, float otherLng, float angle) {
  // Angles on one face are negative. A lone neighbour at 10 degrees gives 10 on one face and -350
  // on the other: the second is turned away here, the first goes on to the distance limit.
  const float alpha = Mathf::Abs(angle);
  // No mitre for a neighbour folded almost back onto the wall, nor for a straight continuation.
  if (alpha > 335.0f || Mathf::Abs(alpha - 180.0f) <= 0.2f) return ptDefault;
  const Vector2 m = ptIntersect - ptDefault;
  const Vector2 fromCenter = ptDefault - segm.Center();
  const bool shortens = Vector2::Dot(m, fromCenter) < 0.0f;
  // A corner may cut the face back at most to its middle, or extend it by at most half of the
  // neighbour's face. On a face 4 long with a neighbour 3 long that is 2 inwards and 1.5 outwards;
  // beyond it the square end stays.
  const float limit = shortens ? fromCenter.Magnitude() : otherLng * 0.5f;
  return m.Magnitude() > limit ? ptDefault : ptIntersect;
}

bool PlanArea::Wall::TrimAxis(bool bStart, const Segment2D& axis, std::span<const Segment2D> segments) {
  // A centred axis runs through the nodes themselves and needs no cut.
  if (m_nodeAnchor == WallNodeAnchor::Center) return false;
  for (const Segment2D& s : segments) {
    // With an off-centre anchor one face ends at the node, so the line from the node to that
    // corner can have no length and gives no direction to cut along.
    if (s.IsZeroLength()) continue;
    Vector2 point;
    if (!axis.RayIntersect(s, point)) continue;
    if (bStart)
      m_cachedAxis.p1 = point;
    else
      m_cachedAxis.p2 = point;
    return true;
  }
  return false;
}

void PlanArea::Wall::RecalculateInterections() {
  Segment2D top, bot, axis;
  GetSegments(top, bot, axis);
  // Starts from square ends; an end without neighbours keeps them.
  m_cachedTop = top;
  m_cachedBottom = bot;
  m_cachedAxis = axis;
  // Both ends are worked out from the uncut faces, so the result at N2 does not depend on the cut
  // made at N1.
  const auto r1 = GetIntersetcions(true, top, bot, m_fN1TopAngle, m_fN1BotAngle);
  const auto r2 = GetIntersetcions(false, top, bot, m_fN2TopAngle, m_fN2BotAngle);
  if (r1) {
    m_cachedTop.p1 = (*r1)[0];
    m_cachedBottom.p1 = (*r1)[1];
    // The lines from the node to the two fitted corners form the joint; an off-centre axis ends
    // where it meets the first of them.
    const std::array<Segment2D, 2> corners{Segment2D(N1()->position, (*r1)[0]), Segment2D(N1()->position, (*r1)[1])};
    TrimAxis(true, axis, corners);
  }
  if (r2) {
    m_cachedTop.p2 = (*r2)[0];
    m_cachedBottom.p2 = (*r2)[1];
    const std::array<Segment2D, 2> corners{Segment2D(N2()->position, (*r2)[0]), Segment2D(N2()->position, (*r2)[1])};
    TrimAxis(false, axis, corners);
  }
}

// Expresses a segment in the wall's own frame: origin at the middle of the cached axis and the
// wall running along y. Update places the scene object at the same point, so the caches must be
// current.
Segment2D PlanArea::Wall::SegmentToAxisLocal(const Segment2D& segm) const {
  const Vector2 c = m_cachedAxis.Center();
  const float theta = UtilsGeometry::ClockwiseAngleSign2D(Vector2(0.0f, 1.0f), LengthVector());
  return {UtilsGeometry::RotateVector2D(segm.p1 - c, theta), UtilsGeometry::RotateVector2D(segm.p2 - c, theta)};
}

engine::Ray2D PlanArea::Wall::RayToLocal(const engine::Ray2D& r) const {
  const float theta = UtilsGeometry::ClockwiseAngleSign2D(Vector2(0.0f, 1.0f), LengthVector());
  // The origin here is the midpoint between the nodes, not the cached axis centre as in
  // SegmentToAxisLocal, so the two frames differ with an off-centre anchor. The direction is only
  // turned, not moved.
  return {UtilsGeometry::RotateVector2D(r.origin - CenterNode(), theta), UtilsGeometry::RotateVector2D(r.direction, theta)};
}

Vector2 PlanArea::Wall::GetClosestPoint(const Vector2& fromLocalPoint) const {
  return Segment2D(N1()->position, N2()->position).GetClosestPointTo(fromLocalPoint);
}

void PlanArea::Wall::Update() {
  // Must come first, since the scene object is placed at the centre of the freshly cut axis.
  RecalculateInterections();
  if (PlanWallMono* mono = wallMono.Get()) {
    const Vector2 c = m_cachedAxis.Center();
    const Vector2 l = LengthVector();
    engine::Transform& t = mono->GetSceneObject().GetTransform();
    t.SetLocalPosition(Vector3(c.x, 0.0f, c.y));
    // A wall of zero length has no direction to look along, so it keeps its last rotation.
    if (l.SqrMagnitude() > 0.0f) t.SetLocalRotation(engine::Quaternion::LookRotation(Vector3(l.x, 0.0f, l.y), Vector3::Up()));
    mono->OnWallUpdate(*this);
  }
}

/* GRAPH CHANGES */

bool PlanArea::Wall::SetNode(int idx, const NodePtr& n) {
  auto& slot = nodes_[idx == 0 ? 0 : 1];
  if (slot == n) return false;
  TryModify();
  HoldRoomsNodes();
  // Only the slot changes here. Attaching the wall to the new node and detaching it from the old
  // one is separate work, as Split shows.
  slot = n;
  MarkInNetwork();
  return true;
}

// Throws when end is not a node of this wall or when swap is its opposite end, which would leave
// both ends on one node. Swapping an end for itself changes nothing.
void PlanArea::Wall::SwapNode(const Node* end, const NodePtr& swap) {
  if (!swap) throw std::logic_error("Can't swap to null node");
  if (end == N1().get() && swap != N2())
    SetNode(0, swap);
  else if (end == N2().get() && swap != N1())
    SetNode(1, swap);
  else
    throw std::logic_error("Fail to swap node");
}

// This wall keeps the part from N1 to p and newWall gets the rest: (0,0)-(4,0) split at (1,0)
// gives (0,0)-(1,0) and (1,0)-(4,0). p is used as given, without being moved onto the wall.
// Returns null and leaves newWall empty when the wall is disposed or its floor is gone.
PlanArea::Wall::NodePtr PlanArea::Wall::Split(const Vector2& p, WallPtr& newWall) {
  newWall.reset();
  auto floor = parentFloor.lock();
  if (disposed_ || !floor) return nullptr;
  auto self = shared_from_this();
  const NodePtr oldN2 = N2();
  NodePtr middle = std::make_shared<Node>(p, self, floor);
  SetNode(1, middle);
  oldN2->DetachWall(this);
  middle = floor->AddNode(middle);
  // The new wall first gets a fresh far node at the old end's position. If other walls still meet
  // at the old node the two are merged below; if this wall was its only one, the old node is
  // disposed.
  newWall = Create(middle, oldN2->position, floor);
  newWall->SetWidth(m_width);
  if (oldN2->WallsCount() > 0)
    newWall->N2()->MergeWithNode(oldN2);
  else
    oldN2->Dispose();
  middle->EnqueueRelativeWallsUpdate();
  return middle;
}

PlanArea::Wall::NodePtr PlanArea::Wall::SplitByHalf() {
  WallPtr newWall;
  return SplitByHalf(newWall);
}

PlanArea::Wall::NodePtr PlanArea::Wall::SplitByHalf(WallPtr& newWall) {
  return Split(N1()->position + LengthVector() * 0.5f, newWall);
}

bool PlanArea::Wall::MergeWithNode(const NodePtr& node) {
  // A node of this wall itself would leave a zero-length wall behind.
  if (!node || node == N1() || node == N2()) return false;
  // Refuses when a wall at the node also touches this wall. For wall A-B and node C with a wall
  // C-A, the split would make a second wall between A and C.
  const auto near = RelativeWalls();
  for (const auto& w : node->RelativeWalls())
    if (std::find(near.begin(), near.end(), w) != near.end()) return false;
  // Keeps an own reference, because node may refer to a pointer that the split changes.
  const NodePtr target = node;
  WallPtr newWall;
  NodePtr split = Split(target->position, newWall);
  if (!split) return false;
  target->MergeWithNode(split);
  return true;
}

/* VISIBILITY */

bool PlanArea::Wall::IsActive() const {
  // A wall without a scene object counts as switched off, and GetClockwiceWalls then skips it as a
  // neighbour.
  const PlanWallMono* mono = wallMono.Get();
  return mono && mono->GetSceneObject().ActiveSelf();
}

void PlanArea::Wall::SetActive(bool active) {
  if (PlanWallMono* mono = wallMono.Get()) mono->GetSceneObject().SetActive(active);
  // Neighbours fit their corners to active walls only, so they must be recomputed when this one
  // appears or goes.
  EnqueueRelativeWallsUpdate();
}

void PlanArea::Wall::ShowHide() {
  if (PlanWallMono* mono = wallMono.Get()) SetActive(!mono->GetSceneObject().ActiveSelf());
}

void PlanArea::Wall::SetActiveRenderers(bool active) {
  // Remembered even when there is no scene object. Hiding renderers leaves IsActive unchanged, so
  // neighbours still fit their corners to this wall.
  renderersActive_ = active;
  PlanWallMono* mono = wallMono.Get();
  if (!mono) return;
  for (auto* renderer : mono->GetSceneObject().GetComponentsInChildren<engine::Renderer>(true)) renderer->SetEnabled(active);
}

/* DESTRUCTION */

bool PlanArea::Wall::DestroyWall() {
  if (disposed_) return false;
  auto self = shared_from_this();  // the floor holds the last reference as a rule
  // Set before anything outside is called, so a nested call returns false instead of destroying
  // the wall twice.
  disposed_ = true;
  if (auto floor = parentFloor.lock()) floor->RemoveWall(this);
  EntitiesManager::RemoveObject(m_objectId);  // listeners still see a live wall
  MarkDestroyed();
  // Detached first, so the counts below no longer include this wall and a node left without walls
  // is disposed.
  N1()->DetachWall(this);
  N2()->DetachWall(this);
  if (N1()->WallsCount() == 0) N1()->Dispose();
  if (N2()->WallsCount() == 0) N2()->Dispose();
  if (PlanWallMono* mono = wallMono.Get()) engine::Object::DestroyImmediate(&mono->GetSceneObject());
  return true;
}

bool PlanArea::Wall::Destroy(bool recalculateRooms) {
  if (!DestroyWall()) return false;
  // With false the floor is not told through OnAfterWallDispose, so any follow-up for the rooms is
  // left to the caller.
  if (recalculateRooms)
    if (auto floor = parentFloor.lock()) floor->OnAfterWallDispose(*this);
  return true;
}

/* RECORDS */

Serialization::PlanWallData PlanArea::Wall::Serialize() const {
  Serialization::PlanWallData data;
  data.sId = EntitiesExtensions::ToStringN(m_objectId);
  data.n1 = N1() ? N1()->ID() : 0;
  data.n2 = N2() ? N2()->ID() : 0;
  // A negative floor index is stored as 0.
  if (auto floor = parentFloor.lock()) data.floorId = std::max(floor->Index(), 0);
  data.width = m_width;
  data.nodeAnchor = static_cast<int>(m_nodeAnchor);
  data.lengthAnchor = static_cast<int>(lengthAnchor);
  if (const PlanWallMono* mono = wallMono.Get()) {
    data.isActive = mono->GetSceneObject().ActiveSelf();
    if (const WallPartMono* part = mono->PositivePart()) data.positivePart = part->Serialize();
    if (const WallPartMono* part = mono->NegativePart()) data.negativePart = part->Serialize();
    // A negative shape value leaves the record's default shape in place.
    if (mono->ShapeValue() >= 0) data.shape = mono->ShapeValue();
    data.bezierControl = mono->BezierControl();
  }
  return data;
}

std::shared_ptr<IEntityData> PlanArea::Wall::ESerialize() {
  auto data = std::make_shared<Serialization::PlanWallData>(Serialize());
  // Serialize stores only node ids; the end positions are added here and in SerializeToJSON, so
  // these records also tell where the wall stood.
  data->nsArr = {N1()->position, N2()->position};
  return data;
}

std::string PlanArea::Wall::SerializeToJSON() const {
  auto data = Serialize();
  data.nsArr = {N1()->position, N2()->position};
  return engine::JsonUtility::ToJson(data);
}

// Applies a record to an existing wall. Values outside the known anchors, unknown node ids and
// non-finite control points leave the current state as it is. A null record does nothing.
void PlanArea::Wall::Deserialize(const Serialization::PlanWallData* pwd) {
  if (!pwd) return;
  LockModifyScope lock(m_bLockModify);
  TryDeserializeNode(0, pwd->n1);
  TryDeserializeNode(1, pwd->n2);
  SetWidth(pwd->width);
  // The range is checked before the cast, so the field cannot take a value outside the
  // enumeration.
  if (pwd->nodeAnchor >= 0 && pwd->nodeAnchor <= static_cast<int>(WallNodeAnchor::Top))
    SetNodeAnchor(static_cast<WallNodeAnchor>(pwd->nodeAnchor));
  else
    engine::Log::Warning("Unknown wall node anchor " + std::to_string(pwd->nodeAnchor) + " ignored");
  if (pwd->lengthAnchor >= 0 && pwd->lengthAnchor <= static_cast<int>(WallLengthAnchor::Center))
    lengthAnchor = static_cast<WallLengthAnchor>(pwd->lengthAnchor);
  PlanWallMono* mono = wallMono.Get();
  if (!mono) return;
  // Compared first because SetActive queues the neighbouring walls even when nothing changes.
  if (mono->GetSceneObject().ActiveSelf() != pwd->isActive) SetActive(pwd->isActive);
  // SetShape also returns false when the wall already has that shape, so the warning is given only
  // if the shape still differs from the record.
  if (!mono->SetShape(static_cast<PlanWallMono::WallShape>(pwd->shape)) && mono->ShapeValue() != pwd->shape)
    engine::Log::Warning("Unknown wall shape " + std::to_string(pwd->shape) + " ignored");
  if (std::isfinite(pwd->bezierControl.x) && std::isfinite(pwd->bezierControl.y))
    mono->SetBezierControl(pwd->bezierControl);
  if (WallPartMono* part = mono->PositivePart()) part->Deserialize(&pwd->positivePart);
  if (WallPartMono* part = mono->NegativePart()) part->Deserialize(&pwd->negativePart);
}

void PlanArea::Wall::EDeserialize(const std::shared_ptr<IEntityData>& data) {
  // A record of another type casts to null, which Deserialize ignores.
  Deserialize(dynamic_cast<const Serialization::PlanWallData*>(data.get()));
}

bool PlanArea::Wall::TryDeserializeNode(int idx, std::uint32_t id) {
  const int slot = idx == 0 ? 0 : 1;
  // The copy keeps the old node alive after its slot is overwritten, so it can still be detached
  // and disposed below.
  const NodePtr old = nodes_[slot];
  if (old && old->ID() == id) return false;
  auto floor = parentFloor.lock();
  if (!floor) return false;
  // The wall keeps its present end when the floor has no node with this id.
  NodePtr node = floor->GetNodeByID(id);
  // The other end would make the wall start and end on one node.
  if (!node || node == nodes_[1 - slot]) return false;
  HoldRoomsNodes();
  nodes_[slot] = node;
  MarkInNetwork();
  // Unlike SetNode, this also moves the attachment: the wall joins the new node, then leaves the
  // old one, which is disposed if no wall remains there.
  node->AttachWall(shared_from_this());
  if (old) {
    old->DetachWall(this);
    if (old->WallsCount() == 0) old->Dispose();
  }
  floor->OnAfterNodeMerge(*node);
  if (old) old->EnqueueRelativeWallsUpdate(false);
  return true;
}

}  // namespace DuduverudIzeriv
