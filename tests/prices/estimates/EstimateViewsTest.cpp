// The estimate window's views on their own: the lines' amount buttons and notifications, pooled
// lines lending their views while in view and keeping their values, the tables' totals and
// in-place updates, the room list's total, and the form's alert, online-order and sorting rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/FurnitureExportData.h"
#include "catalog/model/registry/FurnitureData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "prices/AdditionalPartsCatalogManager.h"
#include "prices/estimates/EstimateConfigUI.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/estimates/EstimateFurnituresGroups.h"
#include "prices/estimates/EstimateFurnituresView.h"
#include "prices/estimates/EstimateItem.h"
#include "prices/estimates/EstimateManager.h"
#include "prices/estimates/EstimatePlanFurnitures.h"
#include "prices/estimates/FurnitureItemDescription.h"
#include "prices/estimates/RoomFurnituresListView.h"

namespace {

using namespace DuduverudIzeriv;
namespace ui = engine::ui;

std::string TextOf(const engine::Handle<ui::Text>& text) { return text.Exists() ? text->GetText() : "<none>"; }

ui::Text* AddText(engine::SceneObject& parent, const char* name) {
  engine::SceneObject& o = ui::CreateUIObject(name, &parent.GetTransform());
  return o.AddComponent<ui::Text>();
}

// The view parts a test reads, on `o`.
void AddParts(engine::SceneObject& o, FurnitureItemViewParts& parts) {
  // A line and a pool item can both be passed as the parts, so directly filled lines and borrowed
  // views have the same children and the tests read them in the same way.
  parts.title = AddText(o, "Title");
  parts.description = AddText(o, "Description");
  parts.price = AddText(o, "Price");
  parts.amount = AddText(o, "Amount");
  parts.number = AddText(o, "Number");
  parts.totalPrice = AddText(o, "Total");
  parts.units = AddText(o, "Units");
  parts.notificationText = AddText(o, "NotificationText");
  engine::SceneObject& button = ui::CreateUIObject("Notification", &o.GetTransform());
  parts.notificationButton = button.AddComponent<ui::Button>();
  // This button and the two amount buttons start hidden, so a test that finds one active knows
  // that the component has shown it.
  button.SetActive(false);
  engine::SceneObject& add = ui::CreateUIObject("Add", &o.GetTransform());
  parts.addAmountButton = add.AddComponent<ui::Button>();
  add.SetActive(false);
  engine::SceneObject& reduce = ui::CreateUIObject("Reduce", &o.GetTransform());
  parts.reduceAmountButton = reduce.AddComponent<ui::Button>();
  reduce.SetActive(false);
}

// Gives each test a world with one canvas and the builders for lines, rows and pooled tables. What
// the builders create hangs under the canvas, directly or through the given parent, so screen
// positions can be compared within one space.
class EstimateViewsTest : public ::testing::Test {
 protected:
  EstimateViewsTest() {
    canvas = &ui::CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<ui::Canvas>();
  }
  // Without a parent the line stands on the canvas, active and usable at once. Templates pass an
  // inactive parent instead, so that only their copies take part in the layout.
  engine::SceneObject& Line(const char* name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = ui::CreateUIObject(name, &(parent ? *parent : *canvas).GetTransform());
    AddParts(o, *o.AddComponent<FurnitureItemDescription>());
    return o;
  }
  // The amount is 1, so unit price and total agree until a test changes one of them. The tests
  // give children a fraction of the parent's number, such as 1.01 under 1, but it is the parent's
  // name that ties a row to its parent.
  FurnitureExportData Row(float number, const std::string& name, float total, const std::string& parent = "",
                          FurnitureExportDataType type = FurnitureExportDataType::Furniture) {
    FurnitureExportData row;
    row.number = number;
    row.fullName = name;
    row.amount = 1;
    row.price = row.totalPrice = total;
    row.parentName = parent;
    row.type = type;
    return row;
  }

  // A pooled table of 40 px rows hanging from the top of a visible area 400 px high at the
  // canvas's lower left, its pool made; the world stepped twice.
  struct PooledTable {
    // The pool, area and table are owned by the scene; these are plain pointers, valid as long as
    // the fixture's world keeps the objects.
    FurnitureItemDescriptionPool* pool = nullptr;
    ui::RectTransform* areaRect = nullptr;
    ui::RectTransform* tableRect = nullptr;
    EstimateFurnituresView* table = nullptr;
  };
  // Builds the templates first, then the pool from the view template, then the area and the table
  // inside it. The row template is a bare line without texts, since a pooled line gets its texts
  // from the view it borrows, whereas the total line has its own.
  PooledTable MakePooledTable() {
    PooledTable made;
    engine::SceneObject& templates = ui::CreateUIObject("Templates", &canvas->GetTransform());
    // The templates' parent is inactive, so the templates are neither shown nor laid out, while
    // copies placed under the table are active.
    templates.SetActive(false);
    engine::SceneObject& pooledRow = ui::CreateUIObject("PooledRow", &templates.GetTransform());
    auto* rowLayout = pooledRow.AddComponent<ui::LayoutElement>();
    // The tests count on this height: the 400 px area holds exactly 400 / 40 = 10 rows.
    rowLayout->minHeight = rowLayout->preferredHeight = 40;
    pooledRow.AddComponent<FurnitureItemDescription>();
    engine::SceneObject& totalRow = Line("Total", &templates);
    engine::SceneObject& viewTemplate = ui::CreateUIObject("View", &templates.GetTransform());
    AddParts(viewTemplate, *viewTemplate.AddComponent<FurnitureItemDescriptionPoolItem>());
    engine::SceneObject& poolObject = ui::CreateUIObject("Pool", &canvas->GetTransform());
    made.pool = poolObject.AddComponent<FurnitureItemDescriptionPool>();
    made.pool->Init(*viewTemplate.GetComponent<FurnitureItemDescriptionPoolItem>(), EstimateFurnituresGroups::kPoolSize);
    engine::SceneObject& area = ui::CreateUIObject("Area", &canvas->GetTransform());
    made.areaRect = ui::RectTransform::Of(area);
    made.areaRect->SetAnchorMin({0, 0});
    made.areaRect->SetAnchorMax({0, 0});
    made.areaRect->SetPivot({0, 0});
    made.areaRect->SetSizeDelta({400, 400});
    engine::SceneObject& tableObject = ui::CreateUIObject("Table", &area.GetTransform());
    made.tableRect = ui::RectTransform::Of(tableObject);
    // Anchor and pivot are at the top left, so the first row starts at the area's upper edge and a
    // positive vertical position scrolls the table up: 800 moves 800 / 40 = 20 rows above the
    // area.
    made.tableRect->SetAnchorMin({0, 1});
    made.tableRect->SetAnchorMax({0, 1});
    made.tableRect->SetPivot({0, 1});
    // 100 rows of 40 px fill the 4000 px.
    made.tableRect->SetSizeDelta({400, 4000});
    auto* group = tableObject.AddComponent<ui::VerticalLayoutGroup>();
    group->childControlHeight = true;
    // Without this, spare height would be shared out among the rows and they would no longer be 40
    // px high.
    group->childForceExpandHeight = false;
    made.table = tableObject.AddComponent<EstimateFurnituresView>();
    made.table->root = made.tableRect;
    made.table->furnitureExportDescriptionTemplate = &totalRow;
    made.table->furnitureExportDescriptionPoolTemplate = &pooledRow;
    // The table gets the pool together with the rectangle that decides which of its lines count as
    // in view.
    made.table->SetPool(made.pool, made.areaRect);
    world.StepFrames(2);
    return made;
  }

