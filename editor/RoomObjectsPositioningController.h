#pragma once
// RoomObjectsPositioningController: the pointer input of the room scene. This part holds the
// picking: rays from the editor camera through the pointer (at most 10000 units) filtered by layer
// masks, the walk through overlapping objects on repeated releases, and the menu that lists
// overlapping objects or a group's members. The owning room object of a hit is the first
// RoomObject on the hit's transform or its parents. Picks run only in frames with a press, a long
// press or a release.
//
// Lifecycle: OnStart fills the missing camera and plan manager; no per-frame step here.

#include <functional>
#include <vector>

#include "editor/ObjectsToSelectMenu.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "plan/PlanManager.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

class AttachedRoomObject;
class FurnitureController;
class RoomObject;

class RoomObjectsPositioningController : public engine::Component {
 public:
  static constexpr float kRayLength = 10000;

  engine::Handle<engine::Camera> cam;        // the main camera at start when not set
  engine::Handle<PlanManager> roomManager;   // the first plan manager at start when not set
  engine::Handle<ObjectsToSelectMenu> objectsToSelectMenu;
  // Touch stand-in for holding Ctrl: clicks add to the multi-selection while set.
  static inline bool multiSelectionMode = false;
  void SwitchMultiselectionMode() { multiSelectionMode = !multiSelectionMode; }
  void ResetMultiselectionMode() { multiSelectionMode = false; }

  // The selection is being dragged / the pointer is over it (the editor copies them each frame).
  bool moving = false;
  bool underObject = false;

  // The objects the overlap menu lists; the walk's "reference passed" mark.
  std::vector<engine::Handle<RoomObject>> currentMultiSelection;
  bool currentRoomObjectRaycasted = false;

  /* MASKS */
  int GetAllLayersMask() const;              // objects, constructing, Default, area bound, Plinth, ComplexObject
  int GetAllLayersMaskWhioutDefault() const;  // objects, constructing, area bound, Plinth
  int GetAllObjectsMask() const;             // objects, Default, Plinth
  int GetAllObjectsMaskWhioutDefault() const;  // objects, Plinth
  int PickMask() const;                      // objects, constructing, Default, ComplexObject
  int ObjectMask() const;                    // objects, constructing
  int SurfaceMask() const;                   // area bound, Plinth

  /* PICKS (through the pointer) */
  engine::Ray PointerRay() const;
  engine::SceneObject* GetObjectByRaycast(int mask) const;
  RoomObject* GetRoomObjectByRaycast(int mask, bool showMetrics) const;
  RoomObject* GetRoomObjectByRaycast(bool showMetrics) const { return GetRoomObjectByRaycast(ObjectMask(), showMetrics); }
  FurnitureController* GetWallObjectByRaycast() const;
  FurnitureController* GetWallsByRaycast() const;
  // The main pick: nearest hit, the selection's own parts, then the walk through overlaps on release.
  RoomObject* GetInsideRoomObjectByRaycast(int mask, bool showMetrics, bool buttonUp);
  // All hits of the mask; with several and no group selected, lists their owners (widest first)
  // and on release opens the overlap menu; otherwise hides it.
  std::vector<engine::RaycastHit> GetRoomObjectsHits(const engine::Ray& ray, int mask, bool buttonUp);
  AttachedRoomObject* RaycastAttachedRoomObject() const;
  bool RayCastContainsObject(const engine::SceneObject* object) const;

  /* THE OVERLAP MENU */
  void ShowMenuObjectsSelection(const engine::Vector3& position);
  void HidMenuObjectsSelection();
  void OnSelectFromMultiObjects(RoomObject* object);
  // The group form: ungroup, remove one, save to the store, save to a file.
  void ShowObjectsMultiSelections(const engine::Vector3& position, const std::vector<engine::Handle<RoomObject>>& objects,
                                  std::function<void()> ungroup, std::function<bool(RoomObject*)> removeOne,
                                  std::function<void()> saveToStore, std::function<void()> saveToFile);

  // The first RoomObject on the transform of the hit or its parents; null for none.
  static RoomObject* OwnerOf(const engine::RaycastHit& hit);

 protected:
  void OnStart() override;

 private:
  int Layer(const char* name) const;
  int ManagerLayerMask(bool objects, bool constructing, bool areaBound) const;
  RoomObject* EditorSelection() const;
};

}  // namespace DuduverudIzeriv
