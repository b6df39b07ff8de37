#pragma once
// BoxObject: the base of every object that lives in a box area: a box (its box collider) with an
// optional model under it (the skin), an entity id, the placing user's id, the model URL and the
// record it was last restored from. Bounds, collision tests, sticking moves, skin fitting and the
// box part of the record. Created only by its area.
// Lifecycle: OnCreate caches the transform and the box collider (added when missing); OnDestroy
// leaves the entity registry, asks for an asset unload and leaves its area. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/IBundleCallback.h"
#include "core/undo/ISerializableEntity.h"
#include "engine/core/Guid.h"
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "furniture/IFurnitureRoomObject.h"
#include "furniture/IRoSkinUpdatedReceiver.h"
#include "scene/box/BindingSettings.h"

namespace engine {
class BoxCollider;
class Camera;
class Material;
class Mesh;
class Renderer;
class SceneObject;
class Texture2D;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class BoxArea;
namespace Serialization {
struct BoxObjectData;
}

// Operations in progress on a box object (bits).
enum class LockModifyFlags : std::int32_t {
  None = 0,
  Deserialize = 1,
  ObjectCreation = 2,
  SetEntityTrs = 4,
  DeserializeFurnitureController = 8,
  AttachSkinGO = 16,
};
constexpr LockModifyFlags operator|(LockModifyFlags a, LockModifyFlags b) {
  return static_cast<LockModifyFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr LockModifyFlags operator&(LockModifyFlags a, LockModifyFlags b) {
  return static_cast<LockModifyFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr LockModifyFlags operator~(LockModifyFlags a) {
  return static_cast<LockModifyFlags>(~static_cast<std::int32_t>(a));
}

// The result of one sticking cast.
struct DirectionalRaycastHit {
  engine::Vector3 direction;
  engine::RaycastHit hit;
};

class BoxObject : public engine::Component, public ISerializableEntity, public IBundleCallback, public IFurnitureBox {
 public:
  static constexpr const char* SKIN_IGNORE_TAG = "NotSkin";
  static constexpr float _1MM = 0.001f;
  static constexpr float _1SM = 0.01f;
  // Attention: the same value as _1MM, not zero.
  static constexpr float _0MM = 0.001f;
  static constexpr int kDefaultLayer = 16;
  // The layer the model's own colliders go to, so that object queries do not see them.
  static constexpr int kAuxiliaryColliderLayer = 4;

  BoxObject() = default;
  // A copy is a new entity: it registers its own id; the skin and collider are remapped.
  BoxObject(const BoxObject& other);

  LockModifyFlags m__lockModFlags = LockModifyFlags::None;
  std::string url;
  // The record the object was last restored from (its own copy, or the one handed over).
  std::shared_ptr<Serialization::BoxObjectData> serializedData;
  engine::Handle<engine::BoxCollider> _boxCollider;
  engine::Handle<BoxArea> parentArea;
  engine::Handle<engine::Transform> trs;
  int mainLayer = kDefaultLayer;
  bool m_bUseMeshCollider = false;
  engine::Guid m_objectId;
  std::string m_sUserID;
  // Extra points in object space that enlarge LocalBounds.
  std::vector<engine::Vector3> m_listBoundExpandPoints;
  bool BundleError = false;
  // Called after a model from a bundle has become the skin.
  std::function<void(BoxObject*)> onGameObjectLoaded;

  bool HasLockFlag(LockModifyFlags flag) const { return (m__lockModFlags & flag) != LockModifyFlags::None; }
  void SetLockFlag(LockModifyFlags flag, bool on);

  /* IDENTITY */
  const engine::Guid& ObjectID() const { return m_objectId; }
  const std::string& UserID() const { return m_sUserID; }
  virtual void SetUserID(const std::string& id) { m_sUserID = id; }
  // False (nothing changes) when the current id is registered; else registers under the id of
  // `sReservedId`, or a new id when it is empty, invalid or in use.
  virtual bool SetOrCreateEntityID(const std::string& sReservedId);
  BoxArea* ParentArea() const;
  void SetParentArea(BoxArea* area);
  int MainLayer() const { return mainLayer; }
  void SetMainLayer(int layer);
  bool IsSerialized() const { return serializedData != nullptr; }
  std::vector<engine::Vector3>& BoundExpandPoints() { return m_listBoundExpandPoints; }
  virtual bool CanMove() { return true; }
  virtual bool TryModify() { return true; }
  virtual float MetricsOffset() const { return metricsOffset_; }
  virtual void SetMetricsOffset(float value) { metricsOffset_ = value; }

  /* GEOMETRY: the size is the box collider's size (x width, y height, z length) */
  engine::BoxCollider* GetBoxCollider() const;
  engine::Vector3 Size() const;
  engine::Bounds LocalBounds() const;
  // The bounds in the area's space; without an area, the collider's world bounds.
  engine::Bounds RoomLocalBounds() const;
  engine::Bounds GetBoundsLocalToTransform(const engine::Transform* space) const;
  engine::Vector3 WPos() const;
  virtual void SetWPos(const engine::Vector3& value);
  engine::Vector3 LPos() const;
  virtual void SetLPos(const engine::Vector3& value);
  engine::Vector3 WorldBoundsMin() const;
  engine::Vector3 WorldBoundMax() const;
  // Max minus min of the transformed corners, not a sorted box: components may be negative.
  engine::Vector3 WorldSize() const { return WorldBoundMax() - WorldBoundsMin(); }
  engine::Vector3 WorldBoundsCenter() const { return (WorldBoundsMin() + WorldBoundMax()) * 0.5f; }
  engine::Vector3 WorldBoundsTop() const;
  engine::Vector3 WorldBoundsBottom() const;
  engine::Vector3 WorldBoundsLeftBottomCorner() const { return WorldBoundsMin(); }
  engine::Vector3 WorldBoundsRightUpCorner() const { return WorldBoundMax(); }
  engine::Vector3 WorldBoundsRightBottomCorner() const;
  engine::Vector3 WorldBoundsLeftUpCorner() const;
  engine::Vector3 GetPointClosestToCamera(const engine::Camera& camera) const;
  // World corners of every active "NotSkin" part under the skin; none without skin or such parts.
  std::optional<std::vector<engine::Vector3>> GetIgnoreSkinBoundsPoints() const;
  bool GetIgnoreSkinRoomBounds(engine::Bounds& b) const;
  bool GetIgnoreSkinLocalBounds(engine::Bounds& b) const;

  /* SIZE */
  void SetScale(const engine::Vector3& size) { SetScale(size.y, size.z, size.x); }
  // Each side less what the expand points add on its axis, then the collider size and the skin.
  virtual void SetScale(float height, float length, float width);
  // max(0, |value| - diff) with the sign of value.
  static float ModDiff(float value, float diff);

  /* IFurnitureBox */
  engine::Component& BoxComponent() override { return *this; }
  engine::Vector3 BoxLocalSize() const override { return LocalBounds().size(); }
  engine::Vector3 BoxColliderSize() const override { return Size(); }
  void SetBoxScale(float height, float length, float width) override { SetScale(height, length, width); }

  /* SKIN */
  engine::Transform* SkinTrs() const;
  void AttachSkinGO(engine::SceneObject* model);
  void AttachGO(engine::SceneObject* model);
  void AttachSkinGOWithMeshScale(engine::SceneObject* model);
  void SetSizesLikeSkin();
  void UpdateSkinScale();
  void LoadSkinByUrlOrFromResources(const Serialization::BoxObjectData* record);
  bool SetURL(const std::string& value) override;
  void OnBundleLoaded(const BundleContainer& container) override;
  void SetSkinMaterial(engine::Material* mat);
  void SetSkinColor(const engine::Color& col);
  void SetSkinTexture(engine::Texture2D* tex);
  engine::Material* GetSkinMaterial() const;
  std::string GetSkinMaterialName() const;
  virtual bool SetMeshColliders();
  virtual void ChangeChildLayers(int layer);
  std::map<engine::Transform*, engine::Mesh*> GetSkinMeshTransforms() const;
  engine::SceneObject* ClosestMeshByBound(const engine::Vector3& point) const;
  engine::SceneObject* GetMeshByBoundRaycast(const engine::Ray& ray) const;
  static float GetPlanksSquareFromObject(engine::Transform* root);
  // The name begins with a Cyrillic capital Es.
  static float СalculatePlankBoundsSquare(const engine::Renderer* ren, engine::Transform* trs);

  /* COLLISIONS AND STICKING */
  bool CheckCollisions();
  bool CheckCollisions(int layerMask);
  bool CheckCollisions(int layerMask, const engine::Vector3& position, const engine::Quaternion& rot);
  bool CheckPenetrationToOtherObject(const engine::Vector3& localPos);
  bool CheckPenetrationToOtherObject(const engine::Vector3& localPos, int mask, float radius);
  void StickToBounds(float stickOffset) { StickToBounds(engine::Vector3(stickOffset, stickOffset, stickOffset)); }
  virtual void StickToBounds(const engine::Vector3& stickOffset);
  // The move in area space for the six face distances (top, bottom, right, left, forward, back).
  static engine::Vector3 GetStickToBoundsMovement(const float (&dists)[6], const engine::Vector3& stickOffset);
  bool MovePositionByCollisions(int layerMask) { return MovePositionByCollisions(layerMask, false); }
  bool MovePositionByCollisions(int layerMask, bool includeVertical);
  bool MovePositionByOverlapBox(engine::Vector3& pos, int layerMask, bool includeVertical, const engine::Bounds& bnds);
  bool MovePositionByOverlapBox(engine::Vector3& pos, int layerMask, int iterations, bool includeVertical,
                                const engine::Bounds& bnds);
  engine::Vector3 SolvePlanesCollisionsByBoxAngles(const engine::Vector3& pos, const std::vector<engine::Plane>& planes,
                                                   bool includeVertical) const;
  // Keeps the larger depth of a plane already listed (same normal and distance).
  static void TryAddPlaneHit(std::vector<std::pair<engine::Plane, float>>& hits, const engine::Plane& plane, float depth);
  // False without a move when the settings are off; else their distance on all axes.
  bool StickToOtherObjects(bool includeVertical, int layerMask, const BindingSettings& bs);
  bool StickToOtherObjects(bool includeVertical, int layerMask, float stickOffset);
  bool StickToOtherObjects(bool includeVertical, int layerMask, float stickOffset, std::vector<DirectionalRaycastHit>& hits);
  bool StickToOtherObjects(bool includeVertical, int layerMask, const engine::Vector3& stickOffsetAx);
  // `worldAxes` false: the object's own axes (the form the others use).
  bool StickToOtherObjects(bool includeVertical, int layerMask, const engine::Vector3& stickOffsetAx,
                           std::vector<DirectionalRaycastHit>& hits, bool worldAxes);
  bool MovePositionByStickBoxCast(engine::Vector3& worldPos, const engine::Vector3& size, float stickOffset,
                                  const engine::Vector3& worldNormal, int layerMask, DirectionalRaycastHit& dirHit);
  bool StickByDirection(engine::Vector3& worldPos, float stickOffset, const engine::Vector3& worldDir, int layerMask);
  bool StickByDirection(engine::Vector3& worldPos, float stickOffset, const engine::Vector3& worldDir, int layerMask,
                        DirectionalRaycastHit& dirHit);
  std::vector<engine::RaycastHit> BoxCastAllCollidersSidedByNormal(const engine::Vector3& worldPos,
                                                                    const engine::Vector3& upNormal,
                                                                    const engine::Vector3& fwdNormal,
                                                                    float castDistance);

  // The rotation whose axes the sticking casts and face orders follow; room objects use their
  // facial direction.
  virtual engine::Quaternion StickReferenceRotation() const;

  /* RECORDS */
  bool Serialize_BoxObject(Serialization::BoxObjectData* record);
  bool Deserialize_BoxObject(const Serialization::BoxObjectData* record);
  // A new record of the object's kind; the base writes a plain BoxObjectData.
  virtual std::shared_ptr<Serialization::BoxObjectData> Serialize();
  virtual void Deserialize(const Serialization::BoxObjectData& data);
  // Deserialize from a record that its caller gives up and nobody changes afterwards: the object
  // keeps this record as serializedData instead of a copy.
  void DeserializeHandedOver(std::shared_ptr<Serialization::BoxObjectData> record);
  // The object's mixed-record wrapper as JSON, "" when there is none.
  virtual std::string SerializeToJSON();
  std::shared_ptr<IEntityData> ESerialize() override;
  void EDeserialize(const std::shared_ptr<IEntityData>& data) override;
  bool DestroyObject() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  virtual void OnInitializeParentArea() {}
  virtual void OnSkinUpdated() {}
  virtual void OnBeforeSkinUpdated() {}
  virtual void OnSetSkinGO(engine::SceneObject* model) { (void)model; }
  virtual void OnBundleLoadedInternal(const BundleContainer& container) { (void)container; }
  virtual void OnInstantiateObjectFromBundle(engine::SceneObject* model) { AttachSkinGO(model); }
  engine::Handle<engine::Transform> skinTrs;

 private:
  // The collider and transform, cached on first use when the creation step has not run yet.
  void EnsureCached() const;
  engine::Transform& Trs() const;
  // Enables or disables the own collider for the span of one query set.
  void SetOwnColliderEnabled(bool enabled);

  float metricsOffset_ = 0.1f;
};

}  // namespace DuduverudIzeriv
