// The split editor's ring of context buttons per kind of object, the button bindings, the empty
// kit's removal, the kit-element replacement and the hand-over to the kitchen constructor.
#include "catalog/model/FurnitureElement.h"
#include "content/BundlesLoader.h"
#include "scene/room/ComplexObject.h"
#include "tests/editor/split/SplitFixture.h"

namespace split_test {
namespace {

using B = CircleButtons;

// Checks which context buttons the split editor offers for the selected object, and what pressing
// them, closing the elements panel or editing the item sets off. Select puts a box with a given
// item into the placer, the UI works out the button flags from it, and SetContextMenu hands them
// to the host. The tests here register their own host, which also has a transform panel, so calls
// have to be read from host and not from the inherited split.
class TransformHost : public SplitHost {
 public:
  bool HasTransformPanel() const override { return true; }
  void ShowTransformPanel(FurnitureController*, RoomObject*) override { calls.push_back("ShowTransformPanel"); }
};

class SplitMenuTest : public SplitTest {
 protected:
  // Runs after the base constructor and so replaces the provider set there.
  SplitMenuTest() { Provider<ISplitEditorHost>::Set([this]() -> ISplitEditorHost* { return &host; }); }
  // Selects a new 1 m box whose furniture shows `item`.
  RoomObject* Select(Furniture* item, const std::string& name = "piece") {
    RoomObject* ro = Box(name, {0, 0.5f, 0});
    ro->furnitureController->furnitureModel = item;
    placer->ChangeCurrentSelection(ro);
    return ro;
  }
  // The flags are a scoped enum, so they are turned into int to be masked and printed by the
  // checks.
  static int Flags(B b) { return static_cast<int>(b); }
  TransformHost host;
};

TEST_F(SplitMenuTest, EachKindGetsItsButtons) {
  const B stick = B::StickAlignLeft | B::StickAlignRight;
  Furniture chair{"Стул", Size()};
  Select(&chair);
  // The whole set is compared, so a button too many fails as well as a missing one.
  EXPECT_EQ(Flags(ui->ContextMenuButtons()),
            Flags(B::Delete | B::Settings | B::View | B::Copy | B::FreeMovement | B::Rotation | stick));

  Furniture wardrobe{"Шкаф", Size()};
  wardrobe.type = FurnitureType::ModularCupboard;
  wardrobe.loadFromJson = true;
  Select(&wardrobe, "wardrobe");
  // A saved wardrobe gets Edit where the chair has Settings, and it loses Copy.
  EXPECT_EQ(Flags(ui->ContextMenuButtons()), Flags(B::Delete | B::Edit | B::View | B::FreeMovement | B::Rotation | stick));

  Furniture partition{"Перегородка", Size()};
  partition.type = FurnitureType::WallPartition;
  Select(&partition, "partition");
  const int p = Flags(ui->ContextMenuButtons());
  EXPECT_EQ(p & Flags(B::View), 0);
  EXPECT_EQ(p & Flags(B::Copy), 0);

  ComplexObject* kit = area->CreateNewComplexObject(kObjectsLayer);
  RoomObject* module = Box("module", {0, 0.5f, 0});
  module->furnitureController->furnitureModel = &chair;
  // The link to the kit is set directly. It alone makes the difference: the same chair item had
  // Copy when it stood by itself.
  module->parentComplexObj = kit;
  placer->ChangeCurrentSelection(module);
  const int m = Flags(ui->ContextMenuButtons());
  EXPECT_NE(m & Flags(B::SelectComplexObject), 0);
  EXPECT_EQ(m & Flags(B::Copy), 0);
}

TEST_F(SplitMenuTest, MovementLimitsOfTheItemDropTheirButtons) {
  Furniture door{"Дверь", Size()};
  door.disableFreeMovement = true;
  Select(&door);
  EXPECT_EQ(Flags(ui->ContextMenuButtons()) & Flags(B::FreeMovement), 0);
  EXPECT_NE(Flags(ui->ContextMenuButtons()) & Flags(B::Rotation), 0);
  // The object is not selected again, so the buttons have to be worked out on each call and not
  // kept from the selection.
  door.disableFreeRotation = true;
  EXPECT_EQ(Flags(ui->ContextMenuButtons()) & Flags(B::Rotation), 0);
}

TEST_F(SplitMenuTest, BuildingTheMenuRefreshesTheTransformPanelFirstAlsoWithoutARing) {
  Furniture chair{"Стул", Size()};
  Select(&chair);
  host.ring = false;
  ui->SetContextMenu();
  // One call also shows that selecting the chair had not refreshed the panel by itself.
  EXPECT_EQ(host.Count("ShowTransformPanel"), 1);
  EXPECT_TRUE(host.shownMenus.empty());
  host.ring = true;
  ui->SetContextMenu();
  ASSERT_EQ(host.shownMenus.size(), 1u);
  EXPECT_EQ(host.Count("ShowTransformPanel"), 2);
}

TEST_F(SplitMenuTest, TheRingsButtonsRunTheirBindings) {
  Furniture chair{"Стул", Size()};
  RoomObject* ro = Select(&chair);
  // Lists the piece with the creator, so that its removal by the Delete button can be seen below.
  creator->AddToRoomObjects(ro->furnitureController.Get());
  ui->SetContextMenu();
  // Light is not among the chair's buttons, and pressing it is refused.
  EXPECT_FALSE(ui->PressContextButton(B::Light));
  EXPECT_TRUE(ui->PressContextButton(B::Delete));
  EXPECT_EQ(objects.destroyed, (std::vector<std::string>{"piece"}));
  EXPECT_TRUE(creator->furnitures.empty());
  EXPECT_EQ(placer->CurrentRoomObject(), nullptr);
}

TEST_F(SplitMenuTest, ClosingTheElementsOfAnEmptyKitRemovesItThroughTheUndoStack) {
  Furniture kitItem{"Кухня", Size()};
  ComplexObject* kit = area->CreateNewComplexObject(kObjectsLayer);
  kit->GetSceneObject().SetName("kit");
  kit->furnitureController->furnitureModel = &kitItem;
  creator->AddToRoomObjects(kit->furnitureController.Get());
  placer->ChangeCurrentSelection(kit);
  // Notes the selected kit as the current complex object, which closing the panel then looks at.
  ui->ShowAvailableElementsForComplexObject(&kitItem);
  ASSERT_EQ(ui->CurrentComplexObject(), kit);
  ui->OnCloseElementsPanel();
  // The removal is recorded as a command, so an undo can bring the kit back.
  EXPECT_EQ(objects.destroyed, (std::vector<std::string>{"kit"}));
  EXPECT_TRUE(creator->furnitures.empty());
  EXPECT_EQ(placer->CurrentRoomObject(), nullptr);
}

TEST_F(SplitMenuTest, AKitWithModulesStaysWhenItsElementsClose) {
  ComplexObject* kit = area->CreateNewComplexObject(kObjectsLayer);
  // One attached module is enough to keep the kit.
  kit->AttachRoomObject(Box("module", {0, 0.5f, 0}), false);
  placer->ChangeCurrentSelection(kit);
  ui->ShowAvailableElementsForComplexObject(nullptr);
  ui->OnCloseElementsPanel();
  EXPECT_TRUE(objects.destroyed.empty());
}

TEST_F(SplitMenuTest, ReplacingWithAnItemThatIsNoKitElementDoesNothing) {
  Furniture chair{"Стул", Size()};
  RoomObject* ro = Select(&chair);
  Furniture other{"Кресло", Size()};
  ui->ReplaceObject(&other);
  Frame();
  EXPECT_EQ(placer->CurrentRoomObject(), ro);
  EXPECT_TRUE(objects.destroyed.empty());
  // The item is turned down before anything is destroyed or requested, so the old object is not
  // lost to a replacement that never comes.
  EXPECT_TRUE(BundlesLoader::Instance()->pendingRequests.empty());
}

TEST_F(SplitMenuTest, TheKitchenHandOverGivesControlBackWhenTheKitchenCloses) {
  Furniture kitchen{"Кухня", Size()};
  kitchen.type = FurnitureType::ModularKitchen;
  Select(&kitchen);
  ui->EditCurrentFurniture();
  // While the kitchen is open the UI component is off and the room camera disabled, so that only
  // one editor reacts to input.
  EXPECT_FALSE(ui->IsEnabled());
  EXPECT_EQ(host.Count("ShowKitchenManager"), 1);
  EXPECT_EQ(host.Count("CameraOff"), 1);
  ASSERT_TRUE(host.kitchenClosed);
  // The test plays the closing by calling the callback the host kept. Without that call the editor
  // would stay off.
  host.kitchenClosed();
  EXPECT_TRUE(ui->IsEnabled());
  EXPECT_EQ(host.Count("CameraOn"), 1);
}

TEST_F(SplitMenuTest, EditingAnItemWithoutAConstructorKeepsTheEditorOn) {
  Furniture chair{"Стул", Size()};
  Select(&chair);
  ui->EditCurrentFurniture();
  EXPECT_TRUE(ui->IsEnabled());
  // The chair has no constructor to open, so the camera is switched on within the same call.
  EXPECT_EQ(host.Count("CameraOn"), 1);
}

}  // namespace
}  // namespace split_test
