#include "plan/PlanRoom.h"

#include <nettle/md5.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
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

// The standard GUID order: the 32-bit first field, the two 16-bit fields (each stored
// little-endian), then the last eight bytes one by one, all unsigned; as two numbers compared in
// turn.
struct GuidOrderKey {
  std::uint64_t high = 0, low = 0;
  engine::Guid id;
  bool operator<(const GuidOrderKey& other) const {
    return high != other.high ? high < other.high : low < other.low;
  }
};

GuidOrderKey OrderKeyOf(const engine::Guid& g) {
  // The first eight bytes read as one little-endian number hold the three fields, each in its
  // own bits (the first field in the low four bytes); the last eight read big-endian are `low`.
  std::uint64_t head = 0, tail = 0;
  std::memcpy(&head, g.bytes.data(), 8);
  std::memcpy(&tail, g.bytes.data() + 8, 8);
  if constexpr (std::endian::native == std::endian::big) {
    head = __builtin_bswap64(head);
  } else {
    tail = __builtin_bswap64(tail);
  }
  GuidOrderKey key;
  key.high = (head & 0xFFFFFFFFull) << 32 | ((head >> 32) & 0xFFFFull) << 16 | head >> 48;
  key.low = tail;
  key.id = g;
  return key;
}

// The MD5 of the ids in the standard GUID order.
std::array<std::uint8_t, 16> DigestOfKeys(std::span<GuidOrderKey> ids) {
  std::sort(ids.begin(), ids.end());
  md5_ctx ctx;
  md5_init(&ctx);
  for (const auto& key : ids) md5_update(&ctx, key.id.bytes.size(), key.id.bytes.data());
  std::array<std::uint8_t, 16> digest{};
  md5_digest(&ctx, digest.size(), digest.data());
  return digest;
}


// The distinct walls in first-given order; fewer than three fail. A few walls, none null or
// listed twice (what the search gives), are the list itself; otherwise they are gathered in
// `storage`.
const std::vector<PlanRoom::WallPtr>& WallSet(const std::vector<PlanRoom::WallPtr>& walls,
                                              std::vector<PlanRoom::WallPtr>& storage) {
  if (walls.size() >= 3 && walls.size() <= 16) {
    bool distinct = true;
    for (std::size_t i = 0; i < walls.size() && distinct; ++i) {
      if (!walls[i]) distinct = false;
      for (std::size_t j = i + 1; j < walls.size() && distinct; ++j) distinct = walls[i] != walls[j];
    }
    if (distinct) return walls;
  }
  InsertionOrderedSet<PlanRoom::WallPtr> set;
  for (const auto& w : walls)
    if (w) set.Add(w);
  if (set.Size() < 3) throw std::invalid_argument("Not enough Walls for room");
  storage = set.ToVector();
  return storage;
}

// The rooms' records in blocks of one size, carved from chunks of many and kept on a free list when
// a room goes: a search makes and drops thousands of rooms at once, which the C heap serves from
// its slow paths (its bins split and merged again), while a freed block here is the next one
// handed out. The blocks are kept for the next rooms, never given back. Under AddressSanitizer
// every record is its own heap block, so a use after free is still caught.
template <std::size_t Size, std::size_t Align>
class RoomBlocks {
 public:
  static RoomBlocks& Get() {
    static RoomBlocks* const blocks = new RoomBlocks;  // never destroyed: a room may outlive the statics
    return *blocks;
  }
  void* Take() {
    std::lock_guard lock(mutex_);
    if (!free_) {
      auto* chunk = static_cast<std::byte*>(::operator new(kBlock * kPerChunk, std::align_val_t(kAlign)));
      for (std::size_t i = kPerChunk; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk + i * kBlock);
        block->next = free_;
        free_ = block;
      }
    }
    FreeBlock* block = free_;
    free_ = block->next;
    // The next block handed out is fetched for writing now: a search makes its rooms one after
    // another, and a block freed a while ago has left the caches.
    if (free_)
      for (std::size_t at = 0; at < kBlock; at += 64) __builtin_prefetch(reinterpret_cast<const char*>(free_) + at, 1);
    return block;
  }
  void Give(void* p) {
    std::lock_guard lock(mutex_);
    auto* block = static_cast<FreeBlock*>(p);
    block->next = free_;
    free_ = block;
  }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static constexpr std::size_t kAlign = Align > alignof(FreeBlock) ? Align : alignof(FreeBlock);
  static constexpr std::size_t kBlock = (Size + kAlign - 1) / kAlign * kAlign;
  static constexpr std::size_t kPerChunk = 64;
  std::mutex mutex_;
  FreeBlock* free_ = nullptr;
};

