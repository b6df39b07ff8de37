// The screen frame on its own: the toolbar's button sets, the show-up menu's opening, closing,
// rows and marks, the quick buttons' states, the news (parsing, order, seen-marks, links,
// address) and the camera settings (loading, speeds, reset).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/base/Provider.h"
#include "core/utils/UtilsUrls.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/LogCapture.h"
#include "ui/panels/CameraBottomPanel.h"
#include "ui/panels/ARMenu.h"
#include "ui/panels/CameraSettings.h"
#include "materials/textures/TexturesPanelController.h"
#include "ui/panels/JoystickMoveController.h"
#include "ui/panels/MetricsControlPanel.h"
#include "ui/panels/OffsetFromRightPanel.h"
#include "ui/panels/RightPanelManager.h"
#include "ui/panels/News.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/panels/ScreenLayout.h"
#include "ui/toolkit/RightSlotPlacement.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "ui/toolkit/StateButton.h"
#include "ui/toolkit/TabWithIndicator.h"
#include "ui/toolkit/ToggleButton.h"
#include "views/GridManager.h"
#include "views/RoomCamera.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// The common ground of the fixtures below, also used directly by the tests that need no more than
// a canvas. Each test gets a new instance, and so a new world and a new settings store.
class ScreenFrame : public ::testing::Test {
 protected:
  // The store is replaced before anything is built, so the news marks and camera settings written
  // by one test are not there for the next.
  ScreenFrame() {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    world.Step(0.02f);
    canvas = SceneObject::Create("FrameTestCanvas")->AddComponent<engine::ui::Canvas>();
  }
  // Without a parent the object goes straight onto the canvas; with one it becomes that object's
  // child.
  SceneObject& Ui(const std::string& name, SceneObject* parent = nullptr) {
    return engine::ui::CreateUIObject(name, parent ? &parent->GetTransform() : &canvas->GetTransform());
  }
  // Tests measure time in these steps: at the default step 12 frames are 0.2 s and 20 frames a
  // third of a second.
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }

  engine::World world;
  testing_support::LogCapture log;
  engine::ui::Canvas* canvas = nullptr;
};

/* TOOLBAR */

class Toolbar : public ScreenFrame {
 protected:
  // All seven buttons go into topButtons, and all but the ruler into mobileTopButtons, so the
  // ruler is known to the toolbar but not allowed. The order of this list is also the order in
  // which the tests expect the visible buttons back.
  Toolbar() {
    top = Ui("TopPanel").AddComponent<TopPanelButtonsManager>();
    for (const char* name : {"ScreenShot", "WireframeMode", "PriceButton", "CameraButton", "LightSettingsButton",
                             "CupboardButton", "RulerButton"}) {
      SceneObject& b = Ui(name, &top->GetSceneObject());
      top->topButtons.emplace_back(&b);
      // The ruler is not allowed in this build.
      if (std::string(name) != "RulerButton") top->mobileTopButtons.emplace_back(&b);
    }
    // The device kind is asked through a callable that reads the field at each call, so a test can
    // turn the tablet into a phone halfway through.
    top->isTablet = [this] { return tablet; };
  }
  std::vector<std::string> Visible() const { return top->VisibleButtons(); }
  TopPanelButtonsManager* top = nullptr;
  bool tablet = true;
};

TEST_F(Toolbar, ShowsExactlyTheAskedButtonsThatTheBuildAllowsAndIgnoresUnknownNames) {
  // Of the four names the ruler is not allowed and one does not exist, so two remain. They come
  // back in the toolbar's order, ScreenShot first, not in the order asked for.
  top->ShowTopButtons({"CameraButton", "RulerButton", "NoSuchButton", "ScreenShot"});
  EXPECT_EQ(Visible(), (std::vector<std::string>{"ScreenShot", "CameraButton"}));
  top->DisableButtons({"CameraButton", "NoSuchButton"});
  top->ShowTopButtons({"CameraButton", "ScreenShot"});
  EXPECT_EQ(Visible(), (std::vector<std::string>{"ScreenShot"})) << "a disabled button never shows again";
  // Even showing everything does not bring the button back: disabling took it out of what Find can
  // reach.
  top->ShowAll();
  EXPECT_EQ(top->Find("CameraButton"), nullptr);
}

TEST_F(Toolbar, TheConstructorsTakeTheToolbarAndGiveBackExactlyTheButtonsBefore) {
  SceneObject& d2d3 = Ui("D2D3");
  top->d2d3Panel = &d2d3;
  struct Case {
    // The three setters share one signature, so a member pointer lets the same enter-and-leave
    // check run over each of them.
    void (TopPanelButtonsManager::*set)(bool);
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {&TopPanelButtonsManager::SetActiveCupboardButtons, {"ScreenShot", "LightSettingsButton", "CupboardButton"}},
      {&TopPanelButtonsManager::SetActiveFurnitureEditButtons, {"ScreenShot", "WireframeMode"}},
      {&TopPanelButtonsManager::SetActiveFurnitureModuleButtons, {"ScreenShot", "WireframeMode", "LightSettingsButton"}},
  };
  // Called through a local pointer: GCC 12's vptr check miscompiles a member-function pointer
  // call on the fixture's own member (see the README's sanitizer notes).
  TopPanelButtonsManager* const topPanel = top;
  for (const Case& c : cases) {
    // This is the set that leaving the constructor must restore. It is shown anew for each case,
    // and it differs from all three constructor sets, so a set left standing would be noticed.
    topPanel->ShowTopButtons({"WireframeMode", "PriceButton", "CameraButton"});
    (topPanel->*c.set)(true);
    EXPECT_EQ(Visible(), c.shown);
    EXPECT_FALSE(d2d3.ActiveSelf());
    (topPanel->*c.set)(false);
    EXPECT_EQ(Visible(), (std::vector<std::string>{"WireframeMode", "PriceButton", "CameraButton"}));
    // The 2D/3D switch is hidden for as long as a constructor holds the toolbar and returns
    // together with the buttons.
    EXPECT_TRUE(d2d3.ActiveSelf());
  }
}

TEST_F(Toolbar, APhoneActivatesTheCollapseButtonAndSpacesTheRowATabletDoesNot) {
  SceneObject& collapse = Ui("CollapseButton");
  // The button starts inactive, so its activation on the phone is a visible change.
  collapse.SetActive(false);
  top->collapseButton = &collapse;
  top->horizontalLayout = Ui("Row").AddComponent<engine::ui::HorizontalLayoutGroup>();
  top->ShowTopButtons({"ScreenShot"});
  EXPECT_FALSE(collapse.ActiveSelf());
  // On a tablet the button has stayed inactive, and this query must agree with the object's state.
  EXPECT_TRUE(top->CollapseButtonNotActive());
  // Changing the flag does nothing by itself; the next ShowTopButtons call reads it, activates the
  // button and sets the row's spacing.
  tablet = false;
  top->ShowTopButtons({"ScreenShot"});
  EXPECT_TRUE(collapse.ActiveSelf());
  EXPECT_FLOAT_EQ(top->horizontalLayout->spacing, 165);
}

TEST_F(Toolbar, TheSaveButtonsTakeOnlyTheLastCallbacks) {
  top->saveButton = Ui("Save").AddComponent<engine::ui::Button>();
  top->dontSaveButton = Ui("DontSave").AddComponent<engine::ui::Button>();
  int first = 0, second = 0, discarded = 0;
  top->SetSavesButtonsCallback([&] { ++first; }, [&] { ++discarded; });
  // The second call must replace both callbacks, not add to them. The two discard callbacks share
  // one counter, so a leftover listener would make it 2 after a single click.
  top->SetSavesButtonsCallback([&] { ++second; }, [&] { ++discarded; });
  top->saveButton->onClick.Invoke();
  top->dontSaveButton->onClick.Invoke();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(discarded, 1);
}

/* SHOW-UP MENU */

// A toolbar toggle or tab with its caption (and the tab's icon).
struct Captioned {
  engine::ui::Text* caption = nullptr;
  // The rectangle of the caption's own object, on which the menus' placement is checked. The
  // caption must be set before this is called.
  engine::ui::RectTransform* Rect() const { return engine::ui::RectTransform::Of(caption->GetSceneObject()); }
};

