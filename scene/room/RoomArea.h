#pragma once
// RoomArea: the box area of one room: the wall thickness that new windows take, the creation
// operations of room objects (size, model, allowed placement and layer set in one place), the
// room's corners, objects hung from the ceiling, and the objects inside a screen frame.
// A component of its room manager's scene object like every area; Init plays the constructor.
// Main thread only.

#include <string>
#include <vector>

#include "core/geometry/PrimitiveHelper.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "scene/box/BoxArea.h"
#include "scene/records/BoxAreaData.h"
#include "scene/records/RoomAreaData.h"
#include "scene/room/RoomObjectFwd.h"

namespace engine {
class Material;
class Texture2D;
}

namespace DuduverudIzeriv {

class AttachedRoomObject;
class CharacterRoomObject;
class ComplexObject;
class ConstructorRoomObject;
class CupboardRoomObject;
class DynamicMeshRoomObject;
class ExpandingRoomObject;
class FacadeRoomObject;
class LadderObject;
class RoofRoomObject;
class PartitionRoomObject;
class SubstrateRoomObject;
class WindowObject;

class RoomArea : public BoxArea {
 public:
  enum class Corner : int { Center = 0, ForwardLeft = 1, ForwardRight = 2, BackLeft = 3, BackRight = 4 };

  float wallsWidth = 0;  // fixed at Init
  // Raised after a window was created in the area, and when one leaves it (is destroyed).
  engine::Event<WindowObject*> windowAddEvent;
  engine::Event<WindowObject*> windowRemoveEvent;
  bool Deserialized = false;
  std::string AreaId;

  // A room area is never temporary.
  void Init(float height, float length, float width, engine::Transform* trs, bool createRProbe, float wallsWidth);

  // The live box objects that are room objects, in list order.
  std::vector<RoomObject*> RoomObjects();
  // Shows or hides every object hung from the ceiling.
  virtual void SetActiveRoofObjects(bool active);
  // A point of the bounds at floor level; Center (and any other value) is the bounds' centre.
  engine::Vector3 GetCornerPosition(Corner corner) const;

