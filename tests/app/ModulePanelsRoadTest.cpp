// The module panels through the program itself (its start scene, headless, scripted input): a
// click on a composite item's card places it and lists its modules in the catalog's place, in
// group panels ordered by their names with the titled groups first; the 900 toggle of the floor
// group keeps the modules made in 900 mm; a module card pressed, moved right into the room and
// released leaves the new module standing there, attached to the composite, in the chosen height;
// pointing at a module card opens its small information form after the delay; the back button
// brings the catalog list back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/FurnitureElement.h"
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
#include "scene/room/RoomObject.h"
#include "tests/support/start/RoadPieces.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/ComplexObjectElementsPanel.h"
#include "ui/catalog/ElementItemsPanel.h"
#include "ui/catalog/ElementsGroupPanels.h"
#include "ui/catalog/FurnitureInformationForm.h"
#include "ui/catalog/FilterElements.h"
#include "ui/catalog/FilterElemetsView.h"
#include "ui/catalog/FurnitureSearch.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/panels/ComplexObjectMenu.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/toolkit/DragItemController.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_module_panels_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using testing_support::StartSceneFixture;
using testing_support::Centre;
using testing_support::ClickAt;
using testing_support::Move;

const char* kCatalog = R"({"catalogName":"Road","catalogs":[{"name":"Кухни","id":81,"subCatatlogs":[{"name":"Гарнитуры","id":82,
  "furnitures":[{"name":"Кухня Прима","id":83,"type":1,"price":90000,"elementsCatalog":["Прима"]}]}]}],
  "elementsCatalog":[{"name":"Прима","furnitureElements":[
    {"name":"Шкаф 450","id":90,"groupName":"Модули навесные 450","groupRootName":"Прима","size":{"width":0.45,"height":0.72,"length":0.3}},
    {"name":"Тумба 600","id":91,"groupName":"Нижние модули","groupRootName":"Прима","size":{"width":0.6,"height":0.72,"length":0.5,
      "variants":[{"width":0.6,"height":0.72,"length":0.5},{"width":0.6,"height":0.9,"length":0.5}]}},
    {"name":"Тумба 400","id":92,"groupName":"Нижние модули","groupRootName":"Прима","size":{"width":0.4,"height":0.72,"length":0.5,
      "variants":[{"width":0.4,"height":0.72,"length":0.5}]}},
    {"name":"Шкаф 300","id":93,"groupName":"Модули навесные 300","groupRootName":"Прима","size":{"width":0.3,"height":0.72,"length":0.3}},
    {"name":"Полка","id":94,"groupName":"Полки","size":{"width":0.8,"height":0.2,"length":0.25}}]}]})";

// A module's model: a cube with its furniture component. A kit's: the component on a root whose
// child is the carcass the kit is made of (an empty kit leaves the room).
SceneObject* Model(const std::string& name, bool kit) {
  SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  model->SetName(name);
  model->GetTransform().SetPosition({500, 500, 500});
  model->AddComponent<FurnitureController>();
  if (!kit) return model;
  SceneObject* root = SceneObject::Create(name);
  root->AddComponent<FurnitureController>();
  engine::Object::DestroyImmediate(model->GetComponent<FurnitureController>());
  model->SetName("Корпус");
  model->GetTransform().SetParent(&root->GetTransform(), false);
  root->GetTransform().SetPosition({500, 500, 500});
  return root;
}

// The group panels' column: titles and group headers in sibling order.
std::vector<std::string> Column(const ElementsGroupPanels& groups) {
  std::vector<std::string> out;
  const engine::Transform& content = groups.content->GetTransform();
  for (std::size_t i = 0; i < content.GetChildCount(); ++i) {
    const SceneObject& o = content.GetChild(i)->GetSceneObject();
    if (!o.ActiveSelf()) continue;
    if (auto* title = o.GetComponent<ElementsGroupTitle>()) out.push_back("# " + title->title->GetText());
    if (auto* panel = o.GetComponent<ElementItemsPanel>()) out.push_back(panel->headerPanel->title->GetText());
  }
  return out;
}

ElementItemsPanel* Group(const ElementsGroupPanels& groups, const std::string& name) {
  for (const auto& p : groups.panels)
    if (p.Exists() && p->headerPanel->title->GetText() == name) return p.Get();
  return nullptr;
}

FurnitureElementItem* Card(const ElementItemsPanel& panel, const std::string& name) {
  for (const auto& c : panel.Items())
    if (c.Exists() && c->ElemetName() == name) return c.Get();
  return nullptr;
}

