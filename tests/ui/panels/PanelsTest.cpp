// The editor panels on their own: the two panel slots, the size and vector inputs by size type,
// the transform panel's tab rule, the bottom value panels, the number and area texts, the room
// template settings and the template popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "furniture/FurnitureController.h"
#include "materials/MaterialsPanel.h"
#include "ui/catalog/AdditionalPartsInstaller.h"
#include "ui/catalog/FurnitureMaterialsPanel.h"
#include "catalog/model/Furniture.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "prices/OrderInformation.h"
#include "prices/model/IFurnitureCalculator.h"
#include "ui/panels/RoomsPanelController.h"
#include "tests/support/LogCapture.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/BottomValuePanels.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/RightPanelManager.h"
#include "ui/panels/RoomTeplateSettingsController.h"
#include "ui/panels/SelectedObjectPanels.h"
#include "ui/panels/TemplateSelection.h"
#include "ui/panels/TransformPanel.h"
#include "ui/panels/TransformParamsValues.h"
#include "ui/panels/WallRoomPanels.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// A panel that counts what the slots ask of it.
class CountingPanel : public SlotPanel {
 public:
  // Both counters go up on each call, repeats included, so a panel that is already visible and is
  // shown again reads 2.
  int shown = 0, hidden = 0;
  // The slots read this through GetPanelName, and the bottom slot picks its title by it, so the
  // name given to a test panel matters.
  std::string name = "Counting";
  // Counts first and then runs the base method, so the object's real active state changes too and
  // tests can check both the count and ActiveSelf.
  void Show() override {
    ++shown;
    SlotPanel::Show();
  }
  void Hide() override {
    ++hidden;
    SlotPanel::Hide();
  }
  std::string GetPanelName() override { return name; }
};

// Every test gets its own world, settings store and canvas. The world and the log are members, so
// they exist before the constructor body creates the first scene object, and the world is
// destroyed after the log.
class Panels : public ::testing::Test {
 protected:
  Panels() {
    // A fresh store in memory for each test: a key written by one test can't be read by the next,
    // and nothing is saved to disk.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    world.Step(0.02f);
    canvas = SceneObject::Create("PanelsTestCanvas")->AddComponent<engine::ui::Canvas>();
  }
  // Without a parent the object hangs from the fixture's canvas, so the widgets of a test sit in
  // one canvas tree.
  SceneObject& Ui(const std::string& name, SceneObject* parent = nullptr) {
    return engine::ui::CreateUIObject(name, parent ? &parent->GetTransform() : &canvas->GetTransform());
  }
  // Gives the object and the component the same name. A panel meant for a bottom slot takes the
  // slot's object as parent, since the place of the title depends on the two being siblings.
  CountingPanel& Panel(const std::string& name, SceneObject* parent = nullptr) {
    auto* p = Ui(name, parent).AddComponent<CountingPanel>();
    p->name = name;
    return *p;
  }
  // Builds by hand the three forms one axis can take: a typed field, a list and a fixed text. The
  // input switches between them, and IsField, IsFixed and IsList tell which one is on.
  SizeValueInput& Input(SceneObject& parent, const std::string& name) {
    SceneObject& root = Ui(name, &parent);
    auto* input = root.AddComponent<SizeValueInput>();
    input->input = Ui("Input", &root).AddComponent<engine::ui::InputField>();
    // The list gets a root object of its own because the input turns that root on and off, not the
    // dropdown; IsList reads the same root.
    SceneObject& listRoot = Ui("DropdownRoot", &root);
    input->dropdownRoot = &listRoot;
    input->dropdown = Ui("Dropdown", &listRoot).AddComponent<engine::ui::Dropdown>();
    input->fixedSize = &Ui("Fixed", &root);
    // The label is a child of the fixed object, so it disappears together with it.
    input->fixedSizeText = Ui("Label", input->fixedSize.Get()).AddComponent<engine::ui::Text>();
    return *input;
  }
  // With variants false paramsVariants stays unset, as for a position or rotation, which has no
  // list of ready sizes.
  TransformParamsValues& Group(const std::string& name, bool variants = true) {
    SceneObject& root = Ui(name);
    auto* group = root.AddComponent<TransformParamsValues>();
    group->xInput = &Input(root, "X");
    group->yInput = &Input(root, "Y");
    group->zInput = &Input(root, "Z");
    if (variants) group->paramsVariants = Ui("Variants", &Ui("VariantsRoot", &root)).AddComponent<engine::ui::Dropdown>();
    return *group;
  }
  // ActiveSelf is the object's own flag, without regard to its parents, so these three helpers
  // also answer for an input inside a hidden group.
  static bool IsField(const SizeValueInput& in) { return in.input->GetSceneObject().ActiveSelf(); }
  static bool IsFixed(const SizeValueInput& in) { return in.fixedSize->ActiveSelf(); }
  static bool IsList(const SizeValueInput& in) { return in.dropdownRoot->ActiveSelf(); }

  engine::World world;
  testing_support::LogCapture log;
  // Set in the constructor body and not owned here: the canvas is a component of a scene object,
  // and the fixture does not delete it.
  engine::ui::Canvas* canvas = nullptr;
};

/* SLOTS */

TEST_F(Panels, TheRightSlotKeepsOnePanelAndTheOneBefore) {
  auto* slot = SceneObject::Create("Right")->AddComponent<RightPanelManager>();
  CountingPanel& a = Panel("A");
  CountingPanel& b = Panel("B");
  slot->ShowCurrentPanel(&a);
  slot->ShowCurrentPanel(&a);  // the current one again: not hidden, its own previous panel
  EXPECT_EQ(a.hidden, 0);
  EXPECT_EQ(a.shown, 2);
  // Showing A a second time records A as its own predecessor. Showing B next also leaves A as the
  // previous panel, which is what ShowPreviousPanel goes back to below.
  EXPECT_TRUE(slot->previousPanel.Is(&a));
  slot->ShowCurrentPanel(&b);
  EXPECT_EQ(a.hidden, 1);
  EXPECT_TRUE(slot->IsCurrentPanel(&b));
  EXPECT_TRUE(slot->IsCurrentPanelActive());
  slot->ShowPreviousPanel();
  EXPECT_TRUE(slot->IsCurrentPanel(&a));
  EXPECT_TRUE(a.GetSceneObject().ActiveSelf());
  slot->HideCurrentPanel(&b);  // not current: nothing
  EXPECT_TRUE(a.GetSceneObject().ActiveSelf());
  // Without an argument the call hides whatever is current, here A; with an argument it acts only
  // if that panel is the current one.
  slot->HideCurrentPanel();
  EXPECT_FALSE(slot->IsCurrentPanelActive());
  EXPECT_TRUE(slot->IsCurrentPanel(&a)) << "a hidden panel stays recorded";
  // A destroyed panel is none.
  engine::Object::DestroyImmediate(&a.GetSceneObject());
  // The slot's reference reads as empty once the object is destroyed, though nobody told the slot
  // about it.
  EXPECT_FALSE(slot->currentPanel);
  // No expectation follows: the call only has to return normally while the recorded current panel
  // is gone.
  slot->ShowPreviousPanel();
  auto* empty = SceneObject::Create("Right2")->AddComponent<RightPanelManager>();
  empty->ShowPreviousPanel();  // no previous panel: the slot stays empty
  EXPECT_FALSE(empty->currentPanel);
}

