#include "editor/RoomTestGUI.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/base/Provider.h"
#include "core/undo/IObjectCommands.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanManager.h"
#include "editor/IProjectTitle.h"
#include "scene/box/BoxArea.h"

namespace DuduverudIzeriv {

namespace {

const engine::Vector3 kFarAway(100000, 100000, 100000);

// The new object is ready one frame after its creation; then it is selected and recorded.
engine::Task SelectWhenReady(engine::Handle<RoomTestGUI> editor, engine::Handle<RoomObject> created) {
  co_await engine::NextFrame();
  if (!editor.Exists() || !created.Exists()) co_return;
  editor->SelectRoomObject(created.Get());
  if (IObjectCommands* stack = Provider<IObjectCommands>::Get()) stack->CreateCommand(&created->GetSceneObject());
}

}  // namespace

BoxArea* RoomTestGUI::CurrentArea() const {
  RoomManager* manager = roomManager.Get();
  if (!manager) return nullptr;
  if (auto* plan = dynamic_cast<PlanManager*>(manager)) return plan->Room();
  return manager->GetComponentInChildren<BoxArea>(true);
}

void RoomTestGUI::CreateSimpleOrComplexFurniture(const Furniture* furniture, bool move) {
  ResetCurrentSelection();
  moveNewObject_ = move;
  try {
    if (!furniture) throw std::invalid_argument("no catalog item");
    BoxArea* area = CurrentArea();
    if (!area) throw std::runtime_error("no room to place the object in");
    RoomObject* created = area->CreateNewRoomObject();
    created->GetSceneObject().SetName(furniture->name);
    if (FurnitureController* fc = created->furnitureController.Get())
      fc->furnitureModel = const_cast<Furniture*>(furniture);  // catalog items are owned by the registry
    StartTask(SelectWhenReady(engine::Handle<RoomTestGUI>(this), engine::Handle<RoomObject>(created)));
  } catch (const std::exception& e) {
    const std::string type = furniture ? std::to_string(static_cast<int>(furniture->type)) : std::string();
    engine::Log::Error("Furniture erro " + type + "\n" + e.what());
  }
}

void RoomTestGUI::SelectAndShowSettings(FurnitureController* fc) {
  if (!fc) return;
  currentFurnitureController = fc;
  CurrentRoomObject = fc->roomObject;
  ShowSettings();
}

void RoomTestGUI::DeleteRoomObject(FurnitureController* fc, bool force) {
  if (!fc || !engine::Handle<FurnitureController>(fc).Exists()) return;
  RoomObject* ro = fc->GetComponentInParent<RoomObject>(true);
  engine::SceneObject& go = ro ? ro->GetSceneObject() : fc->GetSceneObject();
  if (ro && CurrentRoomObject == ro) ResetCurrentSelection();
  IObjectCommands* stack = Provider<IObjectCommands>::Get();
  if (!force && stack) {
    stack->DestroyCommand(&go, go.GetTransform().GetPosition());
    return;
  }
  go.GetTransform().SetPosition(kFarAway);
  if (ro) ro->BooleanUpdate();
  engine::Object::DestroyImmediate(&go);
}

std::string RoomTestGUI::SaveRoom(bool isAutoSave) {
  if (!IsEnabled() || !roomManager.Exists()) return {};
  auto* plan = dynamic_cast<PlanManager*>(roomManager.Get());
  if (!plan) return {};
  const IProjectTitle* title = Provider<IProjectTitle>::Get();
  const std::string name = title ? title->GetName() : std::string();
  if (name.empty()) return {};
  plan->SaveCurrentRoomToPlayersPrefs(name, true, isAutoSave, 256, 256);
  return name;
}

}  // namespace DuduverudIzeriv
