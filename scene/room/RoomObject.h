#pragma once
// RoomObject: a box object standing in a room or plan: where it may stand and last stood, its
// rotation as Euler angles, its floor of a multi-floor plan, its parent complex object and group,
// its mirroring, the furniture component, and the room part of its record.
// Lifecycle: OnCreate of the box object; the first frame looks for the floor; OnDestroy leaves
// the parent complex object and the floor. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Handle.h"
#include "core/undo/ITransformCommands.h"
#include "furniture/animation/IAnimation.h"
#include "scene/box/BoxArea.h"
#include "furniture/IFurnitureRoomObject.h"
#include "furniture/LazyValue.h"
#include "scene/box/BoxObject.h"
#include "scene/handles/HandlesManager.h"
#include "scene/handles/TransformGizmo.h"
#include "scene/placement/IObjectMetrics.h"
#include "scene/room/IRoomObjectsFloor.h"
#include "scene/room/RoomObjectFwd.h"

namespace DuduverudIzeriv {

namespace Boolean {
class BooleanOperator;
}
class ComplexObject;
namespace Facade {
class FacadeInterface;
class FacadeObject;
}  // namespace Facade
class FacialDirection;
class FurnitureController;
namespace Serialization {
struct FurnitureControllerData;
struct RoomObjectData;
struct Vector3Int;
}  // namespace Serialization

class RoomObject : public BoxObject, public IFurnitureRoomObject {
 public:
  // Hands what the furniture animations ask of room objects (IAnimatedRoomObjects); every room
  // object does it at creation, the start scene before any exists.
  static void HandAnimationServices();

  // Surfaces an object may stand on (bits).
  using ObjectPlacement = RoomObjectPlacement;
  // What the user may not change (bits).
  enum class StaticTransformFlags : std::int32_t { None = 0, DragStatic = 1, HandlesStatic = 2 };
  enum class CorniceSide : std::int32_t { Fwd = 0, Right = 1, Left = 2, Back = 3, CornerLeftFwd = 4, CorherRightFwd = 5 };
  enum class ROAnchor : std::int32_t {
    UpLeft = 0, UpCenter = 1, UpRight = 2, RightCenter = 3, LeftCenter = 4, DownLeft = 5, DownCenter = 6, DownRight = 7
  };
  // ModuleOrientaion (mirrored Left or not Right along the facial right axis) is the furniture's.
  using IFurnitureRoomObject::ModuleOrientaion;
  enum class ActiveHandleSize : std::int32_t { Big = 0, Small = 1 };

  static bool HasBit(ObjectPlacement mask, ObjectPlacement bit) {
    return (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(bit)) != 0;
  }

  RoomObject() = default;

  bool m_bGizmoAlign = false;
  bool m_bDisableObjsCollisions = false;
  engine::Event<bool> onSelectionChanged;
  ObjectPlacement placement = ObjectPlacement::Floor;
  engine::Vector3 currentRotation;  // degrees
  float normalOffset = 0;
  StaticTransformFlags m_staticTrsFlags = StaticTransformFlags::None;
  engine::Vector3 localNormal;  // the last wall's normal in the room's space
  ObjectPlacement lastPlacement = ObjectPlacement::Floor;
  engine::Vector3 priorityNormal;
  bool showBounds = true;
  bool m_bUseFacadesInSkin = true;
  bool m_showMetricsPersistent = false;
  bool m_isSelected = false;
  bool InCompostion = false;  // set when it joins its complex object's composition
  engine::Handle<ComplexObject> parentComplexObj;
  // The group this object belongs to (a group is a room object).
  engine::Handle<RoomObject> m_parentGroupObject;
  std::weak_ptr<IRoomObjectsFloor> parentFloor;
  bool enableWallAutoRotation = true;
  engine::Handle<FurnitureController> furnitureController;
  // The furniture component whose selection step follows onSelectionChanged (AdoptFurnitureController).
  engine::Handle<FurnitureController> selectionFollower_;
  // The animation state a skin update closed the piece from; none outside an update.
  std::optional<FurnitureAnimationState> animationStateBeforeResize;
  engine::Handle<FacialDirection> facialDir;  // the skin's front, when the skin has one
  bool m_bFitIntoCorner = false;
  engine::Vector3 m_ls, m_scaleSign;
  ActiveHandleSize m_currentGizmoSize = ActiveHandleSize::Big;
  ModuleOrientaion orientation = ModuleOrientaion::None;
  bool underMouse = false;