// A toolbar with captions, the wall tabs and the kit button added, as the kitchen and new menus
// rearrange them. The base constructor has already made the buttons that are looked up here by
// name.
class KitchenToolbar : public Toolbar {
 protected:
  KitchenToolbar() {
    for (const char* name : {"ScreenShot", "WireframeMode"}) {
      auto* toggle = top->Find(name)->AddComponent<ToggleButton>();
      toggle->description = &Caption(top->Find(name), toggles);
      // These captions start hidden, so the kitchen menu has to show them itself for the checks to
      // hold.
      toggle->description->GetSceneObject().SetActive(false);
    }
    SceneObject& row = Ui("EditWallsButtons");
    top->editWallsButtonsLayout = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
    top->editWallsButtonsRow = &row;
    top->verticalWallsButtons = &Ui("VerticalWallsButtons");
    top->verticalWallsButtons->SetActive(false);
    // The tabs list fills in call order: edit tab at 0, create tab at 1, substrate at 2. The tests
    // use these indexes, so the three must keep being made in this order.
    top->editWallsButtonTab = Tab(row, "EditWallsTab");
    top->createWallsButtonTab = Tab(row, "CreateWallsTab");
    SceneObject& substrate = Ui("SubstrateButton", &row);
    substrateTab = substrate.AddComponent<TabWithIndicator>();
    substrateTab->description = &Caption(&substrate, tabs);
    // The substrate button is held by its own field and is not in topButtons, so the sets passed
    // to ShowTopButtons do not name it; the menus switch it on and off directly.
    top->substrateButtonGO = &substrate;
    SceneObject& kit = Ui("CurrentComplexObject", &top->GetSceneObject());
    // The kit button joins both lists, as a button must to count as allowed in this build.
    top->topButtons.emplace_back(&kit);
    top->mobileTopButtons.emplace_back(&kit);
    auto* kitToggle = kit.AddComponent<ToggleButton>();
    kitToggle->description = &Caption(&kit, toggles);
    // This is the caption as built. A kitchen menu replaces it with kitchenText when there is one.
    kitToggle->description->SetText("Комплект");
    top->complexObjectsPanelText = kitToggle;
    top->kitchenText = "Кухня";
    top->horizontalLayout = top->GetSceneObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
  }
  // Makes a text under the given parent and notes it in the list. The returned reference is to the
  // component, not to the list's entry, so it stays good when the vector grows.
  engine::ui::Text& Caption(SceneObject* parent, std::vector<Captioned>& list) {
    auto* text = Ui("Caption", parent).AddComponent<engine::ui::Text>();
    list.push_back({text});
    return *text;
  }
  // Builds a tab with a caption and an icon on separate child objects, so that each can be placed
  // alone. The substrate tab is built without this helper and has no icon.
  TabWithIndicator* Tab(SceneObject& row, const char* name) {
    SceneObject& o = Ui(name, &row);
    auto* tab = o.AddComponent<TabWithIndicator>();
    tab->description = &Caption(&o, tabs);
    tab->image = Ui("Icon", &o).AddComponent<engine::ui::Image>();
    return tab;
  }
  std::vector<Captioned> toggles, tabs;
  TabWithIndicator* substrateTab = nullptr;
};

TEST_F(KitchenToolbar, TheKitchenMenuDropsTheWireframeForGoodAndCaptionsTheButtonsBesideTheirIcons) {
  // With true the menu removes the wireframe button from the toolbar; the next test passes false,
  // and there the button stays.
  top->SetKitchenMenu(true);
  EXPECT_EQ(top->Find("WireframeMode"), nullptr);
  top->ShowTopButtons({"ScreenShot", "WireframeMode"});
  EXPECT_EQ(Visible(), (std::vector<std::string>{"ScreenShot"})) << "gone whatever set is asked for";
  EXPECT_FALSE(top->substrateButtonGO->ActiveSelf());
  // The remaining toggles and both wall tabs show their captions to the right of the icon.
  for (const Captioned& c : toggles) {
    // The wireframe's caption is still in the list although its button has left the toolbar, so it
    // is passed over by the name of the caption's parent.
    if (c.caption->GetSceneObject().GetTransform().GetParent()->GetSceneObject().GetName() == "WireframeMode") continue;
    EXPECT_TRUE(c.caption->GetSceneObject().ActiveSelf());
    // An anchor at x = 1 is the parent's right edge, which puts the caption beside the icon and
    // not over it.
    EXPECT_FLOAT_EQ(c.Rect()->GetAnchorMin().x, 1);
  }
  // Indexes 0 and 1 are the edit and create tabs. The substrate at index 2 is left out because
  // this menu hides its button.
  EXPECT_FLOAT_EQ(tabs[0].Rect()->GetAnchorMin().x, 1);
  EXPECT_FLOAT_EQ(tabs[1].Rect()->GetAnchorMin().x, 1);
  EXPECT_FLOAT_EQ(top->editWallsButtonsLayout->padding.right, 50);
  EXPECT_FLOAT_EQ(top->editWallsButtonsLayout->spacing, 25);
  EXPECT_FLOAT_EQ(top->horizontalLayout->padding.left, 5);
  EXPECT_FLOAT_EQ(top->horizontalLayout->padding.right, 15);
  EXPECT_EQ(top->horizontalLayout->childAlignment, engine::ui::TextAnchor::MiddleLeft);
  EXPECT_EQ(top->complexObjectsPanelText->description->GetText(), "Кухня");
}

TEST_F(KitchenToolbar, WithTheNewLayoutTheKitchenKeepsTheWireframeAndTheNewMenuCaptionsUnderTheIcons) {
  top->kitchenText.clear();
  top->SetKitchenMenu(false);
  EXPECT_NE(top->Find("WireframeMode"), nullptr);
  EXPECT_EQ(top->complexObjectsPanelText->description->GetText(), "Комплект") << "no kitchen caption: as built";
  // The new menu removes the price button instead and leaves the substrate button visible, the
  // reverse of the kitchen menu above.
  top->SetNewMenu();
  EXPECT_EQ(top->Find("PriceButton"), nullptr);
  EXPECT_TRUE(top->substrateButtonGO->ActiveSelf());
  // The edit, draw and substrate tabs: caption centred under the icon, the icon raised.
  for (const Captioned& c : tabs) {
    EXPECT_TRUE(c.caption->GetSceneObject().ActiveSelf());
    // Anchor x = 0.5 is the middle of the tab and y = 0 its bottom edge. All three tabs are
    // checked here, the substrate included.
    EXPECT_FLOAT_EQ(c.Rect()->GetAnchorMin().x, 0.5f);
    EXPECT_FLOAT_EQ(c.Rect()->GetAnchorMin().y, 0);
  }
  // The list names two tabs because the substrate tab has no image to raise.
  for (TabWithIndicator* tab : {top->editWallsButtonTab.Get(), top->createWallsButtonTab.Get()})
    EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(tab->image->GetSceneObject())->GetAnchoredPosition().y, 20);
}

TEST_F(KitchenToolbar, TheWallButtonsMoveToTheColumnAndBackToTheRow) {
  // The buttons are moved, not copied: the tabs and the substrate button get a new parent, and of
  // the two holders one is active at a time.
  top->SetVerticalLayoutForWallsButtons();
  EXPECT_TRUE(top->verticalWallsButtons->ActiveSelf());
  EXPECT_FALSE(top->editWallsButtonsRow->ActiveSelf());
  EXPECT_EQ(top->editWallsButtonTab->GetTransform().GetParent(), &top->verticalWallsButtons->GetTransform());
  EXPECT_EQ(top->substrateButtonGO->GetTransform().GetParent(), &top->verticalWallsButtons->GetTransform());
  top->SetHorizontalLayoutForWallsButtons();
  EXPECT_FALSE(top->verticalWallsButtons->ActiveSelf());
  EXPECT_TRUE(top->editWallsButtonsRow->ActiveSelf());
  // The create tab is checked on the way back and the edit tab on the way out, while the substrate
  // button is followed both ways.
  EXPECT_EQ(top->createWallsButtonTab->GetTransform().GetParent(), &top->editWallsButtonsRow->GetTransform());
  EXPECT_EQ(top->substrateButtonGO->GetTransform().GetParent(), &top->editWallsButtonsRow->GetTransform());
}

TEST_F(Toolbar, TheGridManagerSetsTheGridToggleWithoutItsEventAndAGoneToolbarHandsNone) {
  // The toolbar is reached through the provider by its interface, so the side that sets the grid
  // button needs no pointer to the toolbar.
  EXPECT_EQ(Provider<GridManager::IGridButton>::Get(), top);
  auto* toggle = Ui("GridToggle").AddComponent<ToggleButton>();
  int events = 0;
  toggle->toggleEvent.AddListener([&events](bool) { ++events; });
  top->gridButton = toggle;
  Provider<GridManager::IGridButton>::Get()->SetGridButton(true);
  EXPECT_TRUE(toggle->IsOn());
  Provider<GridManager::IGridButton>::Get()->SetGridButton(false);
  EXPECT_FALSE(toggle->IsOn());
  // Both changes reached the toggle's state, yet its event stayed silent. Code that listens for
  // the user's own clicks is therefore not called back.
  EXPECT_EQ(events, 0);
  top->gridButton = nullptr;
  Provider<GridManager::IGridButton>::Get()->SetGridButton(true);  // no toggle: nothing happens
  // Destroying the toolbar must also take it out of the provider, or the provider would go on
  // handing out a dead object. From here on the fixture's pointer must not be used.
  engine::Object::DestroyImmediate(&top->GetSceneObject());
  EXPECT_EQ(Provider<GridManager::IGridButton>::Get(), nullptr);
}