template <class T>
struct RoomAllocator {
  using value_type = T;
  RoomAllocator() = default;
  template <class U>
  RoomAllocator(const RoomAllocator<U>&) {}
  T* allocate(std::size_t n) {
#if !defined(__SANITIZE_ADDRESS__)
    if (n == 1) return static_cast<T*>(RoomBlocks<sizeof(T), alignof(T)>::Get().Take());
#endif
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) {
#if !defined(__SANITIZE_ADDRESS__)
    if (n == 1) {
      RoomBlocks<sizeof(T), alignof(T)>::Get().Give(p);
      return;
    }
#endif
    std::allocator<T>().deallocate(p, n);
  }
  template <class U>
  bool operator==(const RoomAllocator<U>&) const {
    return true;
  }
};

}  // namespace

/* THE ROOMS BY DIGEST */

class PlanRoom::RoomsByDigest {
 public:
  // The entry of that digest, or null.
  std::weak_ptr<PlanRoom>* Find(const Digest& digest) {
    const std::size_t at = Position(digest);
    return at == kNone ? nullptr : &entries_[at].room;
  }
  // Asks for the digest's first place to be fetched into the cache (a hint only).
  void Prefetch(const Digest& digest) const {
    if (entries_.empty()) return;
    // An entry may straddle two cache lines: both are asked for, to be written.
    const Entry& entry = entries_[Home(digest)];
    __builtin_prefetch(&entry, 1);
    __builtin_prefetch(reinterpret_cast<const char*>(&entry + 1) - 1, 1);
  }
  // Enters or overwrites.
  void Set(const Digest& digest, std::weak_ptr<PlanRoom> room) {
    if (std::weak_ptr<PlanRoom>* held = Find(digest)) {
      *held = std::move(room);
      return;
    }
    if (2 * (count_ + 1) > entries_.size()) Grow();
    Entry& entry = entries_[FreePlace(digest)];
    entry.key = digest;
    entry.used = true;
    entry.room = std::move(room);
    ++count_;
  }
  void Erase(const Digest& digest) {
    std::size_t at = Position(digest);
    if (at == kNone) return;
    --count_;
    // Linear probing: later entries of the run move back into the emptied place, so no entry
    // needs a marker for removed ones.
    const std::size_t mask = entries_.size() - 1;
    entries_[at] = Entry{};
    for (std::size_t next = (at + 1) & mask; entries_[next].used; next = (next + 1) & mask) {
      const std::size_t home = Home(entries_[next].key);
      if (((next - home) & mask) >= ((next - at) & mask)) {
        entries_[at] = std::move(entries_[next]);
        entries_[next] = Entry{};
        at = next;
      }
    }
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  struct Entry {
    Digest key{};
    bool used = false;
    std::weak_ptr<PlanRoom> room;
  };

  std::size_t Home(const Digest& digest) const {
    // An MD5 is spread well already: its first eight bytes, spread over the table's bits.
    std::uint64_t h = 0;
    for (std::size_t i = 0; i < 8; ++i) h = (h << 8) | digest[i];
    return static_cast<std::size_t>((h * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
  }
  std::size_t Position(const Digest& digest) const {
    if (entries_.empty()) return kNone;
    const std::size_t mask = entries_.size() - 1;
    for (std::size_t at = Home(digest); entries_[at].used; at = (at + 1) & mask)
      if (entries_[at].key == digest) return at;
    return kNone;
  }
  std::size_t FreePlace(const Digest& digest) const {
    const std::size_t mask = entries_.size() - 1;
    std::size_t at = Home(digest);
    while (entries_[at].used) at = (at + 1) & mask;
    return at;
  }
  void Grow() {
    std::vector<Entry> old = std::move(entries_);
    bits_ = old.empty() ? 6 : bits_ + 1;
    entries_.assign(std::size_t{1} << bits_, Entry{});
    for (Entry& e : old)
      if (e.used) {
        Entry& to = entries_[FreePlace(e.key)];
        to = std::move(e);
      }
  }

  std::vector<Entry> entries_;  // 2^bits_ places, at most half used
  std::size_t bits_ = 0;
  std::size_t count_ = 0;
};

PlanRoom::RoomsByDigest& PlanRoom::RoomsMap() {
  // Never destroyed: a room outliving the program's statics still leaves it safely.
  static RoomsByDigest* const map = new RoomsByDigest;
  return *map;
}

namespace {

// The node lists of rooms gone, emptied, for the next rooms found: a search that drops and makes
// thousands of rooms takes their lists back instead of asking the C heap for each. At most
// kSpareNodeLists are kept; none under AddressSanitizer.
constexpr std::size_t kSpareNodeLists = 1 << 14;

struct SpareNodeLists {
  std::mutex mutex;
  std::vector<std::vector<PlanRoom::NodePtr>> lists;
};

#if !defined(__SANITIZE_ADDRESS__)
SpareNodeLists& Spares() {
  static SpareNodeLists* const spares = new SpareNodeLists;  // never destroyed, as the rooms' blocks
  return *spares;
}
#endif

void GiveNodeList(std::vector<PlanRoom::NodePtr>& list) {
#if !defined(__SANITIZE_ADDRESS__)
  if (list.capacity() == 0 || list.capacity() > 16) return;
  list.clear();
  SpareNodeLists& spares = Spares();
  std::lock_guard lock(spares.mutex);
  if (spares.lists.size() < kSpareNodeLists) spares.lists.push_back(std::move(list));
#else
  (void)list;
#endif
}

// An empty list, with room for `n` nodes.
std::vector<PlanRoom::NodePtr> TakeNodeList(std::size_t n) {
  std::vector<PlanRoom::NodePtr> list;
#if !defined(__SANITIZE_ADDRESS__)
  SpareNodeLists& spares = Spares();
  std::lock_guard lock(spares.mutex);
  if (!spares.lists.empty() && spares.lists.back().capacity() >= n) {
    list = std::move(spares.lists.back());
    spares.lists.pop_back();
  }
#endif
  list.reserve(n);
  return list;
}

}  // namespace

PlanRoom::~PlanRoom() {
  GiveNodeList(polyNodes_);
  // A room dropped without Destroy leaves no stale entry; another live room under the same hash
  // keeps its own.
  if (!digestKnown_) return;
  RoomsByDigest& map = RoomsMap();
  if (const auto* held = map.Find(digest_); held && held->expired()) map.Erase(digest_);
}

/* CREATION AND IDENTITY */

PlanRoom::StoredWall* PlanRoom::WallListAllocator::allocate(std::size_t n) {
#if !defined(__SANITIZE_ADDRESS__)
  constexpr std::size_t kSize = sizeof(StoredWall), kAlign = alignof(StoredWall);
  if (n <= 4) return static_cast<StoredWall*>(RoomBlocks<4 * kSize, kAlign>::Get().Take());
  if (n <= 8) return static_cast<StoredWall*>(RoomBlocks<8 * kSize, kAlign>::Get().Take());
  if (n <= 16) return static_cast<StoredWall*>(RoomBlocks<16 * kSize, kAlign>::Get().Take());
#endif
  return std::allocator<StoredWall>().allocate(n);
}

void PlanRoom::WallListAllocator::deallocate(StoredWall* p, std::size_t n) {
#if !defined(__SANITIZE_ADDRESS__)
  constexpr std::size_t kSize = sizeof(StoredWall), kAlign = alignof(StoredWall);
  if (n <= 4) return RoomBlocks<4 * kSize, kAlign>::Get().Give(p);
  if (n <= 8) return RoomBlocks<8 * kSize, kAlign>::Get().Give(p);
  if (n <= 16) return RoomBlocks<16 * kSize, kAlign>::Get().Give(p);
#endif
  std::allocator<StoredWall>().deallocate(p, n);
}

std::shared_ptr<PlanRoom> PlanRoom::NewRoom() { return std::allocate_shared<PlanRoom>(RoomAllocator<PlanRoom>()); }

std::shared_ptr<PlanRoom> PlanRoom::InstantiateRoom(const std::shared_ptr<PlanArea::PlanFloor>& floor,
                                                    const std::vector<WallPtr>& walls) {
  auto room = NewRoom();
  Register(room, floor, walls);
  return room;
}

void PlanRoom::Register(const std::shared_ptr<PlanRoom>& room, const std::shared_ptr<PlanArea::PlanFloor>& floor,
                        const std::vector<WallPtr>& walls) {
  if (!floor) throw std::invalid_argument("PlanArea is null");
  std::vector<WallPtr> storage;
  const auto& set = WallSet(walls, storage);
  auto nodes = GetPolyNodes(set);

  room->parentFloor_ = floor;
  room->StoreLoop(set, std::move(nodes));
  for (const auto& wall : set) wall->AddRoom(room);
  room->wallsTracked_ = true;
  room->SetDigest(WallsDigest(set));
  FinishRegister(room, floor);
}

void PlanRoom::FinishRegister(const std::shared_ptr<PlanRoom>& room, const std::shared_ptr<PlanArea::PlanFloor>& floor) {
  room->EnterHashMap();
  // "Room_go" waits for its first use: the floor's next rebuild or late step builds it at the
  // latest, so it is drawn and picked as before.
  room->objectPending_ = true;
  room->UpdateFloor();
  floor->AddRoom(room);
}

PlanRoomMono* PlanRoom::RoomMono() const {
  if (PlanRoomMono* mono = roomMono_.Get()) return mono;
  return objectPending_ && !disposed_ ? const_cast<PlanRoom*>(this)->BuildObject() : nullptr;
}

PlanRoomMono* PlanRoom::BuildObject() {
  const auto floor = ParentFloor();
  if (!floor) return nullptr;
  objectPending_ = false;
  engine::SceneObject* go = engine::SceneObject::Create("Room_go");
  auto* mono = go->AddComponent<PlanRoomMono>();
  roomMono_ = mono;
  PlanArea* area = floor->parentArea.Get();
  mono->Initialize(shared_from_this(), area ? area->areaBoundLayer : 0, area ? area->floorTag : std::string("floor"),
                   area ? area->roofTag : std::string("roof"));
  engine::Transform& t = go->GetTransform();
  if (engine::Transform* parent = floor->trs.Get()) t.SetParent(parent, false);
  t.SetLocalPosition(Vector3::Zero());
  // The planes' local (x, y) lie on the floor's (x, z).
  t.SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  t.SetLocalScale(Vector3::One());
  mono->SetEnableCeilShadows(floor->CeilShadowsEnabled);
  // What the last rebuild would have given the object: the ceiling's height, the planes' meshes
  // of the outline as it stands, probe, lights and baked lightmaps.
  mono->OnFloorUpdate(*this);
  try {
    // The thread's outline, kept between rooms: a plan's rooms are built by the thousand.
    thread_local std::vector<Vector2> outline;
    NodesToPolyLineIncludeWallsShape(outline);
    Triangulator triangulator(outline);
    mono->OnTriangulate(triangulator);
  } catch (...) {
    engine::Log::Exception(std::current_exception(), "Room_go");
  }
  if (ILightmapsApplier* lightmaps = Provider<ILightmapsApplier>::Get())
    lightmaps->ApplyBakedLightmaps(&mono->GetSceneObject(), false);
  return mono;
}

void PlanRoom::ReplaceWalls(const std::vector<WallPtr>& walls) {
  std::vector<WallPtr> storage;
  const auto& set = WallSet(walls, storage);
  auto nodes = GetPolyNodes(set);  // throws before anything changes
  ResolveWallParts();  // the inner sides of the loop as it was, for the next rebuild's inner box

  auto self = shared_from_this();
  for (const auto& wall : Walls()) wall->RemoveRoom(self);
  for (const auto& wall : set) wall->AddRoom(self);
  LeaveHashMap();
  StoreLoop(set, std::move(nodes));
  wallsTracked_ = true;
  SetDigest(WallsDigest(set));
  EnterHashMap();
  UpdateFloor();
}

void PlanRoom::StoreLoop(const std::vector<WallPtr>& walls, std::vector<NodePtr> nodes) {
  wallsSet_.clear();
  wallsSet_.reserve(walls.size());
  for (const auto& w : walls) wallsSet_.push_back({w.get(), {w->Serial(), {w->N1().get(), w->N2().get()}}, false, {}});
  polyNodes_ = std::move(nodes);
  nodesHeld_ = true;
  IndexStoredLoop();
}

void PlanRoom::StoreFoundLoop(std::span<PlanArea::Wall* const> walls, std::span<const PlanWallKey> keys,
                              std::span<const PlanArea::Node* const> nodes) {
  wallsSet_.clear();
  wallsSet_.reserve(walls.size());
  for (std::size_t i = 0; i < walls.size(); ++i) wallsSet_.push_back({walls[i], keys[i], false, {}});
  GiveNodeList(polyNodes_);
  polyNodes_.clear();
  std::copy(nodes.begin(), nodes.end(), foundNodes_.begin());
  foundNodeCount_ = static_cast<std::uint8_t>(nodes.size());
  nodesHeld_ = false;
  IndexStoredLoop();
}

void PlanRoom::IndexStoredLoop() {
  wallIndex_.clear();
  if (wallsSet_.size() > kFewWalls) {
    wallIndex_.reserve(wallsSet_.size());
    for (const StoredWall& w : wallsSet_) wallIndex_.push_back(w.address);
    std::sort(wallIndex_.begin(), wallIndex_.end());
  }
  // A node met twice: pairwise for the usual few corners, sorted beyond.
  const std::size_t n = NodeCount();
  loopVisitsNodesOnce_ = true;
  if (n <= 16) {
    for (std::size_t i = 0; i < n && loopVisitsNodesOnce_; ++i)
      for (std::size_t j = i + 1; j < n; ++j)
        if (NodeAt(i) == NodeAt(j)) {
          loopVisitsNodesOnce_ = false;
          break;
        }
  } else {
    std::vector<const PlanArea::Node*> distinct;
    distinct.reserve(n);
    for (std::size_t i = 0; i < n; ++i) distinct.push_back(NodeAt(i));
    std::sort(distinct.begin(), distinct.end());
    loopVisitsNodesOnce_ = std::adjacent_find(distinct.begin(), distinct.end()) == distinct.end();
  }
}

bool PlanRoom::HoldsLoop(std::span<PlanArea::Wall* const> walls) const { return HoldsLoop(walls, {}); }

bool PlanRoom::HoldsLoop(std::span<PlanArea::Wall* const> walls, std::span<const PlanWallKey> keys) const {
  const std::size_t n = wallsSet_.size();
  if (disposed_ || walls.size() != n || n == 0) return false;
  const bool keyed = keys.size() == n;
  // A walk begun elsewhere lists the same loop from another wall, or the other way round.
  const auto start = std::find_if(wallsSet_.begin(), wallsSet_.end(),
                                  [first = walls.front()](const StoredWall& w) { return w.address == first; });
  if (start == wallsSet_.end()) return false;
  const std::size_t k = static_cast<std::size_t>(start - wallsSet_.begin());
  const auto sameFrom = [&](bool forward) {
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t at = forward ? (k + i) % n : (k + n - i) % n;
      const PlanArea::Wall* w = walls[i];
      if (w != wallsSet_[at].address) return false;
      if (keyed) {
        // A serial is never given twice, so a new wall at a destroyed one's address differs.
        const PlanWallKey& stored = wallsSet_[at].key;
        if (keys[i].serial != stored.serial || keys[i].ends[0] != stored.ends[0] || keys[i].ends[1] != stored.ends[1])
          return false;
        continue;
      }
      // An expired entry is a wall destroyed since, whose address a new wall may have taken.
      if (!LiveWall(wallsSet_[at])) return false;
      const PlanWallKey& stored = wallsSet_[at].key;
      if (w->N1().get() != stored.ends[0] || w->N2().get() != stored.ends[1]) return false;
    }
    return true;
  };
  if (!sameFrom(true) && (n < 3 || !sameFrom(false))) return false;
  // The same live walls round the same loop between the same nodes. Where every node is met
  // once, the node loop follows from the walls' ends alone; otherwise which wall leaves a node
  // met twice depends on the nodes' wall order, so the node loop is walked again.
  if (loopVisitsNodesOnce_) return true;
  try {
    return GetPolyNodes(Walls()) == PolyNodes();
  } catch (const std::runtime_error&) {
    return false;
  }
}

const std::string& PlanRoom::RoomHash() const {
  if (hashTextPending_) {
    hashTextPending_ = false;
    roomHash_ = HexOf(digest_);
  }
  return roomHash_;
}

void PlanRoom::SetRoomHash(const std::string& hash) {
  roomHash_ = hash;
  hashTextPending_ = false;
  digestKnown_ = DigestOf(hash, digest_);
}

void PlanRoom::SetDigest(const Digest& digest) {
  digest_ = digest;
  digestKnown_ = true;
  hashTextPending_ = true;
}

void PlanRoom::EnterHashMap() {
  if (digestKnown_) RoomsMap().Set(digest_, weak_from_this());
}

void PlanRoom::LeaveHashMap() {
  // Only our own entry: another room built from the same walls keeps its place.
  if (!digestKnown_) return;
  RoomsByDigest& map = RoomsMap();
  const auto* entry = map.Find(digest_);
  if (!entry) return;
  if (auto held = entry->lock(); !held || held.get() == this) map.Erase(digest_);
}

std::shared_ptr<PlanRoom> PlanRoom::GetRoom(const std::string& hash) {
  Digest digest;
  if (!DigestOf(hash, digest)) return nullptr;
  const auto* entry = RoomsMap().Find(digest);
  if (!entry) return nullptr;
  auto room = entry->lock();
  return room && !room->disposed_ ? room : nullptr;
}

template <class WallList>
PlanRoom::Digest PlanRoom::DigestOfWalls(const WallList& walls) {
  // The ids of a room's few walls sort on the stack.
  constexpr std::size_t kOnStack = 16;
  std::array<GuidOrderKey, kOnStack> small;
  std::vector<GuidOrderKey> large;
  std::span<GuidOrderKey> ids;
  std::size_t count = 0;
  if (walls.size() <= kOnStack) {
    for (const auto& wall : walls)
      if (wall) small[count++] = OrderKeyOf(wall->ObjectID());
    ids = std::span<GuidOrderKey>(small.data(), count);
  } else {
    large.reserve(walls.size());
    for (const auto& wall : walls)
      if (wall) large.push_back(OrderKeyOf(wall->ObjectID()));
    ids = large;
  }
  return DigestOfKeys(ids);
}

PlanRoom::Digest PlanRoom::FoundWallsDigest(const WallNetwork& network, std::span<PlanArea::Wall* const> walls,
                                            std::span<const PlanWallKey> keys) {
  // The ids as the network read them, each wall's own where its slot does not hold it.
  constexpr std::size_t kOnStack = 16;
  if (walls.size() > kOnStack || keys.size() != walls.size()) return WallsDigest(walls);
  std::array<GuidOrderKey, kOnStack> ids;
  std::size_t count = 0;
  for (std::size_t i = 0; i < walls.size(); ++i) {
    if (!walls[i]) continue;
    const engine::Guid* id = network.IdOf(keys[i].slot, walls[i], keys[i].serial);
    ids[count++] = OrderKeyOf(id ? *id : walls[i]->ObjectID());
  }
  return DigestOfKeys(std::span<GuidOrderKey>(ids.data(), count));
}

PlanRoom::Digest PlanRoom::WallsDigest(std::span<const WallPtr> walls) { return DigestOfWalls(walls); }
PlanRoom::Digest PlanRoom::WallsDigest(std::span<PlanArea::Wall* const> walls) { return DigestOfWalls(walls); }

std::string PlanRoom::HexOf(const Digest& digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(32);
  for (std::uint8_t b : digest) {
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 0x0f]);
  }
  return out;
}

