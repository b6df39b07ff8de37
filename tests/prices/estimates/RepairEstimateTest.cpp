// The repair tab and the additional materials and works, on the program's own templates: floor
// and room blocks with their surface, material and total lines; the works and materials catalogs
// merged into the preset popup; rows added blank or from a preset, edited, deleted, totalled;
// and the two lists as the plan record stores them.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <string>
#include <vector>

#include "catalog/model/MaterialTexture.h"
#include "engine/core/JsonUtility.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plan/PlanSchemeData.h"
#include "prices/estimates/CustomMaterialsAndWorksSelection.h"
#include "prices/estimates/EstimateCustom.h"
#include "prices/estimates/EstimateRepairView.h"
#include "prices/estimates/EstimateTableController.h"
#include "prices/estimates/EstimatesInstaller.h"
#include "prices/model/IRoomWallPictures.h"
#include "core/base/Provider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "tests/support/LogCapture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace prices_estimates_repair_estimate_test_file {

namespace {

using namespace DuduverudIzeriv;
namespace ui = engine::ui;

std::string TextOf(const engine::Handle<ui::Text>& text) { return text.Exists() ? text->GetText() : "<none>"; }

// Both works texts use the type "Стены", so merging has to extend a category that already exists
// and not only add new ones. "Стены" stands first here, which fixes it as the first entry of the
// menu and the one the popup opens on.
constexpr const char* kWorks1 = R"({"listEstimateCustom":[
  {"name":"Штукатурка","price":300,"amount":1,"units":"м2","workType":"Стены"},
  {"name":"Стяжка","price":400,"amount":1,"units":"м2","workType":"Пол"}]})";
constexpr const char* kWorks2 = R"({"listEstimateCustom":[
  {"name":"Покраска","price":200,"amount":1,"units":"м2","workType":"Стены"}]})";
// The two materials differ where the amount is worked out: the first has packs of 25, while the
// second has packSize 0 and so nothing to divide by.
constexpr const char* kMaterials = R"({"textures":[{"name":"Стройматериалы","subcatalogs":[
  {"name":"Смеси","textures":[
    {"name":"Шпаклевка","price":500,"specs":{"consumption":1.5,"packSize":25,"units":"кг","packUnits":"меш.",
                                            "roomRepairType":9}},
    {"name":"Грунт","price":100,"specs":{"consumption":0.2,"packSize":0,"roomRepairType":9}}]}]}]})";

// Builds a room whose walls carry wallpaper and whose floor and ceiling carry nothing. With walls
// = 4 totalPrice is 4 × 2000 = 8000. The areas are fixed and not summed from the rows, so
// wallsSquare stays 40 even when a test asks for one wall.
EstimateRoomData Room(const std::string& name, int walls) {
  EstimateRoomData room;
  room.roomName = name;
  room.roomSquare = 16;
  room.wallsSquare = 40;
  room.perimeter = 16;
  room.height = 2.5f;
  RoomRepair paper;
  paper.name = "Обои";
  paper.roomRepairType = RoomRepairType::Wallaper;
  paper.price = 1000;
  for (int i = 1; i <= walls; ++i) {
    EstimateWallData row;
    row.name = "Стена " + std::to_string(i);
    row.sizeX = 4;
    row.sizeY = 2.5f;
    row.square = 10;
    // The row takes a copy of the wallpaper, so the amount and final price set next belong to this
    // wall alone: 2 pieces at 1000 give 2000.
    row.data = paper;
    row.data.amount = 2;
    row.data.finalPrice = 2000;
    room.totalPrice += 2000;
    room.roomRepair.push_back(row);
  }
  // These rows keep the default data and add nothing to totalPrice. They still count as surface
  // lines, and together they form the second line of the materials table.
  for (const char* surface : {"Пол", "Потолок"}) {
    EstimateWallData row;
    row.name = surface;
    row.square = 16;
    room.roomRepair.push_back(row);
  }
  return room;
}

