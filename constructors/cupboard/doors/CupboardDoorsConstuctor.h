#pragma once
// CupboardDoorsConstuctor: the sliding doors of a wardrobe or of a free-standing door set. It owns
// a door zone (width, height, depth) centred on its own transform and fills it with N >= 2 equal
// doors (CDCDoorObject, left to right) on two alternating rails: even doors at +depth/4, odd ones
// at -depth/4; even doors slide towards +x, odd ones and the last towards -x, by their width. It
// applies the box, frame and panel materials to all doors, spreads one texture over all panels
// that show it (as one picture over the rectangle they span), switches the two profile systems,
// writes and reads CupboardDoorsConstuctorData and makes a static copy (Bake). Changing the door
// count rebuilds every door. Doors whose object is gone are skipped. No lifecycle steps.
// Main thread only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/objects/IConstructorInRoomObject.h"
#include "scene/records/ConstructorRecords.h"

namespace engine {
class Material;
class Texture;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv::Cupboard::Doors {

class CDCDoorObject;
class CDCDoorSegment;

class CupboardDoorsConstuctor : public engine::Component, public IConstructorInRoomObject {
 public:
  // A record is read for at most this many doors (more is no real set and would only cost memory).
  static constexpr std::size_t kMaxRecordDoors = 64;

  CupboardDoorsConstuctor();
  CupboardDoorsConstuctor(const CupboardDoorsConstuctor&) = delete;
  ~CupboardDoorsConstuctor() override;

  // (zone width, zone height, zone depth) after every SetSize.
  engine::Event<engine::Vector3> onSizeChanged;

  // Takes private copies of the panel and box materials (new standard ones when missing), wraps
  // the frame material as it is, and makes the doors. Only the first call acts.
  void Init(int startDoorsCount = 2, engine::Material* doorPanelMaterial = nullptr,
            engine::Material* doorMaterial = nullptr, engine::Material* doorBordersMaterial = nullptr);

  bool IsActive() const;
  float DoorThickness() const { return m_doorThicc; }
  // The zone depth becomes twice the value.
  void DoorThickness(float value);
  MaterialContainer* DoorMaterial() const { return doorMaterial.get(); }
  MaterialContainer* DoorBorderMaterial() const { return doorBordersMaterial.get(); }
  engine::Material* DoorPanelMaterial() const { return doorPanelMaterial.Get(); }
  int DoorsCount() const { return static_cast<int>(doors.size()); }
  // The doors that still exist, left to right.
  std::vector<CDCDoorObject*> Doors() const;
  float ZoneWidth() const { return m_zoneWidth; }
  float ZoneHeight() const { return m_zoneHeight; }

  /* IConstructorInRoomObject */
  engine::Event<engine::Vector3>& OnSizeChanged() override { return onSizeChanged; }
  engine::Transform* Trs() const override;
  // Centred on the origin, size (width, height, 2 × door thickness).
  engine::Bounds AreaBounds() const override;
  void SetSize(float height, float length, float width) override;
  void Clear() override {}
  ConstructorType Kind() const override { return ConstructorType::CupboardDoors; }
  std::shared_ptr<engine::JsonRecord> SerializeConstructor() override;
  // False (nothing changes) for text that is no CupboardDoorsConstuctorData.
  bool DeserializeConstructor(const std::string& json) override;

  void SetWidthHeight(float height, float width);
  // At least 2; false (and nothing changes) for the present count.
  bool SetDoorsCount(int count);
  void SetDoorsSegmentsCount(int segments);
  // Panel number `segment` (0 the top one) of every door that has it.
  void SetAllDoorsSegmemntHeight(int segment, float height);
  // The doors' own copies, door by door.
  std::vector<engine::Material*> SetDoorsMaterial(engine::Material* mat);
  std::vector<engine::Material*> SetDoorBordersMaterial(engine::Material* mat);
  // Door i of n shows the i-th n-th of the material's texture.
  void SetDoorsQuadMaterial(engine::Material* mat);
  void SetKorvetSystem(bool enableBorders);
  void SetDalvaSystem();

  // Every group of panels showing one texture gets that texture stretched over the union of
  // their rectangles.
  void UpdateAllDoorSegmentsTextures();
  // The panels with a texture, grouped by it, in door and panel order.
  std::vector<std::pair<engine::Texture*, std::vector<CDCDoorSegment*>>> FindDoorSegmentsWithSameTextures() const;

  Serialization::CupboardDoorsConstuctorData Serialize() const;
  // Nothing without a record. The doors are rebuilt (at least two, at most kMaxRecordDoors, more
  // are logged and left out) and door j reads record j as far as the record has entries; doors
  // beyond them keep their defaults.
  void Deserialize(const Serialization::CupboardDoorsConstuctorData* cdcData);
  // A copy "doorsRoot" under `trsParent` holding copies of the doors without their door
  // component; the copies keep their geometry, materials, colliders and slide.
  engine::SceneObject* Bake(engine::Transform& trsParent) const;

  static void InitDoorsAnims(const std::vector<CDCDoorObject*>& doors);
  static CDCDoorObject* GetDoorAt(int id, const std::vector<CDCDoorObject*>& doors);
  static void UpdateDoor(CDCDoorObject& door, bool switchZ, const engine::Vector3& localPos,
                         const engine::Vector3& localScale, bool isLast);

 private:
  void UpdateDoors();
  void DestroyDoors();

  float m_zoneWidth = 1.0f;
  float m_zoneHeight = 1.0f;
  float m_doorThicc = 0.1f;
  std::vector<engine::Handle<CDCDoorObject>> doors;
  std::unique_ptr<MaterialContainer> doorMaterial;
  std::unique_ptr<MaterialContainer> doorBordersMaterial;
  engine::Handle<engine::Material> doorPanelMaterial;
  bool built_ = false;
};

}  // namespace DuduverudIzeriv::Cupboard::Doors
