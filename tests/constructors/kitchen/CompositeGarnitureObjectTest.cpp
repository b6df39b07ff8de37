// Kitchen modules: the generated tabletop and apron, the tabletop depth and thickness, plinths,
// legs anchored at the bottom face, the scale offset, the module record and its bad input, the
// kitchen options applied to a set, and the kitchen room's errors.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <memory>
#include <string>

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "constructors/kitchen/KitchenInstaller.h"
#include "constructors/kitchen/KitchenOptions.h"
#include "constructors/kitchen/KitchenPanel.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/SizeValueInput.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "catalog/model/Furniture.h"
#include "furniture/FurnitureController.h"
#include "furniture/parts/BoundedScale.h"
#include "scene/records/ObjectData.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/FurnitureControllerData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/KitchenArea.h"
#include "tests/support/BundleContainers.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using Module = CompositeGarnitureObject;
using Side = RoomObject::CorniceSide;

constexpr float kEps = 2e-4f;

class KitchenModules : public ::testing::Test {
 protected:
  KitchenModules() {
    HandKitchenSeams();
    room = SceneObject::Create("Room")->AddComponent<KitchenArea>();
    room->Init(3, 6, 6, nullptr, false, 0.15f);
    world.Step(0.02f);
  }

  // A module of width (x), height and depth (z), standing alone in the room.
  Module* Make(float width, float height, float depth) {
    RoomObject* ro = room->RoomArea::CreateNewCompositeGarnitureObject(height, depth, width, nullptr,
                                                                        RoomObjectPlacement::Floor, 16);
    return dynamic_cast<Module*>(ro);
  }
  // The bounded scale's centre in the module's own space.
  static Vector3 CentreInModule(const Module& m, BoundedScale& bs) {
    engine::Transform* parent = bs.Trs().GetParent();
    const Vector3 world = parent ? parent->TransformPoint(bs.LocalPosition()) : bs.LocalPosition();
    return m.GetTransform().InverseTransformPoint(world);
  }
  void Frame() { world.Step(0.02f); }
  // A registry with the kitchen catalog `json` read in; `kitchen` is its set 50 of «Кухни на заказ».
  static void ReadKitchenCatalog(const char* json, FurnitureData*& registry, Furniture*& kitchen) {
    registry = SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    FurnitureDataJson file;
    std::string error;
    ASSERT_TRUE(FurnitureDataJson::TryRead(json, file, error)) << error;
    registry->MergeFromJsonData(file);
    kitchen = registry->GetFurniture("Кухня", "Кухни на заказ", 50);
    ASSERT_NE(kitchen, nullptr);
  }

  engine::World world;
  KitchenArea* room = nullptr;
};

TEST_F(KitchenModules, ANewModuleHasAGeneratedTabletopOneMillimetreLargerOnTheModuleTop) {
  Module* m = Make(0.6f, 0.8f, 0.56f);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->Tabletop(), nullptr);
  BoundedScale& bs = *m->Tabletop()->m_bs.Get();
  EXPECT_NEAR(bs.scale.x, 0.601f, kEps);
  EXPECT_NEAR(bs.scale.y, 0.025f, kEps);
  EXPECT_NEAR(bs.scale.z, 0.601f, kEps);
  const Vector3 centre = CentreInModule(*m, bs);
  EXPECT_NEAR(centre.y, 0.4125f, kEps);
  EXPECT_NEAR(centre.z, 0, kEps);

  m->SetTabletopDepth(0.6f);
  EXPECT_NEAR(m->Tabletop()->ForwardOverhang(), 0.02f, kEps);
  EXPECT_NEAR(m->Tabletop()->BackOverhang(), 0.02f, kEps);
  EXPECT_NEAR(bs.scale.z, 0.601f, kEps);

  m->SetTabletopHeight(0.04f);
  EXPECT_NEAR(bs.scale.y, 0.04f, kEps);
  EXPECT_NEAR(CentreInModule(*m, bs).y - 0.02f, 0.4f, kEps) << "its bottom still lies on the module's top";
  EXPECT_EQ(m->Tabletop()->GO()->GetTag(), BoxObject::SKIN_IGNORE_TAG);
}