// Needs no fixture, because TitleFor is static and works from the name alone.
TEST(BottomPanelTitles, APanelsTitleIsAPersonsWordsNeverAProgramName) {
  // Three kinds of name: known program names are translated, names already in plain words pass
  // unchanged, and an unknown program name gives an empty title, so it can't appear on screen. An
  // empty name gives an empty title too.
  const std::pair<const char*, const char*> cases[] = {
      {"WallPanel", "Стена"},       {"TransformPanel", "Положение и размер"}, {"PlanBottomPanel", "План"},
      {"Материалы", "Материалы"},   {"Параметры комнаты", "Параметры комнаты"}, {"LightSettingsPanel", ""},
      {"SomeNewPanel", ""},         {"", ""},
  };
  for (const auto& [name, title] : cases) EXPECT_EQ(BottomPanelManager::TitleFor(name), title) << name;
}

TEST_F(Panels, TheBottomSlotTitlesItsPanelAndFallsBackToTheDefaultPanel) {
  SceneObject& slotObject = Ui("Bottom");
  auto* slot = slotObject.AddComponent<BottomPanelManager>();
  slot->title = Ui("Title", &slotObject).AddComponent<engine::ui::Text>();
  CountingPanel& wall = Panel("WallPanel", &slotObject);
  CountingPanel& other = Panel("Other", &slotObject);
  CountingPanel& default2d = Panel("Default2d", &slotObject);
  CountingPanel& default3d = Panel("Default3d", &slotObject);
  // The defaults are handed over as scene objects, and TakeDefaultPanels is called only after both
  // are set.
  slot->defaultPanel2d = &default2d.GetSceneObject();
  slot->defaultPanel3d = &default3d.GetSceneObject();
  slot->TakeDefaultPanels();
  // The view mode is static and outlives a test, so it is set here explicitly instead of relying
  // on what ran before.
  PlanManager::currentViewMode = PlanViewMode::_2D;

  slot->ShowCurrentPanel(&wall);
  EXPECT_EQ(slot->TitleText(), "Стена");
  EXPECT_TRUE(wall.GetSceneObject().ActiveSelf());
  // Hiding a panel that is not current clears the title and leaves the rest.
  slot->HidePanel(&other);
  EXPECT_EQ(slot->TitleText(), "");
  EXPECT_TRUE(slot->currentPanel.Is(&wall));
  // The count, not just visibility, proves that hiding a panel that isn't current doesn't bring
  // the default in.
  EXPECT_EQ(default2d.shown, 0);
  // Hiding the current one brings the 2D default.
  slot->HidePanel(&wall);
  // The current panel and the default are recorded apart: after this hide the first is empty while
  // the second holds the 2D default.
  EXPECT_FALSE(slot->currentPanel);
  EXPECT_TRUE(default2d.GetSceneObject().ActiveSelf());
  EXPECT_TRUE(slot->IsDefaultActivePanel(&default2d));
  // Only the 3D default is the default of the mode, whatever the view.
  EXPECT_TRUE(slot->IsDefaultPanelForThisMode(&default3d));
  EXPECT_FALSE(slot->IsDefaultPanelForThisMode(&default2d));
  // The default that is current is only forgotten.
  slot->SetCurrentPanel(&default3d);
  // Taken just before the call, so the comparison below sees only the hides that this one call
  // makes.
  const int hides = default3d.hidden;
  // False withdraws the default. As the same panel is also the slot's current one, hiding it would
  // close a panel still in use, so only the record is cleared and the hide count stays equal.
  slot->SetCurrentDefaultPanel(&default3d, false);
  EXPECT_FALSE(slot->_currentDefaultPanel);
  EXPECT_EQ(default3d.hidden, hides);
  // In the 3D view the 3D default comes.
  slot->HideCurrentPanel();
  // The mode is read when the default is shown, so it has to change before ShowDefaultPanel.
  PlanManager::currentViewMode = PlanViewMode::_3D;
  slot->ShowDefaultPanel();
  EXPECT_TRUE(default3d.GetSceneObject().ActiveSelf());
  EXPECT_TRUE(slot->IsDefaultActivePanel(&default3d));
  // Puts the shared mode back to 2D for the tests that run later in the same process.
  PlanManager::currentViewMode = PlanViewMode::_2D;
}

// The strip's title line sits right above the shown panel: over a panel at the strip's top it
// stays at the top; over the plan's low row at the strip's foot it comes down with the row instead
// of standing alone over the view.
TEST_F(Panels, TheBottomSlotsTitleSitsRightAboveItsPanel) {
  SceneObject& slotObject = Ui("Bottom");
  engine::ui::RectTransform::Of(slotObject)->SetSizeDelta({560, 150});
  auto* slot = slotObject.AddComponent<BottomPanelManager>();
  // Rectangles hung from the strip's top-left corner, `top` below it, as the strip builds them.
  auto place = [](SceneObject& o, float top, engine::Vector2 size) {
    // Both anchors and the pivot are the top-left corner, so the size delta is the plain size and
    // the position is an offset from that corner. Y points up, hence the minus: 22 below the top
    // is y = -22.
    auto* rect = engine::ui::RectTransform::Of(o);
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({12, -top});
    rect->SetSizeDelta(size);
  };
  SceneObject& titleObject = Ui("Title", &slotObject);
  place(titleObject, 0, {300, 22});
  slot->title = titleObject.AddComponent<engine::ui::Text>();
  CountingPanel& wall = Panel("WallPanel", &slotObject);
  place(wall.GetSceneObject(), 22, {560, 128});
  CountingPanel& plan = Panel("PlanBottomPanel", &slotObject);
  place(plan.GetSceneObject(), 106, {580, 44});
  CountingPanel& tall = Panel("TransformPanel", &slotObject);
  place(tall.GetSceneObject(), 10, {560, 140});
  // Turns the sign back, so the expectations can be written as distances down from the strip's
  // top.
  auto titleTop = [&] { return -engine::ui::RectTransform::Of(titleObject)->GetAnchoredPosition().y; };
  auto titleBottom = [&] { return titleTop() + engine::ui::RectTransform::Of(titleObject)->GetSizeDelta().y; };

  struct Case {
    CountingPanel* panel;
    float top, bottom;  // of the title line, from the strip's top
  };
  // The line's top is the panel's top less the line's height of 22, but not under 0. Wall: 22 - 22
  // = 0. Plan: 106 - 22 = 84, so its foot is at 106. Tall: 10 - 22 = -12, held at 0.
  const Case cases[] = {
      {&wall, 0, 22},
      {&plan, 84, 106},
      {&wall, 0, 22},  // back up with a panel at the top again
      {&tall, 0, 22},  // a panel higher than the line leaves it at the strip's top, not above it
  };
  // One slot goes through all the cases, so their order counts: the third starts with the line
  // down at 84 and shows that it comes back up.
  for (const Case& c : cases) {
    slot->ShowCurrentPanel(c.panel);
    SCOPED_TRACE(c.panel->name);
    EXPECT_FLOAT_EQ(titleTop(), c.top);
    EXPECT_FLOAT_EQ(titleBottom(), c.bottom);
  }
  EXPECT_EQ(slot->TitleText(), "Положение и размер");
  // A panel of another parent leaves the line where it is.
  CountingPanel& stranger = Panel("WallPanel");
  // Its parent is the canvas, not the strip. Its top of 106 would put the line at 84 if the slot
  // did not compare parents; the line stays at the 0 left by the last case.
  place(stranger.GetSceneObject(), 106, {560, 44});
  slot->ShowCurrentPanel(&stranger);
  EXPECT_FLOAT_EQ(titleTop(), 0);
}