  // Set by the room manager's binding switches: every room object ignores the others.
  static inline bool s_disableCollisions = false;
  // The room object under the pointer, or none.
  static inline engine::Handle<RoomObject> overObject;

  /* DERIVED PROPERTIES */
  bool DisableObjsCollisions() const;
  // `placement` without OtherObjects while collisions are off.
  ObjectPlacement Placement() const;
  void SetPlacement(ObjectPlacement value);
  bool HasWallPlacement() const { return HasBit(Placement(), ObjectPlacement::Wall); }
  bool HasFloorPlacement() const { return HasBit(Placement(), ObjectPlacement::Floor); }
  bool IsObjectOnRoof() const;
  bool IsDragStatic() const override;
  // A FlipTool on the object or below it (a mirrorable model).
  bool HasFlipTool() const override;
  bool IsHandlesStatic() const;
  bool IsCustomSize() const;
  float CurrentRotation() const { return currentRotation.y; }
  const engine::Vector3& EulerRotation() const { return currentRotation; }
  engine::Vector3 CurrentScale() const { return LocalBounds().size(); }
  engine::Vector3 CurrentPostion() const;
  // The entity id in the hyphenated form.
  std::string UniqueName() const { return ObjectID().ToStringD(); }
  // The sign of each local scale component (0 counts as 1), stored in m_scaleSign.
  engine::Vector3 ScaleSigns();
  engine::Vector3 ForwardDirection() const;
  std::shared_ptr<IRoomObjectsFloor> ParentFloor() const { return parentFloor.lock(); }
  ComplexObject* ParentComplexObj() const;
  bool FitIntoCorner() const { return m_bFitIntoCorner; }
  // Stores the value; true when it changed.
  virtual bool SetFitIntoCorner(bool value);
  void SetEnableObjectsCollisions(bool enable, bool customSize) {
    (void)customSize;
    m_bDisableObjsCollisions = !enable;
  }
  void SetEnableObjectsCollisions(bool enable) { SetEnableObjectsCollisions(enable, IsCustomSize()); }
  // False (nothing changes) for none or the current component; else adopts it.
  bool SetFurnitureController(FurnitureController* value);

  /* FACIAL FRAME: the skin's FacialDirection, or the transform's own axes without one. */
  engine::Quaternion GetWorldRotationByFacialDirection() const;
  // Identity without a facial direction; else the facial world rotation's inverse times the
  // transform's world rotation.
  engine::Quaternion GetLocalRotationByFacialDirection() const;
  engine::Vector3 GetWorldForwardByFacialDirection() const;
  engine::Vector3 GetWorldRightByFacialDirection() const;
  engine::Vector3 GetInnerLocalDirByFacialDirection(const engine::Vector3& localDir) const;
  // Half the box size along a facial axis.
  float GetInnerLengthByFacialDirection(const engine::Vector3& localDir) const;
  // The same for a box of size `size` in the object's space.
  float GetInnerLengthByFacialDirection(const engine::Vector3& localDir, const engine::Vector3& size) const;
  engine::Quaternion StickReferenceRotation() const override { return GetWorldRotationByFacialDirection(); }
  // The box seen in the facial frame, and in `fdTrs` the frame's local-to-world matrix (the
  // marker's world position, its rotation with offset and its world scale). Without a facial
  // direction: the local bounds and the transform's local-to-world matrix.
  engine::Bounds GetFDLocalBounds(engine::Matrix4x4& fdTrs) const;

  /* FLOOR */
  // In a plan area, the floor at the object's (or the area-space point's) world position.
  void FindClosestFloor();
  void FindClosestFloor(const engine::Vector3& localPos);
  // Moves the object into `floor`. Already there counts as success; the object is added to the
  // new floor before it leaves the old one, so a refusal leaves it where it was. Never throws.
  bool ReplaceParentFloor(const std::shared_ptr<IRoomObjectsFloor>& floor);
  virtual void OnParentFloorChanged(const std::shared_ptr<IRoomObjectsFloor>& floor) { (void)floor; }

