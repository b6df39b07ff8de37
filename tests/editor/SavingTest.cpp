// Saving single objects with their icon and handing the selection to the constructors and views:
// which constructor opens for which kind, the room editing switched off meanwhile, and wardrobes
// that come back from their record.
#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "editor/CircleButtons.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "plan/PlanArea.h"
#include "scene/objects/CupboardRoomObject.h"
#include "scene/records/ConstructorRecords.h"
#include "scene/room/FacialDirection.h"
#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

// Stands in for the host that opens the constructors and views, and records each request as a line
// of text. The tests place an object through the plan area, select it and call the editor, then
// look at three things: what the host was asked, whether room editing is on, and whether the
// object is still in the editor's furnitures. On the way back the host supplies the edited item
// and its position, or a stored record looked up by name, from which the editor builds the
// wardrobe in the room.
class HandOverHost : public RecordingHost {
 public:
  std::string record;
  const Furniture* edited = nullptr;
  Vector3 editedPosition;
  Vector3 corner;
  bool cameraOn = true;
  void SetActiveRoomCamera(bool active) override { cameraOn = active; }
  void ShowKitchenManager(const Furniture* item) override { calls.push_back("Kitchen " + item->name); }
  void ShowInPlanCupboard(const Furniture* item, SceneObject*, const Vector3& c, PlanManager*) override {
    corner = c;
    calls.push_back("Wardrobe " + item->name);
  }
  // Gives the result through two channels: the returned item, where null means nothing was edited,
  // and the position written to the reference. The save flag is only recorded here and does not
  // change what comes back.
  const Furniture* HideCupboardInPlan(bool save, Vector3& position) override {
    calls.push_back(save ? "Close saving" : "Close discarding");
    position = editedPosition;
    return edited;
  }
  void ShowInPlanModuleFurniture(const Furniture* item, ConstructorRoomObject*, FurnitureController*) override {
    calls.push_back("Module " + item->name);
  }
  void ShowFurniture(SceneObject* go, const Furniture*) override { calls.push_back("View " + go->GetName()); }
  // Only "Шкаф 1" has a record; an empty string for other names plays the part of a missing one.
  std::string CupboardRecord(const std::string& name) override { return name == "Шкаф 1" ? record : std::string(); }
};

class SavingTest : public InputTest {
 protected:
  SavingTest() {
    Provider<IRoomEditorHost>::Set([this]() -> IRoomEditorHost* { return &hand; });
    Provider<IObjectCommands>::Set([this]() -> IObjectCommands* { return &commands; });
    area = plan->GetSceneObject().AddComponent<PlanArea>();
    plan->planArea = area;
    editor->roomManager = plan;
    editor->roomObjectsPositioningController = input;
    Serialization::CupboardAreaData wardrobe;
    // A default wardrobe turned into JSON is enough for the editor to rebuild an object from it.
    hand.record = engine::JsonUtility::ToJson(wardrobe);
  }
  // The provider hands out the address of a member, so it is cleared here, before the members are
  // destroyed.
  ~SavingTest() override { Provider<IObjectCommands>::Set(nullptr); }
  // Puts a piece in the room as the editor expects it: the controller gets its item and its room
  // object, and the piece is entered in furnitures, where the tests look it up by its unique name.
  // The item is kept by address, so it must outlive the piece.
  RoomObject* Placed(const std::string& name, Furniture* item, const Vector3& at) {
    RoomObject* ro = area->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, kObjectsLayer);
    ro->GetSceneObject().SetName(name);
    ro->GetTransform().SetPosition(at);
    ro->furnitureController->furnitureModel = item;
    ro->furnitureController->roomObject = ro;
    editor->AddToRoomObjects(ro->furnitureController.Get());
    return ro;
  }
  // True only when the editor, the input and the room camera are all on, so one of them left off
  // is enough to fail a check that editing came back.
  bool EditingOn() const { return editor->IsEnabled() && input->IsEnabled() && hand.cameraOn; }

  HandOverHost hand;
  RecordingObjectCommands commands{true};
  PlanArea* area = nullptr;
};

