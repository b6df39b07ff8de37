#pragma once
// RoomObjectsUI: the split room editor's side of the main screen's panels: the ring of context
// buttons of the selection (and what each button does), the settings panel for an object or a
// wall surface, the transform panel, the elements of a kit, the handle gizmos, the hand-over of
// a kitchen or a wardrobe to its constructor (control comes back when it closes), the
// single-furniture view, the replacement of a kit element and the room's save. The panels
// themselves are the host's (ISplitEditorHost).
//
// Lifecycle: OnCreate takes the siblings and follows the placer's selection; OnStart binds the
// rotation button; OnUpdate refreshes the transform panel and runs the input. While this
// component is disabled (a constructor has the object, or two frames of a kit selection) no
// input is processed.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "editor/CircleButtons.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "scene/room/RoomObjectFwd.h"

namespace DuduverudIzeriv {

class ComplexObject;
class Furniture;
class FurnitureController;
class RotationButton;

namespace RoomConstructor::UIWork {

class RoomObjectsCreator;
class RoomObjectsInput;
class RoomObjectsPlacer;

class RoomObjectsUI : public engine::Component {
 public:
  engine::Handle<RotationButton> rotationButton;
  engine::Handle<RoomObjectsPlacer> roPlacer;
  engine::Handle<RoomObjectsCreator> roCreator;
  engine::Handle<RoomObjectsInput> roInput;

  /* SELECTION */
  void SelectRoomObject(RoomObject* o);
  void ResetCurrentSelection();
  void OnCurrentSelectionChanged(RoomObject* o);

  /* THE RING OF CONTEXT BUTTONS */
  virtual void SetContextMenu();
  // The buttons SetContextMenu shows for the selection (with the two stick-align buttons).
  CircleButtons ContextMenuButtons();
  // What the ring's button of `button` runs; false when the last menu bound nothing to it.
  bool PressContextButton(CircleButtons button);
  void HideContextManu(bool hideTransformPanel);

  /* PANELS */
  virtual void ShowSettings();
  void ShowSettings(RoomObject* roomObject, Furniture* furniture, FurnitureController* fc);
  // A wall, floor or ceiling surface; another selected surface is deselected first.
  void ShowSettings(FurnitureController* wallC);
  void ShowTransformPanel();
  void EnableCustomMoving(bool enable);
  void EnableCustomRotation(bool enable);
  void EnableCustomScale(bool enable);
  void ShowAvailableElementsForComplexObject(Furniture* fur);
  RoomObject* CurrentComplexObject() const { return currentComplexObject.Get(); }
  void CloseCurrentComplexObject();
  // The elements panel closed: a kit left without modules is removed (one undoable destroy).
  void OnCloseElementsPanel();
  // The settings panel was closed by its button.
  void OnHideSettingsByButton();

  /* KITS */
  void SelectComplexObject();

  /* HAND-OVER */
  void EditCurrentFurniture();
  void EndEditCupboard(bool save);
  // The kitchen constructor closed: the editor and the room camera work again.
  void EndEditKitchen();
  void ViewCurrentFurniture();
  // Replaces the selected kit element by `furniture` (another kit element); one undoable destroy
  // of the replaced object.
  engine::TaskHandle ReplaceObject(Furniture* furniture);
  void SaveRoom(bool isAutoSave);

  /* TEMPORARY PLACEMENT OBJECT */
  RoomObject* CreateTemporaryPlacementRoomObject(float width, float height, float length,
                                                 RoomObjectPlacement placement);
  void DestroyTemporaryPlacementRoomObject();

 protected:
  void OnCreate() override;
  void FindSiblings();
  // Siblings added after this component are found here too.
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Bind(CircleButtons button, std::function<void()> action);
  static engine::Task SelectComplexObjectTask(engine::Handle<RoomObjectsUI> self);
  static engine::Task ReplaceTask(engine::Handle<RoomObjectsUI> self, Furniture* furniture);

  engine::Handle<RoomObject> currentComplexObject;
  engine::Handle<RoomObject> temporaryPlacementRoomObject;
  // Copies of wardrobe items made when a wardrobe comes back from its constructor.
  std::vector<std::shared_ptr<Furniture>> savedCopies_;
  std::map<CircleButtons, std::function<void()>> bindings_;
  engine::Subscription selectionSubscription_;
};

}  // namespace RoomConstructor::UIWork
}  // namespace DuduverudIzeriv
