// A new user's whole road through the program itself (its start scene, headless, on the demo
// factory's content, scripted input only): a room project, a second room drawn against the first,
// a wall's length typed, a door and a window; the 3D view; furniture dragged in from the catalog
// browser, moved, turned, resized, undone and redone; the estimate with the demo prices, exported;
// the project saved, the program started again and the project opened from the projects browser.
// With ROAD_SHOTS naming a folder, the screen of each step is written there as a PNG.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <typeinfo>
#include <utility>
#include <string>
#include <vector>

#include "app/lib/ContentRoot.h"
#include "catalog/model/Furniture.h"
#include "core/projects/RoomSaver.h"
#include "engine/core/Settings.h"
#include "projects/FileJsonSaver.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "engine/core/FileUtil.h"
#include "engine/core/NumberFormat.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"
#include "editor/RoomTestGUI.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "scene/RoomManager.h"
#include "plan/WallPartMono.h"
#include "engine/render/Light.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Collider.h"
#include "materials/lighting/AutoIntensity.h"
#include "materials/MaterialsInstaller.h"
#include "plan/PlanRoomMono.h"
#include "scene/objects/CupboardRoomObject.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomObject.h"
#include "plan/boolean/BooleanSurface.h"
#include "catalog/model/registry/FurnitureData.h"
#include "scene/room/WindowObject.h"
#include "prices/ExelManager.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/DialogPrompt.h"
#include "ui/panels/ShowupMenu.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/estimates/EstimatePlanFurnitures.h"
#include "tests/road/RoadSteps.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "ui/catalog/CatalogCategoryPanel.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "engine/ui/RectTransform.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/panels/BottomValuePanels.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/toolkit/SizeValueInput.h"
#include "ui/panels/TransformParamsValues.h"
#include "furniture/FurnitureController.h"
#include "core/app/StartPanel.h"
#include "projects/RoomItem.h"
#include "catalog/model/FurnitureElement.h"

