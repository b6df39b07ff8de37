// The dimension lines of walls: a side's edge line and a wall's chains, made through the metrics
// factory; the rooms' switches over their sides.

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanFloor.h"
#include "plan/PlanRoomMono.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/WallPartMono.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

using engine::Vector3;

namespace {

// Largest gap, in the wall object's frame, between an object's near side and the wall face for the
// object to count as standing at it.
constexpr float kFaceReach = 0.1f;

// Without a main camera the text keeps the direction it had.
void LookAtMainCamera(IWallSchemeMetrics& scheme) {
  if (engine::Camera* cam = engine::Camera::GetMain()) scheme.LookTextOnCamera(cam->GetTransform().GetPosition());
}

}  // namespace

/* WALL SIDE */

void WallPartMono::UpdateMetrics() {
  IWallEdgeMetrics* edge = edgeMetrics_.get();
  if (!edge) return;
  // Each side follows the switch of its own kind; a switched-off line is hidden without being
  // recalculated.
  const bool enabled = IsPositive() ? InnerMetricksEnabled : OuterMetricksEnabled;
  if (!enabled) {
    edge->SetActive(false);
    return;
  }
  edge->RecalculateMetrics(WorldCorner1(), WorldCorner2(), GetTransform().GetRight() * sign_);
}

// Works in the wall object's frame, where x runs across the wall and z along it with 0 at the
// middle. The result is empty when the side has no wall object or its wall has no floor.
std::vector<BoxObject*> WallPartMono::ObjectsAtFace(bool onlyEstimated) const {
  std::vector<BoxObject*> out;
  PlanWallMono* mono = ParentMono();
  const auto wall = Wall();
  const auto floor = wall ? wall->ParentFloor() : nullptr;
  if (!mono || !floor) return out;
  // For a width of 0.2 on the side with sign 1 the face lies at x = 0.1, so objects whose near
  // side is between 0 and 0.2 are taken.
  const float face = sign_ * mono->WallWidth() / 2;
  const float halfSpan = Length() / 2;
  for (const engine::Handle<RoomObject>& handle : floor->objectsInFloor) {
    RoomObject* ro = handle.Get();
    // A handle whose object is gone or inactive is skipped.
    if (!ro || !ro->GetSceneObject().ActiveInHierarchy()) continue;
    if (onlyEstimated) {
      const FurnitureController* fc = ro->RoomFurnitureController();
      // Only a furniture controller can exclude an object; one without a controller stays in.
      if (fc && !fc->IncludedInEstimate()) continue;
    }
    const engine::Bounds b = ro->GetBoundsLocalToTransform(&mono->GetTransform());
    // The side of the box that faces the wall.
    const float nearX = sign_ > 0 ? b.min().x : b.max().x;
    if (std::fabs(nearX - face) > kFaceReach) continue;
    // Touching the end is not enough: with a half span of 2, an object from z = 2 to 3 is left out
    // and one from 1.9 to 3 is kept.
    if (b.max().z <= -halfSpan || b.min().z >= halfSpan) continue;
    out.push_back(ro);
  }
  return out;
}

void WallPartMono::RecalculateMetrics_ForUp2D() {
  PlanWallMono* mono = ParentMono();
  IWallSchemeMetrics* scheme = mono ? mono->SchemeMetrics() : nullptr;
  if (!scheme) return;
  const std::vector<BoxObject*> objs = ObjectsAtFace(false);
  // The list is a local, so the pointer handed over is good only during this call.
  scheme->RecalculateMetrics_ForUp2D(this, &objs);
  LookAtMainCamera(*scheme);
}

void WallPartMono::RecalculateMetrics_ForUp3D() {
  PlanWallMono* mono = ParentMono();
  IWallSchemeMetrics* scheme = mono ? mono->SchemeMetrics() : nullptr;
  if (!scheme) return;
  // Unlike the 2D chains, these leave out furniture that is not in the estimate.
  const std::vector<BoxObject*> objs = ObjectsAtFace(true);
  scheme->RecalculateMetrics_ForUp3D(this, &objs);
  LookAtMainCamera(*scheme);
}

/* WALL */

void PlanWallMono::LookMetricsOnCamera(const Vector3* camPos) {
  IWallSchemeMetrics* scheme = m_schemeMetrics.get();
  if (!scheme) return;
  // A null position means the main camera's.
  if (camPos)
    scheme->LookTextOnCamera(*camPos);
  else
    LookAtMainCamera(*scheme);
}

/* ROOM */

void PlanRoomMono::RecalculateWallMetrics_ForUp2D() const {
  for (WallPartMono* part : WallParts())
    if (part) part->RecalculateMetrics_ForUp2D();
}

void PlanRoomMono::RecalculateWallMetrics_ForUp3D() const {
  for (WallPartMono* part : WallParts())
    if (part) part->RecalculateMetrics_ForUp3D();
}

void PlanRoomMono::LookWallMetricsOnCamera(const Vector3& camPos) const {
  // The chains belong to the wall object, so each side is followed to its wall.
  for (WallPartMono* part : WallParts())
    if (PlanWallMono* mono = part ? part->ParentMono() : nullptr) mono->LookMetricsOnCamera(&camPos);
}

}  // namespace DuduverudIzeriv
