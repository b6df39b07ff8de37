/*
 * Frames the selected room object in the plan view. The room editor's selection event sets the
 * object; each late update then computes four world corners, and the labels, grips and drawn lines
 * all read that one stored set. Lines are drawn separately, from the render event, and only while
 * corners are stored. Dragging a grip changes the object's scale, and the frame picks that up at
 * its next late update.
 */
#include "editor/plan/SelectionBound2D.h"

#include <algorithm>
#include <cmath>

#include "editor/RoomTestGUI.h"
#include "editor/plan/PlanComponentBaseUI.h"
#include "engine/core/Log.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "plan/PlanManager.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

using engine::Quaternion;
using engine::Vector3;

void SelectionBound2D::OnCreate() {
  Singleton<SelectionBound2D>::OnCreate();
  m_cam = engine::Camera::GetMain();
  // The material is static and shared, so it is made only if none exists yet. If neither shader is
  // found it stays null, and drawing logs an error instead.
  if (!s_glMat.Exists()) {
    engine::Shader* shader = engine::Shader::Find("Custom/GLShader");
    if (!shader) shader = engine::Shader::Find("Hidden/Internal-Colored");
    if (shader) {
      s_glMat = engine::Material::Create(shader);
      s_glMat->SetHideFlags(engine::HideFlags::HideAndDontSave);
    }
  }
  InitScaleSprites();
}

void SelectionBound2D::OnStart() {
  if (RoomTestGUI* editor = RoomTestGUI::Instance()) {
    const engine::Handle<SelectionBound2D> self(this);
    const engine::Handle<RoomTestGUI> room(editor);
    // The callback holds handles rather than raw pointers, because the frame or the editor may be
    // gone when the event fires. A deselection passes null, which clears the frame.
    selection_ = editor->onSelectRoomObject.Subscribe([self, room](bool selected) {
      if (self.Exists()) self->SetSelectedObject(selected && room.Exists() ? room->CurrentRoomObject.Get() : nullptr);
    });
    // Picks up an object that was selected before the subscription existed.
    SetSelectedObject(editor->CurrentRoomObject.Get());
  }
}

void SelectionBound2D::OnEnable() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return;
  const engine::Handle<SelectionBound2D> self(this);
  render_ = render->OnRenderObject().Subscribe([self](engine::Camera* camera) {
    // The event comes once per camera, so this test keeps the lines out of other cameras'
    // pictures.
    if (self.Exists() && camera == engine::Camera::GetMain()) self->Draw2dBound();
  });
}

// Dropping the subscription stops the drawing while disabled; OnEnable makes a new one. The
// selection subscription stays, so the chosen object is still tracked.
void SelectionBound2D::OnDisable() { render_.Reset(); }

void SelectionBound2D::OnDestroy() {
  selection_.Reset();
  render_.Reset();
}

bool SelectionBound2D::SetSelectedObject(RoomObject* ro) {
  // A null request counts as unchanged only if the handle itself is null. When the handle merely
  // no longer yields an object, null is stored and the change is reported.
  if (ro == m_selectedObj.Get() && (ro || m_selectedObj.IsNull())) return false;
  m_selectedObj = ro;
  return true;
}

// Copies the grip four times, in the order of the corners, so grip i belongs to corner i. Without
// a grip to copy the list stays empty and UpdateScaleSpriteAt skips every index.
void SelectionBound2D::InitScaleSprites() {
  engine::SceneObject* grip = m_scaleSprite.Get();
  if (!grip) return;
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(*grip, &GetTransform());
    copy->GetTransform().SetLocalScale(grip->GetTransform().GetLocalScale());
    // Added only if the copied grip lacks one, so that a drag is not handled twice.
    if (!copy->GetComponent<SelectionBoundGrip>()) copy->AddComponent<SelectionBoundGrip>();
    m_scaleSprites.emplace_back(copy);
  }
  grip->SetActive(false);
}

float SelectionBound2D::Shelf() const { return std::max(MIN_SHELF_SIZE, m_fShelfSize); }

