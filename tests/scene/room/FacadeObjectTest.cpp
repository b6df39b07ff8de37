// The parametric facade: sizes learned from its nine parts, the grid layout when it is resized,
// the single piece, empty slots, the bake into one mesh with a submesh per material (by material
// identity), the weld limit, a bake the engine refuses, the middle plate and the handle link.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/utils/UtilsObjectBounds.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/parts/BoundedScale.h"
#include "furniture/parts/Handles.h"
#include "scene/room/FacadeInterface.h"
#include "scene/room/FacadeObject.h"
#include "tests/scene/room/FacadeModels.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using Facade::FacadeObject;
using testing_support::FacadeMaterials;
using testing_support::NinePartFacade;

// Absolute, yet small enough to tell apart the thinnest depths compared here, such as 0.004 from
// 0.008, or the plate's 0.006 from the centre's front face at 0.005.
constexpr float kEps = 1e-4f;

// Uses EXPECT, so one call reports every axis that is off; `what` names the part when the call
// sits in a loop.
void Near(const Vector3& a, const Vector3& b, const std::string& what = {}) {
  EXPECT_NEAR(a.x, b.x, kEps) << what;
  EXPECT_NEAR(a.y, b.y, kEps) << what;
  EXPECT_NEAR(a.z, b.z, kEps) << what;
}

// Compares floats exactly, so two vertices a hair apart count as two positions. That is what makes
// a weld measurable: the count drops only when near vertices end up on identical coordinates.
std::size_t DistinctPositions(const engine::Mesh& mesh) {
  std::set<std::tuple<float, float, float>> seen;
  for (const Vector3& v : mesh.GetVertices()) seen.insert({v.x, v.y, v.z});
  return seen.size();
}

// The world is declared first because members are initialised in order and both the materials and
// the facade create engine objects. `f` has its parts assigned but not registered: a test must
// call InitElements, or a step that registers them itself such as setting a size, before it uses
// the slots.
class FacadeObjectTest : public ::testing::Test {
 protected:
  engine::World world;
  testing_support::LogCapture log;
  FacadeMaterials mats = FacadeMaterials::Make();
  FacadeObject* f = NinePartFacade("Door", mats);
};

TEST_F(FacadeObjectTest, TheEdgesAndTheCentreFixTheRowsAndColumnsTheyRegisterLast) {
  // The corners say 0.05, the edges 0.05 too, but the centre registers last with 0.3 × 0.5.
  f->InitElements();
  EXPECT_NEAR(f->LeftWidth(), 0.05f, kEps);
  EXPECT_NEAR(f->RightWidth(), 0.05f, kEps);
  EXPECT_NEAR(f->MidWidth(), 0.3f, kEps);
  EXPECT_NEAR(f->TopHeight(), 0.05f, kEps);
  EXPECT_NEAR(f->MidHeight(), 0.5f, kEps);
  // The outer size is the sum of the three columns or rows: 0.05 + 0.3 + 0.05 = 0.4 wide and 0.05
  // + 0.5 + 0.05 = 0.6 high.
  EXPECT_NEAR(f->Width(), 0.4f, kEps);
  EXPECT_NEAR(f->Height(), 0.6f, kEps);
  EXPECT_NEAR(f->Thickness(), 0.02f, kEps);  // the deepest part, not m_thickness
  ASSERT_NE(f->LTopCorner(), nullptr);
  // Registering a part appends its slot's suffix to its name, so "lt" becomes "lt_LT".
  EXPECT_EQ(f->LTopCorner()->GetSceneObject().GetName(), "lt_LT");
  EXPECT_EQ(f->Center()->GetSceneObject().GetName(), "c_C");
  EXPECT_EQ(f->SingleBS(), nullptr);
}

