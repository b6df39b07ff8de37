// The single-furniture view through the program itself (its start scene, headless, scripted
// input): a card of a plain item carries the view button, a composite's does not; a click on it
// opens the view with the item built from its model on the showroom floor; back in the room the
// built piece is gone. A viewed piece with upholstery variants lists them in the view ("Вариант
// 1", "Вариант 2"); the one clicked dresses the piece and stays highlighted. A saved wardrobe's
// card shows the wardrobe baked from its record standing on the showroom floor.
#include <gtest/gtest.h>

#include <string>

#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardManager.h"
#include "content/BundlesLoader.h"
#include "core/app/ProjectManager.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/JsonUtility.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "materials/MaterialsPanel.h"
#include "scene/room/RoomObject.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/RoadPieces.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/SavedWardrobes.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/FurnitureManager.h"
#include "ui/catalog/FurnitureMaterialsPanel.h"
#include "ui/catalog/FurnitureMenu.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_card_view_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using testing_support::StartSceneFixture;
using testing_support::ClickAt;

// The ids 151, 152 and 153 are the path the tests pass to GetFurniture to reach the chair. The
// kitchen differs by its "elementsCatalog" entry, which refers by name to the list at the end and
// makes it a composite.
const char* kCatalog = R"({"catalogName":"Road","catalogs":[{"name":"Гостиная","id":151,"subCatatlogs":[{"name":"Кресла","id":152,
  "furnitures":[{"name":"Кресло Нордик","id":153,"price":21000,"size":{"width":0.8,"height":0.9,"length":0.85}},
                {"name":"Кухня Сканди","id":154,"price":99000,"elementsCatalog":["Сканди"]}]}]}],
  "elementsCatalog":[{"name":"Сканди","furnitureElements":[
    {"name":"Шкаф 500","id":155,"groupName":"Напольные","size":{"width":0.5,"height":0.8,"length":0.6}}]}]})";

// Passes over handles whose card is gone and cards without an item. Returns the first card whose
// item has exactly this name, or nullptr.
FurnitureItem* Card(SubcatalogItemsPanel& panel, const std::string& name) {
  for (auto& h : panel.furnitureItems)
    if (h.Exists() && h->furniture && h->furniture->name == name) return h.Get();
  return nullptr;
}

