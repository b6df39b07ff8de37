/*
 * Opens and closes the wardrobe and module constructors and checks the calls their panels and
 * editors receive. The wardrobe runs in two ways, as a mode with Show and Hide, or over the plan
 * with ShowInPlanCupboard and HideCupboardInPlan. The fakes write into one shared log, which tests
 * clear between steps so that a comparison covers a single step. Singletons are picked up in the
 * first frame, so the world is stepped once the parts are in place. Several tests run with and
 * without saving in the same world, so the second round also shows that closing left nothing
 * behind.
 */
#include "core/app/RoomEditorHost.h"
#include "engine/scene/Transform.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/CameraBottomPanel.h"
#include "tests/core/app/OtherModesFixture.h"

namespace other_modes_test {

class WardrobeModes : public OtherModes {
 protected:
  WardrobeModes() {
    mode = Add<CupboardProjectManager>("cupboardMode");
    mode->cupboardManager = Add<FakeCupboardManager>("cupboardManager");
    // The manager starts switched off, so a test that finds it active knows that the mode woke it.
    mode->cupboardManager->GetSceneObject().SetActive(false);
    mode->cupboardTestGui = Add<FakeCupboardEditor>("cupboardEditor");
    mode->cameraController = Add<CameraController>("cupboardCamera");
    Add<FakeCupboardPanel>("cupboardPanel");  // taken from its singleton at the first frame
    top = Add<FakeTopPanel>("topButtons");
    editor = Add<FakeEditor>("editor");
    description = Add<FakeDescription>("description");
    // This frame must come after all the parts are added, because the mode looks up the panel it
    // was not given during it.
    world.Step(0.02f);
    wardrobe.name = "Шкаф-купе";
  }

