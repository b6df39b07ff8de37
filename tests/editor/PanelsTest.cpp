// The settings panel of the selection and of surfaces, the additional-part groups it opens on,
// the transform panel's values and units, the kit's elements and the ray test of one object.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/model/ElementCatalog.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/undo/IObjectCommands.h"
#include "plan/PlanArea.h"
#include "scene/room/WallController.h"
#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

// Calls from the editor to its host are recorded here, and its questions are answered with values
// a test has set. The fixture installs this host and a recorder of undo commands, then the tests
// select pieces, surfaces or kits, call the editor's entries and read back what reached the host.
// Callbacks the editor hands over are kept too, so a test can press a panel's button by calling
// them. A second recorder below plays the elements panel of a kit and raises its close event.
class PanelsHost : public RecordingHost {
 public:
  std::vector<std::string> groups;
  // The delete action that came with the last ShowObjectSettings; calling it stands for pressing
  // the panel's delete button.
  std::function<void()> destroy;
  const Furniture* shownItem = nullptr;
  // One entry per call, so the last entry is the present state of the button.
  std::vector<bool> alignButton;
  TransformPanelValues transform;
  int transformShown = 0;
  // An input, not a record: the editor gets it back as the tab that is active.
  TransformPanelTab activeTab = TransformPanelTab::None;
  FurnitureController* kitMenu = nullptr;

  void SetSettingsGroupName(const std::string& group) override { groups.push_back(group); }
  void ShowObjectSettings(const Furniture* item, FurnitureController*, std::function<void()> d) override {
    shownItem = item;
    destroy = std::move(d);
    calls.push_back("ShowObjectSettings");
  }
  void ShowAlliginButton(bool show) override { alignButton.push_back(show); }
  // The prefix keeps part groups apart from the other entries of the common calls list, where the
  // order of calls can be read as well.
  void SelectAdditionalPartsGroup(const std::string& group) override { calls.push_back("Group " + group); }
  void ShowSurfaceSettings(FurnitureController* surface) override {
    calls.push_back("Surface " + surface->GetSceneObject().GetName());
  }
  bool HasTransformPanel() const override { return true; }
  void ShowTransformPanel(const TransformPanelValues& values) override {
    // The whole set is copied, actions included, so a test can use them after the call has
    // returned.
    transform = values;
    ++transformShown;
  }
  TransformPanelTab ActiveTransformPanelTab() const override { return activeTab; }
  void SetCurrentComplexObjectMenu(FurnitureController* kit) override { kitMenu = kit; }
  // The handle bar: shown or not, and where it was last put.
  bool barShown = false;
  // A world point and whether the bar goes below it, one pair per placement.
  std::vector<std::pair<Vector3, bool>> barAt;
  bool IsObjectHandleButtonsShown() const override { return barShown; }
  void SetObjectHandleButtonsPosition(const Vector3& world, bool below) override { barAt.emplace_back(world, below); }
};

// The elements panel as the editor sees it: what it was given.
class RecordingElementsPanel : public IComplexObjectElementsPanel {
 public:
  // Doubles as the panel's state: a name that is not empty means shown. SetItems gives it and
  // closing clears it.
  std::string name;
  std::vector<FurnitureElement*> items;
  OnSelect onSelect;
  engine::Handle<RoomObject> shown;
  engine::Event<> onClose;
  // Filling the list and merely showing it are counted apart, which reveals whether a list was
  // given a second time.
  int showCalls = 0, setItemsCalls = 0;

  void SetItems(const std::string& n, std::vector<FurnitureElement*> list, OnSelect select) override {
    ++setItemsCalls;
    name = n;
    items = std::move(list);
    onSelect = std::move(select);
  }
  void ShowElementsPanel() override { ++showCalls; }
  void CloseElementsPanelMenu() override {
    // Cleared before the event is raised, so a listener that asks finds the panel already closed.
    name.clear();
    onClose.Invoke();
  }
  bool IsShown() const override { return !name.empty(); }
  bool IsShowForThisFurniture(const std::string& n) const override { return name == n; }
  RoomObject* GetShowenComplexObject() const override { return shown.Get(); }
  void SetShowenComplexObject(RoomObject* ro) override { shown = ro; }
  engine::Event<>& OnClosePanel() override { return onClose; }
};

