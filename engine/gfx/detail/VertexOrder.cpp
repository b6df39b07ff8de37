#include "engine/gfx/detail/VertexOrder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::detail {

namespace {

constexpr int kCache = 32;         // recent vertices the walk scores
constexpr int kValenceTable = 32;  // valences scored from a table; above it, by the formula

struct Scores {
  std::array<float, kCache> cache{};
  std::array<float, kValenceTable> valence{};
  Scores() {
    for (int i = 0; i < kCache; ++i)
      cache[i] = i < 3 ? 0.75f : std::pow(1.0f - static_cast<float>(i - 3) / static_cast<float>(kCache - 3), 1.5f);
    for (int v = 1; v < kValenceTable; ++v) valence[v] = 2.0f / std::sqrt(static_cast<float>(v));
  }
  // The score of a vertex at `position` of the recent vertices (-1: not among them) with
  // `remaining` triangles still to take; a vertex with none left scores nothing.
  float Of(int position, std::uint32_t remaining) const {
    if (remaining == 0) return -1.0f;
    const float v = remaining < static_cast<std::uint32_t>(kValenceTable) ? valence[remaining]
                                                                         : 2.0f / std::sqrt(static_cast<float>(remaining));
    return v + (position >= 0 ? cache[position] : 0.0f);
  }
};

}  // namespace

std::vector<std::uint32_t> OrderForVertexReuse(const std::vector<std::uint32_t>& triangles, std::size_t vertexCount) {
  const std::size_t count = triangles.size() / 3;
  if (count < 2) return triangles;
  static const Scores scores;
  // Each vertex's triangles not yet taken, the first `remaining[v]` of its slice of `adjacent`.
  std::vector<std::uint32_t> start(vertexCount + 1, 0), remaining(vertexCount, 0);
  for (std::size_t i = 0; i < count * 3; ++i) ++start[triangles[i] + 1];
  for (std::size_t v = 0; v < vertexCount; ++v) {
    remaining[v] = start[v + 1];
    start[v + 1] += start[v];
  }
  std::vector<std::uint32_t> adjacent(count * 3), fill(start.begin(), start.end() - 1);
  for (std::size_t t = 0; t < count; ++t)
    for (int c = 0; c < 3; ++c) adjacent[fill[triangles[t * 3 + c]]++] = static_cast<std::uint32_t>(t);

  std::vector<int> position(vertexCount, -1);
  std::vector<float> vertexScore(vertexCount, 0.0f), triangleScore(count, 0.0f);
  for (std::size_t v = 0; v < vertexCount; ++v) vertexScore[v] = scores.Of(-1, remaining[v]);
  for (std::size_t t = 0; t < count; ++t)
    for (int c = 0; c < 3; ++c) triangleScore[t] += vertexScore[triangles[t * 3 + c]];
  std::vector<char> taken(count, 0);

  std::vector<std::uint32_t> out;
  out.reserve(count * 3);
  std::array<std::uint32_t, kCache + 3> cache{}, next{};
  int cached = 0;
  std::size_t scan = 0;  // triangles before it are all taken
  std::size_t best = 0;
  for (std::size_t emitted = 0; emitted < count; ++emitted) {
    if (taken[best]) {
      // Nothing near the recent vertices: the first triangle not yet taken.
      while (taken[scan]) ++scan;
      best = scan;
    }
    taken[best] = 1;
    const std::uint32_t* corners = &triangles[best * 3];
    out.insert(out.end(), corners, corners + 3);
    // Its corners leave its count and go to the front of the recent vertices.
    int n = 0;
    for (int c = 0; c < 3; ++c) {
      const std::uint32_t v = corners[c];
      std::uint32_t* list = &adjacent[start[v]];
      for (std::uint32_t k = 0; k < remaining[v]; ++k)
        if (list[k] == best) {
          std::swap(list[k], list[remaining[v] - 1]);
          --remaining[v];
          break;
        }
      if (std::find(next.begin(), next.begin() + n, v) == next.begin() + n) next[n++] = v;
    }
    for (int k = 0; k < cached; ++k)
      if (std::find(next.begin(), next.begin() + n, cache[k]) == next.begin() + n) next[n++] = cache[k];
    // The scores of every vertex that moved, and of their triangles still to take.
    for (int k = 0; k < n; ++k) {
      const std::uint32_t v = next[k];
      position[v] = k < kCache ? k : -1;
      const float score = scores.Of(position[v], remaining[v]);
      const float delta = score - vertexScore[v];
      vertexScore[v] = score;
      if (delta != 0.0f)
        for (std::uint32_t j = 0; j < remaining[v]; ++j) triangleScore[adjacent[start[v] + j]] += delta;
    }
    cached = std::min(n, kCache);
    std::copy_n(next.begin(), cached, cache.begin());
    // The best triangle of the recent vertices is taken next.
    float top = -1e30f;
    for (int k = 0; k < cached; ++k) {
      const std::uint32_t v = cache[k];
      for (std::uint32_t j = 0; j < remaining[v]; ++j) {
        const std::uint32_t t = adjacent[start[v] + j];
        if (triangleScore[t] > top) {
          top = triangleScore[t];
          best = t;
        }
      }
    }
  }
  out.insert(out.end(), triangles.begin() + static_cast<std::ptrdiff_t>(count * 3), triangles.end());
  return out;
}

std::vector<std::uint32_t> NumberByFirstUse(const std::uint32_t* indices, std::size_t count, std::size_t vertexCount) {
  std::vector<char> used(vertexCount, 0);
  std::vector<std::uint32_t> order;
  order.reserve(vertexCount);
  for (std::size_t i = 0; i < count; ++i)
    if (!used[indices[i]]) {
      used[indices[i]] = 1;
      order.push_back(indices[i]);
    }
  for (std::size_t v = 0; v < vertexCount; ++v)
    if (!used[v]) order.push_back(static_cast<std::uint32_t>(v));
  return order;
}

std::size_t ShadedVertices(const std::uint32_t* indices, std::size_t count, std::size_t run, std::size_t slots) {
  std::vector<std::uint32_t> slot(slots);
  std::size_t shaded = 0;
  for (std::size_t begin = 0; begin < count; begin += run) {
    std::fill(slot.begin(), slot.end(), ~std::uint32_t{0});
    const std::size_t end = std::min(count, begin + run);
    for (std::size_t i = begin; i < end; ++i) {
      std::uint32_t& s = slot[indices[i] % slots];
      if (s != indices[i]) {
        s = indices[i];
        ++shaded;
      }
    }
  }
  return shaded;
}

}  // namespace engine::detail
