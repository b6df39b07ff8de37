#pragma once
// MetricsPool: reusable dimension lines addressed by id. Each UpdateMetrics shows exactly the lines
// whose points were assigned since the previous one. The owner calls OnDestroy before dropping it.

#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "views/metrics/ArrowMeter.h"

namespace DuduverudIzeriv {

class ArrowContainer {
 public:
  explicit ArrowContainer(ArrowMeter* meter) : arrowMeter(meter) {}

  engine::Handle<ArrowMeter> arrowMeter;

  engine::Vector3 P1() const { return p1_; }
  void SetP1(const engine::Vector3& p) { p1_ = p, updated_ = true; }
  engine::Vector3 P2() const { return p2_; }
  void SetP2(const engine::Vector3& p) { p2_ = p, updated_ = true; }
  bool Updated() const { return updated_; }
  void OnUpdate() { updated_ = false; }

 private:
  engine::Vector3 p1_, p2_;
  bool updated_ = false;
};

class MetricsPool {
 public:
  using ArrowContainer = DuduverudIzeriv::ArrowContainer;

  // Throws std::runtime_error "Metrics Manager Not Found In Scene" without a manager.
  MetricsPool(engine::Transform* parent, const engine::Color& color);
  MetricsPool(const MetricsPool&) = delete;
  MetricsPool& operator=(const MetricsPool&) = delete;

  bool IsActive() const { return isActive_; }
  // The container of `id`, made (its line under the pool's parent, in its colour) on first use.
  ArrowContainer& GetContainer(int id);
  const std::map<int, std::unique_ptr<ArrowContainer>>& Containers() const { return containers_; }
  // Hides every line when the state changes; switching on shows nothing by itself.
  void SetActive(bool active);
  void UpdateMetrics();
  void RecalculateTextOnCamera();
  void OnDestroy();

 private:
  void HideAll();

  std::map<int, std::unique_ptr<ArrowContainer>> containers_;
  engine::Handle<engine::Transform> trs_;
  bool isActive_ = true;
  engine::Color color_;
  engine::Subscription camMove_;
};

}  // namespace DuduverudIzeriv