TEST_F(KitchenModules, TheGeneratedBoardStandsUnderTheFrontAndDropsWhenTheModuleHasLegs) {
  Module* m = Make(0.6f, 0.72f, 0.56f);
  ASSERT_NE(m->Apron(), nullptr);
  ASSERT_NE(m->Apron()->Apron(), nullptr);
  CompositeGarnitureObject::ApronBase& board = *m->Apron()->Apron();
  EXPECT_EQ(board.Side(), Side::Fwd);
  BoundedScale& bs = *board.m_bs.Get();
  EXPECT_NEAR(bs.scale.x, 0.6f, kEps);
  EXPECT_NEAR(bs.scale.y, 0.1f, kEps);
  EXPECT_NEAR(bs.scale.z, 0.02f, kEps);
  Vector3 centre = CentreInModule(*m, bs);
  EXPECT_NEAR(centre.y, -0.31f, kEps);
  EXPECT_NEAR(centre.z, 0.26f, kEps);

  // A leg 0.27 left of, 0.4 below and 0.25 in front of the centre.
  SceneObject* leg = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  leg->GetTransform().SetParent(&m->GetTransform(), false);
  leg->GetTransform().SetLocalScale({0.04f, 0.08f, 0.04f});
  leg->GetTransform().SetLocalPosition({0.27f, -0.4f, 0.25f});
  m->SetLegsContainer({leg});
  ASSERT_NE(m->LegsContainer(), nullptr);
  const auto& l = *m->LegsContainer()->Legs().front();
  EXPECT_EQ(l.m_vAnchor, Vector3(1, -1, 1));
  EXPECT_EQ(l.GetLegSide(), CompositeGarnitureObject::LegsContainerBase::LegSide::FwdLeft);
  EXPECT_NEAR(l.m_vAnchorOffset.x, -0.03f, kEps);
  EXPECT_NEAR(l.m_vAnchorOffset.y, 0, kEps);
  EXPECT_NEAR(l.m_vAnchorOffset.z, -0.03f, kEps);
  centre = CentreInModule(*m, bs);
  EXPECT_NEAR(centre.y, -0.41f, kEps) << "with legs the board fills the leg zone";
  EXPECT_EQ(m->LegsContainer()->GetLeg(CompositeGarnitureObject::LegsContainerBase::LegSide::BackLeft), nullptr);
}

TEST_F(KitchenModules, LegsRoundTheirAnchorAndClampTheirWidth) {
  struct Case {
    float value, sign;
  };
  for (const Case& c : {Case{0.05f, 0}, Case{-0.05f, 0}, Case{0.1f, 1}, Case{-0.3f, -1}})
    EXPECT_EQ(CompositeGarnitureObject::LegsContainerBase::Leg::RoundedSigh(c.value), c.sign) << c.value;
  Module* m = Make(0.6f, 0.72f, 0.56f);
  SceneObject* leg = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  leg->GetTransform().SetParent(&m->GetTransform(), false);
  leg->GetTransform().SetLocalScale({0.7f, 0.1f, 0.05f});
  leg->GetTransform().SetLocalPosition({0, -0.41f, 0});
  m->SetLegsContainer({leg});
  const auto& l = *m->LegsContainer()->Legs().front();
  EXPECT_NEAR(l.ClampScale(l.StartSize()).x, 0.55f, kEps);
  EXPECT_EQ(l.GetLegSide(), CompositeGarnitureObject::LegsContainerBase::LegSide::Center);
}

TEST_F(KitchenModules, TheScaleOffsetCoversTheOverhangsAndPlinthsStayOffCorners) {
  Module* m = Make(0.6f, 0.8f, 0.56f);
  auto& t = *m->Tabletop();
  t.SetLeftOverhang(0);
  t.SetRightOverhang(0);
  t.SetForwardOverhang(0.02f);
  t.SetBackOverhang(0.02f);
  const Vector3 offset = m->GetScaleOffset();
  EXPECT_NEAR(offset.x, 0, kEps);
  EXPECT_NEAR(offset.y, 0.025f, kEps);
  EXPECT_NEAR(offset.z, -0.04f, kEps);
  EXPECT_EQ(m->m_ttPlinths.size(), 4u) << "a new module carries its plinths";
  EXPECT_FALSE(m->IsTabletopPlinthActive()) << "switched off";
  SceneObject* cube = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  EXPECT_EQ(m->SetTabletopPlinth(cube, Side::CornerLeftFwd), nullptr);
  EXPECT_EQ(m->m_ttPlinths.size(), 4u);
  ASSERT_NE(m->GetTTPlinth(Side::Back), nullptr);
  EXPECT_NEAR(m->GetTTPlinth(Side::Back)->m_bs->scale.x, 0.601f, kEps);
  EXPECT_NEAR(m->GetTTPlinth(Side::Left)->m_bs->scale.x, 0.601f, kEps);
  m->SetActiveTabletopPlinths(true);
  EXPECT_TRUE(m->IsTabletopPlinthActive()) << "outside a plan no wall test hides them";
  m->SetActiveTabletopPlinths(false);
  EXPECT_FALSE(m->IsTabletopPlinthActive());
  // Removing the tabletop takes its plinths with it.
  m->SetTabletop(nullptr, false, true);
  EXPECT_TRUE(m->m_ttPlinths.empty());
  engine::Object::DestroyImmediate(cube);
}