  // Members are constructed before the constructor's body runs, so the world already exists when
  // the canvas is created.
  engine::World world;
  engine::SceneObject* canvas = nullptr;
};

TEST_F(EstimateViewsTest, AmountButtonsStepTheShownAmountAndAlwaysRaiseTheirAction) {
  auto* line = Line("Line").GetComponent<FurnitureItemDescription>();
  int added = 0, reduced = 0;
  // The buttons were hidden by the builder; giving the line its actions is what shows them.
  line->InitAmountButtons([&] { ++added; }, [&] { ++reduced; });
  EXPECT_TRUE(line->addAmountButton->GetSceneObject().ActiveSelf());
  struct Case {
    std::string before;
    bool add;
    std::string after;
  };
  // The amount stops at 0, and a text that is not a number is left as it is, the empty one
  // included. "7" reduced gives "6", and "0" increased gives "1".
  const Case cases[] = {{"0", false, "0"}, {"0", true, "1"}, {"7", false, "6"}, {"много", true, "много"}, {"", false, ""}};
  int raised = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    line->amount->SetText(c.before);
    if (c.add)
      line->addAmountButton->onClick.Invoke();
    else
      line->reduceAmountButton->onClick.Invoke();
    ++raised;
    EXPECT_EQ(TextOf(line->amount), c.after);
    // The sum grows by one per click, even where the amount cannot change, so the owner of the
    // line has to handle a reduction at 0 itself.
    EXPECT_EQ(added + reduced, raised) << "the action is raised whatever the text";
  }
}

TEST_F(EstimateViewsTest, AMissingPriceNoteShowsItsButtonWhichSwitchesThePanel) {
  engine::SceneObject& o = Line("Line");
  auto* line = o.GetComponent<FurnitureItemDescription>();
  engine::SceneObject& panel = ui::CreateUIObject("Panel", &o.GetTransform());
  panel.SetActive(false);
  line->notificationPanel = &panel;
  line->SetNotificationText("");
  EXPECT_FALSE(line->notificationButton->GetSceneObject().ActiveSelf()) << "an empty text changes nothing";
  // The note comes in among the line's values here, and a text that is not empty both fills the
  // note and shows its button. The panel stays closed until the button is clicked.
  line->Init(1.0f, "Шкаф", "", "Белый", "Демо", 100, "шт.", 1, 100, "Нет цены для: корпус", nullptr, {});
  EXPECT_EQ(TextOf(line->notificationText), "Нет цены для: корпус");
  ASSERT_TRUE(line->notificationButton->GetSceneObject().ActiveSelf());
  line->notificationButton->onClick.Invoke();
  EXPECT_TRUE(panel.ActiveSelf());
  line->notificationButton->onClick.Invoke();
  EXPECT_FALSE(panel.ActiveSelf());
  // Title and description are each made of two parts joined by a line break. The break stays when
  // the second part is empty, hence the end of this title; "Белый" and "Демо" fill both parts of
  // the description.
  EXPECT_EQ(TextOf(line->title), "Шкаф\n");
  EXPECT_EQ(TextOf(line->description), "Белый\nДемо");
}

