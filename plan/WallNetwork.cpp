/*
 * Edits put a wall's or node's slot on a marked list, and Refresh empties those lists by reading
 * the objects again. A read appends the new room or wall list to the end of one shared array and
 * points the slot's range at it; the old entries stay behind as waste until compaction, which
 * compares array sizes with the live counts. Found rooms are appended to a wall's range as a
 * pending tail, which Settle later hands to the wall. Slot contents are current only after Refresh
 * and until the next edit.
 */
#include "plan/WallNetwork.h"

#include <algorithm>
#include <utility>

#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWall.h"

namespace DuduverudIzeriv {

std::uint32_t WallNetwork::SlotOf(const PlanArea::Wall& w) { return w.networkSlot; }
std::uint32_t WallNetwork::SlotOf(const PlanArea::Node& n) { return n.networkSlot; }

std::uint32_t WallNetwork::NewWalk() {
  // Walk numbers start at 1, so the 0 in a fresh slot never matches a running walk.
  if (lastWalk_ == UINT32_MAX) {
    // Every mark is cleared before the numbers start again.
    std::fill(wallWalk_.begin(), wallWalk_.end(), 0u);
    std::fill(nodeWalk_.begin(), nodeWalk_.end(), 0u);
    lastWalk_ = 0;
  }
  return ++lastWalk_;
}

// All per-wall arrays grow together, so a slot number is valid in each of them. The new slot
// starts out marked and queued, and the next Refresh fills in its ends and rooms.
std::uint32_t WallNetwork::EnsureWall(PlanArea::Wall& w) {
  if (w.networkSlot != kNone) return w.networkSlot;
  const auto s = static_cast<std::uint32_t>(wallPtr_.size());
  wallPtr_.push_back(&w);
  wallSerial_.push_back(w.Serial());
  wallId_.push_back(w.ObjectID());
  wallPending_.push_back(0);
  wallEnds_.push_back({kNone, kNone});
  wallRooms_.push_back({});
  wallMarked_.push_back(1);
  wallWalk_.push_back(0);
  wallIndex_.push_back(0);
  markedWalls_.push_back(s);
  w.networkSlot = s;
  ++liveWalls_;
  return s;
}

std::uint32_t WallNetwork::EnsureNode(const PlanArea::Node& n) {
  if (n.networkSlot != kNone) return n.networkSlot;
  const auto s = static_cast<std::uint32_t>(nodePtr_.size());
  nodePtr_.push_back(&n);
  nodeAround_.push_back({});
  nodeMarked_.push_back(1);
  nodeWalk_.push_back(0);
  nodeIndex_.push_back(0);
  markedNodes_.push_back(s);
  n.networkSlot = s;
  ++liveNodes_;
  return s;
}

void WallNetwork::MarkWall(PlanArea::Wall& w) {
  const std::uint32_t s = EnsureWall(w);
  // The flag keeps a slot on the list at most once.
  if (wallMarked_[s]) return;
  wallMarked_[s] = 1;
  markedWalls_.push_back(s);
}

void WallNetwork::MarkNode(const PlanArea::Node& n) {
  const std::uint32_t s = EnsureNode(n);
  if (nodeMarked_[s]) return;
  nodeMarked_[s] = 1;
  markedNodes_.push_back(s);
}

void WallNetwork::ForgetWall(PlanArea::Wall& w) {
  const std::uint32_t s = w.networkSlot;
  // The address check turns away a wall whose slot number belongs to another network.
  if (s == kNone || s >= wallPtr_.size() || wallPtr_[s] != &w) return;
  // Must come before the slot is emptied, since Settle finds the wall through it and the pending
  // rooms would be lost.
  Settle(w);
  // The nodes that listed the wall: its ends as last read, and as they are now.
  for (const std::uint32_t end : wallEnds_[s])
    if (end != kNone && nodePtr_[end]) MarkNode(*nodePtr_[end]);
  // A node without a slot has no copied list to correct, so none is made for it.
  for (const auto& n : {w.N1(), w.N2()})
    if (n && n->networkSlot != kNone) MarkNode(*n);
  liveRooms_ -= wallRooms_[s].count;
  wallPtr_[s] = nullptr;
  wallEnds_[s] = {kNone, kNone};
  wallRooms_[s] = {};
  w.networkSlot = kNone;
  --liveWalls_;
}

void WallNetwork::ForgetNode(const PlanArea::Node& n) {
  const std::uint32_t s = n.networkSlot;
  if (s == kNone || s >= nodePtr_.size() || nodePtr_[s] != &n) return;
  liveAround_ -= nodeAround_[s].count;
  // Walls that still name this slot as an end get null from NodeAt until they are read again.
  nodePtr_[s] = nullptr;
  nodeAround_[s] = {};
  n.networkSlot = kNone;
  --liveNodes_;
}

void WallNetwork::AddRoomOn(PlanArea::Wall& w, PlanRoom* room) {
  const std::uint32_t s = w.networkSlot;
  if (s == kNone || s >= wallPtr_.size() || wallPtr_[s] != &w) {
    MarkWall(w);
    return;
  }
  // The coming read copies the wall's whole list, this room included.
  if (wallMarked_[s]) return;
  // The wall must have nothing pending here: pending rooms are counted from the end of the range,
  // and a room added behind them would be taken in their place.
  AppendRoom(s, room);
}

void WallNetwork::AppendRoom(std::uint32_t s, PlanRoom* room) {
  Range& r = wallRooms_[s];
  // Only a range that ends the array can grow in place. With the range at 4 holding 2 rooms and 10
  // entries in all, entries 4 and 5 are copied to 10 and 11 and the new room goes to 12.
  if (r.first + r.count != rooms_.size()) {
    // The wall's rooms move to the end of the list, where there is room for one more; the old
    // copy is dropped when the list is packed.
    const auto first = static_cast<std::uint32_t>(rooms_.size());
    for (std::uint32_t i = 0; i < r.count; ++i) rooms_.push_back(rooms_[r.first + i]);
    r.first = first;
  }
  rooms_.push_back(room);
  ++r.count;
  ++liveRooms_;
}

bool WallNetwork::AddFoundRoom(std::uint32_t s, const PlanArea::Wall* w, std::uint64_t serial, PlanRoom* room) {
  // A marked slot is refused because its copy may be out of date.
  if (s >= wallPtr_.size() || wallPtr_[s] != w || wallSerial_[s] != serial || wallMarked_[s]) return false;
  // The copy is the wall's whole list here (its own list and what waits for it).
  for (PlanRoom* r : RoomsOn(s))
    if (r == room) return true;
  AppendRoom(s, room);
  // Only the first pending room registers the wall, as the counters count walls, not rooms.
  if (wallPending_[s]++ == 0) {
    pendingSlots_.push_back(s);
    ++pendingWalls_;
    ++s_pendingWalls;
  }
  return true;
}

void WallNetwork::Settle(PlanArea::Wall& w) {
  const std::uint32_t s = w.networkSlot;
  if (s == kNone || s >= wallPtr_.size() || wallPtr_[s] != &w) return;
  const std::uint32_t n = wallPending_[s];
  if (n == 0) return;
  // Zeroed before the rooms are handed over, so a nested Settle of the same wall returns at once.
  wallPending_[s] = 0;
  --pendingWalls_;
  --s_pendingWalls;
  const Range r = wallRooms_[s];
  // With 5 rooms of which 2 are pending, entries 3 and 4 are handed over.
  for (std::uint32_t i = r.count - n; i < r.count; ++i) w.TakeFoundRoom(*rooms_[r.first + i]);
  if (pendingWalls_ == 0) pendingSlots_.clear();
}

void WallNetwork::SettleAll() {
  // A wall may settle others' lists only through this network, so the list is taken first.
  const std::vector<std::uint32_t> slots = std::move(pendingSlots_);
  // A moved-from vector is not guaranteed to be empty, so it is emptied here.
  pendingSlots_.clear();
  // The list can hold slots that were settled or forgotten since, or the same slot twice; the
  // checks pass over those.
  for (const std::uint32_t s : slots)
    if (s < wallPtr_.size() && wallPtr_[s] && wallPending_[s]) Settle(*wallPtr_[s]);
}

// Walls and rooms still pending are dereferenced here, so they must be alive when the network is
// destroyed.
WallNetwork::~WallNetwork() { SettleAll(); }

void WallNetwork::ReadWall(std::uint32_t s) {
  PlanArea::Wall* w = wallPtr_[s];
  if (!w) return;
  // Rooms still pending are missing from the wall's own list, and reading that list first would
  // drop them from the copy.
  Settle(*w);
  wallId_[s] = w->ObjectID();
  const std::uint32_t a = w->N1() ? EnsureNode(*w->N1()) : kNone;
  const std::uint32_t b = w->N2() ? EnsureNode(*w->N2()) : kNone;
  wallEnds_[s] = {a, b};
  const auto first = static_cast<std::uint32_t>(rooms_.size());
  for (const auto& room : w->ParentRoomSet()) rooms_.push_back(room.get());
  const auto count = static_cast<std::uint32_t>(rooms_.size() - first);
  // The old range is no longer counted as live: replacing 2 rooms by 3 raises the count by 1.
  liveRooms_ = liveRooms_ + count - wallRooms_[s].count;
  wallRooms_[s] = {first, count};
}

void WallNetwork::ReadNode(std::uint32_t n) {
  const PlanArea::Node* node = nodePtr_[n];
  if (!node) return;
  const auto first = static_cast<std::uint32_t>(around_.size());
  node->ForEachLiveWall([this](PlanArea::Wall* w) {
    // EnsureWall may queue a new wall but never writes to around_, so the node's entries stay
    // contiguous.
    const std::uint32_t s = EnsureWall(*w);
    around_.push_back(s);
  });
  const auto count = static_cast<std::uint32_t>(around_.size() - first);
  liveAround_ = liveAround_ + count - nodeAround_[n].count;
  nodeAround_[n] = {first, count};
}

void WallNetwork::Refresh() {
  // Comes first because a rebuild hands out new slots, all marked, which the loops below then
  // fill.
  CompactIfSparse();
  // Reading a wall can add nodes and reading a node can add walls, so both lists are emptied in
  // turn until neither has anything left.
  while (!markedWalls_.empty() || !markedNodes_.empty()) {
    while (!markedWalls_.empty()) {
      const std::uint32_t s = markedWalls_.back();
      markedWalls_.pop_back();
      wallMarked_[s] = 0;
      ReadWall(s);
    }
    while (!markedNodes_.empty()) {
      const std::uint32_t n = markedNodes_.back();
      markedNodes_.pop_back();
      nodeMarked_[n] = 0;
      ReadNode(n);
    }
  }
}

// The objects' networkSlot values are not touched, so the caller resets them first. lastWalk_ goes
// on counting.
void WallNetwork::Clear() {
  wallPtr_.clear();
  wallSerial_.clear();
  wallId_.clear();
  wallPending_.clear();
  pendingSlots_.clear();
  wallEnds_.clear();
  wallRooms_.clear();
  wallMarked_.clear();
  wallWalk_.clear();
  wallIndex_.clear();
  nodePtr_.clear();
  nodeAround_.clear();
  nodeMarked_.clear();
  nodeWalk_.clear();
  nodeIndex_.clear();
  around_.clear();
  rooms_.clear();
  markedWalls_.clear();
  markedNodes_.clear();
  liveWalls_ = liveNodes_ = liveAround_ = liveRooms_ = 0;
  s_pendingWalls -= pendingWalls_;
  pendingWalls_ = 0;
}

void WallNetwork::CompactIfSparse() {
  constexpr std::size_t kSlack = 4096;
  // With 1000 live walls the rebuild starts above 2 * 1000 + 4096 = 6096 slots; the fixed slack
  // spares small plans.
  if (wallPtr_.size() > 2 * liveWalls_ + kSlack || nodePtr_.size() > 2 * liveNodes_ + kSlack) {
    // Every live object is read again into fresh slots, each wall with its whole list of rooms.
    SettleAll();
    std::vector<PlanArea::Wall*> walls;
    std::vector<const PlanArea::Node*> nodes;
    walls.reserve(liveWalls_);
    nodes.reserve(liveNodes_);
    for (PlanArea::Wall* w : wallPtr_)
      if (w) walls.push_back(w);
    for (const PlanArea::Node* n : nodePtr_)
      if (n) nodes.push_back(n);
    // A wall that kept its old number would be returned early by EnsureWall and get no slot in the
    // emptied arrays.
    for (PlanArea::Wall* w : walls) w->networkSlot = kNone;
    for (const PlanArea::Node* n : nodes) n->networkSlot = kNone;
    Clear();
    for (PlanArea::Wall* w : walls) EnsureWall(*w);
    for (const PlanArea::Node* n : nodes) EnsureNode(*n);
    return;
  }
  if (around_.size() > 2 * liveAround_ + kSlack) {
    std::vector<std::uint32_t>& packed = aroundSpare_;
    packed.clear();
    packed.reserve(liveAround_);
    // Ranges are copied whole, in slot order: lengths 3 and 4 end up starting at 0 and 3. Emptied
    // slots have count 0 and add nothing.
    for (Range& r : nodeAround_) {
      const auto first = static_cast<std::uint32_t>(packed.size());
      packed.insert(packed.end(), around_.begin() + r.first, around_.begin() + r.first + r.count);
      r.first = first;
    }
    around_.swap(packed);
    packed.clear();
  }
  if (rooms_.size() > 2 * liveRooms_ + kSlack) {
    std::vector<PlanRoom*>& packed = roomsSpare_;
    packed.clear();
    packed.reserve(liveRooms_);
    // Each wall's rooms keep their order, so a pending tail is still the tail after packing.
    for (Range& r : wallRooms_) {
      const auto first = static_cast<std::uint32_t>(packed.size());
      packed.insert(packed.end(), rooms_.begin() + r.first, rooms_.begin() + r.first + r.count);
      r.first = first;
    }
    rooms_.swap(packed);
    packed.clear();
  }
}

}  // namespace DuduverudIzeriv