namespace {

using namespace DuduverudIzeriv;
using namespace testing_support;
using road::ClickMenuRow;
using road::ProjectTile;
using road::StepsUntil;

// Waits for the model of a placed item to arrive from the pack (and a few frames more).
bool ModelArrived(StartSceneFixture& program, const Furniture& item) {
  const bool done = StepsUntil(program, [&] {
    const auto c = BundlesLoader::Instance()->FindContainer(item.GetUrl());
    return c && c->IsDone();
  });
  EXPECT_TRUE(done) << "the model of " << item.name << " arrives";
  program.Frames(10);
  return done;
}

// The screen of a step, with its UI, into ROAD_SHOTS when that names a folder, at half its size.
void Shot(StartSceneFixture& program, const std::string& name) {
  const char* folder = std::getenv("ROAD_SHOTS");
  if (!folder || !*folder) return;
  const engine::Texture2D picture = road::HalfSize(program.Shot(true));
  const std::vector<std::uint8_t> png = picture.EncodeToPNG();
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(engine::WriteFileAtomic(std::filesystem::path(folder) / (name + ".png"),
                                      std::string_view(reinterpret_cast<const char*>(png.data()), png.size())));
}

PlanArea::PlanFloor& FirstFloor() { return *PlanManager::Inst->planArea->FirstFloor(); }

engine::Vector2 OnScreen(const engine::Vector3& p) {
  const engine::Vector3 s = engine::Camera::GetMain()->WorldToScreenPoint(p);
  return {s.x, s.y};
}

// The screen point nearest `wanted` whose ray from the main camera meets a floor first (a piece let
// go over a wall's face does not go into the room).
engine::Vector2 OnTheFloor(engine::Vector2 wanted) {
  const engine::Camera* camera = engine::Camera::GetMain();
  engine::Vector2 best = wanted;
  float nearest = 1e9f;
  for (int y = 40; y < 1040; y += 10)
    for (int x = 200; x < 1500; x += 10) {
      engine::RaycastHit hit;
      if (!engine::Physics::Raycast(camera->ScreenPointToRay({float(x), float(y), 0}), hit) || !hit.GetCollider() ||
          !hit.GetCollider()->GetSceneObject().CompareTag(RoomManager::FloorTag))
        continue;
      const float d = std::hypot(x - wanted.x, y - wanted.y);
      if (d < nearest) {
        nearest = d;
        best = {float(x), float(y)};
      }
    }
  EXPECT_LT(nearest, 1e9f) << "a floor in view";
  return best;
}

// Where the wall drawn last ends.
engine::Vector3 NewestWallEnd() {
  const auto& walls = FirstFloor().Walls();
  EXPECT_FALSE(walls.empty());
  return walls.empty() ? engine::Vector3() : walls.back()->N2()->WorldPosition();
}

// The subcatalog and name of the first item of a catalog whose name begins with `prefix`.
std::pair<std::string, std::string> Find(const std::string& catalog, const std::string& prefix) {
  for (Catalog* c : FurnitureData::inst()->Catalogs())
    if (c->name == catalog)
      for (SubCatalog& sub : c->subCatatlogs)
        for (Furniture& item : sub.furnitures)
          if (item.name.rfind(prefix, 0) == 0) return {sub.name, item.name};
  return {};
}

constexpr const char* kProjectName = "Моя квартира";

// The scene as the saved project holds it: the plan (rooms, walls, the openings' walls) and every
// room object with its catalog item and price. Taken before quitting and after opening again, so
// whatever a step adds to the rooms is compared without a check of its own.
struct SavedScene {
  int rooms = 0;
  std::multiset<long> roomAreas;    // cm²
  std::multiset<long> wallLengths;  // mm
  std::multiset<std::string> openings;  // the item, and the middle of the wall it stands in
  std::multiset<std::string> objects;   // kind, catalog item, name, price and size of each room object
  int priced = 0;
  long total = 0;  // the sum of the priced pieces' prices
  double exactTotal = 0;  // the same sum unrounded (a made wardrobe costs kopecks)
};
SavedScene SceneNow();
// The number of an estimate's total as the footer writes it ("315632,6 руб."); -1 without digits.
double FooterNumber(const std::string& text) {
  std::string number;
  for (char c : text) {
    if (c >= '0' && c <= '9') number += c;
    else if (c == ',' || c == '.') number += '.';
    else if (c != ' ') break;
  }
  return number.empty() ? -1 : std::atof(number.c_str());
}
void ExpectSameScene(const SavedScene& saved, const SavedScene& reopened);
// Frames until every room object of the saved scene is back with its model, then a second more.
bool ProjectOpened(StartSceneFixture& program, const SavedScene& saved);
// The project saved again under its name from the file menu: the store's new text (emptied first,
// so what is read back is this save's own).
std::string SavedAgain(StartSceneFixture& program, const std::string& name);
// Where two project texts differ, as JSON paths with both values (texts holding records are read
// into too); empty when they are the same. `Loosely`: numbers within a float's last digits are the
// same, and the camera's view is not compared.
enum class Compare { Exactly, Loosely };
std::string Differences(const std::string& a, const std::string& b, Compare how = Compare::Exactly);
// The catalogs loaded and the demo price list answering.
bool WaitForContent(StartSceneFixture& program);

// The mode buttons and the view switch at the top right of the 1920 × 1080 screen.
constexpr float kTopRow = 1050, kWallsButton = 1632, kNodesButton = 1562, kViewSwitch = 1878;

TEST(WholeRoad, PlanFurnishPriceExportSaveAndOpenAgain) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  road::ContentRootScope root(DemoContentPack::Folder().string());
  TempDir data;
  SavedScene beforeQuit;
  long tableWidthMm = 0;  // the width typed for the table
  std::string tableItem;  // the table's catalog item; its facade takes a texture in step 6
  std::string wardrobeFullName;  // the catalog item the placed wardrobe is a stored wardrobe of
  // The store's text of the project as first saved, and saved again after its first open.
  std::string storeSave0, storeSave1;
  // The project written into a file as first saved.
  const std::filesystem::path projectFile0 = data / "Моя квартира.qzx";
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    // 1. A new user's start: the catalogs of the demo factory, their prices, a new room project.
    ASSERT_TRUE(WaitForContent(program));
    // The category strip: each catalog's tab on the screen shows its icon from the pack.
    auto tabsOnScreen = [] {
      std::vector<CatalogCategoryPanelItem*> tabs;
      for (CatalogCategoryPanelItem* tab : engine::World::Current().FindObjectsOfType<CatalogCategoryPanelItem>())
        if (tab->GetSceneObject().ActiveInHierarchy() && !tab->Title.empty() && tab->itemSpriteLoader.Exists()) {
          const engine::Rect r = engine::ui::RectTransform::Of(tab->GetSceneObject())->GetScreenRect();
          if (r.x >= 0 && r.x + r.width <= 1920 && r.y >= 0 && r.y + r.height <= 1080) tabs.push_back(tab);
        }
      return tabs;
    };
    EXPECT_FALSE(tabsOnScreen().empty()) << "the category strip shows the catalogs";
    EXPECT_TRUE(StepsUntil(program, [&] {
      for (CatalogCategoryPanelItem* tab : tabsOnScreen())
        if (!tab->itemSpriteLoader->texture.Exists()) return false;
      return true;
    }, 60)) << "every tab shows its icon";
    // The look of the program's window: the sun casts shadows.
    ShowLightingEffects(program.World());
    program.Frames(10);
    ASSERT_EQ(FirstFloor().RoomsCount(), 1);
    ASSERT_TRUE(AutoIntensity::Instance() && AutoIntensity::Instance()->mainLight.Exists());
    EXPECT_NE(AutoIntensity::Instance()->mainLight->GetShadows(), engine::LightShadows::None) << "the start's sun";
    Shot(program, "1-start");

    // 2. The 2D plan: a second room drawn against the right wall of the first.
    program.Play(ClickAt({kWallsButton, kTopRow}), 5);
    ASSERT_TRUE(PlanManager::Inst->Is2dMode());
    // The first room's right wall: its two ends on the screen.
    engine::Vector3 top, bottom;
    float right = -1e9f;
    for (const auto& wall : FirstFloor().Walls()) {
      const engine::Vector3 a = wall->N1()->WorldPosition(), b = wall->N2()->WorldPosition();
      if (std::abs(a.x - b.x) < 0.01f && a.x > right) {
        right = a.x;
        top = a.z > b.z ? a : b;
        bottom = a.z > b.z ? b : a;
      }
    }
    const engine::Vector2 a = OnScreen(top), b = OnScreen(bottom), wide(260, 0);
    const int walls = FirstFloor().WallsCount();
    // Each wall starts where the last one ended (its end may have snapped to the grid).
    engine::Vector2 from = a;
    for (engine::Vector2 to : {a + wide, engine::Vector2(a.x + wide.x, b.y), b}) {
      program.Play(Gesture(from, to), 5);
      from = OnScreen(NewestWallEnd());
    }
    EXPECT_EQ(FirstFloor().WallsCount(), walls + 3);
    EXPECT_EQ(FirstFloor().RoomsCount(), 2) << "the three walls close a room against the first";
    Shot(program, "2-plan");

