#pragma once
// ObjectMetricsFactory: makes room objects' size and wall-distance metrics, and walls' edge lines
// and chains, on the scene's metrics manager. In a scene without one it logs once and makes none
// (the object or wall then has no metrics). Register() hands it as the IObjectMetricsFactory and
// the IWallMetricsFactory at start-up.

#include <memory>

#include "plan/IWallMetrics.h"
#include "scene/placement/IObjectMetrics.h"

namespace DuduverudIzeriv {

class ObjectMetricsFactory : public IObjectMetricsFactory, public IWallMetricsFactory {
 public:
  static ObjectMetricsFactory& Shared();
  static void Register();

  std::shared_ptr<IBoundsMetrics> CreateBoundsMetrics(engine::Transform* parent, const engine::Bounds& b,
                                                      RoomObject* ro, bool alignToCamera) override;
  std::shared_ptr<IWallDistancesMetrics> CreateWallDistancesMetrics(engine::Transform* parent,
                                                                   const engine::Color& color) override;
  engine::Color DefaultWallDistancesColor() const override;
  std::unique_ptr<IWallEdgeMetrics> CreateEdgeMetrics(engine::Transform* parent) override;
  // Needs no manager until it draws.
  std::unique_ptr<IWallSchemeMetrics> CreateSchemeMetrics() override;

  // Whether the missing manager was already logged; tests reset it.
  bool loggedMissingManager = false;

 private:
  bool HasManager();
};

}  // namespace DuduverudIzeriv
