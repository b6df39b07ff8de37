#pragma once
// WallNetwork: a floor's compact copy of its wall graph for the room search. Per wall it keeps the
// two end nodes and the rooms lying on it; per node its live walls in the node's own order; all in
// flat arrays, so a search over thousands of walls reads a few contiguous arrays instead of every
// wall and node object (each of which sits among tens of kilobytes of its own scene objects).
//
// The rooms a search finds are entered here first (`AddFoundRoom`), without touching the wall
// objects; a wall takes them into its own list when its rooms are next read or changed (`Settle`,
// which every reader of a wall's rooms runs), when it leaves the network, and when the network
// goes. The floor holds every room while it is pending here: a room leaves the floor only by
// Destroy, which drops it from each wall (settling the wall first).
//
// The copy is kept by marks: every edit of a node's wall list, of a wall's ends or rooms, and a
// wall or node going away marks the slot, and `Refresh` re-reads just the marked objects before a
// search. Node positions are not copied (they are written in many places); a search reads them
// from the nodes it meets. Slots of walls and nodes that went away stay empty until the copy is
// rebuilt (when they outnumber the live ones), so an old slot number never names another object.
// Main thread only, like the plan.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Guid.h"
#include "plan/PlanArea.h"

namespace DuduverudIzeriv {

// A wall of a loop as the room search saw it: which wall object (its serial, never reused), its
// two end nodes then, and its slot in the floor's network (none when not given).
struct PlanWallKey {
  std::uint64_t serial = 0;
  const PlanArea::Node* ends[2] = {nullptr, nullptr};
  std::uint32_t slot = UINT32_MAX;
};

class WallNetwork {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  struct Range {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  WallNetwork() = default;
  // The walls take the rooms still pending for them.
  ~WallNetwork();
  WallNetwork(const WallNetwork&) = delete;
  WallNetwork& operator=(const WallNetwork&) = delete;

  // Marks: the object is re-read by the next Refresh (a slot is made when it has none).
  void MarkNode(const PlanArea::Node& n);
  void MarkWall(PlanArea::Wall& w);
  // The object goes away (or a wall leaves the floor): its slot empties, and the nodes that listed
  // a wall are re-read.
  void ForgetWall(PlanArea::Wall& w);
  void ForgetNode(const PlanArea::Node& n);
  // The room was just added last to the wall's own rooms: the copy takes it at once (no re-read of
  // the wall), unless the wall waits to be re-read anyway.
  void AddRoomOn(PlanArea::Wall& w, PlanRoom* room);
  // A room the search found, on the wall of slot `s` it saw (with that serial): entered here
  // only, the wall taking it on its next Settle. False when the slot does not hold that wall as
  // read (the caller adds the room to the wall itself then); true also when it lay there already.
  bool AddFoundRoom(std::uint32_t s, const PlanArea::Wall* w, std::uint64_t serial, PlanRoom* room);
  // The wall takes the rooms pending for it into its own list, in their order.
  void Settle(PlanArea::Wall& w);
  void SettleAll();
  // Some wall of some network has rooms pending (main thread only, like the plan).
  static bool AnyPending() { return s_pendingWalls != 0; }

  // Re-reads every marked object, and whatever new walls and nodes they lead to.
  void Refresh();

  // After Refresh: the slot of a wall or node, kNone when it has none.
  static std::uint32_t SlotOf(const PlanArea::Wall& w);
  static std::uint32_t SlotOf(const PlanArea::Node& n);

