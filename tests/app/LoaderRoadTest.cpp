// The loading indicator of the start scene as the program drives it: a piece whose model is still
// on its way shows "Загружаем <name>" with its percent beside the pointer, and the indicator goes
// when the model has come.
#include <gtest/gtest.h>

#include <string>

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/start/RoadPieces.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/toolkit/SmallLoader.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_loader_road_test_file {

namespace {

using namespace DuduverudIzeriv;

const char* kCatalog = R"({"catalogName":"Road","catalogs":[{"name":"Кухни","id":61,"subCatatlogs":[{"name":"Модули","id":62,
  "furnitures":[{"name":"Кухня Прима","id":63,"price":90000,"elementsCatalog":["Прима"]}]}]}],
  "elementsCatalog":[{"name":"Прима","furnitureElements":[
    {"name":"Шкаф 400","id":70,"groupName":"Напольные","size":{"width":0.4,"height":0.8,"length":0.6}}]}]})";

TEST(LoaderRoad, APieceOnItsWayShowsItsNameAndPercentUntilItsModelComes) {
  testing_support::StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  FurnitureData* registry = testing_support::MergeCatalogText(kCatalog);
  ASSERT_NE(registry, nullptr);
  FurnitureElement* module = nullptr;
  for (ElementCatalog& ec : registry->elementsCatalog)
    for (FurnitureElement& e : ec.furnitureElements) module = &e;
  ASSERT_NE(module, nullptr);
  SmallLoader* loader = SmallLoader::Instance();
  ASSERT_NE(loader, nullptr) << "the start scene has no loading indicator";
  ASSERT_TRUE(loader->loader.Exists());
  EXPECT_FALSE(loader->loader->GetSceneObject().ActiveInHierarchy()) << "shown before anything loads";

  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  editor->CreateSimpleOrComplexFurniture(module, false);
  program.Frames(1);
  EXPECT_TRUE(SmallLoader::IsShowen());
  EXPECT_TRUE(loader->loader->GetSceneObject().ActiveInHierarchy()) << "no indicator while the model is on its way";
  EXPECT_EQ(loader->CurrentText().rfind("Загружаем Шкаф 400\n", 0), 0u) << loader->CurrentText();
  EXPECT_EQ(loader->CurrentText().back(), '%') << loader->CurrentText();

  BundlesLoader::Instance()->DeliverBundle(module->GetUrl(), testing_support::CubeModel(module->name));
  program.Frames(5);
  EXPECT_FALSE(SmallLoader::IsShowen()) << "the indicator stays after the model came";
  EXPECT_FALSE(loader->loader->GetSceneObject().ActiveInHierarchy());
  EXPECT_TRUE(editor->CurrentRoomObject.Exists()) << "the piece is placed";
}

}  // namespace

}  // namespace app_loader_road_test_file
