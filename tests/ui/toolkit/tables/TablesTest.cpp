/*
 * Runs the table manager through whole user scenarios and checks what its table views end up
 * holding. The scenarios cover batches added at the bottom of the scroll, filtering inside the
 * current table, searching into a separate table, and reading or updating cells by table title.
 * The row descriptions are shared pointers, so a test can set or read flags on the same objects
 * the manager works with. The bar and the world's clock together decide when a batch may be added,
 * which is why scrolls and waits alternate.
 */
#include "tests/ui/toolkit/tables/TablesFixture.h"

namespace tables_test {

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
  // One of the 45 rows is filtered, which leaves 44: three batches of 10 after the first give 20,
  // 30 and 40, and the last adds only 4.
  const std::size_t expected[] = {20, 30, 40, 44};
  for (std::size_t count : expected) {
    ScrollTo(0);
    EXPECT_EQ(View()->Rows().size(), count);
    ScrollTo(0.5f);
    Wait(0.3f);
    ScrollTo(0);  // within half a second of the last batch: dropped
    EXPECT_EQ(View()->Rows().size(), count);
    // The two waits add up to 0.6 s since the batch, so the first scroll of the next round is
    // accepted again.
    ScrollTo(0.5f);
    Wait(0.3f);
  }
  std::vector<std::string> names;  // rows out of view lent their cells: read their descriptions
  for (const auto& r : View()->Rows()) names.push_back(r->TableRowDescription->tableCellDescriptions[0].text);
  // The skipped row shifts everything after it by one: index 11 is still item 11, index 12 is item
  // 13, and item 20 sits at index 19.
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
    // Each case starts with a fresh table of 10 rows, so 20 means exactly one batch was added.
    manager->InitTableByLineDisplay("t", "v", Rows(30), 10, false);
    Wait(0.6f);
    // Moves the bar away silently, so the scroll that follows is a real change of value and the
    // only one the manager hears of.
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
  // The first batch holds the header, the five mixed names and "шкаф 0" to "шкаф 3"; the other 17
  // rows are still waiting.
  ASSERT_EQ(View()->Rows().size(), 10u);

  // No visibility pass yet, so no row counts as having its cells in view.
  manager->FilterCurrentTable("СТОЛ", 0);
  EXPECT_TRUE(list[0]->isFiltered);  // the header row is filtered like any other
  EXPECT_FALSE(list[1]->isFiltered);
  EXPECT_TRUE(list[2]->isFiltered);
  EXPECT_FALSE(list[4]->isFiltered);
  // Few rows left: a batch of further matching rows is added.
  EXPECT_EQ(ShownRows(View()), 3);
  // Of the ten loaded rows only "Стол дубовый" and "Столешница" match. The top-up passes over the
  // remaining "шкаф" rows and adds the last one of the list, so 11 rows are held and 3 shown.
  ASSERT_EQ(View()->Rows().size(), 11u);
  EXPECT_EQ(View()->Rows().back()->GetValueInCell("Name"), "журнальный СТОЛИК");

  manager->HidelFilterCurrentTable();
  // Removing the filter shows the hidden rows again and keeps the row that the top-up added.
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
  // "Стол" is left out because of its capital letter. Matches come in table order, so the one from
  // table A stands before the one from table B.
  EXPECT_EQ(Names(manager->searchTableView.Get()), (std::vector<std::string>{"стол малый", "столик"}));
  EXPECT_FALSE(View(0)->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(View(1)->GetSceneObject().ActiveSelf());

  TableView* search = manager->searchTableView.Get();
  manager->FilterInNewTable("СТОЛ", 0);
  EXPECT_EQ(manager->searchTableView.Get(), search);  // reused
  // A search without matches empties the reused table; the results of the previous search do not
  // stay.
  EXPECT_TRUE(search->Rows().empty());

  manager->HideFilterInNewTable();
  EXPECT_TRUE(View(0)->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(View(1)->GetSceneObject().ActiveSelf());
  // The search table is only hidden, while the original tables become active again.
  EXPECT_FALSE(search->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(manager->filterRows.empty());
}

TEST_F(Tables, TablesByTitleAndMissingOnes) {
  // The third row has no Price cell. The update leaves it without one, and reading the column
  // still gives one entry per row, with an empty string in its place.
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

  // The capture starts here so that the count below covers just the three calls on the unknown
  // title.
  testing_support::LogCapture log;
  manager->UpdateAllCellInTable("Нет", "Price", "1");
  manager->UpdateCellInTable("Нет", 0, 0, "1");
  // An unknown table gives no value at all, unlike an unknown column, which gives empty strings.
  EXPECT_FALSE(manager->GetValuesFromCellsInTable("Нет", "Price").has_value());
  EXPECT_EQ(log.Count(engine::LogType::Error, "Table not found Нет"), 3);
  EXPECT_EQ(manager->GetValuesFromCellsInTable("Смета", "Price")->at(0), "99");
}

}  // namespace tables_test
