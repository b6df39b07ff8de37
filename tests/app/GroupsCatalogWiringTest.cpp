// Saved groups in the program's own start scene: a group of two placed pieces saved to the catalog
// appears at once in the catalog menu as the groups catalog («Группы»), without a restart, and its
// item places the group again.

#include <gtest/gtest.h>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "editor/RoomTestGUI.h"
#include "furniture/FurnitureController.h"
#include "scene/room/GroupObject.h"
#include "scene/room/GroupObjectsManager.h"
#include "scene/room/RoomObject.h"
#include "scene/room/SelectionComplexObject.h"
#include "tests/app/PricesRoadSupport.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/CatalogMenuBase.h"
#include "ui/catalog/CatalogMenuManager.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;

TEST(GroupsCatalogWiring, AGroupSavedToTheCatalogShowsInTheCatalogMenuAtOnce) {
  // Declared first so that it outlives the program: locals are destroyed in reverse order, so the
  // start scene goes before the data folder, the packed assets and the server it was given.
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  server.Start();
  prices_road::ServeCompanyConfigs(
      server, prices_road::CompanyMainConfig({}, R"({"name":"Стулья","id":7,"path":"chairs.json"})"),
      R"({"catalogs":[{"name":"Стулья","id":1,"subCatatlogs":[{"name":"Кухонные","id":2,"furnitures":[
          {"name":"Стул","id":40,"type":0,"factory":"Демо","price":10},
          {"name":"Табурет","id":41,"type":0,"factory":"Демо","price":10}]}]}]})",
      "chairs.json");
  // The pack's own catalog list is empty, so the chair and the stool looked up below come from the
  // served chairs.json.
  prices_road::PackedAssets assets(server, R"({"serverAddress":")" + server.HttpUrl() + R"("})", R"({"catalogs":[]})");
  // A fresh folder for each run keeps groups saved earlier out of the check that the menu has no
  // groups catalog yet.
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(prices_road::StepUntil(program, prices_road::Loaded));

  CatalogMenuManager* menus = CatalogMenuManager::Instance();
  ASSERT_NE(menus, nullptr);
  // The cast gives both sides the interface type, so the same interface pointer is compared
  // whatever the base's offset inside the manager.
  EXPECT_EQ(Provider<IGroupsCatalogMenu>::Get(), static_cast<IGroupsCatalogMenu*>(menus))
      << "the start scene hands the catalog menu to the saved groups";
  CatalogMenuBase* list = menus->mainCatalog.Get();
  ASSERT_NE(list, nullptr);
  // The baseline for the same lookup after saving; without it, a groups catalog present from the
  // start would pass for the new one.
  EXPECT_EQ(list->FindItem(FurnitureData::catalogGroupsName), nullptr) << "no group saved yet";

  FurnitureData* registry = FurnitureData::inst();
  FurnitureController* chair = prices_road::Place(program, registry->GetFurnitureWithName("Стулья", "Кухонные", "Стул"));
  FurnitureController* stool = prices_road::Place(program, registry->GetFurnitureWithName("Стулья", "Кухонные", "Табурет"));
  ASSERT_TRUE(chair && stool);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  SelectionComplexObject* selection = editor->SelectionCO();
  ASSERT_NE(selection, nullptr);
  // Both pieces must be in the selection before CreateGroupObject, which takes no arguments and so
  // is not told the pieces directly.
  selection->AttachRoomObject(chair->roomObject.Get());
  selection->AttachRoomObject(stool->roomObject.Get());
  GroupObject* group = editor->CreateGroupObject();
  ASSERT_NE(group, nullptr);
  ASSERT_TRUE(GroupObjectsManager::Instance()->SaveGroupObjectToPlayerPrefs(group, nullptr, "Уголок", ""));
  program.Frames(3);

  // The list pointer was taken before the save, so the entry has to appear in the menu already on
  // screen, not in one built by a new start.
  EXPECT_NE(list->FindItem(FurnitureData::catalogGroupsName), nullptr) << "the groups catalog in the menu";
  Catalog* groups = registry->GetCatalogByName(FurnitureData::catalogGroupsName);
  ASSERT_NE(groups, nullptr);
  // The sizes are asserted, not expected, because front() and [0] on an empty vector are undefined
  // behaviour.
  ASSERT_EQ(groups->subCatatlogs.size(), 1u);
  ASSERT_EQ(groups->subCatatlogs.front().furnitures.size(), 1u);
  EXPECT_EQ(groups->subCatatlogs.front().furnitures[0].name, "Уголок");

  // Its catalog item places the group again: both pieces once more.
  const std::size_t before = editor->furnitures.size();
  editor->CreateSimpleOrComplexFurniture(&groups->subCatatlogs.front().furnitures[0], false);
  // The count is taken before placing and the wait is for two more: with 2 pieces before, it ends
  // at 4. Placing a single piece would not satisfy it.
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return editor->furnitures.size() >= before + 2; }))
      << editor->furnitures.size() << " pieces, " << before << " before";
}

}  // namespace
