// The estimates of furniture made with a constructor, through the program itself (its start scene,
// headless, scripted input), the test server as the estimate server: a kitchen set placed in the
// start room is a row of the estimate window; a click on the row opens the table window titled
// "Кухня конструктор" with its tabletop and modules tables, and the window's PDF button sends
// those tables to the estimate server as a furniture estimate. A wardrobe saved from its editor
// into the room keeps its estimate, doors and sections included, and its row opens the stored
// tables titled "Шкаф конструктор". A door set's row opens its doors table, doors numbered from 1.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "prices/estimates/FurnitureEstimateManager.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/objects/CupboardRoomObject.h"
#include "constructors/kitchen/KitchenOptions.h"
#include "core/base/Provider.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "net/HttpConfigController.h"
#include "plan/PlanManager.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/estimates/EstimateFurnituresGroups.h"
#include "prices/estimates/EstimateFurnituresView.h"
#include "prices/estimates/FurnitureItemDescription.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"
#include "tests/app/PricesRoadSupport.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/SavedWardrobes.h"
#include "ui/toolkit/tables/TableManager.h"

namespace {

using namespace DuduverudIzeriv;
using namespace prices_road;
using testing_support::LocalHttpServer;

std::string TextOf(const engine::Handle<engine::ui::Text>& text) { return text.Exists() ? text->GetText() : "<none>"; }

// The estimate window's row whose title holds `name`.
FurnitureItemDescription* RowOf(Plan::EstimateForm& form, const std::string& name) {
  // Searches table by table and returns the first row whose title contains the name, so a title
  // with more text around the name still matches. Null means that the window has no groups yet or
  // that no row fits; callers test for it before use.
  EstimateFurnituresGroups* groups = form.estimateFurnitures.Get();
  if (!groups) return nullptr;
  for (auto& [type, table] : groups->tables)
    if (table.Exists())
      for (auto& item : table->items)
        if (item.Exists() && TextOf(item->title).find(name) != std::string::npos) return item.Get();
  return nullptr;
}

TEST(ConstructorEstimateRoad, AKitchenRowOpensItsTablesAndThePdfButtonSendsThemToTheEstimateServer) {
  LocalHttpServer server;
  RecordingEndpoint estimates("%PDF-1.4 kitchen", "application/pdf");
  // The path is a pattern in which "/+" accepts one or more slashes. The address set below ends in
  // a slash, so both "/est/Estimation/" and "/est//Estimation/" reach this endpoint.
  estimates.Serve(server, R"(/est/+Estimation/Estimation\.php)");
  server.Start();
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  // Set after the program has started and before the PDF button is used, so that the request goes
  // to the test server.
  HttpConfigController::Config().estimateServerAddress = server.HttpUrl() + "/est/";
  // The current area comes as a more general type; the cast gives null for another kind of area,
  // and the assert below then stops the test before the set is made.
  auto* room = dynamic_cast<RoomArea*>(RoomTestGUI::Instance()->CurrentArea());
  ASSERT_NE(room, nullptr);
  PlanManager* plan = program.World().FindObjectOfType<PlanManager>();
  ASSERT_NE(plan, nullptr);

  // A kitchen set of two modules, as the editor makes one from a catalog kitchen.
  static Furniture item("Кухня Лайт", Size());
  item.type = FurnitureType::ModularKitchen;
  item.price = 45000;
  ComplexObject* set = room->CreateNewComplexObject(plan->ComplexObjectLayer());
  FurnitureController* fc = set->furnitureController.Get();
  // A controller is added only if the set came without one, so the object does not end up with
  // two.
  if (!fc) fc = set->GetSceneObject().AddComponent<FurnitureController>();
  // The controller is given the item's address. The item is static, so it is still there when the
  // program is taken down at the end of the test.
  fc->furnitureModel = &item;
  IKitchenOptionsBinder* binder = Provider<IKitchenOptionsBinder>::Get();
  ASSERT_NE(binder, nullptr);
  binder->SetUpNewKitchen(*set, *fc, &item);
  // Two modules of different width, 0.6 and 0.4, together 1.0. Both must attach, or the set is not
  // the one whose tables are read below.
  for (float width : {0.6f, 0.4f}) {
    RoomObject* ro = room->CreateNewCompositeGarnitureObject(0.85f, 0.56f, width, nullptr, RoomObject::ObjectPlacement::Floor,
                                                             plan->ObjectsLayer());
    ASSERT_NE(ro, nullptr);
    ASSERT_TRUE(set->AttachRoomObject(ro, true));
  }
  // Listed among the room's furniture, as the editor lists a set it made.
  if (!fc->roomObject.Exists()) fc->roomObject = set;
  // Comes after the controller has its item and its link back to the set, so the editor's list
  // receives a complete entry.
  RoomTestGUI::Instance()->AddToRoomObjects(fc);
  program.Frames(10);

  SCOPED_TRACE("the kitchen's row in the estimate window");
  program.Play(Click(*Under("EstimateButtonsCanvas", "Смета")));
  auto* form = program.World().FindObjectOfType<Plan::EstimateForm>(true);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->IsShowen());
  // Pooled rows take their views over a few frames, more of them on a loaded machine.
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] {
    // The row is looked up again on every frame, because it may not be there at first. A row alone
    // is not enough: the click below goes to its pooled view, so the wait ends when that exists
    // too, or after 60 frames.
    FurnitureItemDescription* r = RowOf(*form, "Кухня Лайт");
    return r && r->currentPoolItem.Exists();
  }, 60)) << "the set's row takes its view";
  FurnitureItemDescription* row = RowOf(*form, "Кухня Лайт");
  ASSERT_NE(row, nullptr) << "the set is a row of the estimate";
  ASSERT_TRUE(row->currentPoolItem.Exists());
  // Taken with the estimate window already open and just before the click, so the later difference
  // comes from the table window and not from the estimate window.
  const engine::Texture2D before = program.Shot(true);
  program.Play(Click(row->currentPoolItem->GetSceneObject()), 5);

  auto* tables = program.World().FindObjectOfType<TableManager>(true);
  ASSERT_NE(tables, nullptr);
  ASSERT_TRUE(tables->GetSceneObject().ActiveInHierarchy()) << "the row opens the table window";
  // The first table's rows, under the window's title row, drawn once the window has laid them out.
  const engine::Rect window = engine::ui::RectTransform::Of(tables->GetSceneObject())->GetScreenRect();
  // The y axis points up, so yMax is the window's upper edge. With yMax at 900 the band runs from
  // 805 down to 705, and the lower value is passed first as the start of the compared area.
  const int top = static_cast<int>(window.yMax()) - 95, bottom = top - 100;
  // Receives a picture from the wait below for the optional dump. If it stays empty, the dump is
  // skipped.
  std::optional<engine::Texture2D> opened;
  EXPECT_TRUE(testing_support::StepFramesUntilPicture(
      program,
      [&](const engine::Texture2D& now) {
        return testing_support::ChangedShare(before, now, static_cast<int>(window.x), bottom,
                                             static_cast<int>(window.xMax()), top) > 0.03f;
      },
      60, true, &opened))
      << "the table window shows its rows over the estimate window";
  if (const char* dir = std::getenv("CONSTRUCTOR_ESTIMATE_SHOTS"); dir && opened) {
    const std::vector<std::uint8_t> png = opened->EncodeToPNG();
    engine::WriteFileAtomic(std::filesystem::path(dir) / "kitchen.png", std::string(png.begin(), png.end()));
  }
  EXPECT_EQ(TextOf(tables->titleText), "Кухня конструктор");
  program.Frames(5);
  // Empty handles are skipped, and the rest are compared as a whole list, so the order and the
  // number of the shown tables are checked together with their names.
  std::vector<std::string> shown;
  for (const auto& view : tables->_tableViews)
    if (view.Exists()) shown.push_back(view->GetSceneObject().GetName());
  EXPECT_EQ(shown, (std::vector<std::string>{"Столешница", "Модули"}));
  // Each table under its own title.
  std::vector<std::string> titles;
  // Only titles that are active in the scene are collected, so a hidden title makes this list
  // shorter and fails the comparison.
  for (const auto& view : tables->_tableViews)
    if (view.Exists() && view->_title.Exists() && view->_title->GetSceneObject().ActiveInHierarchy())
      titles.push_back(view->_title->GetText());
  EXPECT_EQ(titles, (std::vector<std::string>{"Столешница", "Модули"}));
  // The expectations above do not end the test when they fail, so the second view is reached only
  // after its presence has been tested.
  if (tables->_tableViews.size() == 2 && tables->_tableViews[1].Exists() && tables->_tableViews[1]->_title.Exists()) {
    engine::ui::Text& title = *tables->_tableViews[1]->_title;
    const engine::Rect second = engine::ui::RectTransform::Of(title.GetSceneObject())->GetScreenRect();
    // Two pictures are taken with only this title's text changed by the test between them, so a
    // difference in its area comes from the drawn letters. A text that is set but not drawn would
    // leave both pictures alike.
    const engine::Texture2D titled = program.Shot(true);
    title.SetText("");
    program.Frames(2);
    const engine::Texture2D untitled = program.Shot(true);
    title.SetText("Модули");
    // Only the first 200 pixels from the title's left edge are compared; over a wide row a short
    // word could fall below the one percent asked for.
    EXPECT_GT(testing_support::ChangedShare(untitled, titled, static_cast<int>(second.x), static_cast<int>(second.y),
                                            static_cast<int>(second.x + 200), static_cast<int>(second.yMax())),
              0.01f)
        << "the second table's title is drawn";
  }
  ASSERT_TRUE(tables->buttons.Exists());
  ASSERT_TRUE(tables->buttons->ActiveInHierarchy()) << "the furniture estimate shows its export buttons";

  SCOPED_TRACE("the table window's PDF button");
  engine::Transform* pdf = tables->buttons->GetTransform().Find("PDF");
  ASSERT_NE(pdf, nullptr);
  program.Play(Click(pdf->GetSceneObject()));
  // The request is answered while the program goes on running, so frames are stepped until the
  // endpoint has counted one. Its fields can be read only after that.
  ASSERT_TRUE(StepUntil(program, [&] { return estimates.Count() >= 1; }));
  const auto fields = FormFields(estimates.Last());
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].first, "JSON");
  EXPECT_EQ(fields[1].first, "estimateType");
  const nlohmann::json sent = engine::JsonParse(fields[0].second);
  EXPECT_EQ(sent["titles"], nlohmann::json::parse(R"(["Столешница","Модули"])")) << fields[0].second;
  ASSERT_TRUE(sent["complexFurnituresList"].is_array()) << fields[0].second;
  // Asserted before the element is read, since indexing a constant JSON array past its end is
  // undefined in this library.
  ASSERT_GE(sent["complexFurnituresList"].size(), 1u);
  EXPECT_EQ(sent["complexFurnituresList"][0][0], "Размер столешницы") << "the tabletop table, header first";
}

