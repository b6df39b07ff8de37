#pragma once
// The vertical place of the panels down the screen's right edge. They begin under the top bar's
// rows and end kRightSlotBottomMargin over the bottom edge; a block hanging at the top of that edge
// (the company's logo, marked by RightEdgeTopBlock by whoever builds it) pushes their top down
// under it while its object is active, and lets it up again when it goes. The panels know nothing
// of what the block is: the layer that builds it marks it here.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

// Canvas units from the top edge under which the right edge's panels begin when no block hangs
// there: the top bar's two rows.
inline constexpr float kRightSlotTop = 60;
// Canvas units between a block at the top of the right edge and the panels under it.
inline constexpr float kRightSlotGapUnderBlock = 4;
// Canvas units the head of the right edge's panels takes under their top: the screenshot panel's
// first section (its title and «Сохранить снимок»), which stays open beside the 3D view while a
// person frames the picture. The view's camera menu at that edge stands lower.
inline constexpr float kRightSlotHeadHeight = 92;
// Canvas units between that head and the camera menu under it.
inline constexpr float kCameraMenuGapUnderHead = 8;

// Canvas units the view's camera menu stands lower than its share of the height
// (kCameraMenuFromTop of `canvasHeight`) to keep kCameraMenuGapUnderHead under the head of the
// right edge's panels when these begin at `slotTop`; 0 while the head ends higher (a block at the
// top, the company's logo with its change-company button, pushes it down).
float CameraMenuLoweredBy(float canvasHeight, float slotTop);

// Marks an object hanging at the top of the screen's right edge: while it is active in the
// hierarchy, the right edge's panels begin under its bottom.
class RightEdgeTopBlock : public engine::Component {
 public:
  // Canvas units from the screen's top edge to the block's bottom.
  float bottomFromTop = 0;
};

// Where the right edge's panels begin now, in canvas units from the top edge: under the top rows,
// or kRightSlotGapUnderBlock under the lowest active RightEdgeTopBlock of the current world, never
// higher than `minimum`.
float RightSlotTopNow(float minimum = kRightSlotTop);

// Keeps a panel that hangs under the camera menu's handle (placed for the handle at its share of
// the height) as much lower as the handle stands lower now (CameraMenuLoweredBy of its parent's
// height and RightSlotTopNow()): a panel stretched down the edge moves its top only, one of its own
// height moves whole. A place its builder sets anew is taken as the new unlowered one. Uses
// OnEnable and OnLateUpdate.
class FollowsCameraMenu : public engine::Component {
 public:
  // How far it is lowered now, in canvas units.
  float Lowered() const { return lowered_; }
  void Follow();

 protected:
  void OnEnable() override { Follow(); }
  void OnLateUpdate() override { Follow(); }

 private:
  bool placed_ = false;
  float unlowered_ = 0, set_ = 0, lowered_ = 0;
};

// Keeps the top of the panel it is on (at the screen's right edge) at RightSlotTopNow(minimumTop).
// A panel stretched down the edge (its anchors' y from 0 to 1) ends `bottomMargin` over the bottom
// edge; a panel of its own height (anchored at the top edge) keeps its height and moves down. Its
// width and horizontal place stay as they are. It places the panel as it opens and again, while
// open, each frame a block comes or goes.
// When the rows (direct children) of a stretched panel reach lower than the panel's bottom, the
// panel clips them (a mask) and the wheel over it scrolls them, up to the lowest row and a margin
// under it; each opening starts at the top. A panel of its own height is never clipped. Uses OnEnable, OnLateUpdate and OnDisable.
class RightSlotPlacement : public engine::Component, public engine::ui::IScrollHandler {
 public:
  float minimumTop = kRightSlotTop;
  float bottomMargin = 0;
  // Canvas units the rows move for one step of the wheel.
  static constexpr float kWheelStep = 40;
  // Canvas units left under the lowest row when scrolled to the end.
  static constexpr float kEndMargin = 8;

  // Puts the panel at its place now.
  void Place();
  // The top it was put under last (canvas units from the top edge), or a negative value before.
  float PlacedTop() const { return placedTop_; }
  // How far the rows reach under the panel's bottom when not scrolled (0 when they fit), and how
  // far they are scrolled up now, in canvas units.
  float Overflow() const;
  float Scrolled() const { return scrolled_; }
  // Scrolls the rows to `offset` units up from their own places, kept within 0 and the overflow
  // (with kEndMargin).
  void ScrollTo(float offset);

  void OnScroll(engine::ui::PointerEventData& data) override;

 protected:
  void OnEnable() override { Place(); }
  void OnLateUpdate() override;
  void OnDisable() override { ScrollTo(0); }

 private:
  void MoveRows(float delta);
  float placedTop_ = -1;
  float placedBottomMargin_ = 0;
  float scrolled_ = 0;
  // The mask it adds to clip the rows while they reach under the bottom.
  engine::Handle<engine::ui::Mask> ownMask_;
};

}  // namespace DuduverudIzeriv
