#include <gtest/gtest.h>

#include "catalog/model/Furniture.h"
#include "content/BundlesLoader.h"
#include "core/commands/ChangeMaterialCommand.h"
#include "core/commands/ChangeRoomObjectCommand.h"
#include "core/commands/CommandsHandler.h"
#include "core/commands/CreateCommand.h"
#include "core/undo/EntitiesManager.h"
#include "core/commands/MoveCommand.h"
#include "editor/RoomTestGUI.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"
#include "plan/PlanManager.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/records/RoomObjectData.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::LogType;
using engine::Object;
using engine::SceneObject;
using engine::Vector3;
using testing_support::LogCapture;

class ObjectCommandsTest : public ::testing::Test {
 protected:
  ObjectCommandsTest() {
    SceneObject* planObject = SceneObject::Create("Plan");
    plan = planObject->AddComponent<PlanManager>();
    area = planObject->AddComponent<PlanArea>();
    plan->planArea = area;
    editor = SceneObject::Create("Editor")->AddComponent<RoomTestGUI>();
    editor->roomManager = plan;
    stack = SceneObject::Create("Commands")->AddComponent<CommandsHandler>();
    chair.name = "Стул";
    world.Step(0.02f);
  }

  // Creates the chair through the editor and lets it become ready (selected and recorded).
  RoomObject* CreateChair() {
    editor->CreateSimpleOrComplexFurniture(&chair, false);
    // Its model: a 1 m cube without a collider, far from the room.
    SceneObject* model = engine::Primitive::Create(engine::PrimitiveType::Cube);
    Object::DestroyImmediate(model->GetComponent<engine::Collider>());
    model->GetTransform().SetPosition(Vector3(500, 500, 500));
    BundlesLoader::Instance()->DeliverBundle(chair.GetUrl(), model);
    world.Step(0.02f);
    world.Step(0.02f);
    return editor->CurrentRoomObject.Get();
  }

  engine::World world;
  LogCapture log;
  PlanManager* plan;
  PlanArea* area;
  RoomTestGUI* editor;
  CommandsHandler* stack;
  Furniture chair;
};

TEST_F(ObjectCommandsTest, MoveRotateScaleUndoAndRedoAndIgnoreADestroyedTarget) {
  RoomObject* ro = CreateChair();
  ASSERT_NE(ro, nullptr);
  ro->SetWorldPosition(Vector3(1, 0, 2));
  auto move = stack->MoveCommand(Vector3(0, 0, 0), Vector3(1, 0, 2), ro);
  ro->UpdateRotation(Vector3(0, 30, 0));
  auto rotate = stack->RotateCommand(Vector3(0, 0, 0), Vector3(0, 0, 0), ro);  // gesture start
  stack->UpdateLastRotateCommand(Vector3(0, 30, 0));                          // gesture end
  ro->SetScaleAndUpdateMetrics(Vector3(2, 2, 2));
  stack->ScaleCommand(Vector3(1, 1, 1), Vector3(2, 2, 2), ro);

  stack->Undo();
  stack->Undo();
  stack->Undo();
  EXPECT_EQ(ro->Size(), Vector3(1, 1, 1));
  EXPECT_EQ(ro->currentRotation, Vector3(0, 0, 0));
  EXPECT_EQ(ro->CurrentPostion(), Vector3(0, 0, 0));
  stack->Redo();
  stack->Redo();
  EXPECT_EQ(ro->CurrentPostion(), Vector3(1, 0, 2));
  EXPECT_EQ(ro->currentRotation, Vector3(0, 30, 0));

  Object::DestroyImmediate(&ro->GetSceneObject());
  move->UnExecute();
  rotate->Execute();
  stack->Undo();
  stack->Redo();  // nothing throws, nothing happens
}

