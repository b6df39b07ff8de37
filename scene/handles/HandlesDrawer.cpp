/*
 * Shows the transform gizmos as lines drawn over the scene and as UI grips that can be dragged.
 * ShapeOf computes both in screen pixels from a gizmo and a camera, and is the common source for
 * OnLateUpdate, which places the grips, and Draw, which renders the lines. BuildGrips has to run
 * first, since both walk the groups it makes. Grips are matched to their computed places by object
 * name, so the names built in ShapeOf, BuildGrips and OnLateUpdate must agree.
 */
#include "scene/handles/HandlesDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/GL.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kHandleAxisNames[3] = {"X", "Y", "Z"};
// One segment spans 7.5 degrees of the ring.
constexpr int kRingSegments = 48;
// An arrow shorter than this on the screen is seen end on: its grip would sit on the centre.
constexpr float kShortestArrowPixels = 14;
// A ring whose axis is this close to square with the view is seen edge on.
constexpr float kEdgeOnRing = 0.2f;

Color HandleAxisColor(int axis) {
  switch (axis) {
    case 0: return {0.92f, 0.25f, 0.22f, 1};
    case 1: return {0.35f, 0.8f, 0.3f, 1};
    default: return {0.25f, 0.5f, 0.95f, 1};
  }
}

Vector3 HandleAxis(const engine::Transform& t, int axis) {
  return axis == 0 ? t.GetRight() : (axis == 1 ? t.GetUp() : t.GetForward());
}

// World units one screen pixel spans at `p`.
float WorldPerPixel(const engine::Camera& cam, const Vector3& p) {
  // At least 1, so that a camera without pixels does not cause a division by zero.
  const float height = static_cast<float>(std::max(cam.GetPixelHeight(), 1));
  // The orthographic size is half the view height: size 5 on 1000 pixels gives 0.01 units per
  // pixel.
  if (cam.GetOrthographic()) return 2 * cam.GetOrthographicSize() / height;
  const engine::Transform& t = cam.GetTransform();
  // Depth is measured along the view direction, not as straight distance. The near plane is the
  // lower limit, which keeps the result positive for points beside or behind the camera.
  const float depth = std::max(Vector3::Dot(p - t.GetPosition(), t.GetForward()), cam.GetNearClipPlane());
  // The view height at this depth divided by the pixels: 90 degrees, depth 10 and 1000 pixels give
  // 2 * 10 * 1 / 1000 = 0.02.
  return 2 * depth * std::tan(cam.GetFieldOfView() * 0.5f * engine::Mathf::kDeg2Rad) / height;
}

// The screen point of `p`; false behind the camera.
bool OnScreen(const engine::Camera& cam, const Vector3& p, Vector2& screen) {
  const Vector3 s = cam.WorldToScreenPoint(p);
  if (s.z <= 0) return false;
  screen = {s.x, s.y};
  return true;
}

}  // namespace

