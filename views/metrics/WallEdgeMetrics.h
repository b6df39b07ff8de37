#pragma once
// WallEdgeMetrics: the length line of one wall side; shown in the 2D plan, and in 3D only when
// switched on permanently. It follows the camera-move and view-mode events until OnDestroy.

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "plan/IWallMetrics.h"
#include "views/metrics/ArrowMeter.h"
#include "views/metrics/MetricsManger.h"

namespace DuduverudIzeriv {

class WallEdgeMetrics : public IWallEdgeMetrics {
 public:
  static inline const engine::Color DefaultColor{0, 0, 1, 1};

  // Throws std::runtime_error "Metrics Manager Not Found In Scene" without a manager.
  WallEdgeMetrics(engine::Transform* parent, const engine::Color& color);
  // Removes the line with the handlers.
  ~WallEdgeMetrics() override;
  WallEdgeMetrics(const WallEdgeMetrics&) = delete;
  WallEdgeMetrics& operator=(const WallEdgeMetrics&) = delete;

  ArrowMeter* Meter() const { return m_arrowMeter.Get(); }
  bool IsActive() const override { return isActive_; }
  bool PersistentActive() const override { return persistentActive_; }
  void SetPersistentActive(bool value) override;
  void SetActive(bool active) override;
  // Hides, or shows again only when switched on; the switch itself is kept.
  void SetActiveTemp(bool active) override;
  void RecalculateMetrics(const engine::Vector3& wp1, const engine::Vector3& wp2,
                          const engine::Vector3& normal) override;
  void RecalculateTextOnCamera();
  void OnDestroy();

 private:
  void UpdateVisibility();

  engine::Handle<ArrowMeter> m_arrowMeter;
  bool isActive_ = true;
  bool persistentActive_ = false;
  MetricsManger::ViewMode currentViewMode_;
  engine::Subscription camMove_, modeChange_;
};

}  // namespace DuduverudIzeriv