  /* FLIP */
  void FlipX();
  void FlipZ();
  // Signs per axis; 0 keeps the axis as it is.
  void ApplyFlipScale(const engine::Vector3& flipScale);
  void UpdateOrientantionByScale();
  // The component of the local scale that a world axis of the facial frame selects.
  int FacialAxisIndex(const engine::Vector3& worldAxis) const;

  /* MOVES USED BY THE COMMANDS */
  // The transform's world position; with `bAlign` (the default) the object is then stuck to its
  // floor's bounds. The wall metrics follow.
  void SetWorldPosition(const engine::Vector3& p) { SetWorldPosition(p, true); }
  void SetWorldPosition(const engine::Vector3& p, bool bAlign);
  // Moves the transform by direction × step in world space.
  void MoveByStep(const engine::Vector3& direction, float step);
  // Stores the angles (degrees) and re-applies the rotation (SetRotation(true)).
  void UpdateRotation(const engine::Vector3& r);
  void SetScaleAndUpdateMetrics(const engine::Vector3& s);
  /* CUT-OUT (RoomObjectBoolean.cpp): the cutting box that makes openings in walls */
  engine::Handle<Boolean::BooleanOperator> boolOperator;
  // normalOffset follows the box depth (UpdateBooleanSize).
  bool NormalOffsetDynamic = false;
  // A child "Boolean Operator" with a cutter, when the object has none yet.
  virtual void InitBooleanOperator();
  // Adopts `op` only when the object has no cutter.
  void SetBooleanOperator(Boolean::BooleanOperator* op);
  // The cutter's cube takes the box size; a dynamic normal offset becomes minus the depth.
  virtual void UpdateBooleanSize();
  // Nothing without a cutter.
  void SetBooleanSize(const engine::Vector3& size) override;
  // Recomputes the openings the cutter makes ("Default", "BoxObject", "Water" and layer 4).
  virtual void BooleanUpdate();
  // Each axis of the cutter's scale takes the sign of `flScale` (0 counts as positive).
  void SetBoolOperatorFlipScale(const engine::Vector3& flScale);
  virtual void OnChangeSelection(bool isSelected);

  /* FACADES, CORNICES AND THE PLANK AREA (RoomObjectFacades.cpp; the containers are defined in
     RoomObjectCornices.h). Each facade place of the skin gets one facade made from the template;
     cornices are not written into the record. */
  class BoundedContainerBase;
  class CorniceObject;
  // Cornices by side; a copied object starts without cornices (they belong to the original).
  struct CornicesMap : std::map<CorniceSide, std::shared_ptr<CorniceObject>> {
    using Base = std::map<CorniceSide, std::shared_ptr<CorniceObject>>;
    CornicesMap() = default;
    CornicesMap(const CornicesMap&) : Base() {}
    CornicesMap& operator=(const CornicesMap&) = delete;
  };
  engine::Handle<Facade::FacadeObject> facadePrefab;
  std::vector<engine::Handle<Facade::FacadeInterface>> m_facadesDatas;
  CornicesMap m_upperCornsMap, m_lowerCornsMap;

