// A piece or an opening of an opened project whose model carries no furniture component of its
// own (as the content builder makes every model): once the model arrives, the object's furniture
// component holds its catalog item again, as it did when the piece was placed from the catalog.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "core/base/Provider.h"
#include "engine/physics/Primitive.h"
#include "engine/scene/Transform.h"
#include "scene/RecordCreation.h"
#include "scene/objects/CupboardRoomObject.h"
#include "scene/objects/ICupboardGeometryBaker.h"
#include "scene/records/RoomObjectData.h"
#include "scene/records/RoomObjectKindsData.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/IRoomObjectsRegistry.h"
#include "scene/room/RoomArea.h"
#include "scene/room/WindowObject.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// Items are looked up by a full name made of catalog, subcatalog and item id, so the bed is
// "Спальня:Кровати:12". The numeric ids 5, 6 and 30 of the wardrobe branch are the ones the
// wardrobe records below refer to.
constexpr const char* kCatalog = R"({"catalogName":"Fab","catalogs":[
  {"name":"Спальня","id":1,"subCatatlogs":[{"name":"Кровати","id":2,"furnitures":[
    {"name":"Кровать Сон","id":12}]}]},
  {"name":"Двери и окна","id":3,"subCatatlogs":[{"name":"Окна","id":4,"furnitures":[
    {"name":"Окно","id":20}]}]},
  {"name":"Шкафы","id":5,"subCatatlogs":[{"name":"На заказ","id":6,"furnitures":[
    {"name":"Шкаф-купе","id":30}]}]}]})";

// Sets up a registry filled from the small catalog above and an empty room. A test makes an
// object, deserializes a record into it and then calls DeliverModels, because the furniture
// component is checked only once the model is in.
class RestoredCatalogItem : public ::testing::Test {
 protected:
  void SetUp() override {
    registry = SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    FurnitureDataJson file;
    std::string error;
    ASSERT_TRUE(FurnitureDataJson::TryRead(kCatalog, file, error)) << error;
    registry->MergeFromJsonData(file);
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 6, 4, nullptr, false, 0.15f);
  }

  // Hands every requested model over (a bare object, no furniture component in it) and lets
  // the answers reach the objects.
  void DeliverModels() {
    BundlesLoader* loader = BundlesLoader::Instance();
    // Answers only the bundles requested so far, so it has to run after the record is
    // deserialized.
    for (const std::string& key : loader->QueuedBundles()) loader->DeliverBundle(key, SceneObject::Create(key));
    world.StepFrames(3, 1.0f / 60.0f);
  }

  engine::World world;
  testing_support::LogCapture log;
  // Both pointers refer to components that belong to their scene objects; the fixture does not
  // delete them.
  FurnitureData* registry = nullptr;
  RoomArea* room = nullptr;
};

TEST_F(RestoredCatalogItem, AModelWithoutAComponentOfItsOwnBringsBackTheItem) {
  struct Case {
    const char* what;
    bool opening;
    const char* url;
    const char* id;
    const char* name;
  } cases[] = {{"a piece of furniture", false, "bundles/bed_01", "Спальня:Кровати:12", "Кровать Сон"},
               {"a window", true, "bundles/window_01", "Двери и окна:Окна:20", "Окно"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Serialization::WindowObjectData windowRecord;
    Serialization::RoomObjectData pieceRecord;
    // The shared fields are filled through the base type, while Deserialize still gets the
    // window's own record type for a window.
    Serialization::RoomObjectData& record = c.opening ? windowRecord : pieceRecord;
    record.URL = c.url;
    record.furnControllerData.initialized = true;
    record.furnControllerData.id = c.id;
    record.furnControllerData.name = c.name;
    RoomObject* ro = c.opening ? static_cast<RoomObject*>(room->CreateNewWindowObject(nullptr, 0))
                               : room->CreateNewRoomObject(1, 1, 1, nullptr, RoomObject::ObjectPlacement::Floor, 0);
    ro->Deserialize(record);
    DeliverModels();
    ASSERT_NE(ro->SkinTrs(), nullptr) << "the model arrived";
    FurnitureController* fc = ro->furnitureController.Get();
    ASSERT_NE(fc, nullptr);
    EXPECT_EQ(fc->furnitureModel, registry->GetFurnitureByFullName(c.id)) << "the catalog item is back";
    // The comparison above would also hold if the component and the registry both gave null, so
    // the item is checked on its own before its name is read.
    ASSERT_NE(fc->furnitureModel, nullptr);
    EXPECT_EQ(fc->furnitureModel->name, c.name);
    EXPECT_EQ(fc->roomObject.Get(), ro) << "the component knows its piece";
    // The object's name is checked for furniture only; nothing is expected here of a window's
    // name.
    if (!c.opening) {
      EXPECT_EQ(ro->GetSceneObject().GetName(), c.name) << "named as when placed from the catalog";
    }
    // Written again, the record names the same item.
    const auto again = std::dynamic_pointer_cast<Serialization::RoomObjectData>(ro->Serialize());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->furnControllerData.id, c.id);
    EXPECT_EQ(again->furnControllerData.name, c.name);
  }
}

