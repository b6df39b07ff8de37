#pragma once
// FacadeLayout: arranges the facade places among its children (facade attachments and nested
// layouts) in a row or a column and can anchor the whole group to the front of its furniture. It
// does nothing by itself: its operations run only when called. Frames: the left anchors lie on the
// +x side, as the left parts of a facade; every anchor point lies on the box face at +z.
// Lengths are metres. Main thread only.

#include <cstdint>
#include <vector>

#include "constructors/facades/IFacadeLayoutElement.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class RoomObject;

namespace Facade {

enum class FacadeLayoutDirection : std::int32_t { Horizontal = 0, Vertical = 1 };

enum class FacadeLayoutAnchor : std::int32_t {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

class FacadeLayout : public engine::Component, public IFacadeLayoutElement {
 public:
  FacadeLayoutDirection m_direction = FacadeLayoutDirection::Horizontal;
  // Gap between neighbouring elements.
  float m_fSpacing = 0;
  // Stored with the model; nothing reads them.
  bool m_ChildForceExpandWidth = false, m_ChildForceExpandHeight = false, m_ChildControlWidth = false,
       m_ChildControlHeight = false, m_ChildScaleWidth = false, m_ChildScaleHeight = false;
  // The anchor the group is attached to the furniture by.
  FacadeLayoutAnchor m_roAnchor = FacadeLayoutAnchor::UpperCenter;
  // Each element's anchor across the layout direction.
  FacadeLayoutAnchor m_childAnchor = FacadeLayoutAnchor::MiddleCenter;

  engine::Bounds GetLocalBounds() const override { return GetChildsBounds(); }
  engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }

  // The first layout element of each direct child, in child order; children without one are
  // skipped and the layout itself never is one of them.
  std::vector<IFacadeLayoutElement*> GetChildElements() const;
  // The box of the children's bounds in the layout's frame; a zero box without children.
  engine::Bounds GetChildsBounds() const;
  // Lines the elements up from the layout's origin, each turned to the layout's rotation.
  void UpdateFacadePositions();
  // The room object of the nearest ancestor that carries one, unless a layout element comes first.
  RoomObject* GetParentRoomObject() const;
  void SetPositionByAnchor() { SetPositionByAnchor(GetParentRoomObject()); }
  // Puts the group in front of `ro` so that its anchor touches the object's (nothing for none).
  void SetPositionByAnchor(RoomObject* ro);
  // The anchor point on the +z face of the box; the origin for an unknown anchor.
  static engine::Vector3 GetAnchorLocalPosition(const engine::Bounds& bnds, FacadeLayoutAnchor anchor);
};

}  // namespace Facade
}  // namespace DuduverudIzeriv