TEST_F(ObjectCommandsTest, CreateUndoRedoUndoRecordsNoExtraCreateCommand) {
  RoomObject* ro = CreateChair();
  ASSERT_NE(ro, nullptr);
  ASSERT_EQ(stack->commands.size(), 1u);
  ro->SetWorldPosition(Vector3(3, 0, 1));
  ro->SetScaleAndUpdateMetrics(Vector3(1.5f, 1, 1));

  stack->Undo();
  EXPECT_TRUE(log.Has(LogType::Log, "UnExecute"));
  EXPECT_EQ(area->BoxObjects().size(), 0u);  // the object was destroyed at once
  EXPECT_FALSE(editor->CurrentRoomObject.Exists());

  stack->Redo();
  EXPECT_TRUE(log.Has(LogType::Log, "Execute"));
  EXPECT_TRUE(log.Has(LogType::Log, "PopObject"));
  world.Step(0.02f);  // the editor makes the object ready
  world.Step(0.02f);  // the command restores its saved state
  RoomObject* again = editor->CurrentRoomObject.Get();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, ro);
  EXPECT_EQ(again->CurrentPostion(), Vector3(3, 0, 1));
  EXPECT_EQ(again->Size(), Vector3(1.5f, 1, 1));
  EXPECT_EQ(again->furnitureController->furnitureModel, &chair);
  EXPECT_EQ(stack->commands.size(), 1u);
  EXPECT_FALSE(stack->LockCreateCommand());

  stack->Undo();
  EXPECT_EQ(area->BoxObjects().size(), 0u);
  // A later genuine create is recorded.
  stack->Redo();
  world.StepFrames(2, 0.02f);
  CreateChair();
  EXPECT_EQ(stack->commands.size(), 2u);
}

TEST_F(ObjectCommandsTest, RedoOfACreateWithoutSnapshotDoesNothingAndLeavesNoLock) {
  RoomObject* ro = CreateChair();
  ASSERT_NE(ro, nullptr);
  stack->Redo();  // at the top: nothing
  auto& create = static_cast<CreateCommand&>(*stack->commands[0]);
  create.Execute();
  EXPECT_FALSE(stack->LockCreateCommand());
  EXPECT_FALSE(log.Has(LogType::Log, "PopObject"));
}

TEST_F(ObjectCommandsTest, DeleteThenUndoRestoresTheObjectWithItsEntityIdAndRedoDeletesAgain) {
  RoomObject* ro = CreateChair();
  ASSERT_NE(ro, nullptr);
  ro->SetWorldPosition(Vector3(2, 0, 2));
  const engine::Guid id = ro->m_objectId;
  editor->DeleteRoomObject(ro->furnitureController.Get(), false);
  ASSERT_EQ(stack->commands.size(), 2u);
  world.Step(0.02f);  // the deferred destroy
  EXPECT_FALSE(EntitiesManager::ContainsID(id));

  stack->Undo();
  RoomObject* restored = EntitiesManager::GetObject<RoomObject>(id);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->CurrentPostion(), Vector3(2, 0, 2));
  EXPECT_EQ(restored->parentArea.Get(), area);
  world.Step(0.02f);

  stack->Redo();
  EXPECT_EQ(EntitiesManager::GetObject<RoomObject>(id), nullptr);
  stack->Undo();
  EXPECT_NE(EntitiesManager::GetObject<RoomObject>(id), nullptr);

  // Creating another object right afterwards is a new create command.
  CreateChair();
  EXPECT_EQ(stack->commands.size(), 2u);  // the delete was undone and gets discarded
  EXPECT_TRUE(dynamic_cast<CreateCommand*>(stack->commands.back().get()));
}

TEST_F(ObjectCommandsTest, DeleteWithoutSnapshotStillDeletesButRecordsNothing) {
  engine::Handle<SceneObject> bare(SceneObject::Create("NotARoomObject"));
  stack->DestroyCommand(bare.Get(), Vector3());
  EXPECT_TRUE(stack->commands.empty());
  EXPECT_TRUE(log.Has(LogType::Error, "cannot be undone"));
  world.Step(0.02f);
  EXPECT_FALSE(bare.Exists());
}

