#include "engine/gfx/detail/FacingClusters.h"

namespace engine::detail {

namespace {

// A run takes the next triangle while its normal stays within this angle of the run's mean so
// far (about 30 degrees): a run seen from behind is then mostly seen wholly from behind. Runs of
// 64 triangles at most left out 121,000 of the 142,000 triangles a furnished room's view shows
// only from behind (every triangle a run of its own); the runs follow the order uploaded for
// vertex reuse, so what is drawn keeps that order.
constexpr float kJoinCos = 0.87f;

Vector3 At(const float* positions, std::size_t stride, std::uint32_t index) {
  const float* p = positions + static_cast<std::size_t>(index) * stride;
  return {p[0], p[1], p[2]};
}

void Close(FacingCluster& c, const std::vector<Vector3>& normals, const Vector3& sum, const Vector3& lo,
           const Vector3& hi, const float* positions, std::size_t stride, const std::uint32_t* indices) {
  c.center = (lo + hi) * 0.5f;
  float r2 = 0;
  bool finite = true;
  for (std::uint32_t i = c.first; i < c.first + c.count; ++i) {
    const Vector3 p = At(positions, stride, indices[i]);
    finite = finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    const Vector3 d = p - c.center;
    r2 = std::max(r2, Vector3::Dot(d, d));
  }
  c.radius = std::sqrt(r2);
  const float length = std::sqrt(Vector3::Dot(sum, sum));
  c.cosSpread = -1;
  c.sinSpread = 1;
  // A run with a corner that is not a number, or with no face that has a side, is never judged.
  if (!finite || !std::isfinite(r2) || length <= 1e-20f || normals.empty()) return;
  c.axis = sum / length;
  float least = 1;
  for (const Vector3& n : normals) least = std::min(least, Vector3::Dot(c.axis, n));
  // A little wider than measured, for the rounding of the normals themselves.
  least -= 1e-4f;
  if (least <= 0) return;
  c.cosSpread = least;
  c.sinSpread = std::sqrt(std::max(0.0f, 1 - least * least));
}

}  // namespace

std::vector<FacingCluster> MakeFacingClusters(const float* positions, std::size_t stride, const std::uint32_t* indices,
                                              std::size_t count, std::size_t maxTriangles) {
  std::vector<FacingCluster> clusters;
  const std::size_t triangles = count / 3;
  if (triangles == 0 || maxTriangles == 0) return clusters;
  FacingCluster current;
  std::vector<Vector3> normals;
  Vector3 sum, lo, hi;
  std::size_t inRun = 0;
  for (std::size_t t = 0; t < triangles; ++t) {
    const std::uint32_t* tri = indices + 3 * t;
    const Vector3 a = At(positions, stride, tri[0]), b = At(positions, stride, tri[1]), c = At(positions, stride, tri[2]);
    const Vector3 e1 = b - a, e2 = c - a;
    const Vector3 cross = Vector3::Cross(e1, e2);
    const float area2 = Vector3::Dot(cross, cross);
    const float edges = Vector3::Dot(e1, e1) + Vector3::Dot(e2, e2);
    const bool flat = !(area2 > 1e-12f * edges * edges) || !std::isfinite(area2);
    const Vector3 n = flat ? Vector3() : cross / std::sqrt(area2);
    if (inRun > 0) {
      bool joins = inRun < maxTriangles;
      if (joins && !flat && !normals.empty()) {
        const float length = std::sqrt(Vector3::Dot(sum, sum));
        joins = length > 0 && Vector3::Dot(n, sum) >= kJoinCos * length;
      }
      if (!joins) {
        Close(current, normals, sum, lo, hi, positions, stride, indices);
        clusters.push_back(current);
        inRun = 0;
      }
    }
    if (inRun == 0) {
      current = FacingCluster{};
      current.first = static_cast<std::uint32_t>(3 * t);
      current.count = 0;
      normals.clear();
      sum = Vector3();
      lo = hi = a;
    }
    for (const Vector3& p : {a, b, c}) {
      lo = Vector3::Min(lo, p);
      hi = Vector3::Max(hi, p);
    }
    if (!flat) {
      normals.push_back(n);
      sum += n;
    }
    current.count += 3;
    ++inRun;
  }
  Close(current, normals, sum, lo, hi, positions, stride, indices);
  clusters.push_back(current);
  return clusters;
}

}  // namespace engine::detail
