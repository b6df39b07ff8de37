/*
 * Cuts box-shaped brushes out of walls and flat sheets and checks what is left by measuring it.
 * The tests build a target and brushes, pass them to Subtract with their placements, and look at
 * ok and changed before the mesh. Expected volumes and areas are worked out by hand from the box
 * sizes, while the helpers compute the real ones from the triangles. In a cut mesh, submesh 0
 * holds what remains of the target's surface and submesh 1 the faces made by the cut. The last
 * test carries such a result into an engine Mesh.
 */
#include "engine/csg/MeshBoolean.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "tests/support/BoxMesh.h"
#include "tests/support/LogCapture.h"

namespace engine::csg {
namespace {

using test_support::BoxMesh;

// A flat wall side at z = 0: columns quads over x in [0, width], UV1 in metres, UV2 in 0..1.
MeshData QuadStrip(int columns, float width, float height) {
  // Vertices go in pairs, the bottom one of column i at 2i and the top one at 2i + 1. With 3
  // columns that is 8 vertices, and the first quad is a=0, b=1, c=3, d=2. The order a, b, c winds
  // the triangle towards -z, in agreement with the normals.
  MeshData m;
  m.subMeshes.resize(1);
  for (int i = 0; i <= columns; ++i)
    for (float y : {0.0f, height}) {
      const float x = width * static_cast<float>(i) / static_cast<float>(columns);
      m.vertices.emplace_back(x, y, 0.0f);
      m.normals.emplace_back(0.0f, 0.0f, -1.0f);
      m.uv.emplace_back(x, y);
      m.uv2.emplace_back(x / width, y / height);
    }
  for (int i = 0; i < columns; ++i) {
    const int a = 2 * i, b = a + 1, c = a + 3, d = a + 2;
    for (int k : {a, b, c, a, c, d}) m.subMeshes[0].push_back(k);
  }
  return m;
}

// `i` is the place of a triangle's first index in `s`, not a triangle number; the caller makes
// sure that i + 2 is still inside.
std::array<Vector3, 3> Corners(const MeshData& m, const std::vector<int>& s, std::size_t i) {
  return {m.vertices[static_cast<std::size_t>(s[i])], m.vertices[static_cast<std::size_t>(s[i + 1])],
          m.vertices[static_cast<std::size_t>(s[i + 2])]};
}

// Adds up the signed tetrahedra between the origin and each triangle. The parts outside the solid
// cancel only when the mesh is closed and wound one way, so the sum means nothing for an open
// strip.
double Volume(const MeshData& m) {
  double v = 0;
  for (const auto& s : m.subMeshes)
    for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
      const auto [a, b, c] = Corners(m, s, i);
      v += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0;
    }
  return v;
}

double Area(const MeshData& m, std::size_t subMesh) {
  double area = 0;
  const auto& s = m.subMeshes[subMesh];
  for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
    const auto [a, b, c] = Corners(m, s, i);
    area += Vector3::Cross(b - a, c - a).Magnitude() / 2.0;
  }
  return area;
}

// Every directed edge (by position) appears once and has its reverse.
bool Watertight(const MeshData& m) {
  using Key = std::array<float, 3>;
  // Keyed by exact position, not by vertex index, so that faces which meet at an edge but have
  // their own vertices there still count as joined. Positions that differ in the last bit count as
  // a gap.
  std::map<std::pair<Key, Key>, int> edges;
  auto key = [](const Vector3& v) { return Key{v.x, v.y, v.z}; };
  for (const auto& s : m.subMeshes)
    for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
      const auto c = Corners(m, s, i);
      for (int k = 0; k < 3; ++k) ++edges[{key(c[k]), key(c[(k + 1) % 3])}];
    }
  for (const auto& [e, count] : edges) {
    auto back = edges.find({e.second, e.first});
    if (count != 1 || back == edges.end() || back->second != 1) return false;
  }
  // A mesh without triangles would pass the loop above, so it is turned down here.
  return !edges.empty();
}

// With the identity placement the corners are world coordinates; tests that replace localToWorld
// afterwards turn them into local ones.
Brush BoxBrush(const Vector3& lo, const Vector3& hi) { return Brush{BoxMesh(lo, hi), Matrix4x4::Identity()}; }