HandlesDrawer::Shape HandlesDrawer::ShapeOf(const TransformGizmo& handle, const engine::Camera& cam) const {
  Shape shape;
  const engine::Transform& t = handle.GetTransform();
  const Vector3 centre = t.GetPosition();
  Vector2 c;
  // With the centre behind the camera the shape has no lines and no grips, so the whole handle
  // disappears.
  if (!OnScreen(cam, centre, c)) return shape;
  shape.shown = true;
  shape.centre = c;
  // A small handle at the manager's size for small ones.
  const float small = handle.smallSize && manager.Exists() ? manager->DynamicScaleForSmallObject() : 1.0f;
  // World length of one handle pixel at the centre, which keeps handles the same size on the
  // screen at any distance. A baseScale of 3 gives factor 1; values under 0.5 count as 0.5, so a
  // handle never shrinks below a sixth of that.
  const float unit = WorldPerPixel(cam, centre) * std::max(handle.baseScale, 0.5f) / 3 * small;
  const Vector3 forward = cam.GetTransform().GetForward();
  auto line = [&shape](const Vector2& a, const Vector2& b, const Color& color) { shape.lines.push_back({a, b, color}); };

  if (const auto* points = dynamic_cast<const PointsGizmo*>(&handle)) {
    for (std::size_t i = 0; i < points->points.size(); ++i) {
      Vector2 at;
      // The name keeps the point's own index, so a point behind the camera leaves a gap instead of
      // renumbering those after it.
      if (OnScreen(cam, points->points[i], at))
        shape.grips.push_back({"Point" + std::to_string(i), at, {1, 0.8f, 0.2f, 1}});
    }
    return shape;
  }
  if (const auto* volume = dynamic_cast<const VolumeScaleGizmo*>(&handle)) {
    // The box: its twelve edges, and a grip in the middle of each face of a free axis.
    const Vector3 half[3] = {HandleAxis(t, 0) * (volume->currentScale.x / 2), HandleAxis(t, 1) * (volume->currentScale.y / 2),
                             HandleAxis(t, 2) * (volume->currentScale.z / 2)};
    const Color edge{1, 0.85f, 0.3f, 1};
    for (int a = 0; a < 3; ++a) {
      // The two other axes. For each a, the four sign pairs of b and d pick the four edges
      // parallel to a, which makes 3 * 4 = 12.
      const int b = (a + 1) % 3, d = (a + 2) % 3;
      for (float sb : {-1.0f, 1.0f})
        for (float sd : {-1.0f, 1.0f}) {
          Vector2 p, q;
          const Vector3 mid = centre + half[b] * sb + half[d] * sd;
          // An edge is left out as a whole when either end is behind the camera; it is not
          // clipped.
          if (OnScreen(cam, mid - half[a], p) && OnScreen(cam, mid + half[a], q)) line(p, q, edge);
        }
    }
    for (int a = 0; a < 3; ++a) {
      if (!volume->shownAxes[static_cast<std::size_t>(a)] || !volume->axisMask[static_cast<std::size_t>(a)]) continue;
      for (float sign : {1.0f, -1.0f}) {
        Vector2 at;
        if (OnScreen(cam, centre + half[a] * sign, at))
          shape.grips.push_back({std::string("Scale") + kHandleAxisNames[a] + (sign > 0 ? "+" : "-"), at, HandleAxisColor(a)});
      }
    }
    return shape;
  }
  if (dynamic_cast<const RotateGizmo*>(&handle)) {
    const float radius = ringPixels * unit;
    const Vector3 camRight = cam.GetTransform().GetRight();
    for (int a = 0; a < 3; ++a) {
      if (!handle.shownAxes[static_cast<std::size_t>(a)]) continue;
      const Vector3 axis = HandleAxis(t, a);
      const Vector3 u = HandleAxis(t, (a + 1) % 3), v = HandleAxis(t, (a + 2) % 3);
      Vector2 prev;
      // The ring starts at angle 0, on u, and step 48 comes back to that point, which closes it.
      bool prevOk = OnScreen(cam, centre + u * radius, prev);
      for (int i = 1; i <= kRingSegments; ++i) {
        const float angle = static_cast<float>(i) / kRingSegments * 2 * engine::Mathf::kPI;
        Vector2 next;
        const bool ok = OnScreen(cam, centre + (u * std::cos(angle) + v * std::sin(angle)) * radius, next);
        // Both ends must be in front of the camera, so a ring that passes behind it is drawn with
        // a gap.
        if (ok && prevOk) line(prev, next, HandleAxisColor(a));
        prev = next;
        prevOk = ok;
      }
      // Such a ring keeps its lines but gets no grip. A limit of 0.2 means an axis within about
      // 11.5 degrees of square to the view.
      if (std::fabs(Vector3::Dot(axis, forward)) < kEdgeOnRing) continue;
      // The grip sits where the ring is widest on the screen.
      Vector3 across = Vector3::Cross(axis, forward);
      // When the view runs nearly along the axis the cross product is close to zero and its
      // direction unstable. The camera's right vector, flattened into the ring's plane, replaces
      // it: for axis and view both (0,0,1), a right vector of (1,0,0) is used unchanged.
      if (across.Magnitude() < 0.3f) across = camRight - axis * Vector3::Dot(camRight, axis);
      Vector2 at;
      if (OnScreen(cam, centre + across.Normalized() * radius, at))
        shape.grips.push_back({std::string("Rotate") + kHandleAxisNames[a], at, HandleAxisColor(a)});
    }
    return shape;
  }
  // Arrows: the move handle's and the axis scale's.
  const bool scale = dynamic_cast<const AxisScaleGizmo*>(&handle) != nullptr;
  const float length = arrowPixels * unit;
  for (int a = 0; a < 3; ++a) {
    if (!handle.shownAxes[static_cast<std::size_t>(a)]) continue;
    Vector2 tip;
    if (!OnScreen(cam, centre + HandleAxis(t, a) * length, tip)) continue;
    // A short arrow loses its line as well as its grip.
    if ((tip - c).Magnitude() < kShortestArrowPixels) continue;
    line(c, tip, HandleAxisColor(a));
    shape.grips.push_back({std::string(scale ? "AxisScale" : "Move") + kHandleAxisNames[a], tip, HandleAxisColor(a)});
  }
  return shape;
}

