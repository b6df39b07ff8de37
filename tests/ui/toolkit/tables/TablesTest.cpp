#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/tables/TableManager.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;

std::shared_ptr<TableRowDescription> Row(std::vector<std::string> texts) {
  auto row = std::make_shared<TableRowDescription>();
  const char* names[] = {"Name", "Price", "Markup"};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    TableCellDescription cell;
    cell.name = i < 3 ? names[i] : "";
    cell.text = texts[i];
    row->tableCellDescriptions.push_back(cell);
  }
  return row;
}

TableRows Rows(int count, const std::string& prefix = "item ") {
  TableRows rows;
  for (int i = 0; i < count; ++i) rows.push_back(Row({prefix + std::to_string(i), std::to_string(i * 10)}));
  return rows;
}

// The window of the scene: a 400 × 300 viewport whose content holds the tables; a table is a
// column of 30-high rows; a cell has a label, an image, a raw image, an input field, a
// background and a button.
class Tables : public ::testing::Test {
 protected:
  Tables() {
    drive.SetScreen(1280, 720);
    SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<engine::ui::Canvas>();
    SceneObject& window = engine::ui::CreateUIObject("window", &canvas.GetTransform());
    manager = window.AddComponent<TableManager>();
    SceneObject& viewportObject = engine::ui::CreateUIObject("viewport", &window.GetTransform());
    viewport = &engine::ui::EnsureRectTransform(viewportObject);
    viewport->SetSizeDelta({400, 300});
    SceneObject& contentObject = engine::ui::CreateUIObject("content", &viewportObject.GetTransform());
    content = &engine::ui::EnsureRectTransform(contentObject);
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({400, 0});
    manager->container = &contentObject.GetTransform();
    SceneObject& titleObject = engine::ui::CreateUIObject("title", &window.GetTransform());
    manager->titleText = titleObject.AddComponent<engine::ui::Text>();
    SceneObject& buttonsObject = engine::ui::CreateUIObject("buttons", &window.GetTransform());
    manager->buttons = &buttonsObject;
    SceneObject& barObject = engine::ui::CreateUIObject("scroll", &window.GetTransform());
    bar = barObject.AddComponent<engine::ui::Scrollbar>();
    bar->SetValueWithoutNotify(1);
    manager->scroll = bar;
    manager->_tableViewTemplate = MakeViewTemplate(window);
    world.StepFrames(30, 0.02f);  // past the first half second
  }

  TableView* MakeViewTemplate(SceneObject& window) {
    SceneObject& viewObject = engine::ui::CreateUIObject("table template", &window.GetTransform());
    RectTransform& viewRect = engine::ui::EnsureRectTransform(viewObject);
    viewRect.SetAnchorMin({0.5f, 1});
    viewRect.SetAnchorMax({0.5f, 1});
    viewRect.SetPivot({0.5f, 1});
    viewRect.SetSizeDelta({400, 0});
    auto* column = viewObject.AddComponent<engine::ui::VerticalLayoutGroup>();
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    viewObject.AddComponent<engine::ui::ContentSizeFitter>()->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    auto* view = viewObject.AddComponent<TableView>();
    view->_container = &viewObject.GetTransform();
    view->_viewportRect = viewport;
    SceneObject& titleObject = engine::ui::CreateUIObject("table title", nullptr);
    view->_title = titleObject.AddComponent<engine::ui::Text>();

    SceneObject& rowObject = engine::ui::CreateUIObject("row", &viewObject.GetTransform());
    engine::ui::EnsureRectTransform(rowObject).SetSizeDelta({400, 30});
    auto* row = rowObject.AddComponent<TableRow>();
    row->_container = &rowObject.GetTransform();
    SceneObject& cellObject = engine::ui::CreateUIObject("cell", &rowObject.GetTransform());
    auto* cell = cellObject.AddComponent<TableCell>();
    auto part = [&](const char* name) -> SceneObject& { return engine::ui::CreateUIObject(name, &cellObject.GetTransform()); };
    SceneObject& label = part("label");
    engine::ui::EnsureRectTransform(label).SetSizeDelta({100, 20});
    cell->_text = label.AddComponent<engine::ui::Text>();
    cell->_image = part("image").AddComponent<engine::ui::Image>();
    cell->_rawImage = part("raw").AddComponent<engine::ui::RawImage>();
    cell->_input = part("input").AddComponent<engine::ui::InputField>();
    cell->_background = part("background").AddComponent<engine::ui::RawImage>();
    SceneObject& button = part("button");
    cell->_button = button.AddComponent<engine::ui::Button>();
    engine::ui::CreateUIObject("caption", &button.GetTransform()).AddComponent<engine::ui::Text>();
    row->_cellTemplate = cell;
    cellObject.SetActive(false);
    view->_rowTemplate = row;
    rowObject.SetActive(false);
    viewObject.SetActive(false);
    return view;
  }

