// The split editor's creation: the create-method table, the placement flags, a model delivered
// or failed, the primitives, the saved wardrobe without a record, deletion and the estimate rows.
#include "content/BundlesLoader.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "tests/editor/split/SplitFixture.h"

namespace split_test {
namespace {

using P = RoomObject::ObjectPlacement;

// Checks how the split editor's creator turns a catalog item into a selected, listed and recorded
// room object. For pieces with a model this takes two halves: the creator queues a request at the
// BundlesLoader, and Deliver answers the latest one with a template or a failure. Primitives skip
// the queue and are there as soon as the call returns. The loader is shared by all tests, so its
// queue is emptied before and after each one.
class SplitCreateTest : public SplitTest {
 protected:
  SplitCreateTest() {
    // A request left by an earlier test would be answered by Deliver in place of this test's own,
    // or spoil the checks for an empty queue.
    BundlesLoader::Instance()->pendingRequests.clear();
    item.subCatalogName = "Стулья";
  }
  ~SplitCreateTest() override {
    // The failed-model test leaves an alert open. The manager may not exist at all, hence the null
    // check.
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->HideAll();
    BundlesLoader::Instance()->pendingRequests.clear();
  }
  // Delivers the last requested model: a template with a furniture component, or a failure.
  void Deliver(bool ok) {
    auto& requests = BundlesLoader::Instance()->pendingRequests;
    // A failed ASSERT leaves only this helper and not the calling test, which runs on to its own
    // checks.
    ASSERT_FALSE(requests.empty());
    // Taken as a copy, because pop_back destroys the element that a reference would point to.
    const BundlesLoader::BundleRequest request = requests.back();
    requests.pop_back();
    BundleContainer container;
    container.url = request.url;
    // A failure carries just the url and this flag, and the main asset is left unset.
    container.error = !ok;
    if (ok) {
      SceneObject* model = SceneObject::Create("model");
      model->AddComponent<FurnitureController>();
      model->SetActive(false);
      container.mainAsset = model;
    }
    // The cast gives null if the receiver is already destroyed or takes no bundles, and the
    // assertion stops before the call.
    auto* receiver = dynamic_cast<IBundleCallback*>(request.receiver.Get());
    ASSERT_NE(receiver, nullptr);
    receiver->OnBundleLoaded(container);
  }
  engine::ui::DialogAlert* TopDialog() {
    auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
    return dialogs ? dialogs->TopDialog() : nullptr;
  }
  // Created controllers point to this very object as their furnitureModel, so it has to live as
  // long as they are used.
  Furniture item{"Стул", Size(0.9f, 0.5f, 0.6f)};
};

TEST_F(SplitCreateTest, CatalogLayersGiveTheSplitEditorsFlags) {
  using L = FurniturePlacementLayer;
  struct Case {
    L layer;
    int flags;
  };
  // The flags add up as bits: Floor 1 and Wall 2 give 3 for FloorWall, and 4 more for standing on
  // objects gives 7. WallObjects and FloorObjects also get the full 7, not 6 or 5.
  for (const Case c : {Case{L::Floor, 1}, Case{L::Wall, 2}, Case{L::FloorWall, 3}, Case{L::FloorWallObjects, 7},
                       Case{L::Ceiling, 8}, Case{L::WallObjects, 7}, Case{L::FloorObjects, 7}})
    EXPECT_EQ(static_cast<int>(RoomObjectsCreator::GetPlacementLayer(c.layer)), c.flags) << static_cast<int>(c.layer);
}

TEST_F(SplitCreateTest, ElevenTypesHaveACreateMethod) {
  std::vector<int> types;
  for (const auto& [type, method] : creator->createMethods) types.push_back(type);
  // The types are compared in the order the table is walked, so this needs ascending keys as well
  // as the right set. 2 has no method.
  EXPECT_EQ(types, (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(SplitCreateTest, ATypeWithoutACreateMethodOnlyLogsTheError) {
  for (FurnitureType type : {FurnitureType::Sensor, FurnitureType::Modular, FurnitureType::GroupObject}) {
    // Cleared in each round, so that the error of one type cannot pass for the next one's.
    log.Clear();
    item.type = type;
    creator->CreateSimpleOrComplexFurniture(&item, false);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Furniture erro " + RoomTestGUI::FurnitureTypeName(type) + "\n"));
  }
  // The type is turned down before any model is asked for.
  EXPECT_TRUE(BundlesLoader::Instance()->pendingRequests.empty());
  EXPECT_EQ(placer->CurrentRoomObject(), nullptr);
  EXPECT_TRUE(objects.created.empty());
}

TEST_F(SplitCreateTest, ADeliveredModelMakesTheObjectSelectedListedAndRecorded) {
  creator->CreateSimpleOrComplexFurniture(&item, false);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "CreateSimpleOrComplexFurniture"));
  Frame();
  EXPECT_EQ(placer->CurrentRoomObject(), nullptr);  // waits for the model
  Deliver(true);
  Frame();
  Frame();
  RoomObject* ro = placer->CurrentRoomObject();
  ASSERT_NE(ro, nullptr);
  EXPECT_EQ(ro->GetSceneObject().GetName(), "Стул");
  // 1 is the flag that the Floor layer maps to in the table above.
  EXPECT_EQ(static_cast<int>(ro->Placement()), 1);
  ASSERT_NE(creator->CurrentFurnitureController(), nullptr);
  EXPECT_EQ(creator->CurrentFurnitureController()->furnitureModel, &item);
  EXPECT_EQ(creator->furnitures.size(), 1u);
  EXPECT_EQ(objects.created, (std::vector<std::string>{"Стул"}));
  // The fake host writes down the length of each furniture list it is given, so this says that the
  // panel got a list of one piece exactly once.
  EXPECT_EQ(split.Count("List 1"), 1);
}

TEST_F(SplitCreateTest, AFailedModelLeavesNothingBehindAndSaysSo) {
  creator->CreateSimpleOrComplexFurniture(&item, false);
  // Has to be taken before Deliver, which removes the request from the queue. The handle then
  // tells whether the object waiting for the model was destroyed.
  const engine::Handle<engine::Object> receiver = BundlesLoader::Instance()->pendingRequests.back().receiver;
  Deliver(false);
  Frame();
  Frame();
  EXPECT_FALSE(receiver.Exists());
  EXPECT_EQ(placer->CurrentRoomObject(), nullptr);
  EXPECT_TRUE(creator->furnitures.empty());
  EXPECT_TRUE(objects.created.empty());
  engine::ui::DialogAlert* alert = TopDialog();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetTitle(), "Ошибка");
  EXPECT_EQ(alert->GetBody(), "Объект не найден");
}

TEST_F(SplitCreateTest, PrimitivesTakeTheirPlacementSizeTagAndLayer) {
  struct Case {
    FurnitureType type;
    int placement;
    float height;
    const char* tag;
  };
  // Only the partition takes the plan's height. The roof keeps 0.25 and the custom primitive 1
  // whatever the plan says.
  plan->height = 2.7f;
  for (const Case c : {Case{FurnitureType::WallPartition, 3, 2.7f, "wall"}, Case{FurnitureType::RoofPrimitive, 8, 0.25f, "roof"},
                       Case{FurnitureType::CustomPrimitive, 15, 1, "Untagged"}}) {
    // Each round starts from a new item with an empty size, so the custom size and the material
    // flag checked below were written into it by the creation.
    Furniture primitive{"Перегородка", Size()};
    primitive.type = c.type;
    creator->CreateSimpleOrComplexFurniture(&primitive, false);
    // No delivery and no frame come in between, as a primitive is built within the call. Placement
    // 15 is 1 + 2 + 4 + 8, all four flags together.
    RoomObject* ro = placer->CurrentRoomObject();
    ASSERT_NE(ro, nullptr) << c.tag;
    EXPECT_EQ(static_cast<int>(ro->Placement()), c.placement);
    EXPECT_EQ(ro->GetSceneObject().GetTag(), c.tag);
    EXPECT_EQ(ro->MainLayer(), kConstructingLayer);
    EXPECT_NEAR(ro->LocalBounds().size().y, c.height, 1e-4f);
    EXPECT_EQ(primitive.size.typeId, SizeType::CustomSize);
    EXPECT_TRUE(primitive.enableCustomMaterials);
    // The object goes before the round's local item leaves scope, so that nothing in the scene
    // outlives the item it was made from.
    engine::Object::DestroyImmediate(&ro->GetSceneObject());
  }
  // Destroying the objects directly takes no creation record away.
  EXPECT_EQ(objects.created.size(), 3u);
}

TEST_F(SplitCreateTest, ASavedWardrobeWithoutARecordCreatesNothing) {
  item.type = FurnitureType::ModularCupboard;
  item.loadFromJson = true;
  item.SavedName("Шкаф 1");
  // With no record under the saved name the call returns false, and the warning carries the name.
  EXPECT_FALSE(creator->CreateSavedCupboard(&item));
  EXPECT_EQ(placer->CurrentRoomObject(), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "Шкаф 1"));
}

TEST_F(SplitCreateTest, DeletingAnotherObjectRecordsOneDestroyAndKeepsTheSelection) {
  RoomObject* a = Box("a", {0, 0.5f, 0});
  RoomObject* b = Box("b", {2, 0.5f, 0});
  // Both boxes share one item, so the deletion has to go by the controller. Going by the item
  // could take the wrong box or both.
  a->furnitureController->furnitureModel = &item;
  b->furnitureController->furnitureModel = &item;
  creator->AddToRoomObjects(a->furnitureController.Get());
  creator->AddToRoomObjects(b->furnitureController.Get());
  placer->ChangeCurrentSelection(a);
  creator->DeleteRoomObject(b->furnitureController.Get());
  EXPECT_EQ(objects.destroyed, (std::vector<std::string>{"b"}));
  EXPECT_EQ(creator->furnitures.size(), 1u);
  EXPECT_EQ(placer->CurrentRoomObject(), a);
}

TEST_F(SplitCreateTest, EqualPiecesShareOneEstimateRowWhoseTotalIsTheSumOfTheirPrices) {
  Furniture other{"Стол", Size(0.75f, 1, 1)};
  // Two boxes show the same item and a third shows another, which makes three pieces but two rows.
  // The different object names must not part the equal pieces.
  for (const auto& [name, it] : {std::pair{"a", &item}, std::pair{"b", &item}, std::pair{"c", &other}}) {
    RoomObject* ro = Box(name, {0, 0.5f, 0});
    ro->furnitureController->furnitureModel = it;
    creator->AddToRoomObjects(ro->furnitureController.Get());
  }
  const std::vector<FurnitureExportData> rows = creator->GetFurnitureExportData(true);
  ASSERT_EQ(rows.size(), 2u);
  // The row is looked up by its amount, since the order of the rows is not promised.
  const auto chairs = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.amount == 2; });
  ASSERT_NE(chairs, rows.end());
  EXPECT_EQ(chairs->fullName, item.FullName() + " " + item.SizeDescription());
  EXPECT_FLOAT_EQ(chairs->totalPrice, 2 * chairs->price);
  EXPECT_EQ(chairs->units, "шт.");
  EXPECT_EQ(chairs->GetFurnitureLink(), &item);
}

TEST_F(SplitCreateTest, PiecesOutsideTheEstimateCountOnlyWhenAllAreTaken) {
  item.estimate = false;
  item.enableCustomMaterials = true;  // such an item is left out of estimates
  RoomObject* ro = Box("a", {0, 0.5f, 0});
  ro->furnitureController->furnitureModel = &item;
  creator->AddToRoomObjects(ro->furnitureController.Get());
  // The argument says whether pieces outside the estimate are taken too: false filters this one
  // out, true gives it a row.
  EXPECT_TRUE(creator->GetFurnitureExportData(false).empty());
  EXPECT_EQ(creator->GetFurnitureExportData(true).size(), 1u);
}

}  // namespace
}  // namespace split_test