GizmoGrip& HandlesDrawer::AddGrip(Group& group, const std::string& name, int axis, float sign) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &group.object->GetTransform());
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(o);
  // Both anchors sit in the parent's lower left corner, so the anchored position can be the screen
  // point divided by the canvas scale.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({gripPixels, gripPixels});
  o.AddComponent<engine::ui::Image>();
  auto* grip = o.AddComponent<GizmoGrip>();
  grip->gizmo = group.handle;
  grip->axis = axis;
  grip->sign = sign;
  // The position in this list matters for points: OnLateUpdate uses the list's size as the index
  // and name of the next grip.
  group.grips.emplace_back(grip);
  return *grip;
}

void HandlesDrawer::BuildGrips() {
  HandlesManager* m = manager.Get();
  engine::ui::Canvas* c = canvas.Get();
  // Groups are built once; a later call changes nothing. If the manager or canvas was absent,
  // nothing was built and the call can be repeated.
  if (!m || !c || !groups_.empty()) return;
  const std::array<TransformGizmo*, 5> all = m->AllHandles();
  // These names, the switch below and the test for index 4 all rely on the order of AllHandles. A
  // change of order there must be made here too.
  const char* groupNames[5] = {"Move", "Rotate", "Scale", "AxisScale", "Points"};
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!all[i]) continue;
    Group group;
    group.handle = all[i];
    engine::SceneObject& o = engine::ui::CreateUIObject(groupNames[i], &c->GetTransform());
    engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(o);
    // The group stretches over the whole canvas, so its lower left corner, from which the grips
    // are measured, is the canvas's own.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    group.object = &o;
    // Hidden until OnLateUpdate finds the handle active and a main camera present.
    o.SetActive(false);
    if (i != 4) {
      engine::SceneObject& centre = engine::ui::CreateUIObject("Centre", &o.GetTransform());
      engine::ui::RectTransform* centreRect = engine::ui::RectTransform::Of(centre);
      centreRect->SetAnchorMin({0, 0});
      centreRect->SetAnchorMax({0, 0});
      centreRect->SetPivot({0.5f, 0.5f});
      centreRect->SetSizeDelta({gripPixels * 0.6f, gripPixels * 0.6f});
      auto* image = centre.AddComponent<engine::ui::Image>();
      image->SetColor({0.95f, 0.95f, 0.95f, 0.9f});
      // The centre marker must not catch the pointer, or it would block grips that lie beneath it.
      image->SetRaycastTarget(false);
      group.centre = &centre;
    }
    for (int a = 0; a < 3; ++a) {
      switch (i) {
        case 0: AddGrip(group, std::string("Move") + kHandleAxisNames[a], a, 1); break;
        case 1: AddGrip(group, std::string("Rotate") + kHandleAxisNames[a], a, 1); break;
        case 2:
          AddGrip(group, std::string("Scale") + kHandleAxisNames[a] + "+", a, 1);
          AddGrip(group, std::string("Scale") + kHandleAxisNames[a] + "-", a, -1);
          break;
        case 3: AddGrip(group, std::string("AxisScale") + kHandleAxisNames[a], a, 1); break;
        // Point grips are not made here, because their number depends on the gizmo's points;
        // OnLateUpdate adds them as needed.
        default: break;
      }
    }
    groups_.push_back(std::move(group));
  }
}

