// MetricsManger: placement of the bounds lines and of the wall-distance lines.
#include <algorithm>
#include <array>
#include <vector>

#include "core/utils/UtilsBounds.h"
#include "views/metrics/BoundsMetrics.h"
#include "views/metrics/MetricsManger.h"

namespace DuduverudIzeriv {

using engine::Vector3;

namespace {

// The callers index this array directly, so the order from BoundsPoints matters: i and i + 4 must
// be the lower and upper ends of one vertical edge, and 4 to 7 must run round the top face. A
// different order there would put the lines on other edges.
std::array<Vector3, 8> WorldCorners(const engine::Bounds& bounds, const engine::Matrix4x4& m) {
  std::array<Vector3, 8> c = UtilsBounds::BoundsPoints(bounds);
  for (Vector3& p : c) p = m.MultiplyPoint3x4(p);
  return c;
}

// Callers may pass null for a dimension they don't draw; only that line is then skipped.
void Place(ArrowMeter* meter, const MetricsManger::SegmentWithNormal& s, float offset, engine::Transform* cam) {
  if (meter) meter->RecalculateSegment(s.p1, s.p2, s.upNormal, offset, cam);
}

}  // namespace

void MetricsManger::UpdateArrowMetersForBounds(ArrowMeter* lengthMeter, ArrowMeter* widthMeter, ArrowMeter* heightMeter,
                                               const engine::Bounds& bounds, const engine::Matrix4x4& localToWorldMat,
                                               float offset) const {
  const std::array<Vector3, 8> c = WorldCorners(bounds, localToWorldMat);
  const Vector3 left = localToWorldMat.MultiplyVector(Vector3(-1, 0, 0));
  const Vector3 up = localToWorldMat.MultiplyVector(Vector3(0, 1, 0));
  engine::Transform* cam = LinesCameraTrs();
  Place(heightMeter, {c[0], c[4], left}, offset, cam);
  Place(widthMeter, {c[4], c[5], up}, offset, cam);
  Place(lengthMeter, {c[7], c[4], up}, offset, cam);
}

void MetricsManger::UpdateArrowMetersForBounds_WithCameraDist(ArrowMeter* lengthMeter, ArrowMeter* widthMeter,
                                                              ArrowMeter* heightMeter, const engine::Bounds& bounds,
                                                              const engine::Matrix4x4& localToWorldMat,
                                                              float offset) const {
  const std::array<Vector3, 8> c = WorldCorners(bounds, localToWorldMat);
  // Each vertical edge is paired with the horizontal diagonal that points away from the box at
  // that corner, so the height line is offset outwards whichever edge is picked.
  const Vector3 d1 = localToWorldMat.MultiplyVector(Vector3(1, 0, 1).Normalized());
  const Vector3 d2 = localToWorldMat.MultiplyVector(Vector3(-1, 0, 1).Normalized());
  const Vector3 up = localToWorldMat.MultiplyVector(Vector3(0, 1, 0));
  std::vector<SegmentWithNormal> width{{c[4], c[5], up}, {c[7], c[6], up}};
  std::vector<SegmentWithNormal> length{{c[7], c[4], up}, {c[6], c[5], up}};
  std::vector<SegmentWithNormal> height{{c[0], c[4], -d1}, {c[1], c[5], -d2}, {c[2], c[6], d1}, {c[3], c[7], d2}};
  const engine::Camera* camera = mainCam.Get();
  const Vector3 eye = camera ? camera->GetTransform().GetPosition() : Vector3::Zero();
  // Squared distances give the same order as real ones without a root. The sort is stable, so
  // equally distant edges keep their listed order: with 4, 9, 9, 16, index 1 is the first of the
  // two nines. Without a main camera, distances are taken from the world origin.
  auto byDistance = [&](std::vector<SegmentWithNormal>& group) {
    std::stable_sort(group.begin(), group.end(), [&](const SegmentWithNormal& a, const SegmentWithNormal& b) {
      return (a.center - eye).SqrMagnitude() < (b.center - eye).SqrMagnitude();
    });
  };
  byDistance(width), byDistance(length), byDistance(height);
  engine::Transform* cam = LinesCameraTrs();
  Place(heightMeter, height[1], offset, cam);
  // Place runs first because the shift is made along the forward axis it leaves on the meter,
  // starting from the position it set.
  auto inward = [&](ArrowMeter* meter, const SegmentWithNormal& s) {
    if (!meter) return;
    Place(meter, s, offset, cam);
    engine::Transform& t = meter->GetTransform();
    const Vector3 f = t.GetForward();
    // The sign makes a positive m_fBoundInnerOffset move the line towards the camera whichever way
    // its forward axis faces. With the edge 5 ahead on z and an offset of 0.1, forward (0, 0, 1)
    // gives sign 1 and forward (0, 0, -1) gives sign -1; both move the line by -0.1 on z.
    const float sign = Vector3::Dot(s.center - eye, f) < 0 ? -1.0f : 1.0f;
    t.SetPosition(t.GetPosition() - f * (m_fBoundInnerOffset * sign));
  };
  inward(widthMeter, width[1]);
  inward(lengthMeter, length[1]);
}

void MetricsManger::UpdateArrowMetersForWallSegments(const BoxArea::WallSegments& segments, engine::Transform* roomTrs,
                                                     WallDistancesMetrics& wallMetrics) const {
  engine::Transform* cam = LinesCameraTrs();
  const Vector3 roomForward = roomTrs ? roomTrs->GetForward() : Vector3::Forward();
  // The line of an inactive segment keeps its last position and is not hidden here. `reversed`
  // swaps the two ends passed to the meter.
  auto place = [&](const engine::Handle<ArrowMeter>& meter, const BoxArea::Segment& s, bool reversed, const Vector3& up) {
    ArrowMeter* m = meter.Get();
    if (!m || !s.isActive) return;
    m->RecalculateSegment(reversed ? s.p2 : s.p1, reversed ? s.p1 : s.p2, up, 0, cam);
  };
  place(wallMetrics.fvdMeter, segments.forward, true, Vector3::Up());
  place(wallMetrics.backMeter, segments.back, false, Vector3::Up());
  place(wallMetrics.leftMeter, segments.left, false, Vector3::Up());
  place(wallMetrics.rightMeter, segments.right, true, Vector3::Up());
  place(wallMetrics.topMeter, segments.top, false, roomForward);
  place(wallMetrics.botMeter, segments.bottom, false, roomForward);
  // Sizes are set for the meters of inactive segments too, so their labels don't keep the size of
  // another camera kind.
  const std::array<ArrowMeter*, 6> six = wallMetrics.Meters();
  UpdateTextSizes(std::vector<ArrowMeter*>(six.begin(), six.end()));
}

}  // namespace DuduverudIzeriv
