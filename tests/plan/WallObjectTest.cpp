// The wall object: shapes and the control point, the height cut, colliders and picking, windows
// and doors in the wall, distances around them, and the objects near a wall.

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "plan/PlanWallShapeBehaviour.h"
#include "plan/WallPartMono.h"
#include "plan/WallShapeBase.h"
#include "plan/boolean/BooleanOperator.h"
#include "plan/boolean/BooleanSurface.h"
#include "tests/plan/PlanFixture.h"
#include "tests/plan/WallTestWindow.h"

namespace plan_testing::plan_wall_object_test_file {
namespace {

using engine::Vector3;
using engine::Vector4;

constexpr float kEps = 1e-4f;

class WallObjectTest : public PlanFixture {
 protected:
  // A lone 4 m wall along +x at z = 0 of the floor, rebuilt.
  void SetUp() override {
    wall = floor->CreateNewWall(Vector2(-2, 0), Vector2(2, 0));
    Step();
    mono = wall->wallMono.Get();
  }
  TestWindow* AddWindow(float w, float h, const Vector3& worldPos) {
    engine::SceneObject* o = engine::SceneObject::Create("Window");
    o->GetTransform().SetPosition(worldPos);
    o->GetTransform().SetRotation(mono->GetTransform().GetRotation());
    auto* window = o->AddComponent<TestWindow>();
    window->SetSize(w, h);
    EXPECT_TRUE(mono->AddWallObject(window));
    return window;
  }
  WallPtr wall;
  PlanWallMono* mono = nullptr;
};

TEST_F(WallObjectTest, TheControlPointIsClampedToTheWall) {
  WallPtr shortWall = floor->CreateNewWall(Vector2(0, 3), Vector2(2, 3));
  PlanWallMono* m = shortWall->wallMono.Get();
  m->SetBezierControl(Vector2(5, 5));
  EXPECT_EQ(m->BezierControl(), Vector2(2, 1));
  m->SetBezierControl(Vector2(-5, -5));
  EXPECT_EQ(m->BezierControl(), Vector2(-2, -1));
  // Through the world: the point's (x, z) in the wall's frame.
  Step();
  m->SetBezierControl(m->GetTransform().TransformPoint(Vector3(0.3f, 7.0f, -0.4f)));
  EXPECT_NEAR(m->BezierControl().x, 0.3f, kEps);
  EXPECT_NEAR(m->BezierControl().y, -0.4f, kEps);
  EXPECT_NEAR(m->BezierControlWorld().y, m->GetTransform().GetPosition().y, kEps);
}

TEST_F(WallObjectTest, SwitchingTheShapeGivesBothSidesNewShapesAndQueuesTheWall) {
  WallShapeBase* before = mono->PositivePart()->CurrentShape();
  EXPECT_FALSE(mono->SetShape(PlanWallMono::WallShape::Rectangle));
  EXPECT_FALSE(mono->SetShape(static_cast<PlanWallMono::WallShape>(7)));
  EXPECT_EQ(mono->PositivePart()->CurrentShape(), before);
  mono->SwitchShape();
  EXPECT_EQ(mono->Shape(), PlanWallMono::WallShape::Bezier);
  EXPECT_TRUE(floor->wallsToUpdate.Contains(wall));
  EXPECT_TRUE(mono->PositivePart()->IsBezierShape());
  EXPECT_TRUE(mono->NegativePart()->IsBezierShape());
  Step();
  mono->SwitchShape();
  EXPECT_EQ(mono->Shape(), PlanWallMono::WallShape::Rectangle);
  EXPECT_FALSE(mono->PositivePart()->IsBezierShape());
  EXPECT_TRUE(floor->wallsToUpdate.Contains(wall));
}

TEST_F(WallObjectTest, ACurvedWallIsABandAlongItsCurveWithSquareEnds) {
  mono->SetShape(PlanWallMono::WallShape::Bezier);
  mono->SetBezierControl(Vector2(0, 0));
  Step();
  WallPartMono* pos = mono->PositivePart();
  const engine::Mesh* mesh = pos->MF()->GetSharedMesh();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->GetVertexCount(), 4u * 2u * 11u + 8u);
  float minZ = 10, maxZ = -10, minX = 10, maxX = -10;
  for (const Vector3& v : mesh->GetVertices()) {
    minZ = std::min(minZ, v.z), maxZ = std::max(maxZ, v.z);
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
  }
  EXPECT_NEAR(minZ, -2.0f, kEps);  // square ends at the axis ends
  EXPECT_NEAR(maxZ, 2.0f, kEps);
  EXPECT_NEAR(minX, 0.0f, kEps);  // the positive half of the band
  EXPECT_NEAR(maxX, 0.1f, kEps);
  // A curved side always picks with its mesh collider and never takes ambient occlusion.
  EXPECT_TRUE(pos->MC()->IsEnabled());
  EXPECT_FALSE(pos->BC()->IsEnabled());
  pos->SetActiveMeshCollider(false);
  EXPECT_TRUE(pos->MC()->IsEnabled());
  EXPECT_EQ(pos->MC()->GetSharedMesh(), pos->Surface()->SharedMesh());
  // Nine inner outline points from N1 via the control point to N2.
  const auto inner = mono->ShapeBehaviour()->GetShapeInnerPoints(*wall->N1(), *wall->N2());
  ASSERT_EQ(inner.size(), 9u);
  EXPECT_NEAR(inner[4].x, 0.0f, kEps);
  EXPECT_EQ(mono->ShapeBehaviour()->GetAllShapePoints().size(), 11u);
}

TEST_F(WallObjectTest, ObjectsSitOnTheWallWithinItsLengthOrFollowTheCurve) {
  engine::Quaternion turn;
  const Vector3 straight = mono->GetLocalClosestPointTo(Vector3(0.4f, 1.0f, 3.0f), turn, Vector3(0.5f, 0.5f, 0.1f));
  EXPECT_NEAR(straight.x, 0.0f, kEps);
  EXPECT_NEAR(straight.y, 1.0f, kEps);
  EXPECT_NEAR(straight.z, 1.5f, kEps);  // L/2 minus the object's half width
  EXPECT_NEAR(engine::Quaternion::Angle(turn, mono->GetTransform().GetRotation()), 0.0f, 0.01f);
  EXPECT_TRUE(mono->ShapeBehaviour()->GetShapeInnerPoints(*wall->N1(), *wall->N2()).empty());

  mono->SetShape(PlanWallMono::WallShape::Bezier);
  mono->SetBezierControl(Vector2(-1.0f, 0.0f));
  const Vector3 curved = mono->GetLocalClosestPointTo(Vector3(-2.0f, 1.0f, 0.0f), turn, Vector3(0.5f, 0.5f, 0.1f));
  EXPECT_NEAR(curved.x, -0.5f, 0.01f);  // the middle of the curve lies half the control offset out
  EXPECT_NEAR(curved.z, 0.0f, 0.01f);
}

TEST_F(WallObjectTest, TheHeightCutReachesMaterialsAndColliders) {
  struct Case {
    float value;
    Vector4 plane;
    float clip;
    float colliderY, colliderSize;
  };
  const Case cases[] = {
      {1.0f, Vector4(0, 0, 0, 0), 2.7f, 0.0f, 1.0f},
      {0.3f, Vector4(0, 1, 0, 0), 0.81f, -0.35f, 0.3f},
      {-2.0f, Vector4(0, 1, 0, 0), 0.0f, -0.5f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    mono->SetRenderCull(c.value);
    for (WallPartMono* part : mono->Parts()) {
      const engine::Material* m = part->MR()->GetSharedMaterial();
      EXPECT_EQ(m->GetVector("_SectionPlane"), c.plane);
      EXPECT_NEAR(m->GetFloat("_ClipOffset"), c.clip, kEps);
      EXPECT_NEAR(part->BC()->GetCenter().y, c.colliderY, kEps);
      EXPECT_NEAR(part->BC()->GetSize().y, c.colliderSize, kEps);
    }
  }
  // Each side paints with a material of its own.
  EXPECT_NE(mono->PositivePart()->MR()->GetSharedMaterial(), mono->NegativePart()->MR()->GetSharedMaterial());
}

TEST_F(WallObjectTest, HiddenWallsWithoutOpeningsCannotBePicked) {
  const int layer = mono->PositivePart()->GetSceneObject().GetLayer();
  const int ignore = engine::LayerMask::NameToLayer("Ignore Raycast");
  for (WallPartMono* part : mono->Parts()) part->SetActiveMeshRenderer(false);
  for (WallPartMono* part : mono->Parts()) EXPECT_EQ(part->GetSceneObject().GetLayer(), ignore);
  EXPECT_FALSE(mono->IsRenderActive());
  AddWindow(1, 1, Vector3(0, 1, 0));
  for (WallPartMono* part : mono->Parts()) part->SetActiveMeshRenderer(false);
  for (WallPartMono* part : mono->Parts()) EXPECT_EQ(part->GetSceneObject().GetLayer(), layer);
  for (WallPartMono* part : mono->Parts()) part->SetActiveMeshRenderer(true);
  EXPECT_TRUE(mono->IsRenderActive());
}

TEST_F(WallObjectTest, AHitFromBehindMovesToTheOtherSide) {
  WallPartMono* pos = mono->PositivePart();
  WallPartMono* neg = mono->NegativePart();
  // From the negative side's room a ray passes the wall and hits the positive plate's back.
  engine::RaycastHit hit;
  hit.collider = pos->BC();
  hit.point = pos->GetTransform().TransformPoint(Vector3(0.1f, 0.0f, 0.5f));
  hit.normal = -pos->WorldNormal();
  ASSERT_TRUE(pos->FixWallRaycastHit(hit));
  EXPECT_TRUE((hit.normal - neg->WorldNormal()).SqrMagnitude() < 1e-8f);
  const Vector3 local = mono->GetTransform().InverseTransformPoint(hit.point);
  EXPECT_NEAR(local.x, -0.1f, 0.001f);
  // A hit from the front, or on another collider, stays.
  hit.collider = pos->BC();
  hit.normal = pos->WorldNormal();
  EXPECT_FALSE(pos->FixWallRaycastHit(hit));
  hit.collider = neg->BC();
  hit.normal = -pos->WorldNormal();
  EXPECT_FALSE(pos->FixWallRaycastHit(hit));
  // The room's placement ray finds the correction on the hit collider's object.
  EXPECT_EQ(pos->GetSceneObject().GetComponent<IWallRaycastHitFix>(), pos);
  // A real ray from the negative side's room meets the negative plate from its front.
  engine::RaycastHit ray;
  ASSERT_TRUE(engine::Physics::Raycast(engine::Ray(mono->GetTransform().TransformPoint(Vector3(-2, 1, 0)),
                                                   mono->GetTransform().GetRight()),
                                       ray, 10.0f));
  EXPECT_EQ(ray.GetCollider(), neg->BC());
  EXPECT_FALSE(neg->FixWallRaycastHit(ray));
}

TEST_F(WallObjectTest, WallObjectsCountForTheSidesMeasures) {
  TestWindow* window = AddWindow(1.0f, 1.5f, Vector3(0, 1, 0));
  EXPECT_FALSE(mono->AddWallObject(window));
  EXPECT_FALSE(mono->AddWallObject(nullptr));
  EXPECT_EQ(mono->WallObjectsCount(), 1);
  WallPartMono* pos = mono->PositivePart();
  EXPECT_NEAR(pos->GetWallObjectsSquare(), 1.5f, kEps);
  EXPECT_NEAR(pos->GetSquareExcludeWallObjects(), 4.0f * 2.7f - 1.5f, kEps);
  EXPECT_NEAR(pos->GetLengthExcludeWallObjects(), 3.0f, kEps);
  window->SetSize(20.0f, 3.0f);  // larger than the side: never below zero
  EXPECT_EQ(pos->GetSquareExcludeWallObjects(), 0.0f);
  EXPECT_EQ(pos->GetLengthExcludeWallObjects(), 0.0f);
  // The wall re-seats its objects at each rebuild.
  wall->EnqueueRelativeWallsUpdate();
  Step();
  EXPECT_EQ(window->reseats, 1);
  EXPECT_TRUE(mono->RemoveWallObject(window));
  EXPECT_FALSE(mono->RemoveWallObject(window));
  EXPECT_EQ(mono->WallObjectsCount(), 0);
}

TEST_F(WallObjectTest, AWindowCutsBothSidesWithClosingFacesAndTheCollidersFollow) {
  Boolean::BooleanSurface::intersectionLayer = area->areaBoundLayer;
  auto* op = engine::SceneObject::Create("Boolean Operator")->AddComponent<Boolean::BooleanOperator>();
  op->GetTransform().SetPosition(mono->GetTransform().TransformPoint(Vector3(0, 1.4f, 0)));
  op->SetCubeSize(Vector3(0.6f, 1.2f, 1.0f));
  op->BooleanUpdate();
  mono->SetActiveMeshColliders(true);
  for (WallPartMono* part : mono->Parts()) {
    Boolean::BooleanSurface* s = part->Surface();
    ASSERT_FALSE(s->IsOriginalMesh());
    const engine::Mesh* cut = s->SharedMesh();
    ASSERT_EQ(cut->GetSubMeshCount(), 2);
    EXPECT_FALSE(cut->GetTriangles(1).empty());  // the reveal, drawn with the holes material
    EXPECT_EQ(part->MR()->GetSharedMaterials().size(), 2u);
    EXPECT_EQ(part->MC()->GetSharedMesh(), cut);
    EXPECT_EQ(s->originalMesh.Get(), part->CurrentShape()->SharedMesh());
  }
  // The rebuild cuts the new uncut mesh again, and the mesh collider takes the new cut.
  wall->EnqueueRelativeWallsUpdate();
  Step();
  WallPartMono* pos = mono->PositivePart();
  EXPECT_FALSE(pos->Surface()->IsOriginalMesh());
  EXPECT_EQ(pos->MC()->GetSharedMesh(), pos->Surface()->SharedMesh());
  engine::Object::DestroyImmediate(&op->GetSceneObject());
  EXPECT_TRUE(pos->Surface()->IsOriginalMesh());
  EXPECT_EQ(pos->MR()->GetSharedMaterials().size(), 1u);
}

TEST_F(WallObjectTest, CornersByNodeAndSidesByNormal) {
  Vector3 corner;
  WallPartMono* pos = mono->PositivePart();
  ASSERT_TRUE(pos->GetWorldCornerByNode(wall->N2().get(), corner));
  EXPECT_TRUE((corner - pos->WorldCorner1()).SqrMagnitude() < 1e-10f);
  EXPECT_NEAR(corner.y, 2.7f, kEps);
  ASSERT_TRUE(pos->GetWorldCornerByNode(wall->N1().get(), corner));
  EXPECT_TRUE((corner - pos->WorldCorner2()).SqrMagnitude() < 1e-10f);
  const auto stranger = std::make_shared<Node>(Vector2(9, 9), floor);
  EXPECT_FALSE(pos->GetWorldCornerByNode(stranger.get(), corner));
  EXPECT_EQ(corner, Vector3::Zero());
  // The wall runs along +x: its normal is +y, the positive side looks toward -y.
  EXPECT_EQ(mono->GetWallPartByNormal(Vector2(0, -1)), pos);
  EXPECT_EQ(mono->GetWallPartByNormal(Vector2(0, 1)), mono->NegativePart());
  EXPECT_EQ(mono->GetWallPartByNormal(Vector2(1, 0)), nullptr);
}

}  // namespace
}  // namespace plan_testing::plan_wall_object_test_file