TEST_F(Toolbar, TheSharedPlaceShowsOneOfItsTwoButtonsAndTheAvailabilityFlagsHideTheirButtons) {
  SceneObject& kit = Ui("CurrentComplexObject", &top->GetSceneObject());
  top->priceButton = top->Find("PriceButton");
  top->complexObjectButton = &kit;
  // Price and kit button share one place, so showing one has to hide the other in the same call.
  top->SetComplexObjectButton();
  EXPECT_FALSE(top->priceButton->ActiveSelf());
  EXPECT_TRUE(kit.ActiveSelf());
  top->SetPriceButton();
  EXPECT_TRUE(top->priceButton->ActiveSelf());
  EXPECT_FALSE(kit.ActiveSelf());
  top->complexObjectButton = nullptr;
  top->SetComplexObjectButton();  // the missing one is skipped
  // The price button gives way even though there is no kit button to take its place.
  EXPECT_FALSE(top->priceButton->ActiveSelf());

  // The smart-home button follows its flag at once, within the set last shown; the prices
  // button at the next set.
  top->smartHomeButton = top->Find("CameraButton");
  // Two ordinary buttons of the fixture play the parts here: CameraButton stands for the
  // smart-home button and WireframeMode for the prices button.
  top->pricesButton = top->Find("WireframeMode");
  top->ShowTopButtons({"CameraButton", "WireframeMode"});
  EXPECT_FALSE(top->smartHomeButton->ActiveSelf()) << "not available until said so";
  // No new set is asked for here: the button returns because its name was in the set last shown.
  top->SetSmartHomeButtonAvailable(true);
  EXPECT_TRUE(top->smartHomeButton->ActiveSelf());
  top->SetSmartHomeButtonAvailable(false);
  EXPECT_FALSE(top->smartHomeButton->ActiveSelf());
  top->SetPricesButtonAvailable(false);
  // Both names are asked for, but both flags are off by now, so the toolbar ends up empty.
  top->ShowTopButtons({"CameraButton", "WireframeMode"});
  EXPECT_EQ(Visible(), std::vector<std::string>{});
  top->SetPricesButtonAvailable(true);
  top->ShowTopButtons({"WireframeMode"});
  EXPECT_EQ(Visible(), (std::vector<std::string>{"WireframeMode"}));
}

TEST_F(Toolbar, ThePlanSettingsToggleIsFoundOnFirstUseTurnedOnWithItsEventAndGoesOffWithoutAMenu) {
  top->ActivatePlanSettings();  // no project menu button: nothing happens
  SceneObject& projectMenu = Ui("ProjectMenuButton", &top->GetSceneObject());
  // The button has to be among topButtons before the next call can find it by name.
  top->topButtons.emplace_back(&projectMenu);
  auto* toggle = projectMenu.AddComponent<ToggleButton>();
  // With the start event off, the recorded list holds nothing but what the activation raises.
  toggle->sendEventAtStart = false;
  std::vector<bool> events;
  toggle->toggleEvent.AddListener([&events](bool on) { events.push_back(on); });
  top->ActivatePlanSettings();
  // The toggle that was looked up is kept in the field, so the lookup is needed just the first
  // time.
  EXPECT_EQ(top->planSettings.Get(), toggle);
  EXPECT_EQ(events, std::vector<bool>{true});
  // No menu dropped in this scene: the toggle goes off after the frame, without its event.
  Frames(1);
  EXPECT_FALSE(toggle->IsOn());
  // The list still has its single true: had switching off raised the event, a false would follow
  // it.
  EXPECT_EQ(events, std::vector<bool>{true});
}

TEST_F(ScreenFrame, AnElementStepsAsideWhileEitherRightSlotShowsAPanelAndComesBackOnceNoneShows) {
  // The element has to watch two separate slots, this manager for the editor's panels and
  // TexturesRightSlot for the settings' panel.
  auto* slot = Ui("RightSlot").AddComponent<RightPanelManager>();
  SceneObject& panelObject = Ui("MetricsControlPanel");
  // The shown panel's width sets how far the element moves, so the two panels are given different
  // widths, 300 and 200.
  engine::ui::RectTransform::Of(panelObject)->SetSizeDelta({300, 130});
  auto* panel = panelObject.AddComponent<MetricsControlPanel>();
  panelObject.SetActive(false);
  SceneObject& settings = Ui("SettingsPanel");
  engine::ui::RectTransform::Of(settings)->SetSizeDelta({200, 500});
  settings.SetActive(false);
  SceneObject& element = Ui("CameraMenu");
  auto* rect = engine::ui::RectTransform::Of(element);
  // This is the resting place that the element must return to exactly after each panel.
  rect->SetAnchoredPosition({0, -10});
  auto* offset = element.AddComponent<OffsetFromRightPanel>();
  // The offset adds to the panel's width across and is taken off the height. With the 300 wide
  // panel x = 0 - (300 + 4) = -304 and y = -10 - 2 = -12; with the 200 wide one x is -204.
  offset->offset = {4, 2};
  struct Step {
    const char* what;
    std::function<void()> act;
    engine::Vector2 at;
  };
  // The steps build on each other and must keep their order. The third changes nothing, which
  // shows that updating again while a panel is visible does not add the offset a second time.
  const Step steps[] = {
      {"no panel", [] {}, {0, -10}},
      {"the editor's slot shows its panel", [&] { slot->ShowCurrentPanel(panel); }, {-304, -12}},
      {"still shown: no second step", [] {}, {-304, -12}},
      {"hidden", [&] { panel->Hide(); }, {0, -10}},
      {"the settings' slot shows one", [&] { TexturesRightSlot::ShowCurrentPanel(settings); }, {-204, -12}},
      {"hidden too", [&] { TexturesRightSlot::HidePanel(settings); }, {0, -10}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    // The update is called by hand and no frame runs in the loop, so each position is the result
    // of one update.
    offset->UpdateOffset();
    EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().x, step.at.x);
    EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().y, step.at.y);
  }
  // This slot is reached through static calls, not through an object of the test, so it is emptied
  // by hand before the next test.
  TexturesRightSlot::Reset();
}

TEST_F(ScreenFrame, TheSizesPanelsToggleOpensAndClosesItAndGoesOffWhenAnotherPanelTakesTheSlot) {
  // The slot comes before the panel, whose toggle later opens it there.
  Ui("RightSlot").AddComponent<RightPanelManager>();
  SceneObject& row = Ui("TopPanel");
  MetricsControlPanel& panel = BuildMetricsControlPanel(row, {0, 0});
  // The toggle is looked at after one frame has run on the built panel.
  Frames(1);
  ToggleButton* toggle = panel._toggleButton.Get();
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(&toggle->GetSceneObject().GetTransform().GetParent()->GetSceneObject(), &row);
  EXPECT_FALSE(panel.GetSceneObject().ActiveSelf());
  // This stands for the user's click: it changes the toggle and raises its event, and the event is
  // what opens the panel.
  toggle->ToggleAndRiseEvent();
  EXPECT_TRUE(panel.GetSceneObject().ActiveSelf());
  EXPECT_TRUE(RightPanelManager::inst()->IsCurrentPanel(&panel));
  toggle->ToggleAndRiseEvent();
  EXPECT_FALSE(panel.GetSceneObject().ActiveSelf());
  // The panel is opened a third time so that the rival below has something to push out.
  toggle->ToggleAndRiseEvent();
  SceneObject& other = Ui("OtherPanel");
  // The rival is of the same class, so the slot has to compare the objects themselves and not
  // their type or name.
  auto* second = other.AddComponent<MetricsControlPanel>();
  RightPanelManager::inst()->ShowCurrentPanel(second);
  EXPECT_FALSE(panel.GetSceneObject().ActiveSelf());
  EXPECT_FALSE(toggle->IsOn()) << "the toggle stays lit over another panel";
  ASSERT_TRUE(panel.wallsMetricsSwitch.Exists());
  ASSERT_TRUE(panel.objectsMetricsSwitch.Exists());
  panel.wallsMetricsSwitch->SetIsOn(true);  // no metrics controller in this scene: nothing breaks
  // The log has been capturing since the fixture was built, so an exception logged at any point of
  // this test would be found here.
  EXPECT_FALSE(log.Has(engine::LogType::Exception));
}

