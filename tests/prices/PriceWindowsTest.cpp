// The price windows: the loading dialog's two modes and its callbacks (replaced, never piled up),
// the price editor's exit callback (once), and the price list view: table titles, header and
// rows, the factory chooser, markup rewrites and the search buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "prices/FurniturePricesView.h"
#include "prices/PriceLoaderView.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/tables/TableCell.h"
#include "ui/toolkit/tables/TableManager.h"
#include "ui/toolkit/tables/TableRow.h"
#include "ui/toolkit/tables/TableRowDescription.h"
#include "ui/toolkit/tables/TableView.h"

namespace DuduverudIzeriv {
namespace {

// Gives each test an in-memory settings store, a world and a canvas to build the windows on.
class PriceWindowsTest : public ::testing::Test {
 protected:
  PriceWindowsTest() {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    canvas = &engine::ui::CreateUIObject("PricesCanvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
  }
  // Puts in a fresh store again, so that settings saved by one test do not reach whatever runs
  // next in the process.
  ~PriceWindowsTest() override { engine::Settings::SetStore(engine::SettingsStore::OpenInMemory()); }
  void Frames(int n) {
    // One frame is a sixtieth of a second, so Frames(240) stands for four seconds.
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
  }
  template <class T>
  T* Find() {
    return world.FindObjectOfType<T>(true);
  }

  engine::World world;
  testing_support::LogCapture log;
  engine::SceneObject* canvas = nullptr;
};

TEST_F(PriceWindowsTest, TheDialogRunsOnlyItsLatestCallbacksAndHidesTheExportButtonForJson) {
  CreatePriceWindows(*canvas);
  PriceLoaderView* view = Find<PriceLoaderView>();
  ASSERT_NE(view, nullptr);
  // Collects the callbacks in the order they ran, so one comparison shows both a missing call and
  // a doubled one.
  std::vector<std::string> ran;
  for (int i = 0; i < 3; ++i)
    view->SetCallbacks([&](const std::string& key) { ran.push_back("key " + key); }, [&] { ran.push_back("ordinary"); },
                       [&] { ran.push_back("export"); }, [&] { ran.push_back("account"); });
  view->Show();
  // In this mode the export button and the toggle are both shown; SetUpdateJsonText hides both
  // further down.
  view->SetLoadPriceText();
  EXPECT_TRUE(view->downloadExportTemplate->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(view->updateAfterLoad->GetSceneObject().ActiveSelf());
  EXPECT_EQ(view->title->GetText(), view->loadFileText.titleText);
  view->priceKey->SetText("A-1");
  // Hands over the text of the key field, "A-1". The callbacks were set three times, so if they
  // piled up the list would hold this entry three times.
  view->OnDownloadPersonalPrice();
  // Goes through the button's event and not a method, which also checks that the button is
  // subscribed just once.
  view->downloadExportTemplate->onClick.Invoke();
  view->OnDowloadOrdynaryPrice();
  view->OnDownloadPriceFromPersonalAccount();
  EXPECT_EQ(ran, (std::vector<std::string>{"key A-1", "export", "ordinary", "account"}));

  ran.clear();
  // The three empty callbacks must replace the old ones too. Pressing their buttons then does
  // nothing: no old entry appears and no empty function is called.
  view->SetCallbacks([&](const std::string&) { ran.push_back("json key"); }, {}, {}, {});
  view->SetUpdateJsonText();
  EXPECT_FALSE(view->downloadExportTemplate->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(view->updateAfterLoad->GetSceneObject().ActiveSelf());
  EXPECT_EQ(view->title->GetText(), view->updateJsonText.titleText);
  // Invoke reaches the handler although the button is hidden, so the empty callback itself is put
  // to the test.
  view->downloadExportTemplate->onClick.Invoke();
  view->OnDowloadOrdynaryPrice();
  view->OnDownloadPersonalPrice();
  EXPECT_EQ(ran, (std::vector<std::string>{"json key"}));
  EXPECT_FALSE(view->UpdateAfterLoadStatus());
  view->updateAfterLoad->SetIsOn(true);
  EXPECT_TRUE(view->UpdateAfterLoadStatus());
  // An empty handle stands for a window built without the toggle; the status has to check for it
  // and not dereference it.
  view->updateAfterLoad = engine::Handle<engine::ui::Toggle>();
  EXPECT_FALSE(view->UpdateAfterLoadStatus()) << "without a toggle a downloaded file is never taken in";
}

TEST_F(PriceWindowsTest, ClosingThePriceEditorTwiceCallsItsExitOnce) {
  CreatePriceWindows(*canvas);
  PriceEditorForm* form = Find<PriceEditorForm>();
  ASSERT_NE(form, nullptr);
  std::vector<std::string> exits;
  form->OnExit = [&](const std::string& text) { exits.push_back(text); };
  form->GetSceneObject().SetActive(true);
  // The exit callback receives this text exactly as it stands in the field.
  form->price->SetText("450");
  form->ClosePanel();
  // The second close finds the callback already used up, so exits still holds one "450".
  form->ClosePanel();
  EXPECT_EQ(exits, (std::vector<std::string>{"450"}));
  EXPECT_FALSE(form->GetSceneObject().ActiveSelf());
}

class PriceListViewTest : public PriceWindowsTest {
 protected:
  // Builds a new view for every test and keeps a plain pointer to its table manager.
  void SetUp() override {
    view = &CreateFurniturePricesView(*canvas);
    tables = view->tableManager.Get();
  }
  // Builds the price data of one router from its prices, markup percentage and factories.
  static ExelCatalog::ExelRouterPriceData Data(std::unordered_map<std::string, float> prices, int markup,
                                               std::vector<std::string> factories) {
    ExelCatalog::ExelRouterPriceData d;
    d.pricesDictionary = std::move(prices);
    d.markup = markup;
    d.factories = std::move(factories);
    // Adds 1 on top of the percentage so that the router's own function can be recognised: 100 at
    // 10 percent gives 111, where a plain markup would give 110.
    d.priceWithMarkup = [](float price, float m) { return price + price * m / 100 + 1; };  // the router's own
    return d;
  }
  std::vector<std::string> TableNames() const {
    std::vector<std::string> names;
    for (const auto& t : tables->_tableViews)
      if (t.Exists()) names.push_back(t->GetSceneObject().GetName());
    return names;
  }
  std::vector<std::string> Column(const char* cell) {
    // Without a value the result is an empty list, so a table that is not there looks the same as
    // one without such cells.
    return tables->GetValuesFromCellsInTable(FurniturePricesView::kFirstTable, cell).value_or(std::vector<std::string>{});
  }

  FurniturePricesView* view = nullptr;
  TableManager* tables = nullptr;
};

TEST_F(PriceListViewTest, TwoEntriesMakeTwoTitledTablesWithTheHeaderAndTheRoutersFinalPrices) {
  std::vector<std::string> factories;
  // Two routers with three prices in all; each router gets a table of its own.
  view->Init({Data({{"шкаф", 100}}, 10, {"Демо"}), Data({{"стол", 50}, {"стул", 20}}, 0, {"Вторая"})},
             [&](const std::string& f) { factories.push_back(f); }, {});
  // The next table comes when the user has scrolled to the bottom of the one shown.
  for (int i = 0; i < 600 && TableNames().size() < 2; ++i) {
    // At most 600 frames, or ten seconds, so a table that never comes fails the checks below and
    // does not hang the test.
    Frames(1);
    if (engine::ui::Scrollbar* bar = tables->scroll.Get(); bar && i % 20 == 0) {
      // Moving to 1 first makes the step to 0 a real change, even if the bar was already at the
      // bottom. It is repeated every 20 frames.
      bar->SetValue(1);
      bar->SetValue(0);
    }
  }
  EXPECT_TRUE(view->GetSceneObject().ActiveSelf());
  EXPECT_EQ(tables->titleText->GetText(), "Список цен");
  EXPECT_EQ(TableNames(), (std::vector<std::string>{"Цены 01", "Цены 11"}));
  // The rows are also built directly, with the same formula as in Data, so the cells can be
  // checked without the window.
  const TableRows rows = FurniturePricesView::InitPriceDescriptionsRows({{"шкаф", 100}}, 10,
                                                                        [](float p, float m) { return p + p * m / 100 + 1; });
  ASSERT_EQ(rows.size(), 2u);
  std::vector<std::string> header;
  for (const auto& c : rows[0]->tableCellDescriptions) header.push_back(c.text);
  EXPECT_EQ(header, (std::vector<std::string>{"Наименование", "Цена", "Наценка", "Итоговая цена"}));
  // The price cell of the header has no name, unlike the one in the row below it, which is called
  // "Price".
  EXPECT_TRUE(rows[0]->tableCellDescriptions[1].name.empty());
  const auto& cells = rows[1]->tableCellDescriptions;
  EXPECT_EQ(cells[0].text, "шкаф");
  EXPECT_EQ(cells[1].name, "Price");
  EXPECT_EQ(cells[1].text, "100");
  EXPECT_EQ(cells[2].name, "Markup");
  EXPECT_EQ(cells[2].text, "10");
  EXPECT_EQ(cells[3].name, "FinalPrice");
  // The markup text stays at 10 while the final price comes from the function passed in: 100 + 10
  // + 1 = 111.
  EXPECT_EQ(cells[3].text, "111");
  // A company whose prices are worked out piece by piece has no list: the list says so.
  const TableRows none = FurniturePricesView::InitPriceDescriptionsRows({}, 10, {});
  // An empty list still gives two rows, the header and the notice. The empty price function passed
  // here must not be called.
  ASSERT_EQ(none.size(), 2u);
  EXPECT_EQ(none[1]->tableCellDescriptions[0].text, FurniturePricesView::kNoPricesText);
  EXPECT_TRUE(none[1]->tableCellDescriptions[1].name.empty()) << "no price cell for the markup to change";

  FurniturePricesViewTitle* title = view->currentTitleItem.Get();
  ASSERT_NE(title, nullptr);
  engine::ui::Dropdown* dropdown = title->factoryDropdown.Get();
  ASSERT_NE(dropdown, nullptr);
  // One entry for all factories, then "Демо" and "Вторая" from the two routers.
  ASSERT_EQ(dropdown->options.size(), 3u);
  EXPECT_EQ(dropdown->options[0].text, "Все фабрики");
  EXPECT_EQ(dropdown->GetValue(), 0);
  // The field shows the markup of the first entry, 10, and not the 0 of the second.
  EXPECT_EQ(title->markupInputField->GetText(), "10");
  dropdown->SetValue(1);
  dropdown->SetValue(0);
  // The entry for all factories is reported as an empty string. Exactly two reports also means
  // that filling the dropdown sent none.
  EXPECT_EQ(factories, (std::vector<std::string>{"Демо", ""}));
  SCOPED_TRACE("a new Init makes a new title row that keeps no old subscriptions");
  // The new callback marks its reports with "new ", so a report from the old subscription could be
  // told apart.
  view->Init({Data({{"шкаф", 100}}, 10, {"Демо"})}, [&](const std::string& f) { factories.push_back("new " + f); }, {});
  Frames(5);
  ASSERT_NE(view->currentTitleItem.Get(), title);
  view->currentTitleItem->factoryDropdown->SetValue(1);
  EXPECT_EQ(factories.back(), "new Демо");
  // The second table of the earlier Init must be gone, not left standing under the new one.
  EXPECT_EQ(TableNames(), (std::vector<std::string>{"Цены 01"}));
}

// Several tables at once (the smart-home plan tables) stand one under the other, each as high as
// its title and rows.
TEST_F(PriceListViewTest, TablesShownTogetherStandOneUnderTheOther) {
  // Turns lines of plain texts into table rows whose cells have nothing but a text.
  auto rowsOf = [](std::vector<std::vector<std::string>> texts) {
    TableRows rows;
    for (const auto& line : texts) {
      auto row = std::make_shared<TableRowDescription>();
      for (const std::string& text : line) row->tableCellDescriptions.emplace_back().text = text;
      rows.push_back(row);
    }
    return rows;
  };
  // This form of InitTable takes one title for each set of rows, so titles and row sets must be
  // given in the same order.
  tables->InitTable(std::vector<std::string>{"Список датчиков", "Местоположение датчиков"}, "Датчики",
                    {rowsOf({{"Наименование", "Описание"}, {"Умное реле", "Свет"}}),
                     rowsOf({{"Наименование", "Местоположение"}, {"Умное реле", "Кухня"}, {"Датчик протечки", "Кухня"}})},
                    true);
  // Heights and positions are read only after some frames, when the layout has run.
  Frames(3);
  ASSERT_EQ(tables->_tableViews.size(), 2u);
  engine::ui::RectTransform* first = engine::ui::RectTransform::Of(tables->_tableViews[0]->GetSceneObject());
  engine::ui::RectTransform* second = engine::ui::RectTransform::Of(tables->_tableViews[1]->GetSceneObject());
  const float firstHeight = first->GetSizeDelta().y;
  // Rows are 30 high, as the next test measures: a title and two rows make 90, and a title and
  // three rows make 120 for the second table.
  EXPECT_GE(firstHeight, 90.0f) << "its title and two rows";
  EXPECT_GE(second->GetSizeDelta().y, 120.0f);
  // Going down the window y gets smaller, so first minus second is positive and equals the height
  // of the first table.
  EXPECT_NEAR(first->GetAnchoredPosition().y - second->GetAnchoredPosition().y, firstHeight, 1.0f)
      << "the second table starts where the first ends";
}

// A cell of several lines (a relay's channels) makes its row as high as its lines; the other
// cells of the row stand as high as the row, and a one-line row keeps its height.
TEST_F(PriceListViewTest, ACellOfSeveralLinesShowsThemAllAndTheRowsCellsTakeItsHeight) {
  // Takes the texts by value, so that they can be moved into the cells.
  auto rowOf = [](std::vector<std::string> texts) {
    auto row = std::make_shared<TableRowDescription>();
    for (std::string& text : texts) row->tableCellDescriptions.emplace_back().text = std::move(text);
    return row;
  };
  // The third cell of the second row holds three line breaks and so four lines, while its
  // neighbours have one each.
  tables->InitTable("Список датчиков", "Датчики",
                    {rowOf({"Наименование", "Описание", "Список каналов"}),
                     rowOf({"Умное реле", "Свет", "Канал 1: Лампа RGB, \nКанал 2: \nКанал 3: \nКанал 4: "})},
                    true);
  Frames(5);
  ASSERT_EQ(tables->_tableViews.size(), 1u);
  const auto& rows = tables->_tableViews[0]->Rows();
  ASSERT_EQ(rows.size(), 2u);
  const auto heightOf = [](const engine::SceneObject& o) { return engine::ui::RectTransform::Of(o)->GetRect().height; };
  TableRow* header = rows[0].Get();
  TableRow* relay = rows[1].Get();
  ASSERT_TRUE(header && relay);
  EXPECT_FLOAT_EQ(heightOf(header->GetSceneObject()), 30.0f) << "one line keeps the row's height";
  ASSERT_EQ(relay->_cells.size(), 3u);
  TableCell* channels = relay->_cells[2].Get();
  ASSERT_NE(channels, nullptr);
  engine::ui::Text* lines = channels->_text.Get();
  ASSERT_NE(lines, nullptr);
  // The label is asked for its own height, so the test does not depend on the metrics of the font.
  const float needed = lines->PreferredHeight();
  EXPECT_GT(needed, 45.0f) << "four lines";
  // Here and below half a unit is allowed for rounding in the layout.
  EXPECT_GE(heightOf(lines->GetSceneObject()) + 0.5f, needed) << "the label holds every line";
  const float rowHeight = heightOf(relay->GetSceneObject());
  EXPECT_GE(rowHeight + 0.5f, needed);
  // The one-line cells are checked too: they must grow with the row, or their grounds would end
  // above its lower edge.
  for (const auto& cell : relay->_cells) {
    ASSERT_TRUE(cell.Exists());
    EXPECT_FLOAT_EQ(heightOf(cell->GetSceneObject()), rowHeight) << cell->GetText();
  }
  // The label stands within its cell.
  const engine::Rect cellRect = engine::ui::RectTransform::Of(channels->GetSceneObject())->GetRect();
  // The cell and its label are compared by height, then the label's offset is checked, so it can
  // neither stick out nor sit off centre.
  const engine::Rect labelRect = lines->GetRectTransform().GetRect();
  EXPECT_LE(labelRect.height, cellRect.height + 0.5f);
  EXPECT_NEAR(lines->GetRectTransform().GetAnchoredPosition().y, 0.0f, 0.5f) << "centred on the cell's height";
}

TEST_F(PriceListViewTest, APictureCellShowsItsPictureOverItsGroundAndAReusedTextCellHidesThem) {
  engine::Texture2D* icon = engine::Texture2D::Create(8, 8, engine::TextureFormat::RGBA32, false);
  const engine::Color ground(0.2f, 0.6f, 0.3f, 1);
  // Makes new row descriptions at each call, because the picture table is shown twice with a text
  // table in between.
  auto pictureRows = [&] {
    TableRows rows;
    auto row = std::make_shared<TableRowDescription>();
    row->tableCellDescriptions.emplace_back().text = "Умное реле";
    TableCellDescription& picture = row->tableCellDescriptions.emplace_back();
    // A cell becomes a picture cell by its texture; the colour is painted on the separate
    // background behind it.
    picture.texture = icon;
    picture.backgroundColor = ground;
    rows.push_back(row);
    return rows;
  };
  tables->InitTable("Местоположение датчиков", "Датчики", pictureRows(), true);
  Frames(3);
  ASSERT_EQ(tables->_tableViews.size(), 1u);
  ASSERT_FALSE(tables->_tableViews[0]->Rows().empty());
  // These rows have no header, so the last row is also the only one.
  TableRow* row = tables->_tableViews[0]->Rows().back().Get();
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->_cells.size(), 2u);
  TableCell* cell = row->_cells[1].Get();
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->_rawImage.Exists()) << "the window's cells can show a picture";
  ASSERT_TRUE(cell->_background.Exists());
  // Active in the hierarchy means that all parents are active as well, so the picture really
  // shows. Further down only the object's own flag is looked at.
  EXPECT_TRUE(cell->_rawImage->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(cell->_rawImage->GetTexture().Get(), icon);
  EXPECT_TRUE(cell->_background->GetSceneObject().ActiveInHierarchy());
  // The green value 0.6 differs from the other channels of ground, so it identifies the colour.
  EXPECT_FLOAT_EQ(cell->_background->GetColor().g, 0.6f);
  EXPECT_FALSE(row->_cells[0]->_rawImage->GetSceneObject().ActiveSelf()) << "a text cell shows none";
  // A text table next: the cells the pool hands on show no picture; the picture table again shows
  // its ground, though the cell it gets had it hidden.
  tables->InitTable("Список", "Датчики", [] {
    TableRows rows;
    auto r = std::make_shared<TableRowDescription>();
    r->tableCellDescriptions.emplace_back().text = "а";
    r->tableCellDescriptions.emplace_back().text = "б";
    rows.push_back(r);
    return rows;
  }(), true);
  Frames(3);
  // Goes over every cell of the shown tables, since any of them may have been the picture cell
  // before. The loop variable hides the fixture's view.
  for (const auto& view : tables->_tableViews)
    for (const auto& r : view->Rows())
      for (const auto& c : r->_cells) {
        EXPECT_FALSE(c->_rawImage->GetSceneObject().ActiveSelf());
        EXPECT_FALSE(c->_background->GetSceneObject().ActiveSelf());
      }
  tables->InitTable("Местоположение датчиков", "Датчики", pictureRows(), true);
  Frames(3);
  // The cell is fetched anew, as it need not be the one looked at above.
  TableCell* again = tables->_tableViews[0]->Rows().back()->_cells[1].Get();
  EXPECT_TRUE(again->_background->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(again->_rawImage->GetSceneObject().ActiveSelf());
}

TEST_F(PriceListViewTest, ShownRowsFillTheWindowWithoutAScrollAndTheWheelAtTheBottomBringsTheRest) {
  std::unordered_map<std::string, float> prices;
  // The keys run from "модуль 100" to "модуль 159", all different, so the map keeps 60 prices.
  for (int i = 0; i < 60; ++i) prices["модуль " + std::to_string(100 + i)] = static_cast<float>(1000 + i);
  view->Init({Data(prices, 0, {"Демо"})}, {}, {});
  // Four seconds without any input, so rows that arrive now come from filling the window and not
  // from scrolling.
  Frames(240);
  const std::size_t filled = Column("Price").size();
  EXPECT_GT(filled, 10u) << "a first batch that leaves the window part empty is followed by the next";
  EXPECT_LT(filled, 60u) << "rows stop coming once they fill the window";
  Frames(120);
  // Two more seconds must bring nothing new, which shows that loading has stopped and is not just
  // slow.
  EXPECT_EQ(Column("Price").size(), filled) << "a full window waits for the user";

  auto* scrollView = view->GetSceneObject().GetComponentInChildren<engine::ui::ScrollRect>(true);
  ASSERT_NE(scrollView, nullptr);
  // The number of rounds is limited, so rows that stop coming end in a failed check and not in an
  // endless loop.
  for (int i = 0; i < 20 && Column("Price").size() < 60; ++i) {
    // Set again in each round, because the rows just added make the list longer and its bottom
    // moves down.
    scrollView->SetVerticalNormalizedPosition(0);
    Frames(40);
  }
  EXPECT_EQ(Column("Price").size(), 60u) << "scrolling to the bottom brings every row";
}

TEST_F(PriceListViewTest, AMarkupChangeRewritesMarkupsAndFinalPricesButNotTheHeader) {
  // Starts with a markup of 0, so every 20 found later was written by UpdateMarkup.
  view->Init({Data({{"шкаф", 100}, {"стол", 50}}, 0, {})}, {}, {});
  Frames(10);
  view->UpdateMarkup(20);
  const std::vector<std::string> markups = Column("Markup"), finals = Column("FinalPrice");
  // Two prices give three values: the first is empty, and the new markup is expected from the
  // second one on.
  ASSERT_EQ(markups.size(), 3u);
  EXPECT_EQ(markups[0], "");
  EXPECT_EQ(markups[1], "20");
  EXPECT_EQ(markups[2], "20");
  std::vector<std::string> sorted(finals.begin() + 1, finals.end());
  // The prices come from an unordered map, so the row order is not fixed. The texts are sorted as
  // strings, which puts "120" before "60".
  std::sort(sorted.begin(), sorted.end());
  // At 20 percent 100 becomes 120 and 50 becomes 60. The extra 1 of the function in Data is not
  // part of these values.
  EXPECT_EQ(sorted, (std::vector<std::string>{"120", "60"}));
  // Row 0 is the header and column 3 its final price title, which the rewrite must pass over.
  EXPECT_EQ(tables->GetCellValueInCurrentRows(0, 3), "Итоговая цена");
}

TEST_F(PriceListViewTest, TypingSwapsTheSearchButtonAndAnEmptySearchSwapsItBack) {
  view->Init({Data({{"шкаф", 100}}, 0, {})}, {}, {});
  Frames(10);
  FurniturePricesViewTitle* title = view->currentTitleItem.Get();
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->filterButton->ActiveSelf());
  EXPECT_FALSE(title->resetFilterButton->ActiveSelf());
  // Setting the text is enough to swap the buttons; no method of the title has to be called.
  title->searchInputField->SetText("шк");
  EXPECT_FALSE(title->filterButton->ActiveSelf());
  EXPECT_TRUE(title->resetFilterButton->ActiveSelf());
  // Passes the empty text straight to the handler while the field still holds "шк", so it is the
  // argument that decides which button shows.
  title->OnEnterText("");
  EXPECT_TRUE(title->filterButton->ActiveSelf());
  title->searchInputField->SetText("шк");
  // Resetting both clears the field and brings the search button back.
  title->OnResetFilter();
  EXPECT_EQ(title->searchInputField->GetText(), "");
  EXPECT_TRUE(title->filterButton->ActiveSelf());
  // Hiding switches off the view's own object, which can be seen at once without stepping a frame.
  view->Hide();
  EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace DuduverudIzeriv
