/*
 * Drives the table manager through whole reports and checks the rows and cells it builds from row
 * descriptions. Descriptions are the lasting data, while cells are made from them, switched off
 * out of view and reused by other rows. Long tables are built in batches: the first rows come at
 * once and scrolling to the end asks for more. Row heights and positions settle in later frames,
 * so tests step the world before reading them.
 */
#include "tests/ui/toolkit/tables/TablesFixture.h"

namespace tables_test {

TEST_F(Tables, CurrentRowsChangeDescriptionsOnly) {
  TableRows rows = Rows(15);
  // Only the first 10 of the 15 rows are built now. The other five exist as descriptions until the
  // scroll below, which is why a changed description shows up in them alone.
  manager->InitTableByLineDisplay("t", "v", rows, 10, false);
  manager->UpdateAllCellInCurrentRows("ignored", "Price", "0 ₽");
  EXPECT_EQ(View()->Rows()[0]->GetValueInCell("Price"), "0");  // shown rows keep their text
  EXPECT_EQ(rows[14]->tableCellDescriptions[1].text, "0 ₽");
  ScrollTo(0);
  EXPECT_EQ(View()->Rows()[14]->GetValueInCell("Price"), "0 ₽");  // made later: the new text
  // Unlike the call for current rows, this one also rewrites the cells already shown.
  manager->UpdateAllCellInTable("t", "Price", "0 ₽");
  EXPECT_EQ(View()->Rows()[0]->GetValueInCell("Price"), "0 ₽");

  manager->UpdateCellInCurrentRows(2, 0, "второй");
  EXPECT_EQ(manager->GetCellValueInCurrentRows(2, 0), "второй");
  // Indexes outside the lists are ignored instead of failing.
  manager->UpdateCellInCurrentRows(99, 0, "x");
  manager->UpdateCellInCurrentRows(0, 7, "x");
  // Reading outside the lists gives an empty string, for a bad row and for a bad column.
  EXPECT_EQ(manager->GetCellValueInCurrentRows(-1, 0), "");
  EXPECT_EQ(manager->GetCellValueInCurrentRows(0, 7), "");
}

TEST_F(Tables, CellKindsFollowTheirDescriptions) {
  auto texture = engine::Texture2D::Create(8, 4);
  auto sprite = engine::ui::Sprite::Create(texture, {8, 4}, engine::Rect(0, 0, 8, 4));
  auto row = std::make_shared<TableRowDescription>();
  // The four descriptions overlap on purpose to fix which kind wins: a sprite hides the texture
  // given beside it, and a texture hides the button. An editable cell shows its text in the input
  // field.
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
  // A description with no background colour gives a fully transparent background.
  EXPECT_EQ(second->_background->GetColor(), engine::Color(0, 0, 0, 0));
  TableCell* third = made->_cells[2].Get();
  EXPECT_TRUE(third->_button->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(third->_text->GetSceneObject().ActiveSelf());
  EXPECT_EQ(third->_button->GetComponentInChildren<engine::ui::Text>(true)->GetText(), "Удалить");
  engine::ui::PointerEventData click;
  click.button = engine::ui::InputButton::Left;
  third->_button->OnPointerClick(click);
  // The callback receives the very cell whose button was clicked, so one handler can serve many
  // rows.
  EXPECT_EQ(clicked, third);
  EXPECT_EQ(clicks, 0);
  TableCell* fourth = made->GetCell("edit");
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(fourth->GetText(), "12");
  EXPECT_EQ(fourth->Text(), "");  // the hidden label's text
  made->UpdateRowCell("edit", "15");
  EXPECT_EQ(fourth->_input->GetText(), "15");
  EXPECT_EQ(made->GetValueInCell("missing"), "");

  // A description without cells still makes a row, 30 high, but its RectTrs stays unset; code that
  // walks the rows has to check it.
  TableRow* bare = View()->Rows()[1].Get();
  EXPECT_TRUE(bare->_cells.empty());
  EXPECT_FALSE(bare->RectTrs.Exists());
  EXPECT_FLOAT_EQ(bare->RectTrs.Exists() ? 0 : engine::ui::EnsureRectTransform(bare->GetSceneObject()).GetRect().height, 30);
}

TEST_F(Tables, RowsGrowToTheirSettledLabelsAndNeverShrink) {
  manager->InitTable("t", "v", {Row({"a", "b"})}, false);
  TableRow* row = View()->Rows()[0].Get();
  EXPECT_FLOAT_EQ(row->RectTrs->GetRect().height, 30);
  // The label is resized before the first frame, because the row measures its labels only after
  // they have settled. The tallest label wins: 90 over the starting 30.
  row->_cells[1]->_text->GetRectTransform().SetSizeDelta({100, 90});  // three lines after layout
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(row->RectTrs->GetRect().height, 90);
  row->_cells[1]->_text->GetRectTransform().SetSizeDelta({100, 20});
  // Asking again with a 20-high label must leave 90, since a height already reached is kept.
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
  // Two cells for each of the 20 rows built. Rows 10 to 19 had their cells made before they were
  // found to be out of view.
  EXPECT_EQ(made, 40u);

  // Rows are 30 high, so moving the content by 300 passes exactly ten of them.
  content->SetAnchoredPosition({0, 300});  // rows 10..19 in view
  Wait(0.6f);
  ScrollTo(0.001f);
  world.Step(0.02f);
  EXPECT_FALSE(view->Rows()[0]->IsActive);
  EXPECT_TRUE(view->Rows()[10]->IsActive);
  // The scroll also built the last batch of ten. Its 20 cells are the ones that rows 0 to 9 gave
  // up, so the pool does not grow.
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
  // The limit is two cells for each of the 30 rows, as many as a table without any reuse would
  // need.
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
  // The last row moves up by the height of the removed one, 30, and y grows upwards. The move
  // comes in a later frame, hence the two steps.
  EXPECT_FLOAT_EQ(last->RectTrs->GetAnchoredPosition().y, before + 30);

  // A table destroyed while its delayed layout and row heights wait: the tasks end quietly.
  testing_support::LogCapture log;
  TableView* other = manager->CreateTableView("order", manager->container.Get(), Rows(2));
  manager->AddRowsToTableView(other, Rows(2, "more "));
  EXPECT_EQ(other->Rows().size(), 4u);
  // The table goes before any frame has run, so its delayed work is still waiting when the steps
  // below begin.
  manager->DestroyTableView(other);
  EXPECT_EQ(manager->_tableViews.size(), 1u);
  world.StepFrames(3, 0.02f);
  EXPECT_FALSE(log.Has(engine::LogType::Exception));
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST_F(Tables, ANewReportEndsAWaitingBatchBuild) {
  TableRows first = Rows(30, "old ");
  // Two tables are asked for, but only the first view exists: its 30 rows are still being built in
  // tens, and the second table waits for them.
  manager->InitTableByLineDisplay(std::vector<std::string>{"A", "B"}, "v", {first, Rows(5)}, 10, false);
  EXPECT_EQ(manager->_tableViews.size(), 1u);
  manager->InitTable("new", "v", Rows(2, "new "), false);
  // The waiting build listens to the scrollbar. The new report must remove that listener, or the
  // scroll below would add old rows, or table B, to the new report.
  EXPECT_EQ(bar->onValueChanged.GetRuntimeEventCount(), 0u);
  ScrollTo(0);
  world.StepFrames(3, 0.02f);
  ASSERT_EQ(manager->_tableViews.size(), 1u);
  EXPECT_EQ(Names(View()), (std::vector<std::string>{"new 0", "new 1"}));
}

}  // namespace tables_test
