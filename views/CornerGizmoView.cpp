/*
 * Draws a small axis gizmo in software and keeps it in step with the main camera. Each OnUpdate
 * works out the six axis ends for the current view, finds the disc under the pointer, repaints the
 * ground and lines if something changed, and then places the disc images. The list of ends is
 * shared state: painting, placing, hovering and clicking all read it, so it has to be refreshed
 * before them. Its far-to-near order serves both the drawing order and the hit test. The disc
 * pictures do not depend on the view and are rebuilt just when the pixel size changes.
 */
#include "views/CornerGizmoView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "scene/GizmoDragState.h"

namespace DuduverudIzeriv {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Part = CornerGizmoView::Part;

// Shares of the gizmo's size: the arms' length to a disc's centre, a positive and a negative
// disc's radius and the arms' width.
constexpr float kArm = 0.34f, kDisc = 0.115f, kNegativeDisc = 0.085f, kLine = 0.03f;
// The two grounds differ in alpha alone, 0.32 against 0.5, so the lit one is denser but not
// another colour.
const Color kGround(0.16f, 0.17f, 0.2f, 0.32f), kGroundLit(0.16f, 0.17f, 0.2f, 0.5f);

struct AxisOf {
  Part part;
  Vector3 direction;
};
constexpr AxisOf kAxes[6] = {{Part::PositiveX, {1, 0, 0}}, {Part::NegativeX, {-1, 0, 0}}, {Part::PositiveY, {0, 1, 0}},
                             {Part::NegativeY, {0, -1, 0}}, {Part::PositiveZ, {0, 0, 1}}, {Part::NegativeZ, {0, 0, -1}}};

bool IsPositive(Part part) {
  return part == Part::PositiveX || part == Part::PositiveY || part == Part::PositiveZ;
}

// Relies on the parts being numbered in pairs, positive before negative, in the order X, Y, Z:
// NegativeY is 3, and 3 / 2 gives axis 1. The disc arrays are indexed by the same numbers.
int AxisIndex(Part part) { return static_cast<int>(part) / 2; }

// A picture in straight (not premultiplied) alpha that shapes are laid over, each with its own
// coverage at every pixel.
class GizmoCanvas {
 public:
  GizmoCanvas(int pixels, float unitsPerPixel) : n_(pixels), unit_(unitsPerPixel), pixels_(static_cast<std::size_t>(pixels) * pixels) {}

  // A disc of `radius` units at `centre` (units from the picture's centre, y up).
  void Disc(Vector2 centre, float radius, const Color& color) {
    Shape(centre - Vector2(radius, radius), centre + Vector2(radius, radius), color, [&](Vector2 p) {
      return radius - Vector2::Distance(p, centre);
    });
  }
  // A ring of `width` units whose outer edge is `radius` units from `centre`.
  void Ring(Vector2 centre, float radius, float width, const Color& color) {
    Shape(centre - Vector2(radius, radius), centre + Vector2(radius, radius), color, [&](Vector2 p) {
      const float d = Vector2::Distance(p, centre);
      // The nearer of the two edges decides. For radius 10 and width 2, a point at distance 9 lies
      // 1 inside both edges, while one at distance 7 gives -1 and falls in the hole.
      return std::min(radius - d, d - (radius - width));
    });
  }
  // A line `width` units wide from `a` to `b` with round ends.
  void Line(Vector2 a, Vector2 b, float width, const Color& color) {
    const float half = width * 0.5f;
    const Vector2 low(std::min(a.x, b.x) - half, std::min(a.y, b.y) - half);
    const Vector2 high(std::max(a.x, b.x) + half, std::max(a.y, b.y) + half);
    const Vector2 ab = b - a;
    const float length2 = Vector2::Dot(ab, ab);
    Shape(low, high, color, [&](Vector2 p) {
      // t is the share of the way from a to b nearest to p; clamping it makes the ends round. An
      // axis pointing straight at the viewer gives a line of zero length, where the test avoids
      // dividing by zero and leaves a dot.
      const float t = length2 > 0 ? engine::Mathf::Clamp01(Vector2::Dot(p - a, ab) / length2) : 0;
      return half - Vector2::Distance(p, a + ab * t);
    });
  }

  std::vector<engine::Color32> Pixels() const {
    std::vector<engine::Color32> out;
    out.reserve(pixels_.size());
    for (const Color& c : pixels_) out.emplace_back(c);
    return out;
  }

