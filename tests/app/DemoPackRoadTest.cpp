// The demo factory's content pack in the program itself (its start scene, headless): built from
// the furniture libraries by the content builder, read directly from its folder as the content
// root, and served by the loopback test server as a content server. The catalogs come up with the
// factory's items and prices, and an item placed through the editor (the program's own placement
// call) gets its model from the pack at its catalog size.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/projects/RoomSaver.h"
#include "editor/RoomTestGUI.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "prices/ExelManager.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "scene/box/BoxObject.h"
#include "scene/room/RoomObject.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemView.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/toolkit/DragItemController.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_demo_pack_road_test_file {

namespace {

using testing_support::ContentRootScope;

using namespace DuduverudIzeriv;
using testing_support::DemoContentPack;
using testing_support::StartSceneFixture;

// Gives back whether the condition came true within the limit. Callers assert on it, since after a
// timeout the following lines would read catalogs or models that have not arrived.
bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120) {
  return testing_support::StepFramesUntil(program, done, seconds);
}

// Polled from the first frames of a start, so a loader that does not exist yet counts as not
// loaded. Both flags are needed: the catalogs must be in and no load may still be running.
bool Loaded() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader && loader->CatalogLoaded && !loader->IsLoading();
}

// The names are keys into DemoItems() and must match the pack's catalogs letter for letter. The
// order matters too: the browser test walks this list and expects each entry to stand lower on the
// screen than the one before it.
const char* const kCatalogs[] = {"Гостиная", "Кухня", "Спальня", "Ванная", "Кабинет", "Свет", "Двери и окна"};

// The registry's demo items by catalog name.
std::map<std::string, std::vector<Furniture*>> DemoItems() {
  // A key appears only when an item is pushed under it, so a catalog found here holds at least one
  // item and front() on its list is valid. The pointers lead to the registry's own entries, not to
  // copies, so they must be fetched anew after the catalogs are reloaded.
  std::map<std::string, std::vector<Furniture*>> out;
  for (Catalog* catalog : FurnitureData::inst()->Catalogs())
    for (SubCatalog& sub : catalog->subCatatlogs)
      for (Furniture& item : sub.furnitures)
        if (item.Factory() == demo_factory::kCompanyName) out[catalog->name].push_back(&item);
  return out;
}

// Gives the first item of that name in the catalog, or nullptr when either the catalog or the item
// is missing. The map is a local copy, but the pointer leads into the registry and so stays usable
// after the return.
Furniture* Named(const std::string& catalog, const std::string& name) {
  const auto items = DemoItems();
  const auto it = items.find(catalog);
  if (it == items.end()) return nullptr;
  for (Furniture* item : it->second)
    if (item->name == name) return item;
  return nullptr;
}

// The world bounds of the placed item's drawn model; none while it has no model.
std::optional<engine::Bounds> PlacedModelBounds(const Furniture& item) {
  // Boxes are matched to the item by bundle url, and the search ends at the first match. With two
  // copies of one item in the room only one of them would be measured.
  for (BoxObject* box : engine::World::Current().FindObjectsOfType<BoxObject>()) {
    if (box->url != item.GetUrl()) continue;
    const engine::Transform* skin = box->SkinTrs();
    if (!skin) return std::nullopt;
    // Left unset until the first renderer fills it. Growing a default box at the origin instead
    // would stretch the result: parts spanning x 2..3 and 3..4 must give 2..4, not 0..4. A skin
    // without renderers therefore also gives no bounds.
    std::optional<engine::Bounds> bounds;
    for (engine::Renderer* r : skin->GetSceneObject().GetComponentsInChildren<engine::Renderer>()) {
      const engine::Bounds b = r->GetBounds();
      if (!bounds) bounds = b;
      else bounds->Encapsulate(b);
    }
    return bounds;
  }
  return std::nullopt;
}