class RepairEstimateTest : public ::testing::Test {
 protected:
  // Builds the objects in order of need: the canvas first, since the popup, the tab and the
  // templates hang under it, then the lists' manager. The tab stays inactive until a test switches
  // it on just before filling it.
  RepairEstimateTest() {
    canvas = &ui::CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<ui::Canvas>();
    engine::SceneObject& managers = *engine::SceneObject::Create("Managers");
    custom = managers.AddComponent<EstimateCustom>();
    popup = &CreateSelectionPopup(*canvas);
    tab = &ui::CreateUIObject("RepairTab", &canvas->GetTransform());
    tab->SetActive(false);
    // The templates have their own inactive parent beside the tab, so the originals neither show
    // nor count among the tab's children.
    templates = &ui::CreateUIObject("Templates", &canvas->GetTransform());
    templates->SetActive(false);
    repair = &CreateRepairTab(*tab, *templates);
  }

  // The one room block of a one-floor house holding `room`.
  Plan::EstimateRoomItemView* ShowRoom(const EstimateRoomData& room) {
    // The returned block belongs to the tab and lives only until the next Fill, which replaces the
    // blocks. Don't keep the pointer across another call.
    EstimateHouse house;
    house.estimateFloorsData.emplace_back();
    house.estimateFloorsData[0].floorNumber = 1;
    house.estimateFloorsData[0].roomData.push_back(room);
    tab->SetActive(true);
    repair->Fill(house);
    // An unexpected count is reported as nullptr, because the ASSERT macros of GoogleTest work
    // only in functions returning void. Callers that assert on the result stop there when the
    // layout is wrong.
    if (repair->floors.size() != 1) return nullptr;
    auto* floor = repair->floors[0]->GetComponent<Plan::EstimateFloorViewItem>();
    return floor && floor->Rooms().size() == 1 ? floor->Rooms()[0].Get() : nullptr;
  }

  // Collects the lines among the direct children of the table, in sibling order, and passes over
  // children without the line component. Tests index the result by that order: walls, then floor,
  // ceiling and the total last.
  static std::vector<EstimateRepairItemView*> Lines(const Plan::EstimateRoomItemView& room) {
    std::vector<EstimateRepairItemView*> lines;
    for (engine::Transform* child : room.wallsTable->GetTransform().Children())
      if (auto* line = child->GetSceneObject().GetComponent<EstimateRepairItemView>()) lines.push_back(line);
    return lines;
  }

  // GoogleTest builds a new fixture for each test, so each one starts from its own world and
  // objects. The pointers below only refer to what the constructor made and are not deleted here.
  engine::World world;
  engine::SceneObject* canvas = nullptr;
  engine::SceneObject* tab = nullptr;
  engine::SceneObject* templates = nullptr;
  EstimateCustom* custom = nullptr;
  CustomMaterialsAndWorksSelection* popup = nullptr;
  EstimateRepairView* repair = nullptr;
};

