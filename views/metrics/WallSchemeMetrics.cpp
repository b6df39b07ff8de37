/*
 * Draws chains of dimension lines around a wall, split at the edges of the objects on it. Object
 * bounds in the wall's frame are packed by CreateLines into rows whose segments don't clash, and
 * CreateArrowsFromLines turns each gap between neighbouring points into one meter. A recalculation
 * builds its rows first, then removes the old lines, then draws the new ones. The meters are kept
 * as handles, and AllMetrics filters out those destroyed elsewhere.
 */
#include "views/metrics/WallSchemeMetrics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/WallPartMono.h"
#include "scene/box/BoxObject.h"
#include "views/metrics/MetricsManger.h"

namespace DuduverudIzeriv {

using engine::Vector3;
using Line1D = WallSchemeMetrics::Line1D;

namespace {

// Points at most kMerge apart share one mark in a chain; kEqual is the largest difference per
// point at which two rows count as the same; kRowStep is the distance between neighbouring rows.
constexpr float kMerge = 0.01f;
constexpr float kEqual = 0.005f;
constexpr float kRowStep = 0.2f;

}  // namespace

/* CHAIN */

Line1D::Line1D(float p1, float p2) : points_{p1, p2} { Sort(); }

// Descending order is an invariant: First() is the largest point and Last() the smallest, and both
// the bound test and the comparison of rows depend on it.
void Line1D::Sort() { std::sort(points_.begin(), points_.end(), std::greater<float>()); }

// Strict at both ends: in a chain from 3 to 0, the segment 1 to 2 is inside, while 0 to 1 is not,
// because it touches the end.
bool Line1D::SegmentInLineBound(float a, float b) const {
  auto inside = [&](float p) { return p > Last() && p < First(); };
  return inside(a) && inside(b);
}

bool Line1D::IsCanMergeWithPoint(float point, float& merged) const {
  for (float p : points_)
    if (std::fabs(p - point) <= kMerge) {
      merged = p;
      return true;
    }
  merged = point;
  return false;
}

bool Line1D::TryAddSegment(float a, float b) {
  if (!SegmentInLineBound(a, b)) return false;
  for (const engine::Vector2& span : busy_) {
    const float lo = std::min(span.x, span.y), hi = std::max(span.x, span.y);
    // Sharing an edge with a taken span is allowed: after 1 to 2, the segment 2 to 3 passes, while
    // 1.5 to 2.5 is refused.
    if ((a > lo && a < hi) || (b > lo && b < hi)) return false;
  }
  float ma = a, mb = b;
  const bool mergedA = IsCanMergeWithPoint(a, ma);
  bool placed = false;
  if (mergedA)
    a = ma;
  else
    points_.push_back(a), placed = true;
  // Tested after `a` was added, so a segment shorter than kMerge collapses onto its own first
  // point instead of leaving two marks almost on top of each other.
  const bool mergedB = IsCanMergeWithPoint(b, mb);
  if (!mergedB)
    points_.push_back(b), placed = true;
  else if (!mergedA)
    b = mb;
  // If both ends merged, nothing was added: the span is not recorded and the caller gets false, as
  // for a refused segment.
  if (placed) busy_.emplace_back(a, b);
  Sort();
  return placed;
}

// Copies the points but not the taken spans, so the clone accepts segments as a fresh chain.
Line1D Line1D::GetClone() const {
  Line1D clone(First(), Last());
  clone.points_ = points_;
  return clone;
}

bool Line1D::IsAlmostEquals(const Line1D& other) const {
  if (points_.size() != other.points_.size()) return false;
  for (std::size_t i = 0; i < points_.size(); ++i)
    if (std::fabs(points_[i] - other.points_[i]) > kEqual) return false;
  return true;
}

// This and the two methods below lay the chain along one axis at a fixed second coordinate. Points
// stay in descending order, so neighbours in the result are neighbours on the wall.
std::vector<Vector3> Line1D::SplitToPointsByZ_y(float y) const {
  std::vector<Vector3> out;
  for (float p : points_) out.emplace_back(0, y, p);
  return out;
}

std::vector<Vector3> Line1D::SplitToPointsByZ_x(float x) const {
  std::vector<Vector3> out;
  for (float p : points_) out.emplace_back(x, 0, p);
  return out;
}

std::vector<Vector3> Line1D::SplitToPointsByY_z(float z) const {
  std::vector<Vector3> out;
  for (float p : points_) out.emplace_back(0, p, z);
  return out;
}

/* ROWS */

std::vector<Line1D> WallSchemeMetrics::CreateLines(const std::vector<engine::Bounds>& bounds, const Line1D& mainLine,
                                                   const SegmentFunc& segment) {
  std::vector<Line1D> rows;
  std::vector<const engine::Bounds*> remaining;
  for (const engine::Bounds& b : bounds) remaining.push_back(&b);
  const std::size_t n = remaining.size();
  // Each round fills one row from a fresh chain and passes on what didn't fit. The cap on rounds
  // is needed because some segments are never placed: in a chain from 0 to 3, the segment 0.005 to
  // 2.995 merges with both ends each time and would otherwise loop forever.
  for (std::size_t round = 0; round <= n && !remaining.empty(); ++round) {
    Line1D chain = mainLine.GetClone();
    std::vector<const engine::Bounds*> next;
    for (const engine::Bounds* b : remaining) {
      const auto [a, e] = segment(*b);
      if (!chain.SegmentInLineBound(a, e)) continue;  // never fits: dropped
      if (!chain.TryAddSegment(a, e)) next.push_back(b);
    }
    remaining = std::move(next);
    // Two boxes both spanning 1 to 2 show why this is needed: the second adds no point to the
    // first row, moves to the next round and produces the same chain again, which is dropped here.
    const bool repeated = std::any_of(rows.begin(), rows.end(), [&](const Line1D& r) { return r.IsAlmostEquals(chain); });
    // A chain with only its two ends carries no object; callers append the full-length chain
    // themselves where they want it.
    if (chain.PointsCount() > 2 && !repeated) rows.push_back(std::move(chain));
  }
  return rows;
}

void WallSchemeMetrics::CreateArrowsFromLines(const std::vector<Line1D>& lines, engine::Transform* parent,
                                              MetricsManger& manager, const Vector3& normal,
                                              const Vector3& ptStartLocal, float offset, const SplitFunc& split) {
  const Vector3 up = parent->TransformDirection(normal);
  // Counting from 1 keeps the first row one step off the wall: with a step of 0.2, three rows lie
  // at 0.2, 0.4 and 0.6. A negative offset stacks them the other way.
  for (std::size_t k = 1; k <= lines.size(); ++k) {
    std::vector<Vector3> points = split(lines[k - 1], static_cast<float>(k) * offset);
    for (Vector3& p : points) p = parent->TransformPoint(p + ptStartLocal);
    // Written as i + 1 < size because size - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      ArrowMeter* meter = manager.CreateNewArrowMeter(engine::Color(1, 0, 0, 1), 1, parent, false, true);
      m_listMetrics.emplace_back(meter);
      meter->RecalculateSegment(points[i], points[i + 1], up, 0, manager.LinesCameraTrs());
    }
  }
}