 private:
  // Lays `color` over the pixels of the box from `low` to `high`; `inside(p)` is how far the
  // point lies inside the shape's edge, in units (negative outside), which gives a pixel's cover.
  template <typename F>
  void Shape(Vector2 low, Vector2 high, const Color& color, F inside) {
    const float half = n_ * 0.5f;
    // The box is widened by a pixel on each side to take in the soft edge, then cut to the
    // picture, so shapes that reach past the border never index outside the array.
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x / unit_ + half)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y / unit_ + half)) - 1);
    const int x1 = std::min(n_ - 1, static_cast<int>(std::ceil(high.x / unit_ + half)) + 1);
    const int y1 = std::min(n_ - 1, static_cast<int>(std::ceil(high.y / unit_ + half)) + 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        // Pixels are sampled at their centres, and row 0 has the lowest y. With 16 pixels of 10
        // units each, x = 0 lies at (0.5 - 8) * 10 = -75.
        const Vector2 p((static_cast<float>(x) + 0.5f - half) * unit_, (static_cast<float>(y) + 0.5f - half) * unit_);
        // The edge fades over one pixel: a centre right on the edge gets cover 0.5, one half a
        // pixel inside gets 1 and one half a pixel outside gets 0.
        const float cover = engine::Mathf::Clamp01(inside(p) / unit_ + 0.5f);
        if (cover > 0) Over(pixels_[static_cast<std::size_t>(y) * n_ + x], color, cover);
      }
  }
  static void Over(Color& dst, const Color& src, float cover) {
    const float a = src.a * cover;
    const float out = a + dst.a * (1 - a);
    // Nothing is visible in either layer, and the divisions below would be by zero. Otherwise the
    // colours are weighted by alpha and divided back to stay straight: 0.5 laid over 0.5 gives an
    // alpha of 0.5 + 0.5 * 0.5 = 0.75.
    if (out <= 0) return;
    dst.r = (src.r * a + dst.r * dst.a * (1 - a)) / out;
    dst.g = (src.g * a + dst.g * dst.a * (1 - a)) / out;
    dst.b = (src.b * a + dst.b * dst.a * (1 - a)) / out;
    dst.a = out;
  }

  int n_;
  float unit_;
  std::vector<Color> pixels_;
};

Color Lighter(const Color& c, float share) {
  // Each channel goes the given share of the way to 1, so 0.5 with a share of 0.2 becomes 0.6.
  // Alpha is left alone.
  return Color(c.r + (1 - c.r) * share, c.g + (1 - c.g) * share, c.b + (1 - c.b) * share, c.a);
}

// The kept texture when it is `pixels` square, else a new one of that size in its place.
engine::Texture2D* FaceTexture(engine::Handle<engine::Texture2D>& kept, int pixels, const char* name) {
  engine::Texture2D* texture = kept.Get();
  if (texture && texture->GetWidth() == pixels) return texture;
  // The old texture is destroyed before its handle is overwritten, since nothing here would reach
  // it afterwards. Whoever shows the texture must be given the new one.
  if (texture) engine::Object::Destroy(texture);
  texture = engine::Texture2D::Create(pixels, pixels, engine::TextureFormat::RGBA32, false);
  texture->SetName(name);
  texture->SetWrapMode(engine::TextureWrapMode::Clamp);
  kept = texture;
  return texture;
}

// The letter of axis 0, 1 or 2 ("X", "Y", "Z") in white strokes across the middle of a disc of
// `radius`.
void DrawLetter(GizmoCanvas& canvas, int axis, float radius) {
  // A letter's corner lies about 0.52 of the radius out, and half a stroke brings that to 0.62.
  // The lit ring's inner edge is at about 0.74, so letter and ring do not touch.
  const float w = 0.3f * radius, h = 0.42f * radius, stroke = 0.2f * radius;
  const Color ink(1, 1, 1, 1);
  switch (axis) {
    case 0:
      canvas.Line({-w, -h}, {w, h}, stroke, ink);
      canvas.Line({-w, h}, {w, -h}, stroke, ink);
      break;
    case 1:
      canvas.Line({-w, h}, {0, 0}, stroke, ink);
      canvas.Line({w, h}, {0, 0}, stroke, ink);
      canvas.Line({0, 0}, {0, -h}, stroke, ink);
      break;
    default:
      canvas.Line({-w, h}, {w, h}, stroke, ink);
      canvas.Line({w, h}, {-w, -h}, stroke, ink);
      canvas.Line({-w, -h}, {w, -h}, stroke, ink);
      break;
  }
}

}  // namespace

Color CornerGizmoView::AxisColor(Part part) {
  switch (AxisIndex(part)) {
    case 0: return Color(0.89f, 0.26f, 0.27f, 1);
    case 1: return Color(0.42f, 0.72f, 0.16f, 1);
    default: return Color(0.22f, 0.5f, 0.93f, 1);
  }
}

