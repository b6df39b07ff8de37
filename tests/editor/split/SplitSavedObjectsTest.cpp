// The split editor's kinds with room objects of their own: primitives as partitions, a saved
// wardrobe from its record, a kitchen set from the kitchen store and composite garnitures that
// are saved with the room; records that do not read place nothing.
#include <algorithm>
#include <map>
#include <string>

#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "constructors/kitchen/KitchenInstaller.h"
#include "engine/core/JsonUtility.h"
#include "scene/objects/CupboardRoomObject.h"
#include "scene/objects/PartitionRoomObject.h"
#include "scene/records/ConstructorRecords.h"
#include "scene/records/RoomAreaData.h"
#include "scene/room/KitchenArea.h"
#include "scene/room/FacialDirection.h"
#include "tests/editor/split/SplitFixture.h"

namespace split_test {
namespace {


// An in-memory source of saved records that each test fills by name before calling the creator. A
// name with no entry gives an empty string, so a lookup by the wrong key shows up as a record that
// cannot be read.
class Stores : public ISplitEditorStores {
 public:
  std::map<std::string, std::string> cupboards, kitchens;
  std::string CupboardRecord(const std::string& name) const override {
    const auto it = cupboards.find(name);
    return it == cupboards.end() ? std::string() : it->second;
  }
  std::string KitchenRecord(const std::string& name) const override {
    const auto it = kitchens.find(name);
    return it == kitchens.end() ? std::string() : it->second;
  }
};

class SplitSavedObjectsTest : public SplitTest {
 protected:
  // The provider keeps a lambda that captures this fixture, so the destructor has to clear it. The
  // destructor's body runs before the members are destroyed, so the provider never points at a
  // dead store.
  SplitSavedObjectsTest() { Provider<ISplitEditorStores>::Set([this]() -> ISplitEditorStores* { return &stores; }); }
  ~SplitSavedObjectsTest() override { Provider<ISplitEditorStores>::Set(nullptr); }
  // Looks the object up by address only. The cast to BoxObject gives both sides of the comparison
  // the same pointer type, and nothing is read through the pointer.
  bool Listed(const RoomObject* ro) {
    const std::vector<BoxObject*> objects = area->BoxObjects();
    return std::find(objects.begin(), objects.end(), static_cast<const BoxObject*>(ro)) != objects.end();
  }
  Stores stores;
};

TEST_F(SplitSavedObjectsTest, PrimitivesArePartitionsWithTheFurnitureOnTheirModel) {
  Furniture primitive{"Перегородка", Size()};
  primitive.type = FurnitureType::WallPartition;
  creator->CreateSimpleOrComplexFurniture(&primitive, false);
  auto* partition = dynamic_cast<PartitionRoomObject*>(placer->CurrentRoomObject());
  ASSERT_NE(partition, nullptr);
  EXPECT_EQ(partition->GetSceneObject().GetTag(), "wall");
  FurnitureController* fc = creator->CurrentFurnitureController();
  ASSERT_NE(fc, nullptr);
  // The controller holds the address of the furniture passed in, not a copy, so the local above
  // has to live as long as the controller is looked at.
  EXPECT_EQ(fc->furnitureModel, &primitive);
  EXPECT_EQ(partition->furnitureController.Get(), fc);
  EXPECT_TRUE(Listed(partition));
}

TEST_F(SplitSavedObjectsTest, ASavedWardrobeComesFromItsRecordFacingBackWithItsWallOffset) {
  Serialization::CupboardAreaData record;
  // Only the wall configuration differs from a default record, so the built-in walls expected
  // below can come from nowhere but the JSON.
  record.wallsConfig = static_cast<std::int32_t>(Serialization::WallsConfiguration::BuiltIn);
  stores.cupboards["Шкаф 1"] = engine::JsonUtility::ToJson(record);
  Furniture wardrobe{"Шкаф", Size()};
  wardrobe.type = FurnitureType::ModularCupboard;
  wardrobe.loadFromJson = true;
  // The store is asked by the saved name, "Шкаф 1", and not by the furniture's own name, "Шкаф",
  // which has no entry.
  wardrobe.SavedName("Шкаф 1");
  ASSERT_TRUE(creator->CreateSavedCupboard(&wardrobe));
  auto* ro = dynamic_cast<CupboardRoomObject*>(placer->CurrentRoomObject());
  ASSERT_NE(ro, nullptr);
  EXPECT_TRUE(ro->builtInWalls);
  ASSERT_TRUE(ro->facialDir.Exists());
  EXPECT_EQ(ro->facialDir->rotationOffset, Vector3(0, 180, 0));
  // The offset is the whole depth of the object with its sign turned: a wardrobe 0.6 m deep would
  // get -0.6.
  EXPECT_FLOAT_EQ(ro->normalOffset, -ro->LocalBounds().size().z);
  EXPECT_EQ(creator->CurrentFurnitureController()->furnitureModel, &wardrobe);
  EXPECT_TRUE(plan->GetSceneObject().ActiveSelf());  // the manager is active again
  // This count is the baseline for the unreadable record below, which must leave it at one.
  EXPECT_EQ(objects.created.size(), 1u);

  stores.cupboards["Шкаф 2"] = "not a record";
  wardrobe.SavedName("Шкаф 2");
  // The first wardrobe is still selected here. Without clearing it, the null check below could not
  // tell a refused record from an old selection.
  placer->ChangeCurrentSelection(nullptr);
  EXPECT_FALSE(creator->CreateSavedCupboard(&wardrobe));
  EXPECT_EQ(placer->CurrentRoomObject(), nullptr);
  EXPECT_EQ(objects.created.size(), 1u);
}

TEST_F(SplitSavedObjectsTest, AKitchenSetIsBuiltFromTheKitchenStoreAtTheRoomsCentre) {
  // A real kitchen area is built only to be serialized, so the record in the store has the form
  // that the area itself writes.
  auto* source = SceneObject::Create("Kitchen")->AddComponent<KitchenArea>();
  source->Init(3, 4, 4, nullptr, false, 0.15f);
  source->mainComplexObject = source->CreateNewComplexObject(kObjectsLayer);
  // The kitchen's key is the furniture's own name; no saved name is set, unlike for the wardrobe.
  stores.kitchens["Кухня"] = engine::JsonUtility::ToJson(*source->Serialize());
  Furniture kitchen{"Кухня", Size()};
  kitchen.type = FurnitureType::ModularKitchen;
  creator->CreateSimpleOrComplexFurniture(&kitchen, false);
  auto* set = dynamic_cast<ComplexObject*>(placer->CurrentRoomObject());
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->furnitureController->furnitureModel, &kitchen);
  // Both sides are in the room area's local space, so the check holds wherever the area stands in
  // the world.
  EXPECT_NEAR((set->GetTransform().GetLocalPosition() - area->GetCornerPosition(RoomArea::Corner::Center)).Magnitude(), 0,
              1e-4f);

