// The facade attachment: the facade sized, placed, turned and baked by its place, the overhangs
// that count only with the facade's offset switch, the sides of the furniture, mirroring, the
// layout bounds, and the operations without a facade.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "constructors/facades/FacadeAttacmentData.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/parts/BoundedScale.h"
#include "furniture/parts/Handles.h"
#include "scene/room/FacadeObject.h"
#include "scene/room/RoomArea.h"
#include "scene/room/RoomObject.h"
#include "tests/scene/room/FacadeModels.h"

// This file's own names, apart from the other files compiled in its unit.
namespace constructors_facade_attacment_data_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using Facade::FacadeAttacmentData;
using Facade::FacadeObject;
using Side = FacadeAttacmentData::Side;

constexpr float kEps = 1e-4f;

// Compares axis by axis, so a failure shows which coordinate is off; the text tells apart several
// calls in one test.
void Near(const Vector3& a, const Vector3& b, const std::string& what = {}) {
  EXPECT_NEAR(a.x, b.x, kEps) << what;
  EXPECT_NEAR(a.y, b.y, kEps) << what;
  EXPECT_NEAR(a.z, b.z, kEps) << what;
}

// The tests work on one place under a room object. They give it a facade with Hold(), change the
// place or its overhangs, and compare three views of the result: the size the facade reports, the
// size and position the place reports, and the world box of what is drawn.
class FacadeAttacmentDataTest : public ::testing::Test {
 protected:
  // The order matters: the room creates the room object, and Place() parents to that object.
  FacadeAttacmentDataTest() {
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 10, 10, nullptr, false, 0.1f);
    ro = room->CreateNewRoomObject(1, 0.6f, 1.2f, nullptr, RoomObject::ObjectPlacement::Floor, 16);
    place = Place("Place", {0.6f, 0.8f, 0.02f}, {0.3f, 0.5f, 0.3f});
  }

  // The place has no mesh of its own; its local scale is the size of the facade in width, height
  // and thickness. The component is added last, when the parent and the transform are already set.
  FacadeAttacmentData* Place(const std::string& name, const Vector3& scale, const Vector3& local) {
    SceneObject* go = SceneObject::Create(name);
    go->GetTransform().SetParent(&ro->GetTransform(), false);
    go->GetTransform().SetLocalScale(scale);
    go->GetTransform().SetLocalPosition(local);
    return go->AddComponent<FacadeAttacmentData>();
  }

  // Links both ways. The facade's link back to its place is set first, so it is already there when
  // the place announces its new facade to listeners.
  FacadeObject* Hold(FacadeAttacmentData* at) {
    FacadeObject* f = testing_support::NinePartFacade("Door", mats);
    f->FacadeADRef = at;
    at->FacadeRef(f);
    return f;
  }

  // The world box of the baked mesh (or of the shown parts).
  static engine::Bounds Drawn(FacadeObject* f) {
    return UtilsObjectBounds::GetGlobalBoundsOfObject(&f->GetSceneObject());
  }

  engine::World world;
  testing_support::FacadeMaterials mats = testing_support::FacadeMaterials::Make();
  RoomArea* room = nullptr;
  RoomObject* ro = nullptr;
  FacadeAttacmentData* place = nullptr;
};

TEST_F(FacadeAttacmentDataTest, AnUpdateSizesPlacesTurnsAndBakesTheFacade) {
  place->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 30, 0));
  FacadeObject* f = Hold(place);
  place->UpdateFacade(ro);
  EXPECT_NEAR(f->Width(), 0.6f, kEps);
  EXPECT_NEAR(f->Height(), 0.8f, kEps);
  ASSERT_NE(f->MF(), nullptr);
  ASSERT_NE(f->MF()->GetSharedMesh(), nullptr);
  // Baking hides the single parts and shows one combined mesh in their stead.
  EXPECT_FALSE(f->Center()->GetSceneObject().ActiveSelf());
  // The mesh's own bounds ignore the facade's rotation; a world box would mix width and depth
  // under the 30-degree turn.
  Near(f->MF()->GetSharedMesh()->GetBounds().size(), Vector3(0.6f, 0.8f, 0.02f));
  Near(Drawn(f).center, place->GetTransform().GetPosition());
  const engine::Quaternion r = place->GetTransform().GetRotation(), fr = f->GetTransform().GetRotation();
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(r, fr)), 1.0f, kEps);
}

