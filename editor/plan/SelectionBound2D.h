#pragma once
// SelectionBound2D: in the 2D plan view, the frame of the room object selected in the room editor:
// the rectangle of its footprint in its own facing frame, with sides that overshoot the corners,
// its two side lengths written beside two sides, and four corner grips that resize the object.
// Nothing shows in the 3D view. One instance, reached statically; it follows the room editor's
// selection. Lifecycle: OnCreate (instance, material, grips), OnStart (follows the selection),
// OnLateUpdate (corners, labels, grips), OnEnable/OnDisable (drawing), OnDestroy.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"

namespace engine {
class Camera;
class Material;
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class RoomObject;

class SelectionBound2D : public Singleton<SelectionBound2D> {
 public:
  static constexpr float MIN_SHELF_SIZE = 0.1f;
  using Corners = std::array<engine::Vector3, 4>;

  engine::Handle<RoomObject> m_selectedObj;
  engine::Handle<engine::Transform> m_widthText, m_heightText;
  engine::Handle<engine::SceneObject> m_scaleSprite;
  float m_fShelfSize = 0.2f;
  engine::Handle<engine::Camera> m_cam;
  std::optional<Corners> m_boundsPointsArr;
  std::vector<engine::Handle<engine::SceneObject>> m_scaleSprites;
  static inline engine::Handle<engine::Material> s_glMat;

  // False when it is already the framed object.
  bool SetSelectedObject(RoomObject* ro);
  // The bottom rectangle of the object's box in its own facing frame: P0–P1 across the facing
  // direction, P0–P3 along it.
  static Corners GetWorldBoundsPoints(const RoomObject& ro, const engine::Camera* camera);
  std::vector<engine::Vector3> GetBoundLinesList() const;
  void InitScaleSprites();
  // Resizes the box about the object's origin so that the dragged corner follows the pointer.
  void OnDragScaleSprite(engine::SceneObject* grip, const engine::ui::PointerEventData& eventData);
  void Draw2dBound();
  void UpdateTextPosition();
  void UpdateScaleSprites();
  void UpdateScaleSpriteAt(int index, const engine::Vector3& position);
  void SetActiveChilds(bool active);
  const std::string& WidthLabel() const { return widthLabel_; }
  const std::string& HeightLabel() const { return heightLabel_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  float Shelf() const;
  std::string widthLabel_, heightLabel_;
  engine::Subscription selection_, render_;
};

// The drag of one corner grip, handed to its frame.
class SelectionBoundGrip : public engine::Component, public engine::ui::IDragHandler {
 public:
  void OnDrag(engine::ui::PointerEventData& eventData) override;
};

}  // namespace DuduverudIzeriv
