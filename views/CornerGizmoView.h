#pragma once
// CornerGizmoView: the face of the corner view gizmo. It shows the world's three axes as the main
// camera sees them — a line and a lettered disc for each positive axis, a pale ringed disc for
// each negative one, the nearer over the farther, on a round translucent ground — and turns a
// click on a disc into that part's click of the gizmo (SceneViewGizmo), which turns the room
// camera. The ground and the lines are one picture; each disc, its letter drawn on it, is an image
// of its own, put in order of depth.
// While the pointer is over the gizmo's ground the scene's pointer input is held back
// (GizmoDragState::sceneGizmoHovered) and the disc under it is lit.
// Lifecycle: OnUpdate redraws the picture when the view turns, the hover changes or the gizmo's
// size on the screen changes; OnDisable drops the hover; OnDestroy lets the picture go.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/render/Texture2D.h"
#include "views/SceneViewGizmo.h"

namespace DuduverudIzeriv {

class CornerGizmoView : public engine::Component,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IPointerEnterHandler,
                        public engine::ui::IPointerExitHandler {
 public:
  using Part = SceneViewGizmo::GizmoComponent;

  // One axis end as drawn: its place from the centre (in the gizmo's own units, y up), its depth
  // along the view (larger is farther) and its disc's radius.
  struct AxisEnd {
    Part part = Part::Cube;
    engine::Vector2 place;
    float depth = 0;
    float radius = 0;
  };

  engine::Handle<engine::ui::RawImage> picture;               // the ground and the lines
  std::array<engine::Handle<engine::ui::Image>, 6> discs;    // by part: +X, -X, +Y, -Y, +Z, -Z
  engine::Handle<SceneViewGizmo> gizmo;                      // told of the clicks

  // The six axis ends for a view turned by `view`, in a gizmo `size` units across, farthest first.
  static std::vector<AxisEnd> AxisEnds(const engine::Quaternion& view, float size);
  // The part whose disc holds `local` (from the centre, y up): the nearest of those that do.
  static std::optional<Part> PartAt(const std::vector<AxisEnd>& ends, engine::Vector2 local);
  // The colour of an axis (x red, y green, z blue).
  static engine::Color AxisColor(Part part);

  // The part under the pointer now, if any.
  std::optional<Part> Hovered() const { return hovered_; }

  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;

 protected:
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The point's place from the gizmo's centre in its own units; none off the gizmo.
  std::optional<engine::Vector2> LocalPoint(engine::Vector2 screenPoint) const;
  void Redraw(int pixels, float size);
  void MakeDiscPictures(int pixels, float size);
  void PlaceDiscs();

  std::vector<AxisEnd> ends_;
  std::optional<Part> hovered_;
  bool pointerInside_ = false;
  engine::Quaternion drawnView_{0, 0, 0, 0};
  bool drawnInside_ = false;
  int drawnPixels_ = 0;
  engine::Handle<engine::Texture2D> texture_;
  // Each disc's picture, plain and lit (under the pointer), and their textures.
  std::array<std::array<std::shared_ptr<engine::ui::Sprite>, 2>, 6> discSprites_;
  std::array<engine::Handle<engine::Texture2D>, 12> discTextures_;
};

}  // namespace DuduverudIzeriv