TEST_F(FacadeAttacmentDataTest, SingleOverhangsWithoutTheOffsetSwitchMoveOnlyTheReportedSize) {
  FacadeObject* f = Hold(place);
  place->UpdateFacade(nullptr);
  // The single setters leave the facade's offset switch off, so the facade stays at 0.6 by 0.8,
  // while GetSize() reports 0.6 + 0.01 by 0.8 + 0.03.
  place->TopOverhang(0.03f);
  place->LeftOverhang(0.01f);
  EXPECT_NEAR(f->Width(), 0.6f, kEps);
  EXPECT_NEAR(f->Height(), 0.8f, kEps);
  Near(place->GetSize(), Vector3(0.61f, 0.83f, 0.02f));
  const Vector3 p = place->GetTransform().GetPosition();
  // The centre moves by half of each overhang: 0.01 on the left gives -0.005 in x, 0.03 on top
  // gives +0.015 in y. Left is towards minus x here.
  Near(place->GetPostionWithOverhang(), p + Vector3(-0.005f, 0.015f, 0));
  Near(place->GetTopPosition(), p + Vector3(0, 0.8f * (0.5f + 0.03f), 0));
}

TEST_F(FacadeAttacmentDataTest, SetOverhangsSwitchesTheOffsetOnAndTheFacadeReachesBeyondThePlace) {
  FacadeObject* f = Hold(place);
  // The arguments are left, right, top, bottom. No UpdateFacade follows, so this call must itself
  // resize the facade to 0.6 + 0.03 by 0.8 + 0.07.
  place->SetOverhangs(0.01f, 0.02f, 0.03f, 0.04f);
  EXPECT_TRUE(f->enableOffset);
  EXPECT_NEAR(f->Width(), 0.63f, kEps);
  EXPECT_NEAR(f->Height(), 0.87f, kEps);
  const Vector3 p = place->GetTransform().GetPosition();
  // Opposite overhangs partly cancel: the centre moves by +0.005 in x and -0.005 in y.
  Near(Drawn(f).center, p + Vector3((0.02f - 0.01f) / 2, (0.03f - 0.04f) / 2, 0));
  Near(Drawn(f).size(), Vector3(0.63f, 0.87f, 0.02f));
}

TEST_F(FacadeAttacmentDataTest, AMirroredPlaceStillGivesAPositiveSize) {
  // Negative scales flip the place, but the size is taken without the sign.
  place->GetTransform().SetLocalScale({-0.6f, 0.8f, -0.02f});
  FacadeObject* f = Hold(place);
  place->UpdateFacade(nullptr);
  EXPECT_NEAR(f->Width(), 0.6f, kEps);
  EXPECT_NEAR(f->Height(), 0.8f, kEps);
}

TEST_F(FacadeAttacmentDataTest, TheAttachmentOffsetCountsOnlyWhenNotCentredByBounds) {
  FacadeObject* f = Hold(place);
  // Centring by bounds is on by default, so the first update must ignore this offset.
  f->m_vAttachmentOffset = Vector3(0, 0, 0.1f);
  const Vector3 p = place->GetTransform().GetPosition();
  place->UpdateFacade(nullptr);
  Near(Drawn(f).center, p, "centred by bounds");
  place->m_bCenterByBound = false;
  // The first update baked the facade and hid its parts; they are shown again before the second
  // one.
  f->SetActiveElements(true);
  place->UpdateFacade(nullptr);
  Near(f->GetPosition(), p + Vector3(0, 0, 0.1f), "outer centre plus offset");
}

