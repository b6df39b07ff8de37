/*
 * Sorts a mesh's triangles into a binary tree of bounding boxes and walks it to answer ray and box
 * queries. The constructor flattens the submeshes into one index list, computes a centroid for
 * every triangle and lets Build split them recursively; leaves then refer to ranges of a shared
 * order array instead of holding triangles themselves. Raycast and Query both descend from node 0
 * with an explicit stack, skip nodes whose box misses, and do their work at the leaves.
 */
#include "engine/physics/detail/TriangleTree.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace engine::detail {

namespace {
constexpr int kLeafSize = 4;

bool RayBox(const Vector3& o, const Vector3& inv, const Vector3& mn, const Vector3& mx, float maxT, float& tEntry) {
  float t0 = 0.0f, t1 = maxT;
  for (int i = 0; i < 3; ++i) {
    // A zero direction component has an infinite inverse. With the origin between the planes the
    // slab then runs from -infinity to +infinity and sets no limit; outside them both values are
    // the same infinity and the box is missed.
    float a = (mn[i] - o[i]) * inv[i], b = (mx[i] - o[i]) * inv[i];
    if (std::isnan(a)) a = -Mathf::kInfinity;  // ray on the slab plane, parallel to it
    if (std::isnan(b)) b = Mathf::kInfinity;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  tEntry = t0;
  return true;
}
}  // namespace

TriangleTree::TriangleTree(const Mesh& mesh) : vertices_(mesh.GetVertices()) {
  int sourceIndex = 0;
  for (int s = 0; s < mesh.GetSubMeshCount(); ++s) {
    const std::vector<int> idx = mesh.GetIndices(s);
    const MeshTopology topo = mesh.GetTopology(s);
    if (topo == MeshTopology::Triangles) {
      for (std::size_t i = 0; i + 2 < idx.size(); i += 3, ++sourceIndex) {
        tris_.insert(tris_.end(), {idx[i], idx[i + 1], idx[i + 2]});
        source_.push_back(sourceIndex);
      }
    } else if (topo == MeshTopology::Quads) {
      for (std::size_t i = 0; i + 3 < idx.size(); i += 4, ++sourceIndex) {
        // A quad 0 1 2 3 becomes the triangles 0 1 2 and 0 2 3, and both carry the quad's one
        // source number. Other topologies add nothing and do not advance the counter.
        tris_.insert(tris_.end(), {idx[i], idx[i + 1], idx[i + 2], idx[i], idx[i + 2], idx[i + 3]});
        source_.push_back(sourceIndex);
        source_.push_back(sourceIndex);
      }
    }
  }
  const int n = static_cast<int>(TriangleCount());
  order_.resize(static_cast<std::size_t>(n));
  centroid_.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    order_[static_cast<std::size_t>(i)] = i;
    Vector3 a, b, c;
    Corners(i, a, b, c);
    centroid_[static_cast<std::size_t>(i)] = (a + b + c) / 3.0f;
  }
  nodes_.reserve(static_cast<std::size_t>(2 * n / kLeafSize + 2));
  if (n > 0) Build(0, n, 0);
  // Centroids only steer the splitting, so they are dropped once the tree stands.
  centroid_ = {};
}

void TriangleTree::Corners(int t, Vector3& a, Vector3& b, Vector3& c) const {
  const std::size_t k = static_cast<std::size_t>(t) * 3;
  a = vertices_[static_cast<std::size_t>(tris_[k])];
  b = vertices_[static_cast<std::size_t>(tris_[k + 1])];
  c = vertices_[static_cast<std::size_t>(tris_[k + 2])];
}