void HandlesDrawer::OnLateUpdate() {
  engine::Camera* cam = engine::Camera::GetMain();
  // Screen pixels per canvas unit. With a factor of 2, a grip at screen x 300 is placed at 150. A
  // missing canvas or a factor of zero counts as 1.
  const float scale = canvas.Exists() && canvas->GetScaleFactor() > 0 ? canvas->GetScaleFactor() : 1;
  const bool held = engine::Input::GetMouseButton(0);
  for (Group& group : groups_) {
    TransformGizmo* handle = group.handle.Get();
    engine::SceneObject* object = group.object.Get();
    if (!object) continue;
    const bool shown = handle && cam && handle->GetSceneObject().ActiveInHierarchy();
    // Ends a drag that would otherwise outlive the handle's visibility or the mouse button. It
    // comes before the group is hidden, because the loop then skips the rest for a hidden handle.
    if (handle && handle->IsDragging() && (!shown || !held)) handle->EndDrag();
    if (object->ActiveSelf() != shown) object->SetActive(shown);
    if (!shown) continue;
    const Shape shape = ShapeOf(*handle, *cam);
    if (dynamic_cast<PointsGizmo*>(handle))
      while (group.grips.size() < shape.grips.size())
        AddGrip(group, "Point" + std::to_string(group.grips.size()), static_cast<int>(group.grips.size()), 1);
    if (engine::SceneObject* centre = group.centre.Get()) {
      // A volume box shows no centre marker, although its group has one.
      const bool on = shape.shown && !dynamic_cast<VolumeScaleGizmo*>(handle);
      if (centre->ActiveSelf() != on) centre->SetActive(on);
      if (on) engine::ui::RectTransform::Of(*centre)->SetAnchoredPosition(shape.centre * (1 / scale));
    }
    for (engine::Handle<GizmoGrip>& h : group.grips) {
      GizmoGrip* grip = h.Get();
      if (!grip) continue;
      // The same camera the shape was computed with, so a drag is read in the view in which the
      // grip was placed.
      grip->camera = cam;
      engine::SceneObject& o = grip->GetSceneObject();
      // Looked up by name rather than index, because the shape leaves out grips that are hidden,
      // edge on or behind the camera. A grip without a place is switched off.
      const auto place = std::find_if(shape.grips.begin(), shape.grips.end(),
                                      [&o](const GripPlace& g) { return g.name == o.GetName(); });
      const bool on = place != shape.grips.end();
      if (o.ActiveSelf() != on) o.SetActive(on);
      if (!on) continue;
      engine::ui::RectTransform::Of(o)->SetAnchoredPosition(place->at * (1 / scale));
      const auto* volume = dynamic_cast<const VolumeScaleGizmo*>(handle);
      const float size = volume ? volume->gripPixelSize : gripPixels;
      // Dividing by the canvas scale keeps the grip's size in screen pixels whatever the scale
      // factor.
      engine::ui::RectTransform::Of(o)->SetSizeDelta({size / scale, size / scale});
      if (auto* image = o.GetComponent<engine::ui::Image>()) image->SetColor(place->color);
    }
  }
}