class PanelsTest : public InputTest {
 protected:
  PanelsTest() {
    // The base class is constructed first, so from here on the editor's host calls go to panels.
    Provider<IRoomEditorHost>::Set([this]() -> IRoomEditorHost* { return &panels; });
    Provider<IObjectCommands>::Set([this]() -> IObjectCommands* { return &commands; });
    area = plan->GetSceneObject().AddComponent<PlanArea>();
    plan->planArea = area;
  }
  ~PanelsTest() override { Provider<IObjectCommands>::Set(nullptr); }
  RoomObject* Placed(const std::string& name, Furniture* item, const Vector3& at) {
    RoomObject* ro = area->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, kObjectsLayer);
    ro->GetSceneObject().SetName(name);
    ro->GetTransform().SetPosition(at);
    ro->furnitureController->furnitureModel = item;
    ro->furnitureController->roomObject = ro;
    // The controller knows its item and its piece before the editor registers it.
    editor->AddToRoomObjects(ro->furnitureController.Get());
    return ro;
  }

  PanelsHost panels;
  RecordingObjectCommands commands{true};
  PlanArea* area = nullptr;
};

TEST_F(PanelsTest, EachEntryOpensThePanelOnItsGroupAndNothingSelectedChangesOnlyTheGroup) {
  editor->ShowSettings();
  // The group name is passed on even with nothing selected, but no object settings are opened.
  EXPECT_EQ(panels.groups, std::vector<std::string>{""});
  EXPECT_EQ(panels.Count("ShowObjectSettings"), 0);

  RoomObject* chair = Placed("chair", &chairItem, {0, 0.5f, 0});
  editor->SelectRoomObject(chair);
  // Each entry is paired with the group it has to open; the plain one asks for no particular
  // group.
  const std::vector<std::pair<std::function<void()>, std::string>> entries = {
      {[&] { editor->ShowSettings(); }, ""},
      {[&] { editor->ShowMaterialSettings(); }, "Настройки материалов"},
      {[&] { editor->ShowElemetsSettings(); }, "Дополнительные части"},
  };
  for (const auto& [entry, group] : entries) {
    SCOPED_TRACE(group);
    // Emptied on each pass, so the comparison sees what this entry alone has sent.
    panels.groups.clear();
    entry();
    EXPECT_EQ(panels.groups, std::vector<std::string>{group});
    // The editor remembers the group as well as telling the host.
    EXPECT_EQ(editor->settingsGroupName, group);
    EXPECT_EQ(panels.shownItem, &chairItem);
    EXPECT_EQ(panels.alignButton.back(), false);  // not a kit
  }
  // The panel's delete button deletes the piece through the undo stack.
  ASSERT_TRUE(panels.destroy);
  panels.destroy();
  EXPECT_EQ(commands.destroyed, std::vector<std::string>{"chair"});
}

TEST_F(PanelsTest, AKitShowsTheAlignButton) {
  Furniture kitItem("Гостиная", Size());
  kitItem.type = FurnitureType::Complex;
  ComplexObject* kit = area->CreateNewComplexObject(kObjectsLayer);
  kit->furnitureController->furnitureModel = &kitItem;
  kit->furnitureController->roomObject = kit;
  editor->SelectRoomObject(kit);
  editor->ShowSettings();
  // Checked first because back() on an empty vector is undefined.
  ASSERT_FALSE(panels.alignButton.empty());
  EXPECT_TRUE(panels.alignButton.back());
}

TEST_F(PanelsTest, TheSinksOvensAndHobsButtonsOpenTheirGroupsOnlyWithASelectedPiece) {
  editor->SelectSinks();
  // Unlike ShowSettings, these buttons do not even send a group when nothing is selected.
  EXPECT_TRUE(panels.groups.empty());
  editor->SelectRoomObject(Placed("kitchen", &chairItem, {0, 0.5f, 0}));
  const std::vector<std::pair<std::function<void()>, std::string>> buttons = {
      {[&] { editor->SelectSinks(); }, "Мойки"},
      {[&] { editor->SelectOvens(); }, "Духовые шкафы"},
      {[&] { editor->SelectHobs(); }, "Варочные панели"},
  };
  for (const auto& [button, group] : buttons) {
    SCOPED_TRACE(group);
    panels.groups.clear();
    button();
    // The three buttons share one settings group; the part group that follows as the last call is
    // what tells them apart.
    EXPECT_EQ(panels.groups, std::vector<std::string>{"Дополнительные части"});
    EXPECT_EQ(panels.calls.back(), "Group " + group);
  }
}