// Turns all eight box corners into a frame that looks along the object's facing direction, takes
// their extremes there and turns the bottom rectangle back to the world. An unrotated box from
// (-1, 0, -0.5) to (1, 2, 0.5) facing +z gives P0 (-1, 0, -0.5), P1 (1, 0, -0.5), P2 (1, 0, 0.5)
// and P3 (-1, 0, 0.5).
SelectionBound2D::Corners SelectionBound2D::GetWorldBoundsPoints(const RoomObject& ro, const engine::Camera* camera) {
  const engine::Bounds local = ro.LocalBounds();
  const engine::Transform& t = ro.GetTransform();
  const Vector3 mn = local.min(), mx = local.max();
  const Vector3 corners[8] = {{mn.x, mn.y, mn.z}, {mx.x, mn.y, mn.z}, {mx.x, mn.y, mx.z}, {mn.x, mn.y, mx.z},
                              {mn.x, mx.y, mn.z}, {mx.x, mx.y, mn.z}, {mx.x, mx.y, mx.z}, {mn.x, mx.y, mx.z}};
  Vector3 f = ro.GetWorldForwardByFacialDirection();
  // Height is dropped so that the frame stays level. A direction pointing straight up or down
  // leaves almost nothing to normalize, and +z is used instead.
  f.y = 0;
  f = f.Magnitude() < 1e-5f ? Vector3(0, 0, 1) : Vector3::Normalize(f);
  // The origin is subtracted here and added back at the end, so apart from rounding it does not
  // affect the corners.
  const Vector3 origin = camera ? camera->GetTransform().GetPosition() : Vector3{};
  const Quaternion rotation = Quaternion::LookRotation(f, Vector3::Up());
  const Quaternion inverse = Quaternion::Inverse(rotation);
  // The limits start inverted and far out, so the first corner replaces both.
  Vector3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
  for (const Vector3& c : corners) {
    const Vector3 p = inverse * (t.TransformPoint(c) - origin);
    lo = Vector3::Min(lo, p);
    hi = Vector3::Max(hi, p);
  }
  const Vector3 framed[4] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}};
  Corners result;
  for (int i = 0; i < 4; ++i) result[static_cast<std::size_t>(i)] = rotation * framed[i] + origin;
  return result;
}

// Returns eight points, two per side. P0 is overshot by two sides, P1 and P3 by one each, and P2
// by none. For a 2 by 1 rectangle and a shelf of 0.2 the sides are drawn 2.2 and 1.2 long.
std::vector<Vector3> SelectionBound2D::GetBoundLinesList() const {
  if (!m_boundsPointsArr) return {};
  const Corners& p = *m_boundsPointsArr;
  const float m = Shelf();
  const Vector3 a = p[0] - p[1], b = p[0] - p[3];
  // A side of almost no length has no direction, so a zero vector is used and that overshoot
  // vanishes.
  const Vector3 u = a.Magnitude() > 1e-6f ? Vector3::Normalize(a) : Vector3{};
  const Vector3 w = b.Magnitude() > 1e-6f ? Vector3::Normalize(b) : Vector3{};
  return {p[0] + u * m, p[1], p[1] + w * m, p[2], p[2], p[3] + u * m, p[3], p[0] + w * m};
}

// Each label lies outside the middle of its side, a shelf's length away. With corners P0 (-1, 0,
// -0.5) and P2 (1, 0, 0.5) and a shelf of 0.2, the width label goes to (0, 0, -0.7) and reads the
// length 2, and the height label goes to (-1.2, 0, 0) and reads the length 1.
void SelectionBound2D::UpdateTextPosition() {
  if (!m_boundsPointsArr) return;
  const Corners& p = *m_boundsPointsArr;
  const float m = Shelf();
  const Vector3 c = (p[0] + p[2]) * 0.5f;
  const Vector3 a = p[0] - p[1], b = p[0] - p[3];
  widthLabel_ = MetresLabel(a.Magnitude(), "");
  heightLabel_ = MetresLabel(b.Magnitude(), "");
  const auto place = [](engine::Transform* label, const Vector3& at, const Vector3& up, const std::string& text) {
    if (!label) return;
    label->SetPosition(at);
    // Looking straight down lays the text flat for a view from above, with its top pointing away
    // from the frame.
    if (up.Magnitude() > 1e-6f) label->SetRotation(Quaternion::LookRotation(Vector3::Down(), up));
    if (auto* t = label->GetSceneObject().GetComponent<engine::ui::Text>()) t->SetText(text);
  };
  if (b.Magnitude() > 1e-6f) place(m_widthText.Get(), c + b * 0.5f + Vector3::Normalize(b) * m, b, widthLabel_);
  if (a.Magnitude() > 1e-6f) place(m_heightText.Get(), c + a * 0.5f + Vector3::Normalize(a) * m, a, heightLabel_);
}