// A record turned as a whole before it is made (a kitchen placed turned as the set it replaces)
// turns its box; the copy of the turn its furniture component keeps is the old one. A model with
// no component of its own stands as its box is turned, whether it arrives before or after.
TEST_F(RestoredCatalogItem, AModelWithoutAComponentOfItsOwnStandsTurnedAsItsBox) {
  // The two passes cover both orders: a cube attached before the record is read, and a bundle
  // delivered after it.
  for (const bool modelFirst : {false, true}) {
    SCOPED_TRACE(modelFirst ? "the model in before the record" : "the record before the model");
    Serialization::RoomObjectData record;
    // Each pass names its own bundle, so neither depends on a model requested by the other.
    record.URL = modelFirst ? "bundles/set_part_first" : "bundles/set_part_later";
    record.furnControllerData.initialized = true;
    record.furnControllerData.id = "Спальня:Кровати:12";
    // Disagrees with the box on purpose: the component's copy says 0 degrees and the box says 90.
    // If the old copy were applied to the object, the angle measured below would be about 90
    // instead of 0.
    record.furnControllerData.rotation = engine::Vector3(0, 0, 0);
    record.localPosition = engine::Vector3(1, 0.05f, 2);
    record.localRotation = engine::Quaternion::Euler(0, 90, 0);
    record.boxScale = engine::Vector3(1.6f, 0.1f, 0.5f);
    RoomObject* ro = room->CreateNewRoomObject(1, 1, 1, nullptr, RoomObject::ObjectPlacement::Floor, 0);
    if (modelFirst) ro->AttachSkinGOWithMeshScale(engine::Primitive::Create(engine::PrimitiveType::Cube));
    ro->Deserialize(record);
    DeliverModels();
    ASSERT_NE(ro->SkinTrs(), nullptr) << "the model arrived";
    ASSERT_NE(ro->furnitureController.Get(), nullptr);
    // Compares whole rotations, so a tilt would fail the test as well as a wrong yaw. The
    // tolerance is a tenth of a degree.
    EXPECT_NEAR(engine::Quaternion::Angle(ro->GetTransform().GetRotation(), engine::Quaternion::Euler(0, 90, 0)), 0, 0.1f)
        << "turned as its box, yaw " << ro->GetTransform().GetRotation().EulerAngles().y;
  }
}

TEST_F(RestoredCatalogItem, AnItemTheCatalogsNoLongerHaveKeepsItsSavedNames) {
  Serialization::RoomObjectData record;
  record.URL = "bundles/bed_01";
  record.furnControllerData.initialized = true;
  // The subcatalog exists but holds only item 12, so the lookup for 99 finds nothing. The saved id
  // and name must still survive another save, or the project would lose what the piece was.
  record.furnControllerData.id = "Спальня:Кровати:99";
  record.furnControllerData.name = "Снятая с продажи кровать";
  RoomObject* ro = room->CreateNewRoomObject(1, 1, 1, nullptr, RoomObject::ObjectPlacement::Floor, 0);
  ro->Deserialize(record);
  DeliverModels();
  const auto again = std::dynamic_pointer_cast<Serialization::RoomObjectData>(ro->Serialize());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->furnControllerData.id, record.furnControllerData.id);
  EXPECT_EQ(again->furnControllerData.name, record.furnControllerData.name);
  EXPECT_EQ(ro->GetSceneObject().GetName(), record.furnControllerData.name) << "named by its saved name";
}