// An empty name falls back to the name of the selected object's item; a given name is used as it
// is. Both entries then exist side by side in the saver.
TEST_F(SavingTest, AKitIsSavedUnderItsItemsNameWhenNoNameIsGiven) {
  EXPECT_FALSE(editor->SaveComplexObject("Набор"));  // nothing selected
  Furniture kitItem("Гостиная Лира", Size());
  RoomObject* kit = Placed("kit", &kitItem, {0, 0.5f, 0});
  editor->SelectRoomObject(kit);
  EXPECT_TRUE(editor->SaveComplexObject(""));
  EXPECT_TRUE(RoomTestGUI::ObjectsSaver().ContainsName("Гостиная Лира"));
  EXPECT_TRUE(editor->SaveComplexObject("Мой набор"));
  EXPECT_TRUE(RoomTestGUI::ObjectsSaver().ContainsName("Мой набор"));
  EXPECT_TRUE(editor->SaveKitchen());
}

TEST_F(SavingTest, EachKindOpensItsConstructorWithTheRoomEditingOff) {
  using T = FurnitureType;
  struct Case {
    T type;
    std::string opened;  // "" : nothing opens
    bool editingOn;      // after the call
    bool unregistered;
  };
  const Case cases[] = {
      {T::ModularKitchen, "Kitchen x", false, true},
      {T::ModularCupboard, "Wardrobe x", false, true},
      {T::CustomCupboard, "", true, false},  // not a constructor object
      {T::Simple, "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(RoomTestGUI::FurnitureTypeName(c.type));
    Furniture item("x", Size());
    item.type = c.type;
    RoomObject* ro = Placed("piece", &item, {1, 0.5f, 1});
    // Taken before the call, because the key is needed to check furnitures after the piece may
    // have been handed over.
    const std::string unique = ro->UniqueName();
    editor->SelectRoomObject(ro);
    // The host keeps its calls over the iterations; without clearing, the counts would include
    // earlier cases.
    hand.calls.clear();
    editor->EditCurrentFurniture();
    const bool opened = !c.opened.empty() && hand.Count(c.opened) == 1;
    EXPECT_EQ(opened, !c.opened.empty());
    EXPECT_EQ(EditingOn(), c.editingOn);
    EXPECT_EQ(!editor->furnitures.contains(unique), c.unregistered);
    // The wardrobe constructor is given the lowest corner of the piece's world bounds, not its
    // centre.
    if (c.type == T::ModularCupboard) {
      EXPECT_NEAR((hand.corner - ro->WorldBoundsMin()).Magnitude(), 0, 1e-4f);
    }
    // Editing is switched on again for the next case, and the selection is dropped before its
    // object is destroyed. The piece has to go within the iteration because it refers to the local
    // item.
    editor->SetActiveRoomManager(true);
    editor->OnChangeCurrentSelection(nullptr, false);
    engine::Object::DestroyImmediate(&ro->GetSceneObject());
  }
}

// A placed kitchen set of the catalog offers "Edit"; handed to the kitchen mode it waits hidden.
// Back without a kitchen, it stands again; a kitchen the mode places takes its place.
TEST_F(SavingTest, AKitchenSetHandedToTheKitchenModeComesBackOrIsReplacedByTheKitchenMade) {
  Furniture kitchen("Кухонный гарнитур", Size());
  kitchen.type = FurnitureType::ModularKitchen;
  RoomObject* set = Placed("set", &kitchen, {1, 0.5f, 1});
  const std::string unique = set->UniqueName();
  editor->SelectRoomObject(set);
  EXPECT_TRUE(HasButton(editor->ContextMenuButtons(), CircleButtons::Edit));
  editor->EditCurrentFurniture();
  EXPECT_EQ(hand.Count("Kitchen Кухонный гарнитур"), 1);
  EXPECT_FALSE(set->GetSceneObject().ActiveSelf()) << "hidden while the kitchen mode has it";
  EXPECT_FALSE(editor->furnitures.contains(unique));
  Frame();
  EXPECT_FALSE(set->GetSceneObject().ActiveSelf()) << "the room editing is off meanwhile";
  editor->SetActiveRoomManager(true);  // back, no kitchen placed
  Frame();
  EXPECT_TRUE(set->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(editor->furnitures.contains(unique)) << "listed again";

  // Handed over again, and the mode places a kitchen: the set goes.
  editor->SelectRoomObject(set);
  editor->EditCurrentFurniture();
  // A handle can still be asked whether its object exists after the object is destroyed; the raw
  // pointer could not be used for that.
  const engine::Handle<RoomObject> edited(set);
  editor->SetActiveRoomManager(true);
  Furniture made("Кухня 1", Size());
  made.type = FurnitureType::ModularKitchen;
  made.loadFromJson = true;  // the stored kitchen the mode made, given to the room
  // Unlike in the first half, no frame runs between switching the editing on and placing a
  // kitchen, so the new kitchen arrives while the set's return is still being decided.
  editor->CreateSimpleOrComplexFurniture(&made, false);
  Frame();
  EXPECT_FALSE(edited.Exists()) << "the kitchen made replaces the set";
  EXPECT_FALSE(editor->furnitures.contains(unique));
}

TEST_F(SavingTest, SwitchingTheRoomEditingOffHidesItsPanelsAndOnBringsItBack) {
  editor->SetActiveRoomManager(false);
  EXPECT_FALSE(editor->IsEnabled());
  EXPECT_FALSE(input->IsEnabled());
  EXPECT_FALSE(hand.cameraOn);
  EXPECT_EQ(hand.Count("HideTransformPanel"), 1);
  // Ending a module edit is enough to bring back the editor, the input and the camera together.
  editor->EndEditFurnitureModule();
  EXPECT_TRUE(EditingOn());
}

TEST_F(SavingTest, AWardrobeWithoutARecordIsNotPlacedAndOneWithARecordIsSelectedFacingBack) {
  Furniture wardrobe("Шкаф", Size());
  wardrobe.type = FurnitureType::ModularCupboard;
  wardrobe.loadFromJson = true;
  wardrobe.SavedName("Шкаф 2");
  // The host has no record under this name, so the call returns false, logs a warning and leaves
  // the selection empty.
  EXPECT_FALSE(editor->CreateSavedCupboard(&wardrobe));
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "No saved wardrobe record Шкаф 2"));
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);

  wardrobe.SavedName("Шкаф 1");
  editor->CreateSimpleOrComplexFurniture(&wardrobe, false);
  // The cast checks the kind of object built: a stored wardrobe becomes a CupboardRoomObject with
  // a facing direction turned 180 degrees about y.
  auto* ro = dynamic_cast<CupboardRoomObject*>(editor->CurrentRoomObject.Get());
  ASSERT_NE(ro, nullptr);
  ASSERT_TRUE(ro->facialDir.Exists());
  EXPECT_EQ(ro->facialDir->rotationOffset, Vector3(0, 180, 0));
  EXPECT_TRUE(editor->furnitures.contains(ro->UniqueName()));
  EXPECT_TRUE(plan->GetSceneObject().ActiveSelf());
}

