#pragma once
// RoomManager: the room (or, as PlanManager, the plan) of the open project and how it is loaded.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "scene/box/BindingSettings.h"
#include "scene/box/BoxAreaManager.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/room/RoomArea.h"
#include "scene/room/RoomObjectFwd.h"
#include "scene/store/PlayersPrefsJSONSaver.h"

namespace engine {
class Light;
class Material;
class Renderer;
class Texture;
}  // namespace engine

namespace DuduverudIzeriv {

class WallController;

class RoomManager : public BoxAreaManager {
 public:
  // What the user is told when a project file or text cannot be read as a project.
  static constexpr const char* kUnreadableProjectMessage =
      "Не удалось открыть проект: файл повреждён или не является проектом.";
  // Tells it: in the project-loading view when there is one, else in an alert.
  static void ShowUnreadableProject();

  // A member that a copy of the manager does not take: the copy starts with an empty one, since
  // walls and their items belong to the manager that built them.
  template <class T>
  struct NotCopied : T {
    NotCopied() = default;
    NotCopied(const NotCopied&) : T() {}
    NotCopied& operator=(const NotCopied&) { return *this; }
  };

  // One of the four walls around the room, with its top and bottom plinths. Made and removed by
  // the manager only; handles turn empty once the removal ran.
  class Wall {
   public:
    enum class Dimension : int { Forward = 0, Left = 1, Back = 2, Right = 3 };

    // Needs the manager's room; builds the wall and its plinths under the manager's transform.
    Wall(RoomManager& rm, Dimension dimension);

    engine::Handle<engine::SceneObject> wallGO;
    engine::Handle<engine::SceneObject> topPlinth;
    engine::Handle<engine::SceneObject> bottomPlinth;
    engine::Handle<engine::Renderer> wallRenderer;
    engine::Handle<WallController> wallFC;
    engine::Vector3 direction;  // outward
    Dimension dimension = Dimension::Forward;

    // Stands the wall just outside the side of `rb` it closes, as long as that side and as high
    // as the room, and refits the plinths (square bars of `plinthsSize` metres).
    void UpdateWall(const engine::Bounds& rb, float wallsWidth, float plinthsSize);
    void UpdatePlinths(float size);
    void SetPlinthMaterial(engine::Material* mat);
    // Destroys the wall object and both plinths.
    void RemoveWall();
    static engine::Vector3 GetDimensionVector(Dimension d);
    // (half the depth across the side, the side's length) of `b`; (0, 0) for another value.
    static engine::Vector2 GetBoundsDimension(const engine::Bounds& b, Dimension d);

   private:
    RoomManager* manager_;
  };

  // The answer of the placement ray, in the room's space.
  struct PlacementHit {
    engine::Vector3 point;
    engine::Vector3 normal{0, 1, 0};
    engine::Handle<engine::Collider> collider;
    RoomObjectPlacement placement = RoomObjectPlacement::Floor;
    bool isRendererHit = false;  // the point lies on an object's mesh, not only on its box
  };

  std::string roomName;  // empty when the project has no name
  // Allowed sizes (minimum, maximum metres).
  engine::Vector2 roomHeightRestriction{2, 5};
  engine::Vector2 roomWidthRestriction{1, 50};
  engine::Vector2 roomLengthRestriction{1, 50};
  engine::Handle<engine::Transform> cameraPosition;  // where the camera starts
  bool createAtStart = false;  // build the room in the creation step
  bool enableLightProbe = true;
  // The initial materials, set on the scene object.
  engine::Handle<engine::Material> roofMaterial, floorMaterial, wallsMaterial, plinthMaterial, groundMaterial;
  BindingSettings objectsBindingSettings;
  // What the walls and the floor were given (colour, texture, tiling, offset); made from
  // wallsMaterial and floorMaterial in the creation step.
  MaterialContainer currentWallsMaterial;
  MaterialContainer currentFloorMaterial;
  NotCopied<std::vector<std::unique_ptr<Wall>>> walls;  // Forward, Left, Back, Right
  int complexObjectLayer = -1;
  engine::Vector3 startRoomSize;  // height, width, length at creation; ClearRoom puts it back

  static inline const std::string FloorTag = "floor";
  static inline const std::string WallTag = "wall";
  static inline const std::string RoofTag = "roof";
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

  // Activates the manager's object and, when there is no room yet, makes the room area with the
  // manager's size and builds its walls; Room() then answers it.
  virtual void CreateRoom();
  // Deactivates the manager's object with the room in it.
  virtual void HideRoom();
  // Resize the room to `val` metres, clamped into the restriction; the room and its walls follow.
  virtual void ChangeHeight(float val);
  virtual void ChangeWidth(float val);
  virtual void ChangeLenght(float val);
  // Thicker or thinner walls; the area's own wallsWidth (for new windows) stays.
  virtual void ChangeWallsWidth(float width);
  // Destroys the room's objects, the area, the walls with their plinths and both slabs, and puts
  // the start size back; the next CreateRoom builds a new room.
  virtual void ClearRoom();
  // The four walls (not the plinths) are shown or hidden.
  void ShowHideWalls(bool show);
  // Makes the floor and ceiling slabs and the four walls, fits them to `rb`, gives them their
  // materials and links the walls' material containers with each other.
  virtual void CreateWalls(const engine::Bounds& rb, float wallsWidth);
  virtual void UpdateWalls(const engine::Bounds& rb, float wallsWidth);
  // The wall objects in the order Forward, Left, Back, Right.
  virtual std::vector<engine::SceneObject*> WallObjects() const;

