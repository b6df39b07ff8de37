#pragma once
// BoxArea: the space box objects live in: an axis-aligned box in the space of a reference
// transform, its minimum corner at that transform's origin; the list of objects created in it;
// creation by kind, the area record with all its objects and the rebuild from one; free distances
// and segments from an object to the six faces.
// The area is a component of its manager's scene object (so commands and objects hold it by
// handle) and uses no lifecycle steps; Init plays the constructor, so that a subclass's SetSize
// already runs. The reference transform defaults to the component's own. Main thread only.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "scene/box/BoxObject.h"

namespace DuduverudIzeriv {

class RoomObject;
namespace Serialization {
struct BoxAreaData;
struct BoxObjectData;
struct ObjectData;
class RecordsReadAhead;
}  // namespace Serialization

class BoxArea : public engine::Component {
 public:
  struct Segment {
    engine::Vector3 p1;
    engine::Vector3 p2;
    bool isActive = false;

    Segment() = default;
    Segment(const engine::Vector3& a, const engine::Vector3& b) : p1(a), p2(b), isActive(true) {}
    engine::Vector3 Direction() const { return p2 - p1; }
    float Distance() const { return (p2 - p1).Magnitude(); }
  };

  // Free space between an object (or point) and each face; negative beyond the face.
  struct WallDistances {
    float top = 0, bottom = 0, right = 0, left = 0, forward = 0, back = 0;
  };

  struct WallSegments {
    Segment top, bottom, right, left, forward, back;

    std::vector<Segment> GetSegments() const { return {top, bottom, right, left, forward, back}; }
    // 0..5 in the order of GetSegments; std::out_of_range otherwise.
    Segment& operator[](int index);
    // The segment whose direction is nearest to `dir` (inactive ones included); default when none.
    Segment GetClosestSegment(const engine::Vector3& dir) const;
    // The same, but the match must score above 0.1.
    bool TryGetClosestSegment(const engine::Vector3& dir, Segment& segm) const;
    // Inactive segments get a unit direction of their side and stay inactive.
    void FixInactiveSegments();
    // The segments reordered by the object's rotation (facial direction for room objects).
    WallSegments GetOrderByLocalAxis(const BoxObject& ro) const;
  };

  // The entity id text the next created object receives; consumed by the next creation.
  std::string in_sReservedGuid;
  engine::Bounds bounds;
  engine::Handle<engine::Transform> trs;
  // Creation order; a destroyed object removes itself.
  std::vector<engine::Handle<BoxObject>> boxObjects;
  bool m_bLockObjectsCreation = false;
  bool m_bIsTempArea = false;

  // Stores the reference transform (the own transform when null) and the temporary flag, then
  // sets the size through the virtual SetSize. The engine has no reflection probes, so
  // `createRProbe` asks for nothing yet.
  void Init(float height, float length, float width, engine::Transform* referenceTrs, bool createRProbe, bool isTemp);

  engine::Transform* Trs() const;
  virtual const engine::Bounds& Bounds() const { return bounds; }
  float Height() const { return bounds.size().y; }
  float Width() const { return bounds.size().x; }
  float Length() const { return bounds.size().z; }
  bool LockObjectsCreation() const { return m_bLockObjectsCreation; }
  bool IsTempZone() const { return m_bIsTempArea; }
  // The live objects, in creation order; destroyed entries are dropped first.
  std::vector<BoxObject*> BoxObjects();

  // Each side at least 0.1.
  virtual void SetSize(float height, float length, float width);
  // No minimum: 0 gives a flat area.
  void SetBoundsHeight(float height);

  void AddBoxObject(BoxObject* bo);
  // Leaves the object in the scene.
  void RemoveBoxObject(BoxObject* bo);

  // A new object of kind T (a BoxObject) added to the list. Zero sizes ask for the model's size.
  template <class T>
  T* CreateNewBoxObject(float height, float length, float width, engine::SceneObject* skinGO) {
    T* object = InstantiateNewBoxObject<T>(height, length, width, skinGO);
    AddBoxObject(object);
    return object;
  }
  virtual BoxObject* CreateNewBoxObject(float height, float length, float width, engine::SceneObject* skinGO) {
    return CreateNewBoxObject<BoxObject>(height, length, width, skinGO);
  }
  // Makes an object of kind T, not yet listed: named "BoxObject_" + list length, registered
  // (unless temporary) under the reserved id, parented, sized, given its model and its area.
  template <class T>
  T* InstantiateNewBoxObject(float height, float length, float width, engine::SceneObject* skinGO);
  // The same for a kind that `addComponent` puts on the new scene object (a kind this layer
  // does not know); null when it adds none.
  BoxObject* InstantiateNewBoxObject(const std::function<BoxObject*(engine::SceneObject&)>& addComponent, float height,
                                     float length, float width, engine::SceneObject* skinGO);