void WallSchemeMetrics::RecalculateMetrics_ForAllWall(PlanWallMono* wall, const std::vector<BoxObject*>& objs) {
  // A null wall throws here, whereas null objects are skipped and missing wall data counts as zero
  // height and length.
  if (!wall) throw std::invalid_argument("wall is null");
  const std::shared_ptr<PlanArea::Wall> data = wall->Wall();
  std::vector<engine::Bounds> bounds;
  for (BoxObject* o : objs)
    if (o) bounds.push_back(o->GetBoundsLocalToTransform(&wall->GetTransform()));
  RecalculateMetrics_ForFrame(&wall->GetTransform(), data ? data->Height() : 0, data ? data->Length() : 0, bounds);
}

void WallSchemeMetrics::RecalculateMetrics_ForFrame(engine::Transform* wallTrs, float height, float length,
                                                    const std::vector<engine::Bounds>& bounds) {
  MetricsManger* manager = MetricsManger::inst();
  if (!manager || !wallTrs) return;
  // Each box lands in two groups, one for a length chain and one for a height chain. A centre at
  // exactly half the height goes to the top, and one at z = 0 to the front.
  std::vector<engine::Bounds> top, bottom, back, front;
  for (const engine::Bounds& b : bounds) {
    (b.center.y >= height / 2 ? top : bottom).push_back(b);
    (b.center.z < 0 ? back : front).push_back(b);
  }
  auto order = [](std::vector<engine::Bounds>& group, auto key) {
    std::stable_sort(group.begin(), group.end(), [&](const engine::Bounds& a, const engine::Bounds& b) { return key(a) < key(b); });
  };
  // Rows fill in this order and the first lies closest to the wall, so boxes nearest an edge get
  // the rows nearest that edge.
  order(top, [](const engine::Bounds& b) { return -b.max().y; });
  order(bottom, [](const engine::Bounds& b) { return b.min().y; });
  order(back, [](const engine::Bounds& b) { return b.min().z; });
  order(front, [](const engine::Bounds& b) { return -b.max().z; });
  // The wall's frame has its origin at the middle of the length and at the foot: a wall 4 long and
  // 3 high gives chains from -2 to 2 and from 0 to 3.
  const Line1D lengthChain(-length / 2, length / 2), heightChain(0, height);
  const SegmentFunc alongZ = [](const engine::Bounds& b) { return std::make_pair(b.min().z, b.max().z); };
  const SegmentFunc alongY = [](const engine::Bounds& b) { return std::make_pair(b.min().y, b.max().y); };
  std::vector<Line1D> topRows = CreateLines(top, lengthChain, alongZ);
  // Appended last, so the full length becomes the outermost row. Only the top and back sides carry
  // a full chain; the other two show just the rows split by objects.
  topRows.push_back(lengthChain);
  const std::vector<Line1D> bottomRows = CreateLines(bottom, lengthChain, alongZ);
  std::vector<Line1D> backRows = CreateLines(back, heightChain, alongY);
  backRows.push_back(heightChain);
  const std::vector<Line1D> frontRows = CreateLines(front, heightChain, alongY);
  // Done only after the early returns above, so a call without a manager or transform leaves the
  // existing lines in place.
  CleanMetrics();
  const SplitFunc byZy = [](const Line1D& l, float v) { return l.SplitToPointsByZ_y(v); };
  const SplitFunc byYz = [](const Line1D& l, float v) { return l.SplitToPointsByY_z(v); };
  CreateArrowsFromLines(topRows, wallTrs, *manager, Vector3::Up(), Vector3(0, height, 0), kRowStep, byZy);
  CreateArrowsFromLines(bottomRows, wallTrs, *manager, Vector3::Up(), Vector3::Zero(), -kRowStep, byZy);
  CreateArrowsFromLines(backRows, wallTrs, *manager, Vector3::Back(), Vector3(0, 0, -length / 2), -kRowStep, byYz);
  CreateArrowsFromLines(frontRows, wallTrs, *manager, Vector3::Forward(), Vector3(0, 0, length / 2), kRowStep, byYz);
}

