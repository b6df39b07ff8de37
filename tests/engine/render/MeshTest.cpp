/*
 * Checks mesh geometry from end to end: normals, bounds and index validation, the 16-bit vertex
 * limit, combining, copying, reordering, skinning, and the built-in primitives. Meshes are assets
 * that belong to the current world, so the fixture's world has to exist before a test creates one
 * and frees what is left at the end. Refusals are checked in pairs: the call returns false and
 * logs an error, and the mesh keeps what it had. Front faces are clockwise throughout, and several
 * expected normals depend on that.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

using namespace engine;
using testing_support::LogCapture;

namespace {

using testing_support::ExpectNear;

// One triangle in the z = 0 plane, wound clockwise for a viewer at negative z. The index checks
// and the mirror test depend on this winding and on the index order 0, 1, 2.
Mesh* Triangle(const char* name = "tri") {
  Mesh* m = Mesh::Create(name);
  m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  m->SetTriangles({0, 1, 2});
  return m;
}

class MeshTest : public ::testing::Test {
 protected:
  World world;
};

TEST_F(MeshTest, NormalsFollowClockwiseFrontFacesAndBoundsCoverUsedVertices) {
  Mesh* m = Triangle();
  m->RecalculateNormals();
  ASSERT_EQ(m->GetNormals().size(), 3u);
  // Clockwise as seen from -z, so the front faces a viewer looking down +z.
  for (const Vector3& n : m->GetNormals()) ExpectNear(n, {0, 0, -1});
  ExpectNear(m->GetBounds().min(), {0, 0, 0});
  ExpectNear(m->GetBounds().max(), {1, 1, 0});

  Mesh* quad = Mesh::Create("quad");
  quad->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
  ASSERT_TRUE(quad->SetIndices({0, 1, 2, 3}, MeshTopology::Quads, 0));
  quad->RecalculateNormals();
  for (const Vector3& n : quad->GetNormals()) ExpectNear(n, {0, 1, 0});
  // Quads are not split into triangles, so a mesh with nothing but a quad submesh reports no
  // triangle indices.
  EXPECT_TRUE(quad->GetTriangles().empty());
  EXPECT_EQ(quad->GetTopology(0), MeshTopology::Quads);
}

TEST_F(MeshTest, BoundsAreComputedAgainAfterEveryChangeOfTheGeometryOrAHandSetBox) {
  Mesh* m = Triangle();
  m->RecalculateBounds();
  ExpectNear(m->GetBounds().max(), {1, 1, 0});
  // Bounds takes a centre and a full size, so a size of 10 reaches 5 from the centre.
  m->SetBounds(Bounds({0, 0, 0}, {10, 10, 10}));
  ExpectNear(m->GetBounds().max(), {5, 5, 5});  // a box set by hand stays until asked again
  m->RecalculateBounds();
  ExpectNear(m->GetBounds().max(), {1, 1, 0});  // asked again after a hand-set box
  // The cases run one after another on the same mesh. In "triangles" the vertex (7, 7, 7) starts
  // to count once an index refers to it, and clearing then leaves an empty box at the origin.
  struct Case {
    const char* change;
    std::function<void(Mesh&)> apply;
    Vector3 max;
  } cases[] = {
      {"vertices", [](Mesh& mesh) { mesh.SetVertices({{0, 0, 0}, {0, 2, 0}, {3, 0, 0}}); }, {3, 2, 0}},
      {"triangles", [](Mesh& mesh) {
         mesh.SetVertices({{0, 0, 0}, {0, 2, 0}, {3, 0, 0}, {7, 7, 7}});
         mesh.SetTriangles({0, 1, 3});
       }, {7, 7, 7}},
      {"cleared", [](Mesh& mesh) { mesh.Clear(false); }, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply(*m);
    m->RecalculateBounds();
    ExpectNear(m->GetBounds().max(), c.max);
    // Calling it again without a change must not alter the result, whether or not the box is
    // computed anew.
    m->RecalculateBounds();  // unchanged: the same box
    ExpectNear(m->GetBounds().max(), c.max);
  }
}

TEST_F(MeshTest, BadIndexListsAreRefusedAndLogged) {
  struct Case {
    const char* name;
    std::vector<int> indices;
    MeshTopology topology;
    int subMesh;
    const char* log;
  } cases[] = {
      {"index past the vertices", {0, 1, 3}, MeshTopology::Triangles, 0, "outside"},
      {"negative index", {0, -1, 2}, MeshTopology::Triangles, 0, "outside"},
      {"partial triangle", {0, 1}, MeshTopology::Triangles, 0, "whole number"},
      {"partial quad", {0, 1, 2}, MeshTopology::Quads, 0, "whole number"},
      {"missing submesh", {0, 1, 2}, MeshTopology::Triangles, 3, "out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The mesh is built before the log capture starts, so just the messages of the refused call
    // are caught.
    Mesh* m = Triangle();
    LogCapture log;
    EXPECT_FALSE(m->SetIndices(c.indices, c.topology, c.subMesh));
    EXPECT_TRUE(log.Has(LogType::Error, c.log));
    // A refused list must leave the old one whole, not partly overwritten. The last case asks for
    // submesh 3 of a mesh that has one.
    EXPECT_EQ(m->GetTriangles(0), (std::vector<int>{0, 1, 2}));
  }
}

TEST_F(MeshTest, SixteenBitMeshesHoldAtMost65535Vertices) {
  Mesh* m = Mesh::Create("big");
  EXPECT_EQ(m->GetIndexFormat(), IndexFormat::UInt16);
  EXPECT_TRUE(m->SetVertices(std::vector<Vector3>(kMaxVertices16)));
  {
    LogCapture log;
    EXPECT_FALSE(m->SetVertices(std::vector<Vector3>(kMaxVertices16 + 1)));
    EXPECT_TRUE(log.Has(LogType::Error, "16-bit"));
    // The list that was too long is refused as a whole: the count stays at the limit and the
    // vertices are not cut short.
    EXPECT_EQ(m->GetVertexCount(), kMaxVertices16);
  }
  ASSERT_TRUE(m->SetIndexFormat(IndexFormat::UInt32));
  EXPECT_TRUE(m->SetVertices(std::vector<Vector3>(kMaxVertices16 + 1)));
  LogCapture log;
  // The mesh now holds one vertex more than 16 bits allow, so going back to the narrow format is
  // refused and the wide one stays.
  EXPECT_FALSE(m->SetIndexFormat(IndexFormat::UInt16));
  EXPECT_EQ(m->GetIndexFormat(), IndexFormat::UInt32);
}

TEST_F(MeshTest, CombineCountsSubmeshesAndMatrices) {
  Mesh* cube = PrimitiveMesh::Get(PrimitiveType::Cube);
  Mesh* two = Mesh::Create("two");
  // Six vertices in two submeshes of three each. Each submesh uses half of the vertices, which
  // matters for the counts below.
  two->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}});
  two->SetSubMeshCount(2);
  two->SetTriangles({0, 1, 2}, 0);
  two->SetTriangles({3, 4, 5}, 1);
  const Matrix4x4 moved = Matrix4x4::Translate({10, 0, 0});
  // Submesh 1 is listed before submesh 0 on purpose: the output follows the order of the entries,
  // not the numbering in the source.
  const std::vector<CombineInstance> entries = {{cube, 0, Matrix4x4::Identity()}, {two, 1, moved}, {two, 0, moved}};

  // Each entry brings all vertices of its mesh, even if its submesh uses half of them: 24 + 6 + 6
  // = 36. Indices come from the chosen submesh alone: 36 + 3 + 3 = 42. With matrices the largest x
  // is 1 + 10 = 11; without them it is 1, as the cube ends at 0.5.
  struct Case {
    const char* name;
    bool merge, matrices;
    int subMeshes;
    std::size_t vertices, indices;
    float maxX;
  } cases[] = {
      {"merged with matrices", true, true, 1, 24 + 6 + 6, 36 + 3 + 3, 11.0f},
      {"separate with matrices", false, true, 3, 36, 42, 11.0f},
      {"separate without matrices", false, false, 3, 36, 42, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh* out = Mesh::Create("combined");
    ASSERT_TRUE(out->CombineMeshes(entries, c.merge, c.matrices));
    EXPECT_EQ(out->GetSubMeshCount(), c.subMeshes);
    EXPECT_EQ(out->GetVertexCount(), c.vertices);
    EXPECT_EQ(out->GetTriangles().size(), c.indices);
    EXPECT_NEAR(out->GetBounds().max().x, c.maxX, 1e-5f);
    if (!c.merge) {
      // The second entry's submesh 1 indexes the second block of vertices.
      EXPECT_EQ(out->GetTriangles(1), (std::vector<int>{24 + 3, 24 + 4, 24 + 5}));
      // The third entry's vertices start at 24 + 6 = 30, so its indices 0, 1, 2 become 30, 31, 32.
      EXPECT_EQ(out->GetTriangles(2), (std::vector<int>{30, 31, 32}));
    }
  }
}

TEST_F(MeshTest, CombineWithAMirrorKeepsFrontFacesOutward) {
  Mesh* tri = Triangle();
  tri->RecalculateNormals();
  Mesh* out = Mesh::Create("mirrored");
  // All vertices have z = 0, so the mirror moves none of them. What must change is the winding,
  // which a scale with a negative determinant turns round.
  ASSERT_TRUE(out->CombineMeshes({{tri, 0, Matrix4x4::Scale({1, 1, -1})}}));
  // Mirroring z turns the front towards +z; the transformed normal and the winding agree.
  ExpectNear(out->GetNormals()[0], {0, 0, 1});
  // Computing the normals again uses the triangles alone. It would give -z if the combine had
  // turned the stored normal but not the order of the indices.
  out->RecalculateNormals();
  ExpectNear(out->GetNormals()[0], {0, 0, 1});
}

TEST_F(MeshTest, CombineRefusesMoreThan65535VerticesIn16Bits) {
  Mesh* block = Mesh::Create("block");
  block->SetVertices(std::vector<Vector3>(21845, Vector3{1, 2, 3}));  // 3 × 21845 = 65535
  // Three indices are enough: the limit is about vertices, and each entry brings its whole block.
  block->SetTriangles({0, 1, 2});
  Mesh* extra = Triangle("extra");

  Mesh* out = Mesh::Create("out");
  ASSERT_TRUE(out->CombineMeshes({{block}, {block}, {block}}));
  EXPECT_EQ(out->GetVertexCount(), 65535u);

  LogCapture log;
  EXPECT_FALSE(out->CombineMeshes({{block}, {block}, {block}, {extra}}));
  EXPECT_TRUE(log.Has(LogType::Error, "16-bit"));
  // The failed combine leaves the earlier result in `out`, and does not clear it first.
  EXPECT_EQ(out->GetVertexCount(), 65535u);

  Mesh* wide = Mesh::Create("wide");
  wide->SetIndexFormat(IndexFormat::UInt32);
  ASSERT_TRUE(wide->CombineMeshes({{block}, {block}, {block}, {extra}}));
  // 65535 + 3 = 65538 vertices, so the last index is 65535 + 2 = 65537, which 16 bits could not
  // hold.
  EXPECT_EQ(wide->GetVertexCount(), 65538u);
  EXPECT_EQ(wide->GetTriangles().back(), 65537);
}

TEST_F(MeshTest, CombineSkipsBrokenEntriesWithAnError) {
  Mesh* tri = Triangle();
  Mesh* gone = Triangle("gone");
  // The destroyed object is freed at the end of the frame, and no frame runs here, so the pointer
  // can still be passed to the combine as a destroyed entry.
  Object::DestroyImmediate(gone);
  LogCapture log;
  Mesh* out = Mesh::Create("out");
  // The destroyed mesh and the missing submesh 5 are each skipped with one error. The call still
  // succeeds with the three vertices of the remaining entry.
  ASSERT_TRUE(out->CombineMeshes({{tri, 0}, {gone, 0}, {tri, 5}}));
  EXPECT_EQ(out->GetVertexCount(), 3u);
  EXPECT_EQ(log.Count(LogType::Error), 2);
}

TEST_F(MeshTest, CopyIsANewAssetAndDestroyReleasesIt) {
  Mesh* m = Triangle("source");
  m->SetUV({{0, 0}, {0, 1}, {1, 0}});
  Mesh* copy = Mesh::Copy(*m);
  EXPECT_NE(copy->GetId(), m->GetId());
  EXPECT_EQ(copy->GetName(), "source");
  EXPECT_EQ(copy->GetUV().size(), 3u);
  // Writing to the copy must not reach the source, so the two cannot share vertex storage.
  copy->SetVertices({{5, 5, 5}, {5, 6, 5}, {6, 5, 5}});
  EXPECT_EQ(m->GetVertices()[0], Vector3(0, 0, 0));

  Handle<Mesh> handle(m);
  // Counted after the copy was made, so the destroy below is the one change between the two
  // counts. The asset leaves the store at once, before the object is freed.
  const std::size_t before = Assets::Count();
  Object::DestroyImmediate(m);
  EXPECT_FALSE(handle.Exists());
  EXPECT_EQ(Assets::Count(), before - 1);
  world.Step(0.02f);  // the object itself goes at the end of the frame
  EXPECT_EQ(Object::Find(handle.Id()), nullptr);
}

TEST_F(MeshTest, OptimizeOrdersVerticesByFirstUse) {
  Mesh* m = Mesh::Create("o");
  m->SetVertices({{9, 9, 9}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  m->SetUV({{9, 9}, {0, 0}, {0, 1}, {1, 0}});
  m->SetTriangles({1, 2, 3});
  // Vertices 1, 2, 3 are the first used and become 0, 1, 2; the unused vertex 0 goes to the end
  // instead of being removed. The UVs have to move with their vertices, or [0] would still read
  // (9, 9).
  m->Optimize();
  EXPECT_EQ(m->GetTriangles(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(m->GetVertices()[3], Vector3(9, 9, 9));
  EXPECT_EQ(m->GetUV()[0].y, 0.0f);
}

TEST_F(MeshTest, BakeWritesTheCurrentPoseInRendererSpace) {
  SceneObject* root = SceneObject::Create("skin");
  root->GetTransform().SetPosition({100, 0, 0});
  SceneObject* boneA = SceneObject::Create("a");
  SceneObject* boneB = SceneObject::Create("b");
  boneA->GetTransform().SetParent(&root->GetTransform(), false);
  boneB->GetTransform().SetParent(&root->GetTransform(), false);
  boneB->GetTransform().SetLocalPosition({0, 1, 0});

  Mesh* mesh = Mesh::Create("skinned");
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  mesh->SetTriangles({0, 1, 2});
  // Unset weights and bone indices are 0, so `toA` follows bone 0 alone, `toB` follows bone 1, and
  // `half` is split evenly between them.
  BoneWeight toA, toB, half;
  toA.weight0 = 1;
  toB.boneIndex0 = 1;
  toB.weight0 = 1;
  half.boneIndex1 = 1;
  half.weight0 = half.weight1 = 0.5f;
  mesh->SetBoneWeights({toA, toB, half});
  // Bind poses: mesh space to bone space at bind time (bone b sat at y = 1).
  mesh->SetBindposes({Matrix4x4::Identity(), Matrix4x4::Translate({0, -1, 0})});

  auto* skin = root->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(mesh);
  // The bones must be listed in the order of the bind poses, because the weights refer to both by
  // the same index.
  skin->SetBones({&boneA->GetTransform(), &boneB->GetTransform()});

  Mesh* baked = Mesh::Create("baked");
  ASSERT_TRUE(skin->BakeMesh(baked));
  ExpectNear(baked->GetVertices()[1], {0, 1, 0});  // bind pose: unchanged

  // Bone b goes from y = 1 to y = 3. Vertex 1 follows it fully: 1 - 1 + 3 = 3. Vertex 2 takes the
  // mean of staying at 1 and moving to 3, which is 2. The root's x = 100 does not appear, since
  // the result is relative to the renderer.
  boneB->GetTransform().SetLocalPosition({0, 3, 0});
  ASSERT_TRUE(skin->BakeMesh(baked));
  // Baking replaces the target's geometry but not its name.
  EXPECT_EQ(baked->GetName(), "baked");
  ExpectNear(baked->GetVertices()[0], {0, 0, 0});
  ExpectNear(baked->GetVertices()[1], {0, 3, 0});
  ExpectNear(baked->GetVertices()[2], {1, 2, 0});
  EXPECT_EQ(baked->GetTriangles(), (std::vector<int>{0, 1, 2}));
  // The renderer's bounds are in world space and follow the current pose: x = 100 + 1 and y = 3.
  ExpectNear(skin->GetBounds().max(), {101, 3, 0});

  LogCapture log;
  EXPECT_FALSE(skin->BakeMesh(nullptr));
  EXPECT_TRUE(log.Has(LogType::Error, "BakeMesh"));
}

TEST_F(MeshTest, PrimitiveCountsSizesAndOutwardFaces) {
  struct Case {
    PrimitiveType type;
    std::size_t vertices, triangles;
    Vector3 size;
    bool closed;
    Vector3 facing;  // for open shapes
  } cases[] = {
      {PrimitiveType::Cube, 24, 12, {1, 1, 1}, true, {}},
      {PrimitiveType::Sphere, 425, 720, {1, 1, 1}, true, {}},
      {PrimitiveType::Capsule, 450, 768, {1, 2, 1}, true, {}},
      {PrimitiveType::Cylinder, 100, 96, {1, 2, 1}, true, {}},
      {PrimitiveType::Plane, 121, 200, {10, 0, 10}, false, {0, 1, 0}},
      {PrimitiveType::Quad, 4, 2, {1, 1, 0}, false, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PrimitiveMesh::Name(c.type));
    Mesh* m = PrimitiveMesh::Get(c.type);
    // Each primitive is one shared mesh, so a change made to it would show wherever it is used.
    EXPECT_EQ(m, PrimitiveMesh::Get(c.type));
    EXPECT_EQ(m->GetVertexCount(), c.vertices);
    const std::vector<int> tris = m->GetTriangles();
    EXPECT_EQ(tris.size() / 3, c.triangles);
    ExpectNear(m->GetBounds().size(), c.size, 1e-4f);
    ExpectNear(m->GetBounds().center, {0, 0, 0}, 1e-4f);
    const auto& v = m->GetVertices();
    const auto& n = m->GetNormals();
    ASSERT_EQ(n.size(), v.size());
    // Bad triangles are counted and checked once, so a wrongly wound shape gives one failure and
    // not hundreds.
    int wrong = 0;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
      const Vector3 a = v[tris[i]], b = v[tris[i + 1]], cc = v[tris[i + 2]];
      const Vector3 face = Vector3::Cross(b - a, cc - a);
      // The closed shapes are centred on the origin, so the middle of a triangle also gives the
      // outward direction. A flat shape passes through the origin, where that fails, so its facing
      // comes from the table.
      const Vector3 out = c.closed ? (a + b + cc) / 3.0f : c.facing;
      if (Vector3::Dot(face, out) <= 0.0f || Vector3::Dot(face, n[tris[i]]) <= 0.0f) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(MeshTest, RendererWorldBoundsFollowTheTransform) {
  SceneObject* o = SceneObject::Create("box");
  o->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh::Get(PrimitiveType::Cube));
  auto* r = o->AddComponent<MeshRenderer>();
  o->GetTransform().SetPosition({1, 2, 3});
  o->GetTransform().SetLocalScale({2, 1, 1});
  // The box is 2 long on x before the turn; 90 degrees about y puts that length on z, giving a
  // size of (1, 1, 2).
  o->GetTransform().SetEulerAngles({0, 90, 0});
  const Bounds b = r->GetBounds();
  ExpectNear(b.center, {1, 2, 3});
  ExpectNear(b.size(), {1, 1, 2});

  // Without a mesh the bounds shrink to a point at the object's position, not at the world origin.
  o->GetComponent<MeshFilter>()->SetSharedMesh(nullptr);
  ExpectNear(r->GetBounds().size(), {0, 0, 0});
  ExpectNear(r->GetBounds().center, {1, 2, 3});
}

// Uses no fixture, because the world has to be created and destroyed within the test. The handle
// is declared outside the world's scope so that it can be asked after the world has gone.
TEST(AssetStore, AWorldFreesItsAssetsWhenItGoes) {
  const std::size_t before = Assets::Count();
  Handle<Mesh> handle;
  {
    World world;
    handle = Mesh::Create("temporary");
    EXPECT_EQ(Assets::Count(), before + 1);
    EXPECT_EQ(Assets::FindAll<Mesh>().size(), 1u);
  }
  EXPECT_FALSE(handle.Exists());  // at once, before any other use of the store
  EXPECT_EQ(Assets::Count(), before);
}

}  // namespace
