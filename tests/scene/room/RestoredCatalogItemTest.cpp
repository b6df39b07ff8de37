// A piece or an opening of an opened project whose model carries no furniture component of its
// own (as the content builder makes every model): once the model arrives, the object's furniture
// component holds its catalog item again, as it did when the piece was placed from the catalog.
#include <string>

#include <gtest/gtest.h>

#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "scene/records/RoomObjectData.h"
#include "scene/records/RoomObjectKindsData.h"
#include "scene/room/RoomArea.h"
#include "scene/room/WindowObject.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

constexpr const char* kCatalog = R"({"catalogName":"Fab","catalogs":[
  {"name":"Спальня","id":1,"subCatatlogs":[{"name":"Кровати","id":2,"furnitures":[
    {"name":"Кровать Сон","id":12}]}]},
  {"name":"Двери и окна","id":3,"subCatatlogs":[{"name":"Окна","id":4,"furnitures":[
    {"name":"Окно","id":20}]}]}]})";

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
    for (const std::string& key : loader->QueuedBundles()) loader->DeliverBundle(key, SceneObject::Create(key));
    world.StepFrames(3, 1.0f / 60.0f);
  }

  engine::World world;
  testing_support::LogCapture log;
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
    ASSERT_NE(fc->furnitureModel, nullptr);
    EXPECT_EQ(fc->furnitureModel->name, c.name);
    EXPECT_EQ(fc->roomObject.Get(), ro) << "the component knows its piece";
    // Written again, the record names the same item.
    const auto again = std::dynamic_pointer_cast<Serialization::RoomObjectData>(ro->Serialize());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->furnControllerData.id, c.id);
    EXPECT_EQ(again->furnControllerData.name, c.name);
  }
}

TEST_F(RestoredCatalogItem, AnItemTheCatalogsNoLongerHaveKeepsItsSavedNames) {
  Serialization::RoomObjectData record;
  record.URL = "bundles/bed_01";
  record.furnControllerData.initialized = true;
  record.furnControllerData.id = "Спальня:Кровати:99";
  record.furnControllerData.name = "Снятая с продажи кровать";
  RoomObject* ro = room->CreateNewRoomObject(1, 1, 1, nullptr, RoomObject::ObjectPlacement::Floor, 0);
  ro->Deserialize(record);
  DeliverModels();
  const auto again = std::dynamic_pointer_cast<Serialization::RoomObjectData>(ro->Serialize());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->furnControllerData.id, record.furnControllerData.id);
  EXPECT_EQ(again->furnControllerData.name, record.furnControllerData.name);
}

}  // namespace
