#pragma once
// IFurnitureBox and IFurnitureRoomObject: what a furniture component uses of the box object and
// the room object that carry it. The scene's BoxObject and RoomObject implement them, so the
// furniture code never includes scene headers. Sizes are metres, angles degrees.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "furniture/IFacadeAttachment.h"
#include "scene/records/ModuleOrientation.h"

namespace engine {
class Component;
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class FurnitureController;
class RoomObject;
struct AdditionalParts;

class IFurnitureBox {
 public:
  virtual ~IFurnitureBox() = default;

  virtual engine::Component& BoxComponent() = 0;
  // The size of the local bounds: x width, y height, z length.
  virtual engine::Vector3 BoxLocalSize() const = 0;
  // The size of the box collider, centred on the box's origin after each resize.
  virtual engine::Vector3 BoxColliderSize() const { return BoxLocalSize(); }
  virtual void SetBoxScale(float height, float length, float width) = 0;
};

class IFurnitureRoomObject {
 public:
  // Mirrored (Left) or not (Right) along the facial right axis.
  using ModuleOrientaion = Serialization::ModuleOrientaion;

  virtual ~IFurnitureRoomObject() = default;

  virtual engine::Component& RoomComponent() = 0;
  // The scene's RoomObject handle of this object; empty for other implementations.
  virtual engine::Handle<RoomObject> RoomHandle() { return {}; }
  // The furniture component the room object holds; null when none.
  virtual FurnitureController* RoomFurnitureController() const = 0;
  // Stores the component and subscribes its selection step (nothing for null or the same one).
  virtual void AdoptFurnitureController(FurnitureController* fc) = 0;

  /* SIZE */
  // The size of the local bounds: x width, y height, z length.
  virtual engine::Vector3 RoomLocalSize() const = 0;
  // Whether the model has a facial-direction frame; the FD sizes are along it.
  virtual bool HasFacialDirection() const { return false; }
  virtual float FacialWidth() const { return RoomLocalSize().x; }
  virtual float FacialHeight() const { return RoomLocalSize().y; }
  virtual float FacialDepth() const { return RoomLocalSize().z; }
  // The facial size (x width, y height, z length) of the object's own box, without the parts its
  // bounds take in beyond it (a kitchen module's worktop overhangs and legs); the facial size of
  // the bounds when nothing widens them.
  virtual engine::Vector3 FacialOwnSize() const { return {FacialWidth(), FacialHeight(), FacialDepth()}; }
  // Whether parts beyond the object's own box widen its bounds.
  virtual bool HasPartsBeyondOwnBox() const { return false; }
  // The price the object keeps for what it was made of in its constructor (a made wardrobe: the
  // total of its own estimate); 0 when it keeps none. A piece whose catalog prices nothing costs it.
  virtual float MadePrice() const { return 0.0f; }
  virtual void SetFacialWidth(float value) { (void)value; }
  virtual void SetFacialHeight(float value) { (void)value; }
  virtual void SetFacialDepth(float value) { (void)value; }
  virtual void SetRoomScale(float height, float length, float width) = 0;
  virtual engine::Vector3 RoomScaleOffset() const { return {}; }
  virtual void SetRoomNormalOffset(float offset) = 0;

  /* PLACE */
  virtual engine::Vector3 RoomWorldPosition() const = 0;
  // The transform's current position (the move commands start there).
  virtual engine::Vector3 RoomTransformPosition() const = 0;
  // `align`: stick to the area's bounds afterwards.
  virtual void SetRoomWorldPosition(const engine::Vector3& position, bool align) = 0;
  virtual void RoomFixGizmoPosition() {}
  // The stored rotation (degrees) and the transform's current Euler angles.
  virtual engine::Vector3 RoomCurrentRotation() const = 0;
  virtual engine::Vector3 RoomTransformEuler() const = 0;
  virtual void UpdateRoomRotation(const engine::Vector3& euler) = 0;
  // Sets the distance to the obstacle along `dir` (world, or the facial frame when `local`).
  virtual void RoomRelativeSegmentDistance(float value, const engine::Vector3& dir, bool local) {
    (void)value, (void)dir, (void)local;
  }

  /* UNDOABLE COMMANDS (recorded at once, nothing without a command stack) */
  virtual void RecordMoveCommand(const engine::Vector3& startPos, const engine::Vector3& goalPos) {
    (void)startPos, (void)goalPos;
  }
  // Euler angles in degrees.
  virtual void RecordRotateCommand(const engine::Vector3& startRot, const engine::Vector3& goalRot) {
    (void)startRot, (void)goalRot;
  }
  // Sizes: x width, y height, z length.
  virtual void RecordScaleCommand(const engine::Vector3& startScale, const engine::Vector3& goalScale) {
    (void)startScale, (void)goalScale;
  }

  /* ORIENTATION */
  virtual ModuleOrientaion RoomOrientation() const = 0;
  virtual void RoomUpdateOrientation() {}
  virtual void RoomFlipX() = 0;
  // The object carries a flip tool among its children.
  virtual bool HasFlipTool() const { return false; }
  // sign(local scale x * local scale z) * (x of `point` in `relative`'s frame, 2 decimals):
  // > 0 Left, < 0 Right, 0 Center.
  virtual IFacadeAttachment::Side RoomRelativeSide(const engine::Vector3& point, const engine::Transform& relative) const = 0;