// A complete show-up menu: the configuration holds groups of rows, each group has a button of the
// same title, and the manager ties both to the one menu panel. A test clicks a button and then
// reads the rows.
class Menu : public ScreenFrame {
 protected:
  Menu() {
    SceneObject& managers = Ui("Managers");
    config = managers.AddComponent<ShowupMenuConfig>();
    // Adds one titled group to the configuration. The items come by value and are moved in, so the
    // caller's temporary lists are not copied again.
    auto group = [this](const char* title, std::vector<ShowupMenuConfigItem> items) {
      ShowupMenuConfigGroup g;
      g.title = title;
      g.items = std::move(items);
      config->showupMenus.push_back(std::move(g));
    };
    referenced = &Ui("Referenced");
    ShowupMenuConfigItem hiddenReference = Item("Hidden");
    // This row depends on another object: while that object is inactive the row is left out of its
    // menu.
    hiddenReference.referenceButtonGO = referenced;
    ShowupMenuConfigItem toggle = Item("Toggle");
    // Giving a row a value callable and a callback is what makes it a switch. The value here stays
    // true, so each click reports false.
    toggle.toggleValue = [] { return true; };
    toggle.toggleCallback = [this](bool on) { toggled.push_back(on); };
    // One row is disabled in the configuration itself, while the exit and collapse rows carry no
    // such flag here and are switched off by the manager when it starts.
    group("FileButton", {Item("Open"), Item("ExitButton"), Item("CollapseButton"), Item("FbxButton"),
                         Item("ChangeCatalogButton", true), hiddenReference});
    group("SettingsButton", {Item("GraphicsGuidButton"), Item("ControlButton"), toggle});
    group("UpdateButton", {Item("CatalogsUpdate"), Item("BundlesUpdate"), Item("PriceUpdate")});
    group("ViewButton", {Item("Plan")});
    group("ToolsButton", {Item("Ruler")});
    group("CommonButton", {Item("News"), Item("ExitButton")});
    SceneObject& panel = Ui("ShowupMenu");
    menu = panel.AddComponent<ShowupMenu>();
    menu->canvasGroup = panel.AddComponent<engine::ui::CanvasGroup>();
    // The duration is short so that the 12 frames run by Click, 0.2 s, cover it twice over.
    menu->showupDuration = 0.1f;
    panel.SetActive(false);
    buttons = managers.AddComponent<ShowupMenuButtonsManager>();
    // Each button's object is named after its group's title, and that title is what Find and the
    // manager go by. A button with another name would open nothing.
    for (const auto& g : config->showupMenus) {
      SceneObject& o = Ui(g.title);
      auto* b = o.AddComponent<ShowupMenuButton>();
      b->notification = &Ui("Mark", &o);
      // The mark starts hidden, so a visible one later can come only from a notice.
      b->notification->SetActive(false);
      buttons->buttons.emplace_back(b);
    }
    // The manager is added last, when the configuration, the menu and the buttons it is given all
    // exist. The frame at the end lets it start before a test begins.
    manager = managers.AddComponent<ShowupMenuManager>();
    manager->showupMenuConfig = config;
    manager->showupMenu = menu;
    manager->showupMenuButtonsManager = buttons;
    manager->isLiteVersion = [] { return true; };
    Frames(1);
  }
  // Id and name are the same text, so the name of a row's object can be compared with the id
  // straight away.
  static ShowupMenuConfigItem Item(const char* id, bool disabled = false) {
    ShowupMenuConfigItem item;
    item.id = id;
    item.name = id;
    item.disabled = disabled;
    return item;
  }
  // Lists the rows now shown, from first to last, by the names of their objects.
  std::vector<std::string> Rows() const {
    std::vector<std::string> names;
    for (ShowupMenuItem* row : menu->ShownItems()) names.push_back(row->GetSceneObject().GetName());
    return names;
  }
  // Calls the button directly, so it also works on a button that is hidden, such as UpdateButton.
  // The frames afterwards let the opening or closing run to its end. The title must exist, since
  // Find's result is used unchecked.
  void Click(const char* title) {
    buttons->Find(title)->ShowMenu();
    Frames(12);
  }
  bool Marked(const char* title) const { return buttons->Find(title)->notification->ActiveSelf(); }

  ShowupMenuConfig* config = nullptr;
  ShowupMenu* menu = nullptr;
  ShowupMenuButtonsManager* buttons = nullptr;
  ShowupMenuManager* manager = nullptr;
  SceneObject* referenced = nullptr;
  std::vector<bool> toggled;
};

TEST_F(Menu, TheSameButtonOpensThenClosesItsMenuAndItsHighlightFollows) {
  EXPECT_FALSE(buttons->Find("UpdateButton")->GetSceneObject().ActiveSelf()) << "hidden at start";
  Click("FileButton");
  EXPECT_TRUE(menu->IsShowen());
  // The manager keeps the open menu's title, which is how it can tell a second click on the same
  // button from a click on another one.
  EXPECT_EQ(manager->currentMenu, "FileButton");
  EXPECT_TRUE(buttons->Find("FileButton")->highlighted);
  Click("FileButton");
  EXPECT_FALSE(menu->IsShowen());
  EXPECT_EQ(manager->currentMenu, "");
  EXPECT_FALSE(buttons->Find("FileButton")->highlighted);
  // Another button: its menu, and the first one's highlight goes.
  Click("FileButton");
  Click("CommonButton");
  EXPECT_TRUE(menu->IsShowen());
  // The group also has an exit row, but that id is off at start in whichever group it stands.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"News"}));
  EXPECT_FALSE(buttons->Find("FileButton")->highlighted);
  EXPECT_TRUE(buttons->Find("CommonButton")->highlighted);
}

TEST_F(Menu, TheFileMenuLeavesOutTheDisabledRowsUntilEnabledAndARowOfAnInactiveButton) {
  referenced->SetActive(false);
  Click("FileButton");
  // The FBX export stays; the exit and collapse rows are off at start.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Open", "FbxButton"}));
  // Enabling changes the configuration, not the rows on screen. The menu must be built again
  // before the row appears.
  manager->EnableChangeCatalogButton();
  referenced->SetActive(true);
  // The file menu is still open, so another click on its button would just close it. Going through
  // the common menu makes the next click open it anew.
  Click("CommonButton");
  Click("FileButton");
  // The rows follow the configuration's order, so the enabled ones come in at their own places and
  // the switched-off rows leave no gap.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Open", "FbxButton", "ChangeCatalogButton", "Hidden"}));
}

TEST_F(Menu, AnUnknownTitleOpensNothingAndTheLiteEditionDropsTheGraphicsRow) {
  // The manager is called directly because there is no button with this title to click.
  manager->ShowMenu("NoSuchMenu", {}, false);
  Frames(2);
  EXPECT_FALSE(menu->IsShowen());
  EXPECT_EQ(manager->currentMenu, "");
  Click("SettingsButton");
  // The group was given three rows and the switch is the one left. The graphics row goes because
  // isLiteVersion returns true in this fixture.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Toggle"}));
}

TEST_F(Menu, ANoticeMarksTheMenuButtonAndTheRowWhenTheMenuIsNextBuilt) {
  // The notice reaches the button at once, without the menu being open.
  manager->ShowBundlesNotification(true);
  EXPECT_TRUE(Marked("UpdateButton"));
  EXPECT_FALSE(Marked("CommonButton"));
  Click("UpdateButton");
  // Index 1 is the second of the three update rows; at() throws if fewer were built, so a missing
  // row ends the test here.
  ShowupMenuItem* row = menu->ShownItems().at(1);
  ASSERT_EQ(row->GetSceneObject().GetName(), "BundlesUpdate");
  // The row of a plain factory has no mark object; the flag is the configuration's.
  EXPECT_TRUE(config->GetShowupMenuConfigItem("UpdateButton", "BundlesUpdate")->HaveNotification());
  manager->HideBundlesNotification();
  EXPECT_FALSE(Marked("UpdateButton"));
  // The price notice: shown and hidden on the same item.
  manager->ShowPricesNotification(true);
  // Bundles and prices share the update button. The bundles notice was withdrawn before, so the
  // mark seen now comes from the price notice alone.
  EXPECT_TRUE(Marked("UpdateButton"));
  manager->HidePricesNotification();
  EXPECT_FALSE(Marked("UpdateButton"));
  manager->ShowNewsNotification(true);
  EXPECT_TRUE(Marked("CommonButton"));
}

TEST_F(Menu, AReopenedGroupReusesItsRowsAndASwitchRowDoesNotCloseTheMenu) {
  Click("SettingsButton");
  // The row pointers are copied, so the comparison after reopening tests that they are the same
  // objects and not just equal rows.
  std::vector<ShowupMenuItem*> first = menu->ShownItems();
  ASSERT_EQ(first.size(), 1u);
  ASSERT_TRUE(first[0]->IsSwitch());
  EXPECT_TRUE(first[0]->toggle->GetIsOn());
  // The switch reads true, so the click must hand the opposite, false, to the callback.
  first[0]->button->onClick.Invoke();
  Frames(12);
  EXPECT_TRUE(menu->IsShowen()) << "a switch row keeps the menu open";
  EXPECT_EQ(toggled, (std::vector<bool>{false}));
  // The first of these clicks closes the menu that the switch row kept open, and the second opens
  // it again.
  Click("SettingsButton");
  Click("SettingsButton");
  EXPECT_EQ(menu->ShownItems(), first);
  // A plain row fires its event and closes the menu.
  Click("CommonButton");
  int fired = 0;
  // The listener goes on the configuration's item while the click below goes to the row, so the
  // count shows that the row passes its click on.
  config->GetShowupMenuConfigItem("CommonButton", "News")->clickedEvent->AddListener([&] { ++fired; });
  menu->ShownItems().at(0)->button->onClick.Invoke();
  Frames(12);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(menu->IsShowen());
}

/* QUICK BUTTONS */