TEST_F(KitchenModules, TheRecordKeepsTheTabletopAndTheBoardAndNamesItsType) {
  Module* m = Make(0.6f, 0.8f, 0.56f);
  auto& t = *m->Tabletop();
  t.SetLeftOverhang(0.01f);
  t.SetRightOverhang(0.02f);
  t.SetForwardOverhang(0.03f);
  t.SetBackOverhang(0.04f);
  t.SetHeight(0.038f);
  t.GO()->SetActive(false);
  m->Apron()->Apron()->SetActive(false);
  const auto record = m->Serialize();
  const std::vector<Serialization::ObjectData> wrapped = BoxArea::SerializeObjects({m});
  ASSERT_EQ(wrapped.size(), 1u);
  EXPECT_EQ(wrapped[0].dataType, "DuduverudIzeriv.Serialization.CompositeGarnitureObjectData");

  Module* copy = Make(0.6f, 0.8f, 0.56f);
  copy->Deserialize(*record);
  EXPECT_FALSE(copy->HasLockFlag(LockModifyFlags::Deserialize));
  auto& r = *copy->Tabletop();
  EXPECT_NEAR(r.LeftOverhang(), 0.01f, kEps);
  EXPECT_NEAR(r.RightOverhang(), 0.02f, kEps);
  EXPECT_NEAR(r.ForwardOverhang(), 0.03f, kEps);
  EXPECT_NEAR(r.BackOverhang(), 0.04f, kEps);
  EXPECT_NEAR(r.Height(), 0.038f, kEps);
  EXPECT_FALSE(r.GO()->ActiveSelf()) << "the hidden tabletop stays hidden";
  EXPECT_FALSE(copy->IsApronActive()) << "the hidden board stays hidden";

  // A record of another kind stops the restore with the error logged and the lock bit cleared.
  testing_support::LogCapture logs;
  Serialization::RoomObjectData other;
  copy->Deserialize(other);
  EXPECT_TRUE(logs.Has(engine::LogType::Exception, "not a kitchen module record"));
  EXPECT_FALSE(copy->HasLockFlag(LockModifyFlags::Deserialize));
  EXPECT_NEAR(copy->Tabletop()->Height(), 0.038f, kEps) << "what was restored stays";
}

TEST_F(KitchenModules, TheKitchenOptionsActOnEveryModuleOfTheSetAndOnLaterOnes) {
  ComplexObject* set = room->CreateMainComplexObject(nullptr, RoomArea::Corner::Center, 19, 16);
  auto* fc = set->GetSceneObject().AddComponent<FurnitureController>();
  auto* options = set->GetSceneObject().AddComponent<KitchenOptions>();
  options->SetComplexObject(set, fc);
  auto* a = dynamic_cast<Module*>(room->CreateNewCompositeGarnitureObject(0.8f, 0.56f, 0.6f, nullptr, RoomObjectPlacement::Floor, 16));
  auto* b = dynamic_cast<Module*>(room->CreateNewCompositeGarnitureObject(0.8f, 0.56f, 0.4f, nullptr, RoomObjectPlacement::Floor, 16));
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(set->ContainsRoomObject(a));
  EXPECT_NEAR(a->Tabletop()->Height(), 0.026f, kEps) << "a module arriving takes the options' thickness";
  options->SetTabletopDepth(0.65f);
  for (Module* m : {a, b}) {
    EXPECT_NEAR(m->Tabletop()->ForwardOverhang(), 0.045f, kEps);
    EXPECT_NEAR(m->Tabletop()->BackOverhang(), 0.045f, kEps);
  }
  options->SetActiveApron(false);
  EXPECT_FALSE(a->IsApronActive());
  auto* c = dynamic_cast<Module*>(room->CreateNewCompositeGarnitureObject(0.8f, 0.56f, 0.6f, nullptr, RoomObjectPlacement::Floor, 16));
  EXPECT_FALSE(c->IsApronActive()) << "a later module arrives with its apron hidden";
  EXPECT_NEAR(c->Tabletop()->ForwardOverhang(), 0.045f, kEps);

  const Size size = options->GetTableTopSize();
  EXPECT_NEAR(size.height, 0.026f, kEps);
  EXPECT_NEAR(size.width, 0.651f, kEps);
  EXPECT_NEAR(size.length, 0.601f + 0.401f + 0.601f, kEps);
  EXPECT_NEAR(options->GetTableTopSquare(), 0.651f * (0.601f + 0.401f + 0.601f), 1e-3f);

  // The set's record carries the options; a record without them leaves them and is logged.
  auto record = std::dynamic_pointer_cast<Serialization::ComplexObjectData>(set->Serialize());
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->kitcheData.serialized);
  EXPECT_NEAR(record->kitcheData.tabletopDepth, 0.65f, kEps);
  EXPECT_FALSE(record->kitcheData.apronActive);
  testing_support::LogCapture logs;
  Serialization::ComplexObjectData empty;
  options->OnDesrializeData(&empty);
  EXPECT_TRUE(logs.Has(engine::LogType::Error, "Kitchen data is null"));
  EXPECT_NEAR(options->TabletopDepth, 0.65f, kEps);
}

TEST_F(KitchenModules, TheKitchenRoomHoldsOneSetAndRefusesWhatItCannotHold) {
  EXPECT_THROW(
      {
        try {
          room->CreateNewRoomObject(1, 1, 1, nullptr, RoomObjectPlacement::Floor, 16);
        } catch (const std::logic_error& e) {
          EXPECT_STREQ(e.what(), "You must create Main ComplexObject first");
          throw;
        }
      },
      std::logic_error);
  room->CreateMainComplexObject(nullptr, RoomArea::Corner::Center, 19, 16);
  try {
    room->CreateMainComplexObject(nullptr, RoomArea::Corner::Center, 19, 16);
    ADD_FAILURE() << "a second set";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Main Complex Object already created");
  }
  Serialization::KitchenAreaData none;
  try {
    room->DeserializeGarniture(none);
    ADD_FAILURE() << "a record without a set";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Kitchen Serialized Data Corrupted");
  }
  EXPECT_TRUE(room->BoxObjects().empty()) << "the set is not in the room's own list";
}

