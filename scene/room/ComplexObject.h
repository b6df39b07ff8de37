#pragma once
// ComplexObject: a room object that holds other room objects as one unit (kitchens, modular sets,
// compositions). Inner members are attached to it; skin members are made from the first-level
// parts of its model. Members leave their area's list while they belong to it, are not its
// scene-graph children and keep their pose relative to it when it moves. Its box encloses them.
// Its record nests the members' records.
// Lifecycle: that of the room object; destroying it destroys every member at once. The deferred
// bounds update is a task on it that runs at the end of the frame.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

class CompositionLoader;
struct Furniture;
class RoomArea;
struct FurnitureComposition;
namespace Serialization {
struct ComplexObjectData;
struct CompositionData;
}  // namespace Serialization

// The kitchen options of kitchen sets; the constructors implement it and hand it in the start
// scene.
class IKitchenOptionsBinder {
 public:
  virtual ~IKitchenOptionsBinder() = default;
  // Binds the options to a kitchen restored from a record that holds kitchen data.
  virtual void BindKitchenOptions(ComplexObject& complexObject, FurnitureController& furniture) = 0;
  // Sets up the options of a kitchen the editor has just made from the catalog kitchen `item`
  // and shows them.
  virtual void SetUpNewKitchen(ComplexObject& complexObject, FurnitureController& furniture, const Furniture* item) = 0;
};

class ComplexObject : public RoomObject {
 public:
  // Height (metres) of the upper modules above the floor; not saved.
  float bindDistanceFromFloor = 1.5f;
  std::vector<engine::Handle<RoomObject>> innerObjects;  // attach order
  std::vector<engine::Handle<RoomObject>> skinObjects;   // creation order
  // The members of the current composition; absent until first use.
  std::unique_ptr<std::vector<engine::Handle<RoomObject>>> compositionModules;
  bool HaveRenders = false;
  int roomObjectsLayer = 16;
  bool destroingComposition = false;
  engine::Event<RoomObject*> onObjectAttached;
  // After the record is filled, so that an owner adds its part (the kitchen options).
  engine::Event<Serialization::ComplexObjectData&> onSerialization;
  // After a restore; null when the record was of another kind.
  engine::Event<const Serialization::ComplexObjectData*> onDeserialization;
  engine::Event<ComplexObject*> onDestroyComposition;
  engine::TaskHandle updateBoundRoutine;

  /* MEMBERS */
  // The living inner members, then the living skin members.
  std::vector<RoomObject*> AllObjects() const;
  bool HaveObjects() const { return !AllObjects().empty(); }
  bool HaveNoObjects() const { return innerObjects.empty() && skinObjects.empty(); }
  // The record it was restored from, when it is a complex object's.
  const Serialization::ComplexObjectData* CoData() const;
  // False, changing nothing, for none, a destroyed object, itself or a member of the list.
  bool AttachRoomObject(RoomObject* ro, bool updateBounds) { return AttachRoomObject(ro, innerObjects, updateBounds); }
  bool AttachRoomObject(RoomObject* ro, std::vector<engine::Handle<RoomObject>>& list, bool updateBounds);
  void AttachSkinObject(RoomObject* ro, bool updateBounds) { AttachRoomObject(ro, skinObjects, updateBounds); }
  // Detaches from either list and returns a living member to its area's list; false for a
  // non-member.
  virtual bool RemoveRoomObject(RoomObject* ro);
  // Inner members only.
  bool ContainsRoomObject(const RoomObject* ro) const;

  /* BOUNDS AND MOVES */
  // Fits the box to the members (zero without members) and moves the object to its centre;
  // the members stay where they are.
  void UpdateBounds();
  // Requests of one frame merge into one UpdateBounds at its end; an inactive object ignores it.
  void UpdateBoundsInNextFrame();
  void SetWPos(const engine::Vector3& value) override;
  void SetLPos(const engine::Vector3& value) override;
  // Placed on a surface, the set's members go with it: the placement's own steps (the turn by the
  // surface, sticking to the walls and bounds, the offset from the surface) move the set's
  // transform itself, which its members do not hang under.
  void PlaceToFloor(const engine::Vector3& localPos, const engine::Vector3& localNormal) override;
  void PlaceToRoof(const engine::Vector3& localPos, const engine::Vector3& localNormal) override;
  void PlaceToOtherObjects(const engine::Vector3& localPos, const engine::Vector3& localNormal,
                           bool isRendererHit) override;
  void PlaceToWall(const engine::Vector3& localPos, const engine::Vector3& localNormal, engine::Collider* col) override;
  using RoomObject::SetRotation;
  void SetRotation(bool bAlign) override;
  // Runs `action` between taking the members' poses relative to the object and putting them back.
  void PlaceAllObjects(const std::function<void()>& action);
  std::vector<engine::Matrix4x4> ObjectsLocalMatrices(const std::vector<RoomObject*>& objs) const;
  void ApplyLocalMatrices(const std::vector<engine::Matrix4x4>& matrices, const std::vector<RoomObject*>& objs) const;
  // The direction most members with a model face and the world box of their models; false,
  // with zeros, when no member has a model. A tie goes to the group found first.
  bool GetMostForwardDirection(engine::Bounds& bounds, engine::Vector3& direction) const;
  float MetricsOffset() const override { return metricsOffset_; }
  void SetMetricsOffset(float value) override { metricsOffset_ = value; }

