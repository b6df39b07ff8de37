#pragma once
// MetricsController: shows and hides the automatic metrics of the whole plan at once: the size
// lines of the room objects, the edge lengths of the wall sides and the walls' chains, all found
// among the children of its own object (which holds the plan). A full redraw hides repeated
// heights and lengths so equal cabinets side by side are measured once. Lifecycle: OnCreate (the
// Singleton step, then it hands itself as the IMetricsDisplay).

#include <vector>

#include "core/base/Provider.h"
#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "materials/IMetricsDisplay.h"

namespace DuduverudIzeriv {

class RoomObject;
class WallPartMono;

class MetricsController : public Singleton<MetricsController>, public IMetricsDisplay {
 public:
  // The settings-store key of the size type shown (-1 or absent: keep the current choice).
  static constexpr const char* kBoundsMetricsTypeKey = "BoundsMetricsType";
  // Some room object counts in the estimate (set by full redraws and the permanent switch).
  static inline bool HaveEstimatedMetrcis = false;

  bool allMetricsShowen = false;
  bool showObjectsMetricsPermanent = false;  // estimate items keep their size lines when hidden
  engine::Event<bool> onAllMetricsShowen;

  // Full redraw, then onAllMetricsShowen, then the stored size type.
  void ShowAllMetrics(bool show, bool update3d, bool showObjectsMetrics) override;
  // A full redraw: (true, true, true) or (false, false, true); no event.
  void SetActiveWallsAndObjectsMetrics(bool active);
  // When shown: hidden and redrawn (picking up a new size type); else nothing.
  void RefreshMetrics();
  void SetActiveObjectsMetricsPermanent(bool active);
  bool ShowObjectsMetricsPermanent() const { return showObjectsMetricsPermanent; }
  void SetShowObjectsMetricsPermanent(bool value) { showObjectsMetricsPermanent = value; }
  // Permanent size lines of every room object that is not a complex object.
  void SetActiveObjectsMetrics(bool active);
  void SetActiveWallsMetrics(bool active);
  void SetActiveWallsOuterMetrics(bool active);
  void SetActiveWallsInnerMetrics(bool active);
  void SetActiveWallsMetricsTemp(bool active);
  void UpdateRoomsMetrics(bool showInnerOutterWallsSize, bool showObjectsMetrics) override;
  void UpdateRomms3dMetrics();
  void UpdateLookRoomsMetrics(const engine::Camera* cam) override;
  // Every wall's chains emptied.
  void CleanMetricks();
  // With permanent sizes on, a new estimate item shows its size lines.
  void OnNewObjectCreated(engine::SceneObject* go);

  // Whether the object has a furniture controller that counts in the estimate.
  static bool CountsInEstimate(const RoomObject& ro);

 protected:
  void OnCreate() override;

 private:
  void FullRedraw(bool show, bool update3d, bool showObjectsMetrics);
  // Hides the height and length lines of sizes already seen, exactly compared.
  static void HideRepeatedSizes(RoomObject& ro, std::vector<float>& heights, std::vector<float>& lengths);
  std::vector<RoomObject*> RoomObjects() const;
  std::vector<WallPartMono*> WallSides() const;
  bool AnyEstimated(const std::vector<RoomObject*>& objects) const;
};

}  // namespace DuduverudIzeriv
