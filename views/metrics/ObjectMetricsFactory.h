#pragma once
// ObjectMetricsFactory: makes room objects' size and wall-distance metrics on the scene's metrics
// manager. In a scene without one it logs once and makes none (the object then has no metrics).
// Register() hands it as the IObjectMetricsFactory at start-up.

#include <memory>

#include "scene/placement/IObjectMetrics.h"

namespace DuduverudIzeriv {

class ObjectMetricsFactory : public IObjectMetricsFactory {
 public:
  static ObjectMetricsFactory& Shared();
  static void Register();

  std::shared_ptr<IBoundsMetrics> CreateBoundsMetrics(engine::Transform* parent, const engine::Bounds& b,
                                                      RoomObject* ro, bool alignToCamera) override;
  std::shared_ptr<IWallDistancesMetrics> CreateWallDistancesMetrics(engine::Transform* parent,
                                                                   const engine::Color& color) override;
  engine::Color DefaultWallDistancesColor() const override;

  // Whether the missing manager was already logged; tests reset it.
  bool loggedMissingManager = false;

 private:
  bool HasManager();
};

}  // namespace DuduverudIzeriv