std::vector<CornerGizmoView::AxisEnd> CornerGizmoView::AxisEnds(const engine::Quaternion& view, float size) {
  // The inverse takes world directions into the camera's frame, where x and y give the place on
  // the gizmo and z the depth. With no rotation, the positive Z end has depth 1 and sits at the
  // centre behind the negative one.
  const engine::Quaternion toView = engine::Quaternion::Inverse(view);
  std::vector<AxisEnd> ends;
  for (const AxisOf& axis : kAxes) {
    const Vector3 v = toView * axis.direction;
    AxisEnd end;
    end.part = axis.part;
    // Dropping z foreshortens the arm as its axis turns towards the viewer. At full length a
    // positive disc reaches 0.34 + 0.115 = 0.455 of the size, which stays inside the ground's
    // radius of 0.5.
    end.place = Vector2(v.x, v.y) * (kArm * size);
    end.depth = v.z;
    end.radius = (IsPositive(axis.part) ? kDisc : kNegativeDisc) * size;
    ends.push_back(end);
  }
  // Farthest first, so the nearer discs are drawn over them; a positive end before a negative one
  // at the same depth.
  std::stable_sort(ends.begin(), ends.end(), [](const AxisEnd& a, const AxisEnd& b) { return a.depth > b.depth; });
  return ends;
}

std::optional<Part> CornerGizmoView::PartAt(const std::vector<AxisEnd>& ends, Vector2 local) {
  // Walks from the back because the list is sorted farthest first. Where discs overlap, the first
  // hit is the one drawn on top, so a list in any other order would pick the wrong part.
  for (auto it = ends.rbegin(); it != ends.rend(); ++it)
    if (Vector2::Distance(local, it->place) <= it->radius) return it->part;
  return std::nullopt;
}

std::optional<Vector2> CornerGizmoView::LocalPoint(Vector2 screenPoint) const {
  auto* rect = engine::ui::RectTransform::Of(GetSceneObject());
  Vector2 local;
  if (!rect || !rect->ScreenPointToLocalPoint(screenPoint, local)) return std::nullopt;
  const engine::Rect r = rect->GetRect();
  local -= Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);  // from the centre
  if (local.Magnitude() > r.width * 0.5f) return std::nullopt;    // off the round ground
  return local;
}

void CornerGizmoView::OnPointerClick(engine::ui::PointerEventData& data) {
  if (data.button != engine::ui::InputButton::Left) return;
  const std::optional<Vector2> local = LocalPoint(data.position);
  if (!local) return;
  // Uses the ends of the latest OnUpdate, which are the ones on the screen. Before the first
  // update the list is empty and a click does nothing.
  const std::optional<Part> part = PartAt(ends_, *local);
  if (!part) return;
  if (SceneViewGizmo* target = gizmo.Get()) target->Click(*part);
}

void CornerGizmoView::OnPointerEnter(engine::ui::PointerEventData&) { pointerInside_ = true; }

void CornerGizmoView::OnPointerExit(engine::ui::PointerEventData&) { pointerInside_ = false; }

// The hover flag is static and OnUpdate no longer runs to clear it, so leaving it set would keep
// holding back the scene's pointer input after the gizmo is gone.
void CornerGizmoView::OnDisable() {
  pointerInside_ = false;
  hovered_.reset();
  GizmoDragState::sceneGizmoHovered = false;
}

void CornerGizmoView::OnDestroy() {
  auto let = [](engine::Handle<engine::Texture2D>& kept) {
    if (engine::Texture2D* texture = kept.Get()) engine::Object::Destroy(texture);
    kept.Reset();
  };
  let(texture_);
  for (engine::Handle<engine::Texture2D>& kept : discTextures_) let(kept);
}

void CornerGizmoView::OnUpdate() {
  auto* rect = engine::ui::RectTransform::Of(GetSceneObject());
  const engine::Camera* camera = engine::Camera::GetMain();
  if (!rect) return;
  const float size = rect->GetRect().width;
  const engine::Quaternion view = camera ? camera->GetTransform().GetRotation() : engine::Quaternion::Identity();
  ends_ = AxisEnds(view, size);
  const Vector3 mouse = engine::Input::MousePosition();
  const std::optional<Vector2> local = pointerInside_ ? LocalPoint(Vector2(mouse.x, mouse.y)) : std::nullopt;
  hovered_ = local ? PartAt(ends_, *local) : std::nullopt;
  GizmoDragState::sceneGizmoHovered = local.has_value();
  const int pixels = std::clamp(static_cast<int>(std::lround(rect->GetScreenRect().width)), 16, 512);
  // Opposite quaternions stand for the same rotation, hence the absolute value. The limit is a
  // turn of about 0.16 degrees, measured from the last drawn view and not the last frame, so a
  // slow turn still adds up to a redraw. The all-zero starting value gives a dot of 0 and forces
  // the first one.
  const bool turned = std::fabs(engine::Quaternion::Dot(view, drawnView_)) < 0.999999f;
  if (turned || pixels != drawnPixels_ || local.has_value() != drawnInside_) {
    Redraw(pixels, size);
    drawnView_ = view;
    drawnInside_ = local.has_value();
  }
  // Runs even without a redraw, because moving from one disc to another changes just their
  // sprites. The first update has always built the sprites by now.
  PlaceDiscs();
}

