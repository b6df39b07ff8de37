// The estimate window through the program itself (its start scene, headless): two pieces of the
// company's catalogs placed with a factory price list appear in the room furniture list with
// their prices; the estimate button opens the window on its furniture tab with one table per
// estimate group and its total line, the footer shows the list's total with the currency, and
// raising a project-wide part's amount in its tab updates that row in place and the totals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "prices/AdditionalPartsCatalogManager.h"
#include "prices/ExelManager.h"
#include "prices/estimates/EstimateAdditionalPartsView.h"
#include "prices/estimates/EstimateFurnituresGroups.h"
#include "prices/estimates/EstimateFurnituresView.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/estimates/EstimatePlanFurnitures.h"
#include "prices/estimates/FurnitureItemDescription.h"
#include "prices/estimates/RoomFurnituresListView.h"
#include "prices/model/JsonPriceData.h"
#include "scene/room/RoomObject.h"
#include "tests/prices/TestFactoryRouter.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tests/app/PricesRoadSupport.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_estimates_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;
using namespace prices_road;


void ServeCompany(LocalHttpServer& server) { ServeCompanyConfigs(server, CompanyMainConfig(), kBedroomAndDecorCatalog); }

// Missing objects are reported with EXPECT because gtest's fatal ASSERT works only in functions
// returning void. The caller gets null after the failure is recorded, so it has to check the
// result before using it or accept a crash.
engine::SceneObject* OnCanvas(const std::string& path, const char* canvasName = "EstimateCanvas") {
  engine::SceneObject* canvas = engine::SceneObject::Find(canvasName);
  EXPECT_NE(canvas, nullptr);
  // The path is looked up relative to the canvas, with "/" between levels, as in
  // "EstimateForm/Tabs/Мебель". Without a canvas the lookup is skipped and both expectations fail,
  // the second one naming the path.
  engine::Transform* found = canvas ? canvas->GetTransform().Find(path) : nullptr;
  EXPECT_NE(found, nullptr) << path;
  return found ? &found->GetSceneObject() : nullptr;
}

std::string TextOf(const engine::Handle<engine::ui::Text>& text) { return text.Exists() ? text->GetText() : "<none>"; }