TEST_F(PanelsTest, TheTransformPanelShowsSizePositionAndRotationWithTheirUnitsAndActions) {
  RoomObject* chair = Placed("chair", &chairItem, {1, 0.5f, 2});
  chair->UpdateRotation({0, 90, 0});
  editor->SelectRoomObject(chair);
  // Reset after the selection, so that the explicit call below is the one counted.
  panels.transformShown = 0;
  editor->ShowTransformPanel();
  ASSERT_EQ(panels.transformShown, 1);
  // A reference to the host's copy: the next ShowTransformPanel overwrites what it refers to.
  const TransformPanelValues& v = panels.transform;
  EXPECT_EQ(v.scale.units, TransformUnits::Meters);
  EXPECT_EQ(v.position.units, TransformUnits::Meters);
  EXPECT_EQ(v.rotation.units, TransformUnits::Degrees);
  EXPECT_NEAR(v.position.value.x, 1, 1e-4f);
  EXPECT_NEAR(v.position.value.z, 2, 1e-4f);
  EXPECT_NEAR(v.rotation.value.y, 90, 1e-3f);
  EXPECT_NEAR(v.currentScale.x, 1, 1e-4f);
  EXPECT_TRUE(v.showAndSelectPosition);
  EXPECT_EQ(v.reactivate, TransformPanelTab::None);
  // The actions are checked for presence before one of them is called below.
  ASSERT_TRUE(v.position.x && v.rotation.y && v.scale.z && v.size && v.onMove && v.onScale && v.onRotation);
  // The action takes metres and moves the piece itself, here from x = 1 to x = -1.5.
  v.position.x(-1.5f);
  EXPECT_NEAR(chair->GetTransform().GetPosition().x, -1.5f, 1e-3f);

  // With the gizmo-only panel the tab that was active comes back.
  editor->transformPanelWithGizmoHandleOnly = true;
  panels.activeTab = TransformPanelTab::Rotation;
  editor->ShowTransformPanel();
  EXPECT_FALSE(panels.transform.showAndSelectPosition);
  // The editor asks the host which tab is active and returns it in the values, so that filling the
  // panel again does not lose the user's tab.
  EXPECT_EQ(panels.transform.reactivate, TransformPanelTab::Rotation);

  editor->OnChangeCurrentSelection(nullptr, false);
  panels.transformShown = 0;
  editor->ShowTransformPanel();  // nothing selected
  EXPECT_EQ(panels.transformShown, 0);
}

// A piece whose size record is empty (a kitchen set made in the kitchen mode) shows its box's size,
// as the panel's refresh of every frame does; one with a record shows the record.
TEST_F(PanelsTest, APieceWithoutASizeRecordShowsItsBoxInTheSizeTab) {
  Furniture noSize("Набор", Size());
  RoomObject* set = Placed("set", &noSize, {0, 0.5f, 0});
  // Height, depth and width in this order, shown below as y = 0.85, z = 0.6 and x = 2.2.
  set->SetScale(0.85f, 0.6f, 2.2f);
  // The record is emptied after the scaling, which leaves the box as the one source of the size.
  set->furnitureController->currentSize = Size();
  editor->SelectRoomObject(set);
  editor->ShowTransformPanel();
  EXPECT_NEAR(panels.transform.scale.value.x, 2.2f, 1e-4f);
  EXPECT_NEAR(panels.transform.scale.value.y, 0.85f, 1e-4f);
  EXPECT_NEAR(panels.transform.scale.value.z, 0.6f, 1e-4f);
  set->furnitureController->currentSize = Size(0.9f, 1.5f, 0.5f);
  editor->ShowTransformPanel();
  // The box is still 2.2 m wide, so 1.5 can come from the record alone.
  EXPECT_NEAR(panels.transform.scale.value.x, 1.5f, 1e-4f) << "the record's width";
}

