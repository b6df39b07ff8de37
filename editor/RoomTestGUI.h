#pragma once
// RoomTestGUI: the room editor; one scene instance, reached through Singleton. It hosts the
// frame-driven tasks of the create and delete commands. Uses the Singleton creation step.

#include "catalog/model/Furniture.h"
#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "editor/ComplexObjectElementsPanel.h"
#include "editor/SelectionComplexObject.h"
#include "engine/scene/Handle.h"
#include "plan/PlanArea.h"
#include "scene/RoomManager.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

class BoxArea;
class FurnitureController;

class RoomTestGUI : public Singleton<RoomTestGUI> {
 public:
  engine::Handle<RoomManager> roomManager;  // the room manager the editor works on

  // The selected room object; empty when nothing is selected.
  engine::Handle<RoomObject> CurrentRoomObject;
  // The furniture component of the selection; empty when none.
  engine::Handle<FurnitureController> currentFurnitureController;
  // The simple piece edited last; empty when none.
  engine::Handle<FurnitureController> CurrentSimpleFurniturteController;
  // The composite object being edited; empty when none.
  engine::Handle<RoomObject> currentComplexObject;
  engine::Handle<PlanArea::Wall> currentWall;  // the selected wall; empty when none
  // The current multi-selection group; empty when none.
  engine::Handle<SelectionComplexObject> CurrentSelectionCO;
  engine::Handle<ComplexObjectElementsPanel> complexObjectElementsPanel;

  // Clears the selection at once and creates an object of the catalog item in the current room;
  // the object is selected when it is ready (next frame) and a create command is recorded then.
  // `move` makes it follow the pointer. A failure logs "Furniture erro <type>\n<reason>".
  virtual void CreateSimpleOrComplexFurniture(const Furniture* furniture, bool move);
  // With `force`: records nothing, moves the object far away, lets it close its openings and
  // destroys it at once. Without: records a delete command, which deletes it.
  void DeleteRoomObject(FurnitureController* fc, bool force);
  void ResetCurrentSelection() { CurrentRoomObject.Reset(); }
  void SelectRoomObject(RoomObject* obj) { CurrentRoomObject = obj; }
  // Selects the object as the composite object being edited.
  void SelectComplexObject(RoomObject* ro) {
    CurrentRoomObject = ro;
    currentComplexObject = ro;
  }
  // Selects the piece and shows its settings; null does nothing.
  void SelectAndShowSettings(FurnitureController* fc);
  // Shows the side panel and context menu of the current selection.
  virtual void ShowSettings() {}
  // The area new objects go into: the plan area of a plan manager, else the room manager's area.
  BoxArea* CurrentArea() const;
  bool MovesNewObject() const { return moveNewObject_; }
  // Replaces the selected room object by the catalog item.
  virtual void ReplaceObject(const Furniture* furniture) { (void)furniture; }
  // Saves the open project under the title's shown name with a 256 by 256 icon; returns that name,
  // empty when there is no room or the editor is disabled. Throws when the save fails.
  virtual std::string SaveRoom(bool isAutoSave);
  // Removes every room object of the editor's lists.
  virtual void ClearRoomObjects() {}
  // A frame selection was applied to the room's objects, or reset.
  engine::Event<> onSelectObjectsByFrame;
  // Closes the wardrobe constructor opened in the plan (saving it when `save`) and places the
  // wardrobe back.
  virtual void EndEditCupboard(bool save) { (void)save; }
  // Module editing in the plan has ended.
  virtual void EndEditFurnitureModule() {}

 private:
  bool moveNewObject_ = false;
};

}  // namespace DuduverudIzeriv
