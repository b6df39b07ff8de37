// Facades per place: made from the template for every place (inactive ones too), one per place,
// fitted by the places that fit, configured, hung under the furniture component, and kept in
// step with skin updates.

#include <vector>

#include <gtest/gtest.h>

#include "core/base/Provider.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/physics/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "scene/room/FacadeInterface.h"
#include "scene/room/FacadeObject.h"
#include "scene/room/RoomArea.h"
#include "scene/room/RoomObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using Facade::FacadeInterface;
using Facade::FacadeObject;
using Placement = RoomObject::ObjectPlacement;

// A place that counts its fits; `fits` false stands for a place kind that does not fit.
class CountingPlace : public FacadeInterface {
 public:
  bool fits = true;
  int fitted = 0;
  RoomObject* fittedFor = nullptr;
  bool IsAttachmentData() const override { return fits; }
  void UpdateFacade(RoomObject* ro) override {
    ++fitted;
    fittedFor = ro;
  }
};

// Records the places in the order they are configured, without owning them.
class Configs : public ICunstructorConfigsManager {
 public:
  std::vector<FacadeInterface*> applied;
  void ApplyFacadeConfig(FacadeInterface& fad) override { applied.push_back(&fad); }
};

// The world is declared before the other members and the constructor body runs after them all, so
// the room and the template are created in a living world.
class FacadesTest : public ::testing::Test {
 protected:
  FacadesTest() {
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 10, 10, nullptr, false, 0.1f);
    SceneObject* tplObject = engine::Primitive::Create(engine::PrimitiveType::Cube);
    tplObject->SetName("Door");
    prefab = tplObject->AddComponent<FacadeObject>();
  }
  // The provider outlives a test, while the manager it returns can be a local of that test.
  // Clearing it keeps the next test from calling into a destroyed object.
  ~FacadesTest() override { Provider<ICunstructorConfigsManager>::Set(nullptr); }

  // A cabinet model with two places, the second on an inactive child.
  SceneObject* CabinetModel() {
    // The model becomes the skin itself and is not cloned, which is why the place pointers kept
    // here can be checked later. Each call overwrites them, so they refer to the latest cabinet.
    SceneObject* model = engine::Primitive::Create(engine::PrimitiveType::Cube);
    model->SetName("Cabinet");
    SceneObject* a = SceneObject::Create("PlaceA");
    a->GetTransform().SetParent(&model->GetTransform(), false);
    placeA = a->AddComponent<CountingPlace>();
    SceneObject* b = SceneObject::Create("PlaceB");
    b->GetTransform().SetParent(&model->GetTransform(), false);
    placeB = b->AddComponent<CountingPlace>();
    // An ordinary component search that skips inactive objects would miss this place.
    b->SetActive(false);
    return model;
  }

  RoomObject* Cabinet() { return room->CreateNewRoomObject(1, 1, 1, CabinetModel(), Placement::Floor, 16); }

  engine::World world;
  testing_support::LogCapture log;
  RoomArea* room = nullptr;
  FacadeObject* prefab = nullptr;
  CountingPlace* placeA = nullptr;
  CountingPlace* placeB = nullptr;
};

TEST_F(FacadesTest, EveryPlaceGetsOneLinkedFacadeInactivePlacesIncluded) {
  RoomObject* ro = Cabinet();
  const std::vector<FacadeObject*> made = ro->SetFacade(prefab);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(ro->m_facadesDatas.size(), 2u);
  for (CountingPlace* place : {placeA, placeB}) {
    FacadeObject* f = place->FacadeRef();
    ASSERT_NE(f, nullptr);
    // The link runs both ways: the place knows its facade and the facade its place.
    EXPECT_EQ(f->FacadeADRef.Get(), place);
    EXPECT_NE(f, prefab);
    EXPECT_EQ(f->GetTransform().GetParent(), &ro->GetTransform());  // no furniture component
    EXPECT_EQ(place->fittedFor, ro);
  }
  EXPECT_EQ(ro->GetFacades(), made);
}

TEST_F(FacadesTest, ARebuildReplacesEachFacadeSoAPlaceNeverHasTwo) {
  RoomObject* ro = Cabinet();
  ro->SetFacade(prefab);
  // Held by handle because the rebuild destroys the facade, and the test must still be able to ask
  // about it.
  engine::Handle<FacadeObject> old = placeA->FacadeRef();
  ro->RebuildFacades();
  EXPECT_FALSE(old.Exists());
  ASSERT_NE(placeA->FacadeRef(), nullptr);
  EXPECT_EQ(ro->GetFacades().size(), 2u);
  // Facades left behind by the rebuild would make this five: the skin, two old and two new.
  EXPECT_EQ(ro->GetTransform().GetChildCount(), 3u);  // the skin and two facades
}

TEST_F(FacadesTest, WithoutATemplateNothingChanges) {
  RoomObject* ro = Cabinet();
  ro->SetFacade(prefab);
  FacadeObject* kept = placeA->FacadeRef();
  // RebuildFacades works from the stored template. Without one it must return before it destroys
  // anything, or the places would be left bare.
  ro->facadePrefab.Reset();
  EXPECT_TRUE(ro->RebuildFacades().empty());
  EXPECT_EQ(placeA->FacadeRef(), kept);
  EXPECT_TRUE(ro->SetFacade(nullptr, placeA).empty());
  EXPECT_EQ(placeA->FacadeRef(), kept);
}