// A wardrobe's geometry: a plain box for any record that reads.
class BoxBaker : public ICupboardGeometryBaker {
 public:
  SceneObject* BakeSerializedCupboardGeometry(const std::string& json) override {
    // The presence of this one key stands for a readable record; without it there is no geometry.
    if (json.find("wallsWidth") == std::string::npos) return nullptr;
    return engine::Primitive::Create(engine::PrimitiveType::Cube);
  }
};

class RestoredWardrobe : public RestoredCatalogItem {
 protected:
  void SetUp() override {
    // The base fixture has to come first, as the wardrobes need its registry and room.
    RestoredCatalogItem::SetUp();
    Provider<ICupboardGeometryBaker>::Set([this] { return &baker; });
  }
  void TearDown() override { Provider<ICupboardGeometryBaker>::Set(nullptr); }

  // The wardrobe as the wardrobe mode places it: its record and the item it is a stored wardrobe of.
  CupboardRoomObject* Placed(const std::string& record, Furniture* item) {
    CupboardRoomObject* w = room->CreateNewCupboardRoomObject(record, 0, RoomObject::ObjectPlacement::Floor);
    FurnitureController* fc = w->furnitureController.Get();
    if (!fc) return nullptr;
    fc->furnitureModel = item;
    fc->roomObject = w;
    return w;
  }

  // Sends the record through its wrapped form and back, so the test also covers what that
  // conversion keeps, and then creates the object from the record alone. Gives null when the
  // result is not a wardrobe or has no component.
  FurnitureController* Reopened(const Serialization::BoxObjectData& stored) {
    auto record = stored.ToObjectData().ToBoxObjectData();
    // The wardrobe the record came from still stands in the room, so the copy is made without its
    // object id.
    record->objId.clear();
    auto* copy = dynamic_cast<CupboardRoomObject*>(RecordCreation::CreateAndDeserialize(*record, room));
    return copy ? copy->furnitureController.Get() : nullptr;
  }

  BoxBaker baker;
};

// The three ids lead through "Шкафы" (5) and "На заказ" (6) to "Шкаф-купе" (30) in the catalog
// above.
constexpr const char* kWardrobeRecord = R"({"wallsWidth":0.02,"catalogId":5,"subcatalogId":6,"furnitureId":30})";

TEST_F(RestoredWardrobe, AStoredWardrobeComesBackAsAWardrobeOfItsCatalogItem) {
  Furniture* catalogItem = registry->GetFurniture("Шкафы", "На заказ", 30);
  ASSERT_NE(catalogItem, nullptr);
  // A saved wardrobe has a name of its own but the full name of the item it was made from. The
  // name tells it from the catalog item, and the full name leads back to that item.
  Furniture* item = registry->CreateSavedCupboard(*catalogItem, "Шкаф-купе_1");
  EXPECT_EQ(item->GetFullName(), "Шкафы:На заказ:30") << "the stored wardrobe keeps the item's identity";
  CupboardRoomObject* placed = Placed(kWardrobeRecord, item);
  ASSERT_NE(placed, nullptr);
  const auto stored = std::dynamic_pointer_cast<Serialization::CupboardObjectData>(placed->Serialize());
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->id, "Шкафы:На заказ:30");
  EXPECT_EQ(stored->furnControllerData.name, "Шкаф-купе_1");

  FurnitureController* fc = Reopened(*stored);
  ASSERT_TRUE(fc && fc->furnitureModel) << "the wardrobe has its item again";
  // The restored model is compared through its full name, not as a pointer, because it carries the
  // saved name "Шкаф-купе_1" while the catalog item is called "Шкаф-купе".
  EXPECT_EQ(registry->GetFurnitureByFullName(fc->furnitureModel->GetFullName()), catalogItem);
  EXPECT_EQ(fc->furnitureModel->name, "Шкаф-купе_1");
  EXPECT_EQ(fc->furnitureModel->SavedName(), "Шкаф-купе_1") << "read from the store under its saved name";
  EXPECT_TRUE(fc->furnitureModel->loadFromJson);
  EXPECT_EQ(fc->furnitureModel->type, FurnitureType::ModularCupboard);
  EXPECT_NE(fc->roomObject.Get(), nullptr) << "the component knows its wardrobe";
}

