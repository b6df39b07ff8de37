// The milling of a placed piece through the program itself (its start scene, headless, scripted
// input): the settings panel of a piece whose model offers reliefs shows the entry
// "Фрезеровка"; a click on it lists the reliefs in the texture chooser, and the relief clicked
// there goes onto the piece's milled material.
#include <gtest/gtest.h>

#include <string>

#include "catalog/model/registry/FurnitureData.h"
#include "editor/RoomTestGUI.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "materials/TexturesItemsPanel.h"
#include "scene/room/RoomObject.h"
#include "tests/support/start/RoadPieces.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/FurnitureMaterialsPanel.h"
#include "ui/panels/DescriptionMenu.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_milling_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using testing_support::StartSceneFixture;
using testing_support::ClickAt;

// The ids 171, 172 and 173 are the path by which the test looks the piece up again, so they must
// change together with the GetFurniture call. The text says nothing of milling: the reliefs come
// from the model alone.
const char* kCatalog = R"({"catalogName":"Road","catalogs":[{"name":"Прихожие","id":171,"subCatatlogs":[{"name":"Тумбы","id":172,
  "furnitures":[{"name":"Тумба Классика","id":173,"price":8700,"size":{"width":0.8,"height":0.85,"length":0.4}}]}]}]})";

// Fills a 64 by 64 texture with one flat colour. The name matters more than the pixels, since the
// test recognises a relief by it both in the chooser's tiles and on the milled material.
engine::Texture2D* Relief(const char* name, engine::Color colour) {
  engine::Texture2D* relief = engine::Texture2D::Create(64, 64, engine::TextureFormat::RGBA32, false);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) relief->SetPixel(x, y, colour);
  relief->Apply();
  relief->SetName(name);
  return relief;
}

// A chest whose facade material ("Фасад") can be milled with two reliefs.
SceneObject* Model(const std::string& name) {
  SceneObject* model = testing_support::CubeModel(name);
  // This name has to equal the entry in materialsName below and the text searched for at the end
  // of the test. Without a renderer on the model's root the renaming is skipped, and the test then
  // finds no facade.
  if (auto* renderer = model->GetComponent<engine::Renderer>()) renderer->GetMaterial()->SetName("Фасад");
  auto* fc = model->GetComponent<FurnitureController>();
  fc->millingPressets.materialsName = {"Фасад"};
  // The order counts: "Волна" gets index 0 and "Ромб" index 1, which is the id expected after the
  // click and the order expected of the tiles.
  for (auto [reliefName, colour] : {std::pair{"Волна", engine::Color(0.5f, 0.5f, 1, 1)},
                                    std::pair{"Ромб", engine::Color(0.6f, 0.4f, 1, 1)}}) {
    Presets::MillingPreset& m = fc->millingPressets.milling.emplace_back();
    m.texture = Relief(reliefName, colour);
  }
  return model;
}

TEST(MillingRoad, TheMillingEntryListsTheReliefsAndTheOneClickedMillsThePiece) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  FurnitureData* registry = testing_support::MergeCatalogText(kCatalog);
  ASSERT_NE(registry, nullptr);
  Furniture* chest = registry->GetFurniture(171, 172, 173);
  ASSERT_NE(chest, nullptr);
  // The model takes the name of the registry's piece, and the piece has to be left selected,
  // because the settings opened next are those of the selection.
  ASSERT_NE(testing_support::PlaceDelivered(program, *chest, Model(chest->name)), nullptr)
      << "the chest is placed and selected";
  RoomTestGUI* editor = RoomTestGUI::Instance();
  DescriptionMenu* settings = testing_support::ShowSelectedSettings(program);
  ASSERT_NE(settings, nullptr);
  FurnitureMaterialsPanel* looks = settings->furnitureMaterialsPanel.Get();
  ASSERT_NE(looks, nullptr);
  FurnitureMillingPressetItem* entry = looks->millingItem.Get();
  ASSERT_NE(entry, nullptr) << "a piece with reliefs gets the milling entry";
  ASSERT_TRUE(entry->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(entry->title->GetText(), "Фрезеровка");

  program.Play(ClickAt(entry->GetSceneObject()), 3);
  TexturesItemsPanel* chooser = TexturesItemsPanel::inst();
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(chooser->GetSceneObject().ActiveInHierarchy()) << "the entry opens the texture chooser";
  // Compares the whole list, so a missing, extra or reordered tile fails here.
  EXPECT_EQ(chooser->TileNames(), (std::vector<std::string>{"Волна", "Ромб"}));
  // The second relief is clicked on purpose: its id 1 can't be mistaken for the first entry's 0.
  SceneObject* rhomb = chooser->Tile("Ромб");
  ASSERT_NE(rhomb, nullptr);
  program.Play(ClickAt(*rhomb), 3);
  FurnitureController* fc = editor->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  EXPECT_EQ(fc->millingPressets.CurrentMillingId, 1);
  engine::Material* facade = nullptr;
  // Looks through the placed object's renderers rather than the model built above. Empty material
  // slots are skipped, the name may carry other text around "Фасад", and with several matches the
  // last one is checked.
  for (engine::Renderer* r : editor->CurrentRoomObject->GetSceneObject().GetComponentsInChildren<engine::Renderer>(true))
    for (engine::Material* m : r->GetMaterials())
      if (m && m->GetName().find("Фасад") != std::string::npos) facade = m;
  ASSERT_NE(facade, nullptr);
  // Stops the test when there is no relief, as the next line reads the texture's name through this
  // pointer.
  ASSERT_NE(facade->GetTexture("_BumpMap"), nullptr) << "the facade is milled";
  EXPECT_EQ(facade->GetTexture("_BumpMap")->GetName(), "Ромб");
}

}  // namespace

}  // namespace app_milling_road_test_file