TEST_F(RepairEstimateTest, ARoomShowsItsAreasSurfacesMaterialsTotalAndTheTwoTables) {
  Plan::EstimateRoomItemView* room = ShowRoom(Room("Гостиная", 4));
  ASSERT_NE(room, nullptr);
  auto* floor = repair->floors[0]->GetComponent<Plan::EstimateFloorViewItem>();
  // The area reads 0 although the room has 16 m²: ShowRoom sets only the number and the rooms of
  // the floor, so the heading takes the floor's own figure and does not add up its rooms.
  EXPECT_EQ(TextOf(floor->floorNumber), "Этаж 1\nКоличество комнат 1 Общая площадь 0 м2");
  EXPECT_TRUE(floor->floorImageParent->ActiveSelf()) << "one floor shows its picture's place";
  EXPECT_EQ(TextOf(room->roomName), "Гостиная");
  EXPECT_EQ(TextOf(room->square), "Площадь 16 м2");
  EXPECT_EQ(TextOf(room->wallsSquare), "Площадь стен 40 м2");
  EXPECT_EQ(TextOf(room->perimeter), "Периметр 16 м");
  // Numbers are shown with a decimal comma: 2.5f becomes "2,5".
  EXPECT_EQ(TextOf(room->height), "Высота стен 2,5 м");

  const auto lines = Lines(*room);
  ASSERT_EQ(lines.size(), 7u) << "4 walls, floor, ceiling and the total";
  EXPECT_EQ(TextOf(lines[0]->type), "Стена 1\n4 м x 2,5 м 10 м2");
  EXPECT_EQ(TextOf(lines[0]->textureName), "Обои\nОбои");
  EXPECT_EQ(TextOf(lines[0]->amount), "2 шт.");
  EXPECT_EQ(TextOf(lines[0]->price), "2000 руб.");
  // rfind with position 0 can match only at the very start, so this checks the prefix and leaves
  // the size text after it open.
  EXPECT_EQ(TextOf(lines[4]->type).rfind("Пол\n", 0), 0u);
  EXPECT_EQ(TextOf(lines[6]->type), "Итого");
  EXPECT_EQ(TextOf(lines[6]->price), "8000 руб.");
  EXPECT_EQ(TextOf(lines[6]->amount), "");

  std::vector<EstimateMaterialItem*> materials;
  for (engine::Transform* child : room->materialsTable->GetTransform().Children())
    if (auto* line = child->GetSceneObject().GetComponent<EstimateMaterialItem>()) materials.push_back(line);
  ASSERT_EQ(materials.size(), 2u) << "the wallpaper summed, and the untextured floor and ceiling";
  EXPECT_EQ(TextOf(materials[0]->description), "Обои");
  // Equal materials are joined into one line: 4 walls × 2 pieces = 8, and 4 × 2000 = 8000, while
  // the unit price stays 1000.
  EXPECT_EQ(TextOf(materials[0]->amount), "8 шт.");
  EXPECT_EQ(TextOf(materials[0]->unitPrice), "1000 руб./уп.");
  EXPECT_EQ(TextOf(materials[0]->fullPrice), "8000 руб.");

  ASSERT_TRUE(room->customMaterialsTable.Exists());
  ASSERT_TRUE(room->customWorksTable.Exists());
  EXPECT_EQ(TextOf(room->customMaterialsTable->view->title), "Дополнительные материалы");
  EXPECT_EQ(TextOf(room->customWorksTable->view->title), "Дополнительные работы");
  // The table receives the room's wall area, which is what the amount of a material added from a
  // preset is later computed from.
  EXPECT_FLOAT_EQ(room->customWorksTable->wallsSquare, 40);
}

TEST_F(RepairEstimateTest, SeveralFloorsShowNoPictureAndRefillingReplacesTheBlocks) {
  EstimateHouse house;
  for (int n = 1; n <= 2; ++n) {
    EstimateFloorData& floor = house.estimateFloorsData.emplace_back();
    floor.floorNumber = n;
    floor.roomData.push_back(Room("Комната", 4));
  }
  tab->SetActive(true);
  repair->Fill(house);
  ASSERT_EQ(repair->floors.size(), 2u);
  for (const auto& floor : repair->floors)
    EXPECT_FALSE(floor->GetComponent<Plan::EstimateFloorViewItem>()->floorImageParent->ActiveSelf());
  repair->Fill(house);
  EXPECT_EQ(repair->floors.size(), 2u);
  // Counting the panel's children shows that the old blocks really left the scene. The size of the
  // floors list alone would not reveal blocks left behind under the panel.
  EXPECT_EQ(repair->panel->GetTransform().GetChildCount(), 2u);
  repair->Fill(EstimateHouse{});
  EXPECT_TRUE(repair->floors.empty()) << "a plan without floors gives an empty tab";
}

// Merges two valid texts, an empty one and a cut-off one, then reads the menu. Types keep the
// order of first appearance, and presets within a type keep the order in which they were merged.
TEST_F(RepairEstimateTest, WorksFilesMergeByWorkTypeAndBadFilesChangeNothing) {
  custom->MergeWorks(kWorks1);
  custom->MergeWorks(kWorks2);
  custom->MergeWorks("");
  testing_support::LogCapture log;
  // The JSON breaks off inside the array. The merge has to log an error naming the works and leave
  // the two earlier merges as they were, which the menu checks below confirm.
  custom->MergeWorks("{\"listEstimateCustom\": [");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "works"));
  const EstimatePresetMenu menu = custom->GetWorksPressets();
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0].first, "Стены");
  EXPECT_EQ(menu[0].second, (std::vector<std::string>{"Штукатурка", "Покраска"}));
  EXPECT_EQ(menu[1].first, "Пол");
  // The index counts within one work type across all merged texts: "Покраска" is first in its own
  // text but second under "Стены", hence 1.
  EXPECT_EQ(custom->GetWorkPresset("Стены", 1)->name, "Покраска");
  // With two presets under "Стены" the valid indexes are 0 and 1. The first one past the end, a
  // negative one and an unknown type each give nullptr.
  EXPECT_EQ(custom->GetWorkPresset("Стены", 2), nullptr);
  EXPECT_EQ(custom->GetWorkPresset("Стены", -1), nullptr);
  EXPECT_EQ(custom->GetWorkPresset("Потолок", 0), nullptr);
  custom->MergeMaterials(kMaterials);
  const EstimatePresetMenu materials = custom->GetMaterialsPressets();
  ASSERT_EQ(materials.size(), 1u);
  EXPECT_EQ(materials[0].second, (std::vector<std::string>{"Шпаклевка", "Грунт"}));
}