// The host reports the lowest corner while a room object is placed by its centre, hence the half
// size. A wardrobe of size (2, 2, 1) edited at (1, 0, 1) would stand at (2, 1, 1.5). It comes back
// even though the edit was closed without saving, because the host returned an item.
TEST_F(SavingTest, AWardrobeBackFromItsConstructorStandsAtTheEditedPlacePlusHalfItsSize) {
  Furniture edited("Шкаф", Size());
  edited.SavedName("Шкаф 1");  // a new wardrobe: the copy is the saved one
  hand.edited = &edited;
  hand.editedPosition = Vector3(1, 0, 1);
  editor->SetActiveRoomManager(false);
  editor->EndEditCupboard(false);
  EXPECT_EQ(hand.Count("Close discarding"), 1);
  EXPECT_TRUE(EditingOn());
  RoomObject* ro = editor->CurrentRoomObject.Get();
  ASSERT_NE(ro, nullptr);
  const Vector3 expected = hand.editedPosition + ro->WorldSize() * 0.5f;
  EXPECT_NEAR((ro->GetTransform().GetPosition() - expected).Magnitude(), 0, 1e-3f);
  const FurnitureController* fc = ro->furnitureController.Get();
  ASSERT_TRUE(fc && fc->furnitureModel);
  EXPECT_TRUE(fc->furnitureModel->loadFromJson);
  EXPECT_EQ(fc->furnitureModel->type, FurnitureType::ModularCupboard);
  EXPECT_EQ(fc->furnitureModel->name, "Шкаф 1");

  hand.edited = nullptr;  // nothing edited: nothing comes back
  // The selection still holds the wardrobe from the first half; it is cleared so that a null
  // afterwards means nothing new was placed.
  editor->OnChangeCurrentSelection(nullptr, false);
  editor->EndEditCupboard(true);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
}