// Places the item through the editor and waits for its model from the pack; its model's bounds.
std::optional<engine::Bounds> PlaceAndWait(StartSceneFixture& program, Furniture& item) {
  // The same call the editor uses for placement. It leaves the new piece as the editor's current
  // object, which the price checks of the tests below rely on.
  RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(&item, false);
  const bool done = StepUntil(program, [&] {
    // The container is looked up by the item's url. Until the model has been asked for there may
    // be none, which counts as not done rather than as a failure.
    const auto c = BundlesLoader::Instance()->FindContainer(item.GetUrl());
    return c && c->IsDone();
  });
  // This function returns a value, and the ASSERT macros of GoogleTest compile only in void
  // functions. So the failure is recorded with EXPECT and the early return is written out.
  EXPECT_TRUE(done) << "the model of " << item.name << " arrives";
  if (!done) return std::nullopt;
  // Being done covers a failed load as well, as the damaged bundle's test shows, so success is
  // checked on its own and the loader's error text goes into the message.
  EXPECT_TRUE(BundlesLoader::Instance()->FindContainer(item.GetUrl())->bundleLoaded)
      << BundlesLoader::Instance()->FindContainer(item.GetUrl())->errorText;
  // The container being done says nothing yet about the skin on the placed box, so some frames
  // pass before the bounds are measured.
  program.Frames(10);
  return PlacedModelBounds(item);
}

// Width is compared along x, height along y and length along z. The bounds follow the world's
// axes, so this holds only for a piece that is not turned: a quarter turn about y would swap width
// and length.
void ExpectCatalogSize(const engine::Bounds& bounds, const Furniture& item) {
  // Keeps the comparison from passing on nothing: a catalog width of 0 and an empty model's width
  // of 0 would agree within the tolerance.
  EXPECT_GT(item.size.width, 0.05f) << item.name;
  EXPECT_NEAR(bounds.size().x, item.size.width, 0.005) << item.name;
  EXPECT_NEAR(bounds.size().y, item.size.height, 0.005) << item.name;
  EXPECT_NEAR(bounds.size().z, item.size.length, 0.005) << item.name;
}

// The content root is a plain folder here. The test goes from the catalogs' item counts through
// the price router to one placed bed, whose size and price must both be the pack's.
TEST(DemoPackRoad, TheFolderRootsCatalogsShowTheFactorysItemsAndAPlacedBedHasItsCatalogSize) {
  // An empty folder path means the pack could not be built. Stopping here shows the builder's
  // error instead of a row of missing catalogs.
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  EXPECT_EQ(DemoContentPack::Report().items, 60u) << DemoContentPack::Log();
  // Set before the program is built, because the catalogs are read during its start. Being
  // declared first, it is also destroyed last, so the root stays in force until the program is
  // gone.
  ContentRootScope root(DemoContentPack::Folder().string());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, Loaded));
  EXPECT_EQ(CatalogLoader::Instance()->CompanyName(), "Демо-фабрика");
  const auto items = DemoItems();
  std::size_t total = 0;
  for (const char* name : kCatalogs) {
    ASSERT_TRUE(items.count(name)) << "the catalog " << name << " is loaded";
    EXPECT_FALSE(items.at(name).empty()) << name;
    // Only the catalogs named in kCatalogs are added up, so a demo item landing in some other
    // catalog makes the total fall short.
    total += items.at(name).size();
  }
  EXPECT_EQ(total, 60u + 7u) << "the libraries' items, the made-to-order wardrobe, kitchen set, colour kit and "
                                "sliding-door set, the cornice, the extending table and the pot";

  // The price manager binds the factory's router, which reads the pack's sheet.
  ExelManager& prices = *ExelManager::Instance();
  // Items get their price calculator from the factory's router, so the checks on the bed's
  // calculator and price have to come after this wait.
  ASSERT_TRUE(StepUntil(program, [&] {
    const auto* router = prices.FindExelRouter(demo_factory::kPriceRouter);
    return router && router->Working;
  })) << "the router reads its sheet from the pack";

  Furniture* bed = Named("Спальня", "Кровать");
  ASSERT_NE(bed, nullptr) << "the bedroom holds «Кровать»";
  EXPECT_NE(bed->furnitureCalculator, nullptr);
  const std::optional<engine::Bounds> bounds = PlaceAndWait(program, *bed);
  ASSERT_TRUE(bounds) << "the placed bed draws the pack's model";
  ExpectCatalogSize(*bounds, *bed);
  EXPECT_NEAR(bounds->min().y, 0.0f, 0.02f) << "it stands on the floor";
  // Its price is the pack's price sheet's.
  RoomObject* placed = RoomTestGUI::Instance()->CurrentRoomObject.Get();
  ASSERT_NE(placed, nullptr);
  ASSERT_NE(placed->furnitureController.Get(), nullptr);
  // The expected price comes from the pack builder's own function for the item's id, while the
  // actual one has gone through the sheet, the router and the furniture controller. The cast is
  // there because GetPrice is compared as a float.
  EXPECT_FLOAT_EQ(placed->furnitureController->GetPrice(), static_cast<float>(demo_factory::PriceOf(bed->id)));
}