// Follows a preset from the popup into the stored list and the table. Each choice must copy the
// preset, or editing one row would change its twin and the catalog too.
TEST_F(RepairEstimateTest, AWorkPresetChosenTwiceGivesTwoIndependentRows) {
  custom->MergeWorks(kWorks1);
  EstimateTableController* works = ShowRoom(Room("Комната", 4))->customWorksTable.Get();
  ASSERT_NE(works, nullptr);
  // With works presets loaded this opens the popup and adds nothing yet. The row comes only with
  // SelectButton or SelectEmpty.
  works->AddNewRowOrShowSelection();
  EXPECT_TRUE(popup->GetSceneObject().ActiveSelf());
  EXPECT_EQ(popup->CategorySelected(), "Стены");
  // Only the selected category is listed: the text holds two works, but just one of them is of the
  // type "Стены".
  ASSERT_EQ(popup->items.size(), 1u);
  popup->SelectButton(popup->items[0].Get());
  EXPECT_FALSE(popup->GetSceneObject().ActiveSelf());
  works->AddNewRowOrShowSelection();
  popup->SelectButton(popup->items[0].Get());
  ASSERT_EQ(custom->GetCustomWorks().objects.size(), 2u);
  // This is a reference to the view's own list, so the third row added further down appears in it
  // without asking again. The size check there depends on that.
  const auto& rows = works->view->Rows();
  ASSERT_EQ(rows.size(), 2u);
  // Editing goes through the row's handler, which writes the price into the stored item and
  // refreshes the total: 350 + 300 = 650.
  rows[0]->OnChangePrice("350");
  EXPECT_FLOAT_EQ(custom->GetCustomWorks().objects[0].price, 350);
  EXPECT_FLOAT_EQ(custom->GetCustomWorks().objects[1].price, 300);
  EXPECT_FLOAT_EQ(custom->GetWorkPresset("Стены", 0)->price, 300) << "the preset stays";
  EXPECT_EQ(TextOf(works->view->totalRow->totalPrice), "650");
  // An empty choice adds a blank row numbered after the others.
  works->AddNewRowOrShowSelection();
  popup->SelectEmpty();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2]->Number(), 3);
}

TEST_F(RepairEstimateTest, AMaterialsParameterIsTheRowsOwnAndTheCatalogKeepsItsSpecification) {
  custom->MergeMaterials(kMaterials);
  EstimateTableController* materials = ShowRoom(Room("Комната", 4))->customMaterialsTable.Get();
  ASSERT_NE(materials, nullptr);
  materials->AddNewRowOrShowSelection();
  EXPECT_TRUE(popup->input->ActiveSelf()) << "materials offer the parameter";
  popup->OnSetInput("2");
  // A text that is not a number leaves the last valid parameter in place, so 2 still holds.
  popup->OnSetInput("много");
  EXPECT_FLOAT_EQ(popup->ParamSelected(), 2);
  // The parameter has to be entered before this call, since the choice is what creates the row and
  // carries the parameter into it.
  popup->SelectButton(popup->items[0].Get());
  ASSERT_EQ(custom->GetCustomMaterials().objects.size(), 1u);
  const EstimateBase& item = custom->GetCustomMaterials().objects[0];
  // 1.5 kg/m² × 40 m² of walls × 2 = 120 kg: 5 bags of 25.
  EXPECT_EQ(item.name, "Шпаклевка");
  // 120 / 25 is 4.8, and the amount is rounded up to whole packs, which gives 5.
  EXPECT_EQ(item.amount, 5);
  EXPECT_FLOAT_EQ(item.specs.koef, 2);
  EXPECT_EQ(item.units, "кг");
  // The catalog text gives no koef, so 1 is the default. It must still be 1 after the choice,
  // because the popup's 2 belongs to the new row only.
  EXPECT_FLOAT_EQ(custom->GetMaterialPresset("Смеси", 0)->specs.koef, 1);
  // A material without packs gives amount 0.
  materials->AddNewRowOrShowSelection();
  popup->SelectButton(popup->items[1].Get());
  EXPECT_EQ(custom->GetCustomMaterials().objects[1].amount, 0);
}