  TableView* View(std::size_t i = 0) { return manager->_tableViews.at(i).Get(); }
  static std::vector<std::string> Names(TableView* view) { return view->GetValuesInCells("Name"); }
  void ScrollTo(float value) { bar->SetValue(value); }
  void Wait(float seconds) { world.StepFrames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }
  static int ShownRows(TableView* view) {
    int n = 0;
    for (const auto& r : view->Rows())
      if (r->GetSceneObject().ActiveSelf()) ++n;
    return n;
  }

  engine::World world;
  engine::InputDriver drive;
  TableManager* manager = nullptr;
  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  engine::ui::Scrollbar* bar = nullptr;
};

TEST_F(Tables, SingleListBatchesGrowAsTheUserReachesTheBottom) {
  TableRows rows = Rows(45);
  manager->InitTableByLineDisplay("Цены", "Список цен", rows, 10, false);
  EXPECT_EQ(manager->titleText->GetText(), "Список цен");
  EXPECT_FALSE(manager->buttons->ActiveSelf());
  ASSERT_EQ(manager->_tableViews.size(), 1u);
  EXPECT_EQ(View()->GetSceneObject().GetName(), "Цены");
  EXPECT_EQ(View()->_title->GetText(), "Цены");
  EXPECT_EQ(View()->Rows().size(), 10u);
  EXPECT_EQ(manager->RowsCount(), 45);

  rows[12]->isFiltered = true;  // skipped by the batches
  const std::size_t expected[] = {20, 30, 40, 44};
  for (std::size_t count : expected) {
    ScrollTo(0);
    EXPECT_EQ(View()->Rows().size(), count);
    ScrollTo(0.5f);
    Wait(0.3f);
    ScrollTo(0);  // within half a second of the last batch: dropped
    EXPECT_EQ(View()->Rows().size(), count);
    ScrollTo(0.5f);
    Wait(0.3f);
  }
  std::vector<std::string> names;  // rows out of view lent their cells: read their descriptions
  for (const auto& r : View()->Rows()) names.push_back(r->TableRowDescription->tableCellDescriptions[0].text);
  EXPECT_EQ(names[9], "item 9");
  EXPECT_EQ(names[11], "item 11");
  EXPECT_EQ(names[12], "item 13");
  EXPECT_EQ(names.back(), "item 44");
  EXPECT_TRUE(rows[20]->isVisible);
  EXPECT_TRUE(rows[20]->isMustVisible);
  EXPECT_EQ(rows[20]->weakReference.Get(), View()->Rows()[19].Get());
  ScrollTo(0);  // nothing left, still no failure
  EXPECT_EQ(View()->Rows().size(), 44u);
}