TEST(EstimatesRoad, PlacedPiecesArePricedInTheListAndTheEstimateWindowTotalsThemByGroup) {
  price_test::TestFactoryRouter::Register();
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  server.Start();
  ServeCompany(server);
  PackedAssets assets(server, R"({"serverAddress":")" + server.HttpUrl() + R"("})", kRouterPriceCatalogs);
  testing_support::TempDir data;
  // The factory's prices come from a file put in the data directory beforehand. Its title, the
  // file name "JsonPricesDemoRouter.json" and the router name asked for below have to agree. The
  // amounts are chosen so that each sum below tells which pieces are in it: 1200, 300 and 150.
  JsonPriceData cache;
  cache.title = "DemoRouter";
  cache.pricesDictionary["шкаф"] = 1200;
  cache.pricesDictionary["ваза"] = 300;
  cache.pricesDictionary["Ручка"] = 150;
  // Written before the program is built on this directory, so that the prices are there when the
  // router loads.
  ASSERT_TRUE(engine::WriteFileAtomic(data.Path() / "JsonPricesDemoRouter.json", cache.ToJson()));
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, Loaded));
  ExelManager& manager = *ExelManager::Instance();
  // Pieces are placed after the router reports itself working; otherwise their prices could be
  // asked for before there is a price list to answer from.
  ASSERT_TRUE(StepUntil(program, [&] { return manager.FindExelRouter("DemoRouter")->Working; }));

  auto* list = program.World().FindObjectOfType<RoomFurnituresListView>(true);
  ASSERT_NE(list, nullptr) << "the start scene holds the room furniture list";
  // Checked before anything is placed, so that the later totals are known to start from zero.
  EXPECT_EQ(TextOf(list->totalPrice), "0 руб.") << "an empty room costs nothing";

  Furniture* wardrobe = FurnitureData::inst()->GetFurnitureWithName("Мебель для спальни", "Шкафы", "Шкаф");
  Furniture* vase = FurnitureData::inst()->GetFurnitureWithName("Декор", "Вазы", "Ваза");
  ASSERT_NE(wardrobe, nullptr);
  ASSERT_NE(vase, nullptr);
  FurnitureController* first = Place(program, wardrobe);
  FurnitureController* second = Place(program, vase);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  program.Frames(60);  // the price queue answers half a second after the last request

  SCOPED_TRACE("the room list: a line per piece named after its room object, with its price");
  ASSERT_EQ(list->itemsDesc.size(), 2u);
  // Lines are found by the room object's unique name, not by the title, because two pieces of the
  // same model would share a title.
  FurnitureItemDescription* wardrobeLine = list->FindItem(first->roomObject->UniqueName());
  FurnitureItemDescription* vaseLine = list->FindItem(second->roomObject->UniqueName());
  ASSERT_NE(wardrobeLine, nullptr);
  ASSERT_NE(vaseLine, nullptr);
  EXPECT_EQ(TextOf(wardrobeLine->title), "Шкаф");
  EXPECT_EQ(TextOf(wardrobeLine->price), "1200 руб.");
  EXPECT_EQ(TextOf(vaseLine->price), "300 руб.");
  // 1200 for the wardrobe and 300 for the vase make 1500.
  EXPECT_EQ(TextOf(list->totalPrice), "1500 руб.") << "the total with its currency";

  SCOPED_TRACE("the list button shows the list; the estimate button opens the window");
  engine::SceneObject* listButton = OnCanvas("Мебель", "EstimateButtonsCanvas");
  ASSERT_NE(listButton, nullptr);
  program.Play(Click(*listButton));
  EXPECT_TRUE(list->GetSceneObject().ActiveSelf());
  // Taken with the list already showing and the window still closed, so that the later comparison
  // measures the window and not the list.
  const engine::Texture2D before = program.Shot(true);
  engine::SceneObject* open = OnCanvas("Смета", "EstimateButtonsCanvas");
  ASSERT_NE(open, nullptr);
  program.Play(Click(*open));
  auto* form = program.World().FindObjectOfType<Plan::EstimateForm>(true);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->IsShowen()) << "the estimate button opens the window";
  program.Frames(90);  // pooled rows take their views within a second

  EstimateFurnituresGroups* groups = form->estimateFurnitures.Get();
  ASSERT_NE(groups, nullptr);
  EXPECT_TRUE(groups->GetSceneObject().ActiveSelf()) << "the window opens on its furniture tab";
  // The part from the parts catalog has amount 0 at this point and gives no row, so there is no
  // table for it yet; a third one appears once its amount is raised.
  ASSERT_EQ(groups->tables.size(), 2u) << "one table per group with rows";
  EstimateFurnituresView* furniture = groups->tables[FurnitureExportDataType::Furniture].Get();
  EstimateFurnituresView* decor = groups->tables[FurnitureExportDataType::Decors].Get();
  ASSERT_NE(furniture, nullptr);
  ASSERT_NE(decor, nullptr);
  EXPECT_EQ(TextOf(furniture->title), "Мебель");
  EXPECT_EQ(TextOf(decor->title), "Декор");
  // In a group's table the total line is stored after the rows in the same container. With one
  // piece that makes 2 items: front() is the piece and back() is the total, which the checks below
  // depend on.
  ASSERT_EQ(furniture->items.size(), 2u) << "the row and its total line";
  FurnitureItemDescription* row = furniture->items.front().Get();
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->currentPoolItem.Exists()) << "a row in view borrows a pooled view";
  EXPECT_NE(TextOf(row->title).find("Шкаф"), std::string::npos);
  // A row shows the bare number, while the total line adds the currency.
  EXPECT_EQ(TextOf(row->price), "1200");
  EXPECT_EQ(TextOf(row->amount), "1");
  FurnitureItemDescription* total = furniture->items.back().Get();
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(TextOf(total->title), "Итого");
  EXPECT_EQ(TextOf(total->price), "1200 руб.");
  EXPECT_EQ(TextOf(decor->items.back()->price), "300 руб.");
  auto* footer = program.World().FindObjectOfType<EstimatePlanFurnitures>(true);
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(TextOf(footer->totalPrice), "1500 руб.") << "the footer shows the list's total with the currency";
  const engine::Texture2D opened = program.Shot(true);
  // With ESTIMATE_SHOTS set to a directory, the opened window is also saved there as estimate.png
  // for a look by eye. The result of the write is not checked, so a failed write does not fail the
  // test.
  if (const char* dir = std::getenv("ESTIMATE_SHOTS")) {
    const std::vector<std::uint8_t> png = opened.EncodeToPNG();
    engine::WriteFileAtomic(std::filesystem::path(dir) / "estimate.png", std::string(png.begin(), png.end()));
  }
  // The window's own screen rectangle bounds the comparison, so the check follows the layout
  // instead of fixed pixel positions; more than half of that area must differ from the earlier
  // shot.
  const engine::Rect window = engine::ui::RectTransform::Of(form->GetSceneObject())->GetScreenRect();
  EXPECT_GT(testing_support::ChangedShare(before, opened, static_cast<int>(window.x), static_cast<int>(window.y),
                                          static_cast<int>(window.xMax()), static_cast<int>(window.yMax())),
            0.5f)
      << "the window is drawn over the room";

  SCOPED_TRACE("a project-wide part: its tab, its amount raised twice, its row updated in place");
  ASSERT_TRUE(form->additionalpartsTab.Exists());
  ASSERT_TRUE(form->additionalpartsTab->ActiveSelf()) << "the company has parts counted for the project";
  program.Play(Click(*form->additionalpartsTab));
  // The table is read after the click on its tab, and a missing view gives null here, which the
  // next assertion reports.
  EstimateFurnituresView* parts = form->estimateAdditionalParts.Get() ? form->estimateAdditionalParts->table.Get() : nullptr;
  ASSERT_NE(parts, nullptr);
  // One part gives one item: this table has no total line, unlike the tables of the furniture tab.
  ASSERT_EQ(parts->items.size(), 1u);
  FurnitureItemDescription* part = parts->items.front().Get();
  EXPECT_NE(TextOf(part->title).find("Ручка"), std::string::npos);
  EXPECT_EQ(TextOf(part->amount), "0");
  ASSERT_TRUE(part->addAmountButton.Exists());

  // Two separate clicks, each played to its end, take the amount from 0 to 2. At 150 apiece the
  // row's total becomes 2 × 150 = 300.
  program.Play(Click(part->addAmountButton->GetSceneObject()));
  program.Play(Click(part->addAmountButton->GetSceneObject()));
  // Comparing addresses shows that the same line object was updated; it also means that `part` may
  // still be used in the checks below.
  EXPECT_EQ(parts->items.front().Get(), part) << "the table is not rebuilt";
  EXPECT_EQ(TextOf(part->amount), "2");
  EXPECT_EQ(TextOf(part->price), "150");
  EXPECT_EQ(TextOf(part->totalPrice), "300");
  // The amount must reach the catalog's own part as well as the label, since the totals and the
  // furniture tab go beyond this one row.
  EXPECT_EQ(AdditionalPartsCatalogManager::Instance()->GetPart("Ручки", "Ручка")->amount, 2);
  // 1500 for the two pieces plus 300 for the two handles.
  EXPECT_EQ(TextOf(list->totalPrice), "1800 руб.") << "the list's total takes the parts in";
  EXPECT_EQ(TextOf(footer->totalPrice), "1800 руб.");

  SCOPED_TRACE("back on the furniture tab the parts have a table of their own");
  program.Play(Click(*OnCanvas("EstimateForm/Tabs/Мебель")));
  program.Frames(90);
  // The part now has an amount above 0, so its group has a row and joins furniture and decor.
  ASSERT_EQ(groups->tables.size(), 3u);
  EstimateFurnituresView* fittings = groups->tables[FurnitureExportDataType::AdditionalPart].Get();
  ASSERT_NE(fittings, nullptr);
  EXPECT_EQ(TextOf(fittings->title), "Фурнитура");
  EXPECT_EQ(TextOf(fittings->items.back()->price), "300 руб.");

  SCOPED_TRACE("the tab shown again is refilled in place and its rows in view show at once");
  // The table and its first line are remembered before the tab is clicked again, to be compared by
  // address afterwards.
  EstimateFurnituresView* shown = groups->tables[FurnitureExportDataType::Furniture].Get();
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->items.size(), 2u);
  const FurnitureItemDescription* shownLine = shown->items.front().Get();
  program.Play(Click(*OnCanvas("EstimateForm/Tabs/Мебель")));
  // Two frames instead of the 90 given above: a refill that dropped the pooled views and waited
  // for them to be handed out again would fail here.
  program.Frames(2);
  ASSERT_EQ(groups->tables.size(), 3u);
  EstimateFurnituresView* refilled = groups->tables[FurnitureExportDataType::Furniture].Get();
  ASSERT_NE(refilled, nullptr);
  // The set of groups is unchanged between the two clicks, and in that case the table objects are
  // kept and given their rows anew.
  EXPECT_EQ(refilled, shown) << "the same groups keep their tables";
  ASSERT_EQ(refilled->items.size(), 2u);
  FurnitureItemDescription* line = refilled->items.front().Get();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line, shownLine) << "the row's line is given the row again";
  EXPECT_TRUE(line->currentPoolItem.Exists()) << "the row in view has its view in the next frame";
  EXPECT_NE(TextOf(line->title).find("Шкаф"), std::string::npos);
  EXPECT_EQ(TextOf(line->price), "1200");

  SCOPED_TRACE("a deleted piece leaves the list and its total");
  // The name is copied before the deletion, because the piece and its room object must not be used
  // after it.
  const std::string vaseName = second->roomObject->UniqueName();
  RoomTestGUI::Instance()->DeleteRoomObject(second, true);
  program.Frames(5);
  EXPECT_EQ(list->FindItem(vaseName), nullptr);
  EXPECT_EQ(list->itemsDesc.size(), 1u);
  // The same figure as at the start but from other parts: 1800 less the vase's 300 leaves the
  // wardrobe's 1200 and the handles' 300.
  EXPECT_EQ(TextOf(list->totalPrice), "1500 руб.");

  SCOPED_TRACE("the tab shown without the decor group has new tables, their rows in view shown at once");
  // The deletion changed the groups from three to two, so this click takes the other way through
  // the tab: the tables are made anew. Pointers taken from the earlier tables, such as `shown` and
  // `line`, are not used from here on.
  program.Play(Click(*OnCanvas("EstimateForm/Tabs/Мебель")));
  program.Frames(2);
  // Furniture and the parts remain. The size is checked before the lookup with [], which on a
  // standard map would add a missing key and change the count.
  ASSERT_EQ(groups->tables.size(), 2u);
  EXPECT_EQ(groups->tables.count(FurnitureExportDataType::Decors), 0u);
  EstimateFurnituresView* remade = groups->tables[FurnitureExportDataType::Furniture].Get();
  ASSERT_NE(remade, nullptr);
  ASSERT_EQ(remade->items.size(), 2u);
  FurnitureItemDescription* wardrobeRow = remade->items.front().Get();
  ASSERT_NE(wardrobeRow, nullptr);
  // Again after two frames only: a new row gets its view when it lies in the visible area, so old
  // tables still taking up room in the layout would push it out and leave it without one.
  EXPECT_TRUE(wardrobeRow->currentPoolItem.Exists()) << "the old tables left the layout before the new ones were laid out";
  EXPECT_NE(TextOf(wardrobeRow->title).find("Шкаф"), std::string::npos);

  SCOPED_TRACE("Escape closes the window, as it closes every popup");
  program.Play("tap escape\nwait 3\n");
  EXPECT_FALSE(form->IsShowen());
}

}  // namespace

}  // namespace app_estimates_road_test_file