  // Each slot's data, in flat arrays of their own so a walk reads only what it needs.
  PlanArea::Wall* WallAt(std::uint32_t s) const { return wallPtr_[s]; }  // null: went away
  std::uint64_t SerialAt(std::uint32_t s) const { return wallSerial_[s]; }
  // Asks for what a found room's making reads of the slot to be fetched into the cache (a hint).
  void PrefetchForFound(std::uint32_t s) const {
    if (s >= wallPtr_.size()) return;
    __builtin_prefetch(&wallPtr_[s]);
    __builtin_prefetch(&wallSerial_[s]);
    __builtin_prefetch(&wallId_[s]);
    __builtin_prefetch(&wallMarked_[s]);
    __builtin_prefetch(&wallRooms_[s]);
    __builtin_prefetch(&wallPending_[s]);
  }
  // The wall's id as read (a wall's id never changes; a new wall's is read by the Refresh that
  // gives it its slot): when the slot holds that wall (by address and serial), else null.
  const engine::Guid* IdOf(std::uint32_t s, const PlanArea::Wall* w, std::uint64_t serial) const {
    if (s >= wallPtr_.size() || wallPtr_[s] != w || wallSerial_[s] != serial) return nullptr;
    return !wallMarked_[s] || !wallId_[s].IsEmpty() ? &wallId_[s] : nullptr;
  }
  const std::uint32_t* EndsAt(std::uint32_t s) const { return wallEnds_[s].data(); }  // node slots
  const PlanArea::Node* NodeAt(std::uint32_t n) const { return nodePtr_[n]; }  // null: went away
  // The node's live walls in its own order.
  std::span<const std::uint32_t> WallsAt(std::uint32_t n) const {
    const Range r = nodeAround_[n];
    return {around_.data() + r.first, r.count};
  }
  // The rooms lying on the wall, in the wall's order.
  std::span<PlanRoom* const> RoomsOn(std::uint32_t s) const {
    const Range r = wallRooms_[s];
    return {rooms_.data() + r.first, r.count};
  }
  std::size_t WallSlots() const { return wallPtr_.size(); }
  std::size_t NodeSlots() const { return nodePtr_.size(); }
  std::size_t LiveWalls() const { return liveWalls_; }
  std::size_t LiveNodes() const { return liveNodes_; }

  // A walk's marks on the slots: which walk met a slot last (`WallWalk`) and its index in that
  // walk. A walk number is never handed out twice while a mark could still hold it.
  std::uint32_t NewWalk();
  std::uint32_t& WallWalk(std::uint32_t s) { return wallWalk_[s]; }
  std::uint32_t& WallIndex(std::uint32_t s) { return wallIndex_[s]; }
  std::uint32_t& NodeWalk(std::uint32_t n) { return nodeWalk_[n]; }
  std::uint32_t& NodeIndex(std::uint32_t n) { return nodeIndex_[n]; }

 private:
  std::uint32_t EnsureWall(PlanArea::Wall& w);
  std::uint32_t EnsureNode(const PlanArea::Node& n);
  void ReadWall(std::uint32_t s);
  void ReadNode(std::uint32_t n);
  // Puts the room last in the copy of slot `s`'s rooms.
  void AppendRoom(std::uint32_t s, PlanRoom* room);
  // Drops the empty slots and the lists' old copies once they outnumber what is live.
  void CompactIfSparse();
  void Clear();

  // Per wall slot.
  std::vector<PlanArea::Wall*> wallPtr_;
  std::vector<std::uint64_t> wallSerial_;
  std::vector<engine::Guid> wallId_;
  std::vector<std::uint32_t> wallPending_;  // the last this many of its rooms wait for the wall
  std::vector<std::array<std::uint32_t, 2>> wallEnds_;
  std::vector<Range> wallRooms_;  // in rooms_
  std::vector<char> wallMarked_;
  std::vector<std::uint32_t> wallWalk_, wallIndex_;
  // Per node slot.
  std::vector<const PlanArea::Node*> nodePtr_;
  std::vector<Range> nodeAround_;  // in around_
  std::vector<char> nodeMarked_;
  std::vector<std::uint32_t> nodeWalk_, nodeIndex_;

  std::vector<std::uint32_t> around_;
  std::vector<PlanRoom*> rooms_;
  // What the lists were packed into last, their room kept: the next packing fills them and swaps,
  // so that a plan whose rooms are all found again grows no list anew (no copy, no fresh page).
  std::vector<std::uint32_t> aroundSpare_;
  std::vector<PlanRoom*> roomsSpare_;
  std::vector<std::uint32_t> markedWalls_, markedNodes_;
  std::vector<std::uint32_t> pendingSlots_;  // slots given pending rooms (some settled since)
  std::size_t pendingWalls_ = 0;
  static inline std::size_t s_pendingWalls = 0;
  std::size_t liveWalls_ = 0, liveNodes_ = 0;
  std::size_t liveAround_ = 0, liveRooms_ = 0;
  std::uint32_t lastWalk_ = 0;
};

}  // namespace DuduverudIzeriv
