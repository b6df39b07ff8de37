// The side panel's transformation slider through the program itself (its start scene, headless):
// the demo pack's extending table, its bundle as the demo factory writes it, is placed and its
// settings opened; «Расположение» holds «Трансформация», whose slider set to 1 slides the leaf out
// and refits the table's box to the longer shape a moment later, and set back to 0 slides it in.
// A piece without a transformation has no such section. A line of a set's «Состав» shows its
// module in the side panel, which selects it in the room and brings the camera's target to it.
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

#include "catalog/model/Furniture.h"
#include "content/BundlesLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/render/AssetBundle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/ObjectTransformation.h"
#include "scene/room/RoomObject.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackExtendingTable.h"
#include "ui/catalog/PanelObjectsGroups.h"
#include "ui/panels/DescriptionMenu.h"
#include "views/RoomCamera.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_transformation_slider_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using testing_support::StartSceneFixture;

// The extending table's model as the program reads it from the demo pack's bundle.
SceneObject* TableModel(std::string& error) {
  const std::string bytes = demo_factory::ExtendingTableBundle();
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "df-extending-table_android", &error);
  if (!bundle) return nullptr;
  auto* model = dynamic_cast<SceneObject*>(bundle->LoadAllAssets().at(0));
  if (!model) error = "the bundle holds no model";
  return model;
}

DescriptionMenu* OpenPlacementTab(StartSceneFixture& program, RoomTestGUI& editor) {
  editor.SetContextMenu();
  program.Frames(15);
  if (!editor.ClickContextMenuButton(CircleButtons::Settings)) return nullptr;
  program.Frames(6);  // the tabs are filtered a frame after the panel filled them
  DescriptionMenu* side = DescriptionMenu::inst();
  if (!side || !side->panelObjectsGroups.Exists()) return nullptr;
  for (std::size_t i = 0; i < side->panelObjectsGroups->panelGroups.size(); ++i)
    if (side->panelObjectsGroups->panelGroups[i].groupName == "Расположение")
      side->panelObjectsGroups->SelectGroup(static_cast<int>(i));  // the tab's click
  program.Frames(3);
  return side;
}

TEST(TransformationSliderRoad, TheSliderSlidesTheTablesLeafOutAndInAndTheTablesBoxFollows) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  Furniture table(demo_factory::kExtendingTableName, Size());
  editor->CreateSimpleOrComplexFurniture(&table, false);
  program.Frames(1);
  std::string error;
  SceneObject* model = TableModel(error);
  ASSERT_NE(model, nullptr) << error;
  BundlesLoader::Instance()->DeliverBundle(table.GetUrl(), model);
  program.Frames(3);
  ASSERT_TRUE(editor->CurrentRoomObject.Exists()) << "the table is placed and selected";
  FurnitureController* fc = editor->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  engine::Transform* leaf =
      UtilsHierarchy::FindChildWithNameRecursively(&fc->GetTransform(), demo_factory::kExtendingTableLeaf);
  ASSERT_NE(leaf, nullptr) << "the placed copy's leaf";
  auto* transformation = fc->GetSceneObject().GetComponentInChildren<ObjectTransformation>();
  ASSERT_NE(transformation, nullptr) << "the placed copy's transformation";
  const float inZ = leaf->GetLocalPosition().z;
  RoomObject* ro = editor->CurrentRoomObject.Get();
  ASSERT_NE(ro, nullptr);
  const float depthIn = ro->Size().z;

  DescriptionMenu* side = OpenPlacementTab(program, *editor);
  ASSERT_NE(side, nullptr);
  ASSERT_TRUE(side->objectTranformation.Exists() && side->objectTranformation->ActiveInHierarchy())
      << "a transformable piece has the transformation section";
  ASSERT_TRUE(side->objectTranformationSlider.Exists());
  EXPECT_FLOAT_EQ(side->objectTranformationSlider->GetValue(), 0);

  side->objectTranformationSlider->SetValue(1);  // the slider dragged to its right end
  program.Frames(2);
  EXPECT_GT(leaf->GetLocalPosition().z, inZ + 0.4f) << "the leaf out at the front";
  EXPECT_FLOAT_EQ(transformation->ObjectTrasformationValue, 1);
  program.Frames(20);  // the refit waits 0.1 s
  EXPECT_GT(ro->Size().z, depthIn + 0.3f) << "the table's box takes in the leaf";

  side->objectTranformationSlider->SetValue(0);
  program.Frames(20);
  EXPECT_NEAR(leaf->GetLocalPosition().z, inZ, 1e-3f) << "the leaf in again";
  EXPECT_NEAR(ro->Size().z, depthIn, 0.01f) << "and the box as it was";
}