TEST(MeshBooleanTest, BoxMinusBrushThroughItLeavesAWatertightHoleInTheSecondSubmesh) {
  const MeshData wall = BoxMesh(Vector3(0, 0, 0), Vector3(3, 2, 0.2f));
  const BooleanResult r = Subtract(wall, Matrix4x4::Identity(), {BoxBrush(Vector3(1, 0.5f, -1), Vector3(2, 1.5f, 1))});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.changed);
  ASSERT_EQ(r.mesh.subMeshes.size(), 2u);
  // The wall holds 3 x 2 x 0.2 = 1.2, and the opening takes 1 x 1 x 0.2 = 0.2 of it; the brush's
  // length beyond the wall does not count.
  EXPECT_NEAR(Volume(r.mesh), 1.2 - 0.2, 1e-5);
  EXPECT_TRUE(Watertight(r.mesh));
  // The four reveal faces of the opening, 1 x 0.2 each, face the opening's axis.
  EXPECT_NEAR(Area(r.mesh, 1), 4 * 0.2, 1e-5);
  const auto& hole = r.mesh.subMeshes[1];
  for (int i : hole) {
    const Vector3 p = r.mesh.vertices[static_cast<std::size_t>(i)];
    const Vector3 n = r.mesh.normals[static_cast<std::size_t>(i)];
    EXPECT_TRUE(p.x >= 1 - 1e-5f && p.x <= 2 + 1e-5f && p.y >= 0.5f - 1e-5f && p.y <= 1.5f + 1e-5f);
    EXPECT_NEAR(n.z, 0.0f, 1e-5f);
    // The vector runs from the vertex to the opening's axis at the same depth. On the side x = 1 a
    // normal of (1, 0, 0) gives 0.5; a face turned into the wall would give -0.5.
    EXPECT_GT(Vector3::Dot(n, Vector3(1.5f, 1.0f, p.z) - p), 0.0f);
  }
  // Uncut faces keep their attributes: the top face stays flat up with its own UVs.
  for (std::size_t v = 0; v < r.mesh.vertices.size(); ++v)
    if (r.mesh.vertices[v].y == 2.0f && r.mesh.normals[v].y == 1.0f) {
      EXPECT_TRUE(r.mesh.uv[v].x == 0.0f || r.mesh.uv[v].x == 1.0f);
      EXPECT_TRUE(r.mesh.uv2[v].y == 0.0f || r.mesh.uv2[v].y == 0.5f);
    }
}

TEST(MeshBooleanTest, OpenStripIsClippedAndKeepsItsUVs) {
  const MeshData side = QuadStrip(3, 3.0f, 2.0f);
  // The side sits at x + 10 in the world; the window brush is given in world space.
  const Matrix4x4 place = Matrix4x4::Translate(Vector3(10, 0, 0));
  // Centred on its own origin, 0.6 wide and 1 high. Moved to x = 11.5 in the world it covers 1.2
  // to 1.8 in the strip's own space, which is the space the result is checked in.
  Brush window = BoxBrush(Vector3(-0.3f, -0.5f, -0.5f), Vector3(0.3f, 0.5f, 0.5f));
  window.localToWorld = Matrix4x4::Translate(Vector3(11.5f, 1.0f, 0.0f));
  const BooleanResult r = Subtract(side, place, {window});
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_TRUE(r.changed);
  ASSERT_EQ(r.mesh.subMeshes.size(), 2u);
  // A sheet has no thickness, so the cut makes no reveal faces, yet the second submesh is still
  // there.
  EXPECT_TRUE(r.mesh.subMeshes[1].empty());
  EXPECT_NEAR(Area(r.mesh, 0), 6.0 - 0.6, 1e-5);

  std::map<std::array<float, 3>, std::size_t> original;
  for (std::size_t v = 0; v < side.vertices.size(); ++v)
    original[{side.vertices[v].x, side.vertices[v].y, side.vertices[v].z}] = v;
  int kept = 0;
  for (std::size_t v = 0; v < r.mesh.vertices.size(); ++v) {
    const Vector3 p = r.mesh.vertices[v];
    EXPECT_FALSE(p.x > 1.2f + 1e-4f && p.x < 1.8f - 1e-4f && p.y > 0.5f + 1e-4f && p.y < 1.5f - 1e-4f);
    EXPECT_EQ(p.z, 0.0f);
    auto it = original.find({p.x, p.y, p.z});
    if (it != original.end()) {
      ++kept;
      // Bit for bit, not within a tolerance.
      EXPECT_TRUE(r.mesh.uv[v].x == side.uv[it->second].x && r.mesh.uv[v].y == side.uv[it->second].y);
      EXPECT_TRUE(r.mesh.uv2[v].x == side.uv2[it->second].x && r.mesh.uv2[v].y == side.uv2[it->second].y);
      EXPECT_EQ(r.mesh.normals[v].z, side.normals[it->second].z);
    } else {
      // New vertices: UVs interpolated on their source face, so still linear in the position.
      EXPECT_NEAR(r.mesh.uv[v].x, p.x, 1e-5f);
      EXPECT_NEAR(r.mesh.uv[v].y, p.y, 1e-5f);
      EXPECT_TRUE(r.mesh.uv2[v].x >= 0 && r.mesh.uv2[v].x <= 1 && r.mesh.uv2[v].y >= 0 && r.mesh.uv2[v].y <= 1);
      EXPECT_NEAR(r.mesh.normals[v].z, -1.0f, 1e-6f);
    }
  }
  // Three columns give 4 x 2 source vertices; none lies in the window, so each must come back, and
  // just once.
  EXPECT_EQ(kept, 8);
}

