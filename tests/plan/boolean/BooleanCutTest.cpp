// Cutters and cut surfaces: registration by overlap, cutting from the uncut mesh, the holes
// material, ignore tags, re-closing, and failures that leave the surface uncut.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Collider.h"
#include "tests/plan/boolean/BooleanFixture.h"

namespace boolean_testing {
namespace {

using Cut = BooleanFixture;

TEST_F(Cut, ACutterRegistersOnTheSurfaceItOverlapsAndCutsAHole) {
  BooleanOperator* op = Cutter(Vector3(0, 1.2f, 0), Vector3(1, 1.4f, 1));
  op->BooleanUpdate();
  ASSERT_EQ(op->IntersectSurfaces(), std::vector<BooleanSurface*>{surface});
  EXPECT_EQ(surface->Operators(), std::vector<BooleanOperator*>{op});
  EXPECT_FALSE(surface->IsOriginalMesh());
  EXPECT_EQ(surface->originalMesh.Get(), uncut);
  engine::Mesh* cut = surface->SharedMesh();
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->GetSubMeshCount(), uncut->GetSubMeshCount() + 1);
  EXPECT_FALSE(cut->GetTriangles(1).empty());  // the faces that close the opening
  EXPECT_EQ(events, 1);
  EXPECT_EQ(lastEventMesh, cut);
  ASSERT_EQ(Materials(), 2);
  EXPECT_EQ(renderer->GetSharedMaterials()[1], BooleanSurface::HolesMaterial());
  EXPECT_EQ(BooleanSurface::HolesMaterial()->GetColor(), engine::Color::White());
  EXPECT_EQ(uncut->GetSubMeshCount(), 1);  // the uncut mesh is never touched
}

TEST_F(Cut, AReCutStartsFromTheUncutMeshAndFreesThePreviousResult) {
  BooleanOperator* op = Cutter(Vector3(-1, 1.2f, 0));
  op->BooleanUpdate();
  engine::Handle<engine::Mesh> first = surface->SharedMesh();
  const std::size_t triangles = first->GetTriangles().size();
  op->BooleanUpdate();
  EXPECT_FALSE(first.Exists());
  EXPECT_EQ(surface->SharedMesh()->GetTriangles().size(), triangles);  // not cut upon cut
}

TEST_F(Cut, MovingACutterAwayUnregistersItAndRestoresTheUncutMesh) {
  BooleanOperator* op = Cutter(Vector3(0, 1.2f, 0));
  op->BooleanUpdate();
  engine::Handle<engine::Mesh> cut = surface->SharedMesh();
  op->GetTransform().SetPosition(Vector3(10, 1.2f, 0));
  op->BooleanUpdate();
  EXPECT_TRUE(op->IntersectSurfaces().empty());
  EXPECT_TRUE(surface->Operators().empty());
  EXPECT_TRUE(surface->IsOriginalMesh());
  EXPECT_FALSE(cut.Exists());
  EXPECT_EQ(Materials(), 1);
  EXPECT_EQ(events, 2);
  // Re-cutting an uncut surface without brushes does nothing and raises nothing.
  surface->BooleanUpdate();
  surface->BooleanUpdate(nullptr);
  EXPECT_EQ(events, 2);
}

TEST_F(Cut, DestroyingACutterClosesItsOpenings) {
  BooleanOperator* op = Cutter(Vector3(0, 1.2f, 0));
  op->BooleanUpdate();
  ASSERT_FALSE(surface->IsOriginalMesh());
  engine::Object::DestroyImmediate(&op->GetSceneObject());
  EXPECT_TRUE(surface->IsOriginalMesh());
  EXPECT_TRUE(surface->Operators().empty());
  EXPECT_EQ(Materials(), 1);
}

TEST_F(Cut, TwoCuttersAreSubtractedInOneCut) {
  BooleanOperator* a = Cutter(Vector3(-1, 1.2f, 0));
  a->BooleanUpdate();
  const std::size_t one = surface->SharedMesh()->GetTriangles(1).size();
  BooleanOperator* b = Cutter(Vector3(1, 1.2f, 0));
  b->BooleanUpdate();
  EXPECT_EQ(surface->Operators().size(), 2u);
  EXPECT_EQ(surface->SharedMesh()->GetTriangles(1).size(), 2 * one);
}

TEST_F(Cut, SurfacesWithAnIgnoredTagAreNeverCut) {
  slab->SetTag("floor");
  BooleanOperator* op = Cutter(Vector3(0, 1.2f, 0));
  op->AddIgnoreTag("floor");
  op->BooleanUpdate();
  EXPECT_TRUE(op->IntersectSurfaces().empty());
  EXPECT_TRUE(surface->IsOriginalMesh());
  EXPECT_EQ(events, 0);
}

TEST_F(Cut, CuttersSearchTheirLayersOnly) {
  slab->SetLayer(5);
  BooleanOperator* op = Cutter(Vector3(0, 1.2f, 0));
  op->BooleanUpdate();
  EXPECT_TRUE(surface->IsOriginalMesh());
  op->SetAdditionalLayers(1 << 5);
  op->BooleanUpdate();
  EXPECT_FALSE(surface->IsOriginalMesh());
}

TEST_F(Cut, ADefaultLayerOutsideTheLayersSearchesNothing) {
  BooleanSurface::intersectionLayer = -1;  // as a missing layer name gives
  BooleanOperator* op = Cutter(Vector3(0, 1.2f, 0));
  op->BooleanUpdate();
  EXPECT_TRUE(surface->IsOriginalMesh());
  op->SetAdditionalLayers(1 << 0);
  op->BooleanUpdate();
  EXPECT_FALSE(surface->IsOriginalMesh());
  BooleanSurface::intersectionLayer = 0;
}

TEST_F(Cut, WithoutTheSecondMaterialOnceTheSurfaceNeverAddsItAgain) {
  BooleanOperator* a = Cutter(Vector3(-1, 1.2f, 0));
  a->BooleanUpdate();
  ASSERT_EQ(Materials(), 2);
  BooleanOperator* b = Cutter(Vector3(1, 1.2f, 0));
  b->BooleanUpdate(1 << 0, false);
  EXPECT_FALSE(surface->addSecondMaterial);
  EXPECT_EQ(Materials(), 2);  // the one it had stays
  engine::Object::DestroyImmediate(&a->GetSceneObject());
  engine::Object::DestroyImmediate(&b->GetSceneObject());
  EXPECT_EQ(Materials(), 1);  // a re-cut without brushes removes it
  BooleanOperator* c = Cutter(Vector3(0, 1.2f, 0));
  c->BooleanUpdate();
  EXPECT_FALSE(surface->IsOriginalMesh());
  EXPECT_EQ(Materials(), 1);  // and later cuts never bring it back
}

TEST_F(Cut, ACutterWithoutAMeshIsNoBrush) {
  BooleanOperator* op = Cutter(Vector3(0, 1.2f, 0));
  op->CubeMF()->SetSharedMesh(nullptr);
  op->BooleanUpdate();
  EXPECT_EQ(surface->Operators().size(), 1u);
  EXPECT_TRUE(surface->IsOriginalMesh());
  EXPECT_EQ(events, 0);
}

TEST_F(Cut, AFailedCutIsLoggedAndTheSurfaceStaysUncut) {
  // A flat quad has no volume: the mesh boolean refuses it.
  engine::SceneObject* quad = engine::SceneObject::Create("Sheet");
  quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Get(engine::PrimitiveType::Quad));
  quad->GetTransform().SetPosition(Vector3(0, 1.2f, 0));
  BooleanOperator* op = Cutter(Vector3(0, 1.2f, 0));
  op->SetMeshRenderer(quad->GetComponent<engine::MeshFilter>());
  op->SetCubeSize(Vector3(1, 1, 1));  // a volume to search with; the brush stays flat
  op->BooleanUpdate();
  EXPECT_EQ(surface->Operators().size(), 1u);
  EXPECT_TRUE(surface->IsOriginalMesh());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "cut failed"));
  EXPECT_EQ(events, 1);  // the shown mesh is reported either way
}