  bool IncludeFacadeInSkin() const { return m_bUseFacadesInSkin; }
  // The template, then the facades rebuilt (for every place, or for `datas` when not empty).
  std::vector<Facade::FacadeObject*> SetFacade(Facade::FacadeObject* prefab);
  std::vector<Facade::FacadeObject*> SetFacade(Facade::FacadeObject* prefab,
                                               const std::vector<Facade::FacadeInterface*>& datas);
  // Only the place `fad`, with `prefab`; the object's template stays.
  std::vector<Facade::FacadeObject*> SetFacade(Facade::FacadeObject* prefab, Facade::FacadeInterface* fad);
  // A changeable part's facade template (a scene object carrying a FacadeObject) for the points
  // `datas`: one point that is already one of the object's places is rebuilt alone (the template
  // stays); otherwise the template is stored and the facades of `datas` (every place when empty)
  // are rebuilt. The new facades' objects; none without a FacadeObject on the template.
  std::vector<engine::SceneObject*> SetFacade(engine::SceneObject* facadeTemplate,
                                              const std::vector<IFacadeAttachment*>& datas) override;
  // Empty, changing nothing, without a template. Empty `datas`: every facade place in the
  // object's tree, inactive ones included; the places used become m_facadesDatas. Each place's
  // old facade is destroyed first.
  std::vector<Facade::FacadeObject*> RebuildFacades();
  std::vector<Facade::FacadeObject*> RebuildFacades(const std::vector<Facade::FacadeInterface*>& datas);
  std::vector<Facade::FacadeObject*> RebuildFacade(Facade::FacadeInterface* fad, Facade::FacadeObject* prefab);
  // The fitting places fit their facades (under the object's root, then under the furniture
  // component with positive scales) and take the constructors' facade configuration.
  void UpdateFacades();
  void UpdateFacade(Facade::FacadeInterface* fad);
  std::vector<Facade::FacadeObject*> GetFacades() const;
  // The facades of `datas` as children of the object's transform with unit local scale.
  std::vector<Facade::FacadeObject*> AttachFacadesToRoot(const std::vector<Facade::FacadeInterface*>& datas);
  // False for the corner sides and for no object (an old cornice of the side still goes). A
  // template is copied first.
  bool SetCornice(engine::SceneObject* go, CorniceSide side, bool upper);
  // Cube strips: upper and lower Fwd, Left and Right.
  void SetDefaultCornices();
  CorniceObject* GetCornice(CorniceSide side, bool upper) const;
  void UpdateCornices();
  static void UpdateCornices(const CornicesMap& corns);
  virtual void UpdateBoundsPointsList() { UpdateCornices(); }
  // The facial axes in the object's space and the object's sizes along them (the local bounds
  // with bFullBounds, else the box).
  void GetLocalAxisAndSizes(engine::Quaternion& q, engine::Vector3& lx, engine::Vector3& ly, engine::Vector3& lz,
                            float& sx, float& sy, float& sz, bool bFullBounds) const;
  static float AbsDot(const engine::Vector3& lhs, const engine::Vector3& rhs);
  // The plank area of the skin's "plank mesh" parts and of the given objects that have a renderer.
  float CalculatePlanksSquare(const std::vector<engine::SceneObject*>& additionalPlanks);

  /* FACIAL FRAME QUERIES AND MASKS (scene/placement/RoomObjectFacial.cpp) */
  // The own layer (left out while collisions are off) and, in a plan, the plan's bound layer.
  int BoundsAndObjectsMask() const;
  // The plan area the object stands in, as its floors; null outside a plan.
  IRoomObjectsFloors* PlanAreaFloors() const;
  // `worldDir` in the facial frame.
  engine::Vector3 InverseDirectionByFD(const engine::Vector3& worldDir) const;
  // World centre of the box face that looks along `worldDir`.
  engine::Vector3 GetFacePositionByFD(const engine::Vector3& worldDir) const;
  engine::Quaternion GetLookRotationByFacialDirection(const engine::Vector3& worldDirection) const;
  // Turns the transform so that the facial front looks along `worldDirection`.
  virtual void LookAtFacialDirection(const engine::Vector3& worldDirection);

