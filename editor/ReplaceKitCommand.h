#pragma once
// ReplaceKitCommand: a kit replaced by another kit, or a placed wardrobe by the one its
// constructor kept, as one undoable change. It keeps the records of the object before and after
// (a kit's modules included) and the area it stands in; undo and redo each take the object now in
// the scene out at once and rebuild it from the other record.

#include <memory>

#include "core/undo/ICommnad.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "scene/box/BoxArea.h"
#include "scene/records/BoxObjectData.h"

namespace DuduverudIzeriv {

class ReplaceKitCommand : public ICommnad {
 public:
  ReplaceKitCommand(BoxArea* area, std::shared_ptr<Serialization::BoxObjectData> before,
                    std::shared_ptr<Serialization::BoxObjectData> after, engine::SceneObject* current);
  // Redo: the new kit comes back.
  void Execute() override { Rebuild(after_); }
  // Undo: the old kit and its modules come back.
  void UnExecute() override { Rebuild(before_); }
  engine::SceneObject* Current() const { return current_.Get(); }

 private:
  void Rebuild(const std::shared_ptr<Serialization::BoxObjectData>& record);

  engine::Handle<BoxArea> area_;
  std::shared_ptr<Serialization::BoxObjectData> before_, after_;
  engine::Handle<engine::SceneObject> current_;
};

}  // namespace DuduverudIzeriv