  /* SKIN MEMBERS */
  // Each first-level part of `model` becomes a skin member of `layer`; the model goes under
  // the object. A part named in `savedIds` (part name → entity id) takes that id when no other
  // object holds it.
  void AddObjectsFromSkin(engine::SceneObject* model, RoomArea& area, int layer,
                          const std::map<std::string, std::string>* savedIds = nullptr);

  /* RECORDS */
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  // The room object's restore; a record without a model address restores its members at once.
  void Deserialize(const Serialization::BoxObjectData& data) override;
  void Serialize_ComplexObjectData(Serialization::ComplexObjectData& data);
  static std::vector<Serialization::RoomObjectData> SerializeObjectList(const std::vector<RoomObject*>& objs);
  void DeserializeInnerObjects(const Serialization::ComplexObjectData* data, BoxArea* area);
  void ProcessSkinDeserialize(const Serialization::ComplexObjectData* data, engine::SceneObject* model, BoxArea* area);
  void DeserializeKitchen();

  /* WALLS, ORIENTATION, METRICS, COLLISIONS */
  using RoomObject::TryStickToWallByDirection;
  bool TryStickToWallByDirection(const engine::Vector3& direction) override;
  bool StickWithAlignByWallNormal(int layerMask, const BindingSettings& bs) override;
  void SetCurrentRotationByNormal(const engine::Vector3& localNormal) override;
  void UpdateOnWallRotation(const engine::Vector3& localNormal) override;
  void LookAtFacialDirection(const engine::Vector3& worldDirection) override;
  void CreateMetrics() override;
  void DestroyMetrics() override;
  void ShowMetrics(bool show) override;
  void SetVisibleInnerObjectsMetrics(bool visible);
  // The own flag, then every inner member's; skin members keep theirs.
  void SetEnableObjectsCollisions(bool enable);
  void OnChangeSelection(bool isSelected) override;
  // Puts the inner members under the object for a while (keeping their world pose) and back
  // under the parents they had.
  virtual void ParentChilds(bool disableColliders);
  virtual void UnParentChilds(bool enableColliders);

  /* COMPOSITIONS (scene/room/ComplexObjectComposition.cpp) */
  CompositionLoader* GetCompositionLoader() const { return compositionLoader_.Get(); }
  bool HaveActiveComposition() const { return compositionModules && !compositionModules->empty(); }
  bool HaveStaticComposition() const;
  void AddCompositionBehaviour();
  void InitComposition(const std::vector<FurnitureComposition>* compositions);
  void InitComposition(const std::vector<FurnitureComposition>* compositions, const Serialization::CompositionData& data);
  void AddChildToComposion(RoomObject* ro);
  void AddAllObjectsToComposion();
  bool IsObjectInComposition(const RoomObject* ro) const;
  // With a static composition holding `ro`: destroys its other modules once and answers true.
  bool DestroyCompositionObajcets(RoomObject* ro);
  // Replaces every member by the modules of a wrapped complex-object record; text that does not
  // read changes nothing.
  void LoadFromJson(const std::string& json);
  // Checks every frame whether each member has its model; once one check found them all, the
  // next frame fits the bounds and calls `callback` (may be empty).
  engine::TaskHandle CheckCompositionsSkinsCoroutine(std::function<void()> callback);
  void SaveToPlayersPrefs(const std::string& name, bool takeScreenshot, bool isAutoSave, int width, int height);
  void LoadFromPlayersPrefs(const std::string& name);
  void DeleteFromPlayerPrefs(const std::string& name);
  // Saved composition names that contain the furniture's (or the given) name; none without one.
  std::optional<std::vector<std::string>> GetSavedCompositionsNames() const;
  std::optional<std::vector<std::string>> GetSavedCompositionsNames(const std::string& name) const;
  std::string GetName() const;
  // Does nothing: compositions are kept in the complex objects' store (SaveToPlayersPrefs); there
  // is no file store of them.
  void SaveObjectToJsonFile() {}
  void DeserializeComposition();
  void DeserializeCompositionForSerializedObject();

 protected:
  void OnDestroy() override;
  void OnBundleLoadedInternal(const BundleContainer& container) override;
  void OnInstantiateObjectFromBundle(engine::SceneObject* model) override;

 private:
  friend class CompositionLoader;
  static engine::Task UpdateBoundsAtEndOfFrame(engine::Handle<ComplexObject> self);
  static engine::Task CheckCompositionsSkins(engine::Handle<ComplexObject> self, std::function<void()> callback);
  void RestoreMembersWithoutModel();

  float metricsOffset_ = 0.3f;
  engine::Handle<CompositionLoader> compositionLoader_;
  // Parents remembered by ParentChilds, one per inner member.
  std::vector<std::pair<engine::Handle<RoomObject>, engine::Handle<engine::Transform>>> cachedParents_;
  bool innerRestored_ = false;
  bool skinRestored_ = false;
};

}  // namespace DuduverudIzeriv
