#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/gfx/detail/FacingClusters.h"

namespace engine::detail {
namespace {

// A mesh as the renderer uploads it: positions three floats apart (no other attributes).
struct Shape {
  std::vector<float> positions;
  std::vector<std::uint32_t> indices;
  Vector3 At(std::uint32_t i) const { return {positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]}; }
};

// A sphere of `rings` × `segments` quads, faces out (front = Cross(b - a, c - a)).
Shape Sphere(int rings, int segments, float radius) {
  Shape s;
  for (int r = 0; r <= rings; ++r)
    for (int k = 0; k <= segments; ++k) {
      const float theta = 3.14159265f * static_cast<float>(r) / static_cast<float>(rings);
      const float phi = 6.2831853f * static_cast<float>(k) / static_cast<float>(segments);
      s.positions.insert(s.positions.end(), {radius * std::sin(theta) * std::cos(phi), radius * std::cos(theta),
                                             radius * std::sin(theta) * std::sin(phi)});
    }
  auto at = [&](int r, int k) { return static_cast<std::uint32_t>(r * (segments + 1) + k); };
  for (int r = 0; r < rings; ++r)
    for (int k = 0; k < segments; ++k) {
      const std::uint32_t a = at(r, k), b = at(r, k + 1), c = at(r + 1, k), d = at(r + 1, k + 1);
      s.indices.insert(s.indices.end(), {a, b, c, b, d, c});
    }
  return s;
}

// Whether the triangle shows the eye its back, at each of its corners.
bool BackAtEveryCorner(const Shape& s, const std::uint32_t* tri, const Vector3& eye) {
  const Vector3 a = s.At(tri[0]), b = s.At(tri[1]), c = s.At(tri[2]);
  const Vector3 n = Vector3::Cross(b - a, c - a);
  // A sliver (as the poles' triangles, whose corners meet to within rounding) draws nothing.
  const float edges = Vector3::Dot(b - a, b - a) + Vector3::Dot(c - a, c - a);
  if (Vector3::Dot(n, n) <= 1e-10f * edges * edges) return true;
  for (const Vector3& p : {a, b, c})
    if (Vector3::Dot(n, p - eye) <= 0) return false;
  return true;
}

TEST(FacingClusters, TheRunsCoverTheListInOrderAndAreNoLongerThanAsked) {
  const Shape s = Sphere(24, 48, 1.0f);
  const std::vector<FacingCluster> runs = MakeFacingClusters(s.positions.data(), 3, s.indices.data(), s.indices.size());
  ASSERT_FALSE(runs.empty());
  std::uint32_t next = 0;
  for (const FacingCluster& c : runs) {
    EXPECT_EQ(c.first, next);
    EXPECT_GT(c.count, 0u);
    EXPECT_EQ(c.count % 3, 0u);
    EXPECT_LE(c.count, 3u * 64u);
    next = c.first + c.count;
  }
  EXPECT_EQ(next, s.indices.size());
}

// The property the renderer relies on: a run said to face away shows the eye only backs, from
// every eye tried (outside, inside the sphere, close to its surface, far away); and from outside
// a good part of the sphere's far side is left out.
TEST(FacingClusters, ARunSaidToFaceAwayShowsTheEyeOnlyTheBacksOfItsTriangles) {
  for (const float stretch : {1.0f, 0.05f}) {
    Shape s = Sphere(24, 48, 1.0f);
    for (std::size_t i = 1; i < s.positions.size(); i += 3) s.positions[i] *= stretch;  // a flat cushion too
    const std::vector<FacingCluster> runs =
        MakeFacingClusters(s.positions.data(), 3, s.indices.data(), s.indices.size());
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    std::size_t awayFromOutside = 0, trianglesSeenFromOutside = 0;
    for (int trial = 0; trial < 400; ++trial) {
      Vector3 direction(unit(random), unit(random), unit(random));
      if (Vector3::Dot(direction, direction) < 1e-4f) continue;
      direction = direction / std::sqrt(Vector3::Dot(direction, direction));
      const float distances[] = {0.2f, 0.98f, 1.02f, 1.5f, 4.0f, 400.0f};
      const float distance = distances[trial % 6];
      const Vector3 eye = direction * distance;
      for (const FacingCluster& c : runs) {
        if (!FacesAway(c, eye)) continue;
        for (std::uint32_t i = c.first; i < c.first + c.count; i += 3)
          ASSERT_TRUE(BackAtEveryCorner(s, s.indices.data() + i, eye))
              << "stretch " << stretch << ", eye at distance " << distance << ", triangle " << i / 3;
        if (distance >= 4.0f) awayFromOutside += c.count / 3;
      }
      if (distance >= 4.0f) trianglesSeenFromOutside += s.indices.size() / 3;
    }
    if (stretch == 1.0f) {
      EXPECT_GT(awayFromOutside, trianglesSeenFromOutside / 4) << "a sphere seen from outside shows half its backs";
    }
  }
}

TEST(FacingClusters, RunsThatCannotBeJudgedNeverFaceAway) {
  // A corner that is not a number, and a list of flat triangles only.
  Shape broken = Sphere(8, 16, 1.0f);
  broken.positions[4] = std::numeric_limits<float>::quiet_NaN();
  Shape flat;
  for (int i = 0; i < 600; ++i) {
    const float x = static_cast<float>(i);
    flat.positions.insert(flat.positions.end(), {x, 0, 0, x + 1, 0, 0, x + 2, 0, 0});
    const std::uint32_t k = static_cast<std::uint32_t>(3 * i);
    flat.indices.insert(flat.indices.end(), {k, k + 1, k + 2});
  }
  const Vector3 eyes[] = {{0, 0, 5}, {0, 5, 0}, {0, -5, 0}, {5, 0, 0}, {0, 0, -5}};
  for (const Shape* s : {&broken, &flat}) {
    const std::vector<FacingCluster> runs =
        MakeFacingClusters(s->positions.data(), 3, s->indices.data(), s->indices.size());
    for (const FacingCluster& c : runs) {
      const bool holdsTheBrokenCorner = s == &broken && [&] {
        for (std::uint32_t i = c.first; i < c.first + c.count; ++i)
          if (s->indices[i] == 1) return true;
        return false;
      }();
      if (s == &broken && !holdsTheBrokenCorner) continue;
      for (const Vector3& eye : eyes) EXPECT_FALSE(FacesAway(c, eye));
    }
  }
}

}  // namespace
}  // namespace engine::detail
