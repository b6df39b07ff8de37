// The picture of the selected piece at the top of its settings panel through the program itself
// (its start scene, headless, scripted input): its star adds the item to the favourites and a
// second click takes it out again; its delete button removes the piece from the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog/model/registry/FurnitureData.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "scene/room/RoomObject.h"
#include "tests/support/start/RoadPieces.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/FavoritesManager.h"
#include "ui/catalog/ObjectIcon.h"
#include "ui/toolkit/ToggleButton.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_object_icon_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using testing_support::StartSceneFixture;
using testing_support::ClickAt;

const char* kCatalog = R"({"catalogName":"Road","catalogs":[{"name":"Столовая","id":161,"subCatatlogs":[{"name":"Столы","id":162,
  "furnitures":[{"name":"Стол Эрго","id":163,"price":15400,"size":{"width":1.4,"height":0.75,"length":0.8}}]}]}]})";

bool Listed(const FavoritesManager& favorites, const Furniture& item) {
  const std::vector<std::string>& all = favorites.Favorites();
  return std::find(all.begin(), all.end(), item.GetFullName()) != all.end();
}

TEST(ObjectIconRoad, TheStarTogglesTheFavouriteAndTheCrossDeletesThePiece) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  FurnitureData* registry = testing_support::MergeCatalogText(kCatalog);
  ASSERT_NE(registry, nullptr);
  Furniture* table = registry->GetFurniture(161, 162, 163);
  ASSERT_NE(table, nullptr);
  RoomObject* placed = testing_support::PlaceDelivered(program, *table, testing_support::CubeModel(table->name));
  ASSERT_NE(placed, nullptr) << "the table is placed and selected";
  RoomTestGUI* editor = RoomTestGUI::Instance();
  const engine::Handle<RoomObject> piece(placed);
  DescriptionMenu* settings = testing_support::ShowSelectedSettings(program);
  ASSERT_NE(settings, nullptr);
  ObjectIcon* icon = settings->objectIcon.Get();
  ASSERT_NE(icon, nullptr);
  ASSERT_TRUE(icon->GetSceneObject().ActiveInHierarchy()) << "the item's picture shows";
  ASSERT_TRUE(icon->favorite.Exists());
  SceneObject& star = icon->favorite->GetSceneObject();
  ASSERT_TRUE(star.ActiveInHierarchy()) << "a catalog item may be a favourite";
  EXPECT_FALSE(icon->favorite->IsOn());
  FavoritesManager* favorites = FavoritesManager::inst();
  ASSERT_NE(favorites, nullptr);
  ASSERT_FALSE(Listed(*favorites, *table));

  program.Play(ClickAt(star), 2);
  EXPECT_TRUE(icon->favorite->IsOn());
  EXPECT_TRUE(table->favorite) << "the star marks the item";
  EXPECT_TRUE(Listed(*favorites, *table)) << "and lists it among the favourites";
  program.Play(ClickAt(star), 2);
  EXPECT_FALSE(icon->favorite->IsOn());
  EXPECT_FALSE(table->favorite);
  EXPECT_FALSE(Listed(*favorites, *table)) << "a second click takes it out";

  ASSERT_TRUE(icon->deleteButton.Exists());
  SceneObject& cross = icon->deleteButton->GetSceneObject();
  ASSERT_TRUE(cross.ActiveInHierarchy());
  program.Play(ClickAt(cross), 5);
  // Read beside the title the × may pass for "close": it asks first; «НЕТ» keeps the piece.
  engine::ui::DialogAlert* ask = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(ask, nullptr) << "the × asks first";
  EXPECT_EQ(ask->GetBody().rfind("Удалить «", 0), 0u) << ask->GetBody();
  ask->PressDismissive();
  program.Frames(5);
  EXPECT_TRUE(piece.Exists() && piece->GetSceneObject().ActiveInHierarchy()) << "«НЕТ» keeps the piece";
  program.Play(ClickAt(cross), 5);
  ask = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(ask, nullptr);
  ask->PressAffirmative();
  program.Frames(5);
  EXPECT_FALSE(piece.Exists() && piece->GetSceneObject().ActiveInHierarchy()) << "the piece is deleted";
  EXPECT_FALSE(editor->CurrentRoomObject.Exists() && editor->CurrentRoomObject.Get() == piece.Get());
}

}  // namespace

}  // namespace app_object_icon_road_test_file