TEST_F(ObjectCommandsTest, DeleteUndoWithTheAreaGoneRestoresNothing) {
  RoomObject* ro = CreateChair();
  editor->DeleteRoomObject(ro->furnitureController.Get(), false);
  world.Step(0.02f);
  auto& destroy = static_cast<DestroyCommand&>(*stack->commands.back());
  Object::DestroyImmediate(&area->GetSceneObject());
  stack->Undo();
  EXPECT_FALSE(destroy.destoryedObject.Exists());
}

TEST_F(ObjectCommandsTest, RoomObjectChangeRestoresStartAndEndRecordsWithPresetsCleared) {
  RoomObject* ro = CreateChair();
  ro->furnitureController->materialPresets.resize(2);
  ro->UpdateRotation(Vector3(0, 10, 0));
  auto change = stack->ChangeRoomObjectCommand(ro);
  ro->UpdateRotation(Vector3(0, 20, 0));
  change->SerializeEndRoomObject();
  ro->UpdateRotation(Vector3(0, 99, 0));  // changed again afterwards
  for (Presets::MaterialPreset& p : ro->furnitureController->materialPresets) {
    p.SetCurrentTextureName("дуб");
    p.CurrentColor = engine::Color(1, 1, 1, 1);
  }

  stack->Undo();
  EXPECT_EQ(ro->currentRotation, Vector3(0, 10, 0));
  for (const Presets::MaterialPreset& p : ro->furnitureController->materialPresets) {
    EXPECT_EQ(p.CurrentTextureName(), "");
    EXPECT_EQ(p.CurrentColor, engine::Color(0, 0, 0, 0));
  }
  stack->Redo();
  EXPECT_EQ(ro->currentRotation, Vector3(0, 20, 0));
  EXPECT_TRUE(std::dynamic_pointer_cast<Serialization::RoomObjectData>(change->boxObjectDataStart));
}

TEST_F(ObjectCommandsTest, MaterialCommandTogglesBetweenSavedAndCancelledProperties) {
  MaterialContainer mc;
  mc.metallic = 0.1f;
  stack->ChangeMaterialCommand(&mc);
  mc.metallic = 0.7f;
  stack->Redo();  // nothing before the first undo
  stack->commands[0]->Execute();
  EXPECT_FLOAT_EQ(mc.metallic, 0.7f);
  stack->Undo();
  EXPECT_FLOAT_EQ(mc.metallic, 0.1f);
  stack->Redo();
  EXPECT_FLOAT_EQ(mc.metallic, 0.7f);
  stack->Undo();
  EXPECT_FLOAT_EQ(mc.metallic, 0.1f);
}

TEST_F(ObjectCommandsTest, TextureAndPropertiesCommandsAndAbsentTargets) {
  TextureContainer oak("oak"), pine("pine");
  oak.texture = &oak;  // any live object stands for a loaded texture
  pine.texture = &pine;
  MaterialContainer mc;
  mc.SetTextureContainer(&oak, false);
  auto texture = stack->ChangetTextureCommand(&mc, &pine, true);
  mc.SetTextureContainer(&pine, true);
  stack->Undo();
  EXPECT_EQ(mc.textureContainer.Get(), &oak);
  stack->Redo();
  EXPECT_EQ(mc.textureContainer.Get(), &pine);

  auto absent = stack->ChangetTextureCommand(nullptr, &pine, false);
  absent->Execute();
  absent->UnExecute();
  EXPECT_TRUE(absent->materialContainer.IsNull());

  mc.ToJson();  // captured state before the edit
  mc.smoothness = 0.5f;
  stack->ChangePropertiesCommand(&mc);
  mc.smoothness = 0.9f;
  stack->Undo();
  EXPECT_FLOAT_EQ(mc.smoothness, 0.0f);
  stack->Redo();
  EXPECT_FLOAT_EQ(mc.smoothness, 0.5f);

  {
    auto gone = std::make_unique<MaterialContainer>();
    stack->ChangeMaterialCommand(gone.get());
  }
  stack->Undo();  // container destroyed: nothing happens
}

}  // namespace