TEST_F(KitchenModules, ASavedKitchenComesBackWithItsModulesAndOptions) {
  ComplexObject* set = room->CreateMainComplexObject(nullptr, RoomArea::Corner::Center, 19, 16);
  auto* fc = set->GetSceneObject().AddComponent<FurnitureController>();
  auto* options = set->GetSceneObject().AddComponent<KitchenOptions>();
  options->SetComplexObject(set, fc);
  for (float width : {0.6f, 0.4f, 0.6f})
    room->CreateNewCompositeGarnitureObject(0.8f, 0.56f, width, nullptr, RoomObjectPlacement::Floor, 16);
  options->SetTabletopDepth(0.62f);
  Frame();
  const auto record = std::dynamic_pointer_cast<Serialization::KitchenAreaData>(room->Serialize());
  ASSERT_NE(record, nullptr);
  const std::string json = engine::JsonUtility::ToJson(*record);
  const auto read = engine::JsonUtility::FromJson<Serialization::KitchenAreaData>(json);
  room->Deserialize(read);
  Frame();
  ComplexObject* back = room->MainCO();
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back, set);
  int modules = 0;
  for (RoomObject* ro : back->AllObjects())
    if (auto* m = dynamic_cast<Module*>(ro)) {
      ++modules;
      EXPECT_NEAR(m->Tabletop()->ForwardOverhang(), 0.03f, kEps);
    }
  EXPECT_EQ(modules, 3);
}

}  // namespace

namespace {

TEST_F(KitchenModules, TheTabletopPanelShowsTheOverhangsAndWritesThemBack) {
  Module* m = Make(0.6f, 0.8f, 0.56f);
  auto& t = *m->Tabletop();
  t.SetRightOverhang(0.01f);
  t.SetLeftOverhang(0.02f);
  t.SetForwardOverhang(0.03f);
  t.SetBackOverhang(0.04f);
  engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  TabletopPanel& panel = CreateTabletopPanel(canvas);
  panel.SetTabletop(m->Tabletop(), m);
  EXPECT_NEAR(panel.tabletopTransformX.x->GetCurrentVal(), 0.01f, kEps);
  EXPECT_NEAR(panel.tabletopTransformX.y->GetCurrentVal(), 0.02f, kEps);
  EXPECT_NEAR(panel.tabletopTransformY.x->GetCurrentVal(), 0.03f, kEps);
  EXPECT_NEAR(panel.tabletopTransformY.y->GetCurrentVal(), 0.04f, kEps);
  panel.tabletopTransformX.y->onChangeValue.Invoke(0.05f);
  EXPECT_NEAR(t.LeftOverhang(), 0.05f, kEps);
  EXPECT_TRUE(panel.appronSwitch->GetSceneObject().ActiveSelf()) << "the apron switch is shown";
  EXPECT_FALSE(panel.centerTopBaguetSwitch->GetSceneObject().ActiveSelf()) << "no cornices, no switches";
  // A module whose tabletop has gone shows no tabletop settings.
  t.Destroy();
  panel.SetTabletop(m->Tabletop(), m);
  EXPECT_FALSE(panel.tabletopTransformX.group->ActiveSelf());
  EXPECT_FALSE(panel.tabletopHeght->GetSceneObject().ActiveSelf());
}

}  // namespace

namespace {

TEST_F(KitchenModules, AFailedLegsModelKeepsTheLegsAndCanBeAskedForAgain) {
  Module* m = Make(0.6f, 0.72f, 0.56f);
  SceneObject* leg = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  leg->GetTransform().SetParent(&m->GetTransform(), false);
  leg->GetTransform().SetLocalScale({0.04f, 0.1f, 0.04f});
  leg->GetTransform().SetLocalPosition({0.27f, -0.41f, 0.25f});
  m->SetLegsContainer({leg});
  testing_support::LogCapture logs;
  const std::string url = "https://content.example/Bundles/legs_android";
  m->DownloadLegsPrefab(url, nullptr);
  // The loader answers that the bundle failed.
  m->SetLegsBundle(testing_support::Container(url, true, nullptr), nullptr);
  EXPECT_TRUE(logs.Has(engine::LogType::Error, "SetLegsBundlet error "));
  EXPECT_EQ(m->LegsContainer()->LegPrefabURL, "") << "a failed load records no address";
  EXPECT_EQ(m->LegsContainer()->Legs().size(), 1u) << "the legs stay";
  // The same choice is asked for again; a model that arrives is taken and its address recorded.
  m->DownloadLegsPrefab(url, nullptr);
  SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  model->GetTransform().SetLocalScale({0.03f, 0.2f, 0.03f});
  m->SetLegsBundle(testing_support::Container(url, false, model), nullptr);
  EXPECT_EQ(m->LegsContainer()->LegPrefabURL, url);
  ASSERT_EQ(m->LegsContainer()->Legs().size(), 1u);
  const auto& swapped = *m->LegsContainer()->Legs().front();
  EXPECT_NEAR(swapped.Height(), 0.1f, 1e-3f) << "the old leg's height";
  EXPECT_NEAR(swapped.StartSize().x, 0.03f, 1e-3f) << "the new model's width";
  EXPECT_EQ(swapped.GetLegSide(), CompositeGarnitureObject::LegsContainerBase::LegSide::FwdLeft) << "in the old place";
}

constexpr const char* kKitchenCatalog = R"({"catalogName":"Fab","catalogs":[
  {"name":"Кухня","id":1,"subCatatlogs":[{"name":"Кухни на заказ","id":2,"furnitures":[
    {"name":"Кухонный гарнитур","id":50,"type":9,"elementsCatalog":["Модули"]}]}]}],
  "elementsCatalog":[{"name":"Модули","id":1,"furnitureElements":[
    {"name":"Модуль 60","id":51,"type":11},{"name":"Модуль 40","id":52,"type":11}]}]})";