// The server is created before the program so that it can already answer when the start asks for
// catalogs, and it outlives the program for the same reason of declaration order.
TEST(DemoPackRoad, TheSameTreeServedOverHttpGivesTheSameCatalogsAndModels) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  testing_support::DemoContentServer server(DemoContentPack::Folder());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, Loaded));
  EXPECT_EQ(CatalogLoader::Instance()->CompanyName(), "Демо-фабрика");
  const auto items = DemoItems();
  // The count is tested first because at() throws on a missing key, which would end the test
  // before the other catalogs are checked.
  for (const char* name : kCatalogs) EXPECT_TRUE(items.count(name) && !items.at(name).empty()) << name;
  Furniture* door = items.count("Двери и окна") ? items.at("Двери и окна").front() : nullptr;
  Furniture* sofa = items.count("Гостиная") ? items.at("Гостиная").front() : nullptr;
  ASSERT_NE(sofa, nullptr);
  ASSERT_NE(door, nullptr);
  // Taken just before the placement, so that only the requests caused by placing the sofa are
  // counted, whatever the start has fetched from this folder.
  const int before = server.Hits("/DirazuvudOzezavo/Bundles/DemoFactory/");
  const std::optional<engine::Bounds> bounds = PlaceAndWait(program, *sofa);
  ASSERT_TRUE(bounds);
  ExpectCatalogSize(*bounds, *sofa);
  // On a loaded machine the server's record of the request may trail the arrived model by a few frames.
  EXPECT_TRUE(StepUntil(program, [&] { return server.Hits("/DirazuvudOzezavo/Bundles/DemoFactory/") >= before + 1; }, 30))
      << "the model came over HTTP";
  // The wait above accepts one request or more, so a repeated download fails here at once instead
  // of running into the timeout. With 3 hits before and two downloads the count is 5: the wait
  // passes and this line fails.
  EXPECT_EQ(server.Hits("/DirazuvudOzezavo/Bundles/DemoFactory/"), before + 1) << "once";
}

// The content root is a web address here and the server is told not to offer packed prices. The
// price catalogs must then come from the root's own Configs folder, asked for exactly once.
TEST(DemoPackRoad, AWebContentRootGivesThePriceCatalogsOfItsTreeAndAPlacedItemItsPrice) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  testing_support::DemoContentServer server(DemoContentPack::Folder(), /*packedPrices=*/false);
  ContentRootScope root(server.HttpUrl());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, Loaded));
  ExelManager& prices = *ExelManager::Instance();
  ASSERT_TRUE(StepUntil(program, [&] {
    const auto* router = prices.FindExelRouter(demo_factory::kPriceRouter);
    return router && router->Working;
  })) << "the price catalogs come from the content root and the router reads its sheet";
  EXPECT_EQ(server.Hits("/Configs/PriceCatalogs.json"), 1);
  Furniture* bed = Named("Спальня", "Кровать");
  ASSERT_NE(bed, nullptr);
  EXPECT_NE(bed->furnitureCalculator, nullptr) << "the item is bound to the factory's router";
  // Only the model's arrival matters here; its size is checked by the tests above. The call also
  // leaves the bed as the editor's current object, from which the price is read.
  ASSERT_TRUE(PlaceAndWait(program, *bed));
  RoomObject* placed = RoomTestGUI::Instance()->CurrentRoomObject.Get();
  ASSERT_NE(placed, nullptr);
  ASSERT_NE(placed->furnitureController.Get(), nullptr);
  EXPECT_FLOAT_EQ(placed->furnitureController->GetPrice(), static_cast<float>(demo_factory::PriceOf(bed->id)));
}

