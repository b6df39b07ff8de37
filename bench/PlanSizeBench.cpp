// Plan size tables: opening, saving and room finding on plans from a thousand to ten thousand
// walls and from a thousand to ten thousand storeys (the most a plan may have), with the time and the peak heap per element,
// so growth that is not linear shows as a per-element figure that climbs. Room finding is set
// against a bare planar face walk over the same plan's half-edges, measured beside every
// iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanContour.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanSchemeData.h"
#include "plan/PlanWall.h"

/* HEAP ACCOUNTING: every operator new of the program, so a step's peak above its start is known. */

namespace {

std::atomic<std::size_t> g_inUse{0};
std::atomic<std::size_t> g_peak{0};
thread_local std::size_t t_blocks = 0;  // blocks this thread was handed so far

void* Allocate(std::size_t size, std::size_t align) {
  // The size sits in front of the block, padded to the alignment.
  const std::size_t front = std::max(align, alignof(std::max_align_t));
  void* raw = align > alignof(std::max_align_t) ? std::aligned_alloc(align, ((size + front + align - 1) / align) * align)
                                                : std::malloc(size + front);
  if (!raw) throw std::bad_alloc();
  *static_cast<std::size_t*>(raw) = size;
  ++t_blocks;
  const std::size_t now = g_inUse.fetch_add(size, std::memory_order_relaxed) + size;
  std::size_t peak = g_peak.load(std::memory_order_relaxed);
  while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
  return static_cast<char*>(raw) + front;
}

void Free(void* p, std::size_t align) noexcept {
  if (!p) return;
  const std::size_t front = std::max(align, alignof(std::max_align_t));
  void* raw = static_cast<char*>(p) - front;
  g_inUse.fetch_sub(*static_cast<std::size_t*>(raw), std::memory_order_relaxed);
  std::free(raw);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new[](std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void operator delete(void* p) noexcept { Free(p, alignof(std::max_align_t)); }
void operator delete[](void* p) noexcept { Free(p, alignof(std::max_align_t)); }
void operator delete(void* p, std::size_t) noexcept { Free(p, alignof(std::max_align_t)); }
void operator delete[](void* p, std::size_t) noexcept { Free(p, alignof(std::max_align_t)); }
void operator delete(void* p, std::align_val_t a) noexcept { Free(p, static_cast<std::size_t>(a)); }
void operator delete[](void* p, std::align_val_t a) noexcept { Free(p, static_cast<std::size_t>(a)); }
void operator delete(void* p, std::size_t, std::align_val_t a) noexcept { Free(p, static_cast<std::size_t>(a)); }
void operator delete[](void* p, std::size_t, std::align_val_t a) noexcept { Free(p, static_cast<std::size_t>(a)); }

namespace {

using namespace DuduverudIzeriv;
using Serialization::FloorSchemeData;
using Serialization::PlanAreaData;
// Times are the thread's CPU time: the figures are taken on shared machines, where wall time
// mostly measures the other work.
struct Clock {
  using time_point = double;
  static double now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
  }
};

double MsSince(double start) { return Clock::now() - start; }

// Best CPU time of five runs of f, in milliseconds.
template <class F>
double BestCpuMs(F&& f) {
  double best = 1e300;
  for (int run = 0; run < 5; ++run) {
    const double start = Clock::now();
    f();
    best = std::min(best, MsSince(start));
  }
  return best;
}

// Heap in use at the start of a step; its peak above that afterwards.
struct HeapWatch {
  std::size_t start = g_inUse.load();
  HeapWatch() { g_peak.store(start); }
  double PeakBytes() const { return double(g_peak.load() - start); }
};

/* PLANS AS RECORDS */

// A k × k grid of 3 m rooms: 2k(k + 1) walls (112 at k = 7, 1,012 at 22, 9,940 at 70, 99,904 at
// 223), every cell a room when `withRooms`.
FloorSchemeData GridScheme(int k, bool withRooms) {
  FloorSchemeData s;
  s.height = 2.7f;
  const auto id = [k](int x, int y) { return static_cast<std::uint32_t>(y * (k + 1) + x + 1); };
  for (int y = 0; y <= k; ++y)
    for (int x = 0; x <= k; ++x) s.nodesD.emplace_back(id(x, y), engine::Vector2(3.0f * float(x), 3.0f * float(y)));
  const auto wall = [&s](std::uint32_t a, std::uint32_t b) {
    Serialization::PlanWallData w;
    w.n1 = a;
    w.n2 = b;
    w.width = 0.1f;
    s.walls.push_back(w);
    return static_cast<std::int32_t>(s.walls.size() - 1);
  };
  std::vector<std::int32_t> horizontal, vertical;
  for (int y = 0; y <= k; ++y)
    for (int x = 0; x < k; ++x) horizontal.push_back(wall(id(x, y), id(x + 1, y)));
  for (int y = 0; y < k; ++y)
    for (int x = 0; x <= k; ++x) vertical.push_back(wall(id(x, y), id(x, y + 1)));
  if (withRooms)
    for (int y = 0; y < k; ++y)
      for (int x = 0; x < k; ++x) {
        Serialization::PlanRoomData room;
        room.wallIds = {horizontal[static_cast<std::size_t>(y * k + x)],
                        vertical[static_cast<std::size_t>(y * (k + 1) + x + 1)],
                        horizontal[static_cast<std::size_t>((y + 1) * k + x)],
                        vertical[static_cast<std::size_t>(y * (k + 1) + x)]};
        s.rooms.push_back(std::move(room));
      }
  return s;
}

// One room of n walls round a circle whose walls are 0.5 m long.
FloorSchemeData RingScheme(int n) {
  FloorSchemeData s;
  s.height = 2.7f;
  const float radius = 0.5f * float(n) / 6.2831853f;
  for (int i = 0; i < n; ++i) {
    const double a = 6.283185307179586 * double(i) / double(n);
    s.nodesD.emplace_back(static_cast<std::uint32_t>(i + 1),
                          engine::Vector2(radius + radius * float(std::cos(a)), radius + radius * float(std::sin(a))));
  }
  Serialization::PlanRoomData room;
  for (int i = 0; i < n; ++i) {
    Serialization::PlanWallData w;
    w.n1 = static_cast<std::uint32_t>(i + 1);
    w.n2 = static_cast<std::uint32_t>((i + 1) % n + 1);
    w.width = 0.1f;
    s.walls.push_back(w);
    room.wallIds.push_back(i);
  }
  s.rooms.push_back(std::move(room));
  return s;
}

// `count` storeys, each a 4 × 4 m room of four walls.
PlanAreaData StoreysPlan(int count) {
  PlanAreaData data;
  FloorSchemeData one = GridScheme(1, true);
  data.schemeData = one;
  for (int i = 1; i < count; ++i) data.otherFloorsData.push_back(one);
  return data;
}

PlanAreaData OneFloorPlan(FloorSchemeData scheme) {
  PlanAreaData data;
  data.schemeData = std::move(scheme);
  return data;
}

struct Scene {
  Scene() {
    engine::Log::SetStderr(false);
    area = engine::SceneObject::Create("Plan")->AddComponent<PlanArea>();
    area->Init(2.7f, 40.0f, 40.0f, 9);
  }
  std::size_t Walls() const {
    std::size_t n = 0;
    for (const auto& f : area->Floors()) n += static_cast<std::size_t>(f->WallsCount());
    return n;
  }
  engine::World world;
  PlanArea* area = nullptr;
};

void Report(benchmark::State& state, double ms, double peakBytes, double elements, const char* per) {
  state.counters["elements"] = elements;
  state.counters[std::string("us_per_") + per] = benchmark::Counter(1000.0 * ms / elements);
  state.counters[std::string("peak_KB_per_") + per] = benchmark::Counter(peakBytes / 1024.0 / elements);
}

// Opens the record into the plan, the previous plan's floors destroyed first (outside the time,
// each iteration a fresh world step so the freed objects are gone).
void OpenTimed(benchmark::State& state, const PlanAreaData& data, double elements, const char* per) {
  Scene scene;
  double bestMs = 1e300, peak = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.area->ClearFloors();
    scene.world.Step(0.02f);
    state.ResumeTiming();
    HeapWatch heap;
    const auto start = Clock::now();
    scene.area->Deserialize(data);
    const double ms = MsSince(start);
    if (ms < bestMs) {
      bestMs = ms;
      peak = heap.PeakBytes();
    }
  }
  if (scene.Walls() == 0) state.SkipWithError("nothing was opened");
  Report(state, bestMs, peak, elements, per);
}

void BM_OpenRingRoom(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  OpenTimed(state, OneFloorPlan(RingScheme(n)), n, "wall");
}
// 10,000 and 100,000 walls in one room are left out: the room's floor triangulation (ear
// clipping) grows as the square of its corners (see docs/PERFORMANCE.md).
BENCHMARK(BM_OpenRingRoom)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_OpenGridOfRooms(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  OpenTimed(state, OneFloorPlan(GridScheme(k, true)), 2.0 * k * (k + 1), "wall");
}
// 99,904 walls (k = 223) are opened through the projects front by PlanFileOpenBench, which
// measures the process's peak memory (about 2 GB: every side is a scene object with meshes and
// colliders).
BENCHMARK(BM_OpenGridOfRooms)->Arg(22)->Arg(70)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_OpenStoreys(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  OpenTimed(state, StoreysPlan(n), n, "storey");
}
BENCHMARK(BM_OpenStoreys)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

// A plan over the storey limit: refused before anything is built, the open plan kept.
void BM_RefuseStoreysOverTheLimit(benchmark::State& state) {
  Scene scene;
  const PlanAreaData data = StoreysPlan(static_cast<int>(PlanAreaData::kMaxFloors) + 1);
  for (auto _ : state) {
    try {
      scene.area->Deserialize(data);
      state.SkipWithError("accepted");
    } catch (const std::invalid_argument&) {
    }
  }
  if (scene.area->FloorsCount() != 1) state.SkipWithError("the open plan was not kept");
}
BENCHMARK(BM_RefuseStoreysOverTheLimit)->Unit(benchmark::kMillisecond);

// Writing the plan's record (every wall side's materials included).
void SaveTimed(benchmark::State& state, const PlanAreaData& data, double elements, const char* per) {
  Scene scene;
  scene.area->Deserialize(data);
  double bestMs = 1e300, peak = 0.0;
  for (auto _ : state) {
    HeapWatch heap;
    const auto start = Clock::now();
    PlanAreaData out;
    scene.area->SerializePlan(out);
    benchmark::DoNotOptimize(out.schemeData.walls.data());
    const double ms = MsSince(start);
    if (ms < bestMs) {
      bestMs = ms;
      peak = heap.PeakBytes();
    }
  }
  Report(state, bestMs, peak, elements, per);
}

void BM_SaveGridOfRooms(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  SaveTimed(state, OneFloorPlan(GridScheme(k, true)), 2.0 * k * (k + 1), "wall");
}
BENCHMARK(BM_SaveGridOfRooms)->Arg(22)->Arg(70)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveStoreys(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SaveTimed(state, StoreysPlan(n), n, "storey");
}
BENCHMARK(BM_SaveStoreys)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

/* ROOM FINDING AGAINST A BARE FACE WALK */

// The plan's walls as plain half-edges: the floor of room finding.
struct HalfEdges {
  std::vector<engine::Vector2> nodes;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> walls;  // node positions

  explicit HalfEdges(const PlanArea::PlanFloor& floor) {
    std::unordered_map<const PlanArea::Node*, std::uint32_t> index;
    for (const auto& n : floor.Nodes()) {
      index.emplace(n.get(), static_cast<std::uint32_t>(nodes.size()));
      nodes.push_back(n->position);
    }
    for (const auto& w : floor.Walls()) walls.emplace_back(index.at(w->N1().get()), index.at(w->N2().get()));
  }

  // Sorts each node's half-edges by angle, links every half-edge to the next one round its face
  // and walks each face once, summing its signed area. Returns the faces.
  std::size_t WalkFaces() const {
    const std::size_t h = 2 * walls.size();
    std::vector<std::uint32_t> from(h), to(h);
    for (std::size_t i = 0; i < walls.size(); ++i) {
      from[2 * i] = to[2 * i + 1] = walls[i].first;
      to[2 * i] = from[2 * i + 1] = walls[i].second;
    }
    std::vector<std::uint32_t> start(nodes.size() + 1, 0), around(h);
    for (std::size_t e = 0; e < h; ++e) ++start[from[e] + 1];
    for (std::size_t v = 0; v < nodes.size(); ++v) start[v + 1] += start[v];
    std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
    for (std::size_t e = 0; e < h; ++e) around[fill[from[e]]++] = static_cast<std::uint32_t>(e);
    std::vector<float> angle(h);
    for (std::size_t e = 0; e < h; ++e) {
      const engine::Vector2 d = nodes[to[e]] - nodes[from[e]];
      angle[e] = std::atan2(d.y, d.x);
    }
    std::vector<std::uint32_t> next(h), rank(h);
    for (std::size_t v = 0; v < nodes.size(); ++v) {
      auto b = around.begin() + start[v], e = around.begin() + start[v + 1];
      std::sort(b, e, [&](std::uint32_t x, std::uint32_t y) { return angle[x] < angle[y]; });
      for (auto it = b; it != e; ++it) rank[*it] = static_cast<std::uint32_t>(it - around.begin());
    }
    // Next round a face: at the far node, the half-edge after the twin clockwise.
    for (std::size_t e = 0; e < h; ++e) {
      const std::uint32_t twin = static_cast<std::uint32_t>(e ^ 1u);
      const std::uint32_t v = from[twin];
      const std::uint32_t r = rank[twin];
      next[e] = around[r == start[v] ? start[v + 1] - 1 : r - 1];
    }
    std::vector<char> seen(h, 0);
    std::size_t faces = 0;
    double area = 0.0;
    for (std::size_t e = 0; e < h; ++e) {
      if (seen[e]) continue;
      ++faces;
      for (std::uint32_t c = static_cast<std::uint32_t>(e); !seen[c]; c = next[c]) {
        seen[c] = 1;
        const engine::Vector2 a = nodes[from[c]], b = nodes[to[c]];
        area += double(a.x) * b.y - double(b.x) * a.y;
      }
    }
    benchmark::DoNotOptimize(area);
    return faces;
  }
};

// Room finding on a k × k grid opened without rooms: `resolve` false times the first finding
// (the rooms destroyed again between iterations), true the re-solve of rooms that exist. Beside
// each iteration, outside the timing, the bare face walk and the same finding by the contour's
// own steps (`Contour::SolveRooms`, the search the floor ran before its flat face walk) on the
// same state, and the flat search alone (`Contour::WalkFaces`: the loops, no room built). A found
// room builds its scene object with the floor and ceiling planes on first use (the floor's next
// step at the latest): after each first finding, outside the timing, those objects are built as
// the next frame would build them (`objects_on_first_use_ms`).
void RoomsTimed(benchmark::State& state, bool resolve) {
  const int k = static_cast<int>(state.range(0));
  Scene scene;
  scene.area->Deserialize(OneFloorPlan(GridScheme(k, false)));
  PlanArea::PlanFloor& floor = *scene.area->FirstFloor();
  const HalfEdges bare(floor);
  auto start = floor.Nodes().front();
  if (resolve) floor.RcalculateRooms(*start);
  const auto clear = [&] {
    if (!resolve)
      for (const auto& room : floor.Rooms()) room->Destroy();
    scene.world.Step(0.02f);
  };
  double bestMs = 1e300, bestBare = 1e300, bestSteps = 1e300, bestSearch = 1e300, bestObjects = 1e300, peak = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    clear();
    const auto s = Clock::now();
    PlanArea::Contour(*start).SolveRooms(floor);
    bestSteps = std::min(bestSteps, MsSince(s));
    clear();
    bestBare = std::min(bestBare, BestCpuMs([&] { benchmark::DoNotOptimize(bare.WalkFaces()); }));
    // The search alone: the loops found, no room built or matched.
    bestSearch = std::min(bestSearch, BestCpuMs([&] { benchmark::DoNotOptimize(PlanArea::Contour::WalkFaces(*start)); }));
    state.ResumeTiming();
    HeapWatch heap;
    const auto t = Clock::now();
    floor.RcalculateRooms(*start);
    const double ms = MsSince(t);
    if (ms < bestMs) {
      bestMs = ms;
      peak = heap.PeakBytes();
    }
    if (!resolve) {
      state.PauseTiming();
      const auto b = Clock::now();
      floor.BuildRoomObjects();
      bestObjects = std::min(bestObjects, MsSince(b));
      state.ResumeTiming();
    }
  }
  if (floor.RoomsCount() != k * k) state.SkipWithError("the grid did not make k * k rooms");
  const double walls = 2.0 * k * (k + 1);
  Report(state, bestMs, peak, walls, "wall");
  state.counters["rooms"] = floor.RoomsCount();
  state.counters["face_walk_ms"] = bestBare;
  state.counters["x_face_walk"] = bestMs / bestBare;
  state.counters["search_ms"] = bestSearch;
  state.counters["search_x_face_walk"] = bestSearch / bestBare;
  state.counters["contour_steps_ms"] = bestSteps;
  if (!resolve) state.counters["objects_on_first_use_ms"] = bestObjects;
  state.counters["x_contour_steps"] = bestMs / bestSteps;
}

void BM_RoomsFirstFound(benchmark::State& state) { RoomsTimed(state, false); }
BENCHMARK(BM_RoomsFirstFound)->Arg(7)->Arg(22)->Arg(39)->Arg(70)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RoomsResolved(benchmark::State& state) { RoomsTimed(state, true); }
BENCHMARK(BM_RoomsResolved)->Arg(7)->Arg(22)->Arg(39)->Arg(70)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first rebuild of a plan whose rooms were just found: the find on a k × k grid opened
// without rooms, then the floor's rebuild step, which raises the rooms' events and builds every
// found room's scene object with its floor and ceiling planes, then the frame after it, where the
// new objects start. Timed together against the bare face walk beside every iteration (outside
// the timing, with the rooms of the previous iteration destroyed and their objects gone); the
// parts as counters: `find_ms`, `rebuild_ms` (the rebuild step) and `frame_ms`.
void BM_RoomsFirstRebuild(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  Scene scene;
  scene.area->Deserialize(OneFloorPlan(GridScheme(k, false)));
  PlanArea::PlanFloor& floor = *scene.area->FirstFloor();
  const HalfEdges bare(floor);
  auto start = floor.Nodes().front();
  double bestMs = 1e300, bestBare = 1e300, bestFind = 1e300, bestRebuild = 1e300, bestFrame = 1e300, peak = 0.0;
  std::size_t rebuildBlocks = 0;
  bool built = true;
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& room : floor.Rooms()) room->Destroy();
    scene.world.Step(0.02f);
    bestBare = std::min(bestBare, BestCpuMs([&] { benchmark::DoNotOptimize(bare.WalkFaces()); }));
    state.ResumeTiming();
    HeapWatch heap;
    const auto t = Clock::now();
    floor.RcalculateRooms(*start);
    const double find = MsSince(t);
    const std::size_t blocksBefore = t_blocks;
    const auto r = Clock::now();
    floor.Update();
    const double rebuild = MsSince(r);
    rebuildBlocks = t_blocks - blocksBefore;
    const auto f = Clock::now();
    scene.world.Step(0.02f);
    const double frame = MsSince(f);
    const double ms = MsSince(t);
    if (ms < bestMs) {
      bestMs = ms;
      peak = heap.PeakBytes();
    }
    bestFind = std::min(bestFind, find);
    bestRebuild = std::min(bestRebuild, rebuild);
    bestFrame = std::min(bestFrame, frame);
    state.PauseTiming();
    for (const auto& room : floor.Rooms()) built = built && room->BuiltRoomMono() != nullptr;
    state.ResumeTiming();
  }
  if (floor.RoomsCount() != k * k) state.SkipWithError("the grid did not make k * k rooms");
  if (!built) state.SkipWithError("a room was left without its scene object");
  const double walls = 2.0 * k * (k + 1);
  Report(state, bestMs, peak, walls, "wall");
  state.counters["rooms"] = floor.RoomsCount();
  state.counters["face_walk_ms"] = bestBare;
  state.counters["x_face_walk"] = bestMs / bestBare;
  state.counters["find_ms"] = bestFind;
  state.counters["rebuild_ms"] = bestRebuild;
  state.counters["frame_ms"] = bestFrame;
  // Heap blocks the last rebuild step took, per room: what the objects of a room cost the allocator.
  state.counters["rebuild_blocks_per_room"] = double(rebuildBlocks) / std::max<std::size_t>(1, floor.RoomsCount());
}
BENCHMARK(BM_RoomsFirstRebuild)->Arg(7)->Arg(22)->Arg(70)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
