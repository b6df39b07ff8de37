// The CGAL side of the mesh booleans: corefinement with exact predicates. Kept in this one file
// so the library's compile cost stays here.
#include "engine/csg/MeshBoolean.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Side_of_triangle_mesh.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/Euler_operations.h>
#include <CGAL/boost/graph/helpers.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <map>
#include <optional>

namespace engine::csg {

// Cuts a target mesh with brush meshes by corefinement and turns the outcome back into engine
// arrays. Subtract checks the input, then flattens target and brushes into two triangle tables in
// target space. BuildMesh makes surface meshes from them whose faces carry an origin, an index
// into a table. During a cut OriginVisitor hands origins on to new faces and counts changes in a
// shared VisitorState. A solid target gets a boolean difference; any other is split along the
// cutter and loses the faces inside. The remaining faces are written through OutputBuilder, while
// errors end in Failure with a copy of the target.
std::size_t MeshData::TriangleCount() const {
  std::size_t count = 0;
  // A leftover of one or two indices is not counted: 7 indices give 2.
  for (const auto& s : subMeshes) count += s.size() / 3;
  return count;
}

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = Kernel::Point_3;
using SurfaceMesh = CGAL::Surface_mesh<Point>;
using VertexIndex = SurfaceMesh::Vertex_index;
using FaceIndex = SurfaceMesh::Face_index;
using OriginMap = SurfaceMesh::Property_map<FaceIndex, int>;
namespace PMP = CGAL::Polygon_mesh_processing;

// Face property: >= 0 is a triangle of the target, < 0 is -1 - (triangle of the brush table).
constexpr const char* kOrigin = "f:origin";

// add_property_map hands back the existing map when the name is already taken, so this serves both
// to create the map and to look it up.
OriginMap Origins(SurfaceMesh& mesh) { return mesh.add_property_map<FaceIndex, int>(kOrigin, -1).first; }

// Lives outside the visitor because the visitor is passed by value: each copy points to this one
// state, which must outlive the cuts.
struct VisitorState {
  const SurfaceMesh* target = nullptr;
  // Origin of the face being split, carried from before_subface_creations to the
  // after_subface_created calls that follow.
  int pending = -1;
  // Only zero or not zero matters. It may count a mere re-triangulation, which Subtract sorts out
  // later by area.
  int changes = 0;
};

// Split faces and faces copied between meshes keep the origin of the face they come from.
struct OriginVisitor : PMP::Corefinement::Default_visitor<SurfaceMesh> {
  VisitorState* state;
  explicit OriginVisitor(VisitorState* s) : state(s) {}