void HandlesDrawer::Draw(const engine::Camera& cam) {
  // The material is made on the first draw and kept. While the shader cannot be found nothing is
  // drawn, and the next draw tries again.
  if (!material_.Exists()) {
    engine::Shader* shader = engine::Shader::Find("Hidden/Internal-Colored");
    if (!shader) return;
    engine::Material* m = engine::Material::Create(shader);
    // With these flags the engine does not clean the material up on a scene change, so OnDestroy
    // has to destroy it.
    m->SetHideFlags(engine::HideFlags::HideAndDontSave);
    m->SetInt("_SrcBlend", 5);
    m->SetInt("_DstBlend", 10);
    m->SetInt("_Cull", 0);
    m->SetInt("_ZWrite", 0);
    m->SetInt("_ZTest", 8);  // over the scene: a handle inside a piece still shows
    material_ = m;
  }
  std::vector<Segment> lines;
  for (const Group& group : groups_) {
    const TransformGizmo* handle = group.handle.Get();
    if (!handle || !handle->GetSceneObject().ActiveInHierarchy()) continue;
    // Computed anew with the camera being rendered, so the lines fit its pose at this moment even
    // if it moved after the grips were placed.
    Shape shape = ShapeOf(*handle, cam);
    lines.insert(lines.end(), shape.lines.begin(), shape.lines.end());
  }
  if (lines.empty()) return;
  engine::GL::SetPass(material_.Get());
  engine::GL::PushMatrix();
  // From here vertices are given in screen pixels, the unit ShapeOf returns. The push before it
  // and the pop at the end restore the matrices for whatever is drawn next.
  engine::GL::LoadPixelMatrix();
  engine::GL::Begin(engine::GL::QUADS);
  const float half = linePixels / 2;
  for (const Segment& s : lines) {
    const Vector2 d = s.b - s.a;
    // A segment under a thousandth of a pixel has no usable direction for the normal below.
    if (d.SqrMagnitude() < 1e-6f) continue;
    // Half the line width, at right angles to the segment. From (0,0) to (10,0) with linePixels 2,
    // n is (0,1), and the four corners run round a quad between y 1 and y -1.
    const Vector2 n = Vector2{-d.y, d.x}.Normalized() * half;
    engine::GL::Color(s.color);
    engine::GL::Vertex3(s.a.x + n.x, s.a.y + n.y, 0);
    engine::GL::Vertex3(s.b.x + n.x, s.b.y + n.y, 0);
    engine::GL::Vertex3(s.b.x - n.x, s.b.y - n.y, 0);
    engine::GL::Vertex3(s.a.x - n.x, s.a.y - n.y, 0);
  }
  engine::GL::End();
  engine::GL::PopMatrix();
}

void HandlesDrawer::OnEnable() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  // Without a render system the lines are missing until the component is enabled again; the grips
  // do not depend on it.
  if (!render) return;
  // The callback holds a handle instead of a bare pointer, so a call after this object is
  // destroyed finds null and does nothing.
  const engine::Handle<HandlesDrawer> self(this);
  render_ = render->OnRenderObject().Subscribe([self](engine::Camera* camera) {
    HandlesDrawer* drawer = self.Get();
    // Other cameras are ignored, since the grips are placed for the main one and lines in another
    // view would not match them.
    if (drawer && camera && camera == engine::Camera::GetMain()) drawer->Draw(*camera);
  });
}

// Ends the subscription made in OnEnable, so a disabled drawer draws no lines and enabling it
// again does not draw them twice.
void HandlesDrawer::OnDisable() { render_.Reset(); }

void HandlesDrawer::OnDestroy() {
  if (engine::Material* m = material_.Get()) engine::Object::Destroy(m);
}

}  // namespace DuduverudIzeriv