void SelectionBound2D::UpdateScaleSprites() {
  if (!m_boundsPointsArr) return;
  for (int i = 0; i < 4; ++i) UpdateScaleSpriteAt(i, (*m_boundsPointsArr)[static_cast<std::size_t>(i)]);
}

void SelectionBound2D::UpdateScaleSpriteAt(int index, const Vector3& position) {
  if (index < 0 || index >= static_cast<int>(m_scaleSprites.size())) return;
  engine::SceneObject* grip = m_scaleSprites[static_cast<std::size_t>(index)].Get();
  if (!grip) return;
  grip->GetTransform().SetPosition(position);
  grip->GetTransform().SetRotation(Quaternion::Euler(90, 0, 0));
}

// Walks the whole subtree with its own stack and sets each descendant's own flag. This object is
// left out, so its late update keeps running and can show the frame again.
void SelectionBound2D::SetActiveChilds(bool active) {
  std::vector<engine::Transform*> stack{&GetTransform()};
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    for (std::size_t i = 0; i < t->GetChildCount(); ++i) {
      engine::Transform* child = t->GetChild(i);
      if (child->GetSceneObject().ActiveSelf() != active) child->GetSceneObject().SetActive(active);
      stack.push_back(child);
    }
  }
}

void SelectionBound2D::OnLateUpdate() {
  const RoomObject* ro = m_selectedObj.Get();
  if (!ro || PlanManager::currentViewMode == PlanViewMode::_3D) {
    // Clearing the corners also stops the line drawing, which tests for them.
    m_boundsPointsArr.reset();
    SetActiveChilds(false);
    return;
  }
  SetActiveChilds(true);
  // The corners must be computed before the labels and grips, which read them.
  m_boundsPointsArr = GetWorldBoundsPoints(*ro, m_cam.Get());
  UpdateTextPosition();
  UpdateScaleSprites();
}

void SelectionBound2D::Draw2dBound() {
  if (!m_selectedObj.Exists() || !m_boundsPointsArr) return;
  engine::Material* material = s_glMat.Get();
  if (!material) {
    engine::Log::Error("Please Assign a material on the inspector");
    return;
  }
  const auto lines = GetBoundLinesList();
  engine::GL::SetPass(material);
  engine::GL::PushMatrix();
  engine::GL::Begin(engine::GL::LINES);
  engine::GL::Color(engine::Color(0, 1, 0, 1));
  // Vertices are taken in pairs, so the order and even number of the list matter.
  for (const Vector3& v : lines) engine::GL::Vertex(v);
  engine::GL::End();
  engine::GL::PopMatrix();
}

void SelectionBound2D::OnDragScaleSprite(engine::SceneObject* grip, const engine::ui::PointerEventData& eventData) {
  RoomObject* ro = m_selectedObj.Get();
  if (!ro || !grip) return;
  const auto* camera = dynamic_cast<const engine::Camera*>(eventData.pressEventCamera.Get());
  if (!camera) camera = m_cam.Get();
  if (!camera) return;
  // The plane faces the camera and passes through the grip, so the pointer is read at the grip's
  // own depth.
  const engine::Plane plane(camera->GetTransform().GetForward() * -1.0f, grip->GetTransform().GetPosition());
  const engine::Ray ray = camera->ScreenPointToRay({eventData.position.x, eventData.position.y, 0});
  float enter = 0;
  // A ray that misses the plane leaves the scale unchanged.
  if (!plane.Raycast(ray, enter)) return;
  const Vector3 local = ro->GetTransform().InverseTransformPoint(ray.GetPoint(enter));
  ro->SetScale(Vector3(2 * std::abs(local.x), 2 * std::abs(local.y), 2 * std::abs(local.z)));
}

// The grip keeps no link to its frame and finds it through the single instance; without one the
// drag is ignored.
void SelectionBoundGrip::OnDrag(engine::ui::PointerEventData& eventData) {
  if (SelectionBound2D* frame = SelectionBound2D::Instance()) frame->OnDragScaleSprite(&GetSceneObject(), eventData);
}

}  // namespace DuduverudIzeriv