TEST_F(FacadeObjectTest, AResizeStretchesOnlyTheMiddleAndKeepsTheCornersOnTheLeftAtPlusX) {
  // InitElements is not called first: the size setter has to learn the side columns itself, as the
  // middle is what they leave over, 1.0 - 0.05 - 0.05 = 0.9.
  f->Width(1.0f);
  f->Height(2.0f);
  EXPECT_NEAR(f->MidWidth(), 0.9f, kEps);
  EXPECT_NEAR(f->MidHeight(), 1.9f, kEps);
  struct Row {
    BoundedScale* part;
    Vector3 position, size;
  };
  // A corner's centre lies half the middle plus half its own column from the root: 0.9 / 2 + 0.05
  // / 2 = 0.475 across and 1.9 / 2 + 0.05 / 2 = 0.975 up.
  const float xl = 0.45f + 0.025f, yt = 0.95f + 0.025f;
  const std::vector<Row> rows = {
      {f->LTopCorner(), {xl, yt, 0}, {0.05f, 0.05f, 0.02f}},  {f->RTopCorner(), {-xl, yt, 0}, {0.05f, 0.05f, 0.02f}},
      {f->LBotCorner(), {xl, -yt, 0}, {0.05f, 0.05f, 0.02f}}, {f->RBotCorner(), {-xl, -yt, 0}, {0.05f, 0.05f, 0.02f}},
      {f->TopLine(), {0, yt, 0}, {0.9f, 0.05f, 0.02f}},       {f->BotLine(), {0, -yt, 0}, {0.9f, 0.05f, 0.02f}},
      {f->LeftLine(), {xl, 0, 0}, {0.05f, 1.9f, 0.02f}},      {f->RightLine(), {-xl, 0, 0}, {0.05f, 1.9f, 0.02f}},
      {f->Center(), {0, 0, 0}, {0.9f, 1.9f, 0.01f}},
  };
  for (const Row& r : rows) {
    ASSERT_NE(r.part, nullptr);
    // The root stands at the origin, so the global centres can be compared with the local layout
    // directly.
    const engine::Bounds b = UtilsObjectBounds::CalculateGlobalBoundsOfObject(&r.part->GetSceneObject());
    Near(b.center, r.position, r.part->GetSceneObject().GetName());
    Near(b.size(), r.size, r.part->GetSceneObject().GetName());
  }
}

TEST_F(FacadeObjectTest, BelowTheMinimumWidthTheMiddleCollapsesAndTheCornersStay) {
  f->Width(0.06f);
  // The middle would be 0.06 - 0.1 = -0.04 and is cut to exactly zero, so no tolerance is needed.
  // The facade then reports 0.1, its two side columns, rather than the 0.06 asked for.
  EXPECT_EQ(f->MidWidth(), 0.0f);
  EXPECT_NEAR(f->Width(), f->MinWidth(), kEps);
  EXPECT_NEAR(f->LTopCorner()->Scale().x, 0.05f, kEps);
}

TEST_F(FacadeObjectTest, ASlotSetToNoneDestroysItsPartAndKeepsTheLearnedSizes) {
  f->InitElements();
  // A handle can still be asked after its object is destroyed; a plain pointer would dangle.
  engine::Handle<SceneObject> old = &f->Center()->GetSceneObject();
  EXPECT_FALSE(f->SetCenter(nullptr, true));
  EXPECT_FALSE(old.Exists());
  EXPECT_EQ(f->Center(), nullptr);
  // The middle sizes came from the centre part, yet they must outlive it, or the frame would close
  // up when the panel is taken out.
  EXPECT_NEAR(f->MidWidth(), 0.3f, kEps);
  EXPECT_NEAR(f->MidHeight(), 0.5f, kEps);
}

TEST_F(FacadeObjectTest, WithoutPartsTheThicknessIsTheLowestFloat) {
  auto* empty = SceneObject::Create("Empty")->AddComponent<FacadeObject>();
  // The thickness is the greatest depth among the parts; with none to compare, the result stays at
  // the lowest float, so it can't be used as a size.
  EXPECT_EQ(empty->Thickness(), FacadeObject::kLowestFloat);
  empty->Width(1);
  EXPECT_EQ(empty->Width(), 1.0f);  // all in the middle column
}

TEST_F(FacadeObjectTest, ASinglePieceTakesTheWholeSizeAndTheGivenDepth) {
  auto* single = SceneObject::Create("Glass")->AddComponent<FacadeObject>();
  // The piece starts without a parent. The bounds taken from the root at the end include it only
  // because registration brings it under the facade.
  single->singleObject = testing_support::FacadePart("glass", {0.4f, 0.6f, 0.004f}, mats.panel, nullptr);
  single->SetThickness(0.008f);
  EXPECT_EQ(single->Width(), 0.0f);  // the single piece teaches no sizes
  single->Width(0.7f);
  single->Height(1.2f);
  ASSERT_NE(single->SingleBS(), nullptr);
  // The slot holds a proxy object rather than the glass itself, so Scale() gives the outer size
  // whatever the scale of the piece within.
  EXPECT_EQ(single->SingleBS()->GetSceneObject().GetName(), "SO_Proxy_SO");
  Near(single->SingleBS()->Scale(), Vector3(0.7f, 1.2f, 0.008f));
  const engine::Bounds b = UtilsObjectBounds::CalculateGlobalBoundsOfObject(&single->GetSceneObject());
  Near(b.size(), Vector3(0.7f, 1.2f, 0.008f));
}

