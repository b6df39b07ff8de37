// Tests of the cut-out creators: the cutter made from a box collider or a mesh, the manual
// creator set up from code, stored shapes applied only on request, and a sink cutting a tabletop.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/parts/BooleanOperatorCreator.h"
#include "plan/boolean/BooleanOperator.h"
#include "plan/boolean/BooleanSurface.h"
#include "tests/furniture/FurnitureTestSupport.h"
#include "tests/support/VectorExpect.h"

namespace DuduverudIzeriv {
namespace {

using Boolean::BooleanOperator;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;

// Scene objects with box colliders get cut-out creators, and the tests read the size and place of
// the cutter that each creator makes. A plain creator works from the collider on its own object,
// while a manual one makes nothing until InitBooleanOperator hands it a collider. A changed shape
// is only stored at first and reaches the cutter through UpdateBooleanSize. The last test goes on
// to BooleanUpdate, which has a surface replace its mesh with a cut one. The world is a fixture
// member, so it exists before a test body creates any object.
class BooleanOperatorCreatorTest : public ::testing::Test {
 protected:
  engine::World world;

  // A sink at `position` whose box collider has `size` and `centre`.
  static SceneObject* Sink(const Vector3& position, const Vector3& size, const Vector3& centre = {}) {
    SceneObject* sink = SceneObject::Create("Мойка");
    sink->GetTransform().SetPosition(position);
    auto* bc = sink->AddComponent<engine::BoxCollider>();
    bc->SetSize(size);
    bc->SetCenter(centre);
    return sink;
  }
};

TEST_F(BooleanOperatorCreatorTest, ACreatorMakesOneBoxCutterFromItsOwnCollider) {
  // The collider centre is off the pivot on purpose: the sink at height 0.9 plus a centre of -0.1
  // must place the cutter at 0.8. The size goes to the cutter's cube.
  SceneObject* sink = Sink({1, 0.9f, 0}, {0.5f, 0.2f, 0.4f}, {0, -0.1f, 0});
  auto* creator = sink->AddComponent<BooleanOperatorCreator>();
  BooleanOperator* op = creator->BoolOperator();
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->GetSceneObject().GetName(), "Boolean Operator");
  EXPECT_EQ(op->GetTransform().GetParent(), &sink->GetTransform());
  EXPECT_EQ(op->ParentBooleanOperatorCreator.Get(), creator);
  ExpectNear(op->CubeTRS()->GetLocalScale(), {0.5f, 0.2f, 0.4f});
  ExpectNear(op->GetTransform().GetPosition(), {1, 0.8f, 0});
  // Initialising again must not add a second cutter, so the count over the children stays at one.
  creator->InitBooleanOperator();
  EXPECT_EQ(sink->GetComponentsInChildren<BooleanOperator>().size(), 1u);
}

TEST_F(BooleanOperatorCreatorTest, WithoutAShapeNoCutterIsMadeAndUpdatesDoNothing) {
  SceneObject* hob = SceneObject::Create("Варочная панель");
  auto* creator = hob->AddComponent<BooleanOperatorCreator>();
  EXPECT_EQ(creator->BoolOperator(), nullptr);
  // With no cutter made, both update calls have nothing to work on and must return without
  // touching it.
  creator->UpdateBooleanSize();
  creator->BooleanUpdate(~0, true);
  auto* manual = hob->AddComponent<BooleanOperatorCreatorManual>();
  // The cast gives the null pointer a type, so the call goes to the version that takes a box
  // collider.
  manual->InitBooleanOperator(static_cast<engine::BoxCollider*>(nullptr));
  EXPECT_EQ(manual->BoolOperator(), nullptr);
  EXPECT_TRUE(hob->GetComponentsInChildren<BooleanOperator>().empty());
}

TEST_F(BooleanOperatorCreatorTest, AManualCreatorCutsTheCollidersBoxAndHandsItToItsAttachedRoomObject) {
  SceneObject* sink = Sink({0, 0.9f, 0.2f}, {0.5f, 0.2f, 0.4f}, {0.1f, 0, 0});
  auto* ro = sink->AddComponent<testing::FakeRoomObject>();
  ro->attached = true;
  SceneObject* model = SceneObject::Create("Модель мойки");
  model->GetTransform().SetParent(&sink->GetTransform(), false);
  // The model is scaled by 2 while the sink that owns the collider is not. If that scale slipped
  // into the stored size, the cube would read (1, 0.4, 0.8) and not (0.5, 0.2, 0.4).
  model->GetTransform().SetLocalScale({2, 2, 2});
  auto* manual = model->AddComponent<BooleanOperatorCreatorManual>();
  EXPECT_EQ(manual->BoolOperator(), nullptr);  // nothing happens at creation
  manual->InitBooleanOperator(sink->GetComponent<engine::BoxCollider>());
  BooleanOperator* op = manual->BoolOperator();
  ASSERT_NE(op, nullptr);
  ExpectNear(op->GetTransform().GetLocalScale(), Vector3::One());
  ExpectNear(op->CubeTRS()->GetLocalScale(), {0.5f, 0.2f, 0.4f});
  // The sink stands at (0, 0.9, 0.2) and its collider centre adds 0.1 on x, which gives (0.1, 0.9,
  // 0.2).
  ExpectNear(op->GetTransform().GetPosition(), {0.1f, 0.9f, 0.2f});
  // A manual creator leaves this link empty, unlike the plain creator, which enters itself. Code
  // that follows the link from a cutter must expect null.
  EXPECT_TRUE(op->ParentBooleanOperatorCreator.IsNull());
  EXPECT_EQ(ro->booleanOperator.Get(), op);
  // A scaled collider box.
  auto* second = SceneObject::Create("Другая")->AddComponent<BooleanOperatorCreatorManual>();
  // The factors apply to each axis of the collider size: 0.5 by 2 is 1, 0.2 by 1 is 0.2, and 0.4
  // by 0.5 is 0.2. The collider may sit on another object than the creator.
  second->InitBooleanOperator(sink->GetComponent<engine::BoxCollider>(), {2, 1, 0.5f});
  ExpectNear(second->BoolOperator()->CubeTRS()->GetLocalScale(), {1, 0.2f, 0.2f});
}

TEST_F(BooleanOperatorCreatorTest, StoredShapesReachTheCutterOnlyAtTheNextSizeUpdate) {
  SceneObject* sink = Sink({}, {0.5f, 0.2f, 0.4f});
  auto* creator = sink->AddComponent<BooleanOperatorCreator>();
  // The cutter is fetched before the shape changes, and the same pointer is read at the end: the
  // update resizes the existing cutter.
  BooleanOperator* op = creator->BoolOperator();
  auto* wider = SceneObject::Create("Другой короб")->AddComponent<engine::BoxCollider>();
  wider->SetSize({0.8f, 0.2f, 0.4f});
  // The new size shows in boundSize at once, while the cutter keeps its width of 0.5 until the
  // update brings it to 0.8.
  creator->SetBoxCollider(wider);
  ExpectNear(creator->boundSize, {0.8f, 0.2f, 0.4f});
  ExpectNear(op->CubeTRS()->GetLocalScale(), {0.5f, 0.2f, 0.4f});
  creator->UpdateBooleanSize();
  ExpectNear(op->CubeTRS()->GetLocalScale(), {0.8f, 0.2f, 0.4f});
}

TEST_F(BooleanOperatorCreatorTest, ASinksCutterCutsTheTabletopUnderIt) {
  // This is a static member shared by all surfaces, so it is set before the surface and the cutter
  // are made.
  Boolean::BooleanSurface::intersectionLayer = 0;
  SceneObject* top = SceneObject::Create("Столешница");
  // The top spans heights 0.86 to 0.90. The sink's box, 0.2 high around 0.85, spans 0.75 to 0.95
  // and so passes right through it, and its 0.5 by 0.4 outline lies inside the 1.2 by 0.6 top.
  top->GetTransform().SetPosition({0, 0.88f, 0});
  top->GetTransform().SetLocalScale({1.2f, 0.04f, 0.6f});
  // The surface works on a copy of the cube, so the built-in mesh that others may use is left
  // alone. The pointer also supplies the submesh count to compare with at the end.
  engine::Mesh* uncut = engine::Mesh::Copy(*engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube));
  top->AddComponent<engine::MeshFilter>()->SetSharedMesh(uncut);
  top->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::GetDefault());
  top->AddComponent<engine::BoxCollider>();
  // The surface is added last, when the mesh, material and collider of the top are already in
  // place.
  auto* surface = top->AddComponent<Boolean::BooleanSurface>();
  SceneObject* sink = Sink({0, 0.85f, 0}, {0.5f, 0.2f, 0.4f});
  auto* creator = sink->AddComponent<BooleanOperatorCreator>();
  creator->BooleanUpdate(~0, true);
  EXPECT_FALSE(surface->IsOriginalMesh());
  // The mesh must exist before its submeshes are counted on the next line.
  ASSERT_NE(surface->SharedMesh(), nullptr);
  // The cut adds exactly one submesh to those of the uncut mesh.
  EXPECT_EQ(surface->SharedMesh()->GetSubMeshCount(), uncut->GetSubMeshCount() + 1);
}

}  // namespace
}  // namespace DuduverudIzeriv