TEST_F(Cut, AMeshPartedByTinyGapsCutsAsASolidWhenJoined) {
  // Part the corners of the bottom row by 1 mm along the box normals, as wall sides are.
  std::vector<Vector3> v = uncut->GetVertices();
  const auto& n = uncut->GetNormals();
  for (std::size_t i = 0; i < v.size(); ++i)
    if (v[i].y <= 0.0f) v[i] -= n[i] * 0.001f;
  uncut->SetVertices(v);
  BooleanOperator* op = Cutter(Vector3(0, 1.2f, 0));
  op->BooleanUpdate();
  ASSERT_FALSE(surface->IsOriginalMesh());
  EXPECT_TRUE(surface->SharedMesh()->GetTriangles(1).empty());  // open: a clean hole only
  surface->weldTolerance = 0.002f;
  surface->BooleanUpdate();
  EXPECT_FALSE(surface->SharedMesh()->GetTriangles(1).empty());  // joined: the reveal closes it
  EXPECT_EQ(uncut->GetVertices(), v);  // the uncut mesh keeps its gaps
}

TEST_F(Cut, AJoinedBoxIsCutWithFlatFacesItsOutlineAndItsVolume) {
  // Corners parted by 1 mm along the box normals and one corner of the back face off its plane
  // by a hair, as a wall side comes; joined, the box cuts with flat faces again.
  std::vector<Vector3> v = uncut->GetVertices();
  const auto& n = uncut->GetNormals();
  for (std::size_t i = 0; i < v.size(); ++i)
    if (v[i].y <= 0.0f) v[i] -= n[i] * 0.001f;
  for (Vector3& p : v)
    if (p.x > 0 && p.y > 0 && p.z > 0) p.z += 1e-6f;
  uncut->SetVertices(v);
  surface->weldTolerance = 0.002f;
  Cutter(Vector3(0, 1.2f, 0))->BooleanUpdate();
  ASSERT_FALSE(surface->IsOriginalMesh());
  const engine::Mesh* cut = surface->SharedMesh();
  EXPECT_FALSE(cut->GetTriangles(1).empty());  // the reveal closes the opening

  // The outline: every vertex within the parting of the uncut box.
  const auto& p = cut->GetVertices();
  for (const Vector3& q : p)
    for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(q[axis]), 0.5011f) << axis;
  // Flat faces: the front and back faces' vertices lie on two planes, not on bent triangles.
  std::vector<float> depths;
  for (int i : cut->GetTriangles(0))
    if (std::abs(p[static_cast<std::size_t>(i)].z) > 0.4f) depths.push_back(p[static_cast<std::size_t>(i)].z);
  std::sort(depths.begin(), depths.end());
  depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
  EXPECT_EQ(depths.size(), 2u);
  // The volume: the box less the opening, 0.25 × 1/2.7 of the unit box through its depth.
  double volume = 0;
  for (int s = 0; s < cut->GetSubMeshCount(); ++s) {
    const auto t = cut->GetTriangles(s);
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
      const Vector3 a = p[static_cast<std::size_t>(t[i])], b = p[static_cast<std::size_t>(t[i + 1])],
                    c = p[static_cast<std::size_t>(t[i + 2])];
      volume += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0;
    }
  }
  EXPECT_NEAR(std::abs(volume), 1.0 - 0.25 / 2.7, 0.004);
}

TEST_F(Cut, ASurfaceWithoutColliderGetsADisabledTriggerBoxOnItsFirstFrame) {
  engine::SceneObject* plane = engine::SceneObject::Create("Plane");
  plane->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Get(engine::PrimitiveType::Quad));
  plane->AddComponent<BooleanSurface>();
  EXPECT_FALSE(plane->GetComponent<engine::Collider>());
  world.Step(0.02f);
  world.Step(0.02f);
  auto* box = plane->GetComponent<engine::BoxCollider>();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->IsTrigger());
  EXPECT_FALSE(box->IsEnabled());
  // The slab already had a collider: it got none.
  EXPECT_EQ(slab->GetComponents<engine::Collider>().size(), 1u);
}

}  // namespace
}  // namespace boolean_testing