class Quick : public ScreenFrame {
 protected:
  // Three wall states and four quality states make up the full set. The wall indexes are 0 for
  // cut, 1 for hidden and 2 for full height.
  Quick() {
    quick = Ui("Quick").AddComponent<QuickButtonsPanel>();
    quick->m_wallsButton = States("Walls", 3);
    quick->m_qualityLevelButton = States("Quality", 4);
  }
  // Each state is an object of its own with a numbered text, such as Walls0 to Walls2. The button
  // is left without a chosen state until the panel sets one.
  StateButton* States(const char* name, int count) {
    auto* b = Ui(name, &quick->GetSceneObject()).AddComponent<StateButton>();
    for (int i = 0; i < count; ++i) {
      auto state = std::make_shared<StateButtonDescription>();
      state->text = std::string(name) + std::to_string(i);
      b->states.push_back(state);
    }
    return b;
  }
  int Walls() const { return quick->m_wallsButton->CurrentStateIndex(); }
  QuickButtonsPanel* quick = nullptr;
};

TEST_F(Quick, TheWallsButtonFollowsTheCullHeightAndTheHiddenWalls) {
  // The first flag picks which of the two handlers runs, and the field belonging to the other
  // handler is then ignored.
  struct Step {
    bool hiddenEvent;
    bool hidden;
    float height;
    int state;
  };
  // The steps form one sequence, since the panel must remember the cut. After the height 0.3 the
  // walls are reported as not hidden with no height given, and the button still has to show 0; it
  // goes to 2 again once the height is 1.0.
  const Step steps[] = {
      {false, false, 0.999f, 0},  // any height but exactly 1.0 is a cut
      {false, false, 1.0f, 2},    {true, true, 0, 1}, {false, false, 0.3f, 0},
      {true, false, 0, 0},  // shown again while cut: still the cut
      {false, false, 1.0f, 2},
  };
  for (const Step& s : steps) {
    if (s.hiddenEvent)
      quick->OnWallsHidden(s.hidden);
    else
      quick->OnCullCameraHeight(s.height);
    EXPECT_EQ(Walls(), s.state) << s.hiddenEvent << " " << s.hidden << " " << s.height;
  }
}

TEST_F(Quick, TheReducedEditionHasTwoWallStatesAndTheQualityClampsToTheLastState) {
  // The level 9 lies beyond every state. The quality button drops from four states to three, so
  // the level ends at index 2.
  quick->SetupQualityAndWallsButtons(true, 9);
  EXPECT_EQ(quick->m_wallsButton->states.size(), 2u);
  EXPECT_EQ(quick->m_qualityLevelButton->states.size(), 3u);
  EXPECT_EQ(quick->m_qualityLevelButton->CurrentStateIndex(), 2);
  quick->OnWallsHidden(true);
  // With one wall state gone the indexes move down: hidden is 0 and shown is 1, where the full set
  // has 1 and 2. A fixed index would pick the wrong state here.
  EXPECT_EQ(Walls(), 0);
  quick->OnWallsHidden(false);
  EXPECT_EQ(Walls(), 1);
}

TEST_F(Quick, ShowIfActiveKeepsAColumnThatMayNotBeShownHiddenAndTheOnlineButtonNeverShows) {
  SceneObject& online = Ui("Online", &quick->GetSceneObject());
  quick->m_onlineButton = &online;
  // The button is asked to show, and the main plan set is applied on top, yet it has to stay
  // hidden.
  quick->SetActiveOnlineButton(true);
  quick->SetMainPlanButtons();
  EXPECT_FALSE(online.ActiveSelf());
  // This withdraws the permission to show the column; ShowIfActive respects it, and
  // SetActive(true) below gives it back.
  quick->SetActive(false);
  quick->ShowIfActive(true);
  EXPECT_FALSE(quick->GetSceneObject().ActiveSelf());
  quick->SetActive(true);
  quick->ShowIfActive(true);
  EXPECT_TRUE(quick->GetSceneObject().ActiveSelf());
}

/* NEWS */

std::string NewsJson(const std::vector<std::tuple<std::string, int, bool>>& items) {
  // Builds the server's answer as a JSON array. The ids go in unescaped, so they must contain no
  // quotes or backslashes.
  std::string s = "[";
  for (const auto& [id, type, actual] : items) {
    // A text longer than the opening bracket already has an item, so the comma goes between items
    // and not before the first.
    if (s.size() > 1) s += ",";
    s += R"({"id":")" + id + R"(","title":"T)" + id + R"(","newsText":"B","newsType":)" + std::to_string(type) +
         R"(,"actualNews":)" + (actual ? "true" : "false") + "}";
  }
  return s + "]";
}

class News : public ScreenFrame {
 protected:
  News() {
    SceneObject& window = Ui("NewsWindow");
    // The window gets a real size because an item counts as seen by being in view.
    engine::ui::RectTransform::Of(window)->SetSizeDelta({600, 400});
    view = window.AddComponent<NewsView>();
    view->tabsPanel = &Ui("Tabs", &window);
    view->factoryNewsUpdatePointer = &Ui("FactoryMark", &window);
    view->commonNewsUpdatePointer = &Ui("CommonMark", &window);
    view->rootRect = engine::ui::RectTransform::Of(window);
    // Items are made by this factory, each with its mark and link button. It names all of them
    // "Item", while Order() expects ids, so the view has to rename each one.
    view->itemFactory = [this](engine::Transform& parent) {
      SceneObject& o = engine::ui::CreateUIObject("Item", &parent);
      auto* item = o.AddComponent<NewsViewItem>();
      item->actualNewsPointer = &engine::ui::CreateUIObject("Mark", &o.GetTransform());
      item->linkButton = engine::ui::CreateUIObject("Link", &o.GetTransform()).AddComponent<engine::ui::Button>();
      (void)this;
      return item;
    };
    // The window starts closed, so a test can tell whether the controller opened it.
    window.SetActive(false);
    controller = Ui("Controller").AddComponent<NewsController>();
    controller->newsView = view;
    // Every report of unread news is kept in order, so a test can look at the whole list or just
    // the last one.
    controller->onHaveActualNews.Add([this](bool has) { reports.push_back(has); });
    Frames(1);
  }
  std::vector<std::string> Order() const {
    std::vector<std::string> ids;
    for (const auto& item : view->items) ids.push_back(item->GetSceneObject().GetName());
    return ids;
  }
  NewsView* view = nullptr;
  NewsController* controller = nullptr;
  std::vector<bool> reports;
};

TEST(NewsModelTest, BrokenOrWrongAnswersGiveNoNewsWithAReason) {
  // The answers are nothing at all, a broken object, a whole object where a list is expected, an
  // unfinished list and null.
  const char* answers[] = {"", "{", R"({"id":"1"})", "[1,2", "null"};
  for (const char* answer : answers) {
    NewsModel model;
    // The model starts with one old item, so HaveNews shows whether a failed parse clears what was
    // there before.
    model.newsData.newsItems.push_back({});
    std::string error;
    EXPECT_FALSE(model.ParseNewsDataFromJson(answer, &error)) << answer;
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(model.HaveNews());
  }
  NewsModel model;
  // The item has a number as id, a text as type and a number as flag. One wrong field does not
  // fail the answer: the item stays and each such field keeps its default.
  ASSERT_TRUE(model.ParseNewsDataFromJson(R"([{"id":5,"title":"x","newsType":"1","actualNews":1},"text"])"));
  ASSERT_EQ(model.newsData.newsItems.size(), 1u) << "a value that is no item is skipped";
  EXPECT_EQ(model.newsData.newsItems[0].id, "") << "wrong types keep the defaults";
  EXPECT_EQ(model.newsData.newsItems[0].newsType, 0);
  EXPECT_FALSE(model.newsData.newsItems[0].actualNews);
}

