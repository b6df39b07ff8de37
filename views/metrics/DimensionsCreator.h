#pragma once
// DimensionsCreator: the user's own dimension lines (children of its object), their selection by
// pointer ray, moving with the move gizmo and their project record, written when the plan is
// saved. Opening a project replaces the lines by the record's (a project without the record has none); clearing the plan for
// another project removes them. Lifecycle: OnCreate (the Singleton step, the camera),
// OnStart follows the room manager's record restore, OnDestroy stops following it.

#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "plan/PlanManager.h"
#include "plan/PlanSchemeData.h"
#include "scene/RoomManager.h"
#include "views/metrics/PlanRecordHooks.h"
#include "scene/handles/TransformGizmo.h"
#include "views/metrics/ArrowMeter.h"

namespace DuduverudIzeriv {

class DimensionsCreator : public Singleton<DimensionsCreator> {
 public:
  engine::Event<ArrowMeter*> onMeterSelected;
  engine::Handle<engine::Camera> m_cam;

  DimensionsCreator();

  ArrowMeter* SelectedMeter() const { return selected_.Get(); }
  // The live lines, in creation order.
  std::vector<ArrowMeter*> Meters() const;

  // A new line with a witness line, a label and drag handles; null without a metrics manager.
  ArrowMeter* CreateNewMeter(const engine::Color& lineColor, float lineWidth);
  void DestroyMeter(ArrowMeter* meter);
  void DestroySelectedMeter() { DestroyMeter(SelectedMeter()); }
  void ClearMeters();
  // False when `meter` is already selected; a live line raises onMeterSelected (handler errors logged).
  bool SetSelectedMeter(ArrowMeter* meter);
  // Selects the line under the ray (showing the move gizmo on its nearest point), or none
  // (hiding the gizmos); nothing while a gizmo is dragged.
  void SelectNewMeterByRaycast(const engine::Ray& ray);
  void SelectNewMeterByRaycast() { SelectNewMeterByRaycast(GetMouseRay()); }

  // The main camera's ray through the mouse position; a ray along +z from the origin without one.
  static engine::Ray GetMouseRay();
  // Binds the move gizmo to the line's first, last or middle point, whichever is nearest the hit.
  static void SetupHandle(ArrowMeter* meter, MoveGizmo* mh, const engine::Vector3& hitPoint);

  // The line whose hit is nearest the ray's origin, and that hit; null and (0, 0, 0) without one.
  static ArrowMeter* GetMeterByRaycast(const engine::Ray& ray, const std::vector<ArrowMeter*>& meters,
                                       engine::Vector3& point);
  // A saved line rebuilt under `parent`; null without a metrics manager.
  static ArrowMeter* CreateMeterFromData(const Serialization::ArrowMeterData& data, const engine::Color& lineColor,
                                         float lineWidth, engine::Transform* parent);

  Serialization::DimensionsCreatorData Serialize() const;
  // Replaces the lines by those of the record, in red; no record clears them.
  void Deserialize(const Serialization::DimensionsCreatorData* data);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Prune();

  std::vector<engine::Handle<ArrowMeter>> meters_;
  engine::Handle<ArrowMeter> selected_;
  PlanRecordHooks planRecord_;
};

}  // namespace DuduverudIzeriv
