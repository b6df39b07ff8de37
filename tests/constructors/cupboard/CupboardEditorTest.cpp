// The wardrobe editor with its panel, the sliding-door panel and the filling catalog: door and
// panel editors, the single template, sliding systems, the base and side boxes, the opening task,
// fillings made without and with a bundle, a failed bundle, deleting, the price label, the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/CupboardElement.h"
#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardCoverManager.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardMenu.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/cupboard/CupboardTestGUI.h"
#include "constructors/cupboard/PipeObject.h"
#include "constructors/cupboard/doors/CDCDoorObject.h"
#include "constructors/cupboard/doors/CDCDoorSegment.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "constructors/cupboard/doors/CupboardDoorsPanel.h"
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "content/BundlesLoader.h"
#include "engine/core/Settings.h"
#include "engine/physics/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "furniture/FurnitureController.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/SizeValueInput.h"
#include "ui/toolkit/SmallLoader.h"

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Cupboard;
using Doors::CDCDoorObject;
using Doors::CupboardDoorsPanel;
using Doors::DoorView;
using engine::SceneObject;

// Wires the editor as the application would see it: manager, panel and menu under one canvas, the
// gui joining them, and a catalog item with two sliding systems. The tests then drive it through
// panel inputs or gui calls and read the result from the manager's body and doors.
class CupboardEditorTest : public ::testing::Test {
 protected:
  CupboardEditorTest() {
    // Settings and the saver are process-wide, so they are reset before the manager exists and
    // again in the destructor. Otherwise a save made by one test could show up in the next, for
    // instance in the number of the save name.
    engine::Settings::SetStore(nullptr);
    CupboardManager::ResetJsonSaver();
    canvas = &engine::ui::CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
    SceneObject* go = SceneObject::Create("CupboardManager");
    go->AddComponent<CupboardCoverManager>()->enableCoverManager = true;
    manager = go->AddComponent<CupboardManager>();
    manager->height = 2;
    manager->width = 2;
    manager->length = 0.6f;
    panel = &CreateCupboardPanel(*canvas, nullptr, nullptr);
    menu = &CreateCupboardMenu(*canvas);
    gui = SceneObject::Create("CupboardTestGUI")->AddComponent<CupboardTestGUI>();
    gui->cpbManager = manager;
    gui->cupboardPanel = panel;
    item.name = "Шкаф-купе";
    item.slidingSystem.resize(2);
    item.slidingSystem[0].name = "Дальва";
    item.slidingSystem[1].name = "Корвет";
    // The second system allows a single panel per door; the first keeps its default limit. The
    // sliding system test relies on this difference.
    item.slidingSystem[1].maxSegmentsAmount = 1;
    Open();
  }
  ~CupboardEditorTest() override {
    CupboardManager::ResetJsonSaver();
    engine::Settings::SetStore(nullptr);
  }

  // Init does not build the body itself but leaves that to a later frame, hence the steps before a
  // test may use Area().
  void Open() {
    gui->Init(&item, false, "", false);
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
  }
  CupboardArea* Area() const { return manager->GetCupboardArea(); }
  CupboardDoorsPanel& DoorsPanel() const { return *panel->doorsPanel.Get(); }
  std::vector<DoorView*> DoorViews() const { return DoorsPanel().doors->DoorViews(); }
  // Each call returns an element by value, while the gui and the menu take pointers. The tests
  // keep it in a local variable that lives as long as it is in use.
  CupboardElement Element(const std::string& name, ElementType type) {
    CupboardElement e;
    e.name = name;
    e.catalogName = "Шкафы";
    e.subCatalogName = "Наполнение шкафа";
    e.elementType = type;
    return e;
  }

  engine::World world;
  SceneObject* canvas = nullptr;
  CupboardManager* manager = nullptr;
  CupboardPanel* panel = nullptr;
  CupboardMenu* menu = nullptr;
  CupboardTestGUI* gui = nullptr;
  Furniture item;
};