// A set placed from the kitchen mode: its modules' records name their elements, and a module made
// afresh for a record (no item yet) takes its element again; the set's record names its item.
TEST_F(KitchenModules, AStoredSetAndItsModulesKeepTheirItems) {
  FurnitureData* registry = nullptr;
  Furniture* kitchenItem = nullptr;
  ASSERT_NO_FATAL_FAILURE(ReadKitchenCatalog(kKitchenCatalog, registry, kitchenItem));
  const auto elements = registry->GetElements(kitchenItem);
  ASSERT_TRUE(elements && elements->size() == 2u);
  ComplexObject* set = room->CreateMainComplexObject(nullptr, RoomArea::Corner::Center, 19, 16);
  auto* fc = set->GetSceneObject().AddComponent<FurnitureController>();
  set->SetFurnitureController(fc);
  fc->furnitureModel = kitchenItem;
  // The set as placed in the room holds a stored copy of the kitchen: its modules find their
  // elements all the same.
  for (Furniture* owner : {kitchenItem, registry->CreateStoredCopy(*kitchenItem, "Моя кухня", FurnitureType::ModularKitchen)}) {
  SCOPED_TRACE(owner->name);
  fc->furnitureModel = owner;
  const std::shared_ptr<Serialization::FurnitureControllerData> setRecord = fc->Serialize();
  ASSERT_NE(setRecord, nullptr);
  EXPECT_EQ(registry->GetFurnitureByFullName(setRecord->id, setRecord->name), kitchenItem) << "the set's record names its item";
  for (FurnitureElement* e : *elements) {
    SCOPED_TRACE(e->name);
    // As the kitchen mode makes a module: the element is its item; its record names it.
    RoomObject* made = room->CreateNewCompositeGarnitureObject(0.8f, 0.56f, 0.6f, nullptr, RoomObjectPlacement::Floor, 16);
    ASSERT_NE(made, nullptr);
    FurnitureController* mfc = made->furnitureController.Get();
    ASSERT_NE(mfc, nullptr);
    mfc->furnitureModel = e;
    const std::shared_ptr<Serialization::FurnitureControllerData> record = mfc->Serialize();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->name, e->name);
    // Read into a module made afresh in the set, as an opened project makes it.
    RoomObject* fresh = room->CreateNewCompositeGarnitureObject(0.8f, 0.56f, 0.6f, nullptr, RoomObjectPlacement::Floor, 16);
    ASSERT_NE(fresh, nullptr);
    FurnitureController* ffc = fresh->furnitureController.Get();
    ASSERT_NE(ffc, nullptr);
    ASSERT_EQ(ffc->furnitureModel, nullptr);
    ASSERT_EQ(fresh->ParentComplexFurniture(), fc) << "the module is of the set";
    // The module's own component takes the record once its model is there, knowing its module.
    if (!ffc->roomObject.Exists()) ffc->SetRoomObject(fresh);
    ffc->Deserialize(record.get());
    ASSERT_NE(ffc->furnitureModel, nullptr);
    EXPECT_EQ(ffc->furnitureModel, e) << "the module takes its element again: " << record->id;
    EXPECT_EQ(ffc->furnitureModel->name, e->name);
  }
  }
}

// A module of a set is priced under its catalog kitchen's module system also when the set placed
// holds a stored copy kept under another name (a kitchen whose own name is stored already is kept
// under a new one): the price lists know the collection, not the name a person gave the copy. A
// kitchen of no catalog item is priced under its own name.
TEST_F(KitchenModules, AModuleOfAStoredSetIsPricedUnderItsCatalogKitchensModuleSystem) {
  FurnitureData* registry = nullptr;
  Furniture* kitchenItem = nullptr;
  ASSERT_NO_FATAL_FAILURE(ReadKitchenCatalog(kKitchenCatalog, registry, kitchenItem));
  const auto elements = registry->GetElements(kitchenItem);
  ASSERT_TRUE(elements && !elements->empty());
  ComplexObject* set = room->CreateMainComplexObject(nullptr, RoomArea::Corner::Center, 19, 16);
  auto* fc = set->GetSceneObject().AddComponent<FurnitureController>();
  set->SetFurnitureController(fc);
  RoomObject* made = room->CreateNewCompositeGarnitureObject(0.8f, 0.56f, 0.6f, nullptr, RoomObjectPlacement::Floor, 16);
  ASSERT_NE(made, nullptr);
  FurnitureController* module = made->furnitureController.Get();
  ASSERT_NE(module, nullptr);
  ASSERT_EQ(made->ParentComplexFurniture(), fc);
  if (!module->roomObject.Exists()) module->SetRoomObject(made);
  module->furnitureModel = elements->front();
  const struct {
    Furniture* owner;
    std::string moduleSystem;
  } cases[] = {
      {kitchenItem, kitchenItem->name},
      {registry->CreateStoredCopy(*kitchenItem, kitchenItem->name, FurnitureType::ModularKitchen), kitchenItem->name},
      {registry->CreateStoredCopy(*kitchenItem, "LoftAgain", FurnitureType::ModularKitchen), kitchenItem->name},
      {registry->CreateFurnitureForKitchen("Моя кухня", 7), "Моя кухня"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owner->name);
    fc->furnitureModel = c.owner;
    const PartsDictionary& parts = module->GetCarcassFacadeAndCountertopFullName();
    const auto system = parts.find("Модульная система");
    ASSERT_NE(system, parts.end());
    EXPECT_EQ(system->second, c.moduleSystem);
  }
}