bool PlanRoom::DigestOf(const std::string& hash, Digest& digest) {
  if (hash.size() != 2 * digest.size()) return false;
  const auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < digest.size(); ++i) {
    const int hi = nibble(hash[2 * i]), lo = nibble(hash[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    digest[i] = static_cast<std::uint8_t>(hi << 4 | lo);
  }
  return true;
}

std::array<std::uint8_t, 16> PlanRoom::CalculateRoomMD5() const {
  const auto walls = Walls();
  return WallsDigest(walls);
}

std::string PlanRoom::CalculateRoomHash() const { return HexOf(CalculateRoomMD5()); }

int PlanRoom::CompareWalls(const std::vector<WallPtr>& walls) const {
  int count = 0;
  for (const auto& w : walls)
    if (w && HasWall(w.get())) ++count;
  return count;
}

bool PlanRoom::IsWallInside(const PlanArea::Wall* wall) const {
  return wall && HasWall(wall);
}

bool PlanRoom::HasWall(const PlanArea::Wall* wall) const {
  if (wallsSet_.size() <= kFewWalls)
    return std::any_of(wallsSet_.begin(), wallsSet_.end(), [wall](const StoredWall& w) { return w.address == wall; });
  return std::binary_search(wallIndex_.begin(), wallIndex_.end(), wall);
}

bool PlanRoom::IsWallInside(const WallPartMono* part) const {
  ResolveWallParts();
  // A live side is one of them when its id is: a destroyed one's handle no longer matches anything.
  return part && !part->IsDestroyed() && wallPartIds_.contains(part->GetId());
}

void PlanRoom::Destroy() {
  if (disposed_) return;
  disposed_ = true;
  auto self = shared_from_this();  // the floor may hold the last reference
  LeaveHashMap();
  const auto walls = Walls();
  UntrackWalls();
  for (const auto& wall : walls) wall->RemoveRoom(self);
  if (auto floor = ParentFloor()) floor->RemoveRoom(this);
  objectPending_ = false;
  if (PlanRoomMono* mono = roomMono_.Get()) engine::Object::DestroyImmediate(&mono->GetSceneObject());
}

/* PROPERTIES */

float PlanRoom::Square() const {
  ResolveWallParts();
  return RoundTo2(innerSquare_);
}

float PlanRoom::NodesSquare() const { return RoundTo2(nodesSquare_); }

std::vector<PlanRoom::WallPtr> PlanRoom::Walls() const {
  std::vector<WallPtr> out;
  out.reserve(wallsSet_.size());
  for (const auto& w : wallsSet_)
    if (PlanArea::Wall* wall = LiveWall(w)) out.push_back(wall->shared_from_this());
  return out;
}

void PlanRoom::UntrackWalls() {
  if (!wallsTracked_) return;
  HoldNodes();
  for (StoredWall& w : wallsSet_)
    if (!w.gone) w.wall = const_cast<PlanArea::Wall*>(w.address)->weak_from_this();
  wallsTracked_ = false;
}

void PlanRoom::OnWallGone(const PlanArea::Wall* wall) {
  if (!wallsTracked_) return;
  for (StoredWall& w : wallsSet_)
    if (w.address == wall && w.key.serial == wall->Serial()) {
      HoldNodes();  // while the wall still holds its ends
      w.gone = true;
    }
}

void PlanRoom::HoldNodes() const {
  if (nodesHeld_) return;
  nodesHeld_ = true;
  polyNodes_ = TakeNodeList(foundNodeCount_);
  for (std::size_t i = 0; i < foundNodeCount_; ++i)
    polyNodes_.push_back(std::const_pointer_cast<PlanArea::Node>(foundNodes_[i]->shared_from_this()));
}

Bounds PlanRoom::NodesBounds() const {
  engine::Transform* t = FloorTransform(ParentFloor());
  const Vector3 center = t ? t->TransformPoint(localBoundCenter_) : localBoundCenter_;
  return Bounds(center, boundSize_);
}

Vector3 PlanRoom::WorldInboundCenter() const {
  engine::Transform* t = FloorTransform(ParentFloor());
  if (!t) return Vector3::Zero();
  const Vector2 c = inboundRect_.center();
  return t->TransformPoint(Vector3(c.x, 0.0f, c.y));
}

/* CHANGES */

void PlanRoom::QueueModified() {
  if (auto floor = ParentFloor(); floor && !disposed_) floor->AddModifiedRoom(shared_from_this());
}

bool PlanRoom::TryModify() {
  QueueModified();
  return false;
}

bool PlanRoom::SetRoomName(const std::string& value) {
  if (value == m_sRoomName) return false;
  QueueModified();
  m_sRoomName = value;
  return true;
}

bool PlanRoom::SetUiOffset(const Vector3& value) {
  if (value == m_vUiOffset) return false;
  QueueModified();
  m_vUiOffset = Vector3(value.x, 0.0f, value.z);
  return true;
}

/* LOOP */

namespace {

// The node two walls share; null for none, or when they share both.
const PlanRoom::NodePtr* SharedNode(const PlanArea::Wall& a, const PlanArea::Wall& b) {
  const bool first = a.N1() == b.N1() || a.N1() == b.N2();
  const bool second = a.N2() == b.N1() || a.N2() == b.N2();
  if (first == second) return nullptr;
  return first ? &a.N1() : &a.N2();
}

// The walk below for walls listed in loop order round a loop that meets each node once: at each
// node the loop has just the two walls, so the walk from the first wall's first node away from
// that wall gives the corners in order, found from the walls' ends alone. False otherwise.
bool ListedLoopNodes(const std::vector<PlanRoom::WallPtr>& walls, std::vector<PlanRoom::NodePtr>& nodes) {
  constexpr std::size_t kMost = 16;
  const std::size_t n = walls.size();
  if (n < 3 || n > kMost) return false;
  std::array<const PlanRoom::NodePtr*, kMost> corner{};  // corner[i]: walls i and i + 1 share it
  for (std::size_t i = 0; i < n; ++i) {
    corner[i] = SharedNode(*walls[i], *walls[(i + 1) % n]);
    if (!corner[i] || !*corner[i]) return false;
  }
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (*corner[i] == *corner[j]) return false;
  nodes.clear();
  nodes.reserve(n);
  if (*corner[n - 1] == walls.front()->N1()) {
    // The first node is shared with the last wall: the walk goes round the list backwards.
    for (std::size_t k = 0; k < n; ++k) nodes.push_back(*corner[(2 * n - 1 - k) % n]);
  } else {
    for (std::size_t k = 0; k < n; ++k) nodes.push_back(*corner[k]);
  }
  return true;
}

// ListedLoopNodes for a loop the search gave, from the ends it saw (`keys`): no wall is read. False
// unless it is a loop of three to sixteen distinct walls that meets each node once.
bool FoundLoopNodes(std::span<PlanArea::Wall* const> walls, std::span<const PlanWallKey> keys,
                    std::array<const PlanArea::Node*, 16>& nodes) {
  constexpr std::size_t kMost = 16;
  const std::size_t n = walls.size();
  if (n < 3 || n > kMost || keys.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!walls[i]) return false;
    for (std::size_t j = i + 1; j < n; ++j)
      if (walls[i] == walls[j]) return false;
  }
  std::array<const PlanArea::Node*, kMost> corner{};  // corner[i]: walls i and i + 1 share it
  for (std::size_t i = 0; i < n; ++i) {
    const PlanWallKey& a = keys[i];
    const PlanWallKey& b = keys[(i + 1) % n];
    const bool first = a.ends[0] == b.ends[0] || a.ends[0] == b.ends[1];
    const bool second = a.ends[1] == b.ends[0] || a.ends[1] == b.ends[1];
    if (first == second) return false;
    corner[i] = first ? a.ends[0] : a.ends[1];
    if (!corner[i]) return false;
  }
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (corner[i] == corner[j]) return false;
  if (corner[n - 1] == keys.front().ends[0]) {
    for (std::size_t k = 0; k < n; ++k) nodes[k] = corner[(2 * n - 1 - k) % n];
  } else {
    for (std::size_t k = 0; k < n; ++k) nodes[k] = corner[k];
  }
  return true;
}

}  // namespace