TEST_F(Panels, ABottomSlotWithoutDefaultPanelsOnlyActivatesItself) {
  SceneObject& slotObject = Ui("Bottom");
  auto* slot = slotObject.AddComponent<BottomPanelManager>();
  // Switched off first, so that the slot turning itself on can be seen.
  slotObject.SetActive(false);
  slot->ShowDefaultPanel();
  EXPECT_TRUE(slotObject.ActiveSelf());
  // With no default recorded this has nothing to hide and must leave the record empty.
  slot->HideDefatultPanel();
  EXPECT_FALSE(slot->_currentDefaultPanel);
}

/* SIZES */

TEST_F(Panels, ASizeShowsEachAxisByItsType) {
  TransformParamsValues& group = Group("Size");
  // Mind the argument order: the first number goes to Y, the second to X and the third to Z, so
  // this is 0.6 wide, 0.72 high and 0.56 long.
  Size size(0.72f, 0.6f, 0.56f);
  size.typeId = SizeType::CustomSize;
  // 5 is binary 101. With it X and Z show as fixed text and only Y can be typed, although the type
  // is CustomSize.
  size.constraints = static_cast<VectorConstraints>(5);
  group.SetSize(size);
  EXPECT_TRUE(IsFixed(*group.xInput));
  EXPECT_TRUE(IsField(*group.yInput));
  EXPECT_TRUE(IsFixed(*group.zInput));
  EXPECT_FALSE(group.paramsVariants->GetSceneObject().ActiveSelf()) << "no variants, no list";

  size.typeId = SizeType::CustomVariants;
  // The third variant repeats the first on purpose, and all the lengths are 0, to show what goes
  // into the lists of the single axes.
  size.variants = {BaseSize(0.72f, 0.6f, 0), BaseSize(0.8f, 0.4f, 0), BaseSize(0.72f, 0.6f, 0)};
  group.SetSize(size);
  // Each axis list keeps a value once, in the order first met: widths 0.6, 0.4, 0.6 become 0.6,
  // 0.4. Lengths of 0 are left out, so the Z list is empty.
  EXPECT_EQ(group.sizesX, (std::vector<float>{0.6f, 0.4f}));
  EXPECT_EQ(group.sizesY, (std::vector<float>{0.72f, 0.8f}));
  EXPECT_TRUE(group.sizesZ.empty());
  EXPECT_TRUE(IsList(*group.xInput));
  EXPECT_TRUE(IsFixed(*group.zInput)) << "all lengths 0: the current length as fixed text";
  // The value comes from the size itself, 0.56, and not from the variants' zero lengths.
  EXPECT_NEAR(group.zInput->GetCurrentVal(), 0.56f, 1e-6f);
  // Any type with variants shows them: millimetres without units, numbers with them.
  ASSERT_TRUE(group.paramsVariants->GetSceneObject().ActiveSelf());
  // Unlike the axis lists, the list of variants keeps the repeated entry, so an option's index is
  // also the index of its variant.
  ASSERT_EQ(group.paramsVariants->options.size(), 3u);
  // The text puts width before height, the reverse of the constructor: BaseSize(0.72, 0.6, 0)
  // becomes 600, 720, 0 in millimetres.
  EXPECT_EQ(group.paramsVariants->options[0].text, "600x720x0");
  size.typeId = SizeType::FixedVariants;
  size.variants = {BaseSize(0.72f, 0.6f, 0.56f), BaseSize(0.9f, 0.8f, 0.6f)};
  group.SetSize(size, Units::Centimeter);
  // Two options and not five: a new size replaces the options of the one before. The numbers in
  // the texts count from 1.
  ASSERT_EQ(group.paramsVariants->options.size(), 2u);
  EXPECT_EQ(group.paramsVariants->options[0].text, "x1");
  EXPECT_EQ(group.paramsVariants->options[1].text, "x2");
  // The type is still FixedVariants here, so it is the empty vector alone that hides the list.
  size.variants.clear();
  group.SetSize(size);
  EXPECT_FALSE(group.paramsVariants->GetSceneObject().ActiveSelf());
}

TEST_F(Panels, ChoosingAVariantReportsItAndKeepsTheAxesOfTheType) {
  struct Case {
    SizeType type;
    bool editable;
  };
  // A typed and a fixed type go through the same steps; each pass builds a group of its own, so
  // nothing is left over from the pass before.
  for (const Case& c : {Case{SizeType::CustomSize, true}, Case{SizeType::FixedSize, false}}) {
    TransformParamsValues& group = Group("Size");
    Size size(0.72f, 0.6f, 0.56f);
    size.typeId = c.type;
    size.variants = {BaseSize(0.72f, 0.6f, 0.56f), BaseSize(0.9f, 0.8f, 0.6f)};
    std::vector<float> chosen;
    group.SetSize(size);
    // The axis callbacks are null, so choosing a variant has to work without them. They are set
    // after SetSize, which keeps anything reported while the list is filled out of the result.
    group.SetCallbacks(nullptr, nullptr, nullptr, [&chosen](const BaseSize& v) { chosen.push_back(v.width); });
    // Index 1 is BaseSize(0.9, 0.8, 0.6). Its second number is the width, so the report is 0.8,
    // and it comes exactly once.
    group.paramsVariants->SetValue(1);
    EXPECT_EQ(chosen, (std::vector<float>{0.8f}));
    // After the choice the axes must look as the type demands: still typed fields for CustomSize,
    // and still no fields for FixedSize.
    for (SizeValueInput* in : {group.xInput.Get(), group.yInput.Get(), group.zInput.Get()})
      EXPECT_EQ(IsField(*in), c.editable);
  }
}