// A wardrobe of the catalog kept over the plan comes back as a stored wardrobe of that catalog item
// (its catalog, subcatalog and id), so the project that stores it finds the item again.
TEST_F(SavingTest, ACatalogWardrobeKeptOverThePlanNamesItsCatalogItem) {
  auto* data = SceneObject::Create("Catalog")->AddComponent<FurnitureData>();
  Furniture catalogWardrobe("Шкаф-купе", Size());
  catalogWardrobe.type = FurnitureType::ModularCupboard;
  catalogWardrobe.SetCatatlogAndSubcatalogName("Спальня", "Шкафы");
  catalogWardrobe.catalogId = 3;
  catalogWardrobe.subcatalogId = 7;
  catalogWardrobe.id = 9001;
  catalogWardrobe.SavedName("Шкаф 1");  // the name the constructor stored it under
  hand.edited = &catalogWardrobe;
  editor->SetActiveRoomManager(false);
  editor->EndEditCupboard(true);
  RoomObject* ro = editor->CurrentRoomObject.Get();
  ASSERT_NE(ro, nullptr);
  const FurnitureController* fc = ro->furnitureController.Get();
  ASSERT_TRUE(fc && fc->furnitureModel);
  EXPECT_NE(fc->furnitureModel, &catalogWardrobe) << "a stored copy, the catalog item stays as it is";
  EXPECT_TRUE(fc->furnitureModel->loadFromJson);
  EXPECT_EQ(fc->furnitureModel->name, "Шкаф 1");
  // The stored copy takes its display name from the saved record but keeps the full name of the
  // catalog item, which is the link back to the catalog.
  EXPECT_EQ(fc->furnitureModel->GetFullName(), catalogWardrobe.GetFullName());
  EXPECT_FALSE(catalogWardrobe.loadFromJson);
  // The host outlives this local item, so its pointer is reset before the item goes out of scope.
  hand.edited = nullptr;
  editor->OnChangeCurrentSelection(nullptr, false);
  engine::Object::DestroyImmediate(&data->GetSceneObject());
}

TEST_F(SavingTest, AStoredWardrobeComesIntoTheRoomWhereTheCameraLooks) {
  cam->GetTransform().SetPosition({3, 2, -4});
  // Pitched down by 45 degrees from a height of 2, the view goes 2 forward before it meets the
  // floor: z = -4 + 2 = -2.
  cam->GetTransform().SetRotation(engine::Quaternion::Euler(45, 0, 0));  // at the floor near (3, 0, -2)
  Furniture wardrobe("Шкаф", Size());
  wardrobe.type = FurnitureType::ModularCupboard;
  wardrobe.loadFromJson = true;
  wardrobe.SavedName("Шкаф 1");
  editor->CreateSimpleOrComplexFurniture(&wardrobe, false);
  auto* ro = dynamic_cast<CupboardRoomObject*>(editor->CurrentRoomObject.Get());
  ASSERT_NE(ro, nullptr);
  const Vector3 at = ro->GetTransform().GetPosition();
  EXPECT_NEAR(at.x, 3, 1.0f);
  EXPECT_NEAR(at.z, -2, 1.5f);
  // The position is the centre, so the centre less half the height is the underside, which must be
  // at floor level.
  EXPECT_NEAR(at.y - ro->WorldSize().y * 0.5f, 0, 0.05f) << "standing on the floor";
}

// Without loadFromJson there is no record to rebuild from, so the editor makes a temporary object,
// selects it and hands it to the constructor, with room editing off until that returns. An item
// with a default Size gives a height of 1.9.
TEST_F(SavingTest, ANewWardrobeOfItsSizeGoesToTheConstructor) {
  Furniture wardrobe("Новый шкаф", Size());
  wardrobe.type = FurnitureType::ModularCupboard;
  editor->CreateCupboard(&wardrobe);
  EXPECT_EQ(hand.Count("Wardrobe Новый шкаф"), 1);
  EXPECT_FALSE(EditingOn());
  RoomObject* ro = editor->CurrentRoomObject.Get();
  ASSERT_NE(ro, nullptr);
  EXPECT_EQ(ro->GetSceneObject().GetName(), "TempGO");
  EXPECT_NEAR(ro->LocalBounds().size().y, 1.9f, 1e-4f);
}

TEST_F(SavingTest, TheSingleFurnitureViewShowsTheSelection) {
  RoomObject* ro = Placed("chair", &chairItem, {0, 0.5f, 0});
  editor->SelectRoomObject(ro);
  editor->ViewCurrentFurniture();
  // The name recorded is that of the scene object, so this checks that the selected piece itself
  // is passed to the view.
  EXPECT_EQ(hand.Count("View chair"), 1);
}

}  // namespace
}  // namespace editor_test
