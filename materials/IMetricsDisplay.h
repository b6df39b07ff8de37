#pragma once
// IMetricsDisplay: the dimension lines as the materials manager switches them. The dimension
// display implements it and hands a finder (Provider) in its creation step.

namespace engine {
class Camera;
}

namespace DuduverudIzeriv {

class IMetricsDisplay {
 public:
  virtual ~IMetricsDisplay() = default;

  // Shows every dimension line with the three display options given.
  virtual void ShowAllMetrics(bool first, bool second, bool third) = 0;
  // The rooms' wall dimensions of the 2D view: the sides' own lengths, and the lines to the
  // objects near the walls.
  virtual void UpdateRoomsMetrics(bool showInnerOutterWallsSize, bool showObjectsMetrics) = 0;
  // The rooms' dimension labels turned toward the camera.
  virtual void UpdateLookRoomsMetrics(const engine::Camera* cam) = 0;
};

}  // namespace DuduverudIzeriv