// Goes from the card to the showroom and back: the button's presence on both kinds of card, the
// built piece and its place, the picture, and the removal of the piece on return.
TEST(CardViewRoad, TheCardsViewButtonShowsTheItemAloneInTheShowroom) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  FurnitureData* registry = testing_support::MergeCatalogText(kCatalog);
  ASSERT_NE(registry, nullptr);
  Furniture* chairItem = registry->GetFurniture(151, 152, 153);
  ASSERT_NE(chairItem, nullptr);
  // Delivered under the item's own URL before the view is opened, so that the view builds the
  // piece from this model.
  BundlesLoader::Instance()->DeliverBundle(chairItem->GetUrl(), testing_support::CubeModel(chairItem->name));
  CatalogMenuManager* menus = CatalogMenuManager::inst();
  ASSERT_NE(menus, nullptr);
  menus->ShowMainCatalog();
  program.Frames(3);
  CatalogItemBase* room = menus->mainCatalog->FindItem("Гостиная");
  ASSERT_NE(room, nullptr);
  program.Play(ClickAt(room->GetSceneObject()), 40);
  SubcatalogItemsPanel* panel = menus->itemsPanel.Get();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
  FurnitureItem* chair = Card(*panel, "Кресло Нордик");
  FurnitureItem* kitchen = Card(*panel, "Кухня Сканди");
  ASSERT_NE(chair, nullptr);
  ASSERT_NE(kitchen, nullptr);
  // A card's view is borrowed while the card is visible, so this has to hold before the view
  // button is touched.
  ASSERT_TRUE(chair->HasPoolView());
  ASSERT_TRUE(kitchen->HasPoolView());
  ASSERT_TRUE(chair->viewButton.Exists());
  EXPECT_TRUE(chair->viewButton->ActiveInHierarchy()) << "a plain item can be viewed alone";
  ASSERT_TRUE(kitchen->viewButton.Exists());
  EXPECT_FALSE(kitchen->viewButton->ActiveInHierarchy()) << "a composite's card has no view button";

  ProjectManager* modes = ProjectManager::Instance();
  ASSERT_NE(modes, nullptr);
  // Taken before the click, as the room's picture that both later comparisons measure against.
  const engine::Texture2D before = program.Shot();
  program.Play(ClickAt(*chair->viewButton.Get()), 30);  // the view's menu slides in over these frames
  // The showroom is drawn once its piece is built, which a loaded machine takes longer to do.
  const auto showsShowroom = [&](const engine::Texture2D& now) {
    // Compares the whole picture and asks for more than three tenths of it to differ: of 1000 by
    // 600 pixels, over 180000. A small change such as a menu button lighting up does not reach
    // that.
    return testing_support::ChangedShare(before, now, 0, 0, now.GetWidth(), now.GetHeight(), 3) > 0.3f;
  };
  // An EXPECT, so that when the picture never changes, the checks below still tell whether the
  // mode and the piece were right.
  EXPECT_TRUE(testing_support::StepFramesUntilPicture(program, showsShowroom, 60)) << "the showroom is drawn";
  EXPECT_TRUE(modes->IsFurnitureViewMode()) << "the view button opens the single-furniture view";
  FurnitureManager* stage = FurnitureManager::inst();
  ASSERT_NE(stage, nullptr);
  RoomObject* shown = stage->currentRoomObject();
  ASSERT_NE(shown, nullptr) << "the item is built from its model";
  ASSERT_NE(stage->CurrentFurnitureController(), nullptr);
  ASSERT_NE(stage->CurrentFurnitureController()->furnitureModel, nullptr);
  EXPECT_EQ(stage->CurrentFurnitureController()->furnitureModel->name, "Кресло Нордик");
  const engine::Vector3 floorSpot = stage->furniturePosition->GetPosition();
  EXPECT_NEAR(shown->GetTransform().GetPosition().x, floorSpot.x, 1e-3);
  EXPECT_NEAR(shown->GetTransform().GetPosition().z, floorSpot.z, 1e-3);
  // The room object's position is the middle of the piece, not its foot. The chair is 0.9 high, so
  // on a floor point at height 0 it is expected at 0.45.
  EXPECT_NEAR(shown->GetTransform().GetPosition().y, floorSpot.y + 0.45f, 0.02f) << "standing on the floor point";
  const engine::Texture2D alone = program.Shot();
  EXPECT_GT(testing_support::ChangedShare(before, alone, 0, 0, alone.GetWidth(), alone.GetHeight(), 3), 0.3f)
      << "the picture shows the showroom";
  // A handle can still be asked whether its object exists after the object is destroyed; the raw
  // pointer in shown could not be used for that.
  const engine::Handle<SceneObject> built(&shown->GetSceneObject());

  // Back in the room the built piece is gone.
  FurnitureMenu* menu = FurnitureMenu::inst();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->backToRoomButton.Exists());
  program.Play(ClickAt(*menu->backToRoomButton.Get()), 3);
  EXPECT_FALSE(modes->IsFurnitureViewMode());
  EXPECT_FALSE(built.Exists()) << "a piece made for the view goes with it";
}

// A sofa of two fabrics offered in two combinations.
SceneObject* Sofa(const std::string& name) {
  // Builds the model in two steps whose orders must agree: first the fabrics with their textures,
  // then the combinations, which name the textures by index.
  SceneObject* model = testing_support::CubeModel(name);
  // Used without a null check: the cube model has to come with its FurnitureController.
  auto* fc = model->GetComponent<FurnitureController>();
  for (const char* fabric : {"Ткань основа", "Ткань подушки"}) {
    // The reference stays valid through the loop body because nothing else is appended to
    // materialPresets until the next pass.
    Presets::MaterialPreset& mp = fc->materialPresets.emplace_back();
    mp.materialName = fabric;
    mp.presetName = fabric;
    // The order fixes the indices used below: grey becomes texture 0 and blue texture 1 in both
    // fabrics.
    for (auto [texture, colour] : {std::pair{"Серый", engine::Color(0.5f, 0.5f, 0.5f, 1)},
                                   std::pair{"Синий", engine::Color(0.2f, 0.3f, 0.8f, 1)}}) {
      Presets::TexturePreset t;
      t.textureName = texture;
      t.color = colour;
      mp.AddTexturePreset(t);
    }
  }
  for (auto [combination, id] : {std::pair{"Серый", 0}, std::pair{"Синий", 1}}) {
    Presets::UpholsteryPreset& u = fc->upholsteryPresets.emplace_back();
    u.presetName = combination;
    // One index for each fabric, in the order of materialPresets. The blue combination gets {1,
    // 1}, blue for both the base and the cushions; a third fabric would need a third index here.
    u.textureIds = {id, id};
  }
  return model;
}