TEST(ModulePanelsRoad, AKitsModulesShowInOrderedGroupsAndADraggedModuleIsSetDownInTheChosenHeight) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  FurnitureData* registry = FurnitureData::inst();
  ASSERT_NE(registry, nullptr);
  registry->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(kCatalog));
  Catalog* kitchens = registry->GetCatalogById(81);
  ASSERT_NE(kitchens, nullptr);
  Furniture* kit = kitchens->GetFurniture("Кухня Прима");
  ASSERT_NE(kit, nullptr);
  BundlesLoader::Instance()->DeliverBundle(kit->GetUrl(), Model(kit->name, true));

  // The start loading screen gone first (the first picture waits for it), so that the catalog's
  // steps below are not overtaken by the end of the start.
  (void)program.Shot(true);
  CatalogMenuManager* menus = testing_support::ShowTheMainCatalog(program);
  ASSERT_NE(menus, nullptr);
  CatalogItemBase* entry = menus->mainCatalog->FindItem("Кухни");
  ASSERT_NE(entry, nullptr);
  program.Play(ClickAt(entry->GetSceneObject()), 3);
  SubcatalogItemsPanel* cards = menus->itemsPanel.Get();
  ASSERT_TRUE(cards->GetSceneObject().ActiveInHierarchy());
  ASSERT_EQ(cards->furnitureItems.size(), 1u);
  program.Frames(2);

  // A click on the kit's card places it and lists its modules beside the catalog.
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  const engine::Texture2D before = program.Shot(true);
  program.Play(ClickAt(cards->furnitureItems[0]->GetSceneObject()), 20);
  auto* view = dynamic_cast<ComplexObjectElementsPanel*>(menus->complexObjectElementsPanel.Get());
  ASSERT_NE(view, nullptr) << "the start scene's modules panel";
  ASSERT_TRUE(view->GetSceneObject().ActiveInHierarchy()) << "the kit's modules are listed";
  EXPECT_EQ(view->furnitureName(), "Кухня Прима");
  EXPECT_FALSE(cards->GetSceneObject().ActiveInHierarchy()) << "in the cards' place";
  ElementsGroupPanels* groups = view->itemsGroups.Get();
  ASSERT_NE(groups, nullptr);
  ASSERT_TRUE(groups->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(Column(*groups), (std::vector<std::string>{"# Прима", "Нижние модули", "Модули навесные 300",
                                                       "Модули навесные 450", "Полки"}));
  EXPECT_EQ(view->title->name->GetText(), "Кухня Прима");
  ComplexObjectMenu* kitMenu = ComplexObjectMenu::inst();
  ASSERT_NE(kitMenu, nullptr);
  EXPECT_TRUE(kitMenu->IsComplexObjectActive()) << "the composite menu holds the kit being edited";
  ASSERT_TRUE(view->title->complexObjectSettingsButton.Exists());
  EXPECT_TRUE(view->title->complexObjectSettingsButton->ActiveInHierarchy()) << "the kit's settings button";
  // The modules' models, at their places under the kit's folder.
  for (ElementCatalog& ec : registry->elementsCatalog)
    for (FurnitureElement& e : ec.furnitureElements) BundlesLoader::Instance()->DeliverBundle(e.GetUrl(), Model(e.name, false));
  const engine::Texture2D listed = program.Shot(true);
  const int width = listed.GetWidth(), height = listed.GetHeight();
  EXPECT_GT(testing_support::ChangedShare(before, listed, 90, 100, 330, height - 160, 4), 0.05f)
      << "the picture shows the module panels in the cards' place";

  // The floor group's 900 toggle keeps the module made in 900 mm.
  ElementItemsPanel* floor = Group(*groups, "Нижние модули");
  ASSERT_NE(floor, nullptr);
  ASSERT_TRUE(floor->HeightFilterShown());
  ASSERT_EQ(floor->heightFilterPanel->items.size(), 3u);
  HeightFilterItem* tall = floor->heightFilterPanel->items[2].Get();
  EXPECT_EQ(tall->heightText->GetText(), "900");
  program.Frames(2);
  program.Play(ClickAt(tall->GetSceneObject()), 3);
  FurnitureElementItem* wide = Card(*floor, "Тумба 600");
  FurnitureElementItem* narrow = Card(*floor, "Тумба 400");
  ASSERT_NE(wide, nullptr);
  ASSERT_NE(narrow, nullptr);
  EXPECT_TRUE(wide->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(narrow->GetSceneObject().ActiveSelf()) << "no 900 mm variant";
  EXPECT_FLOAT_EQ(wide->furnitureElement->size.GetCurrentSize().height, 0.9f);

  // Pointing at the module card opens its small form after the delay.
  const engine::Handle<FurnitureElementItem> wideHandle(wide);
  const engine::Handle<ElementItemsPanel> floorHandle(floor);
  program.Frames(40);
  ASSERT_TRUE(wideHandle.Exists() && floorHandle.Exists()) << "the kit and its list stay";
  ASSERT_TRUE(wide->HasPoolView()) << "a visible card borrows its look";
  FurnitureInformationFormManager* forms = FurnitureInformationFormManager::inst();
  ASSERT_NE(forms, nullptr);
  ASSERT_TRUE(forms->furnitureInformationForm.Exists());
  program.Play(Move(Centre(wide->GetSceneObject())), 20);
  EXPECT_FALSE(forms->furnitureInformationForm->ActiveSelf()) << "not before the delay";
  program.Frames(40);
  ASSERT_TRUE(forms->furnitureInformationForm->ActiveSelf()) << "the module's small form";
  auto* form = forms->furnitureInformationForm->GetComponent<FurnitureInformationForm>();
  EXPECT_EQ(form->furnitureName->GetText(), "Тумба 600");
  EXPECT_EQ(form->furnituresize->GetText(), "0,6x0,72x0,5");

  // Press on the card, move right into the room, release.
  const engine::Vector2 start = Centre(wide->GetSceneObject());
  program.Play(Move(start) + "wait 1\ndown 0\nwait 2\n", 0);
  std::string moves;
  const engine::Vector2 target(width * 0.6f, height * 0.45f);
  for (int i = 1; i <= 10; ++i) moves += Move(start + (target - start) * (i / 10.0f)) + "wait 1\n";
  program.Play(moves + "up 0\nwait 3\n", 20);
  EXPECT_FALSE(DragItemController::isDragging);
  EXPECT_FALSE(forms->furnitureInformationForm->ActiveSelf()) << "the form goes when the pointer leaves";
  RoomObject* placed = editor->CurrentRoomObject.Get();
  ASSERT_NE(placed, nullptr) << "the editor holds the new module";
  FurnitureController* fc = editor->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  ASSERT_NE(fc->furnitureModel, nullptr);
  EXPECT_EQ(fc->furnitureModel->name, "Тумба 600");
  EXPECT_TRUE(placed->GetSceneObject().ActiveSelf()) << "set down in the room";
  EXPECT_TRUE(placed->parentComplexObj.Exists()) << "attached to the kit";
  EXPECT_FLOAT_EQ(fc->furnitureModel->size.GetCurrentSize().height, 0.9f) << "in the chosen height";
  const engine::Texture2D after = program.Shot();
  const engine::Vector3 at = engine::Camera::GetMain()->WorldToScreenPoint(placed->GetTransform().GetPosition());
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  EXPECT_GT(x, 338) << "it stands right of the catalog panel";
  EXPECT_GT(testing_support::ChangedShare(before, after, std::max(0, x - 30), std::max(0, y - 30), std::min(width, x + 30),
                                          std::min(height, y + 30), 3),
            0.1f)
      << "the room's picture shows the new module";

  // The title's settings button opens the kit's settings in the side panel, or closes them when
  // they are shown already.
  FurnitureController* kitController = kitMenu->CurrentContoller();
  ASSERT_NE(kitController, nullptr);
  DescriptionMenu* side = DescriptionMenu::inst();
  ASSERT_NE(side, nullptr);
  const auto kitShown = [&] { return side->IsShown() && side->currentFurnitureController.Get() == kitController; };
  const bool shownBefore = kitShown();
  program.Play(ClickAt(*view->title->complexObjectSettingsButton.Get()), 5);
  EXPECT_NE(kitShown(), shownBefore);
  program.Play(ClickAt(*view->title->complexObjectSettingsButton.Get()), 5);
  EXPECT_EQ(kitShown(), shownBefore);
  if (!kitShown()) program.Play(ClickAt(*view->title->complexObjectSettingsButton.Get()), 5);
  EXPECT_TRUE(kitShown()) << "the kit's own settings";

  // Back: the modules panel closes and the catalog list comes back.
  ASSERT_TRUE(view->title->backButton.Exists());
  program.Play(ClickAt(*view->title->backButton.Get()), 3);
  EXPECT_FALSE(view->GetSceneObject().ActiveInHierarchy());
  EXPECT_TRUE(cards->GetSceneObject().ActiveInHierarchy() || menus->mainCatalog->GetSceneObject().ActiveInHierarchy());
  EXPECT_FALSE(kitMenu->IsComplexObjectActive()) << "closing the list leaves no kit current";
  EXPECT_FALSE(view->title->complexObjectSettingsButton->ActiveSelf());
}

TEST(ModulePanelsRoad, TheSizeFilterButtonShowsBesideTheSearchWhileTheModulesHaveSizes) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  FurnitureData* registry = FurnitureData::inst();
  ASSERT_NE(registry, nullptr);
  registry->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(kCatalog));
  Furniture* kit = registry->GetCatalogById(81)->GetFurniture("Кухня Прима");
  ASSERT_NE(kit, nullptr);
  BundlesLoader::Instance()->DeliverBundle(kit->GetUrl(), Model(kit->name, true));
  CatalogMenuManager* menus = testing_support::ShowTheMainCatalog(program);
  ASSERT_NE(menus, nullptr);
  auto* view = menus->complexObjectElementsPanel.Get();
  ASSERT_NE(view, nullptr);
  ElementsGroupPanels* groups = view->itemsGroups.Get();
  ASSERT_NE(groups, nullptr);
  FurnitureSearchView* search = groups->furnitureSearchView.Get();
  ASSERT_NE(search, nullptr) << "the group panels know the catalog's search row";
  ASSERT_TRUE(search->filterButton.Exists());
  EXPECT_FALSE(search->filterButton->ActiveSelf()) << "no modules, no size filter";

  program.Play(ClickAt(menus->mainCatalog->FindItem("Кухни")->GetSceneObject()), 3);
  program.Play(ClickAt(menus->itemsPanel->furnitureItems[0]->GetSceneObject()), 20);
  ASSERT_TRUE(groups->GetSceneObject().ActiveInHierarchy());
  ASSERT_TRUE(search->filterButton->ActiveInHierarchy()) << "the modules have sizes to filter by";
  ASSERT_TRUE(groups->filterElements.Exists());
  ASSERT_TRUE(groups->filterElements->filterElemetsView.Exists());
  SceneObject& popup = groups->filterElements->filterElemetsView->GetSceneObject();
  EXPECT_FALSE(popup.ActiveSelf());
  const engine::Rect button = engine::ui::RectTransform::Of(*search->filterButton.Get())->GetScreenRect();
  const engine::Rect input = search->searchTransform->GetScreenRect();
  EXPECT_LE(input.x + input.width, button.x + 1) << "the input makes room for the button";
  program.Play(ClickAt(*search->filterButton.Get()), 3);
  EXPECT_TRUE(popup.ActiveSelf()) << "the button opens the size filter";

  // A group's header closes its cards and turns its arrow; a second click opens them again.
  ElementItemsPanel* shelves = Group(*groups, "Полки");
  ASSERT_NE(shelves, nullptr);
  ASSERT_TRUE(shelves->headerPanel.Exists());
  HeaderPanel* header = shelves->headerPanel.Get();
  ASSERT_TRUE(header->arrow.Exists());
  EXPECT_FALSE(shelves->IsCollapsed());
  program.Play(ClickAt(header->GetSceneObject()), 20);
  EXPECT_TRUE(shelves->IsCollapsed()) << "the header's click closes the cards";
  EXPECT_FALSE(shelves->root->GetSceneObject().ActiveSelf());
  EXPECT_NEAR(header->arrow->GetTransform().GetLocalEulerAngles().z, 90, 0.5f) << "the arrow turned closed";
  program.Play(ClickAt(header->GetSceneObject()), 20);
  EXPECT_FALSE(shelves->IsCollapsed());
  EXPECT_NEAR(header->arrow->GetTransform().GetLocalEulerAngles().z, 270, 0.5f) << "and open again";

  // Back to the catalog: the button goes with the modules.
  program.Play(ClickAt(*view->title->backButton.Get()), 3);
  EXPECT_FALSE(view->GetSceneObject().ActiveInHierarchy());
  EXPECT_FALSE(search->filterButton->ActiveSelf());
  EXPECT_FALSE(popup.ActiveSelf());
}

}  // namespace

}  // namespace app_module_panels_road_test_file
