#pragma once
// ObjectsToSelectMenuBase: what the pointer input asks of the small menu that lists overlapping
// room objects (or the members of a group) next to the pointer, so that one can be chosen. This
// base keeps the menu's state; the panels' ObjectsToSelectMenu draws it. No lifecycle steps.

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class RoomObject;

class ObjectsToSelectMenuBase : public engine::Component {
 public:
  using Objects = std::vector<engine::Handle<RoomObject>>;

  virtual void SetFurnitures(const Objects& objects, std::function<void(RoomObject*)> onSelect,
                             std::function<void()> onHide) {
    objects_ = objects;
    onSelect_ = std::move(onSelect);
    onHide_ = std::move(onHide);
  }
  // The group actions, in this order: ungroup, remove one object, save to a file, save to the store.
  virtual void SetGroupCallbacks(std::function<void()> onGroupObjects, std::function<bool(RoomObject*)> onRemoveObject,
                                 std::function<void()> onSaveToDisk, std::function<void()> onSaveToPlayerPrefs) {
    onUngroup_ = std::move(onGroupObjects);
    onRemoveObject_ = std::move(onRemoveObject);
    onSaveToDisk_ = std::move(onSaveToDisk);
    onSaveToStore_ = std::move(onSaveToPlayerPrefs);
  }
  virtual void SetActiveUngroupObjectsButton(bool active) { ungroupButton_ = active; }
  virtual void ActivateContextMenu(bool active) { contextMenuActive_ = active; }
  virtual void Show() { shown_ = true; }
  virtual void Hide() { shown_ = false; }
  virtual bool IsShown() const { return shown_; }
  virtual void SetPosition(const engine::Vector3& worldPosition) { position_ = worldPosition; }

  const Objects& ListedObjects() const { return objects_; }
  const engine::Vector3& Position() const { return position_; }
  bool UngroupButtonShown() const { return ungroupButton_; }
  bool ContextMenuActive() const { return contextMenuActive_; }
  // What a click on a listed object runs.
  void Choose(RoomObject* object) const {
    if (onSelect_) onSelect_(object);
  }
  void Ungroup() const {
    if (onUngroup_) onUngroup_();
  }

 protected:
  Objects objects_;
  std::function<void(RoomObject*)> onSelect_;
  std::function<void()> onHide_;
  std::function<void()> onUngroup_, onSaveToDisk_, onSaveToStore_;
  std::function<bool(RoomObject*)> onRemoveObject_;
  bool ungroupButton_ = false;
  bool contextMenuActive_ = false;
  bool shown_ = false;
  engine::Vector3 position_;
};

}  // namespace DuduverudIzeriv