// The set placed in the room holds a stored copy of its catalog kitchen (the kitchen mode can open
// it again): the set's own record, naming the catalog kitchen, leaves the copy in place, and the
// project's record of it brings the copy back under its saved name.
TEST_F(KitchenModules, APlacedSetKeepsItsStoredKitchenThroughItsRecords) {
  FurnitureData* registry = nullptr;
  Furniture* kitchenItem = nullptr;
  ASSERT_NO_FATAL_FAILURE(ReadKitchenCatalog(kKitchenCatalog, registry, kitchenItem));
  ASSERT_EQ(kitchenItem->type, FurnitureType::ModularKitchen);
  Furniture* stored = registry->CreateStoredCopy(*kitchenItem, "Моя кухня", FurnitureType::ModularKitchen);
  EXPECT_TRUE(stored->loadFromJson);
  EXPECT_EQ(stored->GetFullName(), kitchenItem->GetFullName());
  EXPECT_EQ(stored->elementsCatalog, kitchenItem->elementsCatalog);

  auto* modeFc = SceneObject::Create("ModeSet")->AddComponent<FurnitureController>();
  modeFc->furnitureModel = kitchenItem;
  const auto modeRecord = modeFc->Serialize();
  ASSERT_NE(modeRecord, nullptr);

  auto* placedFc = SceneObject::Create("PlacedSet")->AddComponent<FurnitureController>();
  placedFc->furnitureModel = stored;
  placedFc->Deserialize(modeRecord.get());
  EXPECT_EQ(placedFc->furnitureModel, stored) << "the placed set keeps its stored kitchen";

  const auto projectRecord = placedFc->Serialize();
  ASSERT_NE(projectRecord, nullptr);
  EXPECT_EQ(projectRecord->id, kitchenItem->GetFullName());
  EXPECT_EQ(projectRecord->name, "Моя кухня");
  auto* openedFc = SceneObject::Create("OpenedSet")->AddComponent<FurnitureController>();
  openedFc->Deserialize(projectRecord.get());
  const Furniture* back = openedFc->furnitureModel;
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->loadFromJson) << "a stored kitchen again";
  EXPECT_EQ(back->name, "Моя кухня");
  EXPECT_EQ(back->type, FurnitureType::ModularKitchen);
  EXPECT_EQ(registry->GetFurnitureByFullName(back->GetFullName()), kitchenItem);

  // A stored kitchen under the catalog kitchen's own name comes back stored as well.
  auto* sameNameFc = SceneObject::Create("SameNameSet")->AddComponent<FurnitureController>();
  sameNameFc->furnitureModel = registry->CreateStoredCopy(*kitchenItem, kitchenItem->name, FurnitureType::ModularKitchen);
  const auto sameNameRecord = sameNameFc->Serialize();
  ASSERT_NE(sameNameRecord, nullptr);
  auto* sameNameBack = SceneObject::Create("SameNameBack")->AddComponent<FurnitureController>();
  sameNameBack->Deserialize(sameNameRecord.get());
  ASSERT_NE(sameNameBack->furnitureModel, nullptr);
  EXPECT_TRUE(sameNameBack->furnitureModel->loadFromJson);
  EXPECT_EQ(sameNameBack->furnitureModel->name, kitchenItem->name);

  // The catalog kitchen's own record (the kitchen mode's set) stays the catalog kitchen.
  auto* modeAgain = SceneObject::Create("ModeSetAgain")->AddComponent<FurnitureController>();
  modeAgain->Deserialize(modeRecord.get());
  EXPECT_EQ(modeAgain->furnitureModel, kitchenItem);
}