    // The new room's top wall, its length typed in the wall panel.
    program.Play(ClickAt({kNodesButton, kTopRow}), 3);
    PlanArea::Wall* topWall = nullptr;
    for (const auto& wall : FirstFloor().Walls()) {
      const engine::Vector3 p = wall->N1()->WorldPosition(), q = wall->N2()->WorldPosition();
      if (std::abs(p.z - q.z) < 0.01f && std::abs(p.z - top.z) < 0.01f && std::min(p.x, q.x) >= right - 0.01f)
        topWall = wall.get();
    }
    ASSERT_NE(topWall, nullptr);
    program.Play(ClickAt(OnScreen((topWall->N1()->WorldPosition() + topWall->N2()->WorldPosition()) * 0.5f)), 5);
    WallPanel* wallPanel = WallPanel::inst();
    ASSERT_NE(wallPanel, nullptr);
    ASSERT_TRUE(wallPanel->GetSceneObject().ActiveInHierarchy()) << "a click on the wall opens its panel";
    program.Play(TypeInto(Centre(wallPanel->length->input->GetSceneObject()), "2"), 10);
    EXPECT_NEAR(topWall->Length(), 2.0f, 0.25f) << "the typed length";
    EXPECT_EQ(FirstFloor().RoomsCount(), 2) << "the rooms stay closed";

    // A door dragged from the catalog browser onto the shared wall, a window onto an outer wall.
    CatalogMenuManager* menus = CatalogMenuManager::inst();
    ASSERT_NE(menus, nullptr);
    auto entry = [&](const std::string& name) { return menus->mainCatalog->FindItem(name); };
    ASSERT_NE(entry("Двери и окна"), nullptr);
    program.Play(ClickAt(entry("Двери и окна")->GetSceneObject()), 3);
    ASSERT_NE(entry("Двери"), nullptr);
    program.Play(ClickAt(entry("Двери")->GetSceneObject()), 3);
    auto card = [&](const std::string& name) -> FurnitureItem* {
      for (auto& h : menus->itemsPanel->furnitureItems)
        if (h.Exists() && h->furniture && h->furniture->name == name) return h.Get();
      ADD_FAILURE() << "no card " << name;
      return nullptr;
    };
    auto wallMiddle = [](const PlanArea::Wall& wall) { return (wall.N1()->WorldPosition() + wall.N2()->WorldPosition()) * 0.5f; };
    // The shared wall starts at the first room's top right corner, the new room's right wall is
    // the one furthest right.
    PlanArea::Wall* sharedWall = nullptr;
    PlanArea::Wall* outerWall = nullptr;
    for (const auto& wall : FirstFloor().Walls()) {
      const engine::Vector3 m = wallMiddle(*wall);
      if (std::abs(wall->N1()->WorldPosition().z - wall->N2()->WorldPosition().z) < 1) continue;  // along x
      if (!outerWall || m.x > wallMiddle(*outerWall).x) outerWall = wall.get();
      if (std::abs(m.x - right) < 0.5f) sharedWall = wall.get();
    }
    ASSERT_NE(sharedWall, nullptr);
    ASSERT_NE(outerWall, nullptr);
    FurnitureItem* doorCard = card("Уличная дверь");
    ASSERT_NE(doorCard, nullptr);
    program.Play(Gesture(Centre(doorCard->GetSceneObject()), OnScreen(wallMiddle(*sharedWall)), 12), 30);
    ASSERT_TRUE(ModelArrived(program, *doorCard->furniture));
    ASSERT_TRUE(menus->itemsPanel->title.Exists() && menus->itemsPanel->title->backButton.Exists());
    program.Play(ClickAt(*menus->itemsPanel->title->backButton), 3);
    ASSERT_NE(entry("Окна"), nullptr) << "back to the doors and windows";
    program.Play(ClickAt(entry("Окна")->GetSceneObject()), 3);
    ASSERT_FALSE(menus->itemsPanel->furnitureItems.empty());
    FurnitureItem* windowCard = menus->itemsPanel->furnitureItems.front().Get();
    ASSERT_NE(windowCard, nullptr);
    program.Play(Gesture(Centre(windowCard->GetSceneObject()), OnScreen(wallMiddle(*outerWall)), 12), 30);
    ASSERT_TRUE(ModelArrived(program, *windowCard->furniture));
    std::map<const PlanArea::Wall*, std::string> openings;
    for (WindowObject* opening : engine::World::Current().FindObjectsOfType<WindowObject>())
      if (auto* host = dynamic_cast<PlanWallMono*>(opening->ParentWall())) openings[host->Wall().get()] += opening->GetSceneObject().GetName();
    EXPECT_EQ(openings[sharedWall], "Уличная дверь") << "the door stands in the shared wall";
    EXPECT_EQ(openings[outerWall], windowCard->furniture->name) << "the window in the outer wall";
    Shot(program, "2-door-and-window");

    // 3. The 3D view: the rooms' floors, the walls cut where the door and the window stand, the sun
    // casting shadows.
    program.Play(ClickAt({kViewSwitch, kTopRow}), 20);
    ASSERT_FALSE(PlanManager::Inst->Is2dMode());
    for (const auto& room : FirstFloor().Rooms()) {
      ASSERT_NE(room->RoomMono(), nullptr);
      EXPECT_TRUE(room->RoomMono()->Floor().GO()->ActiveInHierarchy());
    }
    for (const PlanArea::Wall* wall : {sharedWall, outerWall})
      for (WallPartMono* part : wall->wallMono->Parts()) {
        ASSERT_NE(part->Surface(), nullptr);
        EXPECT_FALSE(part->Surface()->IsOriginalMesh()) << "the opening is cut through both sides";
      }
    AutoIntensity* sun = AutoIntensity::Instance();
    ASSERT_TRUE(sun && sun->mainLight.Exists());
    EXPECT_NE(sun->mainLight->GetShadows(), engine::LightShadows::None);
    Shot(program, "3-view");

