// The single-furniture view and the alternatives panel through the program itself (its start
// scene, headless, scripted input): a placed piece viewed alone stands on the showroom floor and
// the picture shows it there; the back button returns it to its place, rotation and parent; the
// replace button of its settings panel lists the other modules of its group, each in a row of its
// own, and a click on one leaves the new module standing where the old one stood.
#include <gtest/gtest.h>

#include <string>

#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "core/app/ProjectManager.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/JsonUtility.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "scene/room/RoomObject.h"
#include "tests/support/start/RoadPieces.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/AlternativesPanel.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/FurnitureInformationForm.h"
#include "ui/catalog/FurnitureManager.h"
#include "ui/catalog/FurnitureMenu.h"
#include "ui/catalog/ObjectIcon.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/SmallLoader.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_furniture_view_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using testing_support::StartSceneFixture;
using testing_support::ClickAt;

const char* kCatalog = R"({"catalogName":"Road","catalogs":[{"name":"Кухни","id":61,"subCatatlogs":[{"name":"Модули","id":62,
  "furnitures":[{"name":"Кухня Прима","id":63,"price":90000,"elementsCatalog":["Прима"]},
                {"name":"Стол Лофт","id":64,"price":12500,"description":"Обеденный стол","size":{"width":1.2,"height":0.75,"length":0.8}}]}]}],
  "elementsCatalog":[{"name":"Прима","furnitureElements":[
    {"name":"Шкаф 400","id":70,"groupName":"Напольные","size":{"width":0.4,"height":0.8,"length":0.6}},
    {"name":"Шкаф 600","id":71,"groupName":"Напольные","size":{"width":0.6,"height":0.8,"length":0.6}}]}]})";

FurnitureElement* Module(FurnitureData& data, const std::string& name) {
  for (ElementCatalog& ec : data.elementsCatalog)
    for (FurnitureElement& e : ec.furnitureElements)
      if (e.name == name) return &e;
  return nullptr;
}

// The start scene with the road's kitchen catalog merged: its two modules, the editor and the modes.
class FurnitureViewRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    registry = testing_support::MergeCatalogText(kCatalog);
    ASSERT_NE(registry, nullptr);
    editor = RoomTestGUI::Instance();
    modes = ProjectManager::Instance();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(modes, nullptr);
    small = Module(*registry, "Шкаф 400");
    wide = Module(*registry, "Шкаф 600");
    ASSERT_NE(small, nullptr);
    ASSERT_NE(wide, nullptr);
  }

  StartSceneFixture program;
  FurnitureData* registry = nullptr;
  RoomTestGUI* editor = nullptr;
  ProjectManager* modes = nullptr;
  FurnitureElement* small = nullptr;
  FurnitureElement* wide = nullptr;
};