// The worktop laid over a module widens the module's bounds (and so the size taken from them) by
// its thickness and overhangs; the price rules read the module's own size against its catalog
// size, and a module resized in the room reads its new size.
TEST_F(KitchenModules, AModuleUnderItsWorktopIsPricedAtItsOwnSize) {
  Module* m = Make(0.6f, 0.85f, 0.56f);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->Tabletop(), nullptr);
  FurnitureController* fc = m->furnitureController.Get();
  ASSERT_NE(fc, nullptr);
  Furniture item;
  item.name = "ШН 600";
  item.size = Size(0.85f, 0.6f, 0.56f);
  fc->furnitureModel = &item;
  fc->currentSize = item.size;
  if (!fc->roomObject.Exists()) fc->SetRoomObject(m);
  Frame();
  m->SetTabletopHeight(0.025f);  // refits the worktop, which widens the module's bounds
  fc->UpdateCurrentSizeFromRoomObject();
  EXPECT_NEAR(fc->currentSize.width, 0.601f, kEps) << "the bounds take the worktop in";
  EXPECT_NEAR(fc->currentSize.height, 0.875f, kEps);
  EXPECT_NEAR(fc->currentSize.length, 0.601f, kEps);
  EXPECT_TRUE(m->HasPartsBeyondOwnBox());
  // "Размер" in millimetres, width x height x length.
  const auto size = [&] {
    const std::string text = fc->GetCarcassFacadeAndCountertopFullName()["Размер"];
    std::array<float, 3> mm{};
    std::size_t from = 0;
    for (float& v : mm) {
      const std::size_t to = text.find('x', from);
      v = std::stof(text.substr(from, to == std::string::npos ? std::string::npos : to - from));
      from = to == std::string::npos ? text.size() : to + 1;
    }
    return mm;
  };
  const auto expectSize = [&](std::array<float, 3> want) {
    const std::array<float, 3> got = size();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 0.05f) << i;
  };
  expectSize({600, 850, 560});
  EXPECT_EQ(fc->GetCarcassFacadeAndCountertopFullName()["СтандартныйРазмер"], "600x850x560");
  // A thicker, deeper worktop changes nothing of the module's size.
  m->SetTabletopHeight(0.038f);
  m->SetTabletopDepth(0.65f);
  expectSize({600, 850, 560});
  // Made narrower and lower (the sizes given with the worktop's share), the module reads its new size.
  const Vector3 bounds = m->LocalBounds().size();
  m->SetScale(0.848f + (bounds.y - 0.85f), bounds.z, 0.4f + (bounds.x - 0.6f));
  expectSize({400, 848, 560});
  // Without its worktop the bounds are its own.
  m->SetTabletop(nullptr, false, true);
  m->UpdateBoundsPointsList();
  EXPECT_FALSE(m->HasPartsBeyondOwnBox());
  fc->UpdateCurrentSizeFromRoomObject();
  expectSize({400, 848, 560});
  EXPECT_EQ(fc->GetCarcassFacadeAndCountertopFullName()["Размер"], fc->currentSize.GetMMString());
  fc->furnitureModel = nullptr;
}

TEST_F(KitchenModules, TheOptionsPanelShowsTheDepthTheTabletopsHaveUntilOneIsChosen) {
  ComplexObject* set = room->CreateMainComplexObject(nullptr, RoomArea::Corner::Center, 19, 16);
  auto* fc = set->GetSceneObject().AddComponent<FurnitureController>();
  auto* options = set->GetSceneObject().AddComponent<KitchenOptions>();
  options->SetComplexObject(set, fc);
  options->EditableTabletop = true;
  engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  KitchenOptionsPanel& panel = CreateKitchenOptionsPanel(canvas);
  ASSERT_TRUE(panel.tabletopDepth.Exists());
  // Shown as the set is dropped, before it holds a module: nothing to show yet.
  panel.Show(options);
  // Shown in its slot as the program shows it.
  for (engine::Transform* t = &panel.GetTransform(); t; t = t->GetParent()) t->GetSceneObject().SetActive(true);
  ASSERT_TRUE(panel.IsShown());
  Frame();
  EXPECT_EQ(panel.tabletopDepth->GetCurrentVal(), 0);
  ASSERT_TRUE(panel.tabletopDepth->input.Exists());
  EXPECT_EQ(panel.tabletopDepth->input->GetText(), "") << "no tabletop 0 deep is shown";
  // The modules placed afterwards bring their tabletops, and the field follows them.
  auto* module = dynamic_cast<Module*>(
      room->CreateNewCompositeGarnitureObject(0.8f, 0.56f, 0.6f, nullptr, RoomObjectPlacement::Floor, 16));
  ASSERT_NE(module, nullptr);
  ASSERT_EQ(module->ParentComplexObj(), set) << "the kitchen room attaches it to the set";
  Frame();
  EXPECT_NEAR(panel.tabletopDepth->GetCurrentVal(), 0.601f, kEps) << "the modules' own tabletops";
  EXPECT_NE(panel.tabletopDepth->input->GetText(), "");
  EXPECT_EQ(options->TabletopDepth, 0) << "showing chooses nothing";
  module->Tabletop()->SetForwardOverhang(0.05f);
  Frame();
  EXPECT_NEAR(panel.tabletopDepth->GetCurrentVal(), 0.631f, kEps) << "a refitted tabletop";
  // A depth chosen for the set is shown from then on.
  options->SetTabletopDepth(0.65f);
  Frame();
  EXPECT_NEAR(panel.tabletopDepth->GetCurrentVal(), 0.65f, kEps);
  panel.Show(options);
  EXPECT_NEAR(panel.tabletopDepth->GetCurrentVal(), 0.65f, kEps);
  // The module taken out again with no depth chosen: the field is empty once more.
  options->SetTabletopDepth(0);
  engine::Object::DestroyImmediate(&module->GetSceneObject());
  Frame();
  EXPECT_EQ(panel.tabletopDepth->input->GetText(), "");
}

}  // namespace