    // 4. A bed, a sofa and a table dragged in from the catalog browser.
    RoomTestGUI* editor = RoomTestGUI::Instance();
    ASSERT_NE(editor, nullptr);
    program.Play(ClickAt(*menus->itemsPanel->title->backButton), 3);
    program.Play(ClickAt(*menus->mainCatalog->title->backButton), 3);
    struct Piece {
      const char* catalog;
      const char* name;  // the first item of the catalog whose name begins so
      float x, z;        // where it is let go: shares of the first room's floor, along x and z
    } pieces[] = {{"Спальня", "Кровать", 0.8f, 0.65f},
                  {"Гостиная", "Угловой диван", 0.5f, 0.8f},
                  {"Гостиная", "Дубовый стол", 0.45f, 0.55f}};
    const engine::Bounds firstRoom = FirstFloor().Rooms().front()->NodesBounds();
    std::vector<RoomObject*> placed;
    for (const Piece& piece : pieces) {
      SCOPED_TRACE(piece.name);
      const auto [subcatalog, item] = Find(piece.catalog, piece.name);
      ASSERT_FALSE(item.empty()) << "the demo factory has a " << piece.name;
      if (!entry(piece.catalog)) program.Play(ClickAt(*menus->mainCatalog->title->backButton), 3);
      ASSERT_NE(entry(piece.catalog), nullptr);
      program.Play(ClickAt(entry(piece.catalog)->GetSceneObject()), 3);
      ASSERT_NE(entry(subcatalog), nullptr);
      program.Play(ClickAt(entry(subcatalog)->GetSceneObject()), 3);
      FurnitureItem* c = card(item);
      ASSERT_NE(c, nullptr);
      // Held over the floor until the piece shows there, then let go.
      const std::string drag = Gesture(Centre(c->GetSceneObject()), OnTheFloor(OnScreen(firstRoom.min() + engine::Vector3(firstRoom.size().x * piece.x, 0, firstRoom.size().z * piece.z))), 12);
      program.Play(drag.substr(0, drag.rfind("up 0")));
      ASSERT_TRUE(ModelArrived(program, *c->furniture));
      program.Play("move-by 2 0\nwait 2\nmove-by -2 0\nwait 2\nup 0\nwait 2\n", 5);
      ASSERT_TRUE(editor->CurrentRoomObject.Exists()) << "the editor holds the new piece";
      placed.push_back(editor->CurrentRoomObject.Get());
      program.Play(ClickAt(*menus->itemsPanel->title->backButton), 3);
      program.Play(ClickAt(*menus->mainCatalog->title->backButton), 3);
    }
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_NE(placed[0], placed[1]);
    EXPECT_NE(placed[1], placed[2]);
    Shot(program, "4-furnished");

    // The table moved with the arrow keys, the second step undone and done again; its settings
    // show its catalog size in millimetres.
    RoomObject* table = placed[2];
    ASSERT_EQ(editor->CurrentRoomObject.Get(), table);
    const engine::Vector3 tableAt = table->GetTransform().GetPosition();
    const engine::Quaternion tableTurn = table->GetTransform().GetRotation();
    // The keys act with the pointer over the scene.
    program.Play("move 1500 300\nwait 2\ntap right\nwait 2\ntap right\nwait 2\n");
    EXPECT_NEAR(table->GetTransform().GetPosition().x - tableAt.x, 0.02f, 1e-4f) << "two steps of 1 cm";
    program.Play("key-down lctrl\nwait 1\ntap z\nwait 1\nkey-up lctrl\nwait 2\n");
    EXPECT_NEAR(table->GetTransform().GetPosition().x - tableAt.x, 0.01f, 1e-4f) << "Ctrl+Z undoes one step";
    EXPECT_EQ(table->GetTransform().GetRotation(), tableTurn) << "and mirrors nothing";
    program.Play("key-down lctrl\nwait 1\ntap x\nwait 1\nkey-up lctrl\nwait 2\n");
    EXPECT_NEAR(table->GetTransform().GetPosition().x - tableAt.x, 0.02f, 1e-4f) << "Ctrl+X does it again";
    // Turned through the transform panel of the bottom strip, undone and done again; its size tab.
    road::TurnAndSizeInTheTransformPanel(program, *table);
    if (HasFatalFailure()) return;
    FurnitureController* tableFc = editor->currentFurnitureController.Get();
    ASSERT_NE(tableFc, nullptr);
    tableWidthMm = std::lround(tableFc->currentSize.width * 1000);
    program.Play("tap f2\nwait 2\n");
    DescriptionMenu* settings = DescriptionMenu::inst();
    ASSERT_TRUE(settings && settings->IsShown()) << "F2 opens the piece's settings";
    SizeValueInput& shownWidth = *settings->size->xInput;
    const std::string widthText = shownWidth.fixedSize.Exists() && shownWidth.fixedSize->ActiveSelf()
                                      ? shownWidth.fixedSizeText->GetText()
                                      : shownWidth.input->GetText();
    EXPECT_EQ(widthText, engine::NumberFormat::ToText(std::round(tableFc->GetSize().width * 1000)));
    Shot(program, "4-table-settings");
    program.Play("tap escape\nwait 3\n");

    // 5. The catalog's made-to-order wardrobe dragged into the room, made to size in the wardrobe
    // constructor, its facade given a texture; the catalog's kitchen set dragged in and a kitchen
    // run made from it in the kitchen mode; both placed in the room.
    const road::ShotFn shot = [&program](const std::string& name) { Shot(program, name); };
    road::MakeAWardrobeAndAKitchen(program, shot, data.Path(), placed);
    if (HasFatalFailure()) return;
    ASSERT_EQ(placed.size(), 5u);
    {
      const FurnitureController* wardrobeFc = placed[3]->furnitureController.Get();
      ASSERT_TRUE(wardrobeFc && wardrobeFc->furnitureModel);
      wardrobeFullName = wardrobeFc->furnitureModel->GetFullName();
      const Furniture* catalogWardrobe = FurnitureData::Instance()->GetFurnitureByFullName(wardrobeFullName);
      ASSERT_NE(catalogWardrobe, nullptr) << "the placed wardrobe names its catalog item: " << wardrobeFullName;
      EXPECT_EQ(catalogWardrobe->name, demo_factory::kWardrobeName);
    }

