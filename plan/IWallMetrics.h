#pragma once
// IWallEdgeMetrics, IWallSchemeMetrics: the length line of a wall side and the dimension chains of
// a wall, as the plan drives them; IWallMetricsFactory makes them for a wall. The dimension
// display implements all three and hands its factory (Provider) at start-up; without one, walls
// have no metrics and their metrics operations do nothing.

#include <memory>
#include <vector>

#include "core/base/Provider.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

class BoxObject;
class PlanWallMono;
class WallPartMono;

// How far a side's length line runs out from the side's face, metres.
inline constexpr float kWallEdgeLineOffset = 0.1f;

class IWallEdgeMetrics {
 public:
  virtual ~IWallEdgeMetrics() = default;
  virtual bool IsActive() const = 0;
  virtual bool PersistentActive() const = 0;
  // Shown in every view mode when set, else only in the 2D plan.
  virtual void SetPersistentActive(bool value) = 0;
  virtual void SetActive(bool active) = 0;
  // Hides, or shows again only a line that is switched on.
  virtual void SetActiveTemp(bool active) = 0;
  // Places the line between two world points, offset along `normal`.
  virtual void RecalculateMetrics(const engine::Vector3& wp1, const engine::Vector3& wp2,
                                  const engine::Vector3& normal) = 0;
};

class IWallSchemeMetrics {
 public:
  virtual ~IWallSchemeMetrics() = default;
  // The full elevation of the wall with the objects given; throws "wall is null" without a wall.
  virtual void RecalculateMetrics_ForAllWall(PlanWallMono* wall, const std::vector<BoxObject*>& objs) = 0;
  // The rows of one side, beside the wall (2D) or on top of its face (3D).
  virtual void RecalculateMetrics_ForUp2D(WallPartMono* wallPart, const std::vector<BoxObject*>* objs) = 0;
  virtual void RecalculateMetrics_ForUp3D(WallPartMono* wallPart, const std::vector<BoxObject*>* objs) = 0;
  virtual void LookTextOnCamera(const engine::Vector3& camPos) = 0;
  virtual void SetActiveMetrics(bool active) = 0;
  virtual void CleanMetrics() = 0;
  // The number of lines drawn now.
  virtual int MetricsCount() const = 0;
};

class IWallMetricsFactory {
 public:
  virtual ~IWallMetricsFactory() = default;
  // The edge line of a side under `parent`, in the default edge colour; null without a manager.
  virtual std::unique_ptr<IWallEdgeMetrics> CreateEdgeMetrics(engine::Transform* parent) = 0;
  virtual std::unique_ptr<IWallSchemeMetrics> CreateSchemeMetrics() = 0;

  // Through the factory handed at start-up; null without one.
  static std::unique_ptr<IWallEdgeMetrics> MakeEdgeMetrics(engine::Transform* parent) {
    IWallMetricsFactory* factory = Provider<IWallMetricsFactory>::Get();
    return factory ? factory->CreateEdgeMetrics(parent) : nullptr;
  }
  static std::unique_ptr<IWallSchemeMetrics> MakeSchemeMetrics() {
    IWallMetricsFactory* factory = Provider<IWallMetricsFactory>::Get();
    return factory ? factory->CreateSchemeMetrics() : nullptr;
  }
};

}  // namespace DuduverudIzeriv
