// PlanArea::PlanFloor: wall culling by the camera, the fixed cut, ceilings and their shadows,
// ladders and the rooms' probes.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/utils/UtilsGeometry.h"
#include "engine/math/Mathf.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/Transform.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

namespace {

void SetWallCull(PlanArea::Wall& wall, float value) {
  PlanWallMono* mono = wall.wallMono.Get();
  if (!mono || wall.Disposed()) return;
  mono->SetRenderCull(value);
}

// `v` stands between the camera `c` and the wall a-b.
bool StandsInFront(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& p, const Vector2& q) {
  return UtilsGeometry::LineSegmentsIntersectionNotOn(p, q, a, c) ||
         UtilsGeometry::LineSegmentsIntersectionNotOn(p, q, b, c) || UtilsGeometry::IsPointInsideTriangle(p, a, b, c) ||
         UtilsGeometry::IsPointInsideTriangle(q, a, b, c);
}

// The walls grouped by the directions, seen from the camera, that each of them covers. A wall V
// can stand in front of a wall W only where their direction spans overlap (every point the four
// tests can find lies on both), so a wall is tested only against the walls of its buckets.
// Spans are widened by kMargin for rounding; a wall too close to the camera or seen edge-on across
// it has no usable span and is tested against every wall.
class DirectionBuckets {
 public:
  static constexpr int kBuckets = 256;
  static constexpr double kMargin = 2e-3;     // radians
  static constexpr double kNearCamera = 0.05;  // metres

  DirectionBuckets(const std::vector<std::array<Vector2, 2>>& ends, const Vector2& c) : spans_(ends.size()) {
    for (std::size_t i = 0; i < ends.size(); ++i) {
      Span& s = spans_[i];
      const double px = ends[i][0].x - c.x, py = ends[i][0].y - c.y;
      const double qx = ends[i][1].x - c.x, qy = ends[i][1].y - c.y;
      if (std::hypot(px, py) < kNearCamera || std::hypot(qx, qy) < kNearCamera) {
        everywhere_.push_back(static_cast<int>(i));
        continue;
      }
      const double ap = std::atan2(py, px), aq = std::atan2(qy, qx);
      double d = aq - ap;
      if (d > kPi) d -= 2 * kPi;
      if (d < -kPi) d += 2 * kPi;
      if (std::abs(d) > kPi - 2 * kMargin) {  // the camera stands on the wall's line between its ends
        everywhere_.push_back(static_cast<int>(i));
        continue;
      }
      s.start = (d >= 0 ? ap : aq) - kMargin;
      s.width = std::abs(d) + 2 * kMargin;
      s.known = true;
      ForEachBucket(s, [&](int b) { buckets_[static_cast<std::size_t>(b)].push_back(static_cast<int>(i)); });
    }
    stamp_.assign(ends.size(), 0);
  }

  // Calls `f` once for every wall whose span may overlap wall w's span (w itself included).
  template <class F>
  void ForEachCandidate(int w, F&& f) {
    ++round_;
    const auto visit = [&](int v) {
      if (stamp_[static_cast<std::size_t>(v)] == round_) return;
      stamp_[static_cast<std::size_t>(v)] = round_;
      f(v);
    };
    const Span& s = spans_[static_cast<std::size_t>(w)];
    if (!s.known) {
      for (std::size_t v = 0; v < spans_.size(); ++v) visit(static_cast<int>(v));
      return;
    }
    for (int v : everywhere_) visit(v);
    ForEachBucket(s, [&](int b) {
      for (int v : buckets_[static_cast<std::size_t>(b)]) visit(v);
    });
  }

 private:
  static constexpr double kPi = 3.14159265358979323846;
  struct Span {
    double start = 0, width = 0;
    bool known = false;
  };

  template <class F>
  static void ForEachBucket(const Span& s, F&& f) {
    const double perBucket = 2 * kPi / kBuckets;
    const auto first = static_cast<long>(std::floor((s.start + kPi) / perBucket));
    const auto last = static_cast<long>(std::floor((s.start + s.width + kPi) / perBucket));
    for (long b = first; b <= last && b < first + kBuckets; ++b) f(static_cast<int>(((b % kBuckets) + kBuckets) % kBuckets));
  }

  std::vector<Span> spans_;
  std::array<std::vector<int>, kBuckets> buckets_;
  std::vector<int> everywhere_;
  std::vector<unsigned> stamp_;
  unsigned round_ = 0;
};

}  // namespace

