// The screen frame's option panels and small views on their own: the inner panel's items, opened
// height and outside press, the option records, the collapse panel, the camera menu, the two
// layouts, the catalog column's presets, taller catalog rows, the compositions panel, the hot-key
// list and the kit saving.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "editor/tools/HotKeysManager.h"
#include "prices/orders/OrderForm.h"
#include "tests/support/LogCapture.h"
#include "ui/panels/OptionPanels.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "engine/xr/XrPlatform.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/panels/ScreenLayout.h"
#include "ui/panels/ShowVrModeButton.h"
#include "ui/panels/SmallViews.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "ui/panels/UIConfiguration.h"
#include "ui/toolkit/StateButton.h"
#include "ui/toolkit/TooltipItem.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
namespace ui = engine::ui;

// Drives the option panels and small views through a world that is stepped by hand. The fixture
// puts an in-memory settings store, a 1000 by 800 screen and one canvas in place, and the derived
// fixtures hang their widgets under that canvas. A test wires the widgets' public fields itself,
// calls a method or fires an event, steps frames where something animates or reads the mouse, and
// then reads the widgets back. Components that act on being enabled are wired on an inactive
// object first and switched on afterwards.
class Frame : public ::testing::Test {
 protected:
  // The store is static state, so each test starts with a new one and leaves nothing on disk. The
  // camera and the input driver get the same size, so that mouse positions and screen rectangles
  // agree. The canvas comes last because Ui() hangs objects on it.
  Frame() {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    engine::Camera::SetScreenSize(1000, 800);
    drive.SetScreen(1000, 800);
    world.Step(0.02f);
    canvas = SceneObject::Create("OptionsCanvas")->AddComponent<ui::Canvas>();
  }
  // Without a parent the object goes straight under the canvas, so this can only be called once
  // the canvas exists.
  SceneObject& Ui(const std::string& name, SceneObject* parent = nullptr) {
    return ui::CreateUIObject(name, parent ? &parent->GetTransform() : &canvas->GetTransform());
  }
  // Steps at 60 frames a second: Frames(30) is half a second, enough for an opening or closing to
  // finish, and Frames(1) lets a single mouse event be handled.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
  }

  // Members are built in this order and destroyed in reverse, so the world is there before the
  // input driver and outlives it.
  engine::World world;
  engine::InputDriver drive;
  testing_support::LogCapture log;
  ui::Canvas* canvas = nullptr;
};

/* INNER PANEL */

class Inner : public Frame {
 protected:
  // Builds a host that holds the panel and two item templates. The templates sit beside the panel,
  // not in it, and are switched off once wired, because the panel fills itself with clones of
  // them. The panel too starts inactive, which is its closed state.
  Inner() {
    SceneObject& host = Ui("Host");
    SceneObject& panelObject = Ui("Panel", &host);
    auto* rect = ui::RectTransform::Of(panelObject);
    // With both anchors and the pivot at zero, the anchored position places the panel's lower left
    // corner, and a change of height moves only the opposite edge.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    layout = panelObject.AddComponent<ui::VerticalLayoutGroup>();
    layout->spacing = 2;
    // The last two values are the vertical ones: they add 8 + 6 = 14 to the opened height.
    layout->padding = {10, 10, 8, 6};
    group = panelObject.AddComponent<ui::CanvasGroup>();
    inner = host.AddComponent<InnerPanel>();
    inner->panel = rect;
    inner->contentPanel = &panelObject;
    inner->verticalLayout = layout;
    inner->canvasGroup = group;
    inner->anchoredPosition = {100, 100};
    // The height starts at 0 and grows as items are added; the width of 200 is fixed here.
    inner->openedSize = {200, 0};
    SceneObject& button = Ui("ButtonTemplate", &host);
    // The template's height is what one button adds to the opened height. The switch template
    // below is 40 high, so the two kinds can be told apart in the sum.
    ui::RectTransform::Of(button)->SetSizeDelta({200, 30});
    auto* item = button.AddComponent<InnerPanelItemButton>();
    item->button = button.AddComponent<ui::Button>();
    item->text = Ui("Text", &button).AddComponent<ui::Text>();
    button.SetActive(false);
    inner->itemButton = &button;
    SceneObject& switchObject = Ui("SwitchTemplate", &host);
    ui::RectTransform::Of(switchObject)->SetSizeDelta({200, 40});
    auto* sw = switchObject.AddComponent<InnerPanelItemSwitch>();
    sw->toggle = switchObject.AddComponent<ui::Toggle>();
    sw->text = Ui("Text", &switchObject).AddComponent<ui::Text>();
    switchObject.SetActive(false);
    inner->itemSwitch = &switchObject;
    panelObject.SetActive(false);
  }
  // Uses one string as both the key that ContainsButton looks up and the visible text. The action
  // may be empty when a test only needs the item's height.
  InnerPanelOption Button(const std::string& name, std::function<void()> action) {
    InnerPanelOption option;
    option.name = name;
    option.text = name;
    option.action = std::move(action);
    return option;
  }
  InnerPanel* inner = nullptr;
  ui::VerticalLayoutGroup* layout = nullptr;
  ui::CanvasGroup* group = nullptr;
};

