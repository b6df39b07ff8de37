#pragma once
// RoomManager: the room (or, as PlanManager, the plan) of the open project and how it is loaded.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "scene/box/BoxAreaManager.h"
#include "scene/room/RoomArea.h"
#include "scene/room/RoomObject.h"
#include "scene/store/PlayersPrefsJSONSaver.h"

namespace engine {
class Light;
}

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

  /* PROJECT RECORD (RoomManagerSerialization.cpp) */
  // Raised when a record starts to be restored (the area may not exist yet) and after the
  // objects, walls and materials are restored; a failing handler is logged.
  engine::Event<RoomArea*, Serialization::RoomAreaData*> onDeserializeStart;
  engine::Event<RoomArea*, Serialization::RoomAreaData*> onDeserializeEnd;
  // Raised once when a restoration is complete; its handlers are dropped after each raise.
  engine::Event<> onDeserializeComplete;
  engine::Handle<RoomArea> room;  // made by CreateRoom
  engine::Handle<engine::SceneObject> floor;  // the floor slab
  engine::Handle<engine::SceneObject> roof;   // the ceiling slab
  float wallWidth = 0.15f;

  // The room's area; kinds answer their own area.
  virtual RoomArea* Room() const { return room.Get(); }
  // The wall objects in the order Forward, Left, Back, Right.
  virtual std::vector<engine::SceneObject*> WallObjects() const { return {}; }
  virtual void UpdateWalls(const engine::Bounds& rb, float wallsWidth) {
    (void)rb;
    (void)wallsWidth;
  }
  // The scene's main light: the stored one, else the first light found (then stored).
  static engine::Light* GlobalLight();
  static void SetGlobalLight(engine::Light* light);

  // The room's record with everything the project keeps; errors past the area's own part are
  // logged and the record is returned as far as it was filled.
  std::shared_ptr<Serialization::BoxAreaData> Serialize() override;
  // Reads a room record and restores it. Text that does not read is logged, the user is told
  // and the scene stays as it is.
  void DeserializeFromJson(const std::string& json) override;
  // Restores a record: light, plan settings, scenarios and views at once, the objects after the
  // project's catalogs are loaded or after the next frame, its end and one second. A newer
  // restoration makes the pending one stale: its continuation is dropped.
  void Deserialize(std::shared_ptr<Serialization::RoomAreaData> data);
  // True from a restoration whose objects did not all come back until the next complete one;
  // autosave keeps off the project meanwhile.
  bool LastLoadIncomplete() const { return lastLoadIncomplete_; }
  // True while a restoration waits for its continuation.
  bool IsDeserializing() const { return pendingRestorations_ > 0; }
  // Counts the models still to arrive: the objects without the underlay and without a model
  // address, plus the inner members of complex objects.
  static int CalculateObjectsToLoad(const std::vector<BoxObject*>& objects);

 protected:
  // Reads the project text as this manager's record kind; throws engine::JsonError.
  virtual std::shared_ptr<Serialization::RoomAreaData> ReadRecord(const std::string& json);

 private:
  void SerializeRoomMaterials(Serialization::RoomAreaData& data);
  static const MaterialContainer* TryGetMaterialContainer(engine::SceneObject* go);
  void DeserializeRoomObjects(Serialization::RoomAreaData& data);
  void DeserializeRoomMaterials(const Serialization::RoomAreaData& data);
  static void TryDecerializeMaterialContainerOnObject(engine::SceneObject* go, const MaterialContainer* serCnt);
  void OnDeserializeComplete();
  void ContinueRestoration(std::uint64_t generation, const std::shared_ptr<Serialization::RoomAreaData>& data,
                           bool applyQuality);

  static inline engine::Handle<engine::Light> globalLight_;
  std::uint64_t restorationGeneration_ = 0;
  int pendingRestorations_ = 0;
  bool lastLoadIncomplete_ = false;
};

}  // namespace DuduverudIzeriv