    // 6. The first room's walls painted and its floor given a texture from the material panels, the
    // table's facade a texture dragged onto it.
    road::ChangeMaterials(program, shot, *placed[2]);
    if (HasFatalFailure()) return;
    tableItem = table->furnitureController->furnitureModel->GetFullName();

    // 7. The estimate: every catalog piece at its price of the demo price list, the wardrobe at what
    // its constructor counts, the kitchen set at its own price and its modules', the total in the
    // footer their sum; exported.
    program.Frames(60);  // the price queue answers half a second after the last request
    long total = 0;
    double exactTotal = 0;
    int priced = 0;
    std::vector<road::EstimateRow> rows;
    long setPrice = -1, modulesPrice = 0;
    std::set<int> moduleIds;
    std::vector<road::EstimateRow> moduleRows;
    for (RoomObject* ro : engine::World::Current().FindObjectsOfType<RoomObject>()) {
      FurnitureController* fc = ro->furnitureController.Get();
      if (!fc || !fc->furnitureModel) continue;
      // Every room object with an item is a piece of the estimate or a module of the set.
      if (fc->furnitureModel->name.empty()) {
        // The set's own plinth, a part of its model, is priced with the set.
        if (ro->ParentComplexObj() == placed[4]) continue;
        std::string path = ro->GetSceneObject().GetName();
        for (engine::Transform* t = ro->GetTransform().GetParent(); t; t = t->GetParent()) path = t->GetSceneObject().GetName() + "/" + path;
        ADD_FAILURE() << "a room object of a nameless item: " << path << " (" << typeid(*ro).name() << ")";
        continue;
      }
      SCOPED_TRACE(fc->furnitureModel->name);
      const long price = std::lround(fc->GetPrice());
      // The kitchen's modules count with their set, the estimate's piece; each at its element's price.
      if (dynamic_cast<CompositeGarnitureObject*>(ro)) {
        EXPECT_EQ(ro->ParentComplexObj(), placed[4]) << "a module of the placed set";
        EXPECT_EQ(price, demo_factory::PriceOf(fc->furnitureModel->id));
        modulesPrice += price;
        moduleIds.insert(fc->furnitureModel->id);
        moduleRows.push_back({fc->furnitureModel->name, price});
        continue;
      }
      total += price;
      exactTotal += fc->GetPrice();
      ++priced;
      if (ro == placed[4]) setPrice = price;
      // The made-to-order pieces are counted by their constructors, not as rows of the list.
      if (ro == placed[3] || ro == placed[4]) continue;
      EXPECT_EQ(price, demo_factory::PriceOf(fc->furnitureModel->id));
      rows.push_back({fc->furnitureModel->name, price});
    }
    EXPECT_EQ(priced, 7) << "the bed, the sofa, the table, the door, the window, the wardrobe and the kitchen";
    EXPECT_EQ(moduleIds.size(), std::size(demo_factory::kKitchenModules)) << "the three modules";
    EXPECT_EQ(setPrice, demo_factory::PriceOf(demo_factory::kKitchenId) + modulesPrice) << "the set with its modules";
    {
      // The estimate's rows: the set, at its price with its modules', each module a row under it.
      const std::string setName = placed[4]->furnitureController->furnitureModel->name;
      int setRows = 0, moduleRowCount = 0;
      for (const FurnitureExportData& row : editor->GetFurnitureExportData(false, false, SortFurnituresType::None)) {
        if (row.fullName == setName && row.parentName.empty()) {
          ++setRows;
          EXPECT_EQ(std::lround(row.totalPrice), setPrice);
        }
        if (row.parentName == setName) ++moduleRowCount;
      }
      EXPECT_EQ(setRows, 1) << "the set's row";
      EXPECT_EQ(moduleRowCount, static_cast<int>(std::size(demo_factory::kKitchenModules))) << "a row of each module";
    }
    EXPECT_EQ(rows.size(), 5u);
    // The exported files list the set at its price with its modules' and a row of each module.
    rows.push_back({placed[4]->furnitureController->furnitureModel->name, setPrice});
    rows.insert(rows.end(), moduleRows.begin(), moduleRows.end());
    engine::SceneObject* estimateCanvas = engine::SceneObject::Find("EstimateButtonsCanvas");
    ASSERT_NE(estimateCanvas, nullptr);
    engine::Transform* estimateButton = estimateCanvas->GetTransform().Find("Смета");
    ASSERT_NE(estimateButton, nullptr);
    program.Play(ClickAt(estimateButton->GetSceneObject()), 90);
    auto* form = program.World().FindObjectOfType<Plan::EstimateForm>(true);
    ASSERT_TRUE(form && form->IsShowen()) << "the estimate button opens the window";
    auto* footer = program.World().FindObjectOfType<EstimatePlanFurnitures>(true);
    ASSERT_TRUE(footer && footer->totalPrice.Exists());
    EXPECT_NEAR(FooterNumber(footer->totalPrice->GetText()), exactTotal, 0.01) << footer->totalPrice->GetText();
    EXPECT_NE(footer->totalPrice->GetText().find(" руб."), std::string::npos) << footer->totalPrice->GetText();
    Shot(program, "7-estimate");
    // Exported from the window's "PDF" and "Excel" buttons; the stored files list every piece.
    road::ExportTheEstimate(program, data.Path(), rows);
    if (HasFatalFailure()) return;
    program.Play("tap escape\nwait 3\n");
    ASSERT_FALSE(form->IsShowen()) << "Escape closes the estimate";