void PlanArea::PlanFloor::UpdateWallsCullByCamera(const Vector3& camPos, float fMinCullValue) {
  const engine::Transform* t = trs.Get();
  const Vector3 local = t ? t->InverseTransformPoint(camPos) : camPos;
  const Vector2 c(local.x, local.z);
  wallsToCull.Clear();
  const std::vector<WallPtr> all = walls.ToVector();
  std::vector<std::array<Vector2, 2>> ends;
  ends.reserve(all.size());
  for (const WallPtr& w : all) ends.push_back({w->N1()->Position(), w->N2()->Position()});
  std::vector<char> culled(all.size(), 0);
  std::vector<int> found;
  DirectionBuckets buckets(ends, c);
  // Walls are visited in wall-set order: a wall culled by an earlier one is neither tested again
  // nor used to cull others, and each pass adds its walls in wall order, as the plain pass over
  // every pair does.
  for (std::size_t w = 0; w < all.size(); ++w) {
    if (culled[w]) continue;
    const Vector2 a = ends[w][0], b = ends[w][1];
    found.clear();
    buckets.ForEachCandidate(static_cast<int>(w), [&](int v) {
      const auto vi = static_cast<std::size_t>(v);
      if (vi == w || culled[vi]) return;
      if (StandsInFront(a, b, c, ends[vi][0], ends[vi][1])) found.push_back(v);
    });
    std::sort(found.begin(), found.end());
    for (int v : found) {
      culled[static_cast<std::size_t>(v)] = 1;
      wallsToCull.Add(all[static_cast<std::size_t>(v)]);
    }
  }
  const float normal = std::min(1.0f, m_fConstantCullValue);
  const float culledValue = std::min(fMinCullValue, m_fConstantCullValue);
  for (std::size_t i = 0; i < all.size(); ++i) SetWallCull(*all[i], culled[i] ? culledValue : normal);
}

void PlanArea::PlanFloor::UpdateWallsCull(const std::vector<WallPtr>& wallsList, float cullValue) {
  for (const WallPtr& w : wallsList)
    if (w) SetWallCull(*w, cullValue);
}

void PlanArea::PlanFloor::SetConstantCullValue(float value) {
  m_fConstantCullValue = engine::Mathf::Clamp01(value);
  UpdateWallsCull(walls.ToVector(), m_fConstantCullValue);
}

bool PlanArea::PlanFloor::SetActiveRoomsCeilings(bool active) {
  if (roofActive == active) return false;
  roofActive = active;
  for (const RoomPtr& room : rooms)
    if (PlanRoomMono* mono = room->RoomMono()) mono->Ceil().SetActive(active);
  if (active) UpdateBooleanLadders();
  return true;
}

void PlanArea::PlanFloor::SetActiveCeilShadows(bool active) {
  for (const RoomPtr& room : rooms)
    if (PlanRoomMono* mono = room->RoomMono()) mono->SetEnableCeilShadows(active);
  CeilShadowsEnabled = active;
}

void PlanArea::PlanFloor::UpdateBooleanLadders() {
  if (!s_isLadder) return;
  for (const auto& handle : objectsInFloor.ToVector())
    if (RoomObject* ro = handle.Get(); ro && s_isLadder(*ro)) ro->BooleanUpdate();
}

/* PROBES */

void PlanArea::PlanFloor::UpdateRoomProbes(bool enableReflectionProbe, int resolution, bool boxProjection,
                                           float intencity) {
  for (const RoomPtr& room : rooms) {
    PlanRoomMono* mono = room->RoomMono();
    if (!mono) continue;
    mono->EnableReflectionProbe(enableReflectionProbe);
    mono->BakeProbe(resolution, boxProjection);
    if (engine::ReflectionProbe* probe = mono->ReflectProbe()) probe->SetIntensity(intencity);
  }
}

void PlanArea::PlanFloor::DisableRoomProbes() {
  for (const RoomPtr& room : rooms)
    if (PlanRoomMono* mono = room->RoomMono()) mono->EnableReflectionProbe(false);
}

void PlanArea::PlanFloor::RebakeRoomProbes() {
  for (const RoomPtr& room : rooms)
    if (PlanRoomMono* mono = room->RoomMono()) mono->RebakeProbe(128, true);
}

}  // namespace DuduverudIzeriv
