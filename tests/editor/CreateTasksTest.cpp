// The create tasks beyond the plain furniture: kits, doors and windows, composite garnitures and
// elements attached to a placed kit.
#include <string>
#include <vector>

#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "constructors/kitchen/KitchenInstaller.h"
#include "core/undo/IObjectCommands.h"
#include "plan/PlanArea.h"
#include "scene/room/WindowObject.h"
#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

// The tests share one path: ask the editor for an item, hand over its model by URL, run frames,
// then read the selection, the editor's maps and the names in `commands`. Items are compared by
// address (`furnitureModel == &kitItem`), so each Furniture must outlive the objects made from it.
class CreateTasksTest : public InputTest {
 protected:
  CreateTasksTest() {
    // The lambda captures `this`, so this provider is valid only while the fixture lives; the
    // destructor clears it.
    Provider<IObjectCommands>::Set([this]() -> IObjectCommands* { return &commands; });
    area = plan->GetSceneObject().AddComponent<PlanArea>();
    plan->planArea = area;
  }
  ~CreateTasksTest() override { Provider<IObjectCommands>::Set(nullptr); }
  // Creates the item, hands its model over and lets the task finish.
  RoomObject* CreateLoaded(const Furniture& f, const Vector3& modelSize = Vector3(1, 1, 1)) {
    // Creation starts before the model is delivered, so the task has to wait for the bundle at
    // this URL.
    editor->CreateSimpleOrComplexFurniture(&f, false);
    DeliverModel(f.GetUrl(), modelSize);
    // The model reaches its receivers in the next frame; the second frame lets the task finish
    // before the selection is read.
    Frame();
    Frame();
    return editor->CurrentRoomObject.Get();
  }

  RecordingObjectCommands commands;
  PlanArea* area = nullptr;
};

TEST_F(CreateTasksTest, AKitIsMadeFromItsModelRegisteredAndMarkedAsRendered) {
  Furniture kitItem("Гостиная", Size());
  kitItem.type = FurnitureType::Complex;
  RoomObject* ro = CreateLoaded(kitItem, Vector3(2, 1, 0.5f));
  auto* kit = dynamic_cast<ComplexObject*>(ro);
  ASSERT_NE(kit, nullptr);
  EXPECT_TRUE(kit->HaveRenders);
  FurnitureController* fc = editor->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  // The controller must point at the caller's item itself, not at an equal copy.
  EXPECT_EQ(fc->furnitureModel, &kitItem);
  EXPECT_EQ(commands.created, std::vector<std::string>{"Гостиная"});
  EXPECT_EQ(editor->furnitures.size(), 1u);
}

TEST_F(CreateTasksTest, ASecondModularKitOfTheSameNameSelectsThePlacedOne) {
  Furniture kitItem("Кухня Лира", Size());
  kitItem.type = FurnitureType::Complex;
  // The elements catalog is what sets this kit apart from the one in the test above.
  kitItem.elementsCatalog = {"Модули"};
  RoomObject* first = CreateLoaded(kitItem);
  ASSERT_NE(first, nullptr);
  // Clears the selection, so that finding `first` selected again can only come from the second
  // request.
  editor->OnChangeCurrentSelection(nullptr, false);
  // No model is delivered this time: the placed kit has to be selected within the call, before a
  // frame runs.
  editor->CreateSimpleOrComplexFurniture(&kitItem, false);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), first);
  // Gives a wrongly started second creation a frame to show up before the kits are counted.
  Frame();
  EXPECT_EQ(area->GetSceneObject().GetComponentsInChildren<ComplexObject>(true).size(), 1u);
  EXPECT_EQ(commands.created.size(), 1u);
}

TEST_F(CreateTasksTest, DoorsAndWindowsAreMadeAsWindowObjectsAndRegistered) {
  for (FurnitureType type : {FurnitureType::Window, FurnitureType::Door}) {
    SCOPED_TRACE(RoomTestGUI::FurnitureTypeName(type));
    // Size takes height, width, depth: this opening is 2 high, 0.9 wide and 0.1 deep.
    Furniture opening(type == FurnitureType::Door ? "Дверь" : "Окно", Size(2, 0.9f, 0.1f));
    opening.type = type;
    opening.disableFreeRotation = true;
    editor->CreateSimpleOrComplexFurniture(&opening, false);
    // A door or window model carries its furniture component.
    DeliverModel(opening.GetUrl())->AddComponent<FurnitureController>();
    // The component was added to the template before this frame, so the receivers get a model that
    // already has it.
    Frame();
    Frame();
    RoomObject* ro = editor->CurrentRoomObject.Get();
    ASSERT_NE(dynamic_cast<WindowObject*>(ro), nullptr);
    FurnitureController* fc = editor->currentFurnitureController.Get();
    ASSERT_NE(fc, nullptr);
    EXPECT_EQ(fc->furnitureModel, &opening);
    // `created` grows over both passes, hence the last entry and not the whole list.
    EXPECT_EQ(commands.created.back(), opening.name);
    EXPECT_TRUE(editor->furnitures.contains(ro->UniqueName()));
    // Starts the next pass without a selection, so its checks can't be met by this pass's object.
    editor->OnChangeCurrentSelection(nullptr, false);
  }
}