PlanRoom::FoundDigest PlanRoom::PrepareFound(const WallNetwork& network, std::span<PlanArea::Wall* const> walls,
                                             std::span<const PlanWallKey> keys) {
  FoundDigest prepared;
  prepared.digest = FoundWallsDigest(network, walls, keys);
  prepared.known = true;
  RoomsMap().Prefetch(prepared.digest);
  return prepared;
}

std::shared_ptr<PlanRoom> PlanRoom::InstantiateFound(const std::shared_ptr<PlanArea::PlanFloor>& floor,
                                                     std::span<PlanArea::Wall* const> walls,
                                                     std::span<const PlanWallKey> keys,
                                                     const FoundDigest* prepared) {
  std::array<const PlanArea::Node*, 16> nodes{};
  if (!floor || !FoundLoopNodes(walls, keys, nodes)) {
    // Any other loop goes the general way, its walls held.
    std::vector<WallPtr> held;
    held.reserve(walls.size());
    for (PlanArea::Wall* w : walls)
      if (w) held.push_back(w->shared_from_this());
    return InstantiateRoom(floor, held);
  }
  WallNetwork& network = floor->network;
  // The digest first: its place in the rooms' table is fetched while the room is made (made
  // ahead by the search, and fetched while the rooms before it were made).
  Digest digest;
  if (prepared && prepared->known) {
    digest = prepared->digest;
  } else {
    digest = FoundWallsDigest(network, walls, keys);
    RoomsMap().Prefetch(digest);
  }
  auto room = NewRoom();
  room->parentFloor_ = floor;
  room->StoreFoundLoop(walls, keys, std::span<const PlanArea::Node* const>(nodes.data(), walls.size()));
  // Entered in the network's copy of each wall's rooms, the wall objects left untouched (each lies
  // among tens of kilobytes of its scene objects); a wall not there as the search saw it takes
  // the room itself.
  for (std::size_t i = 0; i < walls.size(); ++i)
    if (!network.AddFoundRoom(keys[i].slot, walls[i], keys[i].serial, room.get())) walls[i]->AddRoom(room, network);
  room->wallsTracked_ = true;
  room->SetDigest(digest);
  FinishRegister(room, floor);
  return room;
}

