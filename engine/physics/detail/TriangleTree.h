#pragma once
// TriangleTree: bounding-volume hierarchy over a mesh's triangles in mesh space, for ray and box
// queries of mesh colliders. Built once per mesh version.

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
}

namespace engine::detail {

class TriangleTree {
 public:
  explicit TriangleTree(const Mesh& mesh);

  std::size_t TriangleCount() const { return tris_.size() / 3; }
  // Nearest triangle hit by origin + dir * t, t in [0, maxT] (dir need not be unit). With
  // frontOnly, triangles seen from behind (counter-clockwise) are skipped.
  bool Raycast(const Vector3& origin, const Vector3& dir, float maxT, bool frontOnly, float& t, int& triangle,
               float& u, float& v) const;
  // Triangles whose box meets `box`.
  void Query(const Bounds& box, std::vector<int>& triangles) const;
  void Corners(int triangle, Vector3& a, Vector3& b, Vector3& c) const;
  // The mesh triangle index of a tree triangle (quads count as two).
  int SourceIndex(int triangle) const { return source_[static_cast<std::size_t>(triangle)]; }

 private:
  struct Node {
    Vector3 min, max;
    int left = -1;   // child indices, -1 for a leaf
    int right = -1;
    int first = 0;   // leaf: first triangle in order_
    int count = 0;
  };
  int Build(int first, int count, int depth);

  std::vector<Vector3> vertices_;
  std::vector<int> tris_;       // 3 indices per triangle
  std::vector<int> source_;
  std::vector<int> order_;      // triangle ids, leaves refer to ranges of it
  std::vector<Vector3> centroid_;
  std::vector<Node> nodes_;
};

}  // namespace engine::detail