TEST_F(EstimateViewsTest, ATableTotalsItsTopRowsInTheLastRowsCurrencyAtHalfAHeightLine) {
  engine::SceneObject& templates = ui::CreateUIObject("Templates", &canvas->GetTransform());
  templates.SetActive(false);
  engine::SceneObject& rowTemplate = Line("Row", &templates);
  auto* layout = rowTemplate.AddComponent<ui::LayoutElement>();
  layout->minHeight = layout->preferredHeight = 40;
  engine::SceneObject& tableObject = ui::CreateUIObject("Table", &canvas->GetTransform());
  auto* table = tableObject.AddComponent<EstimateFurnituresView>();
  table->root = ui::RectTransform::Of(tableObject);
  table->furnitureExportDescriptionTemplate = &rowTemplate;
  // The second row names the first as its parent, so its 400 is taken as already contained in the
  // 1000: the total is 1000 + 250 = 1250. The currency changed below is that of the last row, and
  // the total line takes it over.
  std::vector<FurnitureExportData> rows = {Row(1, "Кухня", 1000), Row(1.01f, "Модуль", 400, "Кухня"), Row(2, "Стол", 250)};
  rows.back().currency = "тенге";
  table->FillItemsWithExportData(rows);
  ASSERT_EQ(table->items.size(), 4u);
  FurnitureItemDescription* total = table->items.back().Get();
  EXPECT_EQ(TextOf(total->title), "Итого");
  EXPECT_EQ(TextOf(total->price), "1250 тенге") << "a child row does not add to the total";
  // The total line is made from the same 40 px template and then halved, both minimum and
  // preferred height, so that the layout cannot stretch it back to 40.
  EXPECT_FLOAT_EQ(total->GetComponent<ui::LayoutElement>()->preferredHeight, 20);
  EXPECT_FLOAT_EQ(total->GetComponent<ui::LayoutElement>()->minHeight, 20);

  SCOPED_TRACE("a row is updated in place by its number; an unknown number changes nothing");
  FurnitureExportData changed = Row(1.01f, "Модуль", 800, "Кухня");
  changed.amount = 2;
  // The row is found by its number, so 1.01 has to be given exactly as it was when the table was
  // filled. Amount and total are rewritten in the existing line.
  table->UpdateItem(changed);
  EXPECT_EQ(TextOf(table->items[1]->amount), "2");
  EXPECT_EQ(TextOf(table->items[1]->totalPrice), "800");
  // No line has the number 9, so nothing is added and the first row keeps its total.
  table->UpdateItem(Row(9, "Нет", 1));
  EXPECT_EQ(TextOf(table->items[0]->totalPrice), "1000");
  EXPECT_EQ(table->GetByNumber(2)->title->GetText(), "Стол\n");
  table->ClearItems();
  EXPECT_TRUE(table->items.empty());

  // The parts of a piece whose row stands in another group's table count in their own table.
  struct Case {
    const char* what;
    std::vector<FurnitureExportData> rows;
    const char* total;
  };
  // A row is left out of the total only if its parent's name is among the table's own rows.
  // Without the set, 400 + 300 = 700 counts in full; in the second case the 400 is covered by the
  // set's 1000 and only 90 is added; the tabletop names no parent, so 1000 + 200 = 1200 despite
  // its fractional number.
  const Case cases[] = {
      {"the set's modules without the set", {Row(1.01f, "Модуль", 400, "Кухня"), Row(1.02f, "Пенал", 300, "Кухня")}, "700 руб."},
      {"one set here, another set's module", {Row(1, "Кухня", 1000), Row(1.01f, "Модуль", 400, "Кухня"), Row(2.01f, "Полка", 90, "Шкаф")}, "1090 руб."},
      {"a tabletop row of the set", {Row(1, "Кухня", 1000), Row(1.001f, "Столешница", 200)}, "1200 руб."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The table is filled again without being cleared in between; the size check shows that the
    // rows of the case before do not remain.
    table->FillItemsWithExportData(c.rows);
    ASSERT_EQ(table->items.size(), c.rows.size() + 1);
    EXPECT_EQ(TextOf(table->items.back()->price), c.total);
  }
}

TEST_F(EstimateViewsTest, APooledLineBorrowsAViewInViewGivesItBackOutOfViewAndShowsItsLatestValuesAgain) {
  engine::SceneObject& templates = ui::CreateUIObject("Templates", &canvas->GetTransform());
  templates.SetActive(false);
  engine::SceneObject& viewTemplate = ui::CreateUIObject("View", &templates.GetTransform());
  AddParts(viewTemplate, *viewTemplate.AddComponent<FurnitureItemDescriptionPoolItem>());
  engine::SceneObject& poolObject = ui::CreateUIObject("Pool", &canvas->GetTransform());
  auto* pool = poolObject.AddComponent<FurnitureItemDescriptionPool>();
  // The pool makes its views at once, eight of them, so the free count can be followed from here:
  // 7 with one lent, 8 when it is back.
  pool->Init(*viewTemplate.GetComponent<FurnitureItemDescriptionPoolItem>(), EstimateFurnituresGroups::kPoolSize);
  EXPECT_EQ(pool->Made(), 8);
  engine::SceneObject& area = ui::CreateUIObject("Area", &canvas->GetTransform());
  auto* areaRect = ui::RectTransform::Of(area);
  areaRect->SetAnchorMin({0, 0});
  areaRect->SetAnchorMax({0, 0});
  areaRect->SetPivot({0, 0});
  areaRect->SetSizeDelta({400, 400});
  engine::SceneObject& lineObject = ui::CreateUIObject("Line", &canvas->GetTransform());
  auto* lineRect = ui::RectTransform::Of(lineObject);
  lineRect->SetAnchorMin({0, 0});
  lineRect->SetAnchorMax({0, 0});
  lineRect->SetPivot({0, 0});
  lineRect->SetSizeDelta({100, 40});
  // At (10, 10) with a size of 100 by 40 the line lies wholly inside the 400 by 400 area. Both
  // hang from the canvas's lower left corner, so their positions compare directly.
  lineRect->SetAnchoredPosition({10, 10});
  auto* line = lineObject.AddComponent<FurnitureItemDescription>();
  // Lets the new objects start and be laid out before the line is asked whether it is in view.
  world.StepFrames(2);
  line->SetPool(pool, areaRect);
  ASSERT_TRUE(line->currentPoolItem.Exists()) << "a line in view takes a view at once";
  EXPECT_EQ(pool->FreeCount(), 7);
  line->Init(3.0f, "Ручка", "", "Петли", "", 50, "шт.", 2, 100, "", nullptr, {});
  FurnitureExportData update = Row(3, "Ручка", 150);
  update.amount = 3;
  // The line remembers the update besides writing it to the borrowed view. That is what lets the
  // same values return later, possibly in another view.
  line->UpdateItem(update);
  EXPECT_EQ(TextOf(line->amount), "3");

  world.StepFrames(5);  // its first test, in view
  ASSERT_TRUE(line->currentPoolItem.Exists());
  lineRect->SetAnchoredPosition({1000, 1000});  // scrolled out of view
  // Being in view is tested at intervals of about a second: after 30 frames the view is still held
  // although the line is far outside, and 40 more take the wait past the interval.
  world.StepFrames(30);
  EXPECT_TRUE(line->currentPoolItem.Exists()) << "tested at most once a second";
  world.StepFrames(40);
  EXPECT_FALSE(line->currentPoolItem.Exists()) << "out of view the view goes back within a second";
  EXPECT_EQ(pool->FreeCount(), 8);
  // The line's texts belong to the borrowed view, so its handles are empty once the view has gone
  // back. Code that touches them has to check for that first.
  EXPECT_FALSE(line->amount.Exists());
  lineRect->SetAnchoredPosition({10, 10});
  // Coming back into view is noticed by the same periodic test, so the wait again has to be longer
  // than a second.
  world.StepFrames(70);
  ASSERT_TRUE(line->currentPoolItem.Exists());
  EXPECT_EQ(TextOf(line->number), "3");
  EXPECT_EQ(TextOf(line->amount), "3") << "the latest values, not the first ones";
  EXPECT_EQ(TextOf(line->totalPrice), "150");
}

// A long pooled table: its rows are made with the pool but take no view until the table is laid
// out, and then only the rows inside the visible area borrow one; the rest keep their values.
TEST_F(EstimateViewsTest, APooledTableLendsViewsOnlyToTheRowsInViewOnceLaidOut) {
  const PooledTable made = MakePooledTable();
  FurnitureItemDescriptionPool* pool = made.pool;
  ui::RectTransform* tableRect = made.tableRect;
  EstimateFurnituresView* table = made.table;

  std::vector<FurnitureExportData> rows;
  for (int i = 1; i <= 100; ++i) rows.push_back(Row(static_cast<float>(i), "Модуль " + std::to_string(i), 10));
  table->FillItemsWithExportData(rows);
  ASSERT_EQ(table->items.size(), 101u);
  EXPECT_EQ(pool->Made(), 8) << "no row borrowed a view before the table was laid out";
  EXPECT_EQ(pool->FreeCount(), 8);

  // The order matters: which rows are in view follows from their rectangles, and those are set by
  // the layout. Views are therefore handed out only after the rebuild.
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*tableRect);
  table->TakeViewsInSight();
  int withView = 0;
  for (const auto& h : table->items)
    if (h->currentPoolItem.Exists()) ++withView;
  EXPECT_EQ(withView, 10) << "400 px of 40 px rows";
  EXPECT_TRUE(table->items[0]->currentPoolItem.Exists());
  EXPECT_EQ(TextOf(table->items[0]->title), "Модуль 1\n");
  EXPECT_FALSE(table->items[50]->currentPoolItem.Exists());
  // Index 50 is the 51st row. Its name is read from the values kept by the line, as there is no
  // text object to read it from.
  ASSERT_TRUE(table->items[50]->furnitureDescriptionEntity.has_value()) << "a row without a view keeps its values";
  EXPECT_EQ(table->items[50]->furnitureDescriptionEntity->name, "Модуль 51");
  // The pool began with eight views and ten rows are in view, so two more were made; a pool that
  // has run out grows and does not refuse.
  EXPECT_EQ(pool->Made(), 10) << "the pool grew by what the rows in view needed";

  table->ClearItems();
  EXPECT_EQ(pool->FreeCount(), 10) << "every view came back";

  // Scrolled: rows above the area, the rows in it, rows below; and the table wholly under it.
  struct Case {
    float scrolled;
    int firstInView, inView;
  };
  // Scrolled by 830, the area shows 830 to 1230 px of the table: row 20 (800 to 840), cut at the
  // top, takes no view, while row 30 (1200 to 1240), cut at the bottom, does, which makes ten from
  // row 21. At 3950 only row 99 is left, as the total line borrows none. At -400 the table starts
  // where the area ends; -1 stands for no first row.
  for (const Case& c : {Case{800, 20, 10}, Case{830, 21, 10}, Case{-400, -1, 0}, Case{3950, 99, 1}}) {
    world.StepFrames(1);  // the cleared rows leave the table
    tableRect->SetAnchoredPosition({0, c.scrolled});
    table->FillItemsWithExportData(rows);
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*tableRect);
    table->TakeViewsInSight();
    std::vector<int> shown;
    for (std::size_t i = 0; i < table->items.size(); ++i)
      if (table->items[i]->currentPoolItem.Exists()) shown.push_back(static_cast<int>(i));
    EXPECT_EQ(static_cast<int>(shown.size()), c.inView) << "scrolled by " << c.scrolled;
    if (!shown.empty()) {
      EXPECT_EQ(shown.front(), c.firstInView) << "scrolled by " << c.scrolled;
      // If last minus first plus one equals the count, there is no gap among the rows shown.
      EXPECT_EQ(shown.back() - shown.front() + 1, c.inView) << "the rows in view, one after another";
    }
    // Returns the borrowed views, so that each scroll position starts with a table without lines.
    table->ClearItems();
  }
}