  void before_subface_creations(FaceIndex old, SurfaceMesh& mesh) {
    // Read before the split, since the later callbacks name only the new face and not the one it
    // came from.
    state->pending = Origins(mesh)[old];
    if (&mesh == state->target) ++state->changes;
  }
  void after_subface_created(FaceIndex created, SurfaceMesh& mesh) { Origins(mesh)[created] = state->pending; }
  void after_face_copy(FaceIndex old, const SurfaceMesh& source, FaceIndex created, SurfaceMesh& destination) {
    // The source is const, so its map can only be looked up here, not created as Origins would do.
    auto sourceOrigins = source.property_map<FaceIndex, int>(kOrigin);
    Origins(destination)[created] = sourceOrigins.second ? sourceOrigins.first[old] : -1;
    if (&destination == state->target && &source != state->target) ++state->changes;
  }
};

// One triangle as it came in: corners in target space and per-corner attributes.
struct SourceTriangle {
  std::array<Point, 3> corners;
  std::array<int, 3> vertices{};  // indices into the source's attribute arrays
  int subMesh = 0;
  // Not owned: points at the target or a brush passed to Subtract, which stay in place for the
  // whole call.
  const MeshData* source = nullptr;
};

Point ToPoint(const Vector3& v) { return Point(v.x, v.y, v.z); }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Returns the first problem found, or nullopt. AppendTriangles and Blend index the arrays without
// checks of their own, so this has to run before them.
std::optional<std::string> CheckData(const MeshData& data, const std::string& what) {
  const std::size_t n = data.vertices.size();
  if ((!data.normals.empty() && data.normals.size() != n) || (!data.uv.empty() && data.uv.size() != n) ||
      (!data.uv2.empty() && data.uv2.size() != n))
    return what + ": attribute arrays do not match the " + std::to_string(n) + " vertices";
  for (const Vector3& v : data.vertices)
    if (!Finite(v)) return what + ": a vertex position is not a finite number";
  for (std::size_t s = 0; s < data.subMeshes.size(); ++s) {
    const auto& indices = data.subMeshes[s];
    if (indices.size() % 3 != 0)
      return what + ": submesh " + std::to_string(s) + " is not a list of triangles";
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // value.
    for (int i : indices)
      if (i < 0 || static_cast<std::size_t>(i) >= n)
        return what + ": submesh " + std::to_string(s) + " has index " + std::to_string(i) + " outside the vertices";
  }
  return std::nullopt;
}

// Triangles of the data with corners mapped through toTarget; degenerate ones are left out.
void AppendTriangles(const MeshData& data, const Matrix4x4* toTarget, std::vector<SourceTriangle>& out) {
  for (std::size_t s = 0; s < data.subMeshes.size(); ++s) {
    const auto& indices = data.subMeshes[s];
    // Written as i + 2 < size so that an empty list does not wrap around, as size - 2 would.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      SourceTriangle t;
      t.subMesh = static_cast<int>(s);
      t.source = &data;
      for (int c = 0; c < 3; ++c) {
        t.vertices[c] = indices[i + c];
        const Vector3& p = data.vertices[static_cast<std::size_t>(t.vertices[c])];
        t.corners[c] = ToPoint(toTarget ? toTarget->MultiplyPoint3x4(p) : p);
      }
      // The test is exact and also catches coinciding corners. A triangle skipped here gets no
      // table entry, so it is missing from a changed result too. Origins count table entries, not
      // triangles of the submesh.
      if (CGAL::collinear(t.corners[0], t.corners[1], t.corners[2])) continue;
      out.push_back(t);
    }
  }
}

// Builds a surface mesh of triangles [first, last) of the table; welded by position when weld
// is set. Returns false when welding would make a non-manifold mesh.
bool BuildMesh(const std::vector<SourceTriangle>& table, std::size_t first, std::size_t last, bool brush, bool weld,
               SurfaceMesh& mesh) {
  // Subtract calls this a second time on the same mesh when the target turns out not to be solid,
  // so faces left by the first attempt have to go.
  mesh.clear();
  OriginMap origins = Origins(mesh);
  std::map<Point, VertexIndex> welded;
  auto vertex = [&](const Point& p) {
    if (!weld) return mesh.add_vertex(p);
    // Points are welded only when their coordinates are exactly equal. Corners that differ by the
    // last bit stay apart and leave the mesh open along that edge.
    auto [it, added] = welded.try_emplace(p, VertexIndex());
    if (added) it->second = mesh.add_vertex(p);
    return it->second;
  };
  for (std::size_t i = first; i < last; ++i) {
    const SourceTriangle& t = table[i];
    const FaceIndex f = mesh.add_face(vertex(t.corners[0]), vertex(t.corners[1]), vertex(t.corners[2]));
    // add_face refuses a face that would give an edge a third triangle, or one wound against its
    // neighbour. Without welding each triangle has its own vertices and this does not happen.
    if (f == SurfaceMesh::null_face()) return false;
    // The offset of one keeps brush triangle 0 apart from target triangle 0: brush entry 0 is
    // stored as -1 and entry 5 as -6.
    origins[f] = brush ? -1 - static_cast<int>(i) : static_cast<int>(i);
  }
  return true;
}