  /* FLAGS */
  virtual bool IsDragStatic() const = 0;
  // Static-transform flags DragStatic (locked) or None.
  virtual void SetDragStatic(bool locked) = 0;

  /* CUT-OUT AND COLLIDERS */
  // An attached room object (one that sits on another object's part, as a sink does).
  virtual bool IsAttachedRoomObject() const { return false; }
  virtual void SetBooleanOperatorComponent(engine::Component* op) { (void)op; }
  // Creates the box cut-out when the object has none.
  virtual void InitBoxBooleanOperator() {}
  virtual void SetBooleanSize(const engine::Vector3& size) { (void)size; }
  virtual void RoomBooleanUpdate() {}
  virtual void BuildMeshColliders() {}

  /* MODELS OF CHANGEABLE PARTS */
  // The transform of the loaded model (the skin); null without one.
  virtual engine::Transform* RoomSkinTransform() const { return nullptr; }
  // Rebuilds one facade object per point of `datas` (all points under the object when empty)
  // from the template; the new facade objects in point order, none without a template.
  virtual std::vector<engine::SceneObject*> SetFacade(engine::SceneObject* facadeTemplate,
                                                      const std::vector<IFacadeAttachment*>& datas) {
    (void)facadeTemplate, (void)datas;
    return {};
  }
  // The room object a part's own room object belongs to.
  virtual void SetRootRoomObject(IFurnitureRoomObject* root) { (void)root; }
  // Raised when the room object is destroyed; null when it has no such event.
  virtual engine::Event<>* OnRoomObjectDestroyed() { return nullptr; }
  // Raised after each update of the room object's own cut-out; null when it has no such event.
  virtual engine::Event<>* OnRoomBooleanUpdate() { return nullptr; }
  // The size of the local bounds (x width, y height, z length).
  virtual engine::Vector3 RoomCurrentScale() const { return RoomLocalSize(); }
  // Takes the size of the skin and sticks to the area's bounds with `stickOffset` on each axis.
  virtual void RoomFitToSkin(float stickOffset) { (void)stickOffset; }

  /* COMPOSITES */
  // The object is one of its complex object's composition members.
  virtual bool IsInCompostion() const { return false; }
  // The furniture component of the complex object this one belongs to; null when none.
  virtual FurnitureController* ParentComplexFurniture() const = 0;
  // The room object is itself a complex object.
  virtual bool IsComplexObject() const { return false; }
  virtual bool HaveActiveComposition() const { return false; }
  virtual bool IsObjectInComposition(const IFurnitureRoomObject& module) const { (void)module; return false; }
  // A module of a composition that is estimated as a whole.
  virtual bool InEstimatedComposition() const { return false; }
  // The composition loader's current composition name; false without a loader.
  virtual bool CurrentCompositionName(std::string& name) const { (void)name; return false; }
};

// A wall cut-out component of the model (the plan's boolean operator implements it).
class IFurnitureBooleanOperator {
 public:
  virtual ~IFurnitureBooleanOperator() = default;
  // The scene object of the cut-out creator it belongs to; null when none.
  virtual const engine::SceneObject* ParentCreatorObject() const { return nullptr; }
};

// One generated leg of a kitchen set: its identity in the set and its scene object.
struct KitchenSetLeg {
  const void* leg = nullptr;
  engine::Handle<engine::SceneObject> go;
};

// A kitchen set among the parents of a module: its cornice length, top cornices and legs.
class IFurnitureKitchenSet {
 public:
  virtual ~IFurnitureKitchenSet() = default;
  // The sum of the largest local-bounds dimension of each active top cornice, metres.
  virtual float GetBaguettesLength() const = 0;
  // Stores the module's three top cornice objects (any may be null).
  virtual void AddTopBaguets(engine::SceneObject* forward, engine::SceneObject* left, engine::SceneObject* right) {
    (void)forward, (void)left, (void)right;
  }
  // The legs of the set's legs container, in its order; empty without one.
  virtual std::vector<KitchenSetLeg> KitchenLegs() const { return {}; }
  // Loads the legs model of `url` (nothing when the legs already come from there).
  virtual void DownloadLegsPrefab(const std::string& url, const AdditionalParts* part) { (void)url, (void)part; }
  // Takes `model` as the set's tabletop in place of `previousModel`; false when it does not.
  virtual bool SetTabletopIfNeeded(engine::SceneObject* previousModel, engine::SceneObject* model) {
    (void)previousModel, (void)model;
    return false;
  }
};

// The area calculator on a piece priced by material areas.
class IMaterialsSquareCalculator {
 public:
  virtual ~IMaterialsSquareCalculator() = default;
  virtual void CalculateMaterialsSquare(const std::string& materialName, std::string& objName, float& objSquare) = 0;
};

}  // namespace DuduverudIzeriv