TEST_F(Inner, TheOpenedHeightIsTheItemsWithSpacingAndPaddingAndEachItemActsAndCloses) {
  int clicks = 0;
  inner->InitButton(Button("First", [&] { ++clicks; }));
  InnerPanelOption option;
  option.name = "Switch";
  option.text = "Сетка";
  option.isOn = true;
  // Starts as true so that the later false can only come from the switch's callback.
  bool last = true;
  option.booleanAction = [&](bool on) { last = on; };
  inner->InitSwitch(option);
  EXPECT_TRUE(inner->HaveItems());
  EXPECT_TRUE(inner->ContainsButton("First"));
  EXPECT_TRUE(inner->ContainsButton("Switch"));
  EXPECT_FALSE(inner->ContainsButton("Other"));
  // Spacing is counted once for each item, not once for each gap: 30 + 40 for the items, 2 * 2 for
  // spacing and 14 for padding give 88. Counting gaps would give 86.
  EXPECT_FLOAT_EQ(inner->openedSize.y, 30 + 40 + 2 * 2 + 14);

  inner->Show();
  EXPECT_TRUE(inner->Opened());
  Frames(30);
  // The height is animated, so it is compared only after the frames above; right after Show() only
  // the opened flag can be relied on.
  EXPECT_FLOAT_EQ(inner->panel->GetSizeDelta().y, inner->openedSize.y);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  // The items are clones: each drives its own controls.
  auto* sw = inner->items[1]->GetComponent<InnerPanelItemSwitch>();
  ASSERT_NE(sw, nullptr);
  // A clone whose field still pointed at the template's toggle would look right but switch the
  // wrong control, so the toggle's owner is checked by name.
  EXPECT_NE(sw->toggle->GetSceneObject().GetName(), "SwitchTemplate");
  EXPECT_TRUE(sw->IsOn());
  EXPECT_EQ(sw->text->GetText(), "Сетка");
  // Changing the toggle runs the option's booleanAction with the new value, which sets last to
  // false.
  sw->toggle->SetIsOn(false);
  EXPECT_FALSE(last);
  EXPECT_TRUE(inner->Opened()) << "a switch leaves the panel open";
  inner->items[0]->GetComponent<ui::Button>()->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(inner->Opened()) << "a button closes the panel";
  Frames(30);
  // Opened() turns false at once, but the object is checked only after the closing frames, when
  // its height is back to 0.
  EXPECT_FALSE(inner->panel->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(inner->panel->GetSizeDelta().y, 0);
}

// The same two buttons with the layout would come to 60 + 4 + 14 = 78. Without it, spacing and
// padding drop out and 30 + 30 is left.
TEST_F(Inner, WithoutAVerticalLayoutThePanelOpensExactlyItsItemsHigh) {
  inner->verticalLayout = nullptr;
  inner->InitButton(Button("A", {}));
  inner->InitButton(Button("B", {}));
  EXPECT_FLOAT_EQ(inner->openedSize.y, 60);
}

// One click on the opening button reaches the panel twice: the press counts as outside and closes
// it, then the button asks for ShowHide(). The outsideClick flag carries the first event over to
// the second, and ShowHide() uses it up instead of opening the panel again.
TEST_F(Inner, APressOutsideClosesThePanelAndTheOpeningButtonDoesNotReopenIt) {
  inner->InitButton(Button("A", {}));
  inner->Show();
  Frames(30);
  // The panel starts at x = 100 and is 200 wide, so x = 900 is well outside it.
  drive.MoveMouse({900, 700});
  drive.MouseDown(0);
  // The panel notices the press during a world step, so one frame has to pass before the state is
  // read.
  Frames(1);
  EXPECT_FALSE(inner->Opened());
  EXPECT_TRUE(inner->outsideClick);
  drive.MouseUp(0);
  Frames(1);
  // The release landed on the opening button: it asks the panel to show or hide.
  inner->ShowHide();
  EXPECT_FALSE(inner->Opened());
  EXPECT_FALSE(inner->outsideClick);
  Frames(30);
  EXPECT_FALSE(inner->panel->GetSceneObject().ActiveSelf());
  inner->ShowHide();
  EXPECT_TRUE(inner->Opened()) << "the next click opens it again";
  // A press inside leaves it open.
  Frames(30);
  // The rectangle is read after the opening has finished, because it grows with the height; 5
  // units in from its corner is then surely inside.
  const engine::Rect r = inner->panel->GetScreenRect();
  drive.MoveMouse({r.x + 5, r.y + 5});
  drive.MouseDown(0);
  Frames(1);
  EXPECT_TRUE(inner->Opened());
  drive.MouseUp(0);
}

/* OPTIONS */

TEST_F(Frame, AnOptionTakesNameTextAndStatesFromTheButtonItStandsFor) {
  // The option has no name or text of its own at first, so GetName() falls back to the button
  // object's name and GetText() to its tooltip.
  SceneObject& o = Ui("WallsButton");
  auto* state = o.AddComponent<StateButton>();
  for (const char* text : {"Срез", "Скрыты", "Целиком"}) {
    auto s = std::make_shared<StateButtonDescription>();
    s->text = text;
    state->states.push_back(s);
  }
  state->SetVisiualState(2);
  o.AddComponent<TooltipItem>()->text = "Стены";
  InnerPanelOption option;
  option.sourceStateButton = state;
  // This is the index of the state that counts as on. Three states are used so that on can be 2,
  // which shows that off is then 0 and not simply the state before it.
  option.StateButtonOn = 2;
  EXPECT_EQ(option.GetName(), "WallsButton");
  EXPECT_EQ(option.GetText(), "Стены");
  EXPECT_TRUE(option.SourceStateButtonIsOn());
  EXPECT_EQ(option.GetStateButtonTextOn(), "Целиком");
  EXPECT_EQ(option.GetStateButtomTextOff(), "Срез") << "off is state 0 when on is not 0";
  option.SetStateButton(false);
  EXPECT_EQ(state->CurrentStateIndex(), 0);
  option.SetStateButton(true);
  EXPECT_EQ(state->CurrentStateIndex(), 2);
  // With on at 0, off cannot be 0 as well, so SetStateButton(false) has to pick state 1.
  option.StateButtonOn = 0;
  option.SetStateButton(false);
  EXPECT_EQ(state->CurrentStateIndex(), 1) << "off is state 1 when on is 0";
  // The option's own name and text win over the button's once they are set.
  option.name = "Own";
  option.text = "Свой";
  EXPECT_EQ(option.GetName(), "Own");
  EXPECT_EQ(option.GetText(), "Свой");
  // An option with no source button has no event to offer, so a caller has to expect null.
  EXPECT_EQ(InnerPanelOption{}.SourceToggleButtonEvent(), nullptr);
}

TEST_F(Inner, TheCollapsePanelHidesTheButtonsItsOptionsStandForAndAddsEachNameOnce) {
  SceneObject& source = Ui("GridButton");
  auto* state = source.AddComponent<StateButton>();
  // Two states are the least a switch needs: one for on and one for off.
  state->states = {std::make_shared<StateButtonDescription>(), std::make_shared<StateButtonDescription>()};
  auto* collapse = Ui("Collapse").AddComponent<CollapsPanel>();
  collapse->innerPanel = inner;
  InnerPanelOption grid;
  grid.sourceStateButton = state;
  // The toggle flag selects the kind of item: this option becomes a switch, while the one made by
  // Button() below becomes a button.
  grid.isToggle = true;
  collapse->innerPanelOptions.push_back(grid);
  collapse->innerPanelOptions.push_back(Button("Screenshot", {}));
  collapse->InitPanelButtons();
  // The second call finds both names already in the panel and adds nothing, so the count stays at
  // 2 and the items keep the order of the options.
  collapse->InitPanelButtons();
  EXPECT_FALSE(source.ActiveSelf()) << "the item takes the button's place";
  EXPECT_EQ(inner->items.size(), 2u);
  EXPECT_TRUE(collapse->IsButtonInPanel("GridButton"));
  EXPECT_TRUE(collapse->IsButtonInPanel("Screenshot"));
  EXPECT_NE(inner->items[0]->GetComponent<InnerPanelItemSwitch>(), nullptr);
  collapse->ShowPanel();
  EXPECT_TRUE(inner->Opened());
  // ShowPanel() works as a toggle: called on an open panel, it closes it.
  collapse->ShowPanel();
  EXPECT_FALSE(inner->Opened());
  collapse->optionNames = {"Сетка"};
  collapse->AddSpaceToOptionNames();
  // The padding is 24 spaces put after the name, so the stored string is no longer equal to the
  // plain one.
  EXPECT_EQ(collapse->optionNames[0], "Сетка" + std::string(24, ' '));
  // This panel has no inner panel assigned; the lookup answers false instead of needing one.
  auto* empty = Ui("Empty").AddComponent<CollapsPanel>();
  EXPECT_FALSE(empty->IsButtonInPanel("Screenshot"));
}

TEST_F(Inner, TheLegacySetHasTheProjectButtonAndTheGridAndSubstrateSwitches) {
  auto* collapse = Ui("Collapse").AddComponent<CollapsPanel>();
  collapse->innerPanel = inner;
  int opened = 0;
  // The project item has no action of its own and calls this hook, which is how the test counts
  // the click.
  collapse->openCurrentProject = [&] { ++opened; };
  collapse->InitPanelButtonsLegacy();
  collapse->InitPanelButtonsLegacy();
  ASSERT_EQ(inner->items.size(), 3u);
  EXPECT_TRUE(inner->ContainsButton("Сетка"));
  EXPECT_TRUE(inner->ContainsButton("Подложка"));
  EXPECT_TRUE(inner->ContainsButton("Текущий проект"));
  // The item is looked up by its name, so the test does not depend on the order in which the
  // legacy set is built.
  for (const auto& item : inner->items)
    if (item->GetName() == "Текущий проект") item->GetComponent<ui::Button>()->onClick.Invoke();
  EXPECT_EQ(opened, 1);
}

/* CAMERA MENU */

class NoVrViewer : public engine::xr::IVrViewerSdk {
 public:
  // An idle viewer that answers no to each question. The menus only need a viewer to be
  // registered, so nothing here has to work.
  bool DeviceParamsChanged() override { return false; }
  void ReloadDeviceParams() override {}
  bool IsCloseButtonPressed() override { return false; }
  bool IsGearButtonPressed() override { return false; }
  void ScanDeviceParams() override {}
  void UpdateScreenParams() override {}
};

TEST_F(Frame, TheCameraMenuOffersVrOnlyWithAViewerOnTheDeviceAndFullScreenWhenAsked) {
  SceneObject& menu = Ui("CameraMenu");
  // The menu stays inactive while its fields are filled, because it decides about the VR button at
  // the moment it is enabled and needs vrButton set by then.
  menu.SetActive(false);
  SceneObject& vr = Ui("VrModeButton", &menu);
  SceneObject& full = Ui("FullscreenButton", &menu);
  vr.SetActive(false);
  full.SetActive(false);
  auto* expand = menu.AddComponent<ExpandAnimationPanel>();
  expand->vrButton = &vr;
  expand->fullscreenButton = &full;
  menu.SetActive(true);
  EXPECT_FALSE(vr.ActiveSelf()) << "no viewer: the mode could neither draw nor be left";
  EXPECT_FALSE(full.ActiveSelf());
  expand->SetActiveFullscreenButton();
  EXPECT_TRUE(full.ActiveSelf());
  NoVrViewer viewer;
  // The platform keeps a pointer to this local object, so it has to be cleared before the test
  // ends. Clearing it ahead of the check is fine, since the button's state was settled when the
  // menu was enabled.
  engine::xr::XrPlatform::SetVrViewer(&viewer);
  menu.SetActive(false);
  menu.SetActive(true);
  engine::xr::XrPlatform::SetVrViewer(nullptr);
  EXPECT_TRUE(vr.ActiveSelf()) << "shown each time the menu is enabled";
}

TEST_F(Frame, TheVrModeButtonShowsWhenItsComponentIsEnabledOnlyWhereAViewerCanBeEntered) {
  SceneObject& menu = Ui("CameraMenu");
  menu.SetActive(false);
  SceneObject& vr = Ui("VrModeButton", &menu);
  vr.SetActive(false);
  menu.AddComponent<ShowVrModeButton>()->vrModeButton = &vr;
  menu.SetActive(true);
  EXPECT_FALSE(vr.ActiveSelf()) << "a desktop without a viewer: the button stays hidden";
  NoVrViewer viewer;
  engine::xr::XrPlatform::SetVrViewer(&viewer);
  // Registering a viewer does not change a menu that is already enabled; switching it off and on
  // makes it look again.
  menu.SetActive(false);
  menu.SetActive(true);
  EXPECT_TRUE(vr.ActiveSelf()) << "shown each time it is enabled";
  engine::xr::XrPlatform::SetVrViewer(nullptr);
  menu.SetActive(false);
  menu.SetActive(true);
  EXPECT_FALSE(vr.ActiveSelf()) << "the viewer gone, the button hidden again";
}

TEST_F(Frame, TheCameraMenuGrowsOnItsHandleAndItsItemsWaitForASelection) {
  SceneObject& menu = Ui("CameraMenu");
  menu.SetActive(false);
  auto* rect = ui::RectTransform::Of(menu);
  rect->SetSizeDelta({200, 30});
  auto* handle = Ui("Handle", &menu).AddComponent<CameraMenuHandleImage>();
  auto* item = Ui("Item", &menu).AddComponent<ui::Button>();
  auto* expand = menu.AddComponent<ExpandAnimationPanel>();
  expand->cameraMenuHandleImage = handle;
  expand->panel = rect;
  // Closed and opened sizes are heights. The rectangle starts at the closed height, so the first
  // click on the handle has somewhere to grow to.
  expand->closedSize = 30;
  expand->openedSize = 90;
  expand->items.emplace_back(item);
  menu.SetActive(true);
  handle->onClick.Invoke();
  EXPECT_TRUE(expand->IsOpened());
  // Forty frames are two thirds of a second, enough for the height to reach its end value exactly.
  Frames(40);
  EXPECT_FLOAT_EQ(rect->GetSizeDelta().y, 90);
  EXPECT_FLOAT_EQ(rect->GetSizeDelta().x, 200) << "only the height changes";
  handle->onClick.Invoke();
  Frames(40);
  EXPECT_FLOAT_EQ(rect->GetSizeDelta().y, 30);
  expand->SetEnabledCameraItem(true);
  EXPECT_TRUE(item->GetInteractable());
  expand->SetEnabledCameraItem(false);
  EXPECT_FALSE(item->GetInteractable());
  // Disabled, it no longer follows its handle.
  expand->SetEnabled(false);
  handle->onClick.Invoke();
  EXPECT_FALSE(expand->IsOpened());
}

/* LAYOUTS */

class Layouts : public Frame {
 protected:
  // Gives the form, the title and the configuration separate widgets for the same role, so that
  // comparing pointers tells which layout is in force. The old and new order number inputs are
  // distinct for the same reason.
  Layouts() {
    quick = Ui("Quick").AddComponent<QuickButtonsPanel>();
    quick->m_settingsButton = &Ui("Settings");
    top = Ui("Top").AddComponent<TopPanelButtonsManager>();
    for (const char* name : {"PriceButton", "SubstrateButton"}) {
      SceneObject& b = Ui(name, &top->GetSceneObject());
      // Both lists refer to the same two objects, so a button taken out for the new layout is
      // shared by the desktop and the mobile set.
      top->topButtons.emplace_back(&b);
      top->mobileTopButtons.emplace_back(&b);
    }
    // The lookup goes by name, so it has to follow the loop that creates the button.
    top->substrateButtonGO = SceneObject::Find("SubstrateButton");
    top->authorizationButton = &Ui("Authorization");
    top->orderButton = &Ui("Order");
    top->verticalWallsButtons = &Ui("WallsColumn");
    top->editWallsButtonsRow = &Ui("WallsRow");
    title = Ui("Title").AddComponent<RightPanelTitle>();
    title->nonEditableName = Ui("OldName").AddComponent<ui::Text>();
    form = Ui("Form").AddComponent<OrderForm>();
    form->orderNumber = Input("FormNumber");
    config = Ui("Config").AddComponent<UIConfiguration>();
    config->quickButtonsPanel = quick;
    config->topPanelButtonsManager = top;
    config->rightPanelTitle = title;
    config->nonEditableName = Ui("NewName").AddComponent<ui::Text>();
    config->orderForm = form;
    config->orderNumber = Input("NewNumber");
    config->oldOrderNumber = Input("OldNumber");
    config->newUSerProfilePanel = &Ui("Profile");
    auto* sizes = Ui("Sizes").AddComponent<TopPanelChangerSize>();
    sizes->contextMenuPanel = ui::RectTransform::Of(Ui("ContextPanel"));
    config->topPanelChangerSize = sizes;
  }
  // The text component is wired as a child because the tests read the field back through
  // GetText().
  ui::InputField* Input(const std::string& name) {
    SceneObject& o = Ui(name);
    auto* input = o.AddComponent<ui::InputField>();
    input->textComponent = Ui("Text", &o).AddComponent<ui::Text>();
    return input;
  }
  QuickButtonsPanel* quick = nullptr;
  TopPanelButtonsManager* top = nullptr;
  RightPanelTitle* title = nullptr;
  OrderForm* form = nullptr;
  UIConfiguration* config = nullptr;
};

TEST_F(Layouts, TheNewLayoutSwitchesOnceAndTheOldOneRestoresAllButTheTitle) {
  config->SetNewUIActive();
  EXPECT_TRUE(config->newUIactivated);
  EXPECT_FALSE(quick->m_settingsButton->ActiveSelf());
  EXPECT_TRUE(top->authorizationButton->ActiveSelf());
  EXPECT_FALSE(top->orderButton->ActiveSelf());
  EXPECT_TRUE(top->verticalWallsButtons->ActiveSelf());
  EXPECT_FALSE(top->editWallsButtonsRow->ActiveSelf());
  EXPECT_EQ(top->Find("PriceButton"), nullptr) << "the new menu has no price button, for good";
  EXPECT_EQ(title->nonEditableName.Get(), config->nonEditableName.Get());
  EXPECT_EQ(form->externalOrderNumberInput.Get(), config->orderNumber.Get());
  EXPECT_TRUE(config->newUSerProfilePanel->ActiveSelf());
  EXPECT_FLOAT_EQ(config->topPanelChangerSize->contextMenuPanel->GetOffsetMin().x, -1700);
  // The typed number is the form's.
  config->orderNumber->onEndEdit.Invoke("17");
  EXPECT_EQ(form->orderNumber->GetText(), "17");

  // A second switch changes nothing.
  quick->m_settingsButton->SetActive(true);
  config->SetNewUIActive();
  EXPECT_TRUE(quick->m_settingsButton->ActiveSelf());

  config->SetOldUIActive();
  EXPECT_FALSE(config->newUIactivated);
  EXPECT_TRUE(quick->m_settingsButton->ActiveSelf());
  EXPECT_FALSE(top->authorizationButton->ActiveSelf());
  EXPECT_TRUE(top->orderButton->ActiveSelf());
  EXPECT_FALSE(top->verticalWallsButtons->ActiveSelf());
  EXPECT_TRUE(top->editWallsButtonsRow->ActiveSelf());
  EXPECT_EQ(form->externalOrderNumberInput.Get(), config->oldOrderNumber.Get());
  EXPECT_FALSE(config->newUSerProfilePanel->ActiveSelf());
  EXPECT_FLOAT_EQ(config->topPanelChangerSize->contextMenuPanel->GetOffsetMin().x, -1410);
  EXPECT_EQ(title->nonEditableName.Get(), config->nonEditableName.Get()) << "the title widgets stay";
  // The form writes to whichever input it was last given, so after the switch back the number
  // lands in the old layout's field.
  form->CopyOrderNumberToExternalInput("42");
  EXPECT_EQ(config->oldOrderNumber->GetText(), "42");
}

// None of the widget fields are set here, so both switches have to pass over each missing one and
// still keep the flag right.
TEST_F(Layouts, AnEmptyConfigurationSwitchesWithoutWidgets) {
  auto* bare = Ui("Bare").AddComponent<UIConfiguration>();
  bare->SetNewUIActive();
  bare->SetOldUIActive();
  EXPECT_FALSE(bare->newUIactivated);
}

/* THE CATALOG COLUMN */

class LeftPanel : public Frame {
 protected:
  // The widgets start with values that differ from both presets, such as a width of 300 against
  // 320 and 400, so a size that was not applied is noticed.
  LeftPanel() {
    manager = Ui("Manager").AddComponent<UILeftPanelSizeManager>();
    manager->leftPanel = ui::RectTransform::Of(Ui("Column"));
    manager->leftPanel->SetSizeDelta({300, 700});
    manager->catalogItem = Ui("CatalogRow").AddComponent<ui::LayoutElement>();
    manager->catalogItem->preferredHeight = 40;
    manager->furnitureElementsGroup = Ui("Grid").AddComponent<ui::GridLayoutGroup>();
    manager->catalogTitleSection = ui::RectTransform::Of(Ui("TitleSection"));
    manager->undoRedoSection = ui::RectTransform::Of(Ui("UndoRedo"));
    manager->undoRedoSection->SetSizeDelta({120, 30});
    manager->catalogCategoryItem = ui::RectTransform::Of(Ui("Category"));
    manager->catalogCategoriesLayout = Ui("Categories").AddComponent<ui::VerticalLayoutGroup>();
    manager->catalogCategoryPanel = Ui("CategoryPanel").AddComponent<ui::VerticalLayoutGroup>();
    UILeftPanelSizeConfigEntity without;
    without.leftPanelSizeType = LeftPanelSizeType::WhithoutCategories;
    without.leftPanelWidth = 320;
    without.leftPanelOffsetPosition = 4;
    without.furnitureItemWidth = 140;
    without.furnitureItemHeight = 160;
    without.catalogItemHeight = 48;
    without.undoRedoSectionWidth = 150;
    without.undoRedoPosX = 12;
    // The second preset is a copy with a few fields changed, so both share the plain row height of
    // 48 and the undo section width of 150.
    UILeftPanelSizeConfigEntity with = without;
    with.leftPanelSizeType = LeftPanelSizeType::WithCategories;
    with.leftPanelWidth = 400;
    with.catalogsCategoryHeightWithText = 72;
    with.catalogsCategoryTopPaddingWithText = 9;
    // The order matters to the tests that change presets by position: index 0 is without
    // categories, index 1 with them.
    manager->uiLeftPanelSizeConfig.uILeftPanelSizeConfigEntity = {without, with};
  }
  UILeftPanelSizeManager* manager = nullptr;
};

TEST_F(LeftPanel, ThePresetOfTheColumnsStateSizesItsWidgets) {
  manager->SetSizeWithoutCatalogCategoriesPanel();
  EXPECT_FLOAT_EQ(manager->leftPanel->GetSizeDelta().x, 320);
  EXPECT_FLOAT_EQ(manager->leftPanel->GetAnchoredPosition().x, 4);
  EXPECT_FLOAT_EQ(manager->furnitureElementsGroup->cellSize.x, 140);
  EXPECT_FLOAT_EQ(manager->furnitureElementsGroup->cellSize.y, 160);
  EXPECT_FLOAT_EQ(manager->catalogItem->preferredHeight, 48);
  EXPECT_FLOAT_EQ(manager->undoRedoSection->GetSizeDelta().x, 150);
  // The argument asks for the variant with text: the row height then comes from the titled height,
  // 72, instead of the plain 48. Passing false brings 48 back.
  manager->SetSizeWithCatalogCategoriesPanel(true);
  EXPECT_FLOAT_EQ(manager->leftPanel->GetSizeDelta().x, 400);
  EXPECT_FLOAT_EQ(manager->catalogItem->preferredHeight, 72) << "the titled variant";
  EXPECT_FLOAT_EQ(manager->catalogCategoryItem->GetSizeDelta().y, 72);
  EXPECT_FLOAT_EQ(manager->catalogCategoriesLayout->padding.top, 9);
  manager->SetSizeWithCatalogCategoriesPanel(false);
  EXPECT_FLOAT_EQ(manager->catalogItem->preferredHeight, 48);
}

TEST_F(LeftPanel, AMissingPresetOrAZeroTitledHeightLeavesTheWidgetsAndAHiddenTitleKeepsTheUndoSection) {
  // A titled height of 0 means the preset has no such variant, so the plain row height is used
  // even though text was asked for.
  manager->uiLeftPanelSizeConfig.uILeftPanelSizeConfigEntity[1].catalogsCategoryHeightWithText = 0;
  manager->SetSizeWithCatalogCategoriesPanel(true);
  EXPECT_FLOAT_EQ(manager->catalogItem->preferredHeight, 48) << "no titled variant";
  manager->uiLeftPanelSizeConfig.uILeftPanelSizeConfigEntity.erase(
      manager->uiLeftPanelSizeConfig.uILeftPanelSizeConfigEntity.begin());
  // The call above set the width to 400. It is put back to 300 so that the check below shows a
  // missing preset leaving the column alone.
  manager->leftPanel->SetSizeDelta({300, 700});
  EXPECT_FALSE(manager->ApplySize(LeftPanelSizeType::WhithoutCategories));
  manager->SetSizeWithoutCatalogCategoriesPanel();
  EXPECT_FLOAT_EQ(manager->leftPanel->GetSizeDelta().x, 300);
  // The preset would make this section 150 wide. With the title section hidden that step is
  // skipped, and the 120 set here has to survive.
  manager->undoRedoSection->SetSizeDelta({120, 30});
  manager->catalogTitleSection->GetSceneObject().SetActive(false);
  manager->SetSizeWithCatalogCategoriesPanel(false);
  EXPECT_FLOAT_EQ(manager->undoRedoSection->GetSizeDelta().x, 120);
}

TEST_F(LeftPanel, SavingReadsTheWidgetsBackIntoThePresetToSave) {
  // Saving writes to the preset of this type, whatever preset was applied last.
  manager->typeToSave = LeftPanelSizeType::WithCategories;
  manager->leftPanel->SetSizeDelta({333, 700});
  manager->catalogItem->preferredHeight = 55;
  manager->SaveCurrentSizeSettings();
  const UILeftPanelSizeConfigEntity* saved = manager->uiLeftPanelSizeConfig.GetConfig(LeftPanelSizeType::WithCategories);
  ASSERT_NE(saved, nullptr);
  EXPECT_FLOAT_EQ(saved->leftPanelWidth, 333);
  EXPECT_FLOAT_EQ(saved->catalogItemHeight, 55);
  // The row height is saved only as the plain height, 55; the titled height is not derived from it
  // and stays 72.
  EXPECT_FLOAT_EQ(saved->catalogsCategoryHeightWithText, 72) << "the other fields keep their values";
}

TEST_F(Frame, ACatalogRowIsTallerWhileEnabledAndGetsItsHeightBack) {
  SceneObject& row = Ui("Row");
  // The old height is recorded on enabling, so the element must hold its 40 before the row is
  // switched on. Disabling writes that 40 back.
  row.SetActive(false);
  auto* element = row.AddComponent<ui::LayoutElement>();
  element->preferredHeight = 40;
  auto* taller = row.AddComponent<IncrementCatalogElements>();
  taller->itemHeight = 64;
  row.SetActive(true);
  EXPECT_FLOAT_EQ(element->preferredHeight, 64);
  EXPECT_FLOAT_EQ(taller->olditemHeigt, 40);
  row.SetActive(false);
  EXPECT_FLOAT_EQ(element->preferredHeight, 40);
}

/* SMALL VIEWS */

TEST_F(Frame, TheCompositionsPanelHidesWithoutALoaderAndAnEmptyListSelectsNothing) {
  SceneObject& o = Ui("Compositions");
  auto* panel = o.AddComponent<CompositionLoaderPanel>();
  panel->compositionsDropdown = Ui("Dropdown", &o).AddComponent<ui::Dropdown>();
  panel->saveCompositionToFile = Ui("ToFile", &o).AddComponent<ui::Button>();
  panel->SetCompositionLoader(nullptr);
  EXPECT_FALSE(o.ActiveSelf());
  std::vector<std::string> selected, deleted;
  int saved = 0, listed = 0;
  panel->onSelectComposition = [&](const std::string& n) { selected.push_back(n); };
  panel->onDeleteComposition = [&](const std::string& n) { deleted.push_back(n); };
  panel->onSaveCompositionToPlayerPrefs = [&] { ++saved; };
  panel->onUpdateCompositionsList = [&] { ++listed; };
  // The dropdown has no entries yet, so there is no name to pass on and neither callback may run.
  panel->OnSelectComposition();
  panel->OnDeleteComposition();
  EXPECT_TRUE(selected.empty());
  EXPECT_TRUE(deleted.empty());
  panel->FillCompsotionsDropdown({"Угловая", "Прямая"});
  // Moves the selection to the second entry without raising the change event, so the single
  // recorded name comes from the explicit call below.
  panel->compositionsDropdown->SetValueWithoutNotify(1);
  panel->OnSelectComposition();
  panel->OnDeleteComposition();
  EXPECT_EQ(selected, std::vector<std::string>{"Прямая"});
  EXPECT_EQ(deleted, std::vector<std::string>{"Прямая"});
  panel->OnSaveCompositionToPlayerPrefs();
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(listed, 1) << "saving refreshes the list";
  panel->Show();
  EXPECT_TRUE(o.ActiveSelf());
  // Show() brings the panel back but hides the button for saving to a file.
  EXPECT_FALSE(panel->saveCompositionToFile->GetSceneObject().ActiveSelf());
}

TEST_F(Frame, TheHotKeyListShowsEveryBindingInOrderWithADashBeforeItsDescription) {
  SceneObject& window = Ui("HotKeys");
  SceneObject& templ = Ui("Item", &window);
  auto* item = templ.AddComponent<HotKeyItem>();
  item->_title = Ui("Title", &templ).AddComponent<ui::Text>();
  item->_description = Ui("Description", &templ).AddComponent<ui::Text>();
  templ.SetActive(false);
  auto* panel = window.AddComponent<HotKeysPanel>();
  panel->_hotKeyItemPrefab = &templ;
  // The clones go into a separate list object, while the template stays inactive outside it.
  panel->_container = &Ui("List", &window);
  std::vector<HotKeyEvent> keys(2);
  keys[0].name = "Влево";
  keys[0].description = "Сдвинуть объект влево";
  // This binding is left without a description, so only the dash that is put before each
  // description remains.
  keys[1].name = "Пусто";
  panel->FillItems(keys);
  ASSERT_EQ(panel->_items.size(), 2u);
  EXPECT_EQ(panel->_items[0]->_title->GetText(), "Влево");
  EXPECT_EQ(panel->_items[0]->_description->GetText(), "-Сдвинуть объект влево");
  EXPECT_EQ(panel->_items[1]->_description->GetText(), "-") << "an empty description shows a dash";
  EXPECT_EQ(item->_title->GetText(), "") << "the template stays as it was";
  auto* controller = window.AddComponent<HotKeysController>();
  controller->hotKeysPanel = panel;
  // The controller takes its bindings from a manager. With none in the world it leaves the panel's
  // two items as they are, neither clearing nor adding.
  controller->Fill();
  EXPECT_EQ(panel->_items.size(), 2u) << "no manager: nothing more";
}

TEST_F(Frame, SavingAKitWithoutAnEditorStoresNothing) {
  auto* save = Ui("Save").AddComponent<SaveObjectPanel>();
  // The result reports whether something was stored, so with no editor to take the object from it
  // has to be false.
  EXPECT_FALSE(save->OnSaveCurrentComplexObject());
}

}  // namespace
