#pragma once
// RoomManager: the room (or, as PlanManager, the plan) of the open project and how it is loaded.

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "scene/box/BoxAreaManager.h"
#include "scene/room/RoomObject.h"
#include "scene/store/PlayersPrefsJSONSaver.h"

namespace DuduverudIzeriv {

class RoomManager : public BoxAreaManager {
 public:
  // The answer of the placement ray, in the room's space.
  struct PlacementHit {
    engine::Vector3 point;
    engine::Vector3 normal{0, 1, 0};
    engine::Handle<engine::Collider> collider;
    RoomObject::ObjectPlacement placement = RoomObject::ObjectPlacement::Floor;
    bool isRendererHit = false;  // the point lies on an object's mesh, not only on its box
  };

  std::string roomName;  // empty when the project has no name
  // Allowed sizes (minimum, maximum metres).
  engine::Vector2 roomHeightRestriction{2, 5};
  engine::Vector2 roomWidthRestriction{1, 50};
  engine::Vector2 roomLengthRestriction{1, 50};
  engine::Handle<engine::Transform> cameraPosition;  // where the camera starts
  // Raised when a project's objects start loading: (number of objects, initialize).
  engine::Event<int, bool> onStartLoadingObjects;

  // The project store of rooms (main key "Rooms").
  static PlayersPrefsJSONSaver& RoomSaver() {
    static PlayersPrefsJSONSaver saver("Rooms", true);
    return saver;
  }

 private:
  static float Clamp(float v, const engine::Vector2& range) { return v < range.x ? range.x : (v > range.y ? range.y : v); }

 public:

  // Builds the room from the manager's current settings.
  virtual void CreateRoom() {}
  // Hides the room's scene objects.
  virtual void HideRoom() {}
  // Resize the room to `val` metres, clamped into the restriction.
  virtual void ChangeHeight(float val) { height = Clamp(val, roomHeightRestriction); }
  virtual void ChangeWidth(float val) { width = Clamp(val, roomWidthRestriction); }
  virtual void ChangeLenght(float val) { length = Clamp(val, roomLengthRestriction); }

  // Every room object ignores the others while set (the editor's binding switches).
  static bool DisableCollisions() { return RoomObject::s_disableCollisions; }
  static void SetDisableCollisions(bool value) { RoomObject::s_disableCollisions = value; }

  // Casts a world ray for placement: with OtherObjects in the mask, placed objects (the first
  // thing hit) win; else the floor, a wall or the ceiling when their bit is in the mask and the
  // nearest boundary carries their tag. False, with (0, 0, 0)/up/Floor, when nothing allowed is
  // the nearest surface.
  bool PlacementRaycast(const engine::Vector3& origin, const engine::Vector3& direction, PlacementHit& hit,
                        int placementMask = 15) const;
  // Opens a stored project; the launch flow passes a shared project's token as the name.
  virtual void LoadRoomFromPlayersPrefs(const std::string& name) { (void)name; }
  // Opens the project behind a shared link, a panorama id or a render id; each value is an
  // opaque id that the cloud client must escape before it goes into a request.
  virtual void LoadRoomFromPlayersPrefsByLink(const std::string& link) { (void)link; }
  virtual void LoadRoomByPanoramaId(const std::string& id) { (void)id; }
  virtual void LoadRoomByRenderId(const std::string& id) { (void)id; }
};

}  // namespace DuduverudIzeriv