// A default box is empty, so an empty range gives a box that overlaps nothing.
CGAL::Bbox_3 Box(const std::vector<SourceTriangle>& table, std::size_t first, std::size_t last) {
  CGAL::Bbox_3 box;
  for (std::size_t i = first; i < last; ++i)
    for (const Point& p : table[i].corners) box += p.bbox();
  return box;
}

double Diagonal(const CGAL::Bbox_3& b) {
  const double dx = b.xmax() - b.xmin(), dy = b.ymax() - b.ymin(), dz = b.zmax() - b.zmin();
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Closed and bounding a volume; then oriented outward. flipped tells whether it was turned.
bool MakeSolid(SurfaceMesh& mesh, const CGAL::Bbox_3& box, bool& flipped) {
  flipped = false;
  // The face count is tested first because a mesh without faces has no border and would pass as
  // closed. Brushes made only of degenerate triangles end here.
  if (mesh.number_of_faces() == 0 || !CGAL::is_closed(mesh)) return false;
  const double volume = PMP::volume(mesh);
  const double d = Diagonal(box);
  // The limit scales with the size of the mesh: a box diagonal of 10 needs a volume above
  // 0.000001. A closed but flat shape fails, and the negated comparison rejects NaN as well.
  if (!(std::abs(volume) > 1e-9 * d * d * d)) return false;
  if (volume < 0) {
    PMP::reverse_face_orientations(mesh);
    flipped = true;
  }
  return true;
}

// Barycentric weights of q on the triangle; exact corners get exact weights.
std::array<double, 3> Weights(const SourceTriangle& t, const Point& q) {
  for (int c = 0; c < 3; ++c)
    if (q == t.corners[c]) {
      std::array<double, 3> w{0, 0, 0};
      w[c] = 1;
      return w;
    }
  // Solves for b and c by dot products, which projects q onto the plane when rounding has put it
  // slightly off. With corners (0,0,0), (2,0,0), (0,2,0) and q (1,0.5,0), denom is 16, b is 8/16
  // and c is 4/16, so the weights are 0.25, 0.5, 0.25.
  const auto v0 = t.corners[1] - t.corners[0], v1 = t.corners[2] - t.corners[0], v2 = q - t.corners[0];
  const double d00 = v0 * v0, d01 = v0 * v1, d11 = v1 * v1, d20 = v2 * v0, d21 = v2 * v1;
  const double denom = d00 * d11 - d01 * d01;
  double b = denom != 0 ? (d11 * d20 - d01 * d21) / denom : 0;
  double c = denom != 0 ? (d00 * d21 - d01 * d20) / denom : 0;
  // Rounding can push q just outside the triangle. Clamping and then scaling keeps all weights in
  // 0 to 1: b and c of 0.6 each become 0.5 each, leaving 0 for the first corner.
  b = std::clamp(b, 0.0, 1.0);
  c = std::clamp(c, 0.0, 1.0);
  if (b + c > 1) {
    const double s = b + c;
    b /= s;
    c /= s;
  }
  return {1 - b - c, b, c};
}

template <class T>
T Blend(const std::vector<T>& values, const std::array<int, 3>& at, const std::array<double, 3>& w) {
  T r{};
  for (int c = 0; c < 3; ++c) r = r + values[static_cast<std::size_t>(at[c])] * static_cast<float>(w[c]);
  // A corner returns its stored value rather than the sum, so an uncut vertex keeps its exact
  // bits.
  if (w[0] == 1) return values[static_cast<std::size_t>(at[0])];
  if (w[1] == 1) return values[static_cast<std::size_t>(at[1])];
  if (w[2] == 1) return values[static_cast<std::size_t>(at[2])];
  return r;
}

// Welds equal output vertices (position and every attribute).
class OutputBuilder {
 public:
  // Keeps a reference to the target, which must outlive the builder; its non-empty arrays decide
  // which attributes are written.
  OutputBuilder(const MeshData& target, std::size_t subMeshCount) : target_(target) {
    mesh_.subMeshes.resize(subMeshCount);
  }

  void Add(int subMesh, const Vector3& p, const Vector3& n, const Vector2& uv, const Vector2& uv2) {
    // Ten values and a constant zero. Corners at one position with different normals or UVs get
    // different keys, so hard edges and UV seams survive.
    const std::array<float, 11> key{p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, uv2.x, uv2.y, 0};
    // The candidate index is the current vertex count, used only if the key is new. Vertices are
    // therefore numbered by first use, and ones that no triangle uses disappear.
    auto [it, added] = index_.try_emplace(key, static_cast<int>(mesh_.vertices.size()));
    if (added) {
      mesh_.vertices.push_back(p);
      if (!target_.normals.empty()) mesh_.normals.push_back(n);
      if (!target_.uv.empty()) mesh_.uv.push_back(uv);
      if (!target_.uv2.empty()) mesh_.uv2.push_back(uv2);
    }
    mesh_.subMeshes[static_cast<std::size_t>(subMesh)].push_back(it->second);
  }

  // Moves the mesh out, so the builder is finished after this call.
  MeshData Take() { return std::move(mesh_); }

 private:
  const MeshData& target_;
  MeshData mesh_;
  std::map<std::array<float, 11>, int> index_;
};

Vector3 ToVector(const Point& p) {
  return Vector3(static_cast<float>(p.x()), static_cast<float>(p.y()), static_cast<float>(p.z()));
}

BooleanResult Failure(const MeshData& target, std::string error) {
  BooleanResult r;
  r.ok = false;
  r.error = std::move(error);
  r.mesh = target;
  return r;
}

}  // namespace