TEST_F(FacadesTest, OnePlaceWithItsOwnTemplateLeavesTheObjectsTemplate) {
  RoomObject* ro = Cabinet();
  // Naming the places limits the object's list to them, so the second place isn't recorded and
  // stays empty. The template is still stored on the object, as the last check shows.
  ro->SetFacade(prefab, std::vector<FacadeInterface*>{placeA});
  EXPECT_EQ(ro->m_facadesDatas.size(), 1u);
  EXPECT_EQ(placeB->FacadeRef(), nullptr);
  SceneObject* other = SceneObject::Create("Glass");
  auto* glass = other->AddComponent<FacadeObject>();
  // Taken as a baseline, so the check below counts only the fit made by the call that follows.
  const int fits = placeB->fitted;
  const auto made = ro->SetFacade(glass, static_cast<FacadeInterface*>(placeB));
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->GetSceneObject().GetName(), "Glass(Clone)");
  EXPECT_EQ(placeB->fitted, fits + 1);
  // A template given for a single place is used once; a later rebuild would still start from the
  // object's own.
  EXPECT_EQ(ro->facadePrefab.Get(), prefab);
}

TEST_F(FacadesTest, OnlyFittingPlacesAreFittedAndConfigured) {
  Configs configs;
  // Must be in place before SetFacade, which does the configuring. The lambda refers to the local
  // manager, so the fixture's destructor clears it.
  Provider<ICunstructorConfigsManager>::Set([&configs] { return &configs; });
  RoomObject* ro = Cabinet();
  // Set before the facades are made, since the answer is asked for while they are being placed.
  placeB->fits = false;
  ro->SetFacade(prefab);
  EXPECT_NE(placeB->FacadeRef(), nullptr);  // made, not fitted
  EXPECT_EQ(placeB->fitted, 0);
  EXPECT_EQ(placeA->fitted, 1);
  EXPECT_EQ(configs.applied, std::vector<FacadeInterface*>{placeA});
}

TEST_F(FacadesTest, WithAFurnitureComponentFacadesHangUnderItWithPositiveScale) {
  RoomObject* ro = Cabinet();
  engine::Transform* skin = ro->SkinTrs();
  auto* fc = skin->GetSceneObject().AddComponent<FurnitureController>();
  ro->SetFurnitureController(fc);
  // A mirrored skin: a child that kept its world scale when hung under it would get a local x
  // scale of -1, which the checks below rule out.
  skin->SetLocalScale(Vector3(-1, 1, 1));
  ro->SetFacade(prefab);
  FacadeObject* f = placeA->FacadeRef();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetTransform().GetParent(), skin);
  const Vector3 s = f->GetTransform().GetLocalScale();
  EXPECT_GT(s.x, 0.0f);
  EXPECT_GT(s.y, 0.0f);
  EXPECT_GT(s.z, 0.0f);
}

TEST_F(FacadesTest, SkinUpdatesRefitFacadesBeforeOrAfterAsTheObjectKeepsThem) {
  for (bool inSkin : {true, false}) {
    // A fresh cabinet for each pass, so the fit count and the parent can't carry over from the
    // other setting.
    RoomObject* ro = Cabinet();
    ro->m_bUseFacadesInSkin = inSkin;
    ro->SetFacade(prefab);
    // SetFacade has already fitted the place, so only the difference shows that the scale change
    // refits it exactly once.
    const int before = placeA->fitted;
    ro->SetScale(Vector3(2, 2, 2));
    EXPECT_EQ(placeA->fitted, before + 1) << inSkin;
    // Wherever the facades are during the update, they must end up under the room object again.
    EXPECT_EQ(placeA->FacadeRef()->GetTransform().GetParent(), &ro->GetTransform()) << inSkin;
  }
}

TEST_F(FacadesTest, ANewSkinGetsFacadesFromTheTemplate) {
  RoomObject* ro = room->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, 16);
  // The template is stored while there is no skin and so no place to fill; attaching the skin is
  // what creates the facades, without a SetFacade call.
  ro->facadePrefab = prefab;
  ro->AttachSkinGO(CabinetModel());
  EXPECT_NE(placeA->FacadeRef(), nullptr);
  EXPECT_NE(placeB->FacadeRef(), nullptr);
  EXPECT_EQ(ro->m_facadesDatas.size(), 2u);
}

TEST_F(FacadesTest, ACopiedObjectPointsAtItsOwnPlacesAndStartsWithoutCornices) {
  RoomObject* ro = Cabinet();
  ro->SetFacade(prefab);
  ro->SetDefaultCornices();
  SceneObject* copyObject = SceneObject::Instantiate(ro->GetSceneObject());
  auto* copy = copyObject->GetComponent<RoomObject>();
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->m_facadesDatas.size(), 2u);
  for (const auto& h : copy->m_facadesDatas) {
    ASSERT_TRUE(h.Exists());
    // The copied handles must point into the copy's own hierarchy. If they still led to the
    // source's places, changing the copy's facades would alter the source.
    EXPECT_NE(UtilsHierarchy::FindChildRecursively(&copyObject->GetTransform(), &h->GetTransform()), nullptr);
    ASSERT_NE(h->FacadeRef(), nullptr);
    // Checks the way back too: the facade of a copied place must name that place, not the one it
    // was copied from.
    EXPECT_EQ(h->FacadeRef()->FacadeADRef.Get(), h.Get());
  }
  EXPECT_TRUE(copy->m_upperCornsMap.empty());
  EXPECT_TRUE(copy->m_lowerCornsMap.empty());
  // The source keeps its cornices, so the copy's empty maps come from copying and not from a
  // shared clean-up.
  EXPECT_EQ(ro->m_upperCornsMap.size(), 3u);
}

}  // namespace