// Here the piece is first created in the room and then viewed from the editor, not from its card.
// The variants come from the model's presets, so the catalog item alone would list none.
TEST(CardViewRoad, AViewedPieceListsItsUpholsteryVariantsAndTheOneClickedDressesIt) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  FurnitureData* registry = testing_support::MergeCatalogText(kCatalog);
  ASSERT_NE(registry, nullptr);
  Furniture* item = registry->GetFurniture(151, 152, 153);
  ASSERT_NE(item, nullptr);
  // The item from the catalog is the chair, but the sofa is delivered under its URL, and the model
  // delivered there decides which variants are offered.
  BundlesLoader::Instance()->DeliverBundle(item->GetUrl(), Sofa(item->name));
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  editor->CreateSimpleOrComplexFurniture(item, false);
  program.Frames(4);
  ASSERT_TRUE(editor->CurrentRoomObject.Exists());
  FurnitureManager* stage = FurnitureManager::inst();
  ASSERT_NE(stage, nullptr);
  ASSERT_TRUE(stage->matPanel.Exists()) << "the view has its upholstery list";
  // Checked while still in the room, so that the list being active later can be put down to the
  // view.
  EXPECT_FALSE(stage->matPanel->GetSceneObject().ActiveInHierarchy());

  editor->ViewCurrentFurniture();
  program.Frames(10);
  ASSERT_TRUE(ProjectManager::Instance()->IsFurnitureViewMode());
  MaterialsPanel* list = stage->matPanel.Get();
  ASSERT_TRUE(list->GetSceneObject().ActiveInHierarchy()) << "the piece's variants are listed";
  // One entry for each of the sofa's two upholstery presets.
  ASSERT_EQ(list->materials.size(), 2u);
  // The panel holds its entries by a base type; the cast gives access to the title, the fabrics
  // and the highlight of a group entry. The second entry is chosen because the first could already
  // be the piece's current variant.
  auto* blue = dynamic_cast<FurnitureGroupMaterialItem*>(list->materials[1].Get());
  ASSERT_NE(blue, nullptr);
  // Titles count from 1, so the entry at index 1 is "Вариант 2", while the combination it applies
  // is called "Синий".
  EXPECT_EQ(blue->title->GetText(), "Вариант 2");
  ASSERT_FALSE(blue->materials.empty());
  EXPECT_EQ(blue->materials[0]->textureName->GetText(), "Синий");
  EXPECT_EQ(blue->materials[1]->materialName->GetText(), "Ткань подушки");
  // Taken before the click and with the same argument as the later pictures, so that they can be
  // compared.
  const engine::Texture2D grey = program.Shot(true);
  program.Play(ClickAt(blue->GetSceneObject()), 3);
  const engine::Rect listed = engine::ui::RectTransform::Of(list->GetSceneObject())->GetScreenRect();
  EXPECT_TRUE(testing_support::StepFramesUntilPicture(
      program,
      [&](const engine::Texture2D& now) {
        // The comparison takes corners, not a size, hence the sums: x 10 and width 200 cover 10 to
        // 210. It is limited to the list, so a recoloured piece elsewhere cannot pass for the
        // highlight. The threshold is low because just one entry changes its look.
        return testing_support::ChangedShare(grey, now, static_cast<int>(listed.x), static_cast<int>(listed.y),
                                             static_cast<int>(listed.x + listed.width),
                                             static_cast<int>(listed.y + listed.height), 3) > 0.01f;
      },
      60, true))
      << "the highlight is drawn";
  FurnitureController* fc = stage->CurrentFurnitureController();
  ASSERT_NE(fc, nullptr);
  // The preset's own name is compared, not the list's title, which shows that the click reached
  // the piece itself.
  EXPECT_EQ(fc->CurrentPreset().presetName, "Синий") << "the variant clicked dresses the piece";
  // The chosen entry is kept in a static of the class, so there is one current entry at a time for
  // the whole program.
  EXPECT_EQ(FurnitureGroupMaterialItem::current.Get(), blue);
  EXPECT_FLOAT_EQ(blue->back->GetColor().a, 1.0f) << "and stays highlighted";
  const engine::Rect at = engine::ui::RectTransform::Of(list->GetSceneObject())->GetScreenRect();
  const engine::Texture2D chosen = program.Shot(true);
  EXPECT_GT(testing_support::ChangedShare(grey, chosen, static_cast<int>(at.x), static_cast<int>(at.y),
                                          static_cast<int>(at.x + at.width), static_cast<int>(at.y + at.height), 3),
            0.01f)
      << "the picture shows the highlight";

  // Back in the room the list goes.
  program.Play(ClickAt(*FurnitureMenu::inst()->backToRoomButton.Get()), 3);
  EXPECT_FALSE(ProjectManager::Instance()->IsFurnitureViewMode());
  // The list is hidden, not destroyed, on return, so the pointer taken during the view can still
  // be used.
  EXPECT_FALSE(list->GetSceneObject().ActiveInHierarchy());
}