  /* MATERIALS OF THE WALLS AND THE FLOOR */
  const engine::Handle<engine::Material>& WallsMaterial() const { return wallsMaterial; }
  int ComplexObjectLayer() const { return complexObjectLayer; }
  void ChangeWallsMaterial(engine::Material* mat);
  void ChangeWallsColor(const engine::Color& color);
  void ChangeWallsTexture(engine::Texture* texture);
  void ChangeWallsTiling(const engine::Vector2& tiling);
  void ChangeWallsOffset(const engine::Vector2& offset);
  void ChangeFloorMaterial(engine::Material* material);
  void ChangeFloorColor(const engine::Color& color);
  void ChangeFloorTexture(engine::Texture* texture);
  void ChangeFloorTiling(const engine::Vector2& tiling);
  void ChangeFloorOffset(const engine::Vector2& offset);

  /* SCENE-WIDE VALUES */
  static BindingSettings* ObjectsBindingSettings() { return s_bindingSettings; }
  static void DisableObjectsCollisionsAndObjectsBinding(bool disable);

  // Every room object ignores the others while set (the editor's binding switches).
  static bool DisableCollisions();
  static void SetDisableCollisions(bool value);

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
  // The scene's main light: the stored one, else the first light found (then stored).
  static engine::Light* GlobalLight();
  static void SetGlobalLight(engine::Light* light);

  // The room's record with everything the project keeps; errors past the area's own part are
  // logged and the record is returned as far as it was filled.
  std::shared_ptr<Serialization::BoxAreaData> Serialize() override;
  // Reads a room record and restores it. Text that does not read, or a record the reader
  // rejects (ProjectRecordRejected, shown as "Ошибка" with its reason), is logged, the user is
  // told and the scene stays as it is.
  void DeserializeFromJson(const std::string& json) override;
  // Restores a record: light, plan settings, scenarios and views at once, the objects after the
  // project's catalogs are loaded or after the next frame, its end and one second. A newer
  // restoration makes the pending one stale: its continuation is dropped.
  void Deserialize(std::shared_ptr<Serialization::RoomAreaData> data);
  // True from a restoration whose objects did not all come back, or from a project text that
  // could not be opened, until the next complete restoration; autosave keeps off meanwhile.
  bool LastLoadIncomplete() const { return lastLoadIncomplete_; }
  // Work that clears the current project for the next text DeserializeFromJson is given: run once
  // that text has read, just before it replaces the scene; a text that does not read drops it and
  // the scene stays whole.
  void BeforeNextReplace(std::function<void()> clear) { beforeReplace_ = std::move(clear); }
  // How many project texts were refused (unreadable or rejected) so far: a caller that compares
  // it before and after an open knows the open project stayed.
  static std::uint64_t RejectedLoads() { return s_rejectedLoads; }
  // True while a restoration waits for its continuation.
  bool IsDeserializing() const { return pendingRestorations_ > 0; }
  // Counts the models still to arrive: the objects without the underlay and without a model
  // address, plus the inner members of complex objects.
  static int CalculateObjectsToLoad(const std::vector<BoxObject*>& objects);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  // Reads the project text as this manager's record kind; throws engine::JsonError.
  virtual std::shared_ptr<Serialization::RoomAreaData> ReadRecord(const std::string& json);

 private:
  void SerializeRoomMaterials(Serialization::RoomAreaData& data);
  static const MaterialContainer* TryGetMaterialContainer(engine::SceneObject* go);
  void DeserializeRoomObjects(Serialization::RoomAreaData& data);
  void DeserializeRoomMaterials(const Serialization::RoomAreaData& data);
  static void TryDecerializeMaterialContainerOnObject(engine::SceneObject* go, const Serialization::MaterialContainerData* serCnt);
  void OnDeserializeComplete();
  void ContinueRestoration(std::uint64_t generation, const std::shared_ptr<Serialization::RoomAreaData>& data,
                           bool applyQuality);

  // The furniture component of a recoloured surface, bound to a catalog item of that name and size.
  void BindSurfaceItem(FurnitureController& fc, const std::string& name, float height, float width, float length);
  void UpdateBox(engine::SceneObject* slab, const engine::Bounds& rb, float wallsWidth, float side);
  engine::Renderer* FloorRenderer() const;
  // Every container of each wall takes the containers of every other wall as related ones.
  void LinkWallsMaterials();

  // Items made on the spot for the surfaces; the surfaces' components point at them.
  NotCopied<std::vector<std::unique_ptr<Furniture>>> surfaceItems_;
  static inline BindingSettings* s_bindingSettings = nullptr;
  static inline engine::Handle<engine::Light> globalLight_;
  std::uint64_t restorationGeneration_ = 0;
  int pendingRestorations_ = 0;
  bool lastLoadIncomplete_ = false;
  std::function<void()> beforeReplace_;
  static inline std::uint64_t s_rejectedLoads = 0;
};

}  // namespace DuduverudIzeriv
