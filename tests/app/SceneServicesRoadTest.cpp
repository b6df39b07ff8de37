// The scene's own services in the program itself (its start scene, headless): the start scene
// holds the default-texture table that material containers ask, and the material controller that
// turns a burst of material edits into one undoable change on the program's command stack (Ctrl+Z
// takes it back as one step); a furniture model whose bundle carries a square calculator, a glow
// animation, a particles animation and a position helper is read with them by the readers the
// start scene registers, and the placed piece's furniture component measures with its calculator;
// a part model that is a room object of its own gets it through the start scene's factory.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/base/Provider.h"
#include "core/commands/CommandsHandler.h"
#include "editor/RoomTestGUI.h"
#include "engine/physics/Primitive.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/MaterialAnimation.h"
#include "furniture/animation/ObjectAnimationPositionHelper.h"
#include "furniture/animation/ParticlesAnimation.h"
#include "furniture/parts/IPartModelServices.h"
#include "scene/objects/AttachedRoomObject.h"
#include "scene/room/RoomArea.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/materials/MaterialController.h"
#include "scene/materials/SquareCalculator.h"
#include "scene/materials/TexturePreparer.h"
#include "tests/support/GlbWriter.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_scene_services_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

TEST(SceneServicesRoad, TheStartSceneHoldsTheDefaultTexturesAndGroupsABurstOfMaterialEditsIntoOneUndoableChange) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(2);

  TexturePreparer* preparer = TexturePreparer::inst();
  ASSERT_NE(preparer, nullptr) << "the start scene's default-texture table";
  EXPECT_EQ(TexturePreparer::GetDefaultTexture("Дуб"), "") << "an empty table has no default";
  preparer->defaultTextures.push_back({"Дуб", "textures/oak.png"});
  EXPECT_EQ(TexturePreparer::GetDefaultTexture("Дуб"), "textures/oak.png");
  EXPECT_EQ(TexturePreparer::GetDefaultTexture("дуб"), "") << "the name is matched exactly";
  preparer->defaultTextures.clear();

  MaterialController* controller = MaterialController::inst();
  ASSERT_NE(controller, nullptr) << "the start scene's material controller";
  CommandsHandler* commands = CommandsHandler::Instance();
  ASSERT_NE(commands, nullptr);
  commands->ClearCommands();
  engine::Material* paint = engine::Material::Create(engine::Shader::Find("Standard"));
  MaterialContainer container(paint);
  // Three edits a tenth of a second apart: one change once the burst has settled.
  for (const engine::Color& colour : {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1), engine::Color(0, 0, 1, 1)}) {
    container.SetColor(colour, false);
    controller->ChangeMaterial(&container);
    program.Frames(6);
    EXPECT_TRUE(commands->commands.empty()) << "nothing recorded while the edits go on";
  }
  program.Frames(30);
  ASSERT_EQ(commands->commands.size(), 1u) << "the burst is one undoable change";
  program.Frames(60);
  EXPECT_EQ(commands->commands.size(), 1u) << "and only one";
  commands->Undo();
  EXPECT_EQ(commands->currentCommandNumber, 0) << "Ctrl+Z takes the burst back as one step";
  commands->ClearCommands();
}