// Runs the program twice over one private copy of the pack: the first run places a sofa and saves
// the room, then the sofa's bundle is overwritten, and the second run opens the saved room.
TEST(DemoPackRoad, ASavedItemWhoseBundleIsDamagedKeepsItsBoxAndTheBundleIsLoggedOnce) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  testing_support::TempDir copy;
  // The damage is done to a copy, because the other tests read the same pack folder and would fail
  // on a broken bundle.
  std::filesystem::copy(DemoContentPack::Folder(), copy / "pack", std::filesystem::copy_options::recursive);
  ContentRootScope root((copy / "pack").string());
  const std::filesystem::path file = copy / "Гостиная.qzx";
  std::string url;
  {
    // The enclosing braces end this first program before the bundle is overwritten, so the second
    // one starts afresh and has to load the model again.
    StartSceneFixture program;
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, Loaded));
    // If the catalog is missing, the lookup yields an empty list and at(0) throws, which fails the
    // test instead of reading past the end.
    Furniture* sofa = DemoItems()["Гостиная"].at(0);
    // The url is kept as a string outside the block, since the item pointer belongs to the first
    // run's registry and must not be used in the second.
    url = sofa->GetUrl();
    ASSERT_TRUE(PlaceAndWait(program, *sofa));
    program.Frames(5);
    ASSERT_TRUE(ProjectSaver::RoomSaver::inst()->Save());
    ProjectSaver::RoomSaver::inst()->AutoSaveToFile(file.string());
    ASSERT_TRUE(std::filesystem::exists(file));
  }
  // The bundle's path is the folder, the item's url and a platform suffix: a url of "A/b" gives
  // "DirazuvudOzezavo/Bundles/A/b_android". The same text is searched for in the log further down.
  const std::string bundle = "DirazuvudOzezavo/Bundles/" + url + "_android";
  // Needed before the write: opening an output stream creates a missing file, so a wrong path
  // would go unnoticed and leave the real bundle whole.
  ASSERT_TRUE(std::filesystem::exists(copy / "pack" / bundle));
  // The stream is a temporary, closed at the end of this statement, so the new contents are on the
  // disk before the next program starts.
  std::ofstream(copy / "pack" / bundle, std::ios::trunc) << "not a model";
  // Capturing begins before the second program is built, so errors logged during its start are
  // counted too.
  testing_support::LogCapture log;
  StartSceneFixture program({}, {file.string()});
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, [&] {
    // The loader itself may not exist in the first frames of the start, so it is tested before it
    // is asked for the container.
    const auto c = BundlesLoader::Instance() ? BundlesLoader::Instance()->FindContainer(url) : nullptr;
    return c && c->IsDone();
  })) << "the saved item asks for its model";
  // Leaves time for a repeated attempt to show itself; without these frames a second log entry
  // could come after the count was taken.
  program.Frames(30);
  EXPECT_TRUE(BundlesLoader::Instance()->FindContainer(url)->error);
  EXPECT_EQ(log.Count(engine::LogType::Error, bundle), 1) << "the damaged bundle is logged once";
  bool placed = false;
  // The box is recognised by the url it was saved with, so this holds although no model was loaded
  // for it.
  for (BoxObject* box : engine::World::Current().FindObjectsOfType<BoxObject>()) placed |= box->url == url;
  EXPECT_TRUE(placed) << "the item stays in the room as its box";
}

engine::Vector2 Centre(const engine::SceneObject& o) {
  const engine::Rect r = engine::ui::RectTransform::Of(o)->GetScreenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// Fractions of a pixel are cut off, so 812.7 becomes 812. The closing newline lets the pieces of a
// script be joined by plain addition.
std::string Move(engine::Vector2 p) {
  return "move " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)) + "\n";
}