  CupboardProjectManager* mode = nullptr;
  FakeTopPanel* top = nullptr;
  FakeEditor* editor = nullptr;
  FakeDescription* description = nullptr;
  Furniture wardrobe;
};

TEST_F(WardrobeModes, TheRoomEditorsHostOpensAndClosesTheConstructorWithTheEditedPlace) {
  auto* host = Add<RoomEditorHost>("roomEditorHost");
  SceneObject* placed = SceneObject::Create("placedWardrobe");
  host->ShowInPlanCupboard(&wardrobe, placed, {3, 0, 0}, nullptr);
  ASSERT_NE(mode->CurrentEditCupboard(), nullptr);
  // The position is read before closing, since closing clears CurrentEditCupboard.
  const engine::Vector3 edited = mode->CurrentEditCupboard()->GetTransform().GetPosition();
  // A value the wardrobe does not have, so the comparison below passes only if the call wrote the
  // position.
  engine::Vector3 position(-1, -1, -1);
  EXPECT_EQ(host->HideCupboardInPlan(true, position), &wardrobe);
  EXPECT_EQ(position, edited);
  EXPECT_EQ(host->HideCupboardInPlan(true, position), nullptr);  // nothing open
}

TEST_F(WardrobeModes, EditingAPlacedWardrobeReturnsTheItemWithOrWithoutSaving) {
  // The second round opens the constructor again after a full close, so anything the first round
  // left over would show in its log.
  for (bool save : {true, false}) {
    SCOPED_TRACE(save ? "save" : "don't save");
    calls.clear();
    SceneObject* placed = SceneObject::Create("placedWardrobe");
    mode->ShowInPlanCupboard(&wardrobe, placed, {3, 0, 0}, nullptr);
    // The wardrobe's panel opens first, then the editor builds the copy to edit, and only then do
    // the top buttons change to saving. The 3 comes from the place {3, 0, 0} passed in.
    EXPECT_EQ(calls, (Calls{"cpbPanel.Show(Шкаф-купе)", "cpbEditor.CreateInPlan(placedWardrobe,Шкаф-купе,3)",
                            "top.Edit(1)", "top.SaveButtons"}));
    ASSERT_NE(mode->CurrentEditCupboard(), nullptr);
    EXPECT_EQ(mode->CurrentEditCupboard()->GetName(), "EditCupboard");
    EXPECT_TRUE(mode->cupboardManager->GetSceneObject().ActiveSelf());

    // The description menu hiding brings the wardrobe panel's menu back.
    calls.clear();
    description->Hide();
    // While the wardrobe is open the mode listens for the description menu hiding. The same Hide
    // is repeated after closing, where it must no longer reach the wardrobe's panel.
    EXPECT_EQ(calls, (Calls{"description.Hide", "cpbPanel.ShowMenu"}));

    // The top panel's buttons end the edit through the scene editor.
    calls.clear();
    (save ? top->save : top->dontSave)();
    // The button only reaches the scene editor, which is a fake here and closes nothing. The
    // wardrobe is still open afterwards, so the test closes it itself below.
    EXPECT_EQ(calls, (Calls{std::string("editor.EndEditCupboard(") + (save ? "1" : "0") + ")"}));

    calls.clear();
    SceneObject* edit = mode->CurrentEditCupboard();
    // The edited object is destroyed by the close, so a handle watches it; the raw pointer must
    // not be used after that.
    engine::Handle<SceneObject> editHandle(edit);
    EXPECT_EQ(mode->HideCupboardInPlan(save), &wardrobe);
    Calls expected = {"cpbPanel.Hide"};
    // Saving adds one entry, four instead of three, and it has to come before cupboard.Clear,
    // while the wardrobe's contents are still there.
    if (save) expected.push_back("cpbEditor.Save");
    expected.insert(expected.end(), {"cupboard.Clear", "top.Edit(0)"});
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(mode->CurrentEditCupboard(), nullptr);
    // The edited object and the manager's sleep are checked after a frame, unlike
    // CurrentEditCupboard, which must be null at once.
    world.Step(0.02f);
    EXPECT_FALSE(editHandle.Exists());
    EXPECT_FALSE(mode->cupboardManager->GetSceneObject().ActiveSelf());

    // Closed: a second call returns nothing and does nothing; the menu hook is gone.
    calls.clear();
    EXPECT_EQ(mode->HideCupboardInPlan(save), nullptr);
    description->Hide();
    EXPECT_EQ(calls, (Calls{"description.Hide"}));
  }
}

// The constructor's orbit camera turns the room camera's rig about the wardrobe; leaving it, with
// or without keeping the wardrobe, puts the rig back in the pose the user left it in.
TEST_F(WardrobeModes, LeavingTheConstructorPutsTheRoomCameraBackWhereItWas) {
  auto* room = Add<RoomCamera>("roomCamera");
  CameraPosition left;
  left.cameraPosition = {-5, 8.9f, -10.6f};
  left.cameraRotation = engine::Quaternion::Euler(35, 25, 0);
  left.targetPosition = {1, 0, 2};
  left.mouseRotation = {35, 25};
  left.desiredDistance = 12;
  room->SetCameraPositionFromCachedPosition(left);
  // The plan's view point is set apart from the cached pose above, so the mode has to bring it
  // back as well.
  room->target2dPosition = {4, 20, 6};
  for (bool save : {true, false}) {
    SCOPED_TRACE(save ? "save" : "don't save");
    mode->ShowInPlanCupboard(&wardrobe, SceneObject::Create("placedWardrobe"), {3, 0, 0}, nullptr);
    EXPECT_FALSE(room->IsEnabled()) << "the room camera rests while the constructor is open";
    // The constructor's camera frames the wardrobe: the rig moves and turns.
    room->GetTransform().SetPosition({-8.6f, 5.7f, -13.1f});
    room->GetTransform().SetRotation(engine::Quaternion::Euler(20, 60, 0));
    room->xRot = 20;
    room->yRot = 60;
    room->desiredDistance = 4;
    EXPECT_EQ(mode->HideCupboardInPlan(save), &wardrobe);
    EXPECT_TRUE(room->IsEnabled());
    // The pose is read back through the same structure it was set with, which covers position,
    // rotation, target, mouse angles and distance together.
    const CameraPosition back = room->GetCachedCameraPosition();
    EXPECT_LT((back.cameraPosition - left.cameraPosition).Magnitude(), 1e-4f);
    // Rotations are compared by the angle between them, because two quaternions with opposite
    // signs mean the same rotation.
    EXPECT_LT(engine::Quaternion::Angle(back.cameraRotation, left.cameraRotation), 0.01f);
    EXPECT_LT((back.targetPosition - left.targetPosition).Magnitude(), 1e-4f);
    EXPECT_FLOAT_EQ(back.mouseRotation.x, 35);
    EXPECT_FLOAT_EQ(back.mouseRotation.y, 25);
    EXPECT_FLOAT_EQ(back.desiredDistance, 12);
    EXPECT_LT((room->target2dPosition - engine::Vector3(4, 20, 6)).Magnitude(), 1e-4f) << "the plan's view too";
  }
  // Closing when nothing is open leaves the camera alone.
  room->GetTransform().SetPosition({7, 7, 7});
  EXPECT_EQ(mode->HideCupboardInPlan(false), nullptr);
  EXPECT_LT((room->GetTransform().GetPosition() - engine::Vector3(7, 7, 7)).Magnitude(), 1e-4f);
}

TEST_F(WardrobeModes, ShowKeepsOtherCatalogCallbacksAndDropsItsOwnOnHide) {
  auto* loader = Add<CatalogLoader>("loader");
  auto* saver = Add<CupboardSaver>("cupboardSaver");
  auto* projects = Add<ProjectsManager>("projects");
  auto* faq = Add<FAQToggleGenerator>("faq");
  int planMenuBuilt = 0;
  // Stands for another part of the app that listens to the same event; the mode must leave it
  // subscribed throughout.
  loader->OnLoaded.Add([&] { ++planMenuBuilt; });
  wardrobe.loadFromJson = true;

  mode->Show(&wardrobe);
  EXPECT_EQ(calls, (Calls{"cpbPanel.Show(Шкаф-купе)", "cpbEditor.Init(Шкаф-купе,1,0)", "top.Cupboard(1)"}));
  EXPECT_TRUE(mode->cupboardManager->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(mode->cupboardTestGui->IsEnabled());
  // The mode makes the wardrobe's saver the current one, so saving a project from here goes
  // through it and takes its default name.
  EXPECT_EQ(projects->CurrentSaver(), static_cast<ISaver*>(saver));
  EXPECT_EQ(projects->CurrentSaver()->GetDefaultName(), "Шкаф");
  EXPECT_EQ(faq->currentFAQ, FAQType::Cupboard);

  calls.clear();
  mode->Show(&wardrobe);  // shown again: still one wardrobe callback
  // Drops the entries of the second Show, so that only what the catalog event causes is compared.
  calls.clear();
  loader->OnLoaded.Invoke();
  // Exactly one entry after two Shows: a repeated Show must not subscribe the mode twice.
  EXPECT_EQ(calls, (Calls{"cpbEditor.CatalogMenu"}));
  EXPECT_EQ(planMenuBuilt, 1);

  mode->Hide();
  EXPECT_FALSE(mode->cupboardManager->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(mode->cupboardTestGui->IsEnabled());
  EXPECT_FALSE(mode->cameraController->IsEnabled());
  calls.clear();
  loader->OnLoaded.Invoke();
  // The mode's callback is gone, yet the other listener counts on to 2, so Hide removes its own
  // subscription and does not empty the event.
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(planMenuBuilt, 2);
}

TEST_F(WardrobeModes, TheRoomsPanelsLeaveWithTheModeAndComeBackAsTheyWere) {
  auto* catalogs = Add<CatalogMenuManager>("catalogs");
  SceneObject* browser = SceneObject::Create("CatalogPanel");
  catalogs->catalogPanel = browser;
  auto* bottom = Add<BottomPanelManager>("bottomPanel");
  world.Step(0.02f);
  // One panel is closed and two are open before the mode is shown, so Hide can't pass by simply
  // opening everything.
  description->GetSceneObject().SetActive(false);  // no piece's settings open
  wardrobe.loadFromJson = false;

  mode->Show(&wardrobe);
  EXPECT_FALSE(browser->ActiveSelf()) << "the catalog browser";
  EXPECT_FALSE(bottom->GetSceneObject().ActiveSelf()) << "the bottom panel";
  EXPECT_FALSE(description->GetSceneObject().ActiveSelf());
  // At this point the panels are already hidden by the first Show. If the second one recorded that
  // as the room's state, Hide would leave the catalog and the bottom panel closed.
  mode->Show(&wardrobe);  // another wardrobe while open: what the room had open is still known
  mode->Hide();
  EXPECT_TRUE(browser->ActiveSelf());
  EXPECT_TRUE(bottom->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(description->GetSceneObject().ActiveSelf()) << "closed before, closed after";

  // The settings open when the mode is entered come back open.
  description->GetSceneObject().SetActive(true);
  // A fresh Show after a Hide must record the state again: the description was closed the first
  // time and is open now.
  mode->Show(&wardrobe);
  EXPECT_FALSE(description->GetSceneObject().ActiveSelf());
  mode->Hide();
  EXPECT_TRUE(description->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(browser->ActiveSelf());
}

// Over the plan the room view's camera panel and quick buttons leave with the opened wardrobe and
// come back as they were; the catalog browser, which takes the wardrobe's fillings, stays. As a mode
// they are put away with the room's other panels.
TEST_F(WardrobeModes, TheRoomViewsOwnPanelsLeaveWhileTheWardrobeIsOpen) {
  auto* camera = Add<CameraBottomPanel>("cameraPanel");
  auto* quick = Add<FakeQuickButtons>("quickButtons");
  auto* catalogs = Add<CatalogMenuManager>("catalogs");
  SceneObject* browser = SceneObject::Create("CatalogPanel");
  catalogs->catalogPanel = browser;
  world.Step(0.02f);
  // Switched off before opening, so it must stay off after closing, unlike the camera panel, which
  // comes back.
  quick->GetSceneObject().SetActive(false);  // switched off in the settings
  for (bool save : {true, false}) {
    SCOPED_TRACE(save ? "save" : "don't save");
    mode->ShowInPlanCupboard(&wardrobe, SceneObject::Create("placedWardrobe"), {3, 0, 0}, nullptr);
    // Opened twice without a close between, so the second call must not take the panels hidden by
    // the first for the user's own choice.
    mode->ShowInPlanCupboard(&wardrobe, SceneObject::Create("placedWardrobe"), {3, 0, 0}, nullptr);
    EXPECT_FALSE(camera->GetSceneObject().ActiveSelf()) << "«Шаг перемещения» over the wardrobe";
    EXPECT_FALSE(quick->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(browser->ActiveSelf()) << "the fillings' catalog";
    EXPECT_EQ(mode->HideCupboardInPlan(save), &wardrobe);
    EXPECT_TRUE(camera->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(quick->GetSceneObject().ActiveSelf()) << "hidden before, hidden after";
  }
  wardrobe.loadFromJson = false;
  // Now the quick buttons are on, so this part checks that they do come back when they were shown
  // before.
  quick->GetSceneObject().SetActive(true);
  mode->Show(&wardrobe);
  EXPECT_FALSE(camera->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(quick->GetSceneObject().ActiveSelf());
  // The same browser stayed open over the plan; only the separate mode puts it away.
  EXPECT_FALSE(browser->ActiveSelf());
  mode->Hide();
  EXPECT_TRUE(camera->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(quick->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(browser->ActiveSelf());
}

TEST_F(OtherModes, WardrobeAtStartWaitsForTheCatalogsAndSkipsAMissingItem) {
  auto* loader = Add<CatalogLoader>("loader");
  auto* mode = Add<CupboardProjectManager>("cupboardMode");
  mode->cupboardTestGui = Add<FakeCupboardEditor>("cupboardEditor");
  mode->showAtStart = true;
  // The mode is asked to open at the start, but CatalogLoaded is still false, so three frames pass
  // without a call.
  world.StepFrames(3, 0.02f);
  EXPECT_TRUE(calls.empty());
  // Only the flag is set and the event is not raised, so the mode has to look at the flag in a
  // later frame.
  loader->CatalogLoaded = true;
  world.Step(0.02f);
  // No start item was assigned, so the mode reports an error and opens nothing instead of building
  // an empty wardrobe.
  EXPECT_TRUE(log.Has(engine::LogType::Error, "start wardrobe"));
  EXPECT_TRUE(calls.empty());  // nothing opened with an empty item
}

TEST_F(OtherModes, ModuleConstructorOpensInThePlanAndClosesOnce) {
  // Created inactive so that the manager, camera and menu are assigned before the mode wakes.
  auto* module = AddInactive<ModuleDirazuvudOzezavoManager>("moduleMode");
  auto* manager = Add<FakeModuleManager>("moduleManager");
  module->furnitureModuleManager = manager;
  module->cameraController = Add<CameraController>("moduleCamera");
  module->furnitureModuleMenu = Add<FakeModuleMenu>("moduleMenu");
  auto* top = Add<FakeTopPanel>("topButtons");
  Add<FakeEditor>("editor");
  module->GetSceneObject().SetActive(true);
  manager->GetSceneObject().SetActive(false);
  world.Step(0.02f);
  // Start-up makes this one call and opens nothing.
  EXPECT_EQ(calls, (Calls{"module.InitPrefabsHash"}));

  for (bool save : {true, false}) {
    SCOPED_TRACE(save ? "save" : "don't save");
    SceneObject* placed = SceneObject::Create("placedModule");
    auto* collider = placed->AddComponent<engine::BoxCollider>();
    // Closing must switch this collider on again, whether the edit is saved or not, or the placed
    // module would stay without one.
    collider->SetEnabled(false);  // off while the module is edited
    Furniture item;
    item.name = "Тумба";
    calls.clear();
    module->ShowInPlanModuleFurniture(&item, nullptr, &placed->GetTransform(), nullptr);
    EXPECT_EQ(calls, (Calls{"module.Show(Тумба)", "top.Module(1)", "top.SaveButtons"}));
    EXPECT_TRUE(manager->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(module->cameraController->IsEnabled());

    calls.clear();
    (save ? top->save : top->dontSave)();
    // One press of the button brings about the whole close here: the editor ends the edit, then
    // the facades, top buttons, catalog and menu follow. Saving adds one entry before
    // module.ResetAnimation, seven entries instead of six.
    Calls expected = {"editor.EndEditFurnitureModule", "module.Facades(1)", "top.Module(0)", "module.HideCatalogMenu",
                      "moduleMenu.Hide"};
    if (save) expected.push_back("module.Save");
    expected.push_back("module.ResetAnimation");
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_FALSE(manager->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(module->cameraController->IsEnabled());

    calls.clear();
    // The button has already closed the module, so this call must find nothing open, even though
    // it asks to save.
    module->HidePlanFurnitureModule(true);  // not open: nothing
    EXPECT_TRUE(calls.empty());
  }

  // The log is empty at this point, as the last round cleared it and the call after that added
  // nothing.
  module->ShowFurnitureModuleMenu(true);
  EXPECT_EQ(calls, (Calls{"module.UpdateMaterials", "moduleMenu.SetActivePanel(1)"}));
}

}  // namespace other_modes_test