TEST_F(RepairEstimateTest, EditingAndDeletingRowsKeepsNumbersAndTotals) {
  // The items are created before the table is shown, so the rows come from filling it with stored
  // data and not from the popup. The prices 100, 200 and 300 with amount 1 give the total of 600.
  for (int i = 1; i <= 3; ++i) {
    EstimateBase& item = custom->CreateNewMaterialsEstimateItem();
    item.name = "Материал " + std::to_string(i);
    item.price = 100.0f * static_cast<float>(i);
    item.amount = 1;
  }
  EstimateTableController* materials = ShowRoom(Room("Комната", 4))->customMaterialsTable.Get();
  ASSERT_NE(materials, nullptr);
  // Here the list is copied, unlike a reference to the view's own one, so rows[1] can be deleted
  // without this list changing under the test.
  auto rows = materials->view->Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(TextOf(materials->view->totalRow->totalPrice), "600");
  rows[0]->OnChangeAmount("два");
  EXPECT_EQ(custom->GetCustomMaterials().objects[0].amount, 1) << "a text that is no number changes nothing";
  rows[0]->OnChangeAmount("3");
  EXPECT_EQ(custom->GetCustomMaterials().objects[0].amount, 3);
  EXPECT_EQ(TextOf(rows[0]->totalPrice), "300");
  // The first row now counts 3 × 100, so the total is 300 + 200 + 300 = 800. Deleting the second
  // row below takes 200 off and leaves 600.
  EXPECT_EQ(TextOf(materials->view->totalRow->totalPrice), "800");
  rows[1]->OnDeleteRow();
  ASSERT_EQ(materials->view->Rows().size(), 2u);
  EXPECT_EQ(materials->view->Rows()[0]->Number(), 1);
  // Deleting a row does not renumber the others: the last one keeps number 3 although only two
  // rows are left.
  EXPECT_EQ(materials->view->Rows()[1]->Number(), 3);
  EXPECT_EQ(custom->GetCustomMaterials().objects.size(), 2u);
  EXPECT_EQ(TextOf(materials->view->totalRow->totalPrice), "600");
  // A project loaded under the open table: its rows leave the new lists alone.
  EstimateProjectData other;
  // Load is called on the class, yet it replaces the lists that custom holds. The default data has
  // two empty lists, so the rows still on screen no longer have an item behind them.
  EstimateCustom::Load(&other);
  // Both handlers run on a row whose item is gone. They must neither fail nor put anything into
  // the newly loaded lists.
  materials->view->Rows()[0]->OnChangeAmount("9");
  materials->view->Rows()[0]->OnDeleteRow();
  EXPECT_TRUE(custom->GetCustomMaterials().objects.empty());
}