// Press and release are separated by a wait so that they do not fall into one frame. The point is
// worked out when the text is made, so the object must already be laid out and must stay put until
// the script is played.
std::string ClickAt(const engine::SceneObject& o) { return Move(Centre(o)) + "wait 1\ndown 0\nwait 1\nup 0\nwait 2\n"; }

// Red, green and blue shares of a colour's sum: its hue and saturation without its brightness.
engine::Vector3 Chroma(const engine::Color& c) {
  // The lower limit avoids dividing by zero for black, which gives three zeros. Brightness cancels
  // out: (0.6, 0.3, 0.1) and the half as bright (0.3, 0.15, 0.05) both give (0.6, 0.3, 0.1).
  const float sum = std::max(1e-4f, c.r + c.g + c.b);
  return {c.r / sum, c.g / sum, c.b / sum};
}

// The colour the model's materials give: each material's colour times its texture's mean.
engine::Color ModelColour(const engine::SceneObject& model) {
  // A plain average in which each material slot of each renderer counts once, however much of the
  // surface it covers. A model without materials gives zeros.
  engine::Color sum(0, 0, 0, 0);
  int n = 0;
  for (engine::Renderer* r : model.GetComponentsInChildren<engine::Renderer>()) {
    for (engine::Material* m : r->GetSharedMaterials()) {
      if (!m) continue;
      engine::Color c = m->GetColor();
      // Only a Texture2D has pixels to read here; with another kind of texture, or none, the
      // material's colour counts as it is. A red of 0.5 under a texture with a mean red of 0.8
      // gives 0.4.
      if (auto* texture = dynamic_cast<engine::Texture2D*>(m->GetMainTexture())) {
        engine::Color mean(0, 0, 0, 0);
        const std::vector<engine::Color> pixels = texture->GetPixels();
        for (const engine::Color& p : pixels) mean = engine::Color(mean.r + p.r, mean.g + p.g, mean.b + p.b, 1);
        const float k = pixels.empty() ? 1.0f : 1.0f / static_cast<float>(pixels.size());
        c = engine::Color(c.r * mean.r * k, c.g * mean.g * k, c.b * mean.b * k, 1);
      }
      sum = engine::Color(sum.r + c.r, sum.g + c.g, sum.b + c.b, 1);
      ++n;
    }
  }
  return n ? engine::Color(sum.r / n, sum.g / n, sum.b / n, 1) : sum;
}