std::vector<PlanRoom::NodePtr> PlanRoom::GetPolyNodes(const std::vector<WallPtr>& mainSet) {
  std::vector<NodePtr> nodes;
  if (mainSet.empty()) return nodes;
  if (ListedLoopNodes(mainSet, nodes)) return nodes;
  // The loop's walls sorted by address, each with its walked mark: no set per room.
  std::vector<const PlanArea::Wall*> members;
  members.reserve(mainSet.size());
  for (const auto& w : mainSet) members.push_back(w.get());
  std::sort(members.begin(), members.end());
  const auto indexOf = [&members](const PlanArea::Wall* w) -> std::ptrdiff_t {
    const auto it = std::lower_bound(members.begin(), members.end(), w);
    return it != members.end() && *it == w ? it - members.begin() : -1;
  };
  std::vector<char> visited(members.size(), 0);
  const PlanArea::Wall* current = mainSet.front().get();
  NodePtr n = current->N1();
  while (!visited[static_cast<std::size_t>(indexOf(current))]) {
    // The first other live wall at the node, in its order, that belongs to the loop.
    PlanArea::Wall* next = nullptr;
    n->ForEachLiveWall([&](PlanArea::Wall* w) {
      if (!next && w != current && indexOf(w) >= 0) next = w;
    });
    if (!next) throw std::runtime_error("Contour not closed!");
    nodes.push_back(n);
    visited[static_cast<std::size_t>(indexOf(current))] = 1;
    n = next->GetOtherNode(n.get());
    current = next;
    if (!n) throw std::runtime_error("Contour not closed!");
  }
  return nodes;
}