TEST_F(EstimateViewsTest, ARefilledPooledTableGivesItsLinesTheNewRowsAndShowsThoseInViewAtOnce) {
  const PooledTable made = MakePooledTable();
  EstimateFurnituresView* table = made.table;
  auto rowsNamed = [&](const std::string& name, int count) {
    std::vector<FurnitureExportData> rows;
    for (int i = 1; i <= count; ++i) rows.push_back(Row(static_cast<float>(i), name + " " + std::to_string(i), 10));
    return rows;
  };
  // The three steps of showing a table, in their required order: fill, lay out, lend views. No
  // frame passes inside, so lines from an earlier fill may still be children of the table at this
  // point.
  auto fill = [&](const std::vector<FurnitureExportData>& rows) {
    table->FillItemsWithExportData(rows);
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*made.tableRect);
    table->TakeViewsInSight();
  };
  std::vector<FurnitureExportData> first = rowsNamed("Модуль", 100);
  bool selected = false;
  // The second and third rows get something extra, an action and a price note. The later fills
  // have neither at these places, so anything left over from the earlier row would show in the
  // reused lines.
  first[1].SetOnSelectCallback([&selected] { selected = true; });
  first[2].SetNotFoundedPriceElementsNotification("Нет цены для: Фасад");
  fill(first);
  ASSERT_EQ(table->items.size(), 101u);
  std::vector<engine::ObjectId> lines;
  // Remembers which object each line was, to tell reuse from destroying and making anew.
  for (const auto& h : table->items) lines.push_back(h->GetId());

  // Refilled within the same frame, as the tab is when sorted or shown again: no frame between
  // the fills lets destroyed lines leave the layout.
  struct Case {
    const char* name;
    int rows;
  };
  // The counts go from 100 down to 60, up to 150 and down to 100 again, so lines have to be given
  // up, added and given up once more.
  for (const Case& c : {Case{"Шкаф", 60}, Case{"Стул", 150}, Case{"Полка", 100}}) {
    SCOPED_TRACE(c.name);
    const std::vector<FurnitureExportData> rows = rowsNamed(c.name, c.rows);
    fill(rows);
    ASSERT_EQ(table->items.size(), static_cast<std::size_t>(c.rows) + 1);
    int withView = 0;
    for (std::size_t i = 0; i < table->items.size(); ++i)
      if (table->items[i]->currentPoolItem.Exists()) {
        ++withView;
        EXPECT_LT(i, 10u) << "only the first ten rows stand in view";
      }
    EXPECT_EQ(withView, 10) << "the rows in view show at once";
    EXPECT_EQ(TextOf(table->items[0]->title), std::string(c.name) + " 1\n");
    EXPECT_EQ(TextOf(table->items[9]->title), std::string(c.name) + " 10\n");
    // The last row is far below the area and has no view, so its name is checked in the values it
    // keeps.
    EXPECT_EQ(table->items[c.rows - 1]->furnitureDescriptionEntity->name, std::string(c.name) + " " + std::to_string(c.rows));
    EXPECT_EQ(table->items[0]->GetId(), lines[0]) << "the first row's line is the one it had";
    EXPECT_FALSE(table->items[1]->onSelect) << "the action of the line's earlier row is gone";
    EXPECT_FALSE(table->items[2]->notificationButton->GetSceneObject().ActiveSelf())
        << "the earlier row's missing price note is not shown";
    EXPECT_EQ(TextOf(table->items.back()->title), "Итого");
    // Each row costs 10, so 60 rows give "600 руб." and a total carried over from an earlier fill
    // would be noticed.
    EXPECT_EQ(TextOf(table->items.back()->price), std::to_string(10 * c.rows) + " руб.");
    // The lines stand in the table in the rows' order, each row once, nothing else laid out.
    std::vector<engine::ObjectId> shown;
    // Lines no longer needed may still be children until the frame ends, but they are inactive;
    // only active children take part in the layout and are compared with the items.
    for (engine::Transform* child : made.tableRect->GetTransform().Children())
      if (child->GetSceneObject().ActiveSelf()) shown.push_back(child->GetSceneObject().GetId());
    ASSERT_EQ(shown.size(), table->items.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], table->items[i]->GetSceneObject().GetId()) << i;
    // Made minus free is the number of views lent. Ten shows that no given-up line still holds
    // one, even though the pool may have grown.
    EXPECT_EQ(made.pool->Made() - made.pool->FreeCount(), 10) << "the earlier rows gave their views back";
  }
  ui::PointerEventData click;
  // Clicks the line whose first row carried the action. The flag stays false, so the new row's
  // lack of an action has replaced the old one.
  table->items[1]->OnPointerClick(click);
  EXPECT_FALSE(selected);
  // One frame is enough for the lines given up to be destroyed; after it the table's children are
  // exactly its items.
  world.StepFrames(1);
  EXPECT_EQ(made.tableRect->GetTransform().GetChildCount(), table->items.size()) << "the lines not needed are gone";
}