TEST_F(RepairEstimateTest, TheListsGoIntoThePlanRecordAndComeBack) {
  EstimateBase& material = custom->CreateNewMaterialsEstimateItem();
  material.name = "Клей";
  material.price = 250;
  material.amount = 2;
  // One item goes into each list, so a mix-up of materials and works on the way out or back would
  // show in the checks.
  EstimateBase& work = custom->CreateNewWorksEstimateItem();
  work.name = "Поклейка";
  work.workType = "Стены";

  Serialization::PlanAreaData record;
  record.estimateData = EstimateCustom::GetEstimateData();
  const std::string json = engine::JsonUtility::ToJson(record);
  EXPECT_NE(json.find(R"("estimateData":{"customMaterials":{"objects":[{"name":"Клей")"), std::string::npos) << json;
  // Clearing after the text is written makes sure that what is found later came from the JSON and
  // not from lists left in memory.
  custom->Clear();
  const auto back = engine::JsonUtility::FromJson<Serialization::PlanAreaData>(json);
  EstimateCustom::Load(&back.estimateData);
  ASSERT_EQ(custom->GetCustomMaterials().objects.size(), 1u);
  EXPECT_EQ(custom->GetCustomMaterials().objects[0].name, "Клей");
  // The total is price times amount, 250 × 2 = 500, so both numbers have to survive the round
  // trip.
  EXPECT_FLOAT_EQ(custom->GetTotalPrice(EstimateType::Materials), 500);
  ASSERT_EQ(custom->GetCustomWorks().objects.size(), 1u);
  EXPECT_EQ(custom->GetCustomWorks().objects[0].workType, "Стены");

  // An older record's empty estimate reads as two empty lists; no data changes nothing.
  const auto old = engine::JsonUtility::FromJson<Serialization::PlanAreaData>(R"({"estimateData":{}})");
  // A null pointer means there is no data and keeps the current lists, while an empty estimate,
  // loaded next, replaces them with empty ones.
  EstimateCustom::Load(nullptr);
  EXPECT_EQ(custom->GetCustomMaterials().objects.size(), 1u);
  EstimateCustom::Load(&old.estimateData);
  EXPECT_TRUE(custom->GetCustomMaterials().objects.empty());
  EXPECT_TRUE(custom->GetCustomWorks().objects.empty());
  testing_support::LogCapture log;
  // The overload taking text reports a failed parse by returning false and logging an error.
  EXPECT_FALSE(EstimateCustom::Load(std::string("{\"customWorks\":")));
  EXPECT_TRUE(log.Has(engine::LogType::Error));
}

// Makes valid PNG bytes of a given size. No pixels are drawn, because the tests look only at
// dimensions and at whether the bytes can be read.
std::vector<std::uint8_t> Png(int width, int height) {
  engine::Texture2D image(width, height, engine::TextureFormat::RGBA32, false);
  image.Apply();
  return image.EncodeToPNG();
}

TEST_F(RepairEstimateTest, PicturesLoadFromImageBytesAndABrokenOneGivesNone) {
  // Width and height differ on purpose in effect: 40 × 20 would fail the checks below if the two
  // were swapped.
  const std::optional<EstimatePicture> picture = CreateEstimatePicture(Png(40, 20));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->texture->GetWidth(), 40) << "the texture takes the image's size";
  EXPECT_EQ(picture->sprite->GetRect().size(), engine::Vector2(40, 20)) << "shown whole";
  EXPECT_EQ(picture->sprite->GetPivot(), engine::Vector2(0.5f, 0.5f));
  // No bytes at all and bytes that are not an image both give an empty optional, so callers test
  // the result before using it.
  EXPECT_FALSE(CreateEstimatePicture({}));
  EXPECT_FALSE(CreateEstimatePicture({1, 2, 3, 4}));
}

// A wall picture store holding pictures under room names.
struct StoredWallPictures : IRoomWallPictures {
  std::map<std::string, std::vector<Bytes>> pictures;
  int runs = 0;
  // Holds the callback of a run that has started and not finished. TakingWallPictures looks at
  // whether it is set, so no separate flag is needed.
  std::function<void()> waiting;
  // A room name that is not in the map gives an empty list, which the room block treats as having
  // no pictures to show.
  std::vector<Bytes> GetWallPictures(const std::string& roomName) const override {
    const auto it = pictures.find(roomName);
    return it == pictures.end() ? std::vector<Bytes>{} : it->second;
  }
  // Only records the request. The run ends when the test calls the kept callback, which lets it
  // look at the tab while the run is still going.
  void TakeWallPictures(std::function<void()> done) override {
    ++runs;
    waiting = std::move(done);
  }
  bool TakingWallPictures() const override { return static_cast<bool>(waiting); }
};