// The plan's 2D view takes the bottom slot from the selection's transform panel; back in 3D the
// panel shows again, filled for the piece still selected and acting on it. Only a return from 2D
// brings it: a 3D switch in 3D, no selection, or an editor switched off meanwhile bring none.
TEST_F(PanelsTest, BackFromThePlanTheSelectedPieceGetsItsTransformPanelAgain) {
  RoomObject* chair = Placed("chair", &chairItem, {1, 0.5f, 2});
  // The view is put into 3D and stepped first, so that the switches below start from a known mode.
  plan->Set3dMode();
  world.Step(0.02f);
  editor->SelectRoomObject(chair);
  world.Step(0.02f);
  // Counts the panels shown by one step: the counter is reset, the step runs and the world
  // advances twice, so a panel that appears an update later is still counted.
  const auto shownAfter = [&](const std::function<void()>& step) {
    panels.transformShown = 0;
    step();
    world.Step(0.02f);
    world.Step(0.02f);
    return panels.transformShown;
  };
  EXPECT_EQ(shownAfter([&] { plan->Set2dMode(); }), 0) << "the plan's own panel holds the slot in 2D";
  // An ASSERT, because the values read next mean something only if the panel was filled again.
  ASSERT_EQ(shownAfter([&] { plan->Set3dMode(); }), 1);
  const TransformPanelValues& v = panels.transform;
  EXPECT_NEAR(v.position.value.x, 1, 1e-4f);
  EXPECT_NEAR(v.position.value.z, 2, 1e-4f);
  EXPECT_TRUE(v.showAndSelectPosition);
  ASSERT_TRUE(v.position.z);
  // The refilled panel carries working actions, not just numbers: the piece goes from z = 2 to z =
  // -0.5.
  v.position.z(-0.5f);
  EXPECT_NEAR(chair->GetTransform().GetPosition().z, -0.5f, 1e-3f) << "the panel acts on the piece";

  EXPECT_EQ(shownAfter([&] { plan->Set3dMode(); }), 0) << "already in 3D";
  plan->Set2dMode();
  world.Step(0.02f);
  // Deselected while the plan is in 2D, so the return finds no piece to show.
  editor->OnChangeCurrentSelection(nullptr, false);
  EXPECT_EQ(shownAfter([&] { plan->Set3dMode(); }), 0) << "nothing selected";

  editor->SelectRoomObject(chair);
  plan->Set2dMode();
  world.Step(0.02f);
  EXPECT_EQ(shownAfter([&] {
              // Switched off before the mode changes, so the return to 3D happens while the editor
              // is not active.
              editor->SetEnabled(false);
              plan->Set3dMode();
            }),
            0)
      << "an editor switched off shows nothing";
  // A return missed while switched off is not made up for later.
  EXPECT_EQ(shownAfter([&] { editor->SetEnabled(true); }), 0) << "nor once it is on again in 3D";
}

TEST_F(PanelsTest, OpeningASecondSurfaceReleasesTheFirst) {
  auto* first = SceneObject::Create("Стена 1")->AddComponent<WallController>();
  auto* second = SceneObject::Create("Стена 2")->AddComponent<WallController>();
  editor->ShowSettings(first);
  // Opening the settings of a surface also marks it selected; the next surface has to take that
  // mark over.
  EXPECT_TRUE(first->IsSelected());
  editor->ShowSettings(second);
  EXPECT_FALSE(first->IsSelected());
  EXPECT_TRUE(second->IsSelected());
  EXPECT_EQ(editor->CurrentWall(), second);
  EXPECT_EQ(panels.Count("Surface Стена 1"), 1);
  EXPECT_EQ(panels.Count("Surface Стена 2"), 1);
  // The cast gives the null pointer the type of a surface; the call leaves the second wall
  // current.
  editor->ShowSettings(static_cast<FurnitureController*>(nullptr));  // no surface: nothing
  EXPECT_EQ(editor->CurrentWall(), second);
}