int TriangleTree::Build(int first, int count, int depth) {
  // Nodes are addressed by index throughout, because the recursive calls append to nodes_ and may
  // move its storage, which would leave a reference dangling.
  const int index = static_cast<int>(nodes_.size());
  nodes_.emplace_back();
  Vector3 mn = Vector3::PositiveInfinity(), mx = Vector3::NegativeInfinity();
  Vector3 cmn = mn, cmx = mx;
  for (int i = first; i < first + count; ++i) {
    const int t = order_[static_cast<std::size_t>(i)];
    Vector3 a, b, c;
    Corners(t, a, b, c);
    mn = Vector3::Min(mn, Vector3::Min(a, Vector3::Min(b, c)));
    mx = Vector3::Max(mx, Vector3::Max(a, Vector3::Max(b, c)));
    cmn = Vector3::Min(cmn, centroid_[static_cast<std::size_t>(t)]);
    cmx = Vector3::Max(cmx, centroid_[static_cast<std::size_t>(t)]);
  }
  nodes_[static_cast<std::size_t>(index)].min = mn;
  nodes_[static_cast<std::size_t>(index)].max = mx;
  if (count <= kLeafSize || depth > 60) {
    nodes_[static_cast<std::size_t>(index)].first = first;
    nodes_[static_cast<std::size_t>(index)].count = count;
    return index;
  }
  // The split follows the spread of the centroids, not of the triangle boxes, so one long triangle
  // does not choose the axis by its size alone.
  const Vector3 ext = cmx - cmn;
  const int axis = ext.x >= ext.y && ext.x >= ext.z ? 0 : (ext.y >= ext.z ? 1 : 2);
  // Halving by count leaves both sides non-empty even when all centroids coincide: 9 triangles
  // become 4 and 5, and the 5 become 2 and 3.
  const int half = count / 2;
  auto begin = order_.begin() + first;
  std::nth_element(begin, begin + half, begin + count, [&](int a, int b) {
    return centroid_[static_cast<std::size_t>(a)][axis] < centroid_[static_cast<std::size_t>(b)][axis];
  });
  const int left = Build(first, half, depth + 1);
  const int right = Build(first + half, count - half, depth + 1);
  nodes_[static_cast<std::size_t>(index)].left = left;
  nodes_[static_cast<std::size_t>(index)].right = right;
  return index;
}

bool TriangleTree::Raycast(const Vector3& o, const Vector3& d, float maxT, bool frontOnly, float& tOut, int& triOut,
                           float& uOut, float& vOut) const {
  if (nodes_.empty()) return false;
  const Vector3 inv{1.0f / d.x, 1.0f / d.y, 1.0f / d.z};
  float best = maxT;
  bool hit = false;
  int stack[128];
  int sp = 0;
  stack[sp++] = 0;
  while (sp > 0) {
    const Node& node = nodes_[static_cast<std::size_t>(stack[--sp])];
    float entry;
    // The best hit so far is the far limit, so nodes that start beyond it drop out.
    if (!RayBox(o, inv, node.min, node.max, best, entry)) continue;
    if (node.left < 0) {
      for (int i = node.first; i < node.first + node.count; ++i) {
        const int t = order_[static_cast<std::size_t>(i)];
        Vector3 a, b, c;
        Corners(t, a, b, c);
        // Moller-Trumbore; the face normal Cross(b - a, c - a) points to the front side.
        const Vector3 e1 = b - a, e2 = c - a;
        const Vector3 p = Vector3::Cross(d, e2);
        const float det = Vector3::Dot(e1, p);
        // det = -Dot(d, Cross(e1, e2)): positive when the ray meets the front side.
        if (frontOnly ? det <= 1e-12f : std::fabs(det) <= 1e-12f) continue;
        const float invDet = 1.0f / det;
        const Vector3 s = o - a;
        // u and v weigh corners b and c: the hit is a + e1 * u + e2 * v, which lies in the
        // triangle while both are non-negative and their sum is at most 1.
        const float u = Vector3::Dot(s, p) * invDet;
        if (u < 0.0f || u > 1.0f) continue;
        const Vector3 q = Vector3::Cross(s, e1);
        const float v = Vector3::Dot(d, q) * invDet;
        if (v < 0.0f || u + v > 1.0f) continue;
        const float tt = Vector3::Dot(e2, q) * invDet;
        if (tt < 0.0f || tt > best) continue;
        best = tt;
        hit = true;
        triOut = t;
        uOut = u;
        vOut = v;
      }
      continue;
    }
    if (sp + 2 <= 128) {
      stack[sp++] = node.right;
      stack[sp++] = node.left;
    }
  }
  if (hit) tOut = best;
  return hit;
}

}  // namespace engine::detail

namespace engine::detail {

void TriangleTree::Query(const Bounds& box, std::vector<int>& out) const {
  if (nodes_.empty()) return;
  const Vector3 mn = box.min(), mx = box.max();
  int stack[128];
  int sp = 0;
  stack[sp++] = 0;
  while (sp > 0) {
    const Node& node = nodes_[static_cast<std::size_t>(stack[--sp])];
    if (node.min.x > mx.x || node.max.x < mn.x || node.min.y > mx.y || node.max.y < mn.y || node.min.z > mx.z ||
        node.max.z < mn.z)
      continue;
    if (node.left < 0) {
      // Leaves are added whole and out is not cleared first: callers receive candidates, and the
      // own box of some may miss the query box.
      for (int i = node.first; i < node.first + node.count; ++i) out.push_back(order_[static_cast<std::size_t>(i)]);
    } else if (sp + 2 <= 128) {
      stack[sp++] = node.right;
      stack[sp++] = node.left;
    }
  }
}

}  // namespace engine::detail