TEST_F(RepairEstimateTest, ARoomShowsItsWallsPicturesFromTheStoreAndTheButtonFillsTheTabAgain) {
  StoredWallPictures store;
  store.pictures["Гостиная"] = {Png(32, 32), {9, 9, 9}, Png(16, 32)};  // the broken one is left out
  {
    Plan::EstimateRoomItemView* room = ShowRoom(Room("Спальня", 4));
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->imagesPlace.Exists());
    EXPECT_FALSE(room->imagesPlace->GetSceneObject().ActiveSelf()) << "without a store: no pictures, no row";
  }
  // The provider is shared beyond this test and its function borrows the local store. The empty
  // Set further down takes it back and also sets up the case of having no store.
  Provider<IRoomWallPictures>::Set([&store]() -> IRoomWallPictures* { return &store; });
  Plan::EstimateRoomItemView* room = ShowRoom(Room("Гостиная", 4));
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(room->imagesPlace->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(room->roomImage->GetSceneObject().ActiveSelf()) << "no room picture stored: its image is hidden";
  // The place for pictures also holds the room's own image, so that one is left out of the count.
  std::vector<engine::ui::Image*> shown;
  for (engine::Transform* child : room->imagesPlace->GetTransform().Children())
    if (auto* image = child->GetSceneObject().GetComponent<engine::ui::Image>(); image && image != room->roomImage.Get())
      shown.push_back(image);
  // Three entries are stored and the unreadable one is skipped, leaving two. The second one shown
  // is 16 × 32, the third stored, so the order is kept.
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_NE(shown[1]->GetSprite(), nullptr);
  EXPECT_EQ(shown[1]->GetSprite()->GetRect().size(), engine::Vector2(16, 32));
  EXPECT_EQ(room->PicturesCount(), 2u);
  Plan::EstimateRoomItemView* other = ShowRoom(Room("Кухня", 4));
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(other->imagesPlace->GetSceneObject().ActiveSelf()) << "another room's pictures are not its own";

  // The tab's button runs the store and fills the tab again when the pictures are in.
  ASSERT_TRUE(repair->wallPicturesButton.Exists());
  repair->wallPicturesButton->onClick.Invoke();
  EXPECT_EQ(store.runs, 1);
  EXPECT_FALSE(repair->wallPicturesButton->IsInteractable()) << "not offered while the run goes";
  // A handle is used here and not a plain pointer, because the refill destroys this block and
  // Exists can still be asked afterwards.
  const engine::Handle<engine::SceneObject> before = repair->floors[0];
  ASSERT_TRUE(store.waiting);
  std::function<void()> done = std::move(store.waiting);
  // Ends the run by hand. The callback enables the button again and refills the tab.
  done();
  EXPECT_TRUE(repair->wallPicturesButton->IsInteractable());
  // Filled again from the current plan (none here: an empty tab), the old blocks gone.
  EXPECT_FALSE(before.Exists());
  EXPECT_TRUE(repair->floors.empty());
  Provider<IRoomWallPictures>::Set({});

  testing_support::LogCapture log;
  // Without a store the call logs an error and starts no run, so the button must stay usable.
  repair->TakeWallPictures();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No wall picture store"));
  EXPECT_TRUE(repair->wallPicturesButton->IsInteractable());
}

// Takes a floor picture to its enlarged view, then closes, reopens and requests it again. The view
// is made on the first OpenZoom and kept, so closing hides it and does not destroy it.
TEST_F(RepairEstimateTest, AFloorPictureOpensOneEnlargedViewUnderItsCanvas) {
  ASSERT_NE(ShowRoom(Room("Кухня", 4)), nullptr);
  auto* floor = repair->floors[0]->GetComponent<Plan::EstimateFloorViewItem>();
  ASSERT_TRUE(floor->floorImageParent->ActiveSelf()) << "one floor: its picture's place shows";
  FloorImage* image = floor->floorImage.Get();
  ASSERT_NE(image, nullptr);
  const std::optional<EstimatePicture> picture = CreateEstimatePicture(Png(64, 32));
  ASSERT_TRUE(picture);
  image->Init(*picture, "Этаж 1");
  ZoomImage* zoom = image->OpenZoom();
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->GetSceneObject().GetName(), ZoomImage::GetPanelName());
  EXPECT_EQ(&zoom->GetTransform().GetParent()->GetSceneObject(), canvas) << "made under the nearest canvas";
  EXPECT_TRUE(zoom->GetSceneObject().ActiveSelf());
  EXPECT_EQ(zoom->Picture().sprite, picture->sprite);
  EXPECT_EQ(TextOf(zoom->title), "Этаж 1");
  ASSERT_TRUE(zoom->closeButton.Exists());
  zoom->closeButton->onClick.Invoke();
  EXPECT_FALSE(zoom->GetSceneObject().ActiveSelf()) << "its own close button hides it";
  // ShowHide switches the current state: the close button has just hidden the view, so this call
  // shows it again.
  zoom->ShowHide();
  EXPECT_TRUE(zoom->GetSceneObject().ActiveSelf());
  EXPECT_EQ(image->OpenZoom(), zoom) << "the view made before is used again";
  // Without a stored plan picture the floor's picture stays empty.
  floor->floorImage->Init(EstimatePicture{}, "");
  floor->AddFloorImage();
  EXPECT_EQ(floor->floorImage->Picture().sprite, nullptr);
}

