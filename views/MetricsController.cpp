/*
 * Switches measurements across the plan by collecting the objects, wall sides, rooms or walls
 * under its own transform afresh for each operation, so no list is cached between calls.
 * FullRedraw is the core: it records the shown state, treats room objects first and wall sides
 * second, and empties the wall chains when hiding. ShowAllMetrics adds the event and the stored
 * size type after it, while RefreshMetrics and SetActiveWallsAndObjectsMetrics use it without
 * either. The remaining switches touch only one group and leave the shown state alone.
 */
#include "views/MetricsController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoomMono.h"
#include "plan/PlanWallMono.h"
#include "plan/WallPartMono.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomObject.h"
#include "views/metrics/BoundsMetrics.h"

namespace DuduverudIzeriv {

void MetricsController::OnCreate() {
  Singleton::OnCreate();
  // The lambda captures nothing and looks the instance up when it is called, so the provider holds
  // no pointer to this particular object.
  Provider<IMetricsDisplay>::Set([]() -> IMetricsDisplay* { return MetricsController::inst(); });
}

bool MetricsController::CountsInEstimate(const RoomObject& ro) {
  const FurnitureController* fc = ro.RoomFurnitureController();
  return fc && fc->IncludedInEstimate();
}

namespace {

// The components of a type under `root` in scene order, from the world's type index (a plan has
// far more scene objects than room objects or wall sides).
template <class T>
std::vector<T*> Under(const engine::Transform& root) {
  std::vector<T*> out = engine::World::Current().FindObjectsOfType<T>(true);
  std::erase_if(out, [&root](T* c) { return !c->GetTransform().IsChildOf(root); });
  return out;
}

}  // namespace

std::vector<RoomObject*> MetricsController::RoomObjects() const { return Under<RoomObject>(GetTransform()); }

std::vector<WallPartMono*> MetricsController::WallSides() const { return Under<WallPartMono>(GetTransform()); }

bool MetricsController::AnyEstimated(const std::vector<RoomObject*>& objects) const {
  return std::any_of(objects.begin(), objects.end(), [](RoomObject* ro) { return ro && CountsInEstimate(*ro); });
}

// The two sizes are judged separately. If the first object has height 0.7 and length 0.6 and the
// second 0.7 and 0.8, the second loses its height line but keeps its length line, and 0.8 joins
// the seen lengths. The caller owns both lists and must start them empty for a new pass.
void MetricsController::HideRepeatedSizes(RoomObject& ro, std::vector<float>& heights, std::vector<float>& lengths) {
  const engine::Vector3 size = ro.CurrentScale();
  if (std::find(heights.begin(), heights.end(), size.y) != heights.end())
    ro.SetActiveHMetricks(false);
  else
    heights.push_back(size.y);
  if (std::find(lengths.begin(), lengths.end(), size.z) != lengths.end())
    ro.SetActiveLMetricks(false);
  else
    lengths.push_back(size.z);
}

void MetricsController::FullRedraw(bool show, bool update3d, bool showObjectsMetrics) {
  allMetricsShowen = show;
  const std::vector<RoomObject*> objects = RoomObjects();
  const std::vector<WallPartMono*> sides = WallSides();
  // Settled before the loop because a single estimate item changes how all the other objects are
  // treated.
  HaveEstimatedMetrcis = AnyEstimated(objects);
  if (showObjectsMetrics) {
    std::vector<float> heights, lengths;
    for (RoomObject* ro : objects) {
      if (!ro) continue;
      if (!ro->RoomFurnitureController()) {
        engine::Log::Error("no controller on " + ro->GetSceneObject().GetName());
        continue;
      }
      const bool counts = CountsInEstimate(*ro);
      // Once something counts in the estimate, objects that do not count are skipped, not hidden:
      // this pass leaves their lines as they were.
      if (HaveEstimatedMetrcis && !counts) continue;
      // Complex objects have their bounds updated before the switch, and they stay out of the
      // repeated-size lists, so they neither hide another object's line nor lose their own there.
      if (auto* complex = dynamic_cast<ComplexObject*>(ro)) {
        complex->UpdateBounds();
        complex->SetShowMetricsPersistent(show);
        continue;
      }
      // With the permanent switch on, an estimate item gets true even when show is false; with it
      // off, show alone decides.
      ro->SetShowMetricsPersistent(showObjectsMetricsPermanent ? (show || counts) : show);
      // The first object in scene order with a given size keeps its line; later ones give theirs
      // up.
      HideRepeatedSizes(*ro, heights, lengths);
    }
  }
  const bool in3d = PlanManager::currentViewMode == PlanViewMode::_3D;
  for (WallPartMono* side : sides) {
    IWallEdgeMetrics* edge = side ? side->EdgeMetrics() : nullptr;
    if (!edge) continue;
    edge->SetPersistentActive(show);
    // In 3D only one face of a wall shows its length.
    if (in3d && show && side->IsPositive()) {
      edge->SetPersistentActive(false);
      edge->SetActive(false);
    }
    // Read after the 3D step above, which may just have switched the side off, so the flag
    // reflects that choice and not simply show.
    if (edge->PersistentActive() && update3d) side->RecalculateMetrics_ForUp3D();
  }
  if (!show) CleanMetricks();
}

void MetricsController::ShowAllMetrics(bool show, bool update3d, bool showObjectsMetrics) {
  FullRedraw(show, update3d, showObjectsMetrics);
  // Raised after the redraw, so listeners run when the objects and wall sides have already been
  // switched.
  onAllMetricsShowen.Invoke(allMetricsShowen);
  const int type = engine::Settings::GetInt(kBoundsMetricsTypeKey, -1);
  if (type != -1) BoundsMetrics::SetBoundsMetricsType(type);
}

void MetricsController::SetActiveWallsAndObjectsMetrics(bool active) {
  if (active)
    FullRedraw(true, true, true);
  else
    FullRedraw(false, false, true);
}

void MetricsController::RefreshMetrics() {
  if (!allMetricsShowen) return;
  // The hiding pass sets allMetricsShowen to false and the second pass sets it back to true, so
  // the flag has to be tested before both. Neither pass raises onAllMetricsShowen.
  FullRedraw(false, false, true);
  FullRedraw(true, true, true);
}

void MetricsController::SetActiveObjectsMetricsPermanent(bool active) {
  showObjectsMetricsPermanent = active;
  const std::vector<RoomObject*> objects = RoomObjects();
  HaveEstimatedMetrcis = AnyEstimated(objects);
  std::vector<float> heights, lengths;
  for (RoomObject* ro : objects) {
    if (!ro) continue;
    // When nothing counts in the estimate this lets every object through, including those without
    // a furniture controller, which a full redraw logs and skips.
    if (HaveEstimatedMetrcis && !CountsInEstimate(*ro)) continue;
    ro->SetShowMetricsPersistent(active);
    HideRepeatedSizes(*ro, heights, lengths);
  }
}

void MetricsController::SetActiveObjectsMetrics(bool active) {
  for (RoomObject* ro : RoomObjects())
    if (ro && !dynamic_cast<ComplexObject*>(ro)) ro->SetShowMetricsPersistent(active);
}

void MetricsController::SetActiveWallsMetrics(bool active) {
  for (WallPartMono* side : WallSides()) {
    if (!side) continue;
    if (IWallEdgeMetrics* edge = side->EdgeMetrics()) edge->SetActive(active);
    side->InnerMetricksEnabled = active;
    side->OuterMetricksEnabled = active;
    side->UpdateMetrics();
  }
}

void MetricsController::SetActiveWallsOuterMetrics(bool active) {
  for (WallPartMono* side : WallSides()) {
    if (!side) continue;
    side->OuterMetricksEnabled = active;
    side->UpdateMetrics();
  }
}

void MetricsController::SetActiveWallsInnerMetrics(bool active) {
  for (WallPartMono* side : WallSides()) {
    if (!side) continue;
    side->InnerMetricksEnabled = active;
    side->UpdateMetrics();
  }
}

void MetricsController::SetActiveWallsMetricsTemp(bool active) {
  for (WallPartMono* side : WallSides())
    if (IWallEdgeMetrics* edge = side ? side->EdgeMetrics() : nullptr) edge->SetActiveTemp(active);
}

void MetricsController::UpdateRoomsMetrics(bool showInnerOutterWallsSize, bool showObjectsMetrics) {
  for (WallPartMono* side : WallSides())
    if (IWallEdgeMetrics* edge = side ? side->EdgeMetrics() : nullptr) edge->SetPersistentActive(showInnerOutterWallsSize);
  // Here showObjectsMetrics decides whether the rooms recalculate their wall metrics for 2D; the
  // room objects' own size lines are not touched.
  if (!showObjectsMetrics) return;
  for (PlanRoomMono* room : Under<PlanRoomMono>(GetTransform()))
    if (room) room->RecalculateWallMetrics_ForUp2D();
}

void MetricsController::UpdateRomms3dMetrics() {
  for (PlanRoomMono* room : Under<PlanRoomMono>(GetTransform()))
    if (room) room->RecalculateWallMetrics_ForUp3D();
}

void MetricsController::UpdateLookRoomsMetrics(const engine::Camera* cam) {
  if (!cam) return;
  const engine::Vector3 pos = cam->GetTransform().GetPosition();
  for (PlanRoomMono* room : Under<PlanRoomMono>(GetTransform()))
    if (room) room->LookWallMetricsOnCamera(pos);
}

void MetricsController::CleanMetricks() {
  for (PlanWallMono* wall : Under<PlanWallMono>(GetTransform()))
    if (IWallSchemeMetrics* scheme = wall ? wall->SchemeMetrics() : nullptr) scheme->CleanMetrics();
}

void MetricsController::OnNewObjectCreated(engine::SceneObject* go) {
  if (!showObjectsMetricsPermanent || !go) return;
  RoomObject* ro = go->GetComponentInParent<RoomObject>();
  // The new object may be a part below the room object or a holder above it, so the parents are
  // searched first and the children only if that finds nothing.
  if (!ro) ro = go->GetComponentInChildren<RoomObject>(true);
  if (!ro || dynamic_cast<ComplexObject*>(ro) || !CountsInEstimate(*ro)) return;
  ro->SetShowMetricsPersistent(true);
}

}  // namespace DuduverudIzeriv