  /* PLACEMENT (scene/placement/RoomObjectPlacement.cpp). Positions and normals in the room's
     space; a refused placement leaves the object where it was. */
  virtual void PlaceToFloor(const engine::Vector3& localPos, const engine::Vector3& localNormal);
  virtual void PlaceToRoof(const engine::Vector3& localPos, const engine::Vector3& localNormal);
  virtual void PlaceToOtherObjects(const engine::Vector3& localPos, const engine::Vector3& localNormal,
                                   bool isRendererHit);
  // `col` is the wall collider that was hit; the base does not use it.
  virtual void PlaceToWall(const engine::Vector3& localPos, const engine::Vector3& localNormal, engine::Collider* col);
  void PlaceToPosition(const engine::Vector3& localPos, const engine::Vector3& localNormal);
  void PlaceToPosition(const engine::Vector3& localPos, const engine::Vector3& localNormal,
                       const std::function<void()>& stickAction);
  // The box centre that rests on the surface point with that normal, 1 mm above it.
  engine::Vector3 ObjectBoundSizeOffset(const engine::Vector3& pos, const engine::Vector3& normal) const;
  void UpdateWallsAndObjectsOffset();
  virtual bool StickWithAlignByWallNormal(int layerMask, const BindingSettings& bs);
  bool DoFitIntoCorner(const std::vector<DirectionalRaycastHit>& hits, int layerMask);
  void PullToStickHits(const std::vector<DirectionalRaycastHit>& hits, int mask);
  bool StickToOtherObjectsAlignByBottomEdge(bool includeVertical, int layerMask, const BindingSettings& bs);
  void FitIntoCornerAndAlignToBottomEdge(const std::vector<DirectionalRaycastHit>& hits, int layerMask, float stickDist);
  virtual void AlignByObjectsWithSameSkin(float alignDistance, const engine::Vector3& localNormal, float stickOffset,
                                          bool includeVertical);
  std::vector<engine::RaycastHit> GetHitsForObjectsWithSameSkin(const engine::Vector3& pos, const engine::Vector3& upNormal,
                                                                const engine::Vector3& fwdNormal, float dist);
  bool TryBindPositionByDistanceFromFloor(float bindDistance);
  using BoxObject::StickToBounds;
  // Sticks to the floor's bounds (StickToFloorBounds); an object without a floor stays.
  void StickToBounds(const engine::Vector3& stickOffset) override { StickToFloorBounds(stickOffset); }
  void StickToFloorBounds(const engine::Vector3& stickOffset);

  /* ROTATION (degrees) */
  // `currentRotation` with the yaw snapped to a multiple of 45 when its nearest whole number lies
  // 1 to 5 degrees from one (halves round to even).
  engine::Vector3 StickedRotation() const;
  void SetRotation() { SetRotation(true); }
  virtual void SetRotation(bool bAlign);
  void UpdateOnFloorRotation();
  virtual void UpdateOnWallRotation(const engine::Vector3& localNormal);
  virtual void SetCurrentRotationByNormal(const engine::Vector3& localNormal);
  // Store the angle wrapped into [0, 360) and push the object out of overlaps; the transform is
  // turned by SetRotation. The yaw setter also ends the turning to walls.
  void SetRotationX(float value);
  void SetRotationY(float value);
  void SetRotationZ(float value);
  void SetCurrentRotation(float value) { SetRotationY(value); }
  void SetStepRotation(float val);

