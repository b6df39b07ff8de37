// The upload order of a mesh's triangles and vertices: the same triangles, each with its corners
// and winding, in an order that software GL shades with fewer vertex shadings; the vertices
// renumbered by first use.
#include "engine/gfx/detail/VertexOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace engine::gfxtest {
namespace {

using detail::NumberByFirstUse;
using detail::OrderForVertexReuse;
using detail::ShadedVertices;

using Triangle = std::array<std::uint32_t, 3>;

// A grid of `w` × `h` quads, two triangles each, row by row.
std::vector<std::uint32_t> Grid(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint32_t> out;
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x) {
      const std::uint32_t a = y * (w + 1) + x, b = a + 1, c = a + w + 1, d = c + 1;
      out.insert(out.end(), {a, c, b, b, c, d});
    }
  return out;
}

std::vector<Triangle> Triangles(const std::vector<std::uint32_t>& list) {
  std::vector<Triangle> out;
  for (std::size_t i = 0; i + 2 < list.size(); i += 3) out.push_back({list[i], list[i + 1], list[i + 2]});
  return out;
}

std::vector<std::uint32_t> Shuffled(std::vector<std::uint32_t> list, unsigned seed) {
  std::vector<Triangle> t = Triangles(list);
  std::shuffle(t.begin(), t.end(), std::mt19937(seed));
  list.clear();
  for (const Triangle& c : t) list.insert(list.end(), c.begin(), c.end());
  return list;
}

std::size_t Used(const std::vector<std::uint32_t>& list) {
  std::vector<std::uint32_t> u(list);
  std::sort(u.begin(), u.end());
  return static_cast<std::size_t>(std::unique(u.begin(), u.end()) - u.begin());
}

TEST(VertexOrder, EveryTriangleStaysWithItsCornersAndWindingAndFewerVerticesAreShaded) {
  struct Case {
    std::string name;
    std::vector<std::uint32_t> list;
    std::size_t vertices;
    double mostPerUsedVertex;  // shadings per vertex the list uses, at most, after ordering
  };
  const std::vector<Case> cases = {
      {"a grid of 200 × 150 quads, row by row", Grid(200, 150), 201 * 151, 1.4},
      {"the same grid, its triangles shuffled", Shuffled(Grid(200, 150), 7), 201 * 151, 1.4},
      {"a narrow strip, shuffled", Shuffled(Grid(3, 2000), 3), 4 * 2001, 1.4},
      {"a triangle repeated, another degenerate", {0, 1, 2, 0, 1, 2, 3, 3, 4, 2, 1, 5}, 8, 2.0},
      {"one triangle", {2, 0, 1}, 3, 1.0},
      {"nothing", {}, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint32_t> ordered = OrderForVertexReuse(c.list, c.vertices);
    std::vector<Triangle> before = Triangles(c.list), after = Triangles(ordered);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    const std::size_t shaded = ShadedVertices(ordered.data(), ordered.size());
    EXPECT_LE(shaded, ShadedVertices(c.list.data(), c.list.size()));
    EXPECT_LE(static_cast<double>(shaded), c.mostPerUsedVertex * static_cast<double>(Used(c.list)));
  }
}

TEST(VertexOrder, VerticesAreNumberedByFirstUseThenTheUnusedOnes) {
  const std::vector<std::uint32_t> indices = {5, 2, 5, 0, 2, 7};
  const std::vector<std::uint32_t> order = NumberByFirstUse(indices.data(), indices.size(), 8);
  EXPECT_EQ(order, (std::vector<std::uint32_t>{5, 2, 0, 7, 1, 3, 4, 6}));
  // A permutation: renumbering through it and back gives the list again.
  std::vector<std::uint32_t> newOf(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) newOf[order[k]] = static_cast<std::uint32_t>(k);
  std::vector<std::uint32_t> renumbered;
  for (std::uint32_t i : indices) renumbered.push_back(newOf[i]);
  EXPECT_EQ(renumbered, (std::vector<std::uint32_t>{0, 1, 0, 2, 1, 3}));
  for (std::size_t i = 0; i < indices.size(); ++i) EXPECT_EQ(order[renumbered[i]], indices[i]);
}

TEST(VertexOrder, TheShadingCountFollowsRunsAndSharedSlots) {
  // Within a run a vertex is shaded once; its slot taken by another vertex, again; each run anew.
  const std::vector<std::uint32_t> a = {0, 1, 2, 0, 2, 1};
  EXPECT_EQ(ShadedVertices(a.data(), a.size(), 1023, 256), 3u);
  const std::vector<std::uint32_t> b = {0, 256, 0};
  EXPECT_EQ(ShadedVertices(b.data(), b.size(), 1023, 256), 3u);
  EXPECT_EQ(ShadedVertices(a.data(), a.size(), 3, 256), 6u);
}

}  // namespace
}  // namespace engine::gfxtest
