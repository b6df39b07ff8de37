// PlanArea::PlanFloor: wall culling by the camera, the fixed cut, ceilings and their shadows.

#include <algorithm>

#include "core/utils/UtilsGeometry.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"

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

}  // namespace

void PlanArea::PlanFloor::UpdateWallsCullByCamera(const Vector3& camPos, float fMinCullValue) {
  const engine::Transform* t = trs.Get();
  const Vector3 local = t ? t->InverseTransformPoint(camPos) : camPos;
  const Vector2 c(local.x, local.z);
  wallsToCull.Clear();
  const std::vector<WallPtr> all = walls.ToVector();
  for (const WallPtr& w : all) {
    if (wallsToCull.Contains(w)) continue;
    const Vector2 a = w->N1()->Position(), b = w->N2()->Position();
    for (const WallPtr& v : all) {
      if (v == w || wallsToCull.Contains(v)) continue;
      if (StandsInFront(a, b, c, v->N1()->Position(), v->N2()->Position())) wallsToCull.Add(v);
    }
  }
  const float normal = std::min(1.0f, m_fConstantCullValue);
  const float culled = std::min(fMinCullValue, m_fConstantCullValue);
  for (const WallPtr& w : all) SetWallCull(*w, wallsToCull.Contains(w) ? culled : normal);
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
  return true;
}

void PlanArea::PlanFloor::SetActiveCeilShadows(bool active) {
  for (const RoomPtr& room : rooms)
    if (PlanRoomMono* mono = room->RoomMono()) mono->SetEnableCeilShadows(active);
  CeilShadowsEnabled = active;
}

}  // namespace DuduverudIzeriv