  /* SNAPPING COMMANDS (scene/placement/RoomObjectSnapping.cpp). Each answers whether the object
     was stuck or moved; one that finds no place leaves the object where it was. */
  bool _m_bCachedIngore = false;  // m_bDisableObjsCollisions during smart auto placement
  bool StickAlignByLeft();
  bool StickAlignByRight();
  bool StickAlignByForward();
  bool StickAlignByBack();
  bool StickAlignByUp();
  bool StickAlignByDown();
  bool StickAlignByCamLeft();
  bool StickAlignByCamRight();
  bool StickAlignByCamForward();
  bool StickAlignByCamBack();
  bool StickAlignByCamUp();
  bool StickAlignByCamDown();
  bool StickAlignByClosestWorldDirection(const engine::Vector3& worldDir, bool bHorizontal);
  // An upward stick that meets nothing moves the object under its floor's ceiling and answers false.
  bool StickAlignByLocalDirection(const engine::Vector3& localDir, bool bHorizontal);
  bool StickAlignByLocalDirection(const engine::Vector3& localDir, DirectionalRaycastHit& dirHit, int layerMask,
                                  float stickDist);
  // The room camera's transform (the main camera's when none was set); null without a camera.
  static engine::Transform* GetCameraTransform();
  // The camera's horizontal forward and world up; false, with the camera's own axes, when it
  // looks within 5 degrees of straight up or down (or there is no camera).
  static bool GetFixedCameraFwdUpDirection(engine::Vector3& vFvd, engine::Vector3& vUp);
  // Puts a part of a complex object next to the parts already in the plan; never leaves the
  // collision switch changed.
  virtual bool SmartAutoPlacement(const engine::Vector3& camDirection);
  bool _SmartAutoPlacement(const engine::Vector3& camDirection);
  bool TryPlaceNearSubObject(const std::vector<RoomObject*>& currentLevelObjs,
                             const std::vector<RoomObject*>& otherLevelObjs, const engine::Vector3& camDir);
  bool TryPlaceNearAnyObject(const std::vector<RoomObject*>& objs, const engine::Vector3& localInnerDir,
                             const std::function<bool(RoomObject*, const engine::Vector3&)>& func);
  bool TryPlaceNearOtherObject(RoomObject* other, const engine::Vector3& localSideDir);
  bool TryPlaceNearOtherObjectAlignBottomPlane(RoomObject* other, const engine::Vector3& localSideDir);
  bool TryPlaceOnBackPlaneOfOtherObject(RoomObject* other);
  // Side by side with `other` (0.1 mm apart), back faces in one plane; `otherBackWDir` is the
  // other's world back axis.
  engine::Vector3 GetObjectNearPosition(const RoomObject* other, const engine::Vector3& localSideDir,
                                        engine::Vector3& otherBackWDir) const;
  // False, changing nothing, when the box would overlap something there.
  bool TryPlaceToNewPosition(const engine::Vector3& newPos, const engine::Quaternion& newRot);
  virtual bool TryStickToWallByDirection(const engine::Vector3& direction) {
    return TryStickToWallByDirection(direction, BoundsAndObjectsMask());
  }
  // A failed final cast leaves the turn (and the drop to the floor) undone: the object goes back.
  bool TryStickToWallByDirection(const engine::Vector3& direction, int layerMask);
  bool TryGetSegmentByDirection(const engine::Vector3& direction, BoxArea::Segment& segment) const;
  // Sets the distance (metres, at least 1 mm in size) to the obstacle in the world direction.
  bool SetRealtiveSegmentDistance(float value, const engine::Vector3& vDir);
  // The same along a direction of the facial frame.
  bool SetRealtiveSegmentDistanceLocal(float value, const engine::Vector3& vDir);
  bool SetRealtiveSegmentDistanceLocalTest0() { return SetRealtiveSegmentDistanceLocal(0, engine::Vector3::Right()); }
  bool SetRealtiveSegmentDistanceLocalTest1() { return SetRealtiveSegmentDistanceLocal(1, engine::Vector3::Right()); }
  // `dist` is not used: the object is stuck to its floor's bounds.
  void SetDistanceFromFloor(float dist);
  // Stretches along the dominant axis of `dir` (own axes) between the obstacles on both sides.
  bool FitByDirection(const engine::Vector3& dir);
  bool _FitByDirection(const engine::Vector3& dir);

  /* HANDLES (scene/placement/RoomObjectHandles.cpp): each drag records one undoable command */
  engine::Handle<TransformGizmo> m_currentActiveGizmo, m_lastActiveGizmo;
  HandlesManager::HandleType m_currentGizmoType = HandlesManager::HandleType::Move;
  std::shared_ptr<ITransformCommand> gizmoMoveCommand, gizmoRotateCommand, gizmoScaleCommand, gizmoAxisScaleCommand;
  std::function<void()> onMoveByHandle;
  // Nothing for an object whose handles are locked.
  virtual void ShowHandle(HandlesManager::HandleType ht, bool smallSize);
  void ShowCurrentHandle(bool smallSize);
  // A handle of the wrong kind (or none) binds nothing.
  void SetMoveHandle(MoveGizmo* mh);
  void SetRotateHandle(RotateGizmo* rh);
  void SetScaleHandle(VolumeScaleGizmo* sh);
  void SetAxisScaleHandle(AxisScaleGizmo* sh);
  bool GetCurrentHandleType(HandlesManager::HandleType& ht) const;
  bool IsCurrentHandleBigSize() const;
  bool IsLastHandleBigSize() const;
  void HideCurrentGizmo();
  void OnGizmoDisable();
  void FixGizmoPosition();
  void UpdateHandlePosition();
  void SetMoveHandleCallback(std::function<void()> callback) { onMoveByHandle = std::move(callback); }
  void ShowHandleTest();