// A line whose description needs more lines than its height holds grows to show it whole, in its
// view's description column; the others and the total line keep their heights.
TEST_F(EstimateViewsTest, ALineGrowsToShowItsWholeDescriptionInItsView) {
  engine::SceneObject& templates = ui::CreateUIObject("Templates", &canvas->GetTransform());
  templates.SetActive(false);
  engine::SceneObject& pooledRow = ui::CreateUIObject("PooledRow", &templates.GetTransform());
  auto* rowLayout = pooledRow.AddComponent<ui::LayoutElement>();
  // The height a line starts from and returns to: a short description leaves it at 44, a long one
  // raises it, and the total line takes half, 22.
  rowLayout->minHeight = rowLayout->preferredHeight = 44;
  pooledRow.AddComponent<FurnitureItemDescription>();
  engine::SceneObject& totalRow = Line("Total", &templates);
  auto* totalLayout = totalRow.AddComponent<ui::LayoutElement>();
  totalLayout->minHeight = totalLayout->preferredHeight = 44;
  engine::SceneObject& viewTemplate = ui::CreateUIObject("View", &templates.GetTransform());
  auto* view = viewTemplate.AddComponent<FurnitureItemDescriptionPoolItem>();
  AddParts(viewTemplate, *view);
  // The description's column: a share of the line, inset by 4 px at each side.
  auto* column = ui::RectTransform::Of(view->description->GetSceneObject());
  column->SetAnchorMin({0.36f, 0});
  column->SetAnchorMax({0.58f, 1});
  column->SetOffsetMin({4, 0});
  column->SetOffsetMax({-4, 0});
  // Set on the template before the pool is made from it, so the copies have the same font size as
  // the text used for measuring.
  view->description->fontSize = 11;
  engine::SceneObject& poolObject = ui::CreateUIObject("Pool", &canvas->GetTransform());
  auto* pool = poolObject.AddComponent<FurnitureItemDescriptionPool>();
  pool->Init(*view, EstimateFurnituresGroups::kPoolSize);

  engine::SceneObject& area = ui::CreateUIObject("Area", &canvas->GetTransform());
  auto* areaRect = ui::RectTransform::Of(area);
  areaRect->SetAnchorMin({0, 0});
  areaRect->SetAnchorMax({0, 0});
  areaRect->SetPivot({0, 0});
  areaRect->SetSizeDelta({1200, 600});
  engine::SceneObject& tableObject = ui::CreateUIObject("Table", &area.GetTransform());
  auto* tableRect = ui::RectTransform::Of(tableObject);
  tableRect->SetAnchorMin({0, 1});
  tableRect->SetAnchorMax({0, 1});
  tableRect->SetPivot({0, 1});
  tableRect->SetSizeDelta({1200, 600});
  auto* group = tableObject.AddComponent<ui::VerticalLayoutGroup>();
  group->childForceExpandHeight = false;
  auto* table = tableObject.AddComponent<EstimateFurnituresView>();
  table->root = tableRect;
  table->furnitureExportDescriptionTemplate = &totalRow;
  table->furnitureExportDescriptionPoolTemplate = &pooledRow;
  table->SetPool(pool, areaRect);
  world.StepFrames(2);

  std::vector<FurnitureExportData> rows = {Row(1, "Кухня Бренна", 32400), Row(2, "Стол", 250)};
  // Long enough to wrap into more than three lines in the column, and it also contains a line
  // break of its own. The second row's text fits the unchanged height.
  rows[0].fullDescription =
      "Размер: 1201x845x670\nГотовая кухня Trellhaven «Бренна»: собирается в режиме кухни; Фасад верх - Белый; "
      "Фасад нижний - Графит; Столешница - Мрамор 0,6м; Принт - Лес; Фотопечать - Нет";
  rows[1].fullDescription = "Размер: 1200x750x800";
  table->FillItemsWithExportData(rows);
  ASSERT_EQ(table->items.size(), 3u);
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*tableRect);
  // Measuring uses the view template's text, so lines can be fitted before any of them has
  // borrowed a view. The rebuild before it gives the lines their width; the result true says that
  // a height changed, so the rebuild after it is needed to move the lines below.
  EXPECT_TRUE(table->FitLinesToDescriptions(*view->description));
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*tableRect);
  EXPECT_FALSE(table->FitLinesToDescriptions(*view->description)) << "fitted lines stay as they are";
  table->TakeViewsInSight();

  const auto height = [](FurnitureItemDescription* line) {
    return ui::RectTransform::Of(line->GetSceneObject())->GetRect().height;
  };
  FurnitureItemDescription* set = table->items[0].Get();
  EXPECT_GT(height(set), 44.0f);
  ASSERT_TRUE(set->currentPoolItem.Exists());
  const ui::Text& shown = *set->description;
  // The line break at the end comes from the empty second part of the description and counts as
  // text when the height is measured.
  EXPECT_EQ(shown.GetText(), rows[0].fullDescription + "\n");
  EXPECT_LE(shown.PreferredHeight(), shown.GetRectTransform().GetRect().height) << "every line of it in view";
  EXPECT_GT(shown.Lines(shown.fontSize).size(), 3u);
  EXPECT_FLOAT_EQ(height(table->items[1].Get()), 44.0f);
  EXPECT_FLOAT_EQ(height(table->items[2].Get()), 22.0f) << "the total line";
  EXPECT_FALSE(ui::RectTransform::Of(table->items[1]->GetSceneObject())
                   ->GetScreenRect()
                   .Overlaps(ui::RectTransform::Of(set->GetSceneObject())->GetScreenRect()))
      << "the next line stands under the grown one";

  // Refilled with the rows the other way round, the grown line is given the short row: it starts
  // again at the template's height, and the line that now holds the long one grows.
  std::swap(rows[0], rows[1]);
  // The numbers are set again after the swap, so the rows are still numbered 1 and 2 in the order
  // they are given.
  rows[0].number = 1;
  rows[1].number = 2;
  table->FillItemsWithExportData(rows);
  ASSERT_EQ(table->items.size(), 3u);
  // Lines are reused by position, so the one that had grown for the long text now gets the short
  // one. If its height were not reset it would stay too tall.
  EXPECT_EQ(table->items[0].Get(), set) << "the line is used again";
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*tableRect);
  // True again, because the second line now has to grow for the long description.
  EXPECT_TRUE(table->FitLinesToDescriptions(*view->description));
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*tableRect);
  EXPECT_FLOAT_EQ(height(table->items[0].Get()), 44.0f) << "the short row in the line that had grown";
  EXPECT_GT(height(table->items[1].Get()), 44.0f);
  table->ClearItems();
}