// Walks the whole way by pointer: main list, bedroom, sub-catalog, card, drag into the room. It
// then compares the picture where the bed stands with the colours computed from its materials.
TEST(DemoPackRoad, ABedDraggedFromTheCatalogBrowserStandsInTheRoomInItsModelsColours) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  ContentRootScope root(DemoContentPack::Folder().string());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, Loaded));
  // The start ends once the prices are bound to the items (the catalogs are listed anew by then).
  ASSERT_TRUE(StepUntil(program, [&] {
    const auto* router = ExelManager::Instance()->FindExelRouter(demo_factory::kPriceRouter);
    return router && router->Working;
  }));
  program.Frames(10);
  CatalogMenuManager* menus = CatalogMenuManager::inst();
  ASSERT_NE(menus, nullptr);
  // The browser may have come up inside a catalog, so the main list is opened only when the
  // bedroom is not already among the entries.
  if (!menus->mainCatalog->FindItem("Спальня")) menus->ShowMainCatalog();
  program.Frames(3);

  // The bedroom's two subcatalogs, then the cards of «Разное».
  CatalogItemBase* bedroom = menus->mainCatalog->FindItem("Спальня");
  ASSERT_NE(bedroom, nullptr) << "the main list shows the demo factory's catalogs";
  // The entries stand one below another (the list lays them out).
  float above = 1e9f;
  for (const char* name : kCatalogs) {
    CatalogItemBase* entry = menus->mainCatalog->FindItem(name);
    ASSERT_NE(entry, nullptr) << name;
    // Screen y grows upwards, so a lower entry has a smaller y. The huge starting value lets the
    // first entry pass; each later centre must lie more than 30 pixels under the previous one.
    EXPECT_LT(Centre(entry->GetSceneObject()).y, above - 30) << name;
    above = Centre(entry->GetSceneObject()).y;
  }
  program.Play(ClickAt(bedroom->GetSceneObject()), 3);
  CatalogItemBase* various = menus->mainCatalog->FindItem("Разное");
  ASSERT_NE(various, nullptr) << "the bedroom lists its subcatalogs; shown: "
                              << (menus->mainCatalog->rootCatalog ? menus->mainCatalog->rootCatalog->name : "main list")
                              << " items panel " << menus->itemsPanel->GetSceneObject().ActiveInHierarchy();
  // Each line of the list knows the sub-catalog it shows.
  for (const char* name : {"Разное", "Шкафы на заказ"}) {
    const CatalogItemBase* entry = menus->mainCatalog->FindItem(name);
    ASSERT_NE(entry, nullptr) << name;
    const auto* line = entry->GetSceneObject().GetComponent<SubcatalogItemView>();
    ASSERT_NE(line, nullptr) << name << " is a sub-catalog's line";
    ASSERT_NE(line->subcatalog, nullptr) << name;
    // The line's own pointer and the one in the base class must name the same sub-catalog, or the
    // shown title and amount could belong to another one than the click opens.
    EXPECT_EQ(line->subcatalog, entry->catalog) << name;
    EXPECT_EQ(line->title->GetText(), name);
    EXPECT_EQ(line->amount->GetText(), std::to_string(line->subcatalog->GetAmount())) << name;
  }
  program.Play(ClickAt(various->GetSceneObject()), 3);
  SubcatalogItemsPanel* panel = menus->itemsPanel.Get();
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
  FurnitureItem* card = nullptr;
  // Handles in the list may be dead or hold no furniture, so both are tested before the name is
  // read.
  for (auto& h : panel->furnitureItems)
    if (h.Exists() && h->furniture && h->furniture->name == "Кровать") card = h.Get();
  ASSERT_NE(card, nullptr) << "«Кровать» has its card";
  program.Frames(2);
  ASSERT_TRUE(card->HasPoolView());
  EXPECT_EQ(card->price->GetText(), std::to_string(demo_factory::PriceOf(card->furniture->id)));

  // Press on the card, drag it right into the room and let go there, over the middle of the
  // room's floor (the piece stands where it is let go).
  const int width = engine::Input::State().ScreenWidth(), height = engine::Input::State().ScreenHeight();
  // Taken while the room is still without the bed; it serves later as the reference for the
  // changed pixels and for the floor's colour.
  const engine::Texture2D before = program.Shot();
  const engine::Vector2 start = Centre(card->GetSceneObject());
  // The drop point is the middle of the first room's floor, projected through the camera, so it
  // does not depend on the window's size.
  const engine::Bounds room = PlanManager::Inst->planArea->FirstFloor()->Rooms().front()->NodesBounds();
  const engine::Vector3 middle = engine::Camera::GetMain()->WorldToScreenPoint(room.center);
  const engine::Vector2 target(middle.x, middle.y);
  std::string moves = Move(start) + "wait 1\ndown 0\nwait 2\n";
  // The way is cut into twelve equal moves with a wait after each, so the drag is seen as motion
  // over several frames and not as one jump: 600 pixels become steps of 50.
  for (int i = 1; i <= 12; ++i) moves += Move(start + (target - start) * (i / 12.0f)) + "wait 1\n";
  // The script ends with the button still held, which is what allows the dragging flag to be
  // checked in the middle of the drag.
  program.Play(moves, 1);
  EXPECT_TRUE(DragItemController::isDragging) << "past the threshold the card is dragged";
  program.Play("move-by 4 0\nwait 2\nup 0\nwait 3\n", 3);
  EXPECT_FALSE(DragItemController::isDragging);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_TRUE(editor->CurrentRoomObject.Exists()) << "the editor holds the new bed";
  Furniture& bed = *card->furniture;
  ASSERT_TRUE(StepUntil(program, [&] {
    const auto c = BundlesLoader::Instance()->FindContainer(bed.GetUrl());
    return c && c->IsDone();
  })) << "the bed's model arrives from the pack";
  program.Frames(10);
  const std::optional<engine::Bounds> bounds = PlacedModelBounds(bed);
  ASSERT_TRUE(bounds) << "the placed bed draws the pack's model";
  ExpectCatalogSize(*bounds, bed);
  EXPECT_NEAR(bounds->min().y, 0.0f, 0.02f) << "it stands on the floor";

  // Where the bed stands, the picture shows the model's colours.
  const engine::Texture2D after = program.Shot();
  const engine::Camera* camera = engine::Camera::GetMain();
  // The limits start inside out, so the first projected corner replaces all four of them.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the counter choose the largest or smallest x, y and z: corner 5 (binary
    // 101) takes the largest x, the smallest y and the largest z. All eight are projected because
    // the view decides which of them are outermost on the screen.
    const engine::Vector3 p(corner & 1 ? bounds->max().x : bounds->min().x, corner & 2 ? bounds->max().y : bounds->min().y,
                            corner & 4 ? bounds->max().z : bounds->min().z);
    const engine::Vector3 s = camera->WorldToScreenPoint(p);
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  // The middle half of the bed's screen box, inside the screen.
  const int bx0 = std::clamp(static_cast<int>(x0 + (x1 - x0) * 0.25f), 0, width - 1);
  // A quarter is cut from each side to keep clear of the edges, where floor shows: a box from 400
  // to 800 gives 500 to 700. For a bed entirely off the screen the clamping leaves at most a
  // sliver, which the size checks below reject.
  const int bx1 = std::clamp(static_cast<int>(x1 - (x1 - x0) * 0.25f), 1, width);
  const int by0 = std::clamp(static_cast<int>(y0 + (y1 - y0) * 0.25f), 0, height - 1);
  const int by1 = std::clamp(static_cast<int>(y1 - (y1 - y0) * 0.25f), 1, height);
  ASSERT_GT(bx1 - bx0, 4) << "the bed is on the screen";
  ASSERT_GT(by1 - by0, 4);
  // Otherwise pixels of the catalog panel would be mixed into the sampled colours.
  EXPECT_GT(bx0, 338) << "it stands right of the catalog panel";
  // The bed is a light model on a light floor: its folds and pillows change the picture there.
  EXPECT_GT(testing_support::ChangedShare(before, after, bx0, by0, bx1, by1, 2), 0.05f) << "the bed covers the floor there";
  RoomObject* placed = editor->CurrentRoomObject.Get();
  const engine::Transform* skin = nullptr;
  for (BoxObject* box : engine::World::Current().FindObjectsOfType<BoxObject>())
    if (box->url == bed.GetUrl()) skin = box->SkinTrs();
  ASSERT_NE(skin, nullptr);
  ASSERT_NE(placed, nullptr);
  // Compared as shares and not as plain colours, since the materials know nothing of the room's
  // light while the picture has it in every pixel.
  const engine::Vector3 expected = Chroma(ModelColour(skin->GetSceneObject()));
  const engine::Vector3 seen = Chroma(testing_support::MeanColor(after, bx0, by0, bx1, by1, 2));
  // Not asserted on; it appears in the failure messages, where a seen colour close to it hints
  // that the floor was sampled instead of the bed.
  const engine::Vector3 floor = Chroma(testing_support::MeanColor(before, bx0, by0, bx1, by1, 2));
  // Its hue and saturation are the model's materials' (lighting changes the brightness).
  EXPECT_NEAR(seen.x, expected.x, 0.05f) << "red share; floor " << floor.x;
  EXPECT_NEAR(seen.y, expected.y, 0.05f) << "green share; floor " << floor.y;
  EXPECT_NEAR(seen.z, expected.z, 0.05f) << "blue share; floor " << floor.z;
}

}  // namespace

}  // namespace app_demo_pack_road_test_file
