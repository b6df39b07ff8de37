#pragma once
// VertexOrder: the order a mesh's triangles and vertices are uploaded in, so that a driver that
// shades vertices on the processor shades each as few times as it can. Software GL takes an
// indexed draw in runs of a few hundred triangles and shades every vertex a run uses once, as long
// as no other vertex of the run shares its slot in a small table keyed by the vertex's number
// modulo the table's size. So the triangles go in an order where neighbours follow each other
// (each run covers a compact patch of the surface), and the vertices are numbered in the order the
// triangles first use them (the vertices of a run have consecutive numbers, which never share a
// slot). Neither changes what is drawn: every triangle keeps its corners and winding, every vertex
// its values.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

// The triangles of a list (three indices each, `vertexCount` vertices) in an order where each
// triangle shares vertices with those just before it as far as it can: a greedy walk that takes
// next the triangle whose corners were used most recently (an LRU of recent vertices scored as in
// Forsyth's linear-speed vertex cache optimisation). The same triangles, each as it was.
std::vector<std::uint32_t> OrderForVertexReuse(const std::vector<std::uint32_t>& triangles, std::size_t vertexCount);

// The vertices in the order `indices` first use them, then the unused ones: `order[k]` is the
// old number of new vertex k.
std::vector<std::uint32_t> NumberByFirstUse(const std::uint32_t* indices, std::size_t count, std::size_t vertexCount);

// How many vertex shadings software GL's indexed draw of `indices` takes: runs of `run` indices,
// in each a vertex shaded again when its slot (its number modulo `slots`) last held another one.
std::size_t ShadedVertices(const std::uint32_t* indices, std::size_t count, std::size_t run = 1023,
                           std::size_t slots = 256);

}  // namespace engine::detail