    // 8. Saved from the file menu: the new project asks for its name.
    ASSERT_TRUE(ClickMenuRow(program, "FileButton", "SaveProjectButton"));
    auto* prompt = dynamic_cast<engine::ui::DialogPrompt*>(engine::ui::DialogManager::Instance().TopDialog());
    ASSERT_NE(prompt, nullptr) << "a project of the default name asks for one";
    program.Play(TypeInto(Centre(prompt->GetInputField()->GetSceneObject()), kProjectName), 3);
    program.Play(ClickAt(*prompt->GetAffirmativeButton()), 10);
    const std::vector<std::string> saved = PlanManager::PlanSaver().Names();
    ASSERT_NE(std::find(saved.begin(), saved.end(), kProjectName), saved.end()) << "the project is stored";
    beforeQuit = SceneNow();
    Shot(program, "8-saved");
    storeSave0 = PlanManager::PlanSaver().GetDataJSON(kProjectName);
    ProjectSaver::RoomSaver::inst()->AutoSaveToFile(projectFile0.string());
    ASSERT_TRUE(std::filesystem::is_regular_file(projectFile0));
  }

  // The program quit and started again on the same data folder; the project opened from the
  // projects window, the start window now that a project is stored (a click on its tile).
  {
    StartSceneFixture again(data.Path());
    ASSERT_TRUE(again.Built()) << again.Error();
    ASSERT_TRUE(WaitForContent(again));
    again.Frames(10);
    engine::SceneObject* startWindow = engine::SceneObject::Find("ProjectsWindow");
    ASSERT_TRUE(startWindow && startWindow->ActiveInHierarchy()) << "the projects window is the start window";
    RoomItem* tile = ProjectTile(kProjectName);
    ASSERT_NE(tile, nullptr) << "the projects window lists the saved project";
    ASSERT_TRUE(tile->roomPoolItem.Exists()) << "its tile is in view";
    Shot(again, "8-projects-window");
    again.Play(ClickAt(tile->roomPoolItem->GetSceneObject()), 10);
    ASSERT_TRUE(ProjectOpened(again, beforeQuit)) << "the saved project opens";
    engine::SceneObject* window = engine::SceneObject::Find("ProjectsWindow");
    EXPECT_FALSE(window && window->ActiveInHierarchy()) << "the projects window closes";
    auto* start = again.World().FindObjectOfType<StartPanel>(true);
    EXPECT_FALSE(start && start->GetSceneObject().ActiveInHierarchy()) << "the start panel is gone";

    // The plan of step 2: two rooms, the typed wall length, the door and the window in their walls.
    const SavedScene reopened = SceneNow();
    EXPECT_EQ(reopened.rooms, 2);
    EXPECT_EQ(reopened.wallLengths.count(2000), beforeQuit.wallLengths.count(2000)) << "the wall typed 2 m";
    EXPECT_EQ(reopened.openings.size(), 2u) << "the door and the window";
    // The pieces of step 4 with their catalog items, each at its price.
    EXPECT_EQ(reopened.priced, 7) << "the bed, the sofa, the table, the door, the window, the wardrobe and the kitchen set";
    // The wardrobe with its catalog item, a stored wardrobe of the catalog's made-to-order one.
    const std::string wardrobeEntry = std::string(typeid(CupboardRoomObject).name()) + " " + wardrobeFullName + " " +
                                      demo_factory::kWardrobeName;
    EXPECT_EQ(std::count_if(reopened.objects.begin(), reopened.objects.end(),
                            [&](const std::string& o) { return o.rfind(wardrobeEntry, 0) == 0; }),
              1)
        << "the wardrobe comes back with its catalog item";
    // The kitchen's modules, each with its element of the set's elements catalog.
    for (const demo_factory::KitchenModule& m : demo_factory::kKitchenModules) {
      const std::string module = std::string(typeid(CompositeGarnitureObject).name()) + " element " +
                                 demo_factory::kKitchenModulesCatalog + ":" + std::to_string(m.id) + " " + m.name + " ";
      EXPECT_EQ(std::count_if(reopened.objects.begin(), reopened.objects.end(),
                              [&](const std::string& o) { return o.rfind(module, 0) == 0; }),
                1)
          << module;
    }
    EXPECT_EQ(std::count_if(reopened.objects.begin(), reopened.objects.end(),
                            [&](const std::string& o) { return o.find(" " + std::to_string(tableWidthMm) + "x") != std::string::npos; }),
              1)
        << "the table comes back as wide as it was typed, " << tableWidthMm << " mm";
    // The table's facade of step 6: one changed material, showing the dragged texture.
    int tables = 0;
    for (RoomObject* ro : engine::World::Current().FindObjectsOfType<RoomObject>())
      if (ro->furnitureController.Exists() && ro->furnitureController->furnitureModel &&
          ro->furnitureController->furnitureModel->GetFullName() == tableItem) {
        ++tables;
        EXPECT_EQ(road::SavedTexturesOf(*ro).size(), 1u) << "the table keeps its one changed material";
        EXPECT_EQ(road::MaterialsShowing(*ro, "Кирпич.png"), 1) << "its facade shows the dragged texture";
      }
    EXPECT_EQ(tables, 1) << tableItem;
    ExpectSameScene(beforeQuit, reopened);

    // The estimate gives the same total.
    engine::SceneObject* estimateCanvas = engine::SceneObject::Find("EstimateButtonsCanvas");
    ASSERT_NE(estimateCanvas, nullptr);
    engine::Transform* estimateButton = estimateCanvas->GetTransform().Find("Смета");
    ASSERT_NE(estimateButton, nullptr);
    again.Play(ClickAt(estimateButton->GetSceneObject()), 90);
    auto* form = again.World().FindObjectOfType<Plan::EstimateForm>(true);
    ASSERT_TRUE(form && form->IsShowen());
    auto* footer = again.World().FindObjectOfType<EstimatePlanFurnitures>(true);
    ASSERT_TRUE(footer && footer->totalPrice.Exists());
    EXPECT_NEAR(FooterNumber(footer->totalPrice->GetText()), beforeQuit.exactTotal, 0.01) << footer->totalPrice->GetText();
    Shot(again, "8-reopened-estimate");
    again.Play("tap escape\nwait 3\n");
    Shot(again, "8-reopened");

    // 9. Saved again as it was opened.
    storeSave1 = SavedAgain(again, kProjectName);
    ASSERT_FALSE(storeSave1.empty());
    // The first open: the view is the one the program opens projects in, and a turn read back
    // may move in a float's last digit; everything else is as saved.
    EXPECT_EQ(Differences(storeSave0, storeSave1, Compare::Loosely), "") << "the first open and save keep the project";
  }

  // Opened and saved once more, the project is what it was: the store's text the same, byte for byte.
  {
    StartSceneFixture third(data.Path());
    ASSERT_TRUE(third.Built()) << third.Error();
    ASSERT_TRUE(WaitForContent(third));
    third.Frames(10);
    RoomItem* tile = ProjectTile(kProjectName);
    ASSERT_TRUE(tile && tile->roomPoolItem.Exists()) << "the projects window lists the project";
    third.Play(ClickAt(tile->roomPoolItem->GetSceneObject()), 10);
    ASSERT_TRUE(ProjectOpened(third, beforeQuit)) << "the project opens a second time";
    const std::string storeSave2 = SavedAgain(third, kProjectName);
    EXPECT_EQ(Differences(storeSave1, storeSave2), "") << "the store's second save";
    EXPECT_TRUE(storeSave1 == storeSave2) << "byte for byte";
  }
  // The same through project files: the first one opened at the start and written into a second,
  // that one opened on another computer (another data folder, the user's textures copied along)
  // and written into a third, the same file.
  std::vector<std::filesystem::path> files = {projectFile0};
  TempDir elsewhere;
  std::filesystem::copy(data / "Textures", elsewhere / "Textures", std::filesystem::copy_options::recursive);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("the project file opened and written again, round " + std::to_string(round));
    StartSceneFixture program(round == 1 ? data.Path() : elsewhere.Path(), {files.back().string()});
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(WaitForContent(program));
    ASSERT_TRUE(ProjectOpened(program, beforeQuit)) << "the project file opens";
    int tables = 0;
    for (RoomObject* ro : engine::World::Current().FindObjectsOfType<RoomObject>())
      if (ro->furnitureController.Exists() && ro->furnitureController->furnitureModel &&
          ro->furnitureController->furnitureModel->GetFullName() == tableItem) {
        ++tables;
        EXPECT_EQ(road::MaterialsShowing(*ro, "Кирпич.png"), 1) << "the table's facade shows the user's texture";
      }
    EXPECT_EQ(tables, 1);
    files.push_back(data / ("Моя квартира " + std::to_string(round) + ".qzx"));
    ProjectSaver::RoomSaver::inst()->AutoSaveToFile(files.back().string());
    ASSERT_TRUE(std::filesystem::is_regular_file(files.back()));
  }
  std::vector<std::string> texts(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) ASSERT_TRUE(FileJsonSaver::LoadFromFile(files[i].string(), texts[i]));
  EXPECT_EQ(Differences(texts[0], texts[1], Compare::Loosely), "") << "the file's first open and save keep the project";
  EXPECT_EQ(Differences(texts[1], texts[2]), "") << "the file's second save";
  EXPECT_TRUE(engine::ReadFile(files[1]) == engine::ReadFile(files[2])) << "byte for byte";
}