TEST_F(CreateTasksTest, AnOpeningWhoseModelHasNoFurnitureComponentGetsOneWithItsItem) {
  Furniture door("Дверь", Size(2, 0.9f, 0.1f));
  door.type = FurnitureType::Door;
  editor->CreateSimpleOrComplexFurniture(&door, false);
  DeliverModel(door.GetUrl());  // a plain model, as the content builder's are
  Frame();
  Frame();
  RoomObject* ro = editor->CurrentRoomObject.Get();
  ASSERT_NE(dynamic_cast<WindowObject*>(ro), nullptr);
  // Read from the room object and not from the editor's selection: the piece itself must hold the
  // controller.
  FurnitureController* fc = ro->furnitureController.Get();
  ASSERT_NE(fc, nullptr) << "priced and listed like any piece";
  EXPECT_EQ(fc->furnitureModel, &door);
  EXPECT_TRUE(editor->furnitures.contains(ro->UniqueName()));
}

TEST_F(CreateTasksTest, ACompositeGarnitureIsMadeAtTheModelSizeAndRegistered) {
  HandKitchenSeams();  // the room makes modules through the constructors' maker
  Furniture composite("Гарнитур", Size());
  composite.type = FurnitureType::CompositeGarniture;
  RoomObject* ro = CreateLoaded(composite, Vector3(1.5f, 0.8f, 0.4f));
  ASSERT_NE(dynamic_cast<CompositeGarnitureObject*>(ro), nullptr);
  // The item was given no dimensions, so the 1.5 can only be the width of the delivered model.
  EXPECT_NEAR(ro->CurrentScale().x, 1.5f, 1e-3f);
  EXPECT_EQ(commands.created, std::vector<std::string>{"Гарнитур"});
  EXPECT_EQ(editor->furnitures.size(), 1u);
}

TEST_F(CreateTasksTest, AnElementJoinsThePlacedKitOfItsItemAndFallsBackWithoutASurface) {
  Furniture kitItem("Кухня", Size());
  kitItem.type = FurnitureType::Complex;
  auto* kit = dynamic_cast<ComplexObject*>(CreateLoaded(kitItem, Vector3(2, 1, 0.6f)));
  ASSERT_NE(kit, nullptr);
  FurnitureController* kitFc = editor->currentFurnitureController.Get();
  // With nothing selected, the element has to find its kit through its item, not through the
  // selection.
  editor->OnChangeCurrentSelection(nullptr, false);
  // No surface under the pointer: the sky above the room.
  engine::Object::DestroyImmediate(ceiling);
  // Near the top edge of the 800-high screen, so the ray from the camera rises over the room.
  drive.MoveMouse({500, 790});
  Frame();
  FurnitureElement element;
  element.name = "Шкаф верхний";
  element.size = Size(0.7f, 0.6f, 0.3f);
  // This is the link to the kit: the parent id equals the URL of the item the kit was made from.
  element.parentUniqueId = kitItem.GetUrl();
  int setups = 0;
  // Counts usage events and nothing else; the remaining calls are recorded as in RecordingHost.
  struct Host : RecordingHost {
    int* setups;
    void FurnitureSetupLogEvent(const std::string&) override { ++*setups; }
  } setupHost;
  setupHost.setups = &setups;
  Provider<IRoomEditorHost>::Set([&setupHost]() -> IRoomEditorHost* { return &setupHost; });
  editor->CreateSimpleOrComplexFurniture(&element, true);
  RoomObject* ro = editor->CurrentRoomObject.Get();
  ASSERT_NE(ro, nullptr);
  DeliverModel(element.GetUrl());
  Frame();
  Frame();
  Frame();
  // `setupHost` is a local, so the provider goes back to the fixture's host before the local is
  // destroyed.
  Provider<IRoomEditorHost>::Set([this]() -> IRoomEditorHost* { return &host; });
  EXPECT_EQ(editor->CurrentRoomObject.Get(), ro);
  // The bond is checked from both ends: the kit lists the element, the element names the kit, and
  // its controller has the kit's controller as parent.
  EXPECT_TRUE(kit->ContainsRoomObject(ro));
  EXPECT_EQ(ro->parentComplexObj.Get(), kit);
  ASSERT_NE(editor->currentFurnitureController.Get(), nullptr);
  EXPECT_EQ(editor->currentFurnitureController->parent.Get(), kitFc);
  // An attached element is looked up in `elements`, where kits and openings are looked up in
  // `furnitures`.
  EXPECT_TRUE(editor->elements.contains(ro->UniqueName()));
  EXPECT_EQ(setups, 0);  // an element sends no usage event
  // It was placed in front of the camera at its parent, on a surface, not left where it was made.
  EXPECT_LT(ro->GetTransform().GetPosition().y, 3.0f);
}

}  // namespace
}  // namespace editor_test