TEST(MeshBooleanTest, TwoSidedSheetLosesTheSameHoleOnBothSides) {
  // A room-plane-like sheet: the strip and its back face over the same vertices, turned about
  // y by 90 degrees together with the brush.
  MeshData sheet = QuadStrip(3, 3.0f, 2.0f);
  const std::vector<int> front = sheet.subMeshes[0];
  // Swapping the last two corners turns the triangle round. The loop walks the copy `front`, as
  // the list it came from grows meanwhile.
  for (std::size_t i = 0; i < front.size(); i += 3)
    for (int k : {0, 2, 1}) sheet.subMeshes[0].push_back(front[i + static_cast<std::size_t>(k)]);
  const Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
  Brush window = BoxBrush(Vector3(1.2f, 0.5f, -0.5f), Vector3(1.8f, 1.5f, 0.5f));
  window.localToWorld = turn;
  const BooleanResult r = Subtract(sheet, turn, {window});
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_TRUE(r.changed);
  // Each side loses 0.6 x 1 of its 3 x 2, so the two keep 10.8 together.
  EXPECT_NEAR(Area(r.mesh, 0), 2 * (6.0 - 0.6), 1e-4);
  EXPECT_TRUE(r.mesh.subMeshes[1].empty());
  // Half the triangles face each way.
  int forward = 0, backward = 0;
  const auto& s0 = r.mesh.subMeshes[0];
  for (std::size_t i = 0; i < s0.size(); i += 3) {
    // The sign of the cross product's z tells the sides apart: negative is the strip's own
    // winding, positive the reversed copy.
    const auto [a, b, c] = Corners(r.mesh, s0, i);
    (Vector3::Cross(b - a, c - a).z < 0 ? forward : backward) += 1;
  }
  EXPECT_GT(forward, 0);
  EXPECT_EQ(forward, backward);
}