// A cupboard module as its bundle holds it: a body plank and a door with a light behind it.
engine::AssetBundle* LoadModule(std::string& error) {
  testing_support::GlbWriter glb;
  const int root = glb.AddGroup("Шкаф");
  testing_support::GlbBox body;
  body.node = "Корпус";
  body.material = "Корпус";
  body.size[0] = 0.6f, body.size[1] = 0.018f, body.size[2] = 0.4f;
  glb.AddBox(body, 0, root);
  testing_support::GlbBox light;
  light.node = "Подсветка";
  light.material = "Лампа";
  light.size[0] = 0.05f, light.size[1] = 0.05f, light.size[2] = 0.05f;
  glb.AddBox(light, 0, root);
  glb.AddComponent(root, "DuduverudIzeriv.SquareCalculator", "{}");
  glb.AddComponent(root, "DuduverudIzeriv.MaterialAnimation",
                   R"({"targets": [{"target": "Подсветка", "toggleEmission": true}]})");
  glb.AddComponent(root, "DuduverudIzeriv.ParticlesAnimation", "{}");
  glb.AddComponent(root, "DuduverudIzeriv.ObjectAnimationPositionHelper", R"({"targetPosition": "Корпус"})");
  const std::vector<std::uint8_t> bytes = glb.Data();
  return engine::AssetBundle::LoadFromMemory(std::span(bytes.data(), bytes.size()), "services_module_android", &error);
}

TEST(SceneServicesRoad, AModelsSquareCalculatorAndAnimationComponentsAreReadAndThePlacedPieceMeasuresWithIt) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(2);
  std::string error;
  engine::AssetBundle* bundle = LoadModule(error);
  ASSERT_NE(bundle, nullptr) << "the start scene reads every component of the model: " << error;
  auto* model = dynamic_cast<engine::SceneObject*>(bundle->LoadAllAssets().at(0));
  ASSERT_NE(model, nullptr);
  engine::SceneObject* piece = engine::SceneObject::Instantiate(*model);
  auto* calculator = piece->GetComponent<SquareCalculator>();
  ASSERT_NE(calculator, nullptr);
  auto* fc = piece->AddComponent<FurnitureController>();
  EXPECT_EQ(fc->squareCalculator.Get(), calculator) << "the piece's furniture component measures with it";
  std::string name = "none";
  float square = -1;
  calculator->CalculateMaterialsSquare("корпус", name, square);
  EXPECT_EQ(name, "корпус");
  EXPECT_NEAR(square, 0.6f * 0.4f, 1e-4f) << "the body plank's two largest sides";

  auto* glow = piece->GetComponent<MaterialAnimation>();
  ASSERT_NE(glow, nullptr);
  ASSERT_EQ(glow->Targets.size(), 1u);
  EXPECT_EQ(glow->Targets[0].Target.Get(), &piece->GetTransform().Find("Подсветка")->GetSceneObject());
  EXPECT_NE(piece->GetComponent<ParticlesAnimation>(), nullptr);
  auto* helper = piece->GetComponent<ObjectAnimationPositionHelper>();
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->TargetPositionTransform.Get(), piece->GetTransform().Find("Корпус"));
  engine::Object::Destroy(piece);
}

// A replaceable part whose catalog entry makes its model a room object of its own asks the seam
// the start scene hands: the model gets its attached room object in the room, not listed among
// the room's pieces.
TEST(SceneServicesRoad, APartModelGetsItsAttachedRoomObjectInTheRoomThroughTheStartScenesFactory) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(2);
  IAttachedRoomObjectFactory* factory = Provider<IAttachedRoomObjectFactory>::Get();
  ASSERT_NE(factory, nullptr) << "the start scene hands the attached room objects' factory";
  auto* room = dynamic_cast<RoomArea*>(RoomTestGUI::inst()->CurrentArea());
  ASSERT_NE(room, nullptr);
  engine::SceneObject* model = engine::Primitive::Create(engine::PrimitiveType::Cube);
  constexpr int kFloorWallOtherObjects = 1 | 2 | 4;
  auto* made = dynamic_cast<AttachedRoomObject*>(factory->CreateNewAttachedRoomObject(model, kFloorWallOtherObjects));
  ASSERT_NE(made, nullptr) << "an attached room object";
  EXPECT_TRUE(model->GetTransform().IsChildOf(made->GetTransform())) << "around the part's model";
  const std::vector<RoomObject*> listed = room->RoomObjects();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), made), 0) << "not one of the room's pieces";
}

}  // namespace
}  // namespace app_scene_services_road_test_file