// When the stored id leads to no item, the ids inside the wardrobe's own record are tried. The
// first two cases reach item 30 that way; the third asks for item 99, which the catalog lacks, and
// the last has no ids to try.
TEST_F(RestoredWardrobe, AnOlderRecordFindsItsItemByTheWardrobesOwnIds) {
  struct Case {
    const char* what;
    const char* id;
    const char* record;
    bool found;
  } cases[] = {
      {"an id without catalog names", "::0", kWardrobeRecord, true},
      {"no id at all", "", kWardrobeRecord, true},
      {"ids the catalogs do not have", "::0", R"({"wallsWidth":0.02,"catalogId":5,"subcatalogId":6,"furnitureId":99})", false},
      {"a wardrobe made of no item", "::0", R"({"wallsWidth":0.02})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CupboardRoomObject* placed = Placed(c.record, registry->CreateFurnitureForCupboard("Шкаф-купе_1", 0));
    ASSERT_NE(placed, nullptr);
    auto stored = std::dynamic_pointer_cast<Serialization::CupboardObjectData>(placed->Serialize());
    ASSERT_NE(stored, nullptr);
    // Replaces whatever Serialize wrote, so each case starts from exactly the id in its row.
    stored->id = c.id;
    FurnitureController* fc = Reopened(*stored);
    // The component must be there even in the cases where no item is found.
    ASSERT_NE(fc, nullptr);
    const Furniture* item = fc->furnitureModel;
    // A missing item counts as not found, and so does one whose full name leads elsewhere, so a
    // wardrobe may come back with an item that is not from the catalog and still fit the last two
    // cases.
    const bool found = item && registry->GetFurnitureByFullName(item->GetFullName()) == registry->GetFurniture("Шкафы", "На заказ", 30);
    EXPECT_EQ(found, c.found);
    if (found) {
      EXPECT_EQ(item->name, "Шкаф-купе_1");
    }
  }
}

}  // namespace

// The editor's side: the pieces it is handed.
class CountingRegistry : public IRoomObjectsRegistry {
 public:
  void AddToRoomObjects(FurnitureController* fc) override { handed.push_back(fc); }
  bool HasCurrentRoomObject() const override { return false; }
  std::vector<FurnitureController*> handed;
};

// A kit of an opened project (a placed kitchen set): once its model has arrived, the editor counts
// it in with its catalog item, its component knowing the kit, as every other piece; a kit whose
// record names no item is not handed over.
TEST_F(RestoredCatalogItem, AKitOfAnOpenedProjectIsCountedByTheEditorWhenItsModelArrives) {
  CountingRegistry editor;
  Provider<IRoomObjectsRegistry>::Set([&editor]() -> IRoomObjectsRegistry* { return &editor; });
  for (const bool named : {true, false}) {
    SCOPED_TRACE(named ? "a kit of an item" : "a kit without one");
    // Kits of an earlier pass stay in the room, so the list is emptied to count only what this
    // pass hands over.
    editor.handed.clear();
    Serialization::ComplexObjectData record;
    record.URL = "bundles/kit_01";
    // In the second pass the component data stays unset, with no id or name, and this is the
    // record that names no item.
    record.furnControllerData.initialized = named;
    if (named) {
      record.furnControllerData.id = "Спальня:Кровати:12";
      record.furnControllerData.name = "Кровать Сон";
    }
    ComplexObject* kit = room->CreateNewComplexObject(0);
    ASSERT_NE(kit, nullptr);
    kit->Deserialize(record);
    // Pins the order: reading the record alone must not report the kit.
    EXPECT_TRUE(editor.handed.empty()) << "not before its model";
    DeliverModels();
    ASSERT_NE(kit->SkinTrs(), nullptr) << "the model arrived";
    FurnitureController* fc = kit->furnitureController.Get();
    ASSERT_NE(fc, nullptr);
    if (named) {
      // Exactly one entry, so a kit reported twice would fail as well as one not reported.
      ASSERT_EQ(editor.handed.size(), 1u);
      EXPECT_EQ(editor.handed[0], fc);
      EXPECT_EQ(fc->roomObject.Get(), kit) << "the component knows its kit";
      ASSERT_NE(fc->furnitureModel, nullptr);
      EXPECT_EQ(fc->furnitureModel->name, "Кровать Сон");
    } else {
      EXPECT_TRUE(editor.handed.empty());
    }
  }
  Provider<IRoomObjectsRegistry>::Set(nullptr);
}