TEST(MeshBooleanTest, BrushThatMissesLeavesTheMeshAsItWas) {
  const MeshData wall = BoxMesh(Vector3(0, 0, 0), Vector3(3, 2, 0.2f));
  // The second brush begins at x = 3, just where the wall ends: they share a plane but no volume.
  // A miss is a success with changed left false, and no empty second submesh is added.
  const struct {
    const char* name;
    Vector3 lo, hi;
  } cases[] = {
      {"far away", Vector3(10, 10, 10), Vector3(11, 11, 11)},
      {"boxes overlap, solids do not", Vector3(3.0f, 0.5f, -1), Vector3(4, 1.5f, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BooleanResult r = Subtract(wall, Matrix4x4::Identity(), {BoxBrush(c.lo, c.hi)});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(r.mesh.vertices, wall.vertices);
    EXPECT_EQ(r.mesh.uv, wall.uv);
    EXPECT_EQ(r.mesh.subMeshes, wall.subMeshes);
  }
}

TEST(MeshBooleanTest, BadInputFailsWithAClearErrorAndKeepsTheTarget) {
  const MeshData wall = BoxMesh(Vector3(0, 0, 0), Vector3(3, 2, 0.2f));
  const MeshData good = BoxMesh(Vector3(1, 0.5f, -1), Vector3(2, 1.5f, 1));
  MeshData open = good;
  // Six indices are two triangles, so the box is left with a gap in its surface.
  open.subMeshes[0].resize(open.subMeshes[0].size() - 6);
  MeshData flat = good;
  for (Vector3& v : flat.vertices) v.z = 0.1f;
  MeshData badIndex = good;
  badIndex.subMeshes[0][4] = 999;
  MeshData badUv = good;
  badUv.uv.pop_back();
  // Two overlapping boxes in one mesh: closed, with volume, but crossing itself.
  MeshData crossing = good;
  const MeshData other = BoxMesh(Vector3(1.5f, 1, -0.5f), Vector3(2.5f, 2, 0.5f));
  // The offset is the vertex count before the other box is added, so the indices must be copied
  // before the vertices are inserted.
  for (int i : other.subMeshes[0]) crossing.subMeshes[0].push_back(i + static_cast<int>(crossing.vertices.size()));
  crossing.vertices.insert(crossing.vertices.end(), other.vertices.begin(), other.vertices.end());
  crossing.normals.insert(crossing.normals.end(), other.normals.begin(), other.normals.end());
  crossing.uv.insert(crossing.uv.end(), other.uv.begin(), other.uv.end());
  crossing.uv2.insert(crossing.uv2.end(), other.uv2.begin(), other.uv2.end());
  MeshData badTarget = wall;
  // One index too many leaves a count that does not divide by three.
  badTarget.subMeshes[0].push_back(0);

  const struct {
    const char* name;
    const MeshData* target;
    MeshData brush;
    const char* error;
  } cases[] = {
      {"no triangles", &wall, MeshData{}, "brush 1: no triangles"},
      {"open brush", &wall, open, "brush 1: not a closed mesh"},
      {"flat brush", &wall, flat, "brush 1: not a closed mesh"},
      {"index outside", &wall, badIndex, "brush 1: submesh 0 has index 999"},
      {"attribute count", &wall, badUv, "brush 1: attribute arrays"},
      {"crossing itself", &wall, crossing, "brush 1: the mesh intersects itself"},
      {"target not triangles", &badTarget, good, "target: submesh 0 is not a list of triangles"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A good brush goes first, so the faulty one has index 1, as the messages say. It also shows
    // that the target comes back whole even though another brush in the call could have cut it.
    const BooleanResult r = Subtract(*c.target, Matrix4x4::Identity(), {Brush{good, Matrix4x4::Identity()}, Brush{c.brush, Matrix4x4::Identity()}});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.changed);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    EXPECT_EQ(r.mesh.vertices, c.target->vertices);
    EXPECT_EQ(r.mesh.subMeshes, c.target->subMeshes);
  }
}

TEST(MeshBooleanTest, SeveralBrushesAtOnceCutTheirUnion) {
  const MeshData wall = BoxMesh(Vector3(0, 0, 0), Vector3(10, 3, 0.2f));
  std::vector<Brush> brushes;
  for (int i = 0; i < 3; ++i) {
    const float x = 0.5f + 2.0f * static_cast<float>(i);
    brushes.push_back(BoxBrush(Vector3(x, 1, -1), Vector3(x + 1, 2, 1)));
  }
  // Two overlapping brushes: their union is a 2 x 1 opening.
  brushes.push_back(BoxBrush(Vector3(7, 1, -1), Vector3(8.5f, 2, 1)));
  // The two share x from 7.5 to 8.5. Taken one by one they would remove 3 square metres of wall
  // face, but their union removes 2.
  brushes.push_back(BoxBrush(Vector3(7.5f, 1, -1), Vector3(9, 2, 1)));
  // One that misses.
  brushes.push_back(BoxBrush(Vector3(20, 1, -1), Vector3(21, 2, 1)));
  const BooleanResult r = Subtract(wall, Matrix4x4::Identity(), brushes);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.changed);
  EXPECT_NEAR(Volume(r.mesh), (30.0 - 3.0 - 2.0) * 0.2, 1e-4);
  EXPECT_TRUE(Watertight(r.mesh));
  // Each single opening has a perimeter of 4 and the joined one 2 x (2 + 1) = 6. Walls left
  // standing between the overlapping brushes would make the area larger.
  EXPECT_NEAR(Area(r.mesh, 1), (3 * 4 + 6) * 0.2, 1e-4);
}

TEST(MeshBooleanTest, ResultGoesIntoAnEngineMeshWithTwoSubmeshes) {
  Mesh mesh("side");
  const MeshData wall = BoxMesh(Vector3(0, 0, 0), Vector3(3, 2, 0.2f));
  ASSERT_TRUE(ToMesh(wall, mesh));
  const MeshData back = FromMesh(mesh);
  EXPECT_EQ(back.vertices, wall.vertices);
  EXPECT_EQ(back.subMeshes, wall.subMeshes);

  const BooleanResult r = Subtract(back, Matrix4x4::Identity(), {BoxBrush(Vector3(1, 0.5f, -1), Vector3(2, 1.5f, 1))});
  ASSERT_TRUE(r.ok) << r.error;
  // The same mesh is filled again, now going from the wall's submeshes to the two of the cut
  // result.
  ASSERT_TRUE(ToMesh(r.mesh, mesh));
  EXPECT_EQ(mesh.GetSubMeshCount(), 2);
  EXPECT_EQ(mesh.GetVertexCount(), r.mesh.vertices.size());
  EXPECT_EQ(mesh.GetTriangles(1).size(), r.mesh.subMeshes[1].size());
  EXPECT_EQ(mesh.GetUV2().size(), r.mesh.vertices.size());

  MeshData broken = r.mesh;
  // Three indices are added so that the list is still made of whole triangles and the index out of
  // range is the only thing wrong.
  broken.subMeshes[1].push_back(100000);
  broken.subMeshes[1].push_back(0);
  broken.subMeshes[1].push_back(1);
  testing_support::LogCapture log;
  EXPECT_FALSE(ToMesh(broken, mesh));
  EXPECT_TRUE(log.Has(LogType::Error, "index 100000 is outside"));
  EXPECT_EQ(mesh.GetVertexCount(), r.mesh.vertices.size());
}

}  // namespace
}  // namespace engine::csg