constexpr const char* kPricedKitchenCatalog = R"({"catalogName":"Fab","catalogs":[
  {"name":"Кухня","id":1,"subCatatlogs":[{"name":"Кухни на заказ","id":2,"furnitures":[
    {"name":"Кухонный гарнитур","id":50,"type":9,"price":500,"elementsCatalog":["Модули","Верхние модули"]}]}]}],
  "elementsCatalog":[{"name":"Модули","id":1,"furnitureElements":[
    {"name":"Модуль 60","id":51,"type":11,"price":1000},{"name":"Модуль 40","id":52,"type":11,"price":2000}]},
    {"name":"Верхние модули","id":2,"furnitureElements":[{"name":"Верхний модуль 60","id":51,"type":11,"price":3000}]}]})";

// The set is priced with its modules (its own price and each module's), each module counted once
// however often it joins; a module's record names the elements catalog of its element, so two
// catalogs of one set with elements of the same id are told apart, and a record without it (an
// older one) still finds an element of that id.
TEST_F(KitchenModules, TheSetIsPricedWithItsModulesAndEachModuleKeepsItsElementsCatalog) {
  FurnitureData* registry = nullptr;
  Furniture* kitchenItem = nullptr;
  ASSERT_NO_FATAL_FAILURE(ReadKitchenCatalog(kPricedKitchenCatalog, registry, kitchenItem));
  const auto elements = registry->GetElements(kitchenItem);
  ASSERT_TRUE(elements && elements->size() == 3u);
  ComplexObject* set = room->CreateMainComplexObject(nullptr, RoomArea::Corner::Center, 19, 16);
  FurnitureController* fc = set->furnitureController.Get();
  if (!fc) fc = set->GetSceneObject().AddComponent<FurnitureController>();
  set->SetFurnitureController(fc);
  fc->furnitureModel = registry->CreateStoredCopy(*kitchenItem, "Моя кухня", FurnitureType::ModularKitchen);
  float modules = 0;
  std::vector<std::pair<FurnitureElement*, std::shared_ptr<Serialization::FurnitureControllerData>>> records;
  for (FurnitureElement* e : *elements) {
    SCOPED_TRACE(e->name);
    auto* module = dynamic_cast<Module*>(room->CreateNewCompositeGarnitureObject(0.85f, 0.56f, 0.6f, nullptr,
                                                                                RoomObjectPlacement::Floor, 16));
    ASSERT_NE(module, nullptr);
    ASSERT_EQ(module->ParentComplexObj(), set) << "the kitchen room attaches it to the set";
    FurnitureController* mfc = module->furnitureController.Get();
    ASSERT_NE(mfc, nullptr);
    mfc->furnitureModel = e;
    module->JoinSetFurniture();
    module->JoinSetFurniture();
    EXPECT_EQ(mfc->parent.Get(), fc);
    EXPECT_TRUE(mfc->Attached());
    modules += e->price;
    const auto record = mfc->Serialize();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetParamData("elementCatalog").value_or(""), e->ElementCatalogName());
    records.emplace_back(e, record);
  }
  EXPECT_EQ(fc->Childs().size(), 3u) << "each module once";
  EXPECT_FLOAT_EQ(fc->GetPrice(), 500 + modules) << "the set's own price and its modules'";
  EXPECT_FLOAT_EQ(fc->GetModulePriceForEstimate(), 500 + modules);
  EXPECT_FLOAT_EQ(modules, 6000);

  for (const auto& [e, record] : records) {
    SCOPED_TRACE(e->name);
    // Read into a module made afresh in the set, as an opened project makes it.
    auto* fresh = dynamic_cast<Module*>(room->CreateNewCompositeGarnitureObject(0.85f, 0.56f, 0.6f, nullptr,
                                                                               RoomObjectPlacement::Floor, 16));
    ASSERT_NE(fresh, nullptr);
    FurnitureController* ffc = fresh->furnitureController.Get();
    ASSERT_NE(ffc, nullptr);
    if (!ffc->roomObject.Exists()) ffc->SetRoomObject(fresh);
    ffc->Deserialize(record.get());
    EXPECT_EQ(ffc->furnitureModel, e) << "its element in its own catalog: " << record->id;
    // An older record, without the catalog: an element of that id all the same.
    Serialization::FurnitureControllerData older = *record;
    std::erase_if(older.paramsData, [](const auto& p) { return p.key == "elementCatalog"; });
    auto* old = dynamic_cast<Module*>(room->CreateNewCompositeGarnitureObject(0.85f, 0.56f, 0.6f, nullptr,
                                                                             RoomObjectPlacement::Floor, 16));
    ASSERT_NE(old, nullptr);
    FurnitureController* ofc = old->furnitureController.Get();
    if (!ofc->roomObject.Exists()) ofc->SetRoomObject(old);
    ofc->Deserialize(&older);
    ASSERT_NE(ofc->furnitureModel, nullptr);
    EXPECT_EQ(ofc->furnitureModel->id, e->id);
  }
}
