/*
 * Turns room objects into saved records and builds them again. Undo of a create pushes a record
 * onto the command's stack and deletes the object; redo pops it and starts an editor task that
 * waits for the new object before loading the record. A delete takes its record once, in the
 * constructor, and reuses it for each undo. The tasks hold their command weakly, so a shared_ptr
 * must own it: otherwise the new object's handle is not stored and the next deletion finds
 * nothing.
 */
#include "core/commands/CreateCommand.h"

#include <exception>
#include <string>

#include "core/commands/CommandsHandler.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "furniture/FurnitureController.h"
#include "scene/RecordCreation.h"
#include "scene/box/BoxArea.h"
#include "scene/records/BoxObjectData.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

namespace {

const engine::Vector3 kFarAway(100000, 100000, 100000);

RoomObject* RoomObjectOf(engine::SceneObject& go) { return go.GetComponentInChildren<RoomObject>(true); }

FurnitureController* ControllerOf(engine::SceneObject& go) {
  if (RoomObject* ro = RoomObjectOf(go))
    if (FurnitureController* fc = ro->furnitureController.Get()) return fc;
  return go.GetComponentInChildren<FurnitureController>(true);
}

// The editor's re-created object has its model and is registered: its creation is over.
bool Ready(const RoomTestGUI& editor) {
  const RoomObject* ro = editor.CurrentRoomObject.Get();
  if (!ro || !ro->SkinTrs()) return false;
  const std::string name = ro->UniqueName();
  return editor.furnitures.contains(name) || editor.elements.contains(name);
}

constexpr float kRecreateTimeout = 30;  // seconds of game time

// Waits until the editor's re-created object is ready, then restores its saved state; gives up
// (with a warning) when the creation does not end in time.
engine::Task RecreateSelected(std::weak_ptr<CreateCommand> command, engine::Handle<RoomTestGUI> editor,
                              std::shared_ptr<Serialization::BoxObjectData> record) {
  // Started at game time 12, the wait ends after 42. Readiness is tested before the limit, so an
  // object that becomes ready on a late frame is still restored.
  const float until = engine::Time::GetTime() + kRecreateTimeout;
  while (true) {
    // The editor can go away between two frames, so this check precedes its use in each pass.
    if (!editor.Exists()) co_return;
    if (Ready(*editor)) break;
    if (engine::Time::GetTime() > until) {
      engine::Log::Warning("The re-created object was not ready in time; its saved state is not restored");
      co_return;
    }
    co_await engine::NextFrame();
  }
  RoomObject* ro = editor->CurrentRoomObject.Get();
  if (record) ro->Deserialize(*record);
  // If the command was dropped during the wait, the object stays and only the handle is skipped.
  if (auto self = command.lock()) self->createdObject = &ro->GetSceneObject();
}

engine::Task RestoreInArea(std::weak_ptr<DestroyCommand> command, engine::Handle<BoxArea> area,
                           std::shared_ptr<Serialization::BoxObjectData> record) {
  // The record is dereferenced unchecked: RestoreDeletedObject starts this task only when it has
  // one.
  BoxObject* restored = RecordCreation::CreateAndDeserialize(*record, area.Get());
  if (auto self = command.lock(); self && restored) self->destoryedObject = &restored->GetSceneObject();
  co_await engine::NextFrame();
}

}  // namespace

/* CREATE */

CreateCommand::CreateCommand(engine::SceneObject* go) : createdObject(go) {}

void CreateCommand::UnExecute() {
  engine::Log::Info("UnExecute");
  PushObject();
}

// Without the object, the editor or either component nothing is pushed or deleted, so the stack
// gains a record only for an object handed over for deletion.
void CreateCommand::PushObject() {
  engine::SceneObject* go = createdObject.Get();
  RoomTestGUI* editor = RoomTestGUI::inst();
  if (!go || !editor) return;
  RoomObject* ro = RoomObjectOf(*go);
  FurnitureController* fc = ControllerOf(*go);
  if (!ro || !fc) return;
  boxObjectData.push_back({fc->furnitureModel, ro->Serialize()});
  editor->DeleteRoomObject(fc, true);
}

void CreateCommand::Execute() {
  if (boxObjectData.empty()) return;  // before the lock, so that it cannot swallow a later create
  // The member hides the class of the same name, hence the fully qualified type.
  if (::DuduverudIzeriv::CommandsHandler* stack = CommandsHandler.Get()) stack->SetLockCreateCommand(true);
  engine::Log::Info("Execute");
  PopObject();
}

void CreateCommand::PopObject() {
  engine::Log::Info("PopObject");
  RoomTestGUI* editor = RoomTestGUI::inst();
  if (!editor || boxObjectData.empty()) return;
  CreatedObject saved = boxObjectData.back();
  boxObjectData.pop_back();
  engine::Handle<RoomTestGUI> host(editor);
  // The values are passed as parameters, not captured: a coroutine keeps its parameters in its own
  // frame, while captures would die with the temporary lambda at the first suspension.
  editor->StartTask([](std::weak_ptr<CreateCommand> command, engine::Handle<RoomTestGUI> editor,
                       CreatedObject saved) -> engine::Task {
    editor->CreateSimpleOrComplexFurniture(saved.furniture, false);
    co_await RecreateSelected(std::move(command), editor, std::move(saved.boxObjectData));
  }(weak_from_this(), host, std::move(saved)));
}

/* DESTROY */

DestroyCommand::DestroyCommand(engine::SceneObject* objectToDestroy, const engine::Vector3& realPosition) {
  (void)realPosition;  // used only when objects are parked in the container
  SerializeObject(objectToDestroy);
}

// The record is built in a local and stored only when complete, so a failure while reading leaves
// the snapshot empty and HasSnapshot false. A non-null object is destroyed even then.
void DestroyCommand::SerializeObject(engine::SceneObject* objectToDestroy) {
  boxObjectData = DeletedObject{};
  if (!objectToDestroy) return;
  try {
    RoomObject* ro = RoomObjectOf(*objectToDestroy);
    if (!ro) throw std::runtime_error("the deleted object has no room object");
    DeletedObject saved;
    saved.boxObjectData = ro->Serialize();
    if (FurnitureController* fc = ControllerOf(*objectToDestroy)) saved.furniture = fc->furnitureModel;
    saved.parentArea = ro->parentArea;
    boxObjectData = saved;
    // Destruction waits for the end of the frame, so the object is moved away before BooleanUpdate
    // runs. Serialize comes earlier, which keeps the real position in the record.
    objectToDestroy->GetTransform().SetPosition(kFarAway);
    ro->BooleanUpdate();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("DestroyCommand: ") + e.what());
  }
  engine::Object::Destroy(objectToDestroy);
}

void DestroyCommand::RestoreDeletedObject() {
  RoomTestGUI* editor = RoomTestGUI::inst();
  if (!editor || !boxObjectData.boxObjectData || !boxObjectData.parentArea.Exists()) return;
  editor->StartTask(RestoreInArea(weak_from_this(), boxObjectData.parentArea, boxObjectData.boxObjectData));
}

// Does nothing until an undo has stored the restored object's handle.
void DestroyCommand::DeleteDeletedObject() {
  engine::SceneObject* go = destoryedObject.Get();
  RoomTestGUI* editor = RoomTestGUI::inst();
  if (!go || !editor) return;
  if (FurnitureController* fc = ControllerOf(*go)) editor->DeleteRoomObject(fc, true);
}

}  // namespace DuduverudIzeriv