// Builds a surface block by hand with only the texts it checks. The line's other fields, such as
// price and textureName, stay unset, so filling it must cope with absent texts.
TEST_F(RepairEstimateTest, AnotherLayoutsSurfaceBlockShowsItsTitleAndLine) {
  engine::SceneObject& block = ui::CreateUIObject("WallBlock", &canvas->GetTransform());
  auto* wall = block.AddComponent<Plan::EstimateWallViewItem>();
  wall->typeName = ui::CreateUIObject("TypeName", &block.GetTransform()).AddComponent<ui::Text>();
  engine::SceneObject& lineObject = ui::CreateUIObject("Line", &canvas->GetTransform());
  auto* line = lineObject.AddComponent<EstimateRepairItemView>();
  line->type = ui::CreateUIObject("Type", &lineObject.GetTransform()).AddComponent<ui::Text>();
  line->amount = ui::CreateUIObject("Amount", &lineObject.GetTransform()).AddComponent<ui::Text>();
  // The line serves as an inactive template outside the block. A line found among the block's
  // children is therefore a copy made by ViewWallItem and not the template itself.
  lineObject.SetActive(false);
  wall->estimateRepairItemView = line;
  const EstimateRoomData room = Room("Кухня", 1);
  wall->ViewWallItem(room.roomRepair[0]);
  EXPECT_EQ(TextOf(wall->typeName), "Стена 1\n" + room.roomRepair[0].SizeDescription());
  std::vector<EstimateRepairItemView*> shown;
  for (engine::Transform* child : block.GetTransform().Children())
    if (auto* l = child->GetSceneObject().GetComponent<EstimateRepairItemView>()) shown.push_back(l);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(TextOf(shown[0]->type), TextOf(wall->typeName));
  EXPECT_EQ(TextOf(shown[0]->amount), "2 шт.");
}

TEST_F(RepairEstimateTest, TablesFromATemplateTakeTheirGroupAndPlace) {
  engine::SceneObject& holder = *engine::SceneObject::Create("Custom");
  auto* manager = holder.AddComponent<EstimateCustomManager>();
  auto* root = ui::RectTransform::Of(ui::CreateUIObject("Root", &canvas->GetTransform()));
  // The manager has no tableTemplate yet, so nothing is created and nullptr is returned.
  EXPECT_EQ(manager->CreateTable(root, EstimateCustomGroup::Floor, {}), nullptr) << "no template";
  Plan::EstimateRoomItemView* room = ShowRoom(Room("Кухня", 1));
  ASSERT_NE(room, nullptr);
  // Borrows the template that the room block already uses, which spares building a table by hand.
  manager->tableTemplate = room->customTable;
  EstimateLocation place;
  place.floor = 2;
  // The new table is placed under root, switched on, and given the group and location passed in,
  // so it knows which part of the house its rows belong to.
  EstimateTableController* table = manager->CreateTable(root, EstimateCustomGroup::Floor, place);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->group, EstimateCustomGroup::Floor);
  EXPECT_EQ(table->loaction.floor, 2);
  EXPECT_EQ(&table->GetTransform().GetParent()->GetSceneObject(), &root->GetSceneObject());
  EXPECT_TRUE(table->GetSceneObject().ActiveSelf());
  // The earlier failed call left no entry: only tables really created are kept in the list.
  EXPECT_EQ(manager->Tables().size(), 1u);
  EXPECT_EQ(manager->CreateTable(nullptr, EstimateCustomGroup::Walls, {}), nullptr) << "no root";
}

}  // namespace

}  // namespace prices_estimates_repair_estimate_test_file