TEST_F(FacadeObjectTest, ABakeIsOneMeshWithASubmeshPerMaterialAndHidesTheParts) {
  f->Width(0.8f);
  f->Height(1.0f);
  f->Rebake();
  ASSERT_NE(f->MF(), nullptr);
  const engine::Mesh* mesh = f->MF()->GetSharedMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetName(), "mesh_Door");
  EXPECT_EQ(mesh->GetSubMeshCount(), 3);
  // A submesh is drawn with the material at its own index, so the order matters as much as the
  // contents.
  EXPECT_EQ(f->MR()->GetSharedMaterials(), (std::vector<engine::Material*>{mats.corners, mats.edges, mats.panel}));
  // Parts left active would be drawn a second time inside the baked mesh.
  EXPECT_FALSE(f->Center()->GetSceneObject().ActiveSelf());
  Near(mesh->GetBounds().size(), Vector3(0.8f, 1.0f, 0.02f));
  // A second bake replaces the first mesh at once.
  engine::Handle<engine::Mesh> first = f->MF()->GetSharedMesh();
  f->SetActiveElements(true);
  f->Rebake();
  // No frame is stepped in between, so the old mesh must be destroyed within Rebake itself, not at
  // the end of a frame.
  EXPECT_FALSE(first.Exists());
}

TEST_F(FacadeObjectTest, TwoMaterialsOfOneNameKeepTheirOwnSubmeshes) {
  // An instance copy carries the same name; it must not be drawn with the first material.
  f->InitElements();
  engine::Material* copy = engine::Material::Create(*mats.panel);
  // The copy takes the corners' name. Grouping by name would put the centre into the corners'
  // submesh and leave two materials instead of three.
  copy->SetName(mats.corners->GetName());
  f->Center()->GetSceneObject().GetComponent<engine::Renderer>()->SetSharedMaterial(copy);
  f->Width(0.6f);
  f->Rebake();
  EXPECT_EQ(f->MR()->GetSharedMaterials(), (std::vector<engine::Material*>{mats.corners, mats.edges, copy}));
}

TEST_F(FacadeObjectTest, SubmeshesWithoutAMaterialAndSkinlessPartsAreLeftOut) {
  f->InitElements();
  // This edge stays a skin part but has nothing to be drawn with, while the bottom edge below
  // keeps its material and is excluded by its tag.
  f->TopLine()->GetSceneObject().GetComponent<engine::Renderer>()->SetSharedMaterials({nullptr});
  f->BotLine()->GetSceneObject().SetTag("NotSkin");
  f->Rebake();
  const engine::Mesh* mesh = f->MF()->GetSharedMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetSubMeshCount(), 3);
  // The left and right edges remain in the edge group: 2 cubes of 12 triangles.
  EXPECT_EQ(mesh->GetTriangles(1).size(), 2u * 36u);
}

TEST_F(FacadeObjectTest, OnlySmallBakesAreWelded) {
  f->InitElements();
  // The top edge stands 0.05 mm off its corners: within the weld tolerance.
  engine::Transform& top = f->TopLine()->Trs();
  top.SetLocalPosition(top.GetLocalPosition() + Vector3(0.00005f, 0, 0));
  // Nine cubes of 24 vertices make 216. A limit of 215 is one too low, so this bake keeps every
  // vertex.
  f->m_iMaxVerticesForOptimize = 9 * 24 - 1;
  f->Rebake();
  const std::size_t unwelded = DistinctPositions(*f->MF()->GetSharedMesh());
  EXPECT_EQ(f->MF()->GetSharedMesh()->GetVertexCount(), 9u * 24u);
  // The limit is inclusive: exactly 216 vertices are still welded.
  f->m_iMaxVerticesForOptimize = 9 * 24;
  f->Rebake();
  EXPECT_LT(DistinctPositions(*f->MF()->GetSharedMesh()), unwelded);
}

