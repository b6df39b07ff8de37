/*
 * Serves both metrics interfaces from one shared object. The creators whose products need the
 * manager at construction ask HasManager first and return null without it, so callers must check
 * the result. This also keeps the constructors that throw without a manager from being reached.
 */
#include "views/metrics/ObjectMetricsFactory.h"

#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "scene/room/RoomObject.h"
#include "views/metrics/BoundsMetrics.h"
#include "views/metrics/MetricsManger.h"
#include "views/metrics/WallEdgeMetrics.h"
#include "views/metrics/WallSchemeMetrics.h"

namespace DuduverudIzeriv {

ObjectMetricsFactory& ObjectMetricsFactory::Shared() {
  // Made on the first call and kept until the program ends, so the raw pointers handed out by the
  // providers stay valid.
  static ObjectMetricsFactory factory;
  return factory;
}

void ObjectMetricsFactory::Register() {
  Provider<IObjectMetricsFactory>::Set([]() -> IObjectMetricsFactory* { return &Shared(); });
  Provider<IWallMetricsFactory>::Set([]() -> IWallMetricsFactory* { return &Shared(); });
}

bool ObjectMetricsFactory::HasManager() {
  if (MetricsManger::inst()) return true;
  // Objects and walls share this flag through the single factory, so a scene with many of both
  // logs one warning.
  if (!loggedMissingManager) engine::Log::Warning("Metrics Manager Not Found In Scene; objects get no metrics");
  loggedMissingManager = true;
  return false;
}

std::shared_ptr<IBoundsMetrics> ObjectMetricsFactory::CreateBoundsMetrics(engine::Transform* parent,
                                                                         const engine::Bounds& b, RoomObject* ro,
                                                                         bool alignToCamera) {
  if (!HasManager()) return nullptr;
  auto metrics = std::make_shared<BoundsMetrics>(parent, b, ro);
  // Set before the first calculation, so that the first placement already follows it.
  metrics->alignToCamera = alignToCamera;
  metrics->RecalculateMetrics();
  return metrics;
}

std::shared_ptr<IWallDistancesMetrics> ObjectMetricsFactory::CreateWallDistancesMetrics(engine::Transform* parent,
                                                                                        const engine::Color& color) {
  if (!HasManager()) return nullptr;
  return std::make_shared<WallDistancesMetrics>(parent, color);
}

engine::Color ObjectMetricsFactory::DefaultWallDistancesColor() const { return WallDistancesMetrics::DefaultColor; }

std::unique_ptr<IWallEdgeMetrics> ObjectMetricsFactory::CreateEdgeMetrics(engine::Transform* parent) {
  if (!HasManager()) return nullptr;
  return std::make_unique<WallEdgeMetrics>(parent, WallEdgeMetrics::DefaultColor);
}

std::unique_ptr<IWallSchemeMetrics> ObjectMetricsFactory::CreateSchemeMetrics() {
  // No check is needed here: the scheme's recalculation methods look for the manager themselves
  // and return without one.
  return std::make_unique<WallSchemeMetrics>();
}

}  // namespace DuduverudIzeriv