TEST_F(News, UnreadItemsComeFirstAndOnlyFactoryNewsHaveNoTabs) {
  controller->ShowNewsView(NewsJson({{"a", 0, false}, {"b", 0, true}, {"c", 0, false}, {"d", 0, true}}), false);
  EXPECT_TRUE(view->IsShown());
  // Within the unread and the read items the order of the answer is kept, so a, b, c, d with b and
  // d unread becomes b, d, a, c.
  EXPECT_EQ(Order(), (std::vector<std::string>{"b", "d", "a", "c"}));
  EXPECT_FALSE(view->tabsPanel->ActiveSelf());
  EXPECT_TRUE(view->factoryNewsUpdatePointer->ActiveSelf());
  EXPECT_FALSE(view->commonNewsUpdatePointer->ActiveSelf());
  // The item of type 2 is not factory news, which is enough to bring up the tabs.
  controller->ShowNewsView(NewsJson({{"a", 0, true}, {"e", 2, false}}), false);
  EXPECT_TRUE(view->tabsPanel->ActiveSelf());
  // On this tab the factory item at index 0 is hidden and the type 2 item at index 1 stays. The
  // items are switched on and off, so their indexes do not change.
  view->SetActuveCommonAndAdsNews();
  EXPECT_FALSE(view->items[0]->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(view->items[1]->GetSceneObject().ActiveSelf());
}

TEST_F(News, StoredSeenMarksKeepTheWindowClosedAtStartButNotOnRequest) {
  // The stored marks hold the item of the answer and one id that the answer no longer has, which
  // must do no harm.
  engine::Settings::SetString("AllNewsRelevance",
                              R"({"newsRelevances":[{"id":"a","showen":true},{"id":"gone","showen":true}]})");
  // The last argument says whether the user asked for the news. With false the window opens only
  // if something is unread, and the stored mark overrides the server's flag.
  controller->ShowNewsView(NewsJson({{"a", 0, true}}), false);
  EXPECT_FALSE(view->IsShown());
  EXPECT_EQ(reports, (std::vector<bool>{false}));
  controller->ShowNewsView(NewsJson({{"a", 0, true}}), true);
  EXPECT_TRUE(view->IsShown());
  // Unreadable marks leave none: the server's flag stands.
  view->Hide();
  engine::Settings::SetString("AllNewsRelevance", "{not json");
  controller->ShowNewsView(NewsJson({{"a", 0, true}}), false);
  EXPECT_TRUE(view->IsShown());
}

TEST_F(News, AnItemInViewIsSeenOnlyAfterItsFirstHalfSecondAndTheMarkIsStored) {
  // Two items of different types share one id, since the marks are kept by id and must not be
  // doubled.
  controller->ShowNewsView(NewsJson({{"a", 0, true}, {"a", 1, true}}), false);
  ASSERT_EQ(view->items.size(), 2u);
  Frames(20);  // a third of a second
  EXPECT_FALSE(view->items[0]->Showen);
  EXPECT_FALSE(engine::Settings::HasKey("AllNewsRelevance"));
  // Together with the frames above this makes 40, about 0.67 s, which is past the half second.
  Frames(20);
  EXPECT_TRUE(view->items[0]->Showen);
  EXPECT_FALSE(view->items[0]->actualNewsPointer->ActiveSelf());
  // The whole stored text is compared, so a change in the record's field names or layout would
  // show here. Marks stored earlier could not be read after such a change.
  EXPECT_EQ(engine::Settings::GetString("AllNewsRelevance"), R"({"newsRelevances":[{"id":"a","showen":true}]})")
      << "two items of one id share one mark";
  EXPECT_FALSE(controller->newsModelData.HaveActualNews());
  EXPECT_FALSE(reports.empty());
  EXPECT_FALSE(reports.back());
  // Clearing removes the key itself and does not leave an empty record behind.
  controller->ClearNewsCache();
  EXPECT_FALSE(engine::Settings::HasKey("AllNewsRelevance"));
}

TEST_F(News, TheLinkOpensOnlyWebAddresses) {
  std::vector<std::string> opened;
  // The opener is a static hook, so no browser starts. It captures a local vector and must be
  // taken out again before the test ends.
  UtilsUrls::urlOpener = [&](const std::string& url) { opened.push_back(url); };
  auto* item = Ui("Item").AddComponent<NewsViewItem>();
  // The web schemes https and http pass; file, javascript, ftp and an empty link must open
  // nothing.
  for (const char* link : {"https://example.com/a", "http://example.com/b", "file:///etc/passwd",
                           "javascript:alert(1)", "ftp://example.com", ""}) {
    // One item is filled again for each link, so a link that is refused must not fall back to the
    // one before it.
    item->SetNews("t", "s", "b", "", link, "d", nullptr, false);
    item->OpenLink();
  }
  UtilsUrls::urlOpener = nullptr;
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a", "http://example.com/b"}));
}

TEST(NewsManagerTest, TheCompanyIsPercentEncodedInTheAddress) {
  engine::World world;
  auto* news = SceneObject::Create("News")->AddComponent<NewsManager>();
  news->newsUrl = "https://api.example/api/v2/projectNews/get";
  // The slashes in the name become %2F, so the name stays one path segment and its ".." cannot
  // lead out of it. The question mark becomes %3F and starts no query, and each Cyrillic letter
  // gives its two UTF-8 bytes.
  EXPECT_EQ(news->NewsAddress("Мебель & Co/../x?y"),
            "https://api.example/api/v2/projectNews/get/"
            "%D0%9C%D0%B5%D0%B1%D0%B5%D0%BB%D1%8C%20%26%20Co%2F..%2Fx%3Fy");
}

/* CAMERA SETTINGS */

class Camera : public ScreenFrame {
 protected:
  Camera() {
    camera = SceneObject::Create("RoomCamera")->AddComponent<RoomCamera>();
    // Only its fields are read here: it does not run.
    camera->SetEnabled(false);
    SceneObject& panel = Ui("CameraSettingsView");
    view = panel.AddComponent<CameraSettingsView>();
    view->moveStepSlider = Ui("Move", &panel).AddComponent<engine::ui::Slider>();
    view->distanceFromFloorSlider = Ui("Floor", &panel).AddComponent<engine::ui::Slider>();
    view->dumpingFactorSlider = Ui("Dumping", &panel).AddComponent<engine::ui::Slider>();
  }
  // Makes a controller on the same view and camera and runs a frame so that it starts, loading the
  // settings and applying them. A second call in one test stands for the next start of the
  // program.
  CameraSettingsController& Controller() {
    auto* c = SceneObject::Create("CameraSettingsController")->AddComponent<CameraSettingsController>();
    c->cameraSettingsView = view;
    c->roomCamera = camera;
    Frames(1);
    return *c;
  }
  RoomCamera* camera = nullptr;
  CameraSettingsView* view = nullptr;
};

TEST_F(Camera, AStoredRecordWithAnOtherRangeIsResetAndAnUnreadableOneGivesTheDefaults) {
  // The last field is the upper end of the move range expected after loading, which stays at 20
  // whatever was stored.
  struct Case {
    const char* stored;
    float moveStep, move2dStep, rangeMax;
  };
  // In the first record the range 1 to 30 differs from the current 1 to 20, so the step goes back
  // to 15 while the 2D step of 0.5 is kept. In the second the move range matches and 7 stays, but
  // the 2D range differs and that step becomes 0.25. The last two cannot be read.
  const Case cases[] = {
      {R"({"moveStep":25,"moveStepMinMax":{"x":1,"y":30},"move2dStep":0.5})", 15, 0.5f, 20},
      {R"({"moveStep":7,"moveStepMinMax":{"x":1,"y":20},"move2dStep":0.5,"move2dStepMinMax":{"x":0,"y":1}})", 7, 0.25f, 20},
      {R"({"moveStep":7)", 15, 0.25f, 20},
      {"", 15, 0.25f, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::Settings::SetString("CameraSettings", c.stored);
    // Loading needs neither a scene nor a view, so a plain local controller is enough.
    CameraSettingsController controller;
    controller.LoadCameraSettings();
    EXPECT_FLOAT_EQ(controller.cameraSettings.moveStep, c.moveStep);
    EXPECT_FLOAT_EQ(controller.cameraSettings.move2dStep, c.move2dStep);
    EXPECT_FLOAT_EQ(controller.cameraSettings.moveStepMinMax.y, c.rangeMax);
  }
}

TEST_F(Camera, TheDefaultsGiveEachStepAndNineTenthsOfItsSpeedAndTheSlidersTakeTheirValuesWithoutReporting) {
  // The controller has to run first: the table below copies the camera's values as they are at
  // that moment.
  CameraSettingsController& c = Controller();
  struct Case {
    const char* name;
    float step, speed, wantedStep, wantedSpeed;
  };
  // At its default each step gives nine tenths of its full speed, for example 15 * 0.9 = 13.5 for
  // moving and 5 * 0.9 = 4.5 for zooming.
  const Case cases[] = {
      {"move", camera->moveStep, camera->moveSpeed, 15, 13.5f},
      {"rotate", camera->rotateStep, camera->rotateSpeed, 5, 9},
      {"zoom", camera->zoomStep, camera->zoomSpeed, 0.5f, 4.5f},
      {"2D move", camera->move2dStep, camera->move2dSpeed, 0.25f, 4.5f},
      {"2D zoom", camera->zoom2dStep, camera->zoom2dSpeed, 0.5f, 4.5f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_FLOAT_EQ(k.step, k.wantedStep);
    EXPECT_FLOAT_EQ(k.speed, k.wantedSpeed);
  }
  EXPECT_FLOAT_EQ(camera->DumpingFactor(), 4);
  EXPECT_TRUE(camera->EnableDumping());
  EXPECT_FLOAT_EQ(camera->heightFromFloor, 0.5f);
  EXPECT_FLOAT_EQ(camera->moveStepSizeByUIButtons, 10);
  EXPECT_FLOAT_EQ(view->moveStepSlider->GetValue(), 15);
  EXPECT_FLOAT_EQ(view->moveStepSlider->GetMaxValue(), 20);
  // If filling a slider reported a change, the defaults would be stored as though the user had
  // chosen them.
  EXPECT_FALSE(engine::Settings::HasKey("CameraSettings")) << "filling the sliders stores nothing";
  // A reset while all controls show the defaults stores nothing new either.
  c.ResetCameraSettings();
  EXPECT_FALSE(engine::Settings::HasKey("CameraSettings"));
  // The result carries the step in x and the speed in y. Half the default step gives half the
  // speed, 15 * (7.5 / 15) * 0.9 = 6.75.
  const engine::Vector2 stepAndSpeed = CameraSettingsController::SetValue(7.5f, 15, 15);
  EXPECT_FLOAT_EQ(stepAndSpeed.x, 7.5f);
  EXPECT_FLOAT_EQ(stepAndSpeed.y, 6.75f);
}

TEST_F(Camera, ASliderStoresAndAppliesOnlyItsValueAndTheSpeedFollowsTheStep) {
  Controller();
  // Moving this slider changes the height and leaves the damping as it was, so one slider does not
  // apply the others' values.
  view->distanceFromFloorSlider->SetValue(0.8f);
  EXPECT_FLOAT_EQ(camera->heightFromFloor, 0.8f);
  EXPECT_FLOAT_EQ(camera->DumpingFactor(), 4);
  view->moveStepSlider->SetValue(5);
  EXPECT_FLOAT_EQ(camera->moveStep, 5);
  // A third of the default step gives a third of the speed, so this comes to 4.5.
  EXPECT_FLOAT_EQ(camera->moveSpeed, 15 * (5.0f / 15) * 0.9f);
  view->dumpingFactorSlider->SetValue(6);
  EXPECT_FLOAT_EQ(camera->DumpingFactor(), 6);
  view->moveStepSlider->SetValue(15);
  EXPECT_FLOAT_EQ(camera->moveSpeed, 13.5f) << "back at the default";
  // The step leaves its default again, so the value read back from the store cannot be mistaken
  // for a default.
  view->moveStepSlider->SetValue(5);
  // The record is read back from the store, which shows that both sliders' values ended up
  // together in one record.
  const CameraSettings stored = engine::JsonUtility::FromJson<CameraSettings>(engine::Settings::GetString("CameraSettings"));
  EXPECT_FLOAT_EQ(stored.moveStep, 5);
  EXPECT_FLOAT_EQ(stored.distanceFromFloor, 0.8f);
  // The next start takes the stored steps.
  CameraSettingsController& again = Controller();
  // The new controller takes 5 from the store, where the default would have been 15.
  EXPECT_FLOAT_EQ(again.cameraSettings.moveStep, 5);
  EXPECT_FLOAT_EQ(camera->moveStep, 5);
}

TEST_F(Camera, TheCameraPanelShowsOnlyWhilePermanentlyActive) {
  auto* panel = Ui("CameraBottomPanel").AddComponent<CameraBottomPanel>();
  panel->SetActivePermanently(false);
  EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
  // Without the permanent permission a request to show is ignored, and the panel stays hidden.
  panel->SetActive(true);
  EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
  panel->SetActivePermanently(true);
  panel->SetActive(true);
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
  // Hiding works while the permission is still in force, so the permission lets the panel show but
  // does not hold it open.
  panel->Hide();
  EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
}


/* JOYSTICK AND AR MENU */

TEST(JoystickTest, AnglesGiveTheirDirectionCodesWithTheOddBounds) {
  using D = IJoystickMoveController::MoveDirection;
  // Angles run clockwise from forward, with 90 to the right and 180 back. Between neighbouring
  // directions lies a gap that gives none: 22.5 is still forward, 24 and 25.5 are nothing, 26 is
  // forward-right. A negative angle gives none, and 360 counts as forward like 0.
  const std::pair<float, D> cases[] = {
      {-1, D::None},          {0, D::Forward},       {22.5f, D::Forward},    {24, D::None},
      {25.5f, D::None},       {26, D::ForwardRight}, {70.5f, D::None},       {90, D::Right},
      {115.5f, D::None},      {130, D::BackRight},   {157.5f, D::None},      {180, D::Back},
      {202.5f, D::None},      {220, D::BackLeft},    {247.5f, D::None},      {270, D::Left},
      {292.5f, D::None},      {300, D::ForwardLeft}, {337.5f, D::None},      {350, D::Forward},
      {360, D::Forward},
  };
  for (const auto& [angle, code] : cases) EXPECT_EQ(JoystickMoveController::DirectionOf(angle), code) << angle;
}

TEST(JoystickTest, APressGivesTheAngleAndTheKnobStopsAtTheRimAndTheSceneHandsIt) {
  engine::World world;
  world.Step(0.02f);
  // The pad needs no canvas; the presses below are given to it directly as positions.
  SceneObject& pad = engine::ui::CreateUIObject("Pad", nullptr);
  auto* joystick = pad.AddComponent<JoystickMoveController>();
  joystick->handleImage = engine::ui::RectTransform::Of(engine::ui::CreateUIObject("Knob", &pad.GetTransform()));
  joystick->imageExtens = 50;
  EXPECT_EQ(Provider<IJoystickMoveController>::Get(), joystick);
  EXPECT_EQ(joystick->GetDirection(), IJoystickMoveController::MoveDirection::None) << "released at start";
  // The press lies 300 to the right of the centre, so the angle is 90, but the knob stops at 50,
  // the extent set above.
  joystick->PressAt({300, 0});
  EXPECT_NEAR(joystick->angle, 90, 1e-3f);
  EXPECT_EQ(joystick->GetDirection(), IJoystickMoveController::MoveDirection::Right);
  EXPECT_NEAR(joystick->handleImage->GetAnchoredPosition().x, 50, 1e-3f);
  // The real direction has the opposite sign across: a press to the right gives -1.
  EXPECT_NEAR(joystick->GetRealDirection().x, -1, 1e-5f);
  // Ten units down is inside the rim, so the knob goes exactly there and is not pushed out to 50.
  joystick->PressAt({0, -10});
  EXPECT_EQ(joystick->GetDirection(), IJoystickMoveController::MoveDirection::Back);
  EXPECT_NEAR(joystick->handleImage->GetAnchoredPosition().y, -10, 1e-3f) << "inside the rim the knob follows";
  joystick->Release();
  EXPECT_EQ(joystick->GetDirection(), IJoystickMoveController::MoveDirection::None);
  EXPECT_FLOAT_EQ(joystick->GetRealDirection().x, 0);
  // The pad must leave the provider when it is destroyed, just as it entered it.
  engine::Object::DestroyImmediate(&pad);
  EXPECT_EQ(Provider<IJoystickMoveController>::Get(), nullptr);
}

TEST(ArMenuFrameTest, TheHeightTextHasAtMostTwoDecimalsAndTheScanMessageBlinksUntilHidden) {
  // The value is rounded, not cut, and written with a decimal comma. Trailing zeros are dropped,
  // so 2 stays "2", and -0.001 rounds to 0 without a minus sign.
  EXPECT_EQ(ARMenu::HeightText(1.256f), "h=1,26 m");
  EXPECT_EQ(ARMenu::HeightText(2), "h=2 m");
  EXPECT_EQ(ARMenu::HeightText(0.5f), "h=0,5 m");
  EXPECT_EQ(ARMenu::HeightText(-0.001f), "h=0 m");
  engine::World world;
  world.Step(0.02f);
  ARMenu* menu = SceneObject::Create("ARMenu")->AddComponent<ARMenu>();
  // The message is a bare object without a canvas group. Showing it has to add the group, since
  // the fading works on its alpha.
  menu->scanPlaneMessage = SceneObject::Create("ScanMessage");
  menu->SetActiveScanPlaneMessage(true);
  auto* group = menu->scanPlaneMessage->GetComponent<engine::ui::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  world.StepFrames(150, 1.0f / 60);  // two and a half seconds: in its third fade
  EXPECT_LT(group->alpha, 1.0f);
  EXPECT_GT(group->alpha, 0.5f);
  // A single tween does all the blinking, however many fades have passed.
  EXPECT_EQ(engine::tween::ActiveTweenCount(), 1);
  menu->SetActiveScanPlaneMessage(false);
  // Hiding has to stop the tween as well, or it would go on fading a message that is no longer
  // shown.
  EXPECT_EQ(engine::tween::ActiveTweenCount(), 0);
  EXPECT_FALSE(menu->scanPlaneMessage->ActiveSelf());
}


/* SIZES */

TEST(ScreenLayoutTest, APhoneIsTwoToOneOrAtMostSixAndAHalfInches) {
  // The diagonal is about 2415 pixels, which at 160 dpi makes some 15 inches, far over the limit,
  // so the ratio alone decides. The next line has the sides swapped and must give the same.
  EXPECT_TRUE(RightPanelScale::IsPhoneScreen(1080, 2160, 160)) << "ratio 2 whatever the diagonal";
  EXPECT_TRUE(RightPanelScale::IsPhoneScreen(2160, 1080, 40));
  // The diagonal of 1536 by 2048 is exactly 2560 pixels, which gives 7.9 inches at 324 dpi and 6.4
  // at 400. With a ratio of 4:3 the size decides.
  EXPECT_FALSE(RightPanelScale::IsPhoneScreen(1536, 2048, 324)) << "7.9 in at 4:3";
  EXPECT_TRUE(RightPanelScale::IsPhoneScreen(1536, 2048, 400)) << "6.4 in";
  EXPECT_NEAR(RightPanelScale::DiagonalInches(1536, 2048, 324), 7.9f, 0.01f);
}

TEST_F(ScreenFrame, TheToolbarSizesTakeTheMobileEntryAndTheCatalogPanelIsFlat) {
  auto* sizer = Ui("Sizer").AddComponent<TopPanelChangerSize>();
  for (const char* name : {"ScreenShot", "CatalogPanel"}) {
    auto* rect = engine::ui::RectTransform::Of(Ui(name));
    // Both start at 90 by 36, a size that none of the expected results has, so an untouched button
    // is noticed.
    rect->SetSizeDelta({90, 36});
    sizer->buttons.emplace_back(rect);
  }
  UISizeConfiguration config;
  config.uiSizeConfigEntities.push_back({});
  config.uiSizeConfigEntities.back().name = "desktop";
  sizer->uISizeConfiguration = config;
  Frames(2);
  EXPECT_FALSE(sizer->sized) << "without a mobile entry the layout stays as built";
  EXPECT_FLOAT_EQ(sizer->buttons[0]->GetSizeDelta().x, 90);

  auto* mobile = Ui("MobileSizer").AddComponent<TopPanelChangerSize>();
  // The second sizer takes over the same two rectangles, which the first has left at their built
  // size.
  mobile->buttons = sizer->buttons;
  config.uiSizeConfigEntities.push_back({});
  config.uiSizeConfigEntities.back().name = "mobile";
  config.uiSizeConfigEntities.back().catalogPanelWidth = 500;
  mobile->uISizeConfiguration = config;
  Frames(2);
  EXPECT_TRUE(mobile->sized);
  // An ordinary button becomes a square of 48. The catalog panel in the list is treated by its
  // name and gets a width of 250 and no height.
  EXPECT_FLOAT_EQ(mobile->buttons[0]->GetSizeDelta().x, 48);
  EXPECT_FLOAT_EQ(mobile->buttons[0]->GetSizeDelta().y, 48);
  EXPECT_FLOAT_EQ(mobile->buttons[1]->GetSizeDelta().x, 250);
  EXPECT_FLOAT_EQ(mobile->buttons[1]->GetSizeDelta().y, 0);
  // The entry asks for 500, but the field stays at 260.
  EXPECT_FLOAT_EQ(mobile->catalogPanelWidth, 260) << "the catalog column keeps its width";
  // The place is 4 percent of the width in from the right and 24 percent of the height down from
  // the top: 1000 - 40 = 960 and 500 - 120 = 380.
  const engine::Vector3 at = mobile->CameraPanelPosition(1000, 500);
  EXPECT_FLOAT_EQ(at.x, 960);
  EXPECT_FLOAT_EQ(at.y, 380);
}

TEST_F(ScreenFrame, OffTheCentreTheTogglesTakeTheirSizesAndTheLoadingShadowsFollowTheTopPanels) {
  auto* sizer = Ui("Sizer").AddComponent<TopPanelChangerSize>();
  SceneObject& toggleObject = Ui("GridToggleButton");
  SceneObject& icon = Ui("Icon", &toggleObject);
  auto* toggle = toggleObject.AddComponent<ToggleButton>();
  // The sizes go to the icon that the toggle targets, which is a child object, so the checks below
  // read the icon and not the button.
  toggle->target = icon.AddComponent<engine::ui::Image>();
  toggle->sendEventAtStart = false;
  sizer->buttons.emplace_back(engine::ui::RectTransform::Of(toggleObject));
  auto* label = Ui("2DLabel").AddComponent<engine::ui::Text>();
  sizer->d2d3.emplace_back(label);
  sizer->d2d3TextSize = 21;
  // Anchors and pivot are all at the top left, so the position is that corner's distance from the
  // canvas's top left, with y negative downwards, and the size is taken as given.
  auto place = [this](const char* name, engine::Vector2 at, engine::Vector2 size) {
    auto* rect = engine::ui::RectTransform::Of(Ui(name));
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
  };
  sizer->leftTopPanel = place("LeftTopPanel", {10, -10}, {300, 40});
  sizer->rightTopPanel = place("RightTopPanel", {700, -10}, {200, 40});
  sizer->leftTopLoadingShadow = place("LeftShadow", {0, 0}, {10, 10});
  sizer->rightTopLoadingShadow = place("RightShadow", {0, 0}, {10, 10});
  sizer->topLoadingShadow = place("TopShadow", {0, 0}, {100, 12});
  auto* main = engine::ui::RectTransform::Of(Ui("MainShadow"));
  main->SetAnchorMin({0, 0});
  // The main shadow stretches over its whole parent, so its top edge is measured by the offset
  // from the parent's top.
  main->SetAnchorMax({1, 1});
  sizer->mainLoadingShadow = main;
  // The shadow's top offset is this margin less the 12 high top shadow: -30 - 12 = -42.
  sizer->marginBottom = -30;
  sizer->Set2d3dTextSize();
  EXPECT_EQ(label->fontSize, 21);
  // The new layout moves the toolbar off the centre: the toggles' icons, the shadows.
  sizer->SetPanelNotCenterd();
  EXPECT_TRUE(sizer->topPanelNotCentered);
  EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(icon)->GetSizeDelta().x, 34);
  // The panel was placed 300 wide, so its shadow must be fitted after this change to match the
  // corners compared below.
  EXPECT_FLOAT_EQ(sizer->leftTopPanel->GetSizeDelta().x, 737) << "the left top panel's width off the centre";
  EXPECT_FLOAT_EQ(main->GetOffsetMax().y, -42) << "the margin less the top shadow's height";
  for (const auto& [shadow, panel] : {std::pair{sizer->leftTopLoadingShadow, sizer->leftTopPanel},
                                      std::pair{sizer->rightTopLoadingShadow, sizer->rightTopPanel}}) {
    // Corners in world space are compared, so a shadow matches by where it lies on screen,
    // whatever its own anchors and pivot are.
    engine::Vector3 a[4], b[4];
    shadow->GetWorldCorners(a);
    panel->GetWorldCorners(b);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(a[i].x, b[i].x, 0.01f);
      EXPECT_NEAR(a[i].y, b[i].y, 0.01f);
    }
  }
  // Sized again (the layout switch), the toggles take the off-centre sizes once more, the button
  // size first.
  sizer->widthAndHeightOfButton = 48;
  // The button size of 48 is applied first and the off-centre size of 34 over it. In the other
  // order the icon would end at 48, as it does below once the flag is cleared.
  sizer->ApplyCurrentSize();
  EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(icon)->GetSizeDelta().x, 34);
  sizer->topPanelNotCentered = false;
  sizer->ApplyCurrentSize();
  EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(icon)->GetSizeDelta().x, 48);
}