  virtual RoomObject* CreateNewRoomObject(float height, float length, float width, engine::SceneObject* skinGO,
                                          RoomObjectPlacement placement, int layer);
  // Made but not added to the area's list.
  template <class T>
  T* InstantiateNewRoomObject(float height, float length, float width, engine::SceneObject* skinGO,
                              RoomObjectPlacement placement, int layer);
  RoomObject* InstantiateNewRoomObject(float height, float length, float width, engine::SceneObject* skinGO,
                                       RoomObjectPlacement placement, int layer);
  ComplexObject* CreateNewComplexObject(int complexObjLayer);
  // A kitchen module made by the module maker (ICompositeGarnitureObjects), with its placement,
  // layer and generated parts, added to the area's list; none (logged) without a maker.
  virtual RoomObject* CreateNewCompositeGarnitureObject(float height, float length, float width,
                                                        engine::SceneObject* skinGO, RoomObjectPlacement placement,
                                                        int layer);
  // The same, not added to the list.
  RoomObject* InstantiateNewCompositeGarnitureObject(float height, float length, float width,
                                                     engine::SceneObject* skinGO, RoomObjectPlacement placement,
                                                     int layer);
  // A window of size 0 on the +x wall, facing into the room, with the area's wall thickness;
  // the model (if any) is put at the window's origin and attached with its mesh scale.
  WindowObject* CreateNewWindowObject(engine::SceneObject* skinGO, int layer);
  // A flat quad lying face up, of size 1, on the floor placement, 5 cm above the room's floor at
  // its centre; with a texture it takes the picture's aspect at depth `size`.
  virtual SubstrateRoomObject* CreateNewSubstrateRoomObject(engine::Texture2D* texture, float size, int layer);
  // The area's one substrate, made hidden (no texture, size 1, layer 2) when it has none.
  virtual SubstrateRoomObject* CreateSubstrateMainObject();
  // Logs "CreateNewDynamicMeshRoomObject" first.
  DynamicMeshRoomObject* CreateNewDynamicMeshRoomObject(float height, float length, float width, int layer,
                                                        RoomObjectPlacement placement);
  ExpandingRoomObject* CreateNewExpandingRoomObject(float height, float length, float width, int layer,
                                                    engine::SceneObject* skinGO, RoomObjectPlacement placement);
  FacadeRoomObject* CreateNewFacadeRoomObject(float height, float length, float width, int layer,
                                              RoomObjectPlacement placement);
  ConstructorRoomObject* CreateNewConstructorRoomObject(float height, float length, float width, int layer,
                                                        RoomObjectPlacement placement);
  // With a sliding-door set (default doors, or that many doors with those materials).
  ConstructorRoomObject* CreateNewCDConstructorRoomObject(float height, float length, float width, int layer,
                                                          RoomObjectPlacement placement);
  ConstructorRoomObject* CreateNewCDConstructorRoomObject(float height, float length, float width, int layer,
                                                          RoomObjectPlacement placement, int doorsAmount,
                                                          engine::Material* doorPanelMaterial,
                                                          engine::Material* doorsMaterial,
                                                          engine::Material* frameMaterial);
  // With a furniture module.
  ConstructorRoomObject* CreateNewFMConstructorRoomObject(float height, float length, float width, int layer,
                                                          RoomObjectPlacement placement);
  // A wardrobe from its saved JSON at the room's centre; built-in when its record says so. A
  // record that does not read or build is logged; the empty object is returned all the same.
  // `withinFrameBudget` (a project's open): baked later when this frame's share of wardrobe bakes
  // is spent (CupboardRoomObject::SetCupboardWithinFrameBudget).
  CupboardRoomObject* CreateNewCupboardRoomObject(const std::string& jsonData, int layer,
                                                  RoomObjectPlacement placement, bool withinFrameBudget = false);
  // Height 1, length 1, width 2, on the floor; the model at its origin with its mesh scale.
  LadderObject* CreateNewLadderObject(engine::SceneObject* skinGO, int layer);
  CharacterRoomObject* CreateNewCharacterObject(RoomObjectPlacement placement, int layer);
  RoofRoomObject* CreateNewRoofRoomObject(float height, float length, float width, engine::SceneObject* skinGO,
                                          int layer);
  // SetPrimitive(primType) before the layer and placement.
  virtual PartitionRoomObject* CreateNewPartitionRoomObject(float height, float length, float width,
                                                            ExtendedPrimitiveType primType, int layer,
                                                            RoomObjectPlacement placement);
  // Always a cube; the stencil material is not used.
  PartitionRoomObject* CreateNewPartitionRoomObject(float height, float length, float width, int layer,
                                                    RoomObjectPlacement placement,
                                                    engine::Material* stencilWallMat);
  // A window calls it when it is destroyed.
  void OnWindowRemove(WindowObject* wo) { windowRemoveEvent.Invoke(wo); }
  // A replaceable part's model as a room object of size 1, not listed in the area; the model is
  // put at the world origin first. `placement` and `layer` are accepted and not used.
  AttachedRoomObject* CreateNewAttachedRoomObject(engine::SceneObject* skinGO, RoomObjectPlacement placement,
                                                  int layer);
  // From a saved object wrapper: none for empty text, text that does not read, a record that is
  // not a complex object's or an object of another kind; nothing is reported.
  ComplexObject* CreateNewComplexObject(const std::string& jsonData);

  // The room objects (and the members of complex ones) whose collider's world bounds touch the
  // volume the main camera sees through the first four screen points; empty with fewer points.
  std::vector<RoomObject*> GetInFrameObjects(const std::vector<engine::Vector2>& framePoints);

  std::shared_ptr<Serialization::BoxAreaData> Serialize() override;

 private:
  static void AddFurnitureController(RoomObject& object);

  engine::Handle<SubstrateRoomObject> mainSubstrate_;
};

template <class T>
T* RoomArea::InstantiateNewRoomObject(float height, float length, float width, engine::SceneObject* skinGO,
                                      RoomObjectPlacement placement, int layer) {
  T* object = InstantiateNewBoxObject<T>(height, length, width, skinGO);
  AddFurnitureController(*object);
  object->SetMainLayer(layer);
  object->SetPlacement(placement);
  return object;
}

}  // namespace DuduverudIzeriv