TEST_F(Panels, AVectorRefreshTellsAChangeAlsoWhileHidden) {
  TransformParamsValues& group = Group("Position", false);
  group.SetVector(1, 2, 3);
  // The return value tells whether something changed; the same three numbers give false.
  EXPECT_FALSE(group.SetVectorIfActive(1, 2, 3));
  group.GetSceneObject().SetActive(false);
  // Being hidden does not stop the comparison or the storing: the new Z gives true once, and the
  // same call right after gives false.
  EXPECT_TRUE(group.SetVectorIfActive(1, 2, 4));
  EXPECT_FALSE(group.SetVectorIfActive(1, 2, 4));
  // 2 leaves only Y in view. These flags hide whole inputs, whereas the constraints in a Size turn
  // an axis into fixed text.
  group.SetContraintsFlags(2);
  EXPECT_FALSE(group.xInput->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(group.yInput->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(group.zInput->GetSceneObject().ActiveSelf());
}

// A size that may not be typed shows as fixed text; the refresh of every frame writes the value
// there (a stored set whose item has no size of its own showed 0 while its box was 2.2 m wide).
TEST_F(Panels, ARefreshedFixedSizeShowsTheNewValueInItsFixedText) {
  TransformParamsValues& group = Group("Size", false);
  Size size;  // no size of its own
  size.typeId = SizeType::FixedSize;
  group.SetSize(size, Units::Millimeter);
  // Handing over axis callbacks must not make a fixed axis editable; the next line checks this
  // before the refresh.
  group.SetCallbacks([](float) {}, [](float) {}, [](float) {}, nullptr);
  ASSERT_TRUE(IsFixed(*group.xInput));
  // The numbers go to X, Y and Z in that order, unlike the Size constructor. In millimetres 2.2007
  // becomes 2200,7 with a decimal comma, while 0.875 and 0.601 become whole numbers without
  // decimals.
  group.SetVectorIfActive(2.2007f, 0.875f, 0.601f, Units::Millimeter);
  const SizeValueInput* axes[3] = {group.xInput.Get(), group.yInput.Get(), group.zInput.Get()};
  const char* shown[3] = {"2200,7", "875", "601"};
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_TRUE(IsFixed(*axes[axis])) << axis;
    // An assertion and not an expectation, since the next line dereferences the text.
    ASSERT_TRUE(axes[axis]->fixedSizeText.Exists()) << axis;
    EXPECT_EQ(axes[axis]->fixedSizeText->GetText(), shown[axis]) << axis;
  }
  // A field that may be typed gets it in its input as before.
  Size custom(0.5f, 0.5f, 0.5f);
  // The same group changes its type, so each axis has to switch from the fixed text to the field.
  custom.typeId = SizeType::CustomSize;
  group.SetSize(custom, Units::Millimeter);
  ASSERT_TRUE(IsField(*group.xInput));
  group.SetVectorIfActive(0.7f, 0.5f, 0.5f, Units::Millimeter);
  EXPECT_EQ(group.xInput->input->GetText(), "700");
}

TEST_F(Panels, TheTabTheGizmoChangesComesForwardNotByClick) {
  SceneObject& root = Ui("Transform");
  auto* panel = root.AddComponent<TransformPanel>();
  panel->scale = &Group("Scale", false);
  panel->position = &Group("Position", false);
  panel->rotation = &Group("Rotation", false);
  std::vector<std::string> events;
  // Each event is the tab plus the flag the callback got: 1 when the tab was opened directly, 0
  // when a changed transform brought it forward.
  panel->SetSelectionCallbacks([&events](bool click) { events.push_back(std::string("move ") + (click ? "1" : "0")); },
                               [&events](bool click) { events.push_back(std::string("scale ") + (click ? "1" : "0")); },
                               [&events](bool click) { events.push_back(std::string("rotate ") + (click ? "1" : "0")); });
  Size size(1, 1, 1);
  panel->SetScale(size, 1, 1, 1, [](float) {}, [](float) {}, [](float) {}, nullptr, Units::Meter);
  // Millimetres are asked for, but the position inputs are expected to stay in metres; the unit
  // passed here does not reach them.
  panel->SetPosition(0, 0, 0, [](float) {}, [](float) {}, [](float) {}, Units::Millimeter);
  panel->SetRotation(0, 0, 0, [](float) {}, [](float) {}, [](float) {}, Units::Degrees);
  EXPECT_EQ(panel->position->xInput->currentUnits, Units::Meter) << "positions stay in metres";
  // Rotation is put in front, so that a later change of position really has to switch the tab.
  panel->ShowRoatation();
  // Drops what the setup reported, so only UpdateTransform's own events count from here.
  events.clear();
  // The nine numbers are scale, position and rotation, three each. They equal what the setters
  // stored above, so no tab may move.
  panel->UpdateTransform(1, 1, 1, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(events.empty()) << "nothing changed";
  // The fourth number is the position's X. Only it differs, so one event comes, for the position
  // tab and with flag 0.
  panel->UpdateTransform(1, 1, 1, 0.5f, 0, 0, 0, 0, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"move 0"}));
  EXPECT_EQ(panel->GetCurrentActivePanel(), panel->position.Get());
  // Opening a tab directly reports 1, even though no pointer was involved in the test.
  panel->ShowScale();
  EXPECT_EQ(events.back(), "scale 1");
  EXPECT_EQ(panel->GetPanelName(), "TransformPanel");
}

/* BOTTOM VALUE PANELS */

TEST_F(Panels, TheWallPanelReportsTheCornerAndAnchorOfItsToggles) {
  SceneObject& root = Ui("Wall");
  auto* wall = root.AddComponent<WallPanel>();
  auto toggle = [this, &root](const char* name) { return Ui(name, &root).AddComponent<engine::ui::Toggle>(); };
  wall->leftCornerToggle = toggle("L");
  wall->rightCornerToggle = toggle("R");
  wall->centerToggle = toggle("C");
  wall->topAnchorToggle = toggle("T");
  wall->centerAnchorToggle = toggle("M");
  wall->bottomAnchorToggle = toggle("B");
  struct Case {
    bool left, right;
    WallLengthAnchor corner;
  };
  // Left is asked before right, so with both on the answer is Left; with neither on it is Center.
  // The cases don't touch the centre toggle, so the answer comes from the other two.
  for (const Case& c : {Case{false, false, WallLengthAnchor::Center}, Case{true, true, WallLengthAnchor::Left},
                        Case{false, true, WallLengthAnchor::Right}}) {
    // Set without notification, so no handler can change another toggle and a pair such as both on
    // can be tested.
    wall->leftCornerToggle->SetIsOnWithoutNotify(c.left);
    wall->rightCornerToggle->SetIsOnWithoutNotify(c.right);
    EXPECT_EQ(wall->SelectedCorner(), c.corner);
  }
  // With the centre and top toggles off the answer is Bottom, without the bottom toggle being set
  // here. The lines below show that top beats bottom and centre beats top.
  wall->centerAnchorToggle->SetIsOnWithoutNotify(false);
  wall->topAnchorToggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(wall->SelectedNodeAnchor(), WallNodeAnchor::Bottom);
  wall->topAnchorToggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(wall->SelectedNodeAnchor(), WallNodeAnchor::Top);
  wall->centerAnchorToggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(wall->SelectedNodeAnchor(), WallNodeAnchor::Center);
  // Typing 60 into the length stores 50.
  wall->length = &Input(root, "Length");
  // Keeps the typed number in the same unit as the limits; otherwise 60 might be converted before
  // it is compared with 50.
  wall->length->ignoreMetrics = true;
  std::vector<float> lengths;
  wall->SetLength(3, {0.1f, 50}, [&lengths](float v) { lengths.push_back(v); }, nullptr);
  // SetText only fills the field; the end of typing is played by invoking onEndEdit, so both steps
  // are needed to imitate a user.
  wall->length->input->SetText("60");
  wall->length->input->onEndEdit.Invoke("60");
  EXPECT_EQ(lengths, (std::vector<float>{50}));
  EXPECT_EQ(wall->GetPanelName(), "WallPanel");
}

