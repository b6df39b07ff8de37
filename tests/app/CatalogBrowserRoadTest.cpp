// The catalog browser through the program itself (its start scene, headless, scripted input): the
// left panel lists the catalogs; a click on one opens its cards with their prices; a card pressed,
// moved right into the room and released leaves the editor holding the new object, which the
// picture shows; a name typed in the search row lists its card.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/JsonUtility.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "tests/support/start/RoadPieces.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/toolkit/layout/ScrollRectUtil.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/DragItemController.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_catalog_browser_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using testing_support::StartSceneFixture;
using testing_support::Centre;
using testing_support::ClickAt;
using testing_support::Move;

CatalogItemBase* Entry(const CatalogMenuManager& menus, const std::string& name) {
  return menus.mainCatalog.Exists() ? menus.mainCatalog->FindItem(name) : nullptr;
}

constexpr float kPanelRight = 338;  // the left panel's width

const char* kCatalog = R"({"catalogName":"Road","catalogs":[{"name":"Столы","id":41,"subCatatlogs":[{"name":"Обеденные","id":42,
  "furnitures":[{"name":"Стол Лофт","id":43,"price":12500,"size":{"width":1.2,"height":0.75,"length":0.8}},
                {"name":"Стул Венский","id":44,"price":3100,"size":{"width":0.45,"height":0.9,"length":0.5}}]}]}]})";

TEST(CatalogBrowserRoad, ACardDraggedIntoTheRoomIsSetDownAndSearchListsItsCard) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  FurnitureData* registry = testing_support::MergeCatalogText(kCatalog);
  ASSERT_NE(registry, nullptr);
  CatalogMenuManager* menus = testing_support::ShowTheMainCatalog(program);
  ASSERT_NE(menus, nullptr);
  CatalogItemBase* tables = Entry(*menus, "Столы");
  ASSERT_NE(tables, nullptr) << "the main list shows the catalog";
  EXPECT_EQ(menus->mainCatalog->title->GetName(), "Вся мебель");

  // A catalog of one subcatalog opens straight on its cards, with their prices.
  {
    const engine::Vector2 c = Centre(tables->GetSceneObject());
    program.Play(Move(c) + "wait 1\n", 0);
    SceneObject* hit = CustomInput::GetSelectedObject();
    ASSERT_NE(hit, nullptr) << c.x << "," << c.y;
    EXPECT_EQ(hit->GetName(), "CatalogItem(Clone)") << c.x << "," << c.y << " " << tables->GetSceneObject().ActiveInHierarchy();
  }
  program.Play(ClickAt(tables->GetSceneObject()), 3);
  SubcatalogItemsPanel* panel = menus->itemsPanel.Get();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
  ASSERT_EQ(panel->furnitureItems.size(), 2u);
  FurnitureItem* table = nullptr;
  for (auto& h : panel->furnitureItems)
    if (h.Exists() && h->furniture && h->furniture->name == "Стол Лофт") table = h.Get();
  ASSERT_NE(table, nullptr);
  program.Frames(2);
  ASSERT_TRUE(table->HasPoolView()) << "a visible card borrows its view";
  EXPECT_EQ(table->price->GetText(), "12500");
  EXPECT_EQ(table->furnitureName->GetText(), "Стол Лофт");

  // Press on the card, move right into the room, release. The table's model is in memory already.
  SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  model->SetName("Стол Лофт");
  model->GetTransform().SetPosition({500, 500, 500});
  model->AddComponent<FurnitureController>();
  BundlesLoader::Instance()->DeliverBundle(table->furniture->GetUrl(), model);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  const int width = engine::Input::State().ScreenWidth(), height = engine::Input::State().ScreenHeight();
  const engine::Texture2D before = program.Shot();
  const engine::Vector2 start = Centre(table->GetSceneObject());
  program.Play(Move(start) + "wait 1\ndown 0\nwait 2\n", 0);
  std::string moves;
  const engine::Vector2 target(width * 0.62f, height * 0.45f);
  for (int i = 1; i <= 10; ++i) moves += Move(start + (target - start) * (i / 10.0f)) + "wait 1\n";
  program.Play(moves, 1);
  EXPECT_TRUE(DragItemController::isDragging) << "past the threshold the card is dragged";
  ScrollRectUtil* freeze = program.World().FindObjectOfType<ScrollRectUtil>(true);
  ASSERT_NE(freeze, nullptr) << "the cards' list is frozen while a card is dragged";
  ASSERT_TRUE(freeze->scrollRect.Exists());
  EXPECT_FALSE(freeze->scrollRect->IsEnabled()) << "the list does not scroll under the dragged card";
  ASSERT_TRUE(editor->CurrentRoomObject.Exists()) << "off the panel the editor creates the item";
  std::string more;
  for (int i = 1; i <= 6; ++i) more += "move-by 3 0\nwait 1\n";
  program.Play(more + "up 0\nwait 3\n", 3);
  EXPECT_FALSE(DragItemController::isDragging);
  EXPECT_TRUE(freeze->scrollRect->IsEnabled()) << "let go, the list scrolls again";
  RoomObject* placed = editor->CurrentRoomObject.Get();
  ASSERT_NE(placed, nullptr) << "the editor holds the new object";
  EXPECT_TRUE(placed->GetSceneObject().ActiveSelf()) << "set down in the room";
  FurnitureController* fc = editor->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  ASSERT_NE(fc->furnitureModel, nullptr);
  EXPECT_EQ(fc->furnitureModel->name, "Стол Лофт");
  const engine::Texture2D after = program.Shot();
  // Around the object's place on the screen the picture has changed.
  const engine::Vector3 at = engine::Camera::GetMain()->WorldToScreenPoint(placed->GetTransform().GetPosition());
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  EXPECT_GT(x, static_cast<int>(kPanelRight)) << "it stands right of the catalog panel";
  const float changed = testing_support::ChangedShare(before, after, std::max(0, x - 30), std::max(0, y - 30),
                                                      std::min(width, x + 30), std::min(height, y + 30), 3);
  EXPECT_GT(changed, 0.1f)
      << "the room's picture shows the new object";

  // Typing a name in the search row lists its card, half a second after the last key.
  CatalogItemBase* title = menus->mainCatalog->title.Get();
  ASSERT_TRUE(title->searchPanel.Exists());
  menus->ShowMainCatalog();
  program.Frames(2);
  ASSERT_TRUE(title->searchPanel->ActiveInHierarchy()) << "the main list's title shows the search row";
  SceneObject* input = title->searchPanel->GetTransform().Find("SearchInput") ? &title->searchPanel->GetTransform().Find("SearchInput")->GetSceneObject() : nullptr;
  ASSERT_NE(input, nullptr);
  program.Play(ClickAt(*input) + "text Венск\nwait 5\n", 1);
  EXPECT_FALSE(panel->GetSceneObject().ActiveInHierarchy()) << "nothing is searched before the pause";
  program.Frames(40);
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy()) << "the hits show in the cards panel";
  std::vector<std::string> shown;
  for (auto& h : panel->furnitureItems)
    if (h.Exists() && h->GetSceneObject().ActiveSelf() && h->furniture) shown.push_back(h->furniture->name);
  EXPECT_EQ(shown, std::vector<std::string>{"Стул Венский"});
}

}  // namespace

}  // namespace app_catalog_browser_road_test_file