bool ProjectOpened(StartSceneFixture& program, const SavedScene& saved) {
  // Every object back with its model, then the price list's answers.
  const bool opened = StepsUntil(program, [&] {
    int arrived = 0;
    for (RoomObject* ro : engine::World::Current().FindObjectsOfType<RoomObject>()) arrived += ro->SkinTrs() != nullptr;
    return FirstFloor().RoomsCount() == saved.rooms && arrived >= static_cast<int>(saved.objects.size());
  });
  program.Frames(60);
  return opened;
}

std::string SavedAgain(StartSceneFixture& program, const std::string& name) {
  PlayersPrefsJSONSaver& store = PlanManager::PlanSaver();
  EXPECT_TRUE(engine::Settings::SetString(store.GetCorrectNameJSON(name), "{}"));
  EXPECT_TRUE(ClickMenuRow(program, "FileButton", "SaveProjectButton"));
  program.Frames(10);
  const std::string text = store.GetDataJSON(name);
  EXPECT_NE(text, "{}") << "saved again";
  return text == "{}" ? std::string() : text;
}

void Differences(const nlohmann::json& a, const nlohmann::json& b, const std::string& where, std::string& out, int& left,
                 Compare how) {
  if (left <= 0 || a == b) return;
  if (how == Compare::Loosely) {
    if (where == "/camData") return;
    if (a.is_number() && b.is_number()) {
      const double x = a.get<double>(), y = b.get<double>();
      if (std::fabs(x - y) <= 1e-6 * std::max({1.0, std::fabs(x), std::fabs(y)})) return;
    }
  }
  // A text that holds a record is compared as the record.
  if (a.is_string() && b.is_string()) {
    const std::string& ta = a.get_ref<const std::string&>();
    const std::string& tb = b.get_ref<const std::string&>();
    if (!ta.empty() && !tb.empty() && (ta.front() == '{' || ta.front() == '[') && tb.front() == ta.front()) {
      const nlohmann::json ja = nlohmann::json::parse(ta, nullptr, false), jb = nlohmann::json::parse(tb, nullptr, false);
      if (!ja.is_discarded() && !jb.is_discarded()) return Differences(ja, jb, where + "$", out, left, how);
    }
  }
  if (a.is_object() && b.is_object()) {
    for (const auto& [key, value] : a.items())
      Differences(value, b.contains(key) ? b[key] : nlohmann::json(), where + "/" + key, out, left, how);
    for (const auto& [key, value] : b.items())
      if (!a.contains(key)) Differences(nlohmann::json(), value, where + "/" + key, out, left, how);
    return;
  }
  if (a.is_array() && b.is_array() && a.size() == b.size()) {
    for (std::size_t i = 0; i < a.size(); ++i) Differences(a[i], b[i], where + "/" + std::to_string(i), out, left, how);
    return;
  }
  const auto shown = [](const nlohmann::json& j) {
    std::string text = j.dump();
    return text.size() > 200 ? text.substr(0, 200) + "…" : text;
  };
  out += where + ": " + shown(a) + " → " + shown(b) + "\n";
  --left;
}