TEST_F(Panels, ADimensionInputReadsCommaAndPointAndReportsZeroForNoNumber) {
  SceneObject& root = Ui("Dimension");
  auto* in = root.AddComponent<DimentionInput>();
  in->input = Ui("Input", &root).AddComponent<engine::ui::InputField>();
  in->units = Ui("Units", &root).AddComponent<engine::ui::Text>();
  // Called once the field and the units text are in place and before the first value.
  in->Bind();
  std::vector<float> reported;
  // The value comes in metres and shows in the chosen unit: 1.25 becomes 125 with cm beside it.
  // Limits of {0, 0} mean no limits, as the 125 reported below is not cut down.
  in->SetValue("Ширина", 1.25f, {0, 0}, [&reported](float v) { reported.push_back(v); }, true, Units::Centimeter);
  EXPECT_EQ(in->input->GetText(), "125");
  EXPECT_EQ(in->units->GetText(), "cm");
  struct Case {
    const char* typed;
    float reported;
  };
  // The callback gets the number as typed, in the shown unit: 125 stays 125 and does not become
  // 1.25. Comma and point read alike, and text without a number reports 0 rather than nothing.
  for (const Case& c : {Case{"125", 125}, Case{"1,5", 1.5f}, Case{"1.5", 1.5f}, Case{"abc", 0}}) {
    SCOPED_TRACE(c.typed);
    reported.clear();
    in->input->SetText(c.typed);
    in->input->onEndEdit.Invoke(c.typed);
    EXPECT_EQ(reported, (std::vector<float>{c.reported}));
  }
  in->SetValue("Высота", 2.95f, {0, 3}, [&reported](float v) { reported.push_back(v); }, true, Units::Meter);
  // Clears anything SetValue may have reported, so just the step below is counted.
  reported.clear();
  // One step up from 2.95 lands on 3, the upper limit, and both the callback and the field receive
  // it.
  in->AddValue();
  EXPECT_EQ(reported, (std::vector<float>{3}));
  EXPECT_EQ(in->input->GetText(), "3");
}

TEST_F(Panels, CustomValuesKeepAnEmptyPlaceForAnAxisWithoutCallback) {
  auto* panel = Ui("Custom").AddComponent<CustomValuesPanel>();
  panel->ShowPanel();
  // The second callback is null, so Y is given no input. Its place in the row stays as an empty
  // optional, which keeps Z at index 2 instead of moving it to 1.
  panel->AddValues("Размер", {"X", "Y", "Z"}, 1, 2, 3, [](float) {}, nullptr, [](float) {}, {0, 10}, Units::Meter);
  // Both size checks are assertions because the lines after them index into the vectors.
  ASSERT_EQ(panel->values.size(), 1u);
  ASSERT_EQ(panel->values[0].values.size(), 3u);
  EXPECT_TRUE(panel->values[0].values[0].has_value());
  EXPECT_FALSE(panel->values[0].values[1].has_value());
  EXPECT_EQ(panel->values[0].values[2]->title, "Z");
}

/* TEXTS */

TEST(PanelTexts, AreasUseAPointAndAtMostTwoDecimals) {
  struct Case {
    float area;
    const char* text;
  };
  // Rounds to two decimals and drops zeros at the end: 1234.567 gives 1234.57 without a thousands
  // separator, and 7 gives just 7.
  for (const Case& c : {Case{12.5f, "12.5"}, Case{7, "7"}, Case{3.14159f, "3.14"}, Case{23.04f, "23.04"},
                        Case{0, "0"}, Case{1234.567f, "1234.57"}})
    EXPECT_EQ(AreaText(c.area), c.text) << c.area;
  // Distances differ from areas: they keep two decimals, so 0.8 is 0.80. A tiny negative that
  // rounds to zero loses its minus sign.
  EXPECT_EQ(DistanceText(0.8f), "0.80");
  EXPECT_EQ(DistanceText(-0.001f), "0.00");
}

/* TEMPLATE SETTINGS AND SELECTION */

TEST_F(Panels, TemplateSettingsAreTheDefaultsUnlessStoredAsDefault) {
  struct Case {
    const char* stored;  // none: no key
    float width;
  };
  // The stored width of 4 counts only when the text parses and asDefault is true. A false flag,
  // text cut off in the middle and an array instead of an object all fall back to 5.
  const Case cases[] = {{nullptr, 5},
                        {R"({"width":4,"asDefault":false})", 5},
                        {R"({"width":4,"asDefault":true})", 4},
                        {R"({"width":4,"as)", 5},
                        {R"([1,2])", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "no key");
    // The cases share one store, so the key of the case before has to go first; the null case
    // relies on it being absent.
    engine::Settings::DeleteKey(RoomTeplateSettingsController::kSettingsKey);
    if (c.stored) engine::Settings::SetString(RoomTeplateSettingsController::kSettingsKey, c.stored);
    auto* controller = Ui("Settings").AddComponent<RoomTeplateSettingsController>();
    controller->InitRoomTeplateSettings();
    EXPECT_FLOAT_EQ(controller->RoomTeplateSettings().width, c.width);
    // The stored texts name no wall sizes, so even the accepted one must leave these two at their
    // defaults.
    EXPECT_FLOAT_EQ(controller->RoomTeplateSettings().wallsHeight, 2.5f);
    EXPECT_FLOAT_EQ(controller->RoomTeplateSettings().wallsWidth, 0.2f);
    // Removes the controller at once, so that only one is alive in each case.
    engine::Object::DestroyImmediate(&controller->GetSceneObject());
  }
}