CupboardRoomObject* TheWardrobe() {
  // Returns from the first turn of the loop, so it gives the first wardrobe found, or null if the
  // room has none. The test places a single one, which makes the first the right one.
  for (CupboardRoomObject* o : engine::World::Current().FindObjectsOfType<CupboardRoomObject>()) return o;
  return nullptr;
}

TEST(ConstructorEstimateRoad, AWardrobeSavedFromItsEditorKeepsItsDoorsInItsEstimateWhichItsRowOpens) {
  constexpr const char* kWardrobe = "Шкаф в прихожую";
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  program.Play("move 1878 1050\nwait 1\ndown 0\nwait 1\nup 0\n", 20);  // to the 3D view
  CupboardManager* manager = testing_support::TheWardrobeManager();
  ASSERT_NE(manager, nullptr);
  Furniture* item = testing_support::SaveANewWardrobe(*manager, kWardrobe);
  ASSERT_NE(item, nullptr);
  item->price = 30000;  // a priced catalog wardrobe
  RoomTestGUI* room = RoomTestGUI::inst();
  ASSERT_TRUE(room->CreateSavedCupboard(item));
  program.Frames(3);

  SCOPED_TRACE("opened for editing and saved back with the panel's button");
  // Takes no argument and works on the current furniture, so it relies on the wardrobe created
  // just above being the current one. The assert on the cupboard area below shows that the editor
  // did open.
  room->EditCurrentFurniture();
  program.Frames(3);
  ASSERT_NE(manager->GetCupboardArea(), nullptr);
  const Cupboard::Doors::CupboardDoorsConstuctor* doors = manager->DoorsConstructor();
  ASSERT_NE(doors, nullptr);
  // The number is copied now, while the editor is open. It is the measure for three later checks:
  // the table of the open wardrobe, the stored record, and the table opened from the row.
  const int doorsCount = doors->DoorsCount();
  ASSERT_GE(doorsCount, 2);
  CupboardPanel* panel = CupboardPanel::inst();
  ASSERT_NE(panel, nullptr);

  {
    // The block keeps its trace message and its local names to itself; tables, exporter and
    // doorsGrid are declared again further down for the stored estimate.
    SCOPED_TRACE("the panel's estimate button shows the wardrobe as it stands");
    engine::Transform* estimateButton = panel->GetTransform().Find("Смета");
    ASSERT_NE(estimateButton, nullptr);
    const engine::Texture2D editing = program.Shot(true);
    program.Play(Click(estimateButton->GetSceneObject()), 5);
    auto* tables = program.World().FindObjectOfType<TableManager>(true);
    ASSERT_NE(tables, nullptr);
    ASSERT_TRUE(tables->GetSceneObject().ActiveInHierarchy()) << "the button opens the table window";
    EXPECT_EQ(TextOf(tables->titleText), "Шкаф конструктор");
    EXPECT_TRUE(testing_support::StepFramesUntilPicture(
        program,
        [&](const engine::Texture2D& now) { return testing_support::ChangedShare(editing, now, 0, 0, 1920, 1080) > 0.05f; },
        60, true))
        << "the tables show over the editor";
    const EstimateFurnitureExporter& exporter = *FurnitureEstimateManager::Instance()->_furnitureExporter;
    EXPECT_EQ(exporter.Titles().size(), 5u);
    const TextGrid* doorsGrid = nullptr;
    // The doors table is recognised by its header row and not by its position among the grids. The
    // test for an empty grid comes first because grid[0] needs a row to exist.
    for (const TextGrid& grid : exporter.Grids())
      if (!grid.empty() && grid[0] == std::vector<std::string>{"Размер", "Количество секций", "Размер секций"}) doorsGrid = &grid;
    ASSERT_NE(doorsGrid, nullptr);
    // One row more than there are doors, for the header: a wardrobe with 2 doors gives 3 rows.
    EXPECT_EQ(doorsGrid->size(), static_cast<std::size_t>(doorsCount) + 1) << "a row per door of the open wardrobe";
    // The table window stands over the editor, so it is put away before the panel's save button is
    // clicked. This also means that the window found open later was opened by the row.
    tables->GetSceneObject().SetActive(false);
    program.Frames(2);
  }

  engine::Transform* save = panel->GetTransform().Find("Сохранить");
  ASSERT_NE(save, nullptr);
  program.Play(Click(save->GetSceneObject()), 5);
  CupboardRoomObject* placed = TheWardrobe();
  ASSERT_NE(placed, nullptr);
  // From here on the checks read what was stored with the placed wardrobe, not the editor's live
  // doors.
  const auto record = placed->GetCupboardAreaData();
  ASSERT_TRUE(record);
  const nlohmann::json estimate = engine::JsonParse(record->estimateData);
  // Stops the test on a wrong count. At least two doors were asserted earlier, so once this passes
  // the first door can be read below.
  ASSERT_EQ(estimate["doorsEstimate"]["doors"].size(), static_cast<std::size_t>(doorsCount)) << record->estimateData;
  EXPECT_GE(estimate["doorsEstimate"]["doors"][0]["sections"].size(), 1u);

  SCOPED_TRACE("the wardrobe's row opens its stored estimate");
  program.Play(Click(*Under("EstimateButtonsCanvas", "Смета")));
  auto* form = program.World().FindObjectOfType<Plan::EstimateForm>(true);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->IsShowen());
  // Time for the pooled rows to take their views; the assert on currentPoolItem below ends the
  // test if the wardrobe's row has none by then.
  program.Frames(90);
  FurnitureItemDescription* row = RowOf(*form, kWardrobe);
  ASSERT_NE(row, nullptr) << "the wardrobe is a row of the estimate";
  ASSERT_TRUE(row->currentPoolItem.Exists());
  program.Play(Click(row->currentPoolItem->GetSceneObject()), 5);
  auto* tables = program.World().FindObjectOfType<TableManager>(true);
  ASSERT_NE(tables, nullptr);
  ASSERT_TRUE(tables->GetSceneObject().ActiveInHierarchy());
  // The window is titled by the kind of constructor, not by the wardrobe's own name, which is what
  // found the row. The door set in the last test is titled by its item instead.
  EXPECT_EQ(TextOf(tables->titleText), "Шкаф конструктор");
  FurnitureEstimateManager* estimates = FurnitureEstimateManager::Instance();
  ASSERT_NE(estimates, nullptr);
  ASSERT_TRUE(estimates->_furnitureExporter.Exists());
  const EstimateFurnitureExporter& exporter = *estimates->_furnitureExporter;
  EXPECT_EQ(exporter.Titles(), (std::vector<std::string>{"Шкаф", "Боковые полки", "Боковые части", "Двери", "Внутренние элементы"}));
  const TextGrid* doorsGrid = nullptr;
  for (const TextGrid& grid : exporter.Grids())
    if (!grid.empty() && grid[0] == std::vector<std::string>{"Размер", "Количество секций", "Размер секций"}) doorsGrid = &grid;
  ASSERT_NE(doorsGrid, nullptr) << "the doors table has its doors";
  ASSERT_EQ(doorsGrid->size(), static_cast<std::size_t>(doorsCount) + 1);
  // Row 0 is the header, so the doors start at 1. rfind with position 0 can match only at the
  // start of the text, so this asks that each door's section sizes begin with section 0: sections
  // count from 0.
  for (std::size_t i = 1; i < doorsGrid->size(); ++i) EXPECT_EQ((*doorsGrid)[i][2].rfind("Секция 0 ", 0), 0u) << (*doorsGrid)[i][2];

  SCOPED_TRACE("the wardrobe's summary beside its tables");
  const EstimateCupboardView* summary = estimates->_estimateCupboardController->view.Get();
  ASSERT_NE(summary, nullptr);
  ASSERT_TRUE(summary->additionalPanel.Exists());
  EXPECT_TRUE(summary->additionalPanel->ActiveInHierarchy());
  // The expected size is read again from the stored JSON, so the summary has to agree with the
  // record itself.
  EXPECT_EQ(TextOf(summary->size), EstimateCupboardController::DeserializeFromJson(record->estimateData)->size.ToString());
  // Closing the window takes the summary with it.
  tables->GetSceneObject().SetActive(false);
  // ActiveSelf reads the panel's own switch, so the panel must have been turned off itself and not
  // merely hidden by a parent. No frame is run in between, so this has to happen during the
  // SetActive call.
  EXPECT_FALSE(summary->additionalPanel->ActiveSelf());
}