TEST_F(PanelsTest, AKitsElementsFillThePanelAndAnItemWithoutVisibleElementsChangesNothing) {
  // The catalogue is not handed to the editor; a component in the scene is enough for it to find
  // the elements.
  auto* data = SceneObject::Create("Catalog")->AddComponent<FurnitureData>();
  auto* elementsPanel = SceneObject::Create("Elements")->AddComponent<RecordingElementsPanel>();
  editor->SetComplexObjectElementsPanel(elementsPanel);
  Furniture kitItem("Гостиная", Size());
  kitItem.type = FurnitureType::Complex;
  // An item refers to its catalogues by name, so this text has to match the name given to an
  // ElementCatalog below.
  kitItem.elementsCatalog = {"Модули гостиной"};
  Furniture hiddenKit("Спальня", Size());
  hiddenKit.elementsCatalog = {"Модули спальни"};
  // One catalogue gets a single element and the other none, which makes the second item the one
  // with nothing to list.
  for (const auto& [catalog, count] : {std::pair{"Модули гостиной", 1}, std::pair{"Модули спальни", 0}}) {
    ElementCatalog ec;
    ec.name = catalog;
    for (int i = 0; i < count; ++i) {
      FurnitureElement e;
      e.name = "Тумба";
      ec.furnitureElements.push_back(e);
    }
    data->elementsCatalog.push_back(ec);
  }
  ComplexObject* kit = area->CreateNewComplexObject(kObjectsLayer);
  kit->furnitureController->furnitureModel = &kitItem;
  kit->furnitureController->roomObject = kit;
  // The selected kit is the one that becomes currentComplexObject when its elements are listed.
  editor->SelectRoomObject(kit);

  editor->ShowAvailableElementsForComplexObject(&hiddenKit);
  // An empty list leaves the panel closed and no kit current, even though a kit is selected.
  EXPECT_FALSE(elementsPanel->IsShown());
  EXPECT_FALSE(editor->currentComplexObject.Exists());

  editor->ShowAvailableElementsForComplexObject(&kitItem);
  EXPECT_TRUE(elementsPanel->IsShowForThisFurniture("Гостиная"));
  ASSERT_EQ(elementsPanel->items.size(), 1u);
  // The element was made with just a name; in the list it has to carry the address of the kit's
  // item as its parent.
  EXPECT_EQ(elementsPanel->items[0]->parentUniqueId, kitItem.GetUrl());
  EXPECT_EQ(editor->currentComplexObject.Get(), kit);
  EXPECT_EQ(elementsPanel->GetShowenComplexObject(), kit);
  EXPECT_EQ(panels.kitMenu, kit->furnitureController.Get());
  // Asked again for the kit already listed, the list is only shown again.
  editor->ShowAvailableElementsForComplexObject(&kitItem);
  EXPECT_EQ(elementsPanel->setItemsCalls, 1);
  // The first request filled the panel through SetItems without this call; the one show comes from
  // the second request.
  EXPECT_EQ(elementsPanel->showCalls, 1);
}

TEST_F(PanelsTest, ClosingTheElementsPanelTakesAnEmptyKitAwayAndKeepsAKitWithModules) {
  auto* elementsPanel = SceneObject::Create("Elements")->AddComponent<RecordingElementsPanel>();
  editor->SetComplexObjectElementsPanel(elementsPanel);
  Furniture kitItem("Гостиная", Size());
  kitItem.type = FurnitureType::Complex;
  ComplexObject* empty = area->CreateNewComplexObject(kObjectsLayer);
  empty->furnitureController->furnitureModel = &kitItem;
  // Set directly, as if the panel had been opened for this kit.
  editor->currentComplexObject = empty;
  const engine::Handle<ComplexObject> emptyHandle(empty);
  // Raises the close event, to which the editor subscribed when it was given the panel.
  elementsPanel->CloseElementsPanelMenu();
  Frame();
  EXPECT_FALSE(emptyHandle.Exists()) << "an emptied kit leaves with its list";
  EXPECT_FALSE(editor->currentComplexObject.Exists());

  ComplexObject* kit = area->CreateNewComplexObject(kObjectsLayer);
  kit->furnitureController->furnitureModel = &kitItem;
  RoomObject* module = Placed("module", &chairItem, {0, 0, 0});
  // One attached module is the difference from the first kit, and it is enough to keep the kit on
  // closing.
  kit->AttachRoomObject(module, false);
  editor->currentComplexObject = kit;
  elementsPanel->CloseElementsPanelMenu();
  Frame();
  EXPECT_EQ(editor->currentComplexObject.Get(), kit) << "a kit with modules stays";

  // Another panel in use: the first one's close no longer reaches the editor.
  auto* second = SceneObject::Create("Elements 2")->AddComponent<RecordingElementsPanel>();
  editor->SetComplexObjectElementsPanel(second);
  // Taking a new panel removes the editor's listener from the old one, so a panel no longer in use
  // cannot take a kit away.
  EXPECT_EQ(elementsPanel->onClose.Count(), 0u);
  EXPECT_EQ(second->onClose.Count(), 1u);
  editor->SetComplexObjectElementsPanel(nullptr);
  // Passing null unsubscribes too, which leaves the editor listening to no panel.
  EXPECT_EQ(second->onClose.Count(), 0u);
}