TEST_F(Panels, AChangeIsStoredAndReadBackOnlyWithTheSaveToggleAndResetDeletesIt) {
  SceneObject& root = Ui("Settings");
  auto* view = root.AddComponent<RoomTeplateSettingsView>();
  view->roomWidth = &Input(root, "Width");
  view->roomWidth->ignoreMetrics = true;
  view->saveSettings = Ui("Save", &root).AddComponent<engine::ui::Toggle>();
  view->canvasGroup = root.AddComponent<engine::ui::CanvasGroup>();
  auto* controller = root.AddComponent<RoomTeplateSettingsController>();
  // The view has to be connected before the step below, which starts the components and fills the
  // view with the default width of 5.
  controller->roomTeplateSettingsView = view;
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(view->roomWidth->GetCurrentVal(), 5);
  view->roomWidth->input->SetText("4");
  view->roomWidth->input->onEndEdit.Invoke("4");
  // The change is written even with the save toggle off; the toggle decides whether it is used
  // when read back, not whether it is stored.
  EXPECT_TRUE(engine::Settings::HasKey("RoomTeplateSettings"));
  // Switching the object off and on makes the controller read the settings again, as if the panel
  // were opened anew.
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_FLOAT_EQ(view->roomWidth->GetCurrentVal(), 5) << "stored without the save toggle";
  // The width is typed again after this because the reopening put the field back to 5; the new
  // change is stored together with the toggle's state.
  view->saveSettings->SetIsOn(true);
  view->roomWidth->input->SetText("4");
  view->roomWidth->input->onEndEdit.Invoke("4");
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_FLOAT_EQ(controller->RoomTeplateSettings().width, 4);
  // Deletes the key and also puts the live settings back to 5 at once, without the panel being
  // reopened.
  controller->ResetRoomSettings();
  EXPECT_FALSE(engine::Settings::HasKey("RoomTeplateSettings"));
  EXPECT_FLOAT_EQ(controller->RoomTeplateSettings().width, 5);
  // A template without a picture dims the view.
  controller->UpdateTemplateIcon(nullptr);
  EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 0.75f);
  // Besides the lower alpha, the group stops taking input while there is no picture.
  EXPECT_FALSE(view->canvasGroup->interactable);
}

TEST_F(Panels, ConfirmingTheTemplatePopupRightAwayReportsTheFirstTemplate) {
  SceneObject& root = Ui("Templates");
  auto* selection = root.AddComponent<TemplateSelection>();
  // The popup's panel is the object that carries the selection itself, so hiding it also switches
  // this component off, and the second Show has to bring it back.
  selection->panel = &root;
  // The items are made before the first Show, and their order gives the indices reported: A is 0
  // and B is 1.
  auto* first = Ui("A", &root).AddComponent<TemplateItem>();
  auto* second = Ui("B", &root).AddComponent<TemplateItem>();
  std::vector<int> chosen;
  selection->onSelectTemplate = [&chosen](int index) { chosen.push_back(index); };
  selection->Show();
  world.Step(0.02f);
  // HidePanel is what confirms the choice. Nothing was selected, so it reports index 0.
  selection->HidePanel();
  selection->Show();
  selection->SelectTemplateItem(second);
  selection->HidePanel();
  // One report for each hide: 0 for the untouched popup and then 1 for the selected B. Show and
  // SelectTemplateItem report nothing by themselves.
  EXPECT_EQ(chosen, (std::vector<int>{0, 1}));
  (void)first;
}

/* SIDE PANEL */

TEST_F(Panels, TheTabletopPriceSwitchesAreExclusiveAndGlobal) {
  auto* menu = Ui("Description").AddComponent<DescriptionMenu>();
  // Each toggle gets a row object of its own as parent.
  menu->useTabletopInPrice = Ui("Tabletop", &Ui("Row1")).AddComponent<engine::ui::Toggle>();
  menu->useSingleTabletopInPrice = Ui("Single", &Ui("Row2")).AddComponent<engine::ui::Toggle>();
  // The menu writes to static members of FurnitureController, so the switch holds for all pieces
  // and not just for one that is shown.
  menu->UseSingleTabletopInPrice(true);
  EXPECT_FALSE(FurnitureController::useTabletopInPrice);
  EXPECT_TRUE(FurnitureController::useSingleTabletopInPrice);
  menu->UseTabletopInPrice(true);
  EXPECT_TRUE(FurnitureController::useTabletopInPrice);
  EXPECT_FALSE(FurnitureController::useSingleTabletopInPrice);
  // The widget follows as well as the static flag, so the screen can't show both switches on.
  EXPECT_FALSE(menu->useSingleTabletopInPrice->GetIsOn());
  // The delete action runs once.
  int deleted = 0;
  menu->onDestroy = [&deleted] { ++deleted; };
  menu->OnDelete();
  menu->OnDelete();
  EXPECT_EQ(deleted, 1);
  // The button's close runs its handlers the first time only.
  int closed = 0;
  menu->onHideByButton.Add([&closed] { ++closed; });
  menu->HideByButton();
  menu->HideByButton();
  EXPECT_EQ(closed, 1);
}

// Prices a piece higher while its parts carry a tabletop (as they do while tabletops are priced).
class TabletopCalculator : public IFurnitureCalculator {
 public:
  bool UseVendorCode() const override { return false; }
  bool UseVenderCodeAndDescription() const override { return false; }
  void CurrentCalculatedModule(FurnitureController*) override {}
  // Only the presence of the key counts; its value is not read. The other two overloads return 0,
  // so a price asked through one of them would show up as a wrong text.
  float GetModulePrice(const PartsDictionary& parts) override { return parts.contains("Столешница") ? 32400.0f : 29500.0f; }
  float GetModulePrice(const std::string&) override { return 0.0f; }
  float GetModulePrice(const std::string&, const PartsDictionary&) override { return 0.0f; }
  std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const PartsDictionary&) override { return {}; }
};

TEST_F(Panels, TheShownPiecesPriceFollowsTheTabletopSwitches) {
  // The switches are static and may hold what another test left, so both are set before anything
  // is priced.
  FurnitureController::useTabletopInPrice = true;
  FurnitureController::useSingleTabletopInPrice = false;
  auto* menu = Ui("Description").AddComponent<DescriptionMenu>();
  menu->useTabletopInPrice = Ui("Tabletop", &Ui("Row1")).AddComponent<engine::ui::Toggle>();
  menu->useSingleTabletopInPrice = Ui("Single", &Ui("Row2")).AddComponent<engine::ui::Toggle>();
  OrderInformation& order = CreateOrderInformation(Ui("Order"));
  menu->orderInformation = &order;
  int roomRepriced = 0;
  // Stands for the repricing of the whole room; only the number of calls matters.
  menu->updatePrice = [&roomRepriced] { ++roomRepriced; };
  TabletopCalculator calculator;
  Furniture item("Кухня", Size(0.85f, 1.2f, 0.6f));
  item.furnitureCalculator = &calculator;
  item.orderInformation = "Фабрика";
  auto* fc = SceneObject::Create("Кухня")->AddComponent<FurnitureController>();
  fc->furnitureModel = &item;
  // Its set's tabletop found: with «Единая столешница» the piece is priced without its own.
  fc->singleTabletopFounded = true;
  // Priced once with the tabletop included before the menu describes it, so the first text reads
  // 32400.
  fc->GetPrice();
  menu->SetDescription(&item, fc);
  EXPECT_EQ(order.price->GetText(), "Цена: 32400 руб.");

  struct Step {
    bool single;  // the switch changed: «Единая столешница», else «Столешница в цене»
    bool on;
    const char* shown;
  };
  // Each step starts from the state left by the one before. Tabletop off: 29500. On: 32400. Single
  // on switches the first off, and as the set's tabletop was found the piece goes without its own:
  // 29500. Tabletop on switches single off again: 32400.
  const Step steps[] = {{false, false, "Цена: 29500 руб."},
                        {false, true, "Цена: 32400 руб."},
                        {true, true, "Цена: 29500 руб."},  // the other switch goes off
                        {false, true, "Цена: 32400 руб."}};
  for (const Step& s : steps) {
    if (s.single)
      menu->UseSingleTabletopInPrice(s.on);
    else
      menu->UseTabletopInPrice(s.on);
    EXPECT_EQ(order.price->GetText(), s.shown) << s.single << s.on;
    EXPECT_EQ(order.seller->GetText(), "Продавец: Фабрика");
  }
  // Four steps give four calls, although the last two steps change both switches: the room is
  // repriced once for each action, not once for each flag.
  EXPECT_EQ(roomRepriced, 4) << "each change reprices the room as well";

  // A wall shown after the piece: the piece's later repricing leaves the wall's block without a price.
  auto* wall = SceneObject::Create("Стена")->AddComponent<FurnitureController>();
  // The wall shares the piece's model, so the price can't be missing for lack of data; it is
  // hidden because a wall is shown.
  wall->furnitureModel = &item;
  menu->SetWallDescription(wall);
  // An assertion, since the check after the repricing means nothing unless the price is hidden
  // beforehand.
  ASSERT_FALSE(order.price->GetSceneObject().ActiveSelf());
  // The piece shown earlier reports a new price while the menu shows the wall; the menu must not
  // take it for the current one.
  fc->OnPriceUpdated();
  EXPECT_FALSE(order.price->GetSceneObject().ActiveSelf());
  // Restores the shared switches for the tests that follow.
  FurnitureController::useTabletopInPrice = true;
  FurnitureController::useSingleTabletopInPrice = false;
}

