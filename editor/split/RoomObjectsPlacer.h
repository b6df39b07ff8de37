#pragma once
// RoomObjectsPlacer: the split room editor's selection and placement. Its four components
// (RoomObjectsPlacer, RoomObjectsInput, RoomObjectsCreator, RoomObjectsUI) sit on one scene object
// and find each other there when they are created. The placer owns the selection of the whole
// editor, casts every ray of it from `cam` through the pointer (at most 10000 units), places the
// selection by its placement flags and turns it for the rotation button.
//
// Lifecycle: OnStart fills the missing camera and room manager; OnEnable/OnDisable hook the
// bounds drawing into the render system's render-object callback (drawn for cameras whose culling
// mask has layer 5, bit 32).

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "scene/RoomManager.h"
#include "scene/room/RoomObject.h"

namespace engine {
class Camera;
class Collider;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class ComplexObject;
class ITransformCommand;

namespace RoomConstructor::UIWork {

class RoomObjectsPlacer : public engine::Component {
 public:
  static constexpr float kRayLength = 10000;

  float rotationSteps = 20;
  engine::Handle<engine::Camera> cam;         // the main camera at start when not set
  engine::Handle<RoomManager> roomManager;    // the first room manager at start when not set
  // Raised by every selection change, also with no object.
  engine::Event<RoomObject*> onSelectionChanged;

  RoomObject* CurrentRoomObject() const { return currentRoomObject.Get(); }
  // Stores without any event.
  void SetCurrentRoomObject(RoomObject* o) { currentRoomObject = o; }
  RoomManager* RoomMgr() const { return roomManager.Get(); }
  engine::Camera* Camera() const;

  /* SELECTION */
  // Every selection change of the split editor goes through here: the old object is told it is
  // deselected, the new one that it is selected, then onSelectionChanged is raised.
  void ChangeCurrentSelection(RoomObject* o);

  /* PICKS */
  // The objects and constructing layers, dimension lines shown.
  RoomObject* GetRoomObjectByRaycast() const;
  // The owning room object of the nearest hit; when that is the selection, a second hit through
  // the pointer on a layer equal to the mask's value wins.
  RoomObject* GetRoomObjectByRaycast(int layerMask, bool showMetrics) const;
  int ObjectsMask() const;

  /* PLACEMENT */
  // 15 when the object may stand on other objects, else 11.
  static int PlacementMask(const RoomObject& ro);
  void MoveCurrentRoomObjectToMousePosition();
  bool MoveCurrentRoomObject(bool checkFloor);
  // False without a selection, while a handle is active, or (with `checkFloor`) over bare floor;
  // a ray that finds nothing leaves the object and answers true.
  bool MoveCurrentRoomObject(const engine::Vector3& screenPosition, bool checkFloor);
  void PlaceCurrentRoomObject(const engine::Vector3& worldPoint);
  // How a place in front of the camera was found.
  enum class ViewPlace { None, First, Aimed };
  // Where an object is set down in front of the camera, for both room editors: the hit of the cast
  // from `origin` along `direction` (with the placement `mask`) when `takeFirst` takes it and it
  // lies in a room of the plan's selected floor (First). Otherwise the cast goes towards the centre
  // of that floor's room nearest to `reference` (Aimed); when its hit too lies outside every room
  // (the view passes over a wall's top and meets the wall from outside), the object goes down onto
  // that room's centre instead. `hit` is in the room manager's space; None when nothing is met.
  static ViewPlace FindPlaceInView(const RoomManager& manager, const engine::Vector3& origin,
                                   const engine::Vector3& direction, const engine::Vector3& reference, int mask,
                                   const std::function<bool(const RoomManager::PlacementHit&)>& takeFirst,
                                   RoomManager::PlacementHit& hit);
  // True when the room manager is a plan whose selected floor has rooms and the hit (in the room
  // manager's space), taken a little off its surface, lies in none of them.
  static bool OutsideEveryRoom(const RoomManager& manager, const RoomManager::PlacementHit& hit);
  void PlaceCreatedObject(bool moveToMouse);
  // Places the object at a room-space hit by its own placement flags.
  static void PlaceRO(RoomObject* ro, engine::Vector3 point, engine::Vector3 normal, engine::Collider* collider,
                      RoomObject::ObjectPlacement target);
  bool SmartAutoPlacementCurrentObject();
  bool TryStickCurrentRoomObjectToWallByDir();

  /* TURNS (the rotation button's callbacks) */
  void StartRotateRoomObject();
  // Adds ceil(|v|) × sign(v) × 90 / rotationSteps degrees each call.
  void RotateRoomObject(float v);
  void EndRotateRoomObject();
  void FixedRotateRoomObject(float v);

  /* SNAPS (no undo entry) */
  void StickAlignByLeft();
  void StickAlignByRight();
  void AlignObjectsInCurrentComplexObject();
  void AlignObjectsInComplexObject(ComplexObject* co);

  /* BOUNDS */
  struct BoundsDraw {
    engine::Bounds roomBounds;  // in the room manager's space, green
    engine::Bounds localBounds;  // in the object's space, blue (red while it overlaps others)
    engine::Color localColor;
  };
  std::optional<BoundsDraw> BoundsToDraw(int cullingMask);

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<RoomObject> currentRoomObject;

 private:
  bool PlacementRay(const engine::Vector3& origin, const engine::Vector3& direction, RoomManager::PlacementHit& hit) const;
  void Place(const RoomManager::PlacementHit& hit);
  std::shared_ptr<ITransformCommand> rotationCommand_;
  engine::Subscription renderSubscription_;
};

}  // namespace RoomConstructor::UIWork
}  // namespace DuduverudIzeriv