// The camera panel keeps its place at the right edge unless the head of the right edge's panels
// (the screenshot panel's first section) would reach down over it: a block at the top right (the
// company's logo with its change-company button) pushes that head lower, and the panel goes under it.
TEST_F(ScreenFrame, TheCameraPanelStandsUnderTheHeadOfTheRightEdgesPanels) {
  // The sizer is held as const, so the position must be worked out without changing the layout.
  const TopPanelChangerSize& sizes = *Ui("Sizer").AddComponent<TopPanelChangerSize>();
  struct Case {
    const char* what;
    float width, height, slotTop, y;
  };
  const float gap = kCameraMenuGapUnderHead;
  // The slot's top is given in units of a 1080 high screen, so it is scaled by height / 1080: 184
  // becomes about 153 pixels at a height of 900. A top of 140 still leaves the panel at its usual
  // 24 percent, while 184 pushes it down to just under the head.
  const Case cases[] = {
      {"no block, 1600 x 900", 1600, 900, kRightSlotTop, 900 - 0.24f * 900},
      {"the logo alone, 1600 x 900", 1600, 900, 140, 900 - 0.24f * 900},
      {"the logo and its button, 1600 x 900", 1600, 900, 184, 900 - (184 + kRightSlotHeadHeight + gap) * 900 / 1080},
      {"the logo and its button, 1280 x 720", 1280, 720, 184, 720 - (184 + kRightSlotHeadHeight + gap) * 720 / 1080},
      {"the logo and its button, 1920 x 1080", 1920, 1080, 184, 1080 - (184 + kRightSlotHeadHeight + gap)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last argument is the same scale from layout units to pixels that the expected values are
    // worked out with.
    const engine::Vector3 at = sizes.CameraPanelPosition(c.width, c.height, c.slotTop, c.height / 1080);
    EXPECT_FLOAT_EQ(at.x, c.width - 0.04f * c.width) << "its place across stays";
    EXPECT_NEAR(at.y, c.y, 0.01f);
    // Its top (the pivot) under the head's bottom, in pixels from the top edge.
    EXPECT_GE(c.height - at.y + 0.01f, (c.slotTop + kRightSlotHeadHeight) * c.height / 1080);
  }
}

}  // namespace