TEST_F(FacadeAttacmentDataTest, WithoutBakingAnUpdateResizesAndLeavesThePartsShown) {
  FacadeObject* f = Hold(place);
  // Both switches have to be off here, since an update with the defaults bakes.
  place->forceBakeMesh = false;
  place->bakeMesh = false;
  place->UpdateFacade(nullptr);
  EXPECT_NEAR(f->Width(), 0.6f, kEps);
  EXPECT_TRUE(f->Center()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(f->MF(), nullptr);
}

TEST_F(FacadeAttacmentDataTest, WithoutAFacadeEveryOperationDoesNothing) {
  place->UpdateFacade(ro);
  place->RebakeFacade();
  // The values are stored even though there is no facade to resize, hence 0.6 + 0.2 by 0.8 + 0.2
  // below.
  place->SetOverhangs(0.1f, 0.1f, 0.1f, 0.1f);
  place->SetFacadeEnableOffset(true);
  EXPECT_FALSE(place->SetLeftSide());
  EXPECT_EQ(place->FacadeRefTransform(), nullptr);
  Near(place->GetSize(), Vector3(0.8f, 1.0f, 0.02f));  // the overhangs still count here
}

TEST_F(FacadeAttacmentDataTest, TheSideFollowsTheFacialCentreLine) {
  struct Row {
    float x;
    Side side;
  };
  // Plus x of the room object is its left, and a place exactly on the centre line belongs to
  // neither side.
  for (const Row& r : {Row{0.3f, Side::Left}, Row{-0.3f, Side::Right}, Row{0, Side::Center}}) {
    FacadeAttacmentData* at = Place("P", {0.5f, 0.5f, 0.02f}, {r.x, 0.5f, 0.3f});
    EXPECT_EQ(at->GetSide(), r.side) << r.x;
  }
  // Without a room object above it there is no centre line to compare with.
  auto* loose = SceneObject::Create("Loose")->AddComponent<FacadeAttacmentData>();
  EXPECT_EQ(loose->GetSide(), Side::Unknown);
}

TEST_F(FacadeAttacmentDataTest, MirroringTowardsASideHappensAtMostOnce) {
  FacadeObject* f = Hold(place);
  place->UpdateFacade(nullptr);
  EXPECT_FALSE(place->SetLeftSide());  // it already opens on the left
  // Mirroring makes the facade's x scale negative. The second call has to return false and leave
  // the scale alone, because another flip would turn the facade back to the left.
  EXPECT_TRUE(place->SetRightSide());
  EXPECT_LT(f->GetTransform().GetLocalScale().x, 0.0f);
  EXPECT_FALSE(place->SetRightSide());
  EXPECT_LT(f->GetTransform().GetLocalScale().x, 0.0f);
}

TEST_F(FacadeAttacmentDataTest, TheLayoutBoundsAreAUnitBoxAroundThePositionWithOverhang) {
  // Writing the field directly skips the setter, so only GetLocalBounds() is at work here.
  place->m_fTopOverhang = 0.2f;
  const Vector3 before = place->GetTransform().GetLocalPosition();
  const engine::Bounds b = place->GetLocalBounds();
  // Half of the 0.2 overhang lifts the centre by 0.1. The size stays one whatever the place's
  // scale, because the box is in the place's own space.
  Near(b.center, Vector3(0, 0.1f, 0));
  Near(b.size(), Vector3::One());
  Near(place->GetTransform().GetLocalPosition(), before, "the place is put back");
}

TEST_F(FacadeAttacmentDataTest, ANewFacadeIsAnnouncedAsATransformToHandles) {
  engine::Transform* seen = nullptr;
  // The listener must be added before Hold(), since the announcement comes when the facade is
  // assigned.
  place->OnUpdateFacadeObject()->Add([&seen](engine::Transform* t) { seen = t; });
  FacadeObject* f = Hold(place);
  EXPECT_EQ(seen, &f->GetTransform());
  EXPECT_EQ(place->FacadeRefTransform(), &f->GetTransform());
}

TEST_F(FacadeAttacmentDataTest, TheTransformAndMeshBoundsSetThePlace) {
  place->SetFacadeTransform({1, 2, 3}, {0, 90, 0}, {0.5f, 0.6f, 0.7f}, {0, 0.1f, 0});
  // The last argument is an offset added to the position: 2 + 0.1 = 2.1 in y.
  Near(place->GetTransform().GetLocalPosition(), Vector3(1, 2.1f, 3));
  Near(place->GetTransform().GetLocalScale(), Vector3(0.5f, 0.6f, 0.7f));
  // Undoes the 90-degree turn, which would swap width and depth against the world axes of the
  // measured box.
  place->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
  SceneObject* mesh = testing_support::FacadePart("m", {0.4f, 0.9f, 0.05f}, mats.panel, nullptr);
  mesh->GetTransform().SetPosition({2, 1, 0});
  place->SetSizeByMeshBounds(mesh);
  Near(place->GetTransform().GetPosition(), Vector3(2, 1, 0));
  Near(place->GetTransform().GetLossyScale(), Vector3(0.4f, 0.9f, 0.05f));
}

TEST_F(FacadeAttacmentDataTest, AHandleOnTheFacadeMovesToTheNewFacadeWhenTheRoomObjectRebuildsThem) {
  FacadeObject* model = testing_support::NinePartFacade("Door", mats);
  // The room object fills its places from this model, so the test reads back which facade the
  // place received.
  ro->SetFacade(model);
  FacadeObject* first = place->FacadeRef();
  ASSERT_NE(first, nullptr);
  auto* handle = SceneObject::Create("Handle")->AddComponent<HandleObject>();
  handle->GetTransform().SetParent(&ro->GetTransform(), false);
  // Moves the handle from the room object to the facade that the place holds, which puts it at
  // risk when that facade is replaced.
  handle->AttachToFacadeData(place);
  ASSERT_EQ(handle->GetTransform().GetParent(), &first->GetTransform());
  // An engine handle can tell whether its object still exists; a raw pointer could not be asked
  // after the rebuild.
  const engine::Handle<HandleObject> kept = handle;
  ro->RebuildFacades();
  ASSERT_TRUE(kept.Exists()) << "the handle is not destroyed with the old facade";
  // The old facade may be gone by now, so only its address is compared.
  ASSERT_NE(place->FacadeRef(), first);
  EXPECT_EQ(handle->GetTransform().GetParent(), &place->FacadeRef()->GetTransform());
}

}  // namespace

}  // namespace constructors_facade_attacment_data_test_file