  // A room object of kind T with its furniture component (size 1, the room's own kind of creation).
  template <class T>
  T* CreateNewRoomObject();
  RoomObject* CreateNewRoomObject();

  virtual void DestroyBoxObjects();

  /* RECORDS */
  // The area record of type T; `serializeAddition` lets a kind add its own fields.
  template <class T>
  std::shared_ptr<T> Serialize(const std::function<void(T&)>& serializeAddition = {});
  virtual std::shared_ptr<Serialization::BoxAreaData> Serialize();
  // The wrappers of the objects' records in order; an object that fails is logged and left out.
  static std::vector<Serialization::ObjectData> SerializeObjects(const std::vector<BoxObject*>& boxObjs);
  // Destroys the objects, resizes and rebuilds from the record. False when an object failed (it
  // was logged and the others were still built), so callers can warn before the next save.
  virtual bool Deserialize(const Serialization::BoxAreaData& data);
  // The same for a record nobody reads afterwards: an area may release what it has built from
  // as it goes (a plan its floors' nodes, walls and rooms), so a large record and what is built from it
  // are not held at once. The objects' records stay. By default Deserialize.
  virtual bool DeserializeReleasing(Serialization::BoxAreaData& data) { return Deserialize(data); }
  // Rebuilds the objects in order; each failure is logged and counted in `failures`.
  static std::vector<BoxObject*> DeserializeObjects(const std::vector<Serialization::ObjectData>& objects,
                                                    BoxArea& area, int* failures = nullptr);
  // The same, from records read ahead.
  static std::vector<BoxObject*> DeserializeObjects(Serialization::RecordsReadAhead& records, BoxArea& area,
                                                    int* failures = nullptr);
  // Null for a wrapper that cannot be read or a record that creates no object.
  static BoxObject* CreateAndDeserializeBoxObject(const Serialization::ObjectData& od, BoxArea& area);
  // Null for no record or a record that creates no object.
  static BoxObject* CreateAndDeserializeBoxObject(std::shared_ptr<Serialization::BoxObjectData> record,
                                                  BoxArea& area);
  virtual BoxObject* CreateObjectFromJSON(const std::string& jsonData);

  /* DISTANCES AND SEGMENTS (area space) */
  virtual WallDistances GetWallDistances(const engine::Vector3& localPoint) const;
  static WallDistances GetWallDistances(const engine::Bounds& b, const engine::Vector3& localPoint);
  WallDistances GetWallDistances(const engine::Bounds& roomLocalBounds) const;
  static WallDistances GetInBoundDistances(const engine::Bounds& roomLocalBounds, const engine::Bounds& roomBounds);
  virtual WallSegments GetWallSegments(const engine::Bounds& roomLocalBounds) const;
  // World-space segments from the object's faces to the first thing hit on the mask.
  WallSegments GetWallSegments(const engine::Bounds& roomLocalBounds, int layerMask) const;
  bool HasRaycastSegment(const engine::Vector3& lp, const engine::Vector3& dir, int layerMask, Segment& seg) const;

 private:
  static void AddFurnitureController(RoomObject& object);
};

template <class T>
T* BoxArea::CreateNewRoomObject() {
  T* object = InstantiateNewBoxObject<T>(1, 1, 1, nullptr);
  AddFurnitureController(*object);
  AddBoxObject(object);
  return object;
}

template <class T>
T* BoxArea::InstantiateNewBoxObject(float height, float length, float width, engine::SceneObject* skinGO) {
  static_assert(std::is_base_of_v<BoxObject, T>, "an area creates box objects");
  return static_cast<T*>(InstantiateNewBoxObject(
      [](engine::SceneObject& go) -> BoxObject* { return go.AddComponent<T>(); }, height, length, width, skinGO));
}

template <class T>
std::shared_ptr<T> BoxArea::Serialize(const std::function<void(T&)>& serializeAddition) {
  auto record = std::make_shared<T>();
  try {
    record->height = Height();
    record->width = Width();
    record->length = Length();
    record->objects = SerializeObjects(BoxObjects());
    if (serializeAddition) serializeAddition(*record);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("BoxArea.Serialize: ") + e.what());
  }
  return record;
}

}  // namespace DuduverudIzeriv