TEST_F(EstimateViewsTest, AnEmptyListCostsTheProjectWidePartsAloneInTheDefaultCurrency) {
  engine::SceneObject& listObject = ui::CreateUIObject("List", &canvas->GetTransform());
  auto* list = listObject.AddComponent<RoomFurnituresListView>();
  list->totalPrice = AddText(listObject, "Total");
  engine::SceneObject& footerObject = ui::CreateUIObject("Footer", &canvas->GetTransform());
  auto* footer = footerObject.AddComponent<EstimatePlanFurnitures>();
  footer->totalPrice = AddText(footerObject, "Text");
  // The list passes its total on to this footer, so one update has to show the same text in both
  // places.
  list->estimate = footer;
  list->UpdatePrice();
  EXPECT_EQ(TextOf(list->totalPrice), "0 " + FurnitureData::defaultCurrnecy);
  EXPECT_EQ(TextOf(footer->totalPrice), "0 " + FurnitureData::defaultCurrnecy);
  // Removing a name that has no line is allowed and only writes the total again.
  list->RemoveRoomFurniture("нет такой");  // an unknown line: the total only
  EXPECT_EQ(TextOf(list->totalPrice), "0 " + FurnitureData::defaultCurrnecy);
}

TEST_F(EstimateViewsTest, ALargeTotalIsWrittenInFullToTheKopeckInTheListAndTheFooter) {
  engine::SceneObject& listObject = ui::CreateUIObject("List", &canvas->GetTransform());
  auto* list = listObject.AddComponent<RoomFurnituresListView>();
  list->totalPrice = AddText(listObject, "Total");
  // The template is inactive and stands outside the panel that receives the lines, so it is not
  // taken for one of them.
  engine::SceneObject& lineTemplate = Line("LineTemplate", &listObject);
  lineTemplate.SetActive(false);
  list->furnitureDescriptionItem = &lineTemplate;
  list->furnituresPanel = ui::RectTransform::Of(ui::CreateUIObject("Lines", &listObject.GetTransform()));
  engine::SceneObject& footerObject = ui::CreateUIObject("Footer", &canvas->GetTransform());
  auto* footer = footerObject.AddComponent<EstimatePlanFurnitures>();
  footer->totalPrice = AddText(footerObject, "Text");
  list->estimate = footer;
  // At this size neighbouring float values are 4 apart, so 42731220 is exact but adding 0.25 and
  // 0.5 to it as floats would change nothing. The total has to be summed in something finer for
  // the 75 kopecks to appear.
  const std::pair<const char*, float> prices[] = {{"Кухня", 42731220.0f}, {"Шкаф", 0.25f}, {"Стул", 0.5f}};
  for (const auto& [name, price] : prices) {
    // No furniture is given: the line is created under its name, and the price is set on it by
    // hand afterwards.
    list->AddOrUpdateRoomFurniture(name, nullptr);
    ASSERT_NE(list->FindItem(name), nullptr);
    list->FindItem(name)->SetPrice(price);
  }
  EXPECT_EQ(TextOf(list->FindItem("Кухня")->price), "42731220 " + FurnitureData::defaultCurrnecy);
  // Whole amounts are written without decimals, as in the kitchen's own line, while a total with
  // kopecks gets a decimal comma and two digits.
  EXPECT_EQ(TextOf(list->totalPrice), "42731220,75 " + FurnitureData::defaultCurrnecy);
  EXPECT_EQ(TextOf(footer->totalPrice), "42731220,75 " + FurnitureData::defaultCurrnecy);
  // 42731220 * 100 + 25 + 50 = 4273122075, which exceeds a signed 32-bit integer, so the count of
  // kopecks needs a wider type.
  EXPECT_EQ(list->Total().Kopecks(), 4273122075);
}

