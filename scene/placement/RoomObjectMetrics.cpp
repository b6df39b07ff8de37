// RoomObject: size metrics, wall-distance metrics and their segments, selection, and the sizes
// along the facial axes.

#include <cmath>
#include <string>

#include "core/base/Provider.h"
#include "core/utils/UtilsBounds.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

using engine::Vector3;

/* METRICS */

void RoomObject::CreateMetrics() {
  // A metric is built only while its pointer is empty, so calling this again keeps what exists.
  // With no factory registered both pointers stay null, which is why the methods below test them
  // before use.
  IObjectMetricsFactory* factory = Provider<IObjectMetricsFactory>::Get();
  if (!factory) return;
  if (!mainMetrics) mainMetrics = factory->CreateBoundsMetrics(&GetTransform(), LocalBounds(), this, true);
  if (!wallsMetrics)
    wallsMetrics = factory->CreateWallDistancesMetrics(&GetTransform(), factory->DefaultWallDistancesColor());
}

// The metric objects are told to tear themselves down before the pointers are reset, since
// afterwards nothing here could reach them. A second call finds null pointers and does nothing,
// and CreateMetrics can then build new ones.
void RoomObject::DestroyMetrics() {
  if (mainMetrics) mainMetrics->DestroyMetrics();
  mainMetrics.reset();
  if (wallsMetrics) wallsMetrics->DestroyMetrics();
  wallsMetrics.reset();
}

void RoomObject::ShowMetrics(bool show) {
  if (mainMetrics) mainMetrics->SetVisible(show);
  // For a selected object this visibility does not last: UpdateWallMetrics below sets it again
  // from the box size. Hiding therefore works only once m_isSelected is false, and
  // OnSelectionChange sets the flag first for that reason.
  if (wallsMetrics) wallsMetrics->SetActive(show);
  // A piece being restored from its record starts hidden: its wall distances (six rays over the
  // area's colliders, a whole project's pieces each) are measured when it is first shown.
  if (!show && HasLockFlag(LockModifyFlags::Deserialize)) return;
  UpdateWallMetrics();
}

void RoomObject::ShowOnlySizeMetrics(bool show) {
  if (mainMetrics) {
    mainMetrics->SetVisible(show);
    mainMetrics->RecalculateTextOnCamera();
  }
  // The wall lines are only switched off. No rays are cast here, and segms keeps its last values.
  if (wallsMetrics) wallsMetrics->SetActive(false);
}

void RoomObject::SetShowMetricsPersistent(bool value) {
  m_showMetricsPersistent = value;
  // A selected object shows everything whatever the value is. The stored flag then takes effect in
  // OnSelectionChange, when the object is deselected.
  if (m_isSelected)
    ShowMetrics(true);
  else
    ShowOnlySizeMetrics(value);
}

void RoomObject::SetActiveHMetricks(bool active) {
  if (mainMetrics) mainMetrics->SetVisibleHMetricks(active);
}

void RoomObject::SetActiveLMetricks(bool active) {
  if (mainMetrics) mainMetrics->SetVisibleLMetricks(active);
}

void RoomObject::UpdateMetrics() {
  if (mainMetrics) mainMetrics->RecalculateTextOnCamera();
}

void RoomObject::RefreshMetrics() {
  UpdateMetrics();
  UpdateWallMetrics();
}

void RoomObject::SetScaleAndUpdateMetrics(const Vector3& scale) {
  SetScale(scale);
  // Sticking comes after scaling because the new box lies at other distances from the bounds, and
  // the metrics come last so that they measure the final place.
  StickToBounds(0.0f);
  UpdateMetrics();
  UpdateWallMetrics();
}

void RoomObject::UpdateWallMetrics() {
  BoxArea* area = ParentArea();
  if (!wallsMetrics || !area) return;
  // While selected, a box of zero size hides the lines and any other size shows them. For an
  // unselected object the visibility is left as the caller set it.
  if (m_isSelected) wallsMetrics->SetActive(Size() != Vector3::Zero());
  const BoxArea::WallSegments s = GetAndValidateSegmentsMetrics();
  wallsMetrics->RecalculateMetrics(s, area->Trs());
  wallsMetrics->RecalculateTextOnCamera();
  // Stored before the event, so a listener that reads segms sees the same values it is handed.
  segms = s;
  onUpdateWallsMetrics.Invoke(s);
}

BoxArea::Segment RoomObject::ValidateSegmentByDirection(const BoxArea::Segment& seg, const Vector3& dir) {
  BoxArea::Segment s = seg;
  // Works on a copy and switches off a segment that runs within about 26 degrees of dir, either
  // way along it. A segment pointing (0,0,-1) against dir (0,0,1) has a dot product of -1, so it
  // goes off.
  if (s.isActive && std::fabs(Vector3::Dot(Vector3::Normalize(s.Direction()), dir)) > 0.9f) s.isActive = false;
  return s;
}

