#pragma once
// RoomObject::BoundedContainerBase: a scene object attached to a room object and sized through a
// bounded scale; the base of cornices and of the constructors' other attached parts. Its scene
// object is tagged "NotSkin" so that the room object's skin bounds leave it out.
// RoomObject::CorniceObject: a thin strip along the top (anchor 1) or bottom (anchor -1) edge of
// one face of its room object, its outer edge flush with that edge, kept at the object's size.
// Plain objects held by the room object; the scene objects live in the room object's tree.
// Metres; main thread only.

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "scene/room/RoomObject.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class BoundedScale;
class FurnitureController;

class RoomObject::BoundedContainerBase {
 public:
  bool m_bEditable = true;
  engine::Handle<engine::SceneObject> m_go;
  engine::Handle<BoundedScale> m_bs;
  engine::Handle<RoomObject> m_parentRO;
  std::vector<engine::Vector3> LocalBoundsPointsRO;  // the bounded scale's corners in the room object's space

  // Throws std::invalid_argument("GO is null") without `go`. Drops the first scale preserver in
  // `go`, appends `namePrefix` to its name, tags it and its descendants "NotSkin" and adds the
  // bounded scale.
  BoundedContainerBase(engine::SceneObject* go, RoomObject* parent, const std::string& namePrefix);
  virtual ~BoundedContainerBase() = default;
  BoundedContainerBase(const BoundedContainerBase&) = delete;
  BoundedContainerBase& operator=(const BoundedContainerBase&) = delete;

  // Destroys the scene object at once.
  virtual void Destroy();

  engine::SceneObject* GO() const { return m_go.Get(); }
  FurnitureController* GetFurnitureController() const;
  void GetLocalAxisAndSizes(engine::Quaternion& q, engine::Vector3& lx, engine::Vector3& ly, engine::Vector3& lz,
                            float& sx, float& sy, float& sz) const {
    GetLocalAxisAndSizes(q, lx, ly, lz, sx, sy, sz, false);
  }
  void GetLocalAxisAndSizes(engine::Quaternion& q, engine::Vector3& lx, engine::Vector3& ly, engine::Vector3& lz,
                            float& sx, float& sy, float& sz, bool bFullBounds) const;
  void AttachToRoot() { AttachToRoot(false); }
  void AttachToRoot(bool worldPositionStays);
  // Under the furniture component's transform, keeping the world pose; nothing without one.
  void AttachToSkin();
  void RecalculateBoundsPointsRO();
};

class RoomObject::CorniceObject : public RoomObject::BoundedContainerBase {
 public:
  CorniceSide m_side;
  float m_fYAnchor;
  float m_fYOffset = 0;
  float height = 0.05f;
  float thickness = 0.02f;

  CorniceObject(engine::SceneObject* go, RoomObject* parent, float anchor, CorniceSide side);

  CorniceSide Side() const { return m_side; }
  float Height() const { return height; }
  float Thickness() const { return thickness; }
  void SetHeight(float value);
  void SetThickness(float value);
  // Moves the cornice from the edge towards the middle of the face.
  void SetUpOffset(float value);
  void UpdateSize();

  // The face position in half sizes along the facial axes (y unused), the cornice's outward
  // direction and the size index of its length (0 x, 1 y, 2 z; -1 means x).
  static void GetAnchorAndDirection(CorniceSide side, engine::Vector3& vAnchor, engine::Vector3& vDir, int& iSizeIdx);
};

}  // namespace DuduverudIzeriv
