/*
 * Swaps the object in the scene for one built from a stored record. current_ carries the result
 * over, so each undo or redo removes what the previous swap built.
 */
#include "editor/ReplaceKitCommand.h"

#include <utility>

#include "editor/RoomTestGUI.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/RecordCreation.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

ReplaceKitCommand::ReplaceKitCommand(BoxArea* area, std::shared_ptr<Serialization::BoxObjectData> before,
                                     std::shared_ptr<Serialization::BoxObjectData> after, engine::SceneObject* current)
    : area_(area), before_(std::move(before)), after_(std::move(after)), current_(current) {}

void ReplaceKitCommand::Rebuild(const std::shared_ptr<Serialization::BoxObjectData>& record) {
  // Checked before the removal: without a record or a living area the present object stays.
  if (!record || !area_.Exists()) return;
  if (engine::SceneObject* go = current_.Get()) {
    RoomObject* ro = go->GetComponent<RoomObject>();
    FurnitureController* fc = ro ? ro->furnitureController.Get() : nullptr;
    RoomTestGUI* editor = RoomTestGUI::Instance();
    if (editor && fc) {
      editor->DeleteRoomObject(fc, true);
    } else {
      // The move comes before BooleanUpdate, so that update sees the object far away and not where
      // it stood.
      go->GetTransform().SetPosition(engine::Vector3(100000, 100000, 100000));
      if (ro) ro->BooleanUpdate();
      engine::Object::DestroyImmediate(go);
    }
  }
  // Each rebuild reads its own copy: reading may fill in the record.
  BoxObject* rebuilt = RecordCreation::CreateAndDeserialize(*record->Clone(), area_.Get());
  // After a failed rebuild this is null, and the next swap only creates.
  current_ = rebuilt ? &rebuilt->GetSceneObject() : nullptr;
}

}  // namespace DuduverudIzeriv