TEST_F(FurnitureViewRoad, AViewedPieceStandsAloneAndGoesBackAndTheAlternativesReplaceAModule) {
  for (Furniture* f : {static_cast<Furniture*>(small), static_cast<Furniture*>(wide)})
    BundlesLoader::Instance()->DeliverBundle(f->GetUrl(), testing_support::CubeModel(f->name));

  // Place the module and turn it.
  editor->CreateSimpleOrComplexFurniture(small, false);
  program.Frames(4);
  ASSERT_TRUE(editor->CurrentRoomObject.Exists()) << "the module is placed and selected";
  RoomObject* piece = editor->CurrentRoomObject.Get();
  piece->GetTransform().SetEulerAngles({0, 30, 0});
  program.Frames(2);
  engine::Transform* parent = piece->GetTransform().GetParent();
  const engine::Vector3 where = piece->GetTransform().GetPosition();
  const engine::Vector3 turned = piece->GetTransform().GetEulerAngles();
  const engine::Texture2D room = program.Shot();

  // View it: the piece alone on the showroom floor, the camera on it.
  editor->ViewCurrentFurniture();
  program.Frames(30);
  FurnitureManager* stage = FurnitureManager::inst();
  ASSERT_NE(stage, nullptr);
  EXPECT_TRUE(modes->IsFurnitureViewMode());
  EXPECT_EQ(stage->currentRoomObject(), piece);
  EXPECT_EQ(piece->GetTransform().GetParent(), &stage->GetTransform());
  ASSERT_TRUE(stage->furnitureInviroment.Exists());
  EXPECT_TRUE(stage->furnitureInviroment->ActiveInHierarchy());
  const engine::Vector3 floorSpot = stage->furniturePosition->GetPosition();
  EXPECT_NEAR(piece->GetTransform().GetPosition().x, floorSpot.x, 1e-3);
  EXPECT_NEAR(piece->GetTransform().GetPosition().z, floorSpot.z, 1e-3);
  EXPECT_GT(piece->GetTransform().GetPosition().y, floorSpot.y) << "standing on the floor point";
  const engine::Texture2D alone = program.Shot();
  const int width = alone.GetWidth(), height = alone.GetHeight();
  const engine::Vector3 at = engine::Camera::GetMain()->WorldToScreenPoint(piece->GetTransform().GetPosition());
  ASSERT_GT(at.z, 0) << "the piece is in front of the camera";
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  EXPECT_GT(x, 0);
  EXPECT_LT(x, width);
  EXPECT_GT(y, 0);
  EXPECT_LT(y, height);
  EXPECT_GT(testing_support::ChangedShare(room, alone, 0, 0, width, height, 3), 0.3f)
      << "the room is gone from the picture";
  FurnitureMenu* menu = FurnitureMenu::inst();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->backToRoomButton.Exists());
  ASSERT_TRUE(menu->backToRoomButton->ActiveInHierarchy());

  // Back to the room: where, how turned and under what it stood.
  program.Play(ClickAt(*menu->backToRoomButton.Get()), 3);
  EXPECT_FALSE(modes->IsFurnitureViewMode());
  EXPECT_FALSE(stage->furnitureInviroment->ActiveInHierarchy());
  EXPECT_EQ(piece->GetTransform().GetParent(), parent);
  const engine::Vector3 back = piece->GetTransform().GetPosition();
  EXPECT_NEAR(back.x, where.x, 1e-3);
  EXPECT_NEAR(back.y, where.y, 1e-3);
  EXPECT_NEAR(back.z, where.z, 1e-3);
  EXPECT_NEAR(piece->GetTransform().GetEulerAngles().y, turned.y, 0.05f);

  // Its settings panel's replace button lists the modules of its group; one click replaces it.
  editor->SelectRoomObject(piece);
  program.Frames(3);
  DescriptionMenu* settings = DescriptionMenu::inst();
  ASSERT_NE(settings, nullptr);
  if (!settings->IsShown()) editor->ShowSettings();  // the F2 shortcut's action
  program.Frames(3);
  ASSERT_TRUE(settings->IsShown());
  ASSERT_TRUE(settings->objectIcon.Exists());
  ASSERT_TRUE(settings->objectIcon->replaceButton.Exists());
  ASSERT_TRUE(settings->objectIcon->replaceButton->ActiveInHierarchy())
      << "a module offers its group; icon " << settings->objectIcon->GetSceneObject().ActiveSelf() << " replace "
      << settings->objectIcon->replaceButton->ActiveSelf() << " shown " << settings->IsShown() << " model "
      << (editor->currentFurnitureController.Exists() && editor->currentFurnitureController->furnitureModel
              ? editor->currentFurnitureController->furnitureModel->name
              : "-")
      << " element " << (settings->objectIcon->furnitureElement != nullptr);
  program.Play(ClickAt(*settings->objectIcon->replaceButton.Get()), 3);
  AlternativesPanel* alternatives = AlternativesPanel::inst();
  ASSERT_NE(alternatives, nullptr);
  ASSERT_TRUE(alternatives->GetSceneObject().ActiveInHierarchy()) << "the panel is the right slot's";
  const std::vector<AlternativeItem*> entries = alternatives->Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->title->GetText(), "Шкаф 400");
  EXPECT_EQ(entries[1]->title->GetText(), "Шкаф 600");
  // Each in a row of its own, the second under the first, and nothing of the screen over it (the
  // camera menu hangs over the panels of the right edge, above them).
  const engine::Rect first = engine::ui::RectTransform::Of(entries[0]->GetSceneObject())->GetScreenRect();
  const engine::Rect second = engine::ui::RectTransform::Of(entries[1]->GetSceneObject())->GetScreenRect();
  EXPECT_LE(second.yMax(), first.yMin() + 0.5f) << "the second entry under the first";
  {
    const auto hits = engine::ui::EventSystem::RaycastAll(testing_support::Centre(entries[1]->GetSceneObject()));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->GetComponentInParent<AlternativeItem>(), entries[1])
        << "the press lands on " << hits.front().gameObject->GetName();
  }
  program.Play(ClickAt(entries[1]->GetSceneObject()), 10);
  FurnitureController* fc = editor->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  ASSERT_NE(fc->furnitureModel, nullptr);
  EXPECT_EQ(fc->furnitureModel->name, "Шкаф 600") << "the new module is selected";
  ASSERT_TRUE(editor->CurrentRoomObject.Exists());
  const engine::Vector3 now = editor->CurrentRoomObject->GetTransform().GetPosition();
  // Where the old one stood (the editor fits the wider module against what stands beside it).
  EXPECT_LT((engine::Vector3(now.x, 0, now.z) - engine::Vector3(where.x, 0, where.z)).Magnitude(), 2.0f);
  EXPECT_TRUE(alternatives->GetSceneObject().ActiveInHierarchy()) << "the panel stays open";
}

// In the view, a catalog choice whose model cannot be had leaves the shown piece as it is and takes
// the loader away.
TEST_F(FurnitureViewRoad, AChoiceWhoseModelFailsLeavesTheViewAsItWasAndHidesTheLoader) {
  BundlesLoader::Instance()->DeliverBundle(small->GetUrl(), testing_support::CubeModel(small->name));
  editor->CreateSimpleOrComplexFurniture(small, false);
  program.Frames(4);
  RoomObject* piece = editor->CurrentRoomObject.Get();
  ASSERT_NE(piece, nullptr);
  editor->ViewCurrentFurniture();
  program.Frames(10);
  ASSERT_TRUE(modes->IsFurnitureViewMode());
  FurnitureManager* stage = FurnitureManager::inst();
  ASSERT_NE(stage, nullptr);
  ASSERT_EQ(stage->currentRoomObject(), piece);
  const engine::Vector3 shownAt = piece->GetTransform().GetPosition();

  // The wide module is chosen in the view; its model fails.
  modes->SelectFurniture(wide);
  program.Frames(2);
  BundlesLoader::Instance()->FailBundle(wide->GetUrl(), "no such bundle");
  program.Frames(5);
  EXPECT_FALSE(SmallLoader::IsShowen()) << "the loader goes";
  EXPECT_TRUE(modes->IsFurnitureViewMode());
  EXPECT_EQ(stage->currentRoomObject(), piece) << "the piece shown before stays";
  EXPECT_EQ(piece->GetTransform().GetParent(), &stage->GetTransform());
  EXPECT_LT((piece->GetTransform().GetPosition() - shownAt).Magnitude(), 1e-3f);
  EXPECT_TRUE(stage->furnitureInviroment->ActiveInHierarchy());
}

}  // namespace

}  // namespace app_furniture_view_road_test_file