TEST_F(CupboardEditorTest, OpeningBuildsTheBodyBindsThePanelAndNamesTheSave) {
  ASSERT_NE(Area(), nullptr);
  EXPECT_EQ(gui->saveName, "Шкаф-купе_1");
  EXPECT_EQ(gui->currentFurniture, &item);
  CupboardBodyPanel& body = *panel->bodyPanel.Get();
  EXPECT_FLOAT_EQ(body.widthInput->GetCurrentVal(), 2.0f);
  ASSERT_EQ(body.wallsConfigurationDropdawn->options.size(), 4u);
  EXPECT_EQ(body.wallsConfigurationDropdawn->options[2].text, "Левый угол");
  EXPECT_EQ(body.socleDropdown->options[3].text, "Цоколь и ножки");
  // The panel's inputs reach the body.
  body.widthInput->SetInputValueAndChange(2.5f);
  EXPECT_FLOAT_EQ(manager->width, 2.5f);
  // Writing to the dropdown runs the same handler as a user's choice, so this covers the way from
  // the panel through the cover manager to the walls.
  body.wallsConfigurationDropdawn->SetValue(1);
  EXPECT_EQ(manager->coverManager->CurrentConfiguration(), 1);
  EXPECT_FALSE(Area()->IsWallActive(0)) << "built in: no side walls of its own";
  // A second wardrobe clears the first and is built one frame later.
  CupboardArea* first = Area();
  gui->Init(&item, false, "", false);
  // The old body is gone as soon as Init returns, and until the next frame there is none. Code
  // that calls Area() in between has to expect null.
  EXPECT_EQ(Area(), nullptr);
  Frames(2);
  ASSERT_NE(Area(), nullptr);
  EXPECT_NE(Area(), first);
}

TEST_F(CupboardEditorTest, BaseTypesAndSideBoxes) {
  struct Case {
    int type;
    bool cross, legs;
  };
  // Type 1 means cross planks, 2 legs, 3 both and 0 neither. An index outside that range is not
  // masked: 7 would give both parts if it were, but it counts as 0, and so does -1 below.
  const Case cases[] = {{3, true, true}, {1, true, false}, {2, false, true}, {0, false, false}, {7, false, false}};
  Legs::CupboardLegsConstructor* socle = manager->Socole();
  ASSERT_NE(socle, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    gui->SetScole(c.type);
    EXPECT_EQ(socle->Cross_Planks()->IsActive(), c.cross);
    EXPECT_EQ(socle->legs()->IsActive(), c.legs);
    EXPECT_EQ(gui->CurrentScoleIndex(), c.type == 7 ? 0 : c.type);
  }
  gui->SetScole(-1);
  EXPECT_EQ(gui->CurrentScoleIndex(), 0);

  const float stored = Area()->LeftBox()->Size();
  // A size of 0 is a request to hide the box, not a size to store. A later size above 0 shows the
  // box again and replaces the stored one.
  gui->SetLeftBoxSize(0);
  EXPECT_FALSE(Area()->LeftBox()->IsActive());
  EXPECT_FLOAT_EQ(Area()->LeftBox()->Size(), stored) << "the size is kept";
  gui->SetLeftBoxSize(0.7f);
  EXPECT_TRUE(Area()->LeftBox()->IsActive());
  EXPECT_FLOAT_EQ(Area()->LeftBox()->Size(), 0.7f);
  // The toggle covers both sides together, although the left box was switched on by its own size
  // just before.
  panel->bodyPanel->leftRightSides->SetIsOn(false);
  EXPECT_FALSE(Area()->LeftBox()->IsActive());
  EXPECT_FALSE(Area()->RightBox()->IsActive());
}