TEST_F(FacadeObjectTest, ABakeTheEngineRefusesIsLoggedAndThePartsStayShown) {
  f->InitElements();
  engine::Mesh* big = engine::Mesh::Create("big");
  // 70000 vertices are more than 16-bit indices can address, so the source mesh itself needs the
  // wider format.
  big->SetIndexFormat(engine::IndexFormat::UInt32);
  std::vector<Vector3> vertices(70000, Vector3::Zero());
  big->SetVertices(vertices);
  big->SetTriangles({0, 1, 2});
  f->Center()->GetSceneObject().GetComponent<engine::MeshFilter>()->SetSharedMesh(big);
  f->Rebake();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "could not be baked"));
  // Hiding the parts has to wait until the bake has succeeded, or a refusal would leave nothing to
  // see.
  EXPECT_TRUE(f->Center()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(f->MF()->GetSharedMesh(), nullptr);
}

TEST_F(FacadeObjectTest, TheMiddlePlateCoversTheCentreFromTheFrontClampedToIt) {
  f->Width(1.0f);
  f->SetMiddlePlankMaterial(mats.panel);
  engine::Renderer* plate = f->MiddlePlankRenderer();
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->GetSharedMaterial(), mats.panel);
  // The centre is 0.9 × 0.5 here, and the plate starts at half of that in both directions.
  Near(plate->GetTransform().GetLocalScale(), Vector3(0.45f, 0.25f, 1));
  // The centre is 0.01 deep, so its front face is at 0.005; the extra 0.001 keeps the two surfaces
  // from coinciding and flickering.
  EXPECT_NEAR(plate->GetTransform().GetLocalPosition().z, 0.005f + 0.001f, kEps);
  f->Width(0.2f);  // the centre shrinks to 0.1: the plate is clamped to it
  // The plate keeps its 0.45 until the centre is narrower. Were the half taken anew, the result
  // would be 0.05.
  EXPECT_NEAR(plate->GetTransform().GetLocalScale().x, 0.1f, kEps);
}

TEST_F(FacadeObjectTest, AHandleFollowsItsFacadeAndALinkedCopyStartsWithoutIt) {
  SceneObject* holder = SceneObject::Create("holder");
  auto* handle = SceneObject::Create("handle")->AddComponent<HandleObject>();
  handle->GetTransform().SetParent(&holder->GetTransform(), false);
  handle->InitParent();
  f->AttachHandleObject(handle);
  EXPECT_EQ(handle->GetTransform().GetParent(), &f->GetTransform());
  EXPECT_EQ(f->HandleObjectRef.Get(), handle);
  SceneObject* copy = SceneObject::Instantiate(f->GetSceneObject());
  // The copied reference must be cleared, or two facades would claim the same handle.
  EXPECT_EQ(copy->GetComponent<FacadeObject>()->HandleObjectRef.Get(), nullptr);
}

TEST_F(FacadeObjectTest, TheHolderAnnouncesEveryFacadeSetAndAThrowingHandlerDoesNotStopIt) {
  auto* holder = SceneObject::Create("place")->AddComponent<Facade::FacadeInterface>();
  std::vector<FacadeObject*> seen;
  // Added first, so the recording handler below is reached only if the exception is caught for
  // each handler separately.
  holder->onUpdateFacadeObject.Add([](FacadeObject*) { throw std::runtime_error("boom"); });
  holder->onUpdateFacadeObject.Add([&seen](FacadeObject* x) { seen.push_back(x); });
  holder->FacadeRef(f);
  // Setting the same facade again counts as an update too, hence two entries in `seen`.
  holder->FacadeRef(f);
  EXPECT_EQ(seen, (std::vector<FacadeObject*>{f, f}));
  EXPECT_EQ(holder->FacadeRef(), f);
  EXPECT_TRUE(log.Has(engine::LogType::Exception));
}

TEST_F(FacadeObjectTest, TheOuterCentreIsPlacedWhereAsked) {
  f->InitElements();
  f->LeftWidth(0.1f);  // uneven columns: the outer centre lies off the root
  f->UpdateAll();
  f->SetPosition(Vector3(1, 2, 3));
  Near(f->GetPosition(), Vector3(1, 2, 3));
  // The left column reaches x = 0.15 + 0.1 = 0.25 and the right one -0.2, so the outer centre is
  // at (0.25 - 0.2) / 2 = 0.025 and the root must stand that much lower in x.
  Near(f->GetTransform().GetPosition(), Vector3(1 - 0.025f, 2, 3));
  f->SetPositionByBounds(Vector3(0, 0, 0));
  const engine::Bounds b = UtilsObjectBounds::GetGlobalBoundsOfObject(&f->GetSceneObject());
  Near(b.center, Vector3::Zero());
}

}  // namespace
