/*
 * Owns one line without end caps and decides when it is visible. Two things drive it: the wall
 * passes new end points to RecalculateMetrics, and the manager's events turn, resize or switch the
 * label. isActive_ holds the lasting state, while SetActiveTemp touches only the scene object.
 */
#include "views/metrics/WallEdgeMetrics.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "plan/PlanManager.h"
#include "views/metrics/MetricsLabel.h"

namespace DuduverudIzeriv {

WallEdgeMetrics::WallEdgeMetrics(engine::Transform* parent, const engine::Color& color)
    : currentViewMode_(PlanManager::currentViewMode) {
  MetricsManger* manager = MetricsManger::inst();
  if (!manager) throw std::runtime_error("Metrics Manager Not Found In Scene");
  m_arrowMeter = manager->CreateNewArrowMeter(color, 2, parent, false, true);
  // In 3D the side's length is written beside its line (the plan view writes the walls' lengths
  // itself).
  if (ArrowMeter* meter = m_arrowMeter.Get()) ShowLabelInRoom(*meter, currentViewMode_ != MetricsManger::ViewMode::_2D);
  camMove_ = manager->CamMoveEvent.Subscribe([this](engine::Transform*) { RecalculateTextOnCamera(); });
  modeChange_ = manager->UpdateModeEvent.Subscribe([this](MetricsManger* m, MetricsManger::ViewMode mode) {
    m->UpdateTextSizes({m_arrowMeter.Get()});
    RecalculateTextOnCamera();
    // The mode must be stored before UpdateVisibility runs, since that method reads it to decide
    // whether the line shows.
    currentViewMode_ = mode;
    if (ArrowMeter* meter = m_arrowMeter.Get()) ShowLabelInRoom(*meter, mode != MetricsManger::ViewMode::_2D);
    UpdateVisibility();
  });
  UpdateVisibility();
}

WallEdgeMetrics::~WallEdgeMetrics() {
  // The handlers capture `this`, so they go first. The line may already have been destroyed, hence
  // the check.
  OnDestroy();
  if (ArrowMeter* meter = m_arrowMeter.Get()) engine::Object::Destroy(&meter->GetSceneObject());
}

void WallEdgeMetrics::UpdateVisibility() {
  // Overwrites isActive_, so a state set through SetActive lasts only until the next mode change
  // or SetPersistentActive call.
  SetActive(persistentActive_ || currentViewMode_ == MetricsManger::ViewMode::_2D);
}

void WallEdgeMetrics::SetPersistentActive(bool value) {
  persistentActive_ = value;
  UpdateVisibility();
}

void WallEdgeMetrics::SetActive(bool active) {
  isActive_ = active;
  if (ArrowMeter* meter = m_arrowMeter.Get()) meter->GetSceneObject().SetActive(active);
}

void WallEdgeMetrics::SetActiveTemp(bool active) {
  // With isActive_ false, a request to show is ignored. With it true, false hides the line and a
  // later true brings it back.
  if (active && !isActive_) return;
  if (ArrowMeter* meter = m_arrowMeter.Get()) meter->GetSceneObject().SetActive(active);
}

void WallEdgeMetrics::RecalculateMetrics(const engine::Vector3& wp1, const engine::Vector3& wp2,
                                         const engine::Vector3& normal) {
  ArrowMeter* meter = m_arrowMeter.Get();
  MetricsManger* manager = MetricsManger::inst();
  if (!meter || !manager) return;
  meter->RecalculateSegment(wp1, wp2, normal, kWallEdgeLineOffset, manager->LinesCameraTrs());
  // Applies the lasting state again, which also ends a temporary hiding.
  meter->GetSceneObject().SetActive(isActive_);
  manager->UpdateTextSizes({meter});
  RecalculateTextOnCamera();
}

void WallEdgeMetrics::RecalculateTextOnCamera() {
  MetricsManger* manager = MetricsManger::inst();
  ArrowMeter* meter = m_arrowMeter.Get();
  if (!manager || !manager->mainCam.Exists() || !meter) return;
  meter->LookTextOnCamera(manager->mainCam->GetTransform().GetPosition());
}

// Stops the event handlers but leaves the line itself, which the destructor removes.
void WallEdgeMetrics::OnDestroy() {
  camMove_.Reset();
  modeChange_.Reset();
}

}  // namespace DuduverudIzeriv