void WallSchemeMetrics::RecalculateMetrics_ForUp2D(WallPartMono* wallPart, const std::vector<BoxObject*>* objs) {
  ForSide(wallPart, objs, false);
}

void WallSchemeMetrics::RecalculateMetrics_ForUp3D(WallPartMono* wallPart, const std::vector<BoxObject*>* objs) {
  ForSide(wallPart, objs, true);
}

void WallSchemeMetrics::ForSide(WallPartMono* wallPart, const std::vector<BoxObject*>* objs, bool in3d) {
  if (!wallPart || !objs) return;
  PlanWallMono* wall = wallPart->ParentMono();
  const std::shared_ptr<PlanArea::Wall> data = wallPart->Wall();
  if (!wall) return;
  std::vector<BoxObject*> ordered;
  for (BoxObject* o : *objs)
    if (o) ordered.push_back(o);
  // Lower objects come first and so take the rows closest to the wall.
  std::stable_sort(ordered.begin(), ordered.end(), [](BoxObject* a, BoxObject* b) { return a->WPos().y < b->WPos().y; });
  std::vector<engine::Bounds> bounds;
  for (BoxObject* o : ordered) bounds.push_back(o->GetBoundsLocalToTransform(&wall->GetTransform()));
  RecalculateMetrics_ForSide(&wall->GetTransform(), data ? data->Height() : 0, wall->WallWidth(), wallPart->Length(),
                             wallPart->Sign(), bounds, in3d);
}

void WallSchemeMetrics::RecalculateMetrics_ForSide(engine::Transform* wallTrs, float height, float width,
                                                   float sideLength, float sign,
                                                   const std::vector<engine::Bounds>& bounds, bool in3d) {
  MetricsManger* manager = MetricsManger::inst();
  if (!manager || !wallTrs) return;
  const Line1D chain(-sideLength / 2, sideLength / 2);
  const SegmentFunc alongZ = [](const engine::Bounds& b) { return std::make_pair(b.min().z, b.max().z); };
  std::vector<Line1D> rows = CreateLines(bounds, chain, alongZ);
  rows.push_back(chain);
  CleanMetrics();
  const bool positive = sign > 0;
  // In 3D the rows rise from the top edge of the chosen wall face. In 2D they lie flat at the
  // wall's height and step sideways from its middle plane, so the width plays no part. A sign of
  // zero counts as negative.
  if (in3d) {
    const SplitFunc byZy = [](const Line1D& l, float v) { return l.SplitToPointsByZ_y(v); };
    CreateArrowsFromLines(rows, wallTrs, *manager, Vector3::Up(), Vector3(positive ? width / 2 : -width / 2, height, 0),
                          kRowStep, byZy);
  } else {
    const SplitFunc byZx = [](const Line1D& l, float v) { return l.SplitToPointsByZ_x(v); };
    CreateArrowsFromLines(rows, wallTrs, *manager, positive ? Vector3::Left() : Vector3::Right(),
                          Vector3(0, height, 0), positive ? -kRowStep : kRowStep, byZx);
  }
}

void WallSchemeMetrics::LookTextOnCamera(const Vector3& camPos) {
  for (ArrowMeter* meter : AllMetrics()) meter->LookTextOnCamera(camPos);
}

void WallSchemeMetrics::SetActiveMetrics(bool active) {
  for (ArrowMeter* meter : AllMetrics()) meter->GetSceneObject().SetActive(active);
}

void WallSchemeMetrics::CleanMetrics() {
  // AllMetrics returns a separate list, so destroying objects doesn't disturb the loop. Immediate
  // destruction removes the old lines before the caller draws new ones.
  for (ArrowMeter* meter : AllMetrics()) engine::Object::DestroyImmediate(&meter->GetSceneObject());
  m_listMetrics.clear();
}

std::vector<ArrowMeter*> WallSchemeMetrics::AllMetrics() const {
  std::vector<ArrowMeter*> out;
  for (const auto& m : m_listMetrics)
    if (ArrowMeter* meter = m.Get()) out.push_back(meter);
  return out;
}

}  // namespace DuduverudIzeriv
