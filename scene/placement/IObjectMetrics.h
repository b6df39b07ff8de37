#pragma once
// IBoundsMetrics, IWallDistancesMetrics: a room object's size metrics and its dimension lines to
// the walls, as the object drives them; IObjectMetricsFactory makes them for an object. The
// dimension display implements all three and hands its factory (Provider) in its creation step;
// without one, objects have no metrics and their metrics operations do nothing.

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "scene/box/BoxArea.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

class RoomObject;

class IBoundsMetrics {
 public:
  virtual ~IBoundsMetrics() = default;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetVisibleHMetricks(bool visible) = 0;
  virtual void SetVisibleLMetricks(bool visible) = 0;
  // Redraws for the bounds under the matrix.
  virtual void RecalculateMetrics(const engine::Bounds& b, const engine::Matrix4x4& tfmMat) = 0;
  virtual void RecalculateTextOnCamera() = 0;
  // Removes the lines; the object drops the metrics right after.
  virtual void DestroyMetrics() = 0;
};

class IWallDistancesMetrics {
 public:
  virtual ~IWallDistancesMetrics() = default;
  virtual void SetActive(bool active) = 0;
  // Draws the six segments (world points) in the space of `roomTrs`.
  virtual void RecalculateMetrics(const BoxArea::WallSegments& segms, engine::Transform* roomTrs) = 0;
  virtual void RecalculateTextOnCamera() = 0;
  virtual void DestroyMetrics() = 0;
};

class IObjectMetricsFactory {
 public:
  virtual ~IObjectMetricsFactory() = default;
  // Size metrics for the object's transform and local bounds.
  virtual std::shared_ptr<IBoundsMetrics> CreateBoundsMetrics(engine::Transform* parent, const engine::Bounds& b,
                                                              RoomObject* ro, bool alignToCamera) = 0;
  // Wall-distance metrics under the transform, drawn in the colour given.
  virtual std::shared_ptr<IWallDistancesMetrics> CreateWallDistancesMetrics(engine::Transform* parent,
                                                                           const engine::Color& color) = 0;
  // The default colour of the wall-distance lines.
  virtual engine::Color DefaultWallDistancesColor() const = 0;
};

}  // namespace DuduverudIzeriv