TEST_F(Tables, OnlyTheBottomOfTheContentAsksForABatch) {
  struct Case {
    float value;
    bool adds;
  } cases[] = {{0.0f, true}, {0.005f, true}, {0.014f, true}, {0.015f, true} /* 0.01499999966 as a float */, {0.016f, false}, {0.02f, false}, {0.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    manager->InitTableByLineDisplay("t", "v", Rows(30), 10, false);
    Wait(0.6f);
    bar->SetValueWithoutNotify(0.9f);
    ScrollTo(c.value);
    EXPECT_EQ(View()->Rows().size(), c.adds ? 20u : 10u);
  }
}

TEST_F(Tables, InPlaceFilterIgnoresLetterCaseAndTopsUpFewRows) {
  TableRows list;
  list.push_back(Row({"Название", "Цена"}));
  for (const char* name : {"Стол дубовый", "стул", "ДИВАН", "Столешница", "полка"}) list.push_back(Row({name, "1"}));
  for (int i = 0; i < 20; ++i) list.push_back(Row({"шкаф " + std::to_string(i), "2"}));
  list.push_back(Row({"журнальный СТОЛИК", "3"}));
  manager->InitTableByLineDisplay(std::vector<std::string>{"Фабрика"}, "Список цен", {list}, 10, false);
  ASSERT_EQ(View()->Rows().size(), 10u);

  // No visibility pass yet, so no row counts as having its cells in view.
  manager->FilterCurrentTable("СТОЛ", 0);
  EXPECT_TRUE(list[0]->isFiltered);  // the header row is filtered like any other
  EXPECT_FALSE(list[1]->isFiltered);
  EXPECT_TRUE(list[2]->isFiltered);
  EXPECT_FALSE(list[4]->isFiltered);
  // Few rows left: a batch of further matching rows is added.
  EXPECT_EQ(ShownRows(View()), 3);
  ASSERT_EQ(View()->Rows().size(), 11u);
  EXPECT_EQ(View()->Rows().back()->GetValueInCell("Name"), "журнальный СТОЛИК");

  manager->HidelFilterCurrentTable();
  EXPECT_EQ(ShownRows(View()), 11);
  for (const auto& row : list) EXPECT_FALSE(row->isFiltered);
}

TEST_F(Tables, SearchIntoASeparateTableIsCaseSensitive) {
  TableRows first = {Row({"Стол"}), Row({"стол малый"})};
  TableRows second = {Row({"Кресло"}), Row({"столик"})};
  manager->InitTableByLineDisplay(std::vector<std::string>{"A", "B"}, "v", {first, second}, 10, false);
  ScrollTo(0);  // the first table's batch lets the build make the second table
  world.Step(0.02f);
  ASSERT_EQ(manager->_tableViews.size(), 2u);

  manager->FilterInNewTable("стол", 0);
  ASSERT_TRUE(manager->searchTableView.Exists());
  EXPECT_EQ(manager->searchTableView->GetSceneObject().GetName(), "Результат поиска");
  EXPECT_EQ(manager->searchTableView->_title->GetText(), "Результат поиска");
  EXPECT_EQ(Names(manager->searchTableView.Get()), (std::vector<std::string>{"стол малый", "столик"}));
  EXPECT_FALSE(View(0)->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(View(1)->GetSceneObject().ActiveSelf());

  TableView* search = manager->searchTableView.Get();
  manager->FilterInNewTable("СТОЛ", 0);
  EXPECT_EQ(manager->searchTableView.Get(), search);  // reused
  EXPECT_TRUE(search->Rows().empty());

  manager->HideFilterInNewTable();
  EXPECT_TRUE(View(0)->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(View(1)->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(search->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(manager->filterRows.empty());
}

TEST_F(Tables, TablesByTitleAndMissingOnes) {
  TableRows rows = {Row({"a", "1"}), Row({"b", "2"}), Row({"c"})};
  manager->InitTable("Смета", "Итог", rows, true);
  EXPECT_TRUE(manager->buttons->ActiveSelf());
  manager->UpdateAllCellInTable("Смета", "Price", "99");
  EXPECT_EQ(manager->GetValuesFromCellsInTable("Смета", "Price"), (std::vector<std::string>{"99", "99", ""}));
  EXPECT_EQ(manager->GetValuesFromCellsInTable("Смета", "date"), (std::vector<std::string>{"", "", ""}));
  manager->UpdateCellInTable("Смета", 1, 0, "B");
  manager->UpdateCellInTable("Смета", 5, 0, "x");  // past the end: nothing
  manager->UpdateCellInTable("Смета", 0, 9, "x");
  EXPECT_EQ(Names(View()), (std::vector<std::string>{"a", "B", "c"}));

  testing_support::LogCapture log;
  manager->UpdateAllCellInTable("Нет", "Price", "1");
  manager->UpdateCellInTable("Нет", 0, 0, "1");
  EXPECT_FALSE(manager->GetValuesFromCellsInTable("Нет", "Price").has_value());
  EXPECT_EQ(log.Count(engine::LogType::Error, "Table not found Нет"), 3);
  EXPECT_EQ(manager->GetValuesFromCellsInTable("Смета", "Price")->at(0), "99");
}

TEST_F(Tables, CurrentRowsChangeDescriptionsOnly) {
  TableRows rows = Rows(15);
  manager->InitTableByLineDisplay("t", "v", rows, 10, false);
  manager->UpdateAllCellInCurrentRows("ignored", "Price", "0 ₽");
  EXPECT_EQ(View()->Rows()[0]->GetValueInCell("Price"), "0");  // shown rows keep their text
  EXPECT_EQ(rows[14]->tableCellDescriptions[1].text, "0 ₽");
  ScrollTo(0);
  EXPECT_EQ(View()->Rows()[14]->GetValueInCell("Price"), "0 ₽");  // made later: the new text
  manager->UpdateAllCellInTable("t", "Price", "0 ₽");
  EXPECT_EQ(View()->Rows()[0]->GetValueInCell("Price"), "0 ₽");

  manager->UpdateCellInCurrentRows(2, 0, "второй");
  EXPECT_EQ(manager->GetCellValueInCurrentRows(2, 0), "второй");
  // Indexes outside the lists are ignored instead of failing.
  manager->UpdateCellInCurrentRows(99, 0, "x");
  manager->UpdateCellInCurrentRows(0, 7, "x");
  EXPECT_EQ(manager->GetCellValueInCurrentRows(-1, 0), "");
  EXPECT_EQ(manager->GetCellValueInCurrentRows(0, 7), "");
}

TEST_F(Tables, CellKindsFollowTheirDescriptions) {
  auto texture = engine::Texture2D::Create(8, 4);
  auto sprite = engine::ui::Sprite::Create(texture, {8, 4}, engine::Rect(0, 0, 8, 4));
  auto row = std::make_shared<TableRowDescription>();
  TableCellDescription both;
  both.name = "both";
  both.text = "sprite";
  both.sprite = sprite;
  both.texture = texture;
  both.backgroundColor = {1, 0, 0, 1};
  TableCellDescription textured;
  textured.texture = texture;
  textured.buttonText = "Удалить";
  int clicks = 0;
  textured.callback = [&](TableCell*) { ++clicks; };
  TableCellDescription button;
  button.buttonText = "Удалить";
  TableCell* clicked = nullptr;
  button.callback = [&](TableCell* cell) { clicked = cell; };
  TableCellDescription editable;
  editable.name = "edit";
  editable.text = "12";
  editable.isEditable = true;
  row->tableCellDescriptions = {both, textured, button, editable};
  auto empty = std::make_shared<TableRowDescription>();
  manager->InitTable("t", "v", {row, empty}, false);

  TableRow* made = View()->Rows()[0].Get();
  ASSERT_EQ(made->_cells.size(), 4u);
  TableCell* first = made->_cells[0].Get();
  EXPECT_TRUE(first->_image->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(first->_rawImage->GetSceneObject().ActiveSelf());
  EXPECT_EQ(first->_image->GetSprite(), sprite);
  EXPECT_EQ(first->_background->GetColor(), engine::Color(1, 0, 0, 1));
  TableCell* second = made->_cells[1].Get();
  EXPECT_TRUE(second->_rawImage->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(second->_button->GetSceneObject().ActiveSelf());
  EXPECT_EQ(second->_background->GetColor(), engine::Color(0, 0, 0, 0));
  TableCell* third = made->_cells[2].Get();
  EXPECT_TRUE(third->_button->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(third->_text->GetSceneObject().ActiveSelf());
  EXPECT_EQ(third->_button->GetComponentInChildren<engine::ui::Text>(true)->GetText(), "Удалить");
  engine::ui::PointerEventData click;
  click.button = engine::ui::InputButton::Left;
  third->_button->OnPointerClick(click);
  EXPECT_EQ(clicked, third);
  EXPECT_EQ(clicks, 0);
  TableCell* fourth = made->GetCell("edit");
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(fourth->GetText(), "12");
  EXPECT_EQ(fourth->Text(), "");  // the hidden label's text
  made->UpdateRowCell("edit", "15");
  EXPECT_EQ(fourth->_input->GetText(), "15");
  EXPECT_EQ(made->GetValueInCell("missing"), "");

  TableRow* bare = View()->Rows()[1].Get();
  EXPECT_TRUE(bare->_cells.empty());
  EXPECT_FALSE(bare->RectTrs.Exists());
  EXPECT_FLOAT_EQ(bare->RectTrs.Exists() ? 0 : engine::ui::EnsureRectTransform(bare->GetSceneObject()).GetRect().height, 30);
}

TEST_F(Tables, RowsGrowToTheirSettledLabelsAndNeverShrink) {
  manager->InitTable("t", "v", {Row({"a", "b"})}, false);
  TableRow* row = View()->Rows()[0].Get();
  EXPECT_FLOAT_EQ(row->RectTrs->GetRect().height, 30);
  row->_cells[1]->_text->GetRectTransform().SetSizeDelta({100, 90});  // three lines after layout
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(row->RectTrs->GetRect().height, 90);
  row->_cells[1]->_text->GetRectTransform().SetSizeDelta({100, 20});
  row->CalculateRowHeihght();
  world.StepFrames(2, 0.02f);
  EXPECT_FLOAT_EQ(row->RectTrs->GetRect().height, 90);
  EXPECT_EQ(row->_cells[0]->_text->alignment, engine::ui::TextAnchor::MiddleCenter);
}

TEST_F(Tables, CellsOfRowsOutOfViewAreReusedAndRebuiltOnReturn) {
  TableRows rows = Rows(30);
  manager->InitTableByLineDisplay("t", "v", rows, 10, false);
  ScrollTo(0);  // 20 rows, 10 in view
  world.Step(0.02f);
  TableView* view = View();
  EXPECT_EQ(view->GetActiveRowsCount(), 10);
  EXPECT_TRUE(view->Rows()[9]->IsActive);
  EXPECT_FALSE(view->Rows()[10]->IsActive);
  const std::size_t made = view->cellsPool->size();
  EXPECT_EQ(made, 40u);

  content->SetAnchoredPosition({0, 300});  // rows 10..19 in view
  Wait(0.6f);
  ScrollTo(0.001f);
  world.Step(0.02f);
  EXPECT_FALSE(view->Rows()[0]->IsActive);
  EXPECT_TRUE(view->Rows()[10]->IsActive);
  ASSERT_EQ(view->Rows().size(), 30u);
  // The new rows took the cells switched off in the first rows.
  EXPECT_EQ(view->cellsPool->size(), made);
  EXPECT_TRUE(view->Rows()[0]->_cells.empty());
  EXPECT_EQ(view->Rows()[29]->GetValueInCell("Name"), "item 29");

  content->SetAnchoredPosition({0, 0});
  ScrollTo(0.5f);
  world.Step(0.02f);
  EXPECT_EQ(view->Rows()[0]->GetValueInCell("Name"), "item 0");  // rebuilt from its description
  EXPECT_TRUE(view->Rows()[0]->IsActive);
  EXPECT_LE(view->cellsPool->size(), 60u);
}

TEST_F(Tables, RemovedRowsCloseTheGapAndDelayedTasksOutliveNothing) {
  manager->InitTable("t", "v", Rows(3), false);
  world.StepFrames(3, 0.02f);
  TableView* view = View();
  engine::Handle<TableRow> last = view->Rows()[2];
  const float before = last->RectTrs->GetAnchoredPosition().y;
  view->RemoveRow(view->Rows()[1].Get());
  EXPECT_EQ(view->Rows().size(), 2u);
  world.StepFrames(2, 0.02f);
  EXPECT_FLOAT_EQ(last->RectTrs->GetAnchoredPosition().y, before + 30);

  // A table destroyed while its delayed layout and row heights wait: the tasks end quietly.
  testing_support::LogCapture log;
  TableView* other = manager->CreateTableView("order", manager->container.Get(), Rows(2));
  manager->AddRowsToTableView(other, Rows(2, "more "));
  EXPECT_EQ(other->Rows().size(), 4u);
  manager->DestroyTableView(other);
  EXPECT_EQ(manager->_tableViews.size(), 1u);
  world.StepFrames(3, 0.02f);
  EXPECT_FALSE(log.Has(engine::LogType::Exception));
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST_F(Tables, ANewReportEndsAWaitingBatchBuild) {
  TableRows first = Rows(30, "old ");
  manager->InitTableByLineDisplay(std::vector<std::string>{"A", "B"}, "v", {first, Rows(5)}, 10, false);
  EXPECT_EQ(manager->_tableViews.size(), 1u);
  manager->InitTable("new", "v", Rows(2, "new "), false);
  EXPECT_EQ(bar->onValueChanged.GetRuntimeEventCount(), 0u);
  ScrollTo(0);
  world.StepFrames(3, 0.02f);
  ASSERT_EQ(manager->_tableViews.size(), 1u);
  EXPECT_EQ(Names(View()), (std::vector<std::string>{"new 0", "new 1"}));
}

}  // namespace