BoxArea::WallSegments RoomObject::GetAndValidateSegmentsMetrics(float minDist) {
  BoxArea::WallSegments s;
  const BoxArea* area = ParentArea();
  if (!area) return s;
  {
    // The rays start on the object's own faces: its box must not count as the obstacle.
    engine::BoxCollider* own = GetBoxCollider();
    // The former state is put back rather than true, so a collider that was disabled before stays
    // disabled.
    const bool was = own->IsEnabled();
    own->SetEnabled(false);
    s = area->GetWallSegments(RoomLocalBounds(), -1);
    own->SetEnabled(was);
  }
  // The comparison is strict: a segment exactly minDist long is off.
  for (int i = 0; i < 6; ++i) s[i].isActive = s[i].Distance() > minDist;
  const Vector3 f = GetWorldForwardByFacialDirection();
  // Within a pair, one side is tested only when the opposite one is off. If the back stands
  // against the left wall, left is off, and right, running along the facing direction, is switched
  // off too. When both sides are active, both stay.
  if (!s.right.isActive) s.left = ValidateSegmentByDirection(s.left, f);
  if (!s.left.isActive) s.right = ValidateSegmentByDirection(s.right, f);
  if (!s.forward.isActive) s.back = ValidateSegmentByDirection(s.back, f);
  if (!s.back.isActive) s.forward = ValidateSegmentByDirection(s.forward, f);
  return s;
}

/* SELECTION */

void RoomObject::OnSelectionChange(bool isSelected) {
  m_isSelected = isSelected;
  if (wallsMetrics) {
    if (isSelected)
      ShowMetrics(true);
    else if (m_showMetricsPersistent)
      ShowOnlySizeMetrics(true);
    else
      ShowMetrics(false);
  }
  ReadyForRaycastAnimation = false;
  OnChangeSelection(isSelected);
  if (isSelected) {
    // Selecting starts without a gizmo from an earlier selection. Deselecting leaves both pointers
    // as they are.
    m_currentActiveGizmo = nullptr;
    m_lastActiveGizmo = nullptr;
  }
}

void RoomObject::OnChangeSelection(bool isSelected) {
  m_isSelected = isSelected;
  // While selected the object leaves its layer, so that the placement ray and the other objects'
  // casts do not meet it.
  if (isSelected) {
    ChangeChildLayers(0);
  } else {
    // The layer is restored before BooleanUpdate and the event, so both run with the object back
    // among the others.
    ChangeChildLayers(mainLayer);
    BooleanUpdate();
  }
  onSelectionChanged.Invoke(isSelected);
}

bool RoomObject::SetMeshColliders() {
  const bool set = BoxObject::SetMeshColliders();
  // Layer 0 is applied again after the base call, so that rebuilding colliders cannot leave a
  // selected object on its own layer.
  if (m_isSelected) ChangeChildLayers(0);
  return set;
}

/* SIZES ALONG THE FACIAL AXES */

float RoomObject::WidthFD() const { return 2 * GetInnerLengthByFacialDirection(Vector3::Right()); }
float RoomObject::HeightFD() const { return 2 * GetInnerLengthByFacialDirection(Vector3::Up()); }
float RoomObject::DepthFD() const { return 2 * GetInnerLengthByFacialDirection(Vector3::Forward()); }
void RoomObject::SetWidthFD(float value) { SetInnerScaleByFacialDirection(Vector3::Right(), value); }
void RoomObject::SetHeightFD(float value) { SetInnerScaleByFacialDirection(Vector3::Up(), value); }
void RoomObject::SetDepthFD(float value) { SetInnerScaleByFacialDirection(Vector3::Forward(), value); }

void RoomObject::SetInnerScaleByFacialDirection(const Vector3& axis, float size) {
  // The facial axis is first mapped to a local direction, and its dominant component picks which
  // box side to replace. If the object's facing is a quarter turn about Y, Right maps onto local
  // Z, so setting the width changes s.z while x and y go on at their present size.
  const Vector3 d = GetInnerLocalDirByFacialDirection(axis);
  Vector3 s = LocalBounds().size();
  switch (UtilsBounds::GetMaxDimensionIdx(d)) {
    case 0: s.x = size; break;
    case 1: s.y = size; break;
    default: s.z = size; break;
  }
  SetScale(s);
}

void RoomObject::DebugSize() const {
  engine::Log::Info(std::to_string(WidthFD()) + " " + std::to_string(HeightFD()) + " " + std::to_string(DepthFD()));
}

}  // namespace DuduverudIzeriv