void CornerGizmoView::Redraw(int pixels, float size) {
  engine::Texture2D* texture = FaceTexture(texture_, pixels, "SceneGizmoFace");
  // This is the one place where the image is given a texture, so it must run whenever FaceTexture
  // may have replaced the old one. At an unchanged size the same texture is merely refilled below.
  if (pixels != drawnPixels_) {
    if (engine::ui::RawImage* image = picture.Get())
      image->SetTexture(texture, Vector2(static_cast<float>(pixels), static_cast<float>(pixels)));
    MakeDiscPictures(pixels, size);
    drawnPixels_ = pixels;
  }
  GizmoCanvas face(pixels, size / static_cast<float>(pixels));
  face.Disc({0, 0}, size * 0.5f, pointerInside_ ? kGroundLit : kGround);
  for (const AxisEnd& end : ends_)
    if (IsPositive(end.part)) face.Line({0, 0}, end.place, kLine * size, AxisColor(end.part));
  texture->SetPixels32(face.Pixels());
  texture->Apply(false);
}

// Each disc's pictures, plain and lit, as many pixels across as they show: a positive end a disc
// of its axis's colour with its letter in white, a negative one pale inside a ring of the colour.
void CornerGizmoView::MakeDiscPictures(int pixels, float size) {
  const float unit = size / static_cast<float>(pixels);
  for (const AxisOf& axis : kAxes) {
    const bool positive = IsPositive(axis.part);
    const float radius = (positive ? kDisc : kNegativeDisc) * size;
    // Two spare pixels leave room for the soft edge. In a gizmo 120 units and 120 pixels wide, a
    // positive disc is 27.6 across, which gives 28 + 2 = 30 pixels.
    const int across = std::max(4, static_cast<int>(std::ceil(2 * radius / unit)) + 2);
    const Color color = AxisColor(axis.part);
    for (int lit = 0; lit < 2; ++lit) {
      // Two slots for each part, plain then lit: the lit picture of NegativeY is at 3 * 2 + 1 = 7.
      const std::size_t index = static_cast<std::size_t>(axis.part) * 2 + static_cast<std::size_t>(lit);
      engine::Texture2D* texture = FaceTexture(discTextures_[index], across, "SceneGizmoDisc");
      GizmoCanvas disc(across, unit);
      if (positive) {
        disc.Disc({0, 0}, radius, lit ? Lighter(color, 0.2f) : color);
        if (lit) disc.Ring({0, 0}, radius, kLine * size, Color(1, 1, 1, 1));
        DrawLetter(disc, AxisIndex(axis.part), radius);
      } else {
        const Color fill = lit ? Lighter(color, 0.55f) : Color(color.r, color.g, color.b, 0.45f);
        disc.Disc({0, 0}, radius, fill);
        disc.Ring({0, 0}, radius, kLine * size, lit ? Color(1, 1, 1, 1) : color);
      }
      texture->SetPixels32(disc.Pixels());
      texture->Apply(false);
      const Vector2 textureSize(static_cast<float>(across), static_cast<float>(across));
      discSprites_[static_cast<std::size_t>(axis.part)][static_cast<std::size_t>(lit)] = engine::ui::Sprite::Create(
          texture, textureSize, engine::Rect(0, 0, textureSize.x, textureSize.y), {0.5f, 0.5f}, 100);
    }
    // The image takes the size of the whole texture, margin included, so one disc pixel covers one
    // pixel of the ground picture and the disc keeps its true radius.
    if (engine::ui::Image* image = discs[static_cast<std::size_t>(axis.part)].Get())
      if (auto* discRect = engine::ui::RectTransform::Of(image->GetSceneObject()))
        discRect->SetSizeDelta(Vector2(across * unit, across * unit));
  }
}

void CornerGizmoView::PlaceDiscs() {
  std::size_t order = 0;
  for (const AxisEnd& end : ends_) {
    engine::ui::Image* disc = discs[static_cast<std::size_t>(end.part)].Get();
    // A disc that is not set uses up no sibling index, so the others stay numbered without gaps.
    if (!disc) continue;
    if (auto* rect = engine::ui::RectTransform::Of(disc->GetSceneObject())) rect->SetAnchoredPosition(end.place);
    // Farther discs first, so the nearer ones are drawn over them.
    disc->GetTransform().SetSiblingIndex(order++);
    const auto& sprite = discSprites_[static_cast<std::size_t>(end.part)][hovered_ == end.part ? 1 : 0];
    if (disc->GetSprite() != sprite) disc->SetSprite(sprite);
  }
}

}  // namespace DuduverudIzeriv