TEST_F(EstimateViewsTest, TheAlertLineAndTheOnlineOrderControlsMoveTheTables) {
  engine::SceneObject& window = ui::CreateUIObject("Window", &canvas->GetTransform());
  auto* form = window.AddComponent<Plan::EstimateForm>();
  form->SetAlertMessage("нет тексту");  // without an alert text: nothing
  form->SetOnlineOrderUI(true);         // without controls: nothing
  form->alertMessage = AddText(window, "Alert");
  engine::SceneObject& tables = ui::CreateUIObject("Tables", &window.GetTransform());
  form->tablesPanel = ui::RectTransform::Of(tables);
  engine::SceneObject& furnitureTab = ui::CreateUIObject("Furniture", &tables.GetTransform());
  form->estimateFurnitures = furnitureTab.AddComponent<EstimateFurnituresGroups>();
  // The horizontal offset of 7 is there only to be kept: the online-order switch may change the
  // vertical offset and nothing else.
  ui::RectTransform::Of(furnitureTab)->SetOffsetMin({7, 0});
  engine::SceneObject& online = ui::CreateUIObject("Online", &window.GetTransform());
  form->onlineOrderUI = &online;

  form->SetAlertMessage("Нет столешницы");
  EXPECT_TRUE(form->alertMessage->GetSceneObject().ActiveSelf());
  // With an alert the tables' upper edge lies at -200 and without one at -170, so 30 px are given
  // to the line and taken back again.
  EXPECT_FLOAT_EQ(form->tablesPanel->GetOffsetMax().y, -200);
  form->SetAlertMessage("");
  EXPECT_FALSE(form->alertMessage->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(form->tablesPanel->GetOffsetMax().y, -170);
  EXPECT_EQ(TextOf(form->alertMessage), "");
  form->SetOnlineOrderUI(true);
  EXPECT_TRUE(online.ActiveSelf());
  // The furniture tab's lower edge moves from 20 to 80 when the controls are shown, which leaves
  // 60 px more for them under the table.
  EXPECT_FLOAT_EQ(ui::RectTransform::Of(furnitureTab)->GetOffsetMin().y, 80);
  EXPECT_FLOAT_EQ(ui::RectTransform::Of(furnitureTab)->GetOffsetMin().x, 7) << "the horizontal offset stays";
  form->SetOnlineOrderUI(false);
  EXPECT_FALSE(online.ActiveSelf());
  EXPECT_FLOAT_EQ(ui::RectTransform::Of(furnitureTab)->GetOffsetMin().y, 20);
}

TEST_F(EstimateViewsTest, TheSortDropDownOffersTheEightOrdersAndReadsAsNoneWithoutIt) {
  engine::SceneObject& window = ui::CreateUIObject("Window", &canvas->GetTransform());
  auto* form = window.AddComponent<Plan::EstimateForm>();
  // Without the drop-down the form still answers, with no sorting, so callers need not check
  // whether it exists.
  EXPECT_EQ(form->GetSorting(), SortFurnituresType::None);
  engine::SceneObject& sort = ui::CreateUIObject("Sort", &window.GetTransform());
  form->sortExportDataDropdown = sort.AddComponent<ui::Dropdown>();
  form->FillSortExportDataDropdown();
  form->FillSortExportDataDropdown();  // filled again: still eight options, one handler
  ASSERT_EQ(form->sortExportDataDropdown->options.size(), 8u);
  EXPECT_EQ(form->sortExportDataDropdown->options[0].text, "По умолчанию");
  EXPECT_EQ(form->sortExportDataDropdown->options[1].text, "По имени");
  EXPECT_EQ(form->sortExportDataDropdown->options[7].text, "По оси Y (Сверху вниз)");
  engine::SceneObject& tab = ui::CreateUIObject("Furniture", &window.GetTransform());
  form->estimateFurnitures = tab.AddComponent<EstimateFurnituresGroups>();
  // The groups were attached after the options were filled, so the handler has to look them up in
  // the form when the value changes. Position 1 is "По имени", hence the order by name in both the
  // form and the groups.
  form->sortExportDataDropdown->SetValue(1);
  EXPECT_EQ(form->GetSorting(), SortFurnituresType::Name);
  EXPECT_EQ(form->estimateFurnitures->SortFurnitureExport(), SortFurnituresType::Name);
}

TEST_F(EstimateViewsTest, TheFirstEnablingRefreshesNoTabTheNextOnesRebuildTheOpenOne) {
  engine::SceneObject& window = ui::CreateUIObject("Window", &canvas->GetTransform());
  // The window is inactive while it is put together, so the form's first enabling comes only when
  // its fields are set.
  window.SetActive(false);
  auto* form = window.AddComponent<Plan::EstimateForm>();
  form->panel = &window;
  engine::SceneObject& repair = ui::CreateUIObject("Repair", &window.GetTransform());
  form->estimateRepairView = &repair;
  engine::SceneObject& tab = ui::CreateUIObject("Furniture", &window.GetTransform());
  form->estimateFurnitures = tab.AddComponent<EstimateFurnituresGroups>();
  tab.SetActive(false);
  window.SetActive(true);
  EXPECT_TRUE(form->Inited());
  // The repair view was active from the start and a refresh would have closed it, as the furniture
  // tab is not the open one; still being active shows that no refresh ran.
  EXPECT_TRUE(repair.ActiveSelf()) << "the first enabling refreshes nothing";
  window.SetActive(false);
  repair.SetActive(false);
  // Which tab is open is read from the objects' active state, so opening the furniture tab by hand
  // is enough for the next enabling to rebuild it.
  tab.SetActive(true);
  window.SetActive(true);
  EXPECT_TRUE(tab.ActiveSelf()) << "the open furniture tab is rebuilt";
  EXPECT_FALSE(repair.ActiveSelf());
}

TEST_F(EstimateViewsTest, IncludingAllObjectsRefillsAnOpenFurnitureTabAndOtherwiseOnlySetsTheSwitch) {
  engine::SceneObject& window = ui::CreateUIObject("Window", &canvas->GetTransform());
  auto* form = window.AddComponent<Plan::EstimateForm>();
  form->panel = &window;
  engine::SceneObject& tab = ui::CreateUIObject("Furniture", &window.GetTransform());
  auto* groups = tab.AddComponent<EstimateFurnituresGroups>();
  form->estimateFurnitures = groups;
  engine::SceneObject& options = ui::CreateUIObject("Options", &window.GetTransform());
  auto* config = options.AddComponent<EstimateConfigUI>();
  engine::SceneObject& all = ui::CreateUIObject("All", &options.GetTransform());
  config->includeAllObjects = all.AddComponent<ui::Toggle>();
  config->estimateForm = form;
  // The toggle's handler is attached only once the component has run, so a change made before
  // these frames would not reach the switch.
  world.StepFrames(2);  // binds the toggle
  tab.SetActive(false);
  config->includeAllObjects->SetIsOn(true);
  // The switch is written even while another tab is open, so the furniture tab can use it when it
  // is filled later.
  EXPECT_TRUE(FurnitureData::estimateAll);
  EXPECT_FALSE(tab.ActiveSelf()) << "another tab open: only the switch";
  tab.SetActive(true);
  config->includeAllObjects->SetIsOn(false);
  EXPECT_FALSE(FurnitureData::estimateAll);
  EXPECT_TRUE(tab.ActiveSelf()) << "the open furniture tab is refilled";
  options.SetActive(false);
  // Changed behind the toggle's back while the options are closed; enabling them has to read the
  // switch again, or the toggle would show the old value.
  FurnitureData::estimateAll = true;
  options.SetActive(true);
  EXPECT_TRUE(config->includeAllObjects->GetIsOn()) << "enabled, the toggle shows the registry's switch";
  // The switch is static and outlives the test's world, so it is put back for the tests that run
  // after this one.
  FurnitureData::estimateAll = false;
}

TEST_F(EstimateViewsTest, AnEstimateItemShowsThePriceOfAll) {
  engine::SceneObject& o = ui::CreateUIObject("Item", &canvas->GetTransform());
  auto* item = o.AddComponent<EstimateItem>();
  item->priceForAll = AddText(o, "All");
  item->amount = AddText(o, "Amount");
  // Only two of the item's texts are set, so filling it must work with the others absent. The
  // price for all is 3 * 2.5 = 7.5, written with a decimal comma.
  item->Set("1", "Обои", 3, 2.5f);
  EXPECT_EQ(TextOf(item->amount), "3");
  EXPECT_EQ(TextOf(item->priceForAll), "7,5");
}

TEST_F(EstimateViewsTest, ExportingWithoutAnExporterDoesNothing) {
  auto* manager = engine::SceneObject::Create("Estimates")->AddComponent<EstimateManager>();
  // No table has been shown, so the manager has no exporter yet; both clicks have to return
  // without using one, and neither may create it.
  manager->OnPdfExportClick();
  manager->OnExcelExportClick();
  EXPECT_EQ(manager->Exporter(), nullptr);
}

}  // namespace