std::string Differences(const std::string& a, const std::string& b, Compare how) {
  if (a == b) return {};
  const nlohmann::json ja = nlohmann::json::parse(a, nullptr, false), jb = nlohmann::json::parse(b, nullptr, false);
  if (ja.is_discarded() || jb.is_discarded()) return "a text that does not read as JSON";
  std::string out;
  int left = 30;
  Differences(ja, jb, "", out, left, how);
  return out.empty() && how == Compare::Exactly ? "the same records written otherwise" : out;
}

bool WaitForContent(StartSceneFixture& program) {
  return road::WaitForCatalogs(program) && StepsUntil(program, [] {
    const auto* router = ExelManager::Instance()->FindExelRouter(demo_factory::kPriceRouter);
    return router && router->Working;
  });
}

SavedScene SceneNow() {
  SavedScene scene;
  PlanArea::PlanFloor& floor = FirstFloor();
  scene.rooms = floor.RoomsCount();
  for (const auto& room : floor.Rooms()) scene.roomAreas.insert(std::lround(room->Square() * 10000));
  for (const auto& wall : floor.Walls()) scene.wallLengths.insert(std::lround(wall->Length() * 1000));
  for (WindowObject* opening : engine::World::Current().FindObjectsOfType<WindowObject>()) {
    const FurnitureController* fc = opening->furnitureController.Get();
    std::string where = "no wall";
    if (auto* host = dynamic_cast<PlanWallMono*>(opening->ParentWall())) {
      const engine::Vector3 m = (host->Wall()->N1()->WorldPosition() + host->Wall()->N2()->WorldPosition()) * 0.5f;
      where = std::to_string(std::lround(m.x * 100)) + " " + std::to_string(std::lround(m.z * 100));
    }
    scene.openings.insert((fc && fc->furnitureModel ? fc->furnitureModel->GetFullName() : "no item") + " in " + where);
  }
  for (RoomObject* ro : engine::World::Current().FindObjectsOfType<RoomObject>()) {
    FurnitureController* fc = ro->furnitureController.Get();
    std::string entry = typeid(*ro).name();
    // The wardrobe and the kitchen are made to size from items the demo catalogs do not have: they
    // come back as what they are, without a catalog item to compare; a kitchen module by its
    // element in its elements catalog.
    const bool catalogItem = fc && fc->furnitureModel && FurnitureData::Instance() &&
                             FurnitureData::Instance()->GetFurnitureByFullName(fc->furnitureModel->GetFullName());
    const auto* element = fc ? dynamic_cast<const FurnitureElement*>(fc->furnitureModel) : nullptr;
    if (element && dynamic_cast<CompositeGarnitureObject*>(ro)) {
      entry += " element " + element->ElementCatalogName() + ":" + std::to_string(element->id) + " " + element->name + " " +
               std::to_string(std::lround(fc->GetPrice()));
    } else if (!catalogItem && (dynamic_cast<CupboardRoomObject*>(ro) || dynamic_cast<ComplexObject*>(ro) ||
                                dynamic_cast<CompositeGarnitureObject*>(ro))) {
      entry += " made to size";
    } else if (fc && fc->furnitureModel && !fc->furnitureModel->name.empty()) {
      const long price = std::lround(fc->GetPrice());
      entry += " " + fc->furnitureModel->GetFullName() + " " + fc->furnitureModel->name + " " + std::to_string(price);
      // The size as made (a made-to-size piece keeps the typed one).
      entry += " " + std::to_string(std::lround(fc->currentSize.width * 1000)) + "x" +
               std::to_string(std::lround(fc->currentSize.height * 1000)) + "x" +
               std::to_string(std::lround(fc->currentSize.length * 1000));
      ++scene.priced;
      // The kitchen set's price holds its modules'.
      scene.total += price;
      scene.exactTotal += fc->GetPrice();
    } else {
      entry += " without an item";
    }
    scene.objects.insert(entry);
  }
  return scene;
}

void ExpectSameScene(const SavedScene& saved, const SavedScene& reopened) {
  EXPECT_EQ(reopened.rooms, saved.rooms);
  EXPECT_EQ(reopened.roomAreas, saved.roomAreas) << "the rooms' areas";
  EXPECT_EQ(reopened.wallLengths, saved.wallLengths) << "the walls' lengths";
  EXPECT_EQ(reopened.openings, saved.openings) << "each opening in its wall";
  EXPECT_EQ(reopened.objects, saved.objects) << "every room object with its item, price and size";
  EXPECT_EQ(reopened.total, saved.total);
}

}  // namespace