PlanArea::Wall* PlanRoom::WallBetween(const PlanArea::Node& n1, const PlanArea::Node& n2) {
  PlanArea::Wall* found = nullptr;
  n1.ForEachLiveWall([&](PlanArea::Wall* w) {
    if (found) return;
    const PlanArea::Node* far = w->N1().get() == &n1 ? w->N2().get() : w->N2().get() == &n1 ? w->N1().get() : nullptr;
    if (far == &n2) found = w;
  });
  return found;
}

PlanRoom::WallPtr PlanRoom::GetWallFromNodes(const PlanArea::Node& n1, const PlanArea::Node& n2) {
  PlanArea::Wall* found = WallBetween(n1, n2);
  return found ? found->shared_from_this() : nullptr;
}

std::vector<Vector2> PlanRoom::NodesToPolyLine() const {
  std::vector<Vector2> out;
  NodesToPolyLine(out);
  return out;
}

void PlanRoom::NodesToPolyLine(std::vector<Vector2>& out) const {
  out.clear();
  const std::size_t n = NodeCount();
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.push_back(NodeAt(i)->position);
}

std::vector<Vector2> PlanRoom::NodesToPolyLineIncludeWallsShape() const {
  std::vector<Vector2> out;
  NodesToPolyLineIncludeWallsShape(out);
  return out;
}

void PlanRoom::NodesToPolyLineIncludeWallsShape(std::vector<Vector2>& out) const {
  // Only curved walls add points: with none, no wall between the nodes is looked for.
  if (PlanArea::Wall::NoCurvedWalls()) return NodesToPolyLine(out);
  out.clear();
  const auto& nodes = PolyNodes();
  out.reserve(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const auto& n1 = nodes[i];
    const auto& n2 = nodes[(i + 1) % nodes.size()];
    out.push_back(n1->position);
    const PlanArea::Wall* wall = WallBetween(*n1, *n2);
    const PlanWallMono* mono = wall && wall->CurvedShape() ? wall->wallMono.Get() : nullptr;
    if (mono && mono->ShapeBehaviour()) {
      const auto inner = mono->ShapeBehaviour()->GetShapeInnerPoints(*n1, *n2);
      out.insert(out.end(), inner.begin(), inner.end());
    }
  }
}

}  // namespace DuduverudIzeriv