  /* METRICS AND SELECTION (scene/placement/RoomObjectMetrics.cpp) */
  std::shared_ptr<IBoundsMetrics> mainMetrics;
  std::shared_ptr<IWallDistancesMetrics> wallsMetrics;
  // Last shown by the wall metrics (none shown: all inactive); made when first shown.
  LazyValue<BoxArea::WallSegments> segms;
  bool ReadyForRaycastAnimation = false;
  // Raised by UpdateWallMetrics with the segments just shown.
  static inline engine::Event<BoxArea::WallSegments> onUpdateWallsMetrics;
  virtual void CreateMetrics();
  virtual void DestroyMetrics();
  virtual void ShowMetrics(bool show);
  void ShowOnlySizeMetrics(bool show);
  bool ShowMetricsPersistent() const { return m_showMetricsPersistent; }
  void SetShowMetricsPersistent(bool value);
  void SetActiveHMetricks(bool active);
  void SetActiveLMetricks(bool active);
  void UpdateMetrics();
  void RefreshMetrics();
  void UpdateWallMetrics();
  virtual BoxArea::WallSegments GetAndValidateSegmentsMetrics() { return GetAndValidateSegmentsMetrics(0.01f); }
  // The six segments (top, bottom, right, left, forward, back) from the object's faces to the
  // first obstacle; one of at most `minDist` is inactive.
  BoxArea::WallSegments GetAndValidateSegmentsMetrics(float minDist);
  // Inactive when it runs along `dir` (|dot| above 0.9).
  static BoxArea::Segment ValidateSegmentByDirection(const BoxArea::Segment& seg, const engine::Vector3& dir);
  void OnSelectionChange(bool isSelected);
  bool SetMeshColliders() override;

  /* SIZES ALONG THE FACIAL AXES (metres) */
  float WidthFD() const;
  float HeightFD() const;
  float DepthFD() const;
  void SetWidthFD(float value);
  void SetHeightFD(float value);
  void SetDepthFD(float value);
  void SetInnerScaleByFacialDirection(const engine::Vector3& axis, float size);
  void DebugSize() const;

  /* GEOMETRY QUERIES (scene/placement/RoomObjectQueries.cpp) */
  // The values of FacadeAttacmentData::Side.
  enum class RelativeSide : std::int32_t { Left = 1, Right = 2, Center = 3 };
  // Eight points (object space) around the face turned to the camera.
  std::array<engine::Vector3, 8> GetProjectionAnchoredPoints(const engine::Vector3& camPosition) const;
  engine::Vector3 GetCameraRelativeAnchoredPoint(ROAnchor anchor, const engine::Vector3& camPosition) const;
  RelativeSide GetRelativeSide(const engine::Vector3& point) const;
  RelativeSide GetRelativeSide(const engine::Vector3& point, const engine::Transform& relativeTransform) const;
  // The other room objects of the plan whose bounds meet this one's; empty outside a plan.
  std::vector<RoomObject*> GetInBoundOnjects() const;
  // The highest point of the skin under the object's centre; `upperLegLength` is not used.
  bool TryGetOptimalSitDownPosition(float upperLegLength, engine::Vector3& pos) const;
  engine::Vector3 GetOprimalLayDownDirection() const;
  void GetOptimalSitDownTest() const;

  /* RECORDS */
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;
  void Serialize_RoomObject(Serialization::RoomObjectData* data);
  void Deserialize_RoomObject(const Serialization::RoomObjectData* rod);
  // With a skin and a record of this kind: the furniture component takes its saved state.
  virtual void TryDeserializeSkinFurnitureController();
  // The skin's own furniture component (added when it has none) becomes this object's and takes
  // `data`, then the editor counts it in. Nothing without a skin.
  void DeserializeSkinController(const Serialization::FurnitureControllerData& data);
  // Registers the component with the scene editor when there is one (IRoomObjectsRegistry).
  static void AddToEditorObjects(FurnitureController* fc);
  // The record the object is being restored from, when it is a room-object record.
  const Serialization::RoomObjectData* RestoredRoomData() const;