// A description longer than its field's lines: the field grows to show it whole and the sections
// under it move down by as much; a short one and none give the field its built height back.
TEST_F(Panels, ALongDescriptionShowsWholeAndTheSectionsUnderItMoveDown) {
  auto* menu = Ui("Description").AddComponent<DescriptionMenu>();
  // Hangs a rectangle from its parent's top-left corner, so a lower place has a more negative y
  // and the size delta is the actual size.
  const auto place = [](SceneObject& o, engine::Vector2 at, engine::Vector2 size) {
    auto* rect = engine::ui::RectTransform::Of(o);
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
  };
  SceneObject& content = Ui("Content", &menu->GetSceneObject());
  place(content, {0, -50}, {340, 800});
  menu->content = engine::ui::RectTransform::Of(content);
  SceneObject& section = Ui("DescriptionSection", &content);
  // The section is built 40 high from y = 0 and the next one starts at -46, which leaves a gap of
  // 6 that must survive the growth.
  engine::ui::RectTransform* sectionRect = place(section, {16, 0}, {308, 40});
  menu->descriptionSection = &section;
  SceneObject& textObject = Ui("Text", &section);
  engine::ui::RectTransform* textRect = place(textObject, {0, 0}, {308, 40});
  auto* text = textObject.AddComponent<engine::ui::Text>();
  text->fontSize = 13;
  menu->description = text;
  SceneObject& below = Ui("Size", &content);
  engine::ui::RectTransform* belowRect = place(below, {16, -46}, {308, 100});

  Furniture item("Кухня Бренна", Size(0.85f, 1.2f, 0.6f));
  auto* fc = SceneObject::Create("Кухня")->AddComponent<FurnitureController>();
  fc->furnitureModel = &item;
  struct Case {
    const char* what;
    std::string description;
    bool grows;
  };
  // Long and short texts alternate on one menu, so the height has to be worked out from the built
  // 40 each time; adding to the last height would show in the third and fourth cases.
  const Case cases[] = {
      {"long", "Готовая кухня Trellhaven «Бренна»: собирается в режиме кухни из навесного модуля ВМ 600 и "
               "напольного НМ 600; фасады верха и низа в цветах «Белый» и «Графит», столешница 38 мм в декоре "
               "«Мрамор» на всю длину набора; цена набора включает корпуса, комплекты фасадов и столешницу",
       true},
      {"short", "Готовая кухня", false},
      {"long again", "Кухня; Кухня; Кухня; Кухня; Кухня; Кухня; Кухня; Кухня; Кухня; Кухня; Кухня; Кухня; Кухня; "
                     "Кухня; Кухня; Кухня; Кухня; Кухня; Кухня; Кухня; Кухня; Кухня; Кухня; Кухня; Кухня",
       true},
      {"none", "", false},
  };
  for (const Case& c : cases) {
    item.description = c.description;
    menu->SetDescription(&item, fc);
    const float height = sectionRect->GetSizeDelta().y;
    EXPECT_EQ(height > 40.0f, c.grows) << c.what;
    EXPECT_GE(height, 40.0f) << c.what;
    // The text and its section must grow alike; if only the section grew, the text would still be
    // cut to its old height.
    EXPECT_FLOAT_EQ(textRect->GetSizeDelta().y, height) << c.what;
    if (!c.description.empty()) {
      EXPECT_LE(text->PreferredHeight(), textRect->GetRect().height) << c.what << ": all its lines";
    }
    // The next section moves by exactly the growth. With a height of 72, for example, it would go
    // from -46 to -46 - 32 = -78, and the gap of 6 stays.
    EXPECT_FLOAT_EQ(belowRect->GetAnchoredPosition().y, -46.0f - (height - 40.0f)) << c.what;
    // Checks the result on screen as well, where the positions of the parents are included.
    EXPECT_FALSE(sectionRect->GetScreenRect().Overlaps(belowRect->GetScreenRect())) << c.what;
    EXPECT_FLOAT_EQ(belowRect->GetAnchoredPosition().x, 16.0f) << c.what;
  }
}

TEST_F(Panels, ThePlaceholderShowsOnlyTheChoicesWithNames) {
  SceneObject& root = Ui("Dummy");
  auto* dummy = root.AddComponent<DummySelectedObjetPanel>();
  dummy->selectComplexObjectPanel = &Ui("Complex", &root);
  dummy->selectObjectPanel = &Ui("Simple", &root);
  dummy->complexObjectTitle = Ui("ComplexName", &root).AddComponent<engine::ui::Text>();
  // An empty name means the choice isn't offered: only the row of the complex object appears, with
  // its name as title.
  dummy->Show("Кухня", "");
  EXPECT_TRUE(dummy->selectComplexObjectPanel->ActiveSelf());
  EXPECT_FALSE(dummy->selectObjectPanel->ActiveSelf());
  EXPECT_EQ(dummy->complexObjectTitle->GetText(), "Кухня");
  dummy->Hide();
  EXPECT_FALSE(dummy->selectComplexObjectPanel->ActiveSelf());
}