TEST(ConstructorEstimateRoad, ADoorSetsRowOpensItsDoorsNumberedFromOne) {
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  auto* room = dynamic_cast<RoomArea*>(RoomTestGUI::Instance()->CurrentArea());
  ASSERT_NE(room, nullptr);
  PlanManager* plan = program.World().FindObjectOfType<PlanManager>();
  ASSERT_NE(plan, nullptr);
  static Furniture item("Двери купе", Size());
  item.price = 20000;
  // The 3 among these arguments comes back as the three door rows of the table checked at the end.
  ConstructorRoomObject* set = room->CreateNewCDConstructorRoomObject(2.4f, 0.1f, 2.1f, plan->ObjectsLayer(),
                                                                      RoomObject::ObjectPlacement::Floor, 3, nullptr,
                                                                      nullptr, nullptr);
  ASSERT_NE(set, nullptr);
  // Without its constructor the object would have no doors to list, so the test stops here and not
  // at an empty table later.
  ASSERT_NE(set->CDConstructor(), nullptr);
  FurnitureController* fc = set->furnitureController.Get();
  if (!fc) fc = set->GetSceneObject().AddComponent<FurnitureController>();
  fc->furnitureModel = &item;
  if (!fc->roomObject.Exists()) fc->roomObject = set;
  // The same steps as for the kitchen set: controller, item, link back to the set, and only then
  // the editor's list that the estimate rows are looked for in.
  RoomTestGUI::Instance()->AddToRoomObjects(fc);
  program.Frames(10);

  program.Play(Click(*Under("EstimateButtonsCanvas", "Смета")));
  auto* form = program.World().FindObjectOfType<Plan::EstimateForm>(true);
  ASSERT_NE(form, nullptr);
  program.Frames(90);
  FurnitureItemDescription* row = RowOf(*form, "Двери купе");
  ASSERT_NE(row, nullptr) << "the door set is a row of the estimate";
  ASSERT_TRUE(row->currentPoolItem.Exists());
  program.Play(Click(row->currentPoolItem->GetSceneObject()), 5);
  auto* tables = program.World().FindObjectOfType<TableManager>(true);
  ASSERT_NE(tables, nullptr);
  ASSERT_TRUE(tables->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(TextOf(tables->titleText), "Двери купе") << "titled by its catalog item";
  FurnitureEstimateManager* estimates = FurnitureEstimateManager::Instance();
  ASSERT_NE(estimates, nullptr);
  const TextGrid& grid = estimates->_furnitureExporter->Grid();
  // The size must hold before rows 1 and 3 are read. With the header in row 0, a door's number
  // equals its row index, so "Дверь 3" stands in the last of the four rows.
  ASSERT_EQ(grid.size(), 4u) << "the header and three doors";
  EXPECT_EQ(grid[0][0], "Наименование");
  EXPECT_EQ(grid[1][0], "Дверь 1");
  EXPECT_EQ(grid[3][0], "Дверь 3");
  EXPECT_EQ(estimates->_furnitureExporter->Titles(), (std::vector<std::string>{"Двери"}));
}

}  // namespace

