#pragma once
// ScalePreserver: keeps a model part from stretching with its model when the model is resized.
// World-scale mode: on each preserved axis the part keeps the world size it had when created.
// Anchor mode: the part is tied to the faces of a box object; on a preserved axis it keeps its
// size and its centre's distance from the face on its side, on the others each face keeps its
// distance from the matching face of the box. The box object's resize step calls, on every
// preserver, OnBeforeCalculateBounds, OnBeforeChangeScale, OnAfterChangeScale and
// OnAfterFixPosition around measuring and scaling the skin. Lifecycle: OnCreate records the start
// values; OnStart records the anchors and fits the part in anchor mode. Metres; main thread only.

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class IFurnitureBox;

class ScalePreserver : public engine::Component {
 public:
  // Recorded by InitializeAnchors, in the box frame (the box object's local frame, its collider
  // centred on the origin).
  struct AnchorSettings {
    engine::Vector3 m_vAnchor;        // per axis: +1, -1 or 0 for the side of the box centre
    engine::Vector3 m_vAnchorOffset;  // the part's centre minus m_vAnchor * half the box size
    engine::Vector3 m_boStartScale;   // the box collider's size then
    engine::Bounds m_boLocalBounds;   // the part's box in the box frame
    engine::Bounds m_objLocalBounds;  // the part's box in its own frame at unit scale
    engine::Vector3 GetAnchorPos(const IFurnitureBox& bo) const;
  };

  bool preserveX = true, preserveY = true, preserveZ = true;  // model
  bool m_bUseAnchors = false;                                 // model
  bool m_bResetAnchorWidth = false;                           // model
  float m_fAnchorWidthOverhang = 0.0f;                        // model
  engine::Vector3 startLossy{1.0f, 1.0f, 1.0f};
  engine::Vector3 startLocal{1.0f, 1.0f, 1.0f};
  engine::Vector3 startPos;
  engine::Quaternion startRot = engine::Quaternion::Identity();
  engine::Handle<engine::Transform> trs;
  engine::Handle<engine::Component> m_boxObj;  // an IFurnitureBox
  AnchorSettings m_anchor;
  engine::Handle<engine::Transform> prevParent;

  void SetPreserveFlags(bool x, bool y, bool z);
  // Takes the present local position and rotation as the start ones and re-applies the kept
  // world size under the present parent (world-scale mode).
  void PosAndRotChanged();
  void OnBeforeCalculateBounds();
  void OnBeforeChangeScale();
  void OnAfterChangeScale();
  void OnAfterFixPosition();
  // Against the first box object on the part's object or above it; nothing without one.
  void InitializeAnchors();
  // Switches to anchor mode for good; nothing for null.
  void InitializeAnchors(IFurnitureBox* bo);
  // Nothing without a box object. An axis on which the part has no extent keeps its scale.
  void UpdateAnchorScale();
  engine::Bounds CalculateActualLocalAnchorBounds() const;
  void ResetAnchorWidth();
  void MirrorAnchorByX();

  static engine::Bounds GetLocalBoundsOfObject(engine::SceneObject* go);
  static float Sign(float v);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  IFurnitureBox* Box() const;
  bool Preserved(int axis) const { return axis == 0 ? preserveX : axis == 1 ? preserveY : preserveZ; }
  bool flatLogged_ = false;
};

}  // namespace DuduverudIzeriv