TEST(TransformationSliderRoad, APieceWithoutATransformationHasNoSlider) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  Furniture box("Тумба", Size());
  editor->CreateSimpleOrComplexFurniture(&box, false);
  program.Frames(1);
  SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  model->SetName("Тумба");
  model->AddComponent<FurnitureController>();
  BundlesLoader::Instance()->DeliverBundle(box.GetUrl(), model);
  program.Frames(3);
  ASSERT_TRUE(editor->CurrentRoomObject.Exists());
  DescriptionMenu* side = OpenPlacementTab(program, *editor);
  ASSERT_NE(side, nullptr);
  ASSERT_TRUE(side->objectTranformation.Exists());
  EXPECT_FALSE(side->objectTranformation->ActiveSelf()) << "no transformation section";
  side->UpdateObjectTransformation(1);  // and nothing to move
  program.Frames(2);
}

// A box piece of `name` placed from its card and arrived: its room object.
RoomObject* PlaceBox(StartSceneFixture& program, RoomTestGUI& editor, Furniture& item) {
  editor.CreateSimpleOrComplexFurniture(&item, false);
  program.Frames(1);
  SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  model->SetName(item.name);
  model->AddComponent<FurnitureController>();
  BundlesLoader::Instance()->DeliverBundle(item.GetUrl(), model);
  program.Frames(3);
  return editor.CurrentRoomObject.Get();
}

TEST(TransformationSliderRoad, ThePanelSelectsThePieceItShowsAndBringsTheCameraToIt) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  Furniture first("Тумба", Size()), second("Полка", Size());
  RoomObject* a = PlaceBox(program, *editor, first);
  ASSERT_NE(a, nullptr);
  a->GetTransform().SetPosition({-2, 0, -1.5f});
  RoomObject* b = PlaceBox(program, *editor, second);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(a, b);
  b->GetTransform().SetPosition({1.5f, 0, 1});
  program.Frames(2);
  ASSERT_EQ(editor->CurrentRoomObject.Get(), b) << "the second piece is the selection";
  DescriptionMenu* side = DescriptionMenu::inst();
  ASSERT_NE(side, nullptr);
  // The panel shows the first piece (as a line of a set's «Состав» has it) and selects it.
  FurnitureController* shown = a->furnitureController.Get();
  ASSERT_NE(shown, nullptr);
  side->SetDescription(shown->furnitureModel, shown);
  side->SelectAndFocusModule();
  program.Frames(90);  // the camera's target moves there over a moment
  EXPECT_EQ(editor->CurrentRoomObject.Get(), a) << "the shown piece is selected";
  EXPECT_EQ(side->currentFurnitureController.Get(), shown) << "and the panel still shows it";
  RoomCamera* camera = RoomCamera::inst();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(camera->target.Exists());
  const engine::Vector3 at = camera->target->GetPosition(), piece = a->GetTransform().GetPosition();
  EXPECT_LT(std::hypot(at.x - piece.x, at.z - piece.z), 0.05f) << "the camera's target on the piece";
}

}  // namespace

}  // namespace app_transformation_slider_road_test_file