// Needs a data folder of its own because the wardrobe is saved first and then built from that
// record, with no model delivered for it.
TEST(CardViewRoad, ASavedWardrobeIsBakedFromItsRecordOntoTheShowroomFloor) {
  constexpr const char* kWardrobe = "Шкаф в спальню";
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  CupboardManager* manager = testing_support::TheWardrobeManager();
  ASSERT_NE(manager, nullptr);
  Furniture* item = testing_support::SaveANewWardrobe(*manager, kWardrobe);
  ASSERT_NE(item, nullptr);
  // The view treats a wardrobe differently from an item with a model, and this type marks the item
  // as one.
  ASSERT_EQ(item->type, FurnitureType::ModularCupboard);
  ProjectManager* modes = ProjectManager::Instance();
  ASSERT_NE(modes, nullptr);
  const engine::Texture2D before = program.Shot();

  // Calls the mode switch directly, so this test does not cover the card's button.
  modes->ShowFurniture(item);  // what a saved wardrobe's card's view button does
  program.Frames(10);
  EXPECT_TRUE(testing_support::StepFramesUntilPicture(
      program,
      [&](const engine::Texture2D& now) {
        return testing_support::ChangedShare(before, now, 0, 0, now.GetWidth(), now.GetHeight(), 3) > 0.3f;
      },
      60))
      << "the showroom with the baked wardrobe is drawn";
  ASSERT_TRUE(modes->IsFurnitureViewMode());
  FurnitureManager* stage = FurnitureManager::inst();
  ASSERT_NE(stage, nullptr);
  RoomObject* shown = stage->currentRoomObject();
  ASSERT_NE(shown, nullptr) << "the wardrobe stands in a room object of its own";
  EXPECT_FALSE(shown->GetSceneObject().GetComponentsInChildren<engine::Renderer>(true).empty()) << "its baked geometry";
  ASSERT_NE(stage->CurrentFurnitureController(), nullptr);
  // Compares pointers: the controller must refer to the very item that was saved, not to an equal
  // copy.
  EXPECT_EQ(stage->CurrentFurnitureController()->furnitureModel, item);
  // The wardrobe's height is not known here, so the collider's box is measured instead of
  // comparing the position with half a height, as done for the chair.
  const engine::Bounds box = shown->GetBoxCollider()->GetBounds();
  const engine::Vector3 floorSpot = stage->furniturePosition->GetPosition();
  // The lower edge of the box has to meet the floor point, which holds for a wardrobe of whatever
  // height.
  EXPECT_NEAR(box.min().y, floorSpot.y, 0.02f) << "standing on the floor point";
  EXPECT_NEAR(box.center.x, floorSpot.x, 0.05f);
  // Rules out a flat or empty box, which could also lie on the floor point and pass the checks
  // above.
  EXPECT_GT(box.size().y, 0.5f);
  const engine::Texture2D alone = program.Shot();
  const engine::Vector3 at = engine::Camera::GetMain()->WorldToScreenPoint(box.center);
  // A positive z means in front of the camera. It is asserted first because x and y say nothing
  // useful for a point behind it.
  ASSERT_GT(at.z, 0) << "the camera looks at it";
  EXPECT_GT(at.x, 0);
  EXPECT_LT(at.x, alone.GetWidth());
  EXPECT_GT(testing_support::ChangedShare(before, alone, 0, 0, alone.GetWidth(), alone.GetHeight(), 3), 0.3f);

  // An unknown wardrobe leaves the view as it was.
  Furniture* missing = FurnitureData::inst()->CreateFurnitureForCupboard("Нет такого", 1);
  ASSERT_NE(missing, nullptr);
  stage->CreateCupboard(missing);
  // The same pointer as before: the failed request neither removed the wardrobe on show nor put
  // another object in its place.
  EXPECT_EQ(stage->currentRoomObject(), shown);
  program.Play(ClickAt(*FurnitureMenu::inst()->backToRoomButton.Get()), 3);
  EXPECT_FALSE(modes->IsFurnitureViewMode());
}

}  // namespace

}  // namespace app_card_view_road_test_file