TEST_F(PanelsTest, TheShownHandleBarFollowsThePieceAboveItsCornerOrUnderTheTopOfASensorPiece) {
  RoomObject* piece = Placed("piece", &chairItem, {0, 0, 0});
  editor->SelectRoomObject(piece);
  editor->UpdateContextMenuPosition();
  EXPECT_TRUE(panels.barAt.empty()) << "no bar shown: nothing placed";
  panels.barShown = true;
  // Worked out anew at each call from the piece's present bounds: lowest x, highest y, highest z.
  // After the move below it therefore gives the new corner.
  const auto corner = [piece] {
    return Vector3(piece->WorldBoundsMin().x, piece->WorldBoundMax().y, piece->WorldBoundMax().z);
  };
  editor->UpdateContextMenuPosition();
  ASSERT_EQ(panels.barAt.size(), 1u);
  EXPECT_EQ(panels.barAt[0].first, corner());
  EXPECT_FALSE(panels.barAt[0].second) << "above";
  // The piece moves: the next update follows it.
  piece->GetTransform().SetPosition({1.5f, 0, -2});
  editor->UpdateContextMenuPosition();
  ASSERT_EQ(panels.barAt.size(), 2u);
  EXPECT_EQ(panels.barAt[1].first, corner());
  // Guards against a point that never changed, since the corner must differ once the piece has
  // moved.
  EXPECT_NE(panels.barAt[1].first, panels.barAt[0].first);
  // A piece carrying a sensor: the top of its bounds, below that point.
  piece->furnitureController->AttachedSensorController("датчик");
  editor->UpdateContextMenuPosition();
  ASSERT_EQ(panels.barAt.size(), 3u);
  const Vector3 min = piece->WorldBoundsMin(), max = piece->WorldBoundMax();
  // The middle of the top face. The 1 m box at x = 1.5, z = -2 spans 1 to 2 and -2.5 to -1.5,
  // which gives 1.5 and -2 again at the height of its top.
  EXPECT_EQ(panels.barAt[2].first, Vector3((min.x + max.x) * 0.5f, max.y, (min.z + max.z) * 0.5f));
  EXPECT_TRUE(panels.barAt[2].second);
  // Nothing selected: nothing placed.
  editor->OnChangeCurrentSelection(nullptr, false);
  editor->UpdateContextMenuPosition();
  // The bar still counts as shown, so it is the missing selection that stops the placement.
  EXPECT_EQ(panels.barAt.size(), 3u);
}

TEST_F(PanelsTest, TheRayTestFindsOnlyTheObjectUnderThePointer) {
  RoomObject* front = Placed("front", &chairItem, {0, 1, 0});
  // At 2.5 m to the side the box begins at x = 2, well clear of the ray through the middle of the
  // screen.
  RoomObject* aside = Placed("aside", &chairItem, {2.5f, 1, 0});
  drive.MoveMouse({500, 400});  // the screen's centre: the camera looks at (0, 1, z)
  EXPECT_TRUE(editor->RayCastContainsObject(&front->GetSceneObject()));
  // The test asks about one given object: something is hit, but not this one, so the answer is no.
  EXPECT_FALSE(editor->RayCastContainsObject(&aside->GetSceneObject()));
  EXPECT_FALSE(editor->RayCastContainsObject(nullptr));
}

}  // namespace
}  // namespace editor_test
