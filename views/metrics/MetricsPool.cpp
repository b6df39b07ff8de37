/*
 * Connects callers that assign end points by id with the manager that draws the lines. Setting a
 * point marks its container as updated; UpdateMetrics then hides all lines and hands the
 * containers to the manager. Between those calls, the camera-move event turns the visible labels.
 * The manager is looked up anew in each call, so its absence later on makes the calls do nothing.
 */
#include "views/metrics/MetricsPool.h"

#include <stdexcept>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "views/metrics/MetricsManger.h"

namespace DuduverudIzeriv {

MetricsPool::MetricsPool(engine::Transform* parent, const engine::Color& color) : trs_(parent), color_(color) {
  MetricsManger* manager = MetricsManger::inst();
  if (!manager) throw std::runtime_error("Metrics Manager Not Found In Scene");
  camMove_ = manager->CamMoveEvent.Subscribe([this](engine::Transform*) { RecalculateTextOnCamera(); });
}

ArrowContainer& MetricsPool::GetContainer(int id) {
  auto it = containers_.find(id);
  if (it != containers_.end()) return *it->second;
  ArrowMeter* meter = nullptr;
  // Without a manager the container is still made, with a null meter, so the caller gets a valid
  // reference; the loops over containers check for that.
  if (MetricsManger* manager = MetricsManger::inst()) meter = manager->CreateNewArrowMeter(color_, 1, trs_.Get(), true, true);
  return *containers_.emplace(id, std::make_unique<ArrowContainer>(meter)).first->second;
}

void MetricsPool::HideAll() {
  for (auto& [id, container] : containers_)
    if (ArrowMeter* meter = container->arrowMeter.Get()) meter->GetSceneObject().SetActive(false);
}

void MetricsPool::SetActive(bool active) {
  if (active == isActive_) return;
  HideAll();
  isActive_ = active;
}

void MetricsPool::UpdateMetrics() {
  MetricsManger* manager = MetricsManger::inst();
  // Leaving here while switched off keeps the updated marks, so points assigned in that time are
  // still pending after switching on.
  if (!isActive_ || !manager) return;
  HideAll();
  std::vector<ArrowContainer*> all;
  all.reserve(containers_.size());
  for (auto& [id, container] : containers_) all.push_back(container.get());
  manager->UpdateArrowMetersPool(all);
}

void MetricsPool::RecalculateTextOnCamera() {
  MetricsManger* manager = MetricsManger::inst();
  if (!manager || !isActive_) return;
  engine::Camera* camera = manager->mainCam.Get();
  if (!camera) return;
  const engine::Vector3 position = camera->GetTransform().GetPosition();
  for (auto& [id, container] : containers_) {
    ArrowMeter* meter = container->arrowMeter.Get();
    if (meter && meter->GetSceneObject().ActiveInHierarchy()) meter->LookTextOnCamera(position);
  }
}

// Drops only the camera handler, which holds a raw pointer to this pool; the lines are not
// destroyed here.
void MetricsPool::OnDestroy() { camMove_.Reset(); }

}  // namespace DuduverudIzeriv