BooleanResult Subtract(const MeshData& target, const Matrix4x4& targetToWorld, const std::vector<Brush>& brushes) {
  if (auto error = CheckData(target, "target")) return Failure(target, *error);
  // The brushes are brought into target space through the inverse, which a flattening matrix does
  // not have.
  if (targetToWorld.Determinant() == 0.0f) return Failure(target, "target: its matrix cannot be inverted");
  const Matrix4x4 worldToTarget = targetToWorld.Inverse();

  std::vector<SourceTriangle> targetTriangles;
  AppendTriangles(target, nullptr, targetTriangles);

  // Brush triangles in target space, one table for all brushes; ranges per brush.
  std::vector<SourceTriangle> brushTriangles;
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  for (std::size_t b = 0; b < brushes.size(); ++b) {
    const std::string name = "brush " + std::to_string(b);
    if (auto error = CheckData(brushes[b].mesh, name)) return Failure(target, *error);
    if (brushes[b].mesh.TriangleCount() == 0) return Failure(target, name + ": no triangles");
    const Matrix4x4 toTarget = worldToTarget * brushes[b].localToWorld;
    const std::size_t first = brushTriangles.size();
    AppendTriangles(brushes[b].mesh, &toTarget, brushTriangles);
    ranges.emplace_back(first, brushTriangles.size());
  }

  BooleanResult result;
  result.ok = true;
  result.mesh = target;
  // With nothing to cut, or nothing to cut with, the target comes back unchanged before the
  // brushes are tested for being solid.
  if (targetTriangles.empty() || brushes.empty()) return result;

  try {
    // Every brush must be a solid, touching or not.
    std::vector<SurfaceMesh> cutters(brushes.size());
    std::vector<bool> touches(brushes.size());
    const CGAL::Bbox_3 targetBox = Box(targetTriangles, 0, targetTriangles.size());
    for (std::size_t b = 0; b < brushes.size(); ++b) {
      const std::string name = "brush " + std::to_string(b);
      const auto [first, last] = ranges[b];
      // Not used for brushes: a mirroring matrix or inward winding is simply corrected by
      // MakeSolid.
      bool flipped = false;
      const CGAL::Bbox_3 box = Box(brushTriangles, first, last);
      if (!BuildMesh(brushTriangles, first, last, true, true, cutters[b]) || !MakeSolid(cutters[b], box, flipped))
        return Failure(target, name + ": not a closed mesh bounding a volume");
      if (PMP::does_self_intersect(cutters[b])) return Failure(target, name + ": the mesh intersects itself");
      touches[b] = CGAL::do_overlap(box, targetBox);
    }
    // Stands after the loop, so a bad brush fails the call even when it is far from the target.
    if (std::none_of(touches.begin(), touches.end(), [](bool t) { return t; })) return result;

    SurfaceMesh mesh;
    bool flipped = false;
    // A closed target that intersects itself also takes the clipping path, because the difference
    // needs a clean solid.
    bool closed = BuildMesh(targetTriangles, 0, targetTriangles.size(), false, true, mesh) &&
                  MakeSolid(mesh, targetBox, flipped) && !PMP::does_self_intersect(mesh);
    if (!closed) {
      // MakeSolid may have turned the mesh before the self-intersection test failed. The rebuild
      // starts from the table in its original winding, so the flag must be reset.
      flipped = false;
      BuildMesh(targetTriangles, 0, targetTriangles.size(), false, false, mesh);
    }

    // Brushes whose boxes are apart share one cutter mesh, so one corefinement serves them all.
    struct Group {
      SurfaceMesh cutter;
      std::vector<CGAL::Bbox_3> boxes;
      std::string names;
    };
    std::vector<Group> groups;
    for (std::size_t b = 0; b < brushes.size(); ++b) {
      if (!touches[b]) continue;
      const CGAL::Bbox_3 box = Box(brushTriangles, ranges[b].first, ranges[b].second);
      auto fits = [&](const Group& g) {
        // Joined brushes must not cross, or the cutter would intersect itself. Each brush takes
        // the first group where its box meets no other: if 0 and 1 overlap and 2 is apart, the
        // groups are 0, 2 and 1, and the first is named "brush 0, 2".
        return std::none_of(g.boxes.begin(), g.boxes.end(), [&](const CGAL::Bbox_3& o) { return CGAL::do_overlap(o, box); });
      };
      auto it = std::find_if(groups.begin(), groups.end(), fits);
      if (it == groups.end()) it = groups.insert(groups.end(), Group{});
      it->cutter.join(cutters[b]);
      it->boxes.push_back(box);
      it->names += (it->names.empty() ? "brush " : ", ") + std::to_string(b);
    }

    VisitorState state;
    state.target = &mesh;
    // mesh is both input and output, so each group cuts what the earlier ones left.
    for (Group& group : groups) {
      const std::size_t before = mesh.number_of_faces();
      SurfaceMesh& cutter = group.cutter;
      if (closed) {
        if (!PMP::corefine_and_compute_difference(
                mesh, cutter, mesh, CGAL::parameters::visitor(OriginVisitor(&state)).throw_on_self_intersection(true),
                CGAL::parameters::throw_on_self_intersection(true)))
          return Failure(target, group.names + ": the difference is not a closed manifold");
      } else {
        // Only the target is split; do_not_modify keeps the cutter as it is for the inside test
        // below.
        PMP::corefine(mesh, cutter, CGAL::parameters::visitor(OriginVisitor(&state)),
                      CGAL::parameters::do_not_modify(true));
        CGAL::Side_of_triangle_mesh<SurfaceMesh, Kernel> inside(cutter);
        std::vector<FaceIndex> drop;
        for (FaceIndex f : mesh.faces()) {
          double x = 0, y = 0, z = 0;
          for (VertexIndex v : CGAL::vertices_around_face(mesh.halfedge(f), mesh)) {
            x += mesh.point(v).x();
            y += mesh.point(v).y();
            z += mesh.point(v).z();
          }
          // After the split no face crosses the cutter's surface, so the centroid decides for the
          // whole face. Faces lying on the surface are kept.
          if (inside(Point(x / 3, y / 3, z / 3)) == CGAL::ON_BOUNDED_SIDE) drop.push_back(f);
        }
        // Faces are gathered first and removed afterwards, since removal would disturb the loop
        // over mesh.faces().
        for (FaceIndex f : drop) CGAL::Euler::remove_face(mesh.halfedge(f), mesh);
        mesh.collect_garbage();
        state.changes += static_cast<int>(drop.size());
      }
      // Catches a difference that only removes faces, such as a brush that swallows the whole
      // target.
      if (mesh.number_of_faces() != before) ++state.changes;
    }
    if (state.changes == 0) return result;

    // Touching brushes only re-triangulate: same faces, same area, nothing of a brush added.
    OriginMap origins = Origins(mesh);
    double keptArea = 0;
    bool brushFaces = false;
    for (FaceIndex f : mesh.faces()) {
      if (origins[f] < 0) brushFaces = true;
      else keptArea += PMP::face_area(f, mesh);
    }
    double targetArea = 0;
    for (const SourceTriangle& t : targetTriangles)
      targetArea += std::sqrt(CGAL::squared_area(t.corners[0], t.corners[1], t.corners[2]));
    // The tolerance is relative: a target area of 4 allows a difference of 0.000000004. Returning
    // here hands back the original triangles instead of the split ones.
    if (!brushFaces && std::abs(keptArea - targetArea) <= 1e-9 * targetArea) return result;

    // Back to engine data: attributes interpolated on each face's source triangle.
    const std::size_t holeSubMesh = target.subMeshes.size();
    // One submesh more than the target has, even if no face ends up in it.
    OutputBuilder out(target, holeSubMesh + 1);
    for (FaceIndex f : mesh.faces()) {
      std::array<Point, 3> p;
      int c = 0;
      for (VertexIndex v : CGAL::vertices_around_face(mesh.halfedge(f), mesh)) {
        // Further vertices are counted but not stored, so a larger face reaches the check below
        // without overrunning the array.
        if (c < 3) p[static_cast<std::size_t>(c)] = mesh.point(v);
        ++c;
      }
      if (c != 3) return Failure(target, "the result has a face that is not a triangle");
      const Vector3 faceNormal = Vector3::Normalize(ToVector(CGAL::ORIGIN + CGAL::cross_product(p[1] - p[0], p[2] - p[0])));
      // Undoes the turn made by MakeSolid, so kept faces come out wound as they were in the
      // target.
      if (flipped) std::swap(p[1], p[2]);
      const int origin = origins[f];
      const bool fromTarget = origin >= 0;
      // Reverses the encoding of BuildMesh: -6 gives entry 5 of the brush table.
      const std::size_t index = static_cast<std::size_t>(fromTarget ? origin : -1 - origin);
      if (index >= (fromTarget ? targetTriangles.size() : brushTriangles.size()))
        return Failure(target, "the result has a face of unknown origin");
      const SourceTriangle& source = fromTarget ? targetTriangles[index] : brushTriangles[index];
      const MeshData& data = *source.source;
      for (const Point& q : p) {
        const auto w = Weights(source, q);
        const Vector3 n = !fromTarget ? faceNormal
                          : data.normals.empty() ? Vector3()
                                                 : Vector3::Normalize(Blend(data.normals, source.vertices, w));
        const Vector2 uv = data.uv.empty() ? Vector2() : Blend(data.uv, source.vertices, w);
        const Vector2 uv2 = data.uv2.empty() ? Vector2() : Blend(data.uv2, source.vertices, w);
        out.Add(fromTarget ? source.subMesh : static_cast<int>(holeSubMesh), ToVector(q), n, uv, uv2);
      }
    }
    result.mesh = out.Take();
    // Also set when nothing is left of the target; the mesh then has no vertices and only empty
    // submeshes.
    result.changed = true;
    return result;
  } catch (const std::exception& e) {
    // The cuts work on a local mesh, so the target is still intact and can be returned as it came.
    return Failure(target, std::string("the boolean failed: ") + e.what());
  } catch (...) {
    return Failure(target, "the boolean failed");
  }
}

}  // namespace engine::csg