TEST_F(CupboardEditorTest, DoorEditorsFollowTheDoorsAndTheSingleTemplate) {
  // The count arrives as a float from the input and is cut, not rounded: 2.9 gives 2 doors and 3.7
  // gives 3.
  gui->SetDoorsCount(2.9f);
  EXPECT_EQ(manager->DoorsCount(), 2);
  gui->SetDoorsCount(3.7f);
  ASSERT_EQ(manager->DoorsCount(), 3);
  std::vector<DoorView*> views = DoorViews();
  ASSERT_EQ(views.size(), 3u);
  for (std::size_t i = 0; i < views.size(); ++i) EXPECT_EQ(views[i]->title->GetText(), "Дверь " + std::to_string(i + 1));
  // A door of four panels shows four panel editors.
  views[0]->segmentsAmountInput->SetInputValueAndChange(4);
  // The editors are rebuilt from the door, so the number of segment views must match the new
  // count. Titles count from 1, so index 3 reads "Секция 4".
  ASSERT_EQ(views[0]->segments.size(), 4u);
  EXPECT_EQ(views[0]->segments[3]->title->GetText(), "Секция 4");
  EXPECT_EQ(manager->DoorsConstructor()->Doors()[0]->SegmentsCount(), 4);

  // One template: only the first editor shows and its count reaches every door.
  DoorsPanel().doors->singleTamplate->SetIsOn(true);
  // In single template mode the other editors are hidden, not removed, so views[1] can still be
  // asked for its state.
  views = DoorViews();
  EXPECT_TRUE(views[0]->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(views[1]->GetSceneObject().ActiveSelf());
  views[0]->segmentsAmountInput->SetInputValueAndChange(2);
  for (CDCDoorObject* d : manager->DoorsConstructor()->Doors()) EXPECT_EQ(d->SegmentsCount(), 2);
  // Its second panel's height sets the second panel of every door.
  views[0]->segments[1]->sizeInput->SetInputValueAndChange(0.5f);
  for (CDCDoorObject* d : manager->DoorsConstructor()->Doors()) EXPECT_NEAR(d->Segments()[1]->Height(), 0.5f, 1e-3f);
}

TEST_F(CupboardEditorTest, SlidingSystemsClampPanelsAndSwitchTheProfile) {
  // Gives the first door three panels, so that the switch to the system with a limit of 1 has
  // something to cut down.
  DoorViews()[0]->segmentsAmountInput->SetInputValueAndChange(3);
  item.currentSlydingSystemName = "Дальва";
  gui->SetSlidingSystem(1);
  EXPECT_EQ(item.currentSlydingSystemName, "Корвет");
  EXPECT_EQ(gui->GetSlidingSystem(), "Корвет");
  // The limit is applied to each door at the switch, without waiting for the next edit of a panel
  // count.
  for (CDCDoorObject* d : manager->DoorsConstructor()->Doors()) EXPECT_EQ(d->SegmentsCount(), 1);
  EXPECT_TRUE(DoorsPanel().DoorsMaterialShown());
  gui->SetSlidingSystem(1);  // already current: nothing
  EXPECT_TRUE(DoorsPanel().DoorsMaterialShown());
  gui->SetSlidingSystem(0);
  EXPECT_FALSE(DoorsPanel().DoorsMaterialShown());
  // Two systems exist, so index 5 names none of them and the current one must stay.
  gui->SetSlidingSystem(5);  // not offered
  EXPECT_EQ(item.currentSlydingSystemName, "Дальва");
}

TEST_F(CupboardEditorTest, ADoorsPanelBoundAgainKeepsOnlyItsNewestCountHandler) {
  int first = 0, second = 0;
  // The panel is bound again whenever a body opens, so a new handler has to replace the old one.
  // Binding also sets the value to 3 without raising the event; the counts 0 and 1 below prove
  // both.
  DoorsPanel().SetDoorsAmount(3, 6, [&](float) { ++first; });
  DoorsPanel().SetDoorsAmount(3, 6, [&](float) { ++second; });
  DoorsPanel().doorsAmountInput->SetInputValueAndChange(4);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The lower end is 2 whatever is passed in; the upper end is the second argument.
  EXPECT_EQ(DoorsPanel().doorsAmountInput->inputRange, engine::Vector2(2, 6));
  testing_support::LogCapture log;
  DoorsPanel().doors->ChangeSegmentsAmount(2, nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Try Call Null Door Object"));
}

TEST_F(CupboardEditorTest, PanelSwitchesSubPanelsAndAnswersTheEmptyName) {
  int shown = 0;
  panel->onShowDoorsPanel = [&] { ++shown; };
  panel->ShowDoorsPanel();
  // Showing the panel that is already open still raises the callback, so a listener may hear it
  // twice in a row and must bear that.
  panel->ShowDoorsPanel();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(panel->currentPanel.Get(), &DoorsPanel().GetSceneObject());
  EXPECT_TRUE(DoorsPanel().GetSceneObject().ActiveSelf());
  EXPECT_FALSE(panel->bodyPanel->GetSceneObject().ActiveSelf());
  EXPECT_EQ(panel->GetPanelName(), "");
  int calls = 0;
  panel->bodyPanel->SetSocleDropdown({"a", "b"}, 1, [&](int) { ++calls; });
  panel->bodyPanel->SetSocleDropdown({"a", "b"}, 1, [&](int) { ++calls; });
  // The dropdown stands at 1, so choosing 0 is a real change. One call means that the second
  // binding dropped the first handler and that setting the start index told nobody.
  panel->bodyPanel->socleDropdown->SetValue(0);
  EXPECT_EQ(calls, 1);
}

TEST_F(CupboardEditorTest, ThePrimitiveFillingsNeedNoBundleAndAPipeIsFourCentimetres) {
  CupboardElement shelf = Element("Горизонтальная полка", ElementType::Plank);
  gui->CreateObject(&shelf, false);
  // Even a filling without a bundle is finished in the next frame and not inside CreateObject.
  Frames(1);
  PlankObject* plank = dynamic_cast<PlankObject*>(gui->currentPlankObject.Get());
  ASSERT_NE(plank, nullptr);
  EXPECT_EQ(plank->GetSceneObject().GetName(), "Горизонтальная полка");
  EXPECT_NEAR(plank->Height(), 0.03f, 1e-5f);
  EXPECT_TRUE(gui->boxObjects.empty()) << "a plank's price is the body's";
  EXPECT_FALSE(SmallLoader::IsShowen());

  // A pipe loads its bundle; once it is delivered the pipe is 0.04 thick.
  CupboardElement pipe = Element("Штанга", ElementType::Pipe);
  gui->CreateObject(&pipe, false);
  Frames(1);
  EXPECT_EQ(gui->currentPlankObject.Get(), plank) << "no pipe before its bundle is in";
  // The loader matches a delivery to its request by URL, so a primitive can stand for the real
  // model. The frames after it let the waiting gui pick the object up.
  BundlesLoader::Instance()->DeliverBundle(pipe.GetUrl(), engine::Primitive::Create(engine::PrimitiveType::Cylinder));
  Frames(3);
  auto* created = dynamic_cast<PipeObject*>(gui->currentPlankObject.Get());
  ASSERT_NE(created, nullptr);
  EXPECT_NEAR(created->Height(), 0.04f, 1e-5f);
  // Unlike the plank, the pipe enters boxObjects, the list of fillings priced apart from the body.
  ASSERT_EQ(gui->boxObjects.size(), 1u);
  EXPECT_FALSE(SmallLoader::IsShowen());
}

TEST_F(CupboardEditorTest, AFailedBundleAlertsAndMakesNoFilling) {
  CupboardElement box = Element("Ящик", ElementType::Box);
  testing_support::LogCapture log;
  gui->CreateObject(&box, false);
  Frames(1);
  // Failure has to clean up as fully as success does: no current object, no priced entry, and the
  // loader hidden again so the editor is not left blocked.
  BundlesLoader::Instance()->FailBundle(box.GetUrl(), "404");
  Frames(3);
  EXPECT_FALSE(gui->currentPlankObject.Exists());
  EXPECT_TRUE(gui->boxObjects.empty());
  EXPECT_FALSE(SmallLoader::IsShowen());
  bool alerted = false;
  // The alert is found by its text among the labels in the world, so the check does not depend on
  // which window shows it.
  for (engine::ui::Text* t : engine::World::Current().FindObjectsOfType<engine::ui::Text>())
    alerted = alerted || t->GetText() == "Объект не найден";
  EXPECT_TRUE(alerted);
}

TEST_F(CupboardEditorTest, ADeletedBoxFillingLeavesThePriceInTheNextFrame) {
  CupboardElement box = Element("Ящик", ElementType::Box);
  box.price = 1500;
  gui->CreateObject(&box, false);
  Frames(1);
  BundlesLoader::Instance()->DeliverBundle(box.GetUrl(), engine::Primitive::Create(engine::PrimitiveType::Cube));
  Frames(3);
  ASSERT_EQ(gui->boxObjects.size(), 1u);
  // The total is the body's cached price plus that of the listed fillings, so the box at 1500 must
  // lift it above the body alone.
  const float with = gui->LastPrice();
  const float body = Area()->CachedPrice();
  EXPECT_GT(with, body) << "the box's own price counts";
  gui->DestroyCutrrentPlankObject();
  EXPECT_FALSE(gui->currentPlankObject.Exists());
  // The reference to the object is cleared at once, but the price follows a frame later. Reading
  // it before this step would still be too early.
  Frames(1);
  EXPECT_NEAR(gui->LastPrice(), Area()->CachedPrice(), 1e-3f);
  EXPECT_FLOAT_EQ(std::stof(panel->price->GetText()), gui->LastPrice());
  const std::string label = panel->price->GetText();
  // Taking the text from the first space on also proves that the number has no spaces between its
  // digit groups: "1 500 руб." would leave " 500 руб." and fail.
  EXPECT_EQ(label.substr(label.find(' ')), " руб.") << "the price is told in roubles: " << label;
}

TEST_F(CupboardEditorTest, TheFillingMenuShowsTheElementsAndGivesTheCatalogBack) {
  std::vector<FurnitureElement*> none;
  // An empty list returns before the menu opens, so the empty callback passed here is never
  // needed.
  menu->SetItems(none, {}, "Шкаф");
  EXPECT_FALSE(menu->IsOpen()) << "an empty list changes nothing";
  CupboardElement a = Element("Горизонтальная полка", ElementType::Plank);
  CupboardElement b = Element("Вертикальная полка", ElementType::Plank);
  a.groupName = b.groupName = "Полки";
  std::vector<FurnitureElement*> elements{&a, &b};
  const FurnitureElement* chosen = nullptr;
  menu->SetItems(elements, [&](const FurnitureElement* e) { chosen = e; }, "Шкаф");
  EXPECT_TRUE(menu->IsOpen());
  EXPECT_EQ(menu->mainTitle->GetText(), "Наполнение");
  // The heading is the given title followed by the number of elements in brackets.
  EXPECT_EQ(menu->title->GetText(), "Шкаф (2)");
  ASSERT_EQ(menu->Items().size(), 2u);
  engine::ui::PointerEventData click;
  menu->Item("Вертикальная полка")->OnPointerClick(click);
  // The callback must hand back the very element passed in, not a copy, so the pointers are
  // compared.
  EXPECT_EQ(chosen, &b);
  // Closing empties the list as well as hiding it and puts the main title back, so the next
  // opening starts without old items.
  menu->CloseCupboardMenu();
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_EQ(menu->mainTitle->GetText(), "Каталог");
  EXPECT_TRUE(menu->Items().empty());
}

}  // namespace