  /* IFurnitureRoomObject (RoomObjectFurniture.cpp) */
  engine::Component& RoomComponent() override { return *this; }
  engine::Handle<RoomObject> RoomHandle() override { return this; }
  FurnitureController* RoomFurnitureController() const override;
  // Also subscribes the component's selection step to onSelectionChanged.
  void AdoptFurnitureController(FurnitureController* fc) override;
  engine::Vector3 RoomLocalSize() const override { return LocalBounds().size(); }
  void SetRoomScale(float height, float length, float width) override { SetScale(height, length, width); }
  void SetRoomNormalOffset(float offset) override { normalOffset = offset; }
  engine::Vector3 RoomWorldPosition() const override { return WPos(); }
  engine::Vector3 RoomTransformPosition() const override { return CurrentPostion(); }
  void SetRoomWorldPosition(const engine::Vector3& position, bool align) override;
  engine::Vector3 RoomCurrentRotation() const override { return currentRotation; }
  engine::Vector3 RoomTransformEuler() const override;
  void UpdateRoomRotation(const engine::Vector3& euler) override { UpdateRotation(euler); }
  ModuleOrientaion RoomOrientation() const override { return orientation; }
  void RoomUpdateOrientation() override { UpdateOrientantionByScale(); }
  void RoomFlipX() override { FlipX(); }
  IFacadeAttachment::Side RoomRelativeSide(const engine::Vector3& point, const engine::Transform& relative) const override;
  float FacialWidth() const override { return WidthFD(); }
  float FacialHeight() const override { return HeightFD(); }
  float FacialDepth() const override { return DepthFD(); }
  engine::Vector3 FacialOwnSize() const override;
  bool HasPartsBeyondOwnBox() const override;
  void SetFacialWidth(float value) override { SetWidthFD(value); }
  void SetFacialHeight(float value) override { SetHeightFD(value); }
  void SetFacialDepth(float value) override { SetDepthFD(value); }
  void RoomFixGizmoPosition() override { FixGizmoPosition(); }
  void RoomRelativeSegmentDistance(float value, const engine::Vector3& dir, bool local) override;
  void RecordMoveCommand(const engine::Vector3& startPos, const engine::Vector3& goalPos) override;
  void RecordRotateCommand(const engine::Vector3& startRot, const engine::Vector3& goalRot) override;
  void RecordScaleCommand(const engine::Vector3& startScale, const engine::Vector3& goalScale) override;
  void SetDragStatic(bool locked) override {
    m_staticTrsFlags = locked ? StaticTransformFlags::DragStatic : StaticTransformFlags::None;
  }
  void RoomBooleanUpdate() override { BooleanUpdate(); }
  void SetBooleanOperatorComponent(engine::Component* op) override;
  void InitBoxBooleanOperator() override { InitBooleanOperator(); }
  void BuildMeshColliders() override { SetMeshColliders(); }
  void RoomFitToSkin(float stickOffset) override {
    SetSizesLikeSkin();
    StickToBounds(stickOffset);
  }
  FurnitureController* ParentComplexFurniture() const override;
  bool IsInCompostion() const override { return InCompostion; }
  bool IsComplexObject() const override;

  // Pointer enter and leave on the object's collider.
  void OnPointerEnter();
  void OnPointerExit();

 protected:
  // Steps that end every placement: the parent's bounds, the handle (when asked) and the metrics.
  void AfterPlacement(bool moveHandle);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnInstantiateObjectFromBundle(engine::SceneObject* model) override;
  // Finds the skin's facial direction.
  void OnSetSkinGO(engine::SceneObject* model) override;
  // Facades refitted (or taken to the root when they are not part of the skin) before the skin
  // update; after it the others are refitted and the cornices resized. A piece that is open or
  // moving is closed at once for the update and put back in its state after it.
  void OnBeforeSkinUpdated() override;
  void OnSkinUpdated() override;
  void OnCloned(const engine::CloneMap& map) override;
  virtual void OnChangePlacement(ObjectPlacement value) { (void)value; }
  // Writes the room object's base record and the room part into `data`.
  template <class T>
  std::shared_ptr<Serialization::BoxObjectData> SerializeAs();

 private:
  void FitFacades(const std::vector<Facade::FacadeInterface*>& places);
  std::vector<Facade::FacadeInterface*> FacadePlaces() const;
};

template <class T>
std::shared_ptr<Serialization::BoxObjectData> RoomObject::SerializeAs() {
  auto data = std::make_shared<T>();
  Serialize_BoxObject(data.get());
  Serialize_RoomObject(data.get());
  return data;
}

}  // namespace DuduverudIzeriv