  // This is well-formed JSON whose "objects" is a number, so it gets past the syntax and fails
  // only when read as a kitchen. The failure must end as a logged error with nothing selected.
  stores.kitchens["Сломанная"] = "{\"objects\": 5}";
  Furniture broken{"Сломанная", Size()};
  broken.type = FurnitureType::ModularKitchen;
  placer->ChangeCurrentSelection(nullptr);
  creator->CreateSimpleOrComplexFurniture(&broken, false);
  EXPECT_EQ(placer->CurrentRoomObject(), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Furniture erro ModularKitchen"));
}

TEST_F(SplitSavedObjectsTest, ACompositeGarnitureIsSavedWithTheRoom) {
  HandKitchenSeams();  // the room makes modules through the constructors' maker
  Furniture composite{"Гарнитур", Size()};
  composite.type = FurnitureType::CompositeGarniture;
  creator->CreateSimpleOrComplexFurniture(&composite, false);
  // The garniture is looked for among the area's own objects, not in the placer's selection,
  // because being in that list is what this test relies on for saving with the room.
  const std::vector<BoxObject*> objects = area->BoxObjects();
  const bool listed = std::any_of(objects.begin(), objects.end(), [](BoxObject* bo) {
    return dynamic_cast<CompositeGarnitureObject*>(bo) != nullptr;
  });
  EXPECT_TRUE(listed);
}

}  // namespace
}  // namespace split_test
