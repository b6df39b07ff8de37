#include "engine/gfx/detail/MeshLevels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::detail {
namespace {

// A normal's direction in one of 27 buckets (three steps per axis); a vertex without a normal
// takes the middle one.
std::uint64_t NormalBucket(const Vector3& n) {
  auto step = [](float v) {
    return static_cast<std::uint64_t>(std::clamp(static_cast<int>(std::floor((v + 1.0f) * 1.5f)), 0, 2));
  };
  const float length = n.Magnitude();
  if (!(length > 1e-6f)) return 13;
  const Vector3 u = n * (1.0f / length);
  return step(u.x) + 3 * step(u.y) + 9 * step(u.z);
}

std::uint64_t CellIndex(float v, float origin, float cell) {
  const float c = std::floor((v - origin) / cell);
  if (!(c > 0)) return 0;
  return static_cast<std::uint64_t>(std::min(c, 65535.0f));
}

// An open-addressing table from keys to dense ids (a cluster's key to its number): the
// clustering looks up every vertex, several times per mesh.
class KeyIds {
 public:
  explicit KeyIds(std::size_t expected) {
    std::size_t size = 16;
    while (size < expected * 2) size *= 2;
    keys_.assign(size, kEmpty);
    ids_.assign(size, 0);
    mask_ = size - 1;
  }
  // The id of `key`, given `next` (and true) when it is new.
  std::pair<std::uint32_t, bool> Put(std::uint64_t key, std::uint32_t next) {
    std::uint64_t h = key * 0x9e3779b97f4a7c15ull;
    std::size_t at = static_cast<std::size_t>(h ^ (h >> 31)) & mask_;
    while (true) {
      if (keys_[at] == key) return {ids_[at], false};
      if (keys_[at] == kEmpty) {
        keys_[at] = key;
        ids_[at] = next;
        return {next, true};
      }
      at = (at + 1) & mask_;
    }
  }

 private:
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};  // keys never set the top bit
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> ids_;
  std::size_t mask_ = 0;
};

}  // namespace

std::vector<std::uint32_t> ClusterVertices(const std::vector<Vector3>& positions, const std::vector<Vector3>& normals,
                                           const Vector3& origin, float cell) {
  const std::size_t n = positions.size();
  std::vector<std::uint32_t> cluster(n);
  KeyIds ids(n);
  std::vector<Vector3> sum;
  std::vector<std::uint32_t> count;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3& p = positions[i];
    const std::uint64_t key = CellIndex(p.x, origin.x, cell) | CellIndex(p.y, origin.y, cell) << 16 |
                              CellIndex(p.z, origin.z, cell) << 32 |
                              NormalBucket(i < normals.size() ? normals[i] : Vector3::Zero()) << 48;
    const auto [id, made] = ids.Put(key, static_cast<std::uint32_t>(sum.size()));
    if (made) {
      sum.push_back(Vector3::Zero());
      count.push_back(0);
    }
    cluster[i] = id;
    sum[id] = sum[id] + p;
    ++count[id];
  }
  // Each cluster is drawn by its member nearest to the members' mean.
  std::vector<std::uint32_t> best(sum.size(), 0);
  std::vector<float> bestDistance(sum.size(), std::numeric_limits<float>::infinity());
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t c = cluster[i];
    const Vector3 mean = sum[c] * (1.0f / static_cast<float>(count[c]));
    const float d = (positions[i] - mean).SqrMagnitude();
    if (d < bestDistance[c]) {
      bestDistance[c] = d;
      best[c] = static_cast<std::uint32_t>(i);
    }
  }
  std::vector<std::uint32_t> drawnBy(n);
  for (std::size_t i = 0; i < n; ++i) drawnBy[i] = best[cluster[i]];
  return drawnBy;
}

std::vector<std::uint32_t> CollapseTriangles(const std::vector<Vector3>& positions,
                                             const std::vector<std::uint32_t>& triangles,
                                             const std::vector<std::uint32_t>& drawnBy) {
  std::vector<std::uint32_t> out;
  // Repeats are found by the three corners packed into one key (21 bits each); a mesh with more
  // vertices than that keeps its repeats.
  const bool packable = drawnBy.size() < (std::size_t{1} << 21);
  KeyIds seen(packable ? triangles.size() / 3 : 0);
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const std::size_t n = std::min(drawnBy.size(), positions.size());
    if (triangles[i] >= n || triangles[i + 1] >= n || triangles[i + 2] >= n)
      continue;
    const std::uint32_t a = drawnBy[triangles[i]], b = drawnBy[triangles[i + 1]], c = drawnBy[triangles[i + 2]];
    if (a == b || b == c || a == c) continue;
    // A triangle the clustering turned over would show its back: it is left out.
    const Vector3& p0 = positions[triangles[i]];
    const Vector3 before = Vector3::Cross(positions[triangles[i + 1]] - p0, positions[triangles[i + 2]] - p0);
    const Vector3 after = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
    if (Vector3::Dot(before, after) <= 0) continue;
    // The same triangle with the same winding, whichever corner comes first.
    std::array<std::uint32_t, 3> corners{a, b, c};
    if (b < a && b < c) corners = {b, c, a};
    else if (c < a && c < b) corners = {c, a, b};
    if (packable) {
      const std::uint64_t key = std::uint64_t{corners[0]} << 42 | std::uint64_t{corners[1]} << 21 | corners[2];
      if (!seen.Put(key, 0).second) continue;
    }
    out.insert(out.end(), {a, b, c});
  }
  return out;
}

std::vector<MeshLevel> MakeMeshLevels(const std::vector<Vector3>& positions, const std::vector<Vector3>& normals,
                                      const std::vector<std::vector<std::uint32_t>>& lists) {
  std::size_t total = 0;
  for (const auto& list : lists) total += list.size() / 3;
  if (total < kLevelsFromTriangles || positions.empty()) return {};
  // The box of the drawn vertices.
  Vector3 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
  Vector3 hi = lo * -1.0f;
  for (const auto& list : lists)
    for (std::uint32_t v : list) {
      if (v >= positions.size()) continue;
      const Vector3& p = positions[v];
      lo = Vector3(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
      hi = Vector3(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    }
  const float extent = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
  if (!(extent > 0) || !std::isfinite(extent)) return {};
  std::vector<MeshLevel> levels;
  std::size_t previous = total;
  // From 256 cells across the mesh's largest side down to 16; a level is kept when it draws at
  // most 70 % of the triangles of the level before.
  for (int across = 256; across >= 16; across /= 2) {
    MeshLevel level;
    level.cell = extent / static_cast<float>(across);
    const std::vector<std::uint32_t> drawnBy = ClusterVertices(positions, normals, lo, level.cell);
    for (const auto& list : lists) {
      level.lists.push_back(CollapseTriangles(positions, list, drawnBy));
      level.triangles += level.lists.back().size() / 3;
    }
    if (level.triangles * 10 > previous * 7) continue;
    previous = level.triangles;
    levels.push_back(std::move(level));
  }
  return levels;
}

}  // namespace engine::detail
