#pragma once
// WallSchemeMetrics: dimension chains of the objects at a wall, as on an elevation drawing: per
// row the spans of objects and the gaps between them, rows 0.2 apart so that none holds
// overlapping spans, and the overall length (and height) as the outermost row. Line1D is one chain:
// positions on an axis (largest first) and the spans already placed.

#include <functional>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "plan/IWallMetrics.h"
#include "views/metrics/ArrowMeter.h"

namespace DuduverudIzeriv {

class BoxObject;
class MetricsManger;
class PlanWallMono;
class WallPartMono;

class WallSchemeMetrics : public IWallSchemeMetrics {
 public:
  class Line1D {
   public:
    Line1D(float p1, float p2);

    float First() const { return points_.front(); }
    float Last() const { return points_.back(); }
    int PointsCount() const { return static_cast<int>(points_.size()); }
    const std::vector<float>& Points() const { return points_; }

    // Both ends strictly between Last and First.
    bool SegmentInLineBound(float a, float b) const;
    // The first position within 0.01 of `point`.
    bool IsCanMergeWithPoint(float point, float& merged) const;
    bool TryAddSegment(float a, float b);
    Line1D GetClone() const;
    // Same count, every position within 0.005.
    bool IsAlmostEquals(const Line1D& other) const;
    std::vector<engine::Vector3> SplitToPointsByZ_y(float y) const;
    std::vector<engine::Vector3> SplitToPointsByZ_x(float x) const;
    std::vector<engine::Vector3> SplitToPointsByY_z(float z) const;

   private:
    void Sort();
    std::vector<float> points_;
    std::vector<engine::Vector2> busy_;
  };

  using SegmentFunc = std::function<std::pair<float, float>(const engine::Bounds&)>;
  using SplitFunc = std::function<std::vector<engine::Vector3>(const Line1D&, float)>;

  WallSchemeMetrics() = default;
  WallSchemeMetrics(const WallSchemeMetrics&) = delete;
  WallSchemeMetrics& operator=(const WallSchemeMetrics&) = delete;

  // The rows of the objects' spans on `mainLine`, nearest the wall first; equal rows once.
  static std::vector<Line1D> CreateLines(const std::vector<engine::Bounds>& bounds, const Line1D& mainLine,
                                         const SegmentFunc& segment);

  // The full elevation of the wall; throws std::invalid_argument "wall is null" without one.
  void RecalculateMetrics_ForAllWall(PlanWallMono* wall, const std::vector<BoxObject*>& objs) override;
  // The same for a wall frame of height H and length L, the bounds in that frame.
  void RecalculateMetrics_ForFrame(engine::Transform* wallTrs, float height, float length,
                                   const std::vector<engine::Bounds>& bounds);

  // One side's rows: in the plan view beside the wall at its top, or in 3D on top of the side's
  // face. Nothing without a side or an object set (the previous lines stay).
  void RecalculateMetrics_ForUp2D(WallPartMono* wallPart, const std::vector<BoxObject*>* objs) override;
  void RecalculateMetrics_ForUp3D(WallPartMono* wallPart, const std::vector<BoxObject*>* objs) override;
  // The same in a wall frame: a side of length `sideLength` on the face of `sign`, a wall of
  // `height` and `width`, the bounds in the wall frame ordered as the rows take them.
  void RecalculateMetrics_ForSide(engine::Transform* wallTrs, float height, float width, float sideLength, float sign,
                                  const std::vector<engine::Bounds>& bounds, bool in3d);

  void LookTextOnCamera(const engine::Vector3& camPos) override;
  void SetActiveMetrics(bool active) override;
  void CleanMetrics() override;
  int MetricsCount() const override { return static_cast<int>(AllMetrics().size()); }
  std::vector<ArrowMeter*> AllMetrics() const;

 private:
  void CreateArrowsFromLines(const std::vector<Line1D>& lines, engine::Transform* parent, MetricsManger& manager,
                             const engine::Vector3& normal, const engine::Vector3& ptStartLocal, float offset,
                             const SplitFunc& split);

  void ForSide(WallPartMono* wallPart, const std::vector<BoxObject*>* objs, bool in3d);

  std::vector<engine::Handle<ArrowMeter>> m_listMetrics;
};

}  // namespace DuduverudIzeriv