TEST_F(Panels, AlignmentDisabledStaysHidden) {
  auto* align = Ui("Align").AddComponent<AlignmentPanel>();
  align->SetEnable(false);
  EXPECT_FALSE(align->GetSceneObject().ActiveSelf());
  // Disabling works as a lock: while it holds, a request to show the panel is ignored.
  align->SetActive(true);
  EXPECT_FALSE(align->GetSceneObject().ActiveSelf());
  // Both calls are made: the first lifts the lock and the second asks for the panel again.
  align->SetEnable(true);
  align->SetActive(true);
  EXPECT_TRUE(align->GetSceneObject().ActiveSelf());
}

TEST_F(Panels, TheFlipRowShowsWhenOneButtonDoesAndAFacadeSideOtherThanLeftOrRightHidesIt) {
  SceneObject& root = Ui("Flip");
  auto* flip = root.AddComponent<FlipPanel>();
  // The row to hide is the object that carries the panel itself, and the two buttons are its
  // children.
  flip->flipPanel = &root;
  flip->flipX = &Ui("X", &root);
  flip->flipY = &Ui("Y", &root);
  // The row follows both buttons together: Y alone keeps it visible, and it goes once Y is off
  // too.
  flip->SetActiveButtonX(false);
  flip->SetActiveButtonY(true);
  EXPECT_TRUE(root.ActiveSelf());
  flip->SetActiveButtonY(false);
  EXPECT_FALSE(root.ActiveSelf());
  auto* side = Ui("Side").AddComponent<FacadeSidePanel>();
  side->SetCurrentSide(FacadeSidePanel::Side::Center);
  EXPECT_FALSE(side->GetSceneObject().ActiveSelf());
  // Called while the object is inactive from the Center case: a valid side has to bring it back.
  side->SetCurrentSide(FacadeSidePanel::Side::Left);
  EXPECT_TRUE(side->GetSceneObject().ActiveSelf());
}

/* THE ROOMS PANEL */

TEST_F(Panels, TheRoomsListNamesUnnamedRoomsByTheirPositionAndChoosesAValidIndex) {
  PlanRoom first, second, third;
  // SetRoomName tells whether the name was accepted; the list names below depend on it.
  ASSERT_TRUE(second.SetRoomName("Кухня"));
  // The number in the name is the index passed in, counted from 0. The named room still takes its
  // place, so the third room is 2 and not 1.
  EXPECT_EQ(RoomsPanelController::RoomListName(first, 0), "Комната 0");
  EXPECT_EQ(RoomsPanelController::RoomListName(second, 1), "Кухня");
  EXPECT_EQ(RoomsPanelController::RoomListName(third, 2), "Комната 2");

  SceneObject& root = Ui("Rooms");
  auto* view = root.AddComponent<RoomsPanelView>();
  SceneObject& row = Ui("Row", &root);
  view->roomsDropdown = Ui("Dropdown", &row).AddComponent<engine::ui::Dropdown>();
  view->roomsDropdownPanel = &row;
  // Comes after the dropdown is assigned and before the first list is set.
  view->Bind();
  std::vector<int> chosen;
  view->onSelectRoom.Add([&chosen](int i) { chosen.push_back(i); });
  struct Case {
    std::vector<std::string> names;
    int index, expected;
    bool rowShown;
  };
  // An index past the end, 5 of 2, falls back to 0. The row is hidden for exactly one room, not
  // for an empty list.
  const Case cases[] = {
      {{"Комната 0", "Кухня", "Комната 2"}, 2, 2, true},
      {{"Комната 0", "Кухня"}, 5, 0, true},  // beyond the list
      {{"Комната 0"}, 0, 0, false},          // one room: nothing to choose
      {{}, 0, 0, true},                      // none: the empty list stays in view
  };
  for (const Case& c : cases) {
    chosen.clear();
    view->SetRooms(c.names, c.index);
    EXPECT_EQ(view->RoomsNamesAmount(), static_cast<int>(c.names.size()));
    EXPECT_EQ(view->roomsDropdown->GetValue(), c.expected);
    EXPECT_EQ(row.ActiveSelf(), c.rowShown);
    // SetRooms itself reports the index it settled on, once. With an empty list it still reports
    // 0, so a listener must cope with an index that has no room.
    EXPECT_EQ(chosen, std::vector<int>{c.expected}) << "told once, by the view itself";
  }
  // A choice in the dropdown is passed on; without a plan the controller ignores any index.
  auto* controller = root.AddComponent<RoomsPanelController>();
  controller->roomsPanelView = view;
  view->SetRooms({"Комната 0", "Кухня"}, 0);
  // The SetRooms call above has already reported 0; clearing leaves just the choice made through
  // the dropdown.
  chosen.clear();
  view->roomsDropdown->SetValue(1);
  EXPECT_EQ(chosen, std::vector<int>{1});
  // No plan exists here, so the index 7 must be ignored and filling the list must do nothing
  // harmful; the controller's weak reference to a room stays empty.
  controller->SelectRoom(7);
  controller->FillRoomsList();
  EXPECT_TRUE(controller->currentRoom.expired());
}

TEST_F(Panels, TheSidePanelListsThePiecesUpholsteryPresetsAndAChoiceGoesToThePiece) {
  auto* menu = Ui("Description").AddComponent<DescriptionMenu>();
  MaterialsPanel& presets = BuildUpholsteryPanel(Ui("Content"));
  menu->materials = &presets;
  Furniture item("Кресло", Size(0.9f, 0.8f, 0.8f));
  auto* fc = SceneObject::Create("Кресло")->AddComponent<FurnitureController>();
  fc->furnitureModel = &item;
  // The order of adding sets the order in the list, so «Велюр» is at index 1.
  for (const char* name : {"Лён", "Велюр", "Кожа"}) {
    Presets::UpholsteryPreset preset;
    preset.presetName = name;
    fc->upholsteryPresets.push_back(preset);
  }
  menu->SetDescription(&item, fc);
  ASSERT_TRUE(presets.GetSceneObject().ActiveSelf());
  ASSERT_EQ(presets.materials.size(), 3u);
  // The cast gives null if the list holds another kind of item, and the assertion below stops the
  // test before it is used.
  auto* velvet = dynamic_cast<FurnitureGroupMaterialItem*>(presets.materials[1].Get());
  ASSERT_NE(velvet, nullptr);
  // Numbers count from 1, so index 1 is number 2. The title is built from that number and does not
  // show the preset's own name.
  EXPECT_EQ(velvet->Number(), 2);
  EXPECT_EQ(velvet->title->GetText(), "Вариант 2");
  // Stands for a click on the item. The choice has to reach the controller, whose current preset
  // becomes the one at the same index.
  velvet->OnSelectMaterial();
  EXPECT_EQ(fc->CurrentPreset().presetName, "Велюр");
  // A piece without presets hides the list.
  auto* plain = SceneObject::Create("Стул")->AddComponent<FurnitureController>();
  // Both controllers share one model, so the list is hidden because this controller has no presets
  // of its own; they are not read from the model.
  plain->furnitureModel = &item;
  menu->SetDescription(&item, plain);
  EXPECT_FALSE(presets.GetSceneObject().ActiveSelf());
}

}  // namespace
