/*
 * Draws a wall's handle from the positions of its two node handles and turns user actions on it
 * into plan changes, undo commands or calls to the current mode. UpdateScale does the layout: it
 * derives the canvas scale from the node distance, places the handle and label, builds an outline
 * and stretches one image over each outline piece. Node handles must therefore be in place before
 * a wall is laid out. Panel edits go through RecordChange, which wraps them in a command and then
 * has the manager refresh the handles.
 */
#include "editor/plan/WallUI.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/commands/CommandsHandler.h"
#include "core/commands/WallCommands.h"
#include "editor/plan/NodeUI.h"
#include "editor/plan/PlanUIManager.h"
#include "editor/plan/PlanWidgets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plan/IWallMetrics.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"

namespace DuduverudIzeriv {

void WallUI::OnCloned(const engine::CloneMap& map) {
  PlanComponentBaseUI::OnCloned(map);
  text = map.Remap(text);
  arrows = map.Remap(arrows);
  wallImage = map.Remap(wallImage);
}

using engine::Vector2;

namespace {

constexpr const char* kImgsParent = "imgs parent";

// A wall without its mono counts as straight, so callers may use wallMono without a check once
// this returns true.
bool IsCurved(const PlanArea::Wall& wall) {
  const PlanWallMono* mono = wall.wallMono.Get();
  return mono && mono->Shape() == PlanWallMono::WallShape::Bezier;
}

void Turn(engine::ui::RectTransform& rect, const Vector2& along) {
  rect.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, CanvasUpAngle(along)));
}

constexpr float kLabelGap = 4;  // canvas units between the side's length line and the wall's length label

// The canvas centre of the floor's node handles, or nothing when there are none.
std::optional<Vector2> NodesCentre(const PlanUIManager& manager) {
  const PlanArea::PlanFloor* floor = manager.CurrentFloor();
  if (!floor) return std::nullopt;
  Vector2 sum;
  int count = 0;
  // Nodes that have no handle yet are left out of both the sum and the count, so they don't drag
  // the centre toward zero.
  for (const auto& node : floor->Nodes())
    if (const NodeUI* ui = manager.GetNodeUI(node.get())) {
      sum = sum + ui->Position();
      ++count;
    }
  if (count == 0) return std::nullopt;
  return sum / static_cast<float>(count);
}

// Lays the length label along the wall (the handle's up axis is the wall), beside its drawn
// band on the side away from the plan's middle and past the side's length line (`lineOffset`
// canvas units out from the band), and turned so that it reads upright.
void PlaceLengthLabel(engine::ui::RectTransform& label, const Vector2& along, const Vector2& middle,
                      std::optional<Vector2> plan, float thickness, float lineOffset) {
  const float wallAngle = CanvasUpAngle(along);
  // The handle's right axis on the canvas: the wall direction turned a quarter turn clockwise.
  const Vector2 right = Vector2(along.y, -along.x).Normalized();
  // For a wall with `along` (100, 0), right is (0, -1). If the wall's middle is 80 units below the
  // plan's centre, the dot product is 80 and the label stays on the right, away from the rooms; a
  // negative product moves it to the other side. Without a centre it stays on the right.
  const float side = plan && Vector2::Dot(right, middle - *plan) < 0 ? -1.0f : 1.0f;
  const float offset = thickness * 0.5f + lineOffset + kLabelGap + label.GetRect().height * 0.5f;
  label.SetAnchoredPosition({side * offset, 0});
  // Text runs along the wall at wallAngle ± 90°; of the two, the one whose up points upwards.
  float angle = wallAngle + 90;
  while (angle > 180) angle -= 360;
  while (angle <= -180) angle += 360;
  // A wall at 45° gives 135°, which becomes -45° so the text is not upside down. The uneven limits
  // settle vertical walls: wall angles of 0° and 180° give 90° and -90°, and the second is turned
  // to 90° too, so both read the same way. Subtracting wallAngle below turns the canvas angle into
  // one local to the rotated handle.
  if (angle > 90.001f || angle < -89.999f) angle += angle > 0 ? -180.0f : 180.0f;
  label.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, angle - wallAngle));
}

}  // namespace

void WallUI::OnCreate() {
  PlanComponentBaseUI::OnCreate();
  // The template's own colour is the unselected colour, so it is read here, before segments are
  // coloured from normalColor.
  if (const engine::ui::Image* segment = wallImage.Get()) normalColor = segment->GetColor();
  engine::Transform& own = GetTransform();
  for (std::size_t i = 0; i < own.GetChildCount(); ++i)
    if (own.GetChild(i)->GetSceneObject().GetName() == kImgsParent)
      m_trsImgsParent = engine::ui::RectTransform::Of(own.GetChild(i)->GetSceneObject());
  // An existing child of that name is reused; a second parent is made only when the search found
  // none.
  if (!m_trsImgsParent.Exists()) {
    engine::SceneObject& parent = engine::ui::CreateUIObject(kImgsParent, &own);
    m_trsImgsParent = engine::ui::RectTransform::Of(parent);
  }
  m_listShapeImgs.clear();
  // The template itself is not part of the drawing; UpdateScale activates its copies one by one.
  if (engine::ui::Image* segment = wallImage.Get()) segment->GetSceneObject().SetActive(false);
}

void WallUI::Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager, const std::shared_ptr<PlanArea::Wall>& wall) {
  canvas_ = canvas;
  uiManager_ = manager;
  // Held weakly, so the handle does not keep a removed wall alive; methods lock it first and treat
  // an expired wall as nothing to act on.
  wall_ = wall;
}

void WallUI::UpdatePosition() {
  // An inactive handle is not laid out, so it has to be updated again after it is shown.
  if (!GetSceneObject().ActiveInHierarchy() || !wall_.lock()) return;
  UpdateGraphic();
  if (PlanUIManager* manager = uiManager_.Get()) manager->OnUpdateWallSize(wall_.lock().get());
}

void WallUI::UpdateGraphic() { UpdateScale(); }

void WallUI::UpdateScale() {
  const auto wall = wall_.lock();
  const PlanUIManager* manager = uiManager_.Get();
  engine::ui::RectTransform* rect = trs.Get();
  if (!wall || !manager || !rect) return;
  const NodeUI* h1 = manager->GetNodeUI(wall->N1().get());
  const NodeUI* h2 = manager->GetNodeUI(wall->N2().get());
  if (!h1 || !h2) return;
  const Vector2 p1 = h1->Position(), p2 = h2->Position();
  const Vector2 d = p2 - p1;
  const float length = wall->Length();
  // Canvas units per metre: handles 200 units apart on a 4 m wall give 50. A wall of no length
  // gets 0 instead of a division by zero, which collapses the band.
  const float s = length > 1e-6f ? d.Magnitude() / length : 0.0f;

  Vector2 o;
  if (d.SqrMagnitude() > 0 && wall->NodeAnchor() != WallNodeAnchor::Center) {
    // When the nodes lie on an edge of the wall, the band is shifted by half its width. With d =
    // (200, 0), a width of 0.2 m and 50 units per metre the shift is 5 units: up for Bottom, down
    // for the remaining anchor.
    const Vector2 perpendicular = Vector2(-d.y, d.x).Normalized() * (wall->Width() * 0.5f * s);
    o = wall->NodeAnchor() == WallNodeAnchor::Bottom ? perpendicular : perpendicular * -1.0f;
  }
  if (rect->GetAnchorMin() != Vector2{0, 0}) rect->SetAnchorMin({0, 0});
  if (rect->GetAnchorMax() != Vector2{0, 0}) rect->SetAnchorMax({0, 0});
  rect->SetAnchoredPosition(((p1 + o) + (p2 + o)) * 0.5f);
  Turn(*rect, d);

  lengthText_ = MetresLabel(length);
  if (engine::ui::Text* label = text.Get()) {
    label->SetText(lengthText_);
    // Coinciding nodes give no direction to align with, so the label keeps its last place and only
    // its text changes.
    if (d.SqrMagnitude() > 0)
      PlaceLengthLabel(label->GetRectTransform(), d, rect->GetAnchoredPosition(), NodesCentre(*manager),
                       std::max(0.1f, wall->Width()) * s, kWallEdgeLineOffset * s);
  }

  // The outline along the handle's up axis, from the first node to the second.
  const float half = d.Magnitude() * 0.5f;
  // From here on coordinates are local to the handle, whose origin is the band's middle and whose
  // up axis was just turned along the wall, so a straight outline needs only y values.
  const float y1 = -half, y2 = half;
  outline_.assign({Vector2(0, y1)});
  if (IsCurved(*wall)) {
    const Vector2 c = wall->wallMono->BezierControl() * s;
    const Vector2 a(0, y1), b(0, y2);
    // Four inner points of a quadratic curve make five chords with the ends. With ends at y = -100
    // and 100 and the control at (40, 0), t = 0.4 gives x = 40 * 0.48 = 19.2 and y = -36 + 16 =
    // -20.
    for (float t : {0.2f, 0.4f, 0.6f, 0.8f}) {
      const float u = 1 - t;
      outline_.push_back(a * (u * u) + c * (2 * u * t) + b * (t * t));
    }
  }
  outline_.push_back(Vector2(0, y2));

  const engine::ui::Image* segmentTemplate = wallImage.Get();
  engine::ui::RectTransform* parent = m_trsImgsParent.Get();
  if (!segmentTemplate || !parent) return;
  const std::size_t segments = outline_.size() - 1;
  // A wall straightened from a curve drops from five images to one; the surplus goes from the
  // back, so the remaining indices still match the outline pieces.
  while (m_listShapeImgs.size() > segments) {
    if (engine::ui::Image* img = m_listShapeImgs.back().Get()) engine::Object::DestroyImmediate(&img->GetSceneObject());
    m_listShapeImgs.pop_back();
  }
  // A wall thinner than 0.1 m is drawn as 0.1 m so that it can still be seen and hit: at 50 units
  // per metre, 0.05 m gives 5 units, not 2.5. The label's offset above uses the same minimum and
  // must change together with it.
  const float thickness = std::max(0.1f, wall->Width()) * s;
  for (std::size_t i = 0; i < segments; ++i) {
    // Covers both a list that is too short and a slot whose image has been destroyed; the latter
    // is refilled in place to keep the order.
    if (i >= m_listShapeImgs.size() || !m_listShapeImgs[i].Exists()) {
      engine::SceneObject* copy = engine::SceneObject::Instantiate(segmentTemplate->GetSceneObject(), &parent->GetTransform());
      copy->SetActive(true);
      auto* img = copy->GetComponent<engine::ui::Image>();
      // A copy takes the handle's current state, otherwise pieces added while the wall is
      // selected, as when it is bent, would show the unselected colour.
      img->SetColor(selected ? selectedColor : normalColor);
      if (i < m_listShapeImgs.size())
        m_listShapeImgs[i] = img;
      else
        m_listShapeImgs.emplace_back(img);
    }
    engine::ui::Image* img = m_listShapeImgs[i].Get();
    engine::ui::RectTransform& r = img->GetRectTransform();
    const Vector2 a = outline_[i], b = outline_[i + 1];
    r.SetAnchorMin({0.5f, 0.5f});
    r.SetAnchorMax({0.5f, 0.5f});
    r.SetAnchoredPosition((a + b) * 0.5f);
    Turn(r, b - a);
    // The piece's up axis was turned along its chord, so the chord length is the height and the
    // wall's thickness the width.
    r.SetSizeDelta({thickness, (b - a).Magnitude()});
  }
}

bool WallUI::SelectHatching(int index) {
  // An empty entry in the list is refused like an index out of range, so the segments keep their
  // picture.
  if (index < 0 || index >= static_cast<int>(hatching.size()) || !hatching[static_cast<std::size_t>(index)]) return false;
  for (const auto& handle : m_listShapeImgs)
    if (engine::ui::Image* img = handle.Get()) img->SetSprite(hatching[static_cast<std::size_t>(index)]);
  return true;
}

void WallUI::SetSegmentsColor(const engine::Color& color) {
  for (const auto& handle : m_listShapeImgs)
    if (engine::ui::Image* img = handle.Get()) img->SetColor(color);
}

/* SELECTION */

void WallUI::OnSelect() {
  SetSegmentsColor(selectedColor);
  PlanComponentBaseUI::OnSelect();
  if (s_showWallControls) s_showWallControls(*this, true);
  const auto wall = wall_.lock();
  WallBezierControlUI* control = uiManager_.Exists() ? uiManager_->WallBezierControl() : nullptr;
  // A curved wall is edited by its control point and a straight one by the arrows. A curved wall
  // still gets the arrows when the manager has no bezier control.
  if (wall && IsCurved(*wall) && control) {
    control->SetParentWall(wall->wallMono.Get(), this);
    if (engine::SceneObject* a = arrows.Get()) a->SetActive(false);
  } else if (engine::SceneObject* a = arrows.Get()) {
    a->SetActive(true);
  }
}

void WallUI::OnDeselect() {
  // The bezier control belongs to the manager and is shared between walls; a deselect of a handle
  // that is not selected must not hide it while another wall uses it.
  if (!selected) return;
  SetSegmentsColor(normalColor);
  PlanComponentBaseUI::OnDeselect();
  if (s_showWallControls) s_showWallControls(*this, false);
  if (WallBezierControlUI* control = uiManager_.Exists() ? uiManager_->WallBezierControl() : nullptr) control->Hide();
  if (engine::SceneObject* a = arrows.Get()) a->SetActive(false);
}

void WallUI::OnPointerEnter(PointerEventData& eventData) {
  (void)eventData;
  if (!selected) SetSegmentsColor(hoverColor);
}

void WallUI::OnPointerExit(PointerEventData& eventData) {
  (void)eventData;
  // Leaving a selected wall must bring back the selection colour, not the normal one.
  SetSegmentsColor(selected ? selectedColor : normalColor);
}

/* THE RING'S AND THE PANEL'S ACTIONS */

void WallUI::DeleteWall() {
  const auto wall = wall_.lock();
  // A wall already disposed is skipped, so a repeated delete records no second command. The local
  // shared pointer keeps the wall alive through Destroy and hands it to the command.
  if (!wall || wall->Disposed()) return;
  wall->Destroy();
  if (CommandsHandler* commands = CommandsHandler::Instance()) commands->DestroyWallCommand(wall);
}

void WallUI::ShowHideWall() {
  if (const auto wall = wall_.lock()) wall->ShowHide();
}

void WallUI::DivideWall() {
  const auto wall = wall_.lock();
  if (!wall || wall->Disposed()) return;
  // A split that yields no node changes nothing to undo, so no command is recorded.
  if (const auto node = wall->SplitByHalf())
    if (CommandsHandler* commands = CommandsHandler::Instance()) commands->SplitWallCommand(node);
}

void WallUI::OnSwitchWallShape() {
  const auto wall = wall_.lock();
  PlanWallMono* mono = wall ? wall->wallMono.Get() : nullptr;
  if (!mono) return;
  mono->SwitchShape();
  if (WallBezierControlUI* control = uiManager_.Exists() ? uiManager_->WallBezierControl() : nullptr) {
    // Read after SwitchShape, so this tests the new shape: a wall just bent gets the control, a
    // wall just straightened loses it.
    if (IsCurved(*wall))
      control->SetParentWall(mono, this);
    else
      control->Hide();
  }
  UpdatePosition();
}

void WallUI::RecordChange(const std::function<void(PlanArea::Wall&)>& change) {
  const auto wall = wall_.lock();
  if (!wall || wall->Disposed()) return;
  // The command is created before the change so that it can hold the earlier state; creating it
  // later would leave nothing to go back to. TakeAfter then completes it, and a false result keeps
  // it off the undo stack. The manager refreshes the handles in both cases.
  auto command = std::make_shared<ChangeWallCommand>(wall);
  change(*wall);
  if (command->TakeAfter())
    if (CommandsHandler* commands = CommandsHandler::Instance()) commands->AddCommandToStack(command);
  if (PlanUIManager* manager = uiManager_.Get()) {
    manager->UpdateUIPosition();
    manager->OnUpdateWallSize(wall.get());
  }
}

void WallUI::OnSetWallNodeAnchor(WallNodeAnchor anchor) {
  RecordChange([anchor](PlanArea::Wall& w) { w.SetNodeAnchor(anchor); });
}

void WallUI::OnSetWallLengthNodeAnchor(WallLengthAnchor anchor) {
  RecordChange([anchor](PlanArea::Wall& w) { w.lengthAnchor = anchor; });
}

void WallUI::OnSetWidth(float width) {
  RecordChange([width](PlanArea::Wall& w) { w.SetWidth(width); });
}

void WallUI::OnSetLenght(float length) {
  RecordChange([length](PlanArea::Wall& w) { w.SetInnerLength(length); });
}

/* POINTER EVENTS */

void WallUI::OnBeginDrag(PointerEventData& eventData) {
  // Drags react to the left button alone, at begin, move and end alike, so a mode gets a matching
  // sequence. Clicks, presses and drops are passed on for whichever button was used.
  if (eventData.button != engine::ui::InputButton::Left) return;
  if (Mode* mode = PlanUIManager::CurrentMode()) mode->OnWallDragBegin(this, eventData);
}

void WallUI::OnDrag(PointerEventData& eventData) {
  if (eventData.button != engine::ui::InputButton::Left) return;
  if (Mode* mode = PlanUIManager::CurrentMode()) mode->OnWallDrag(this, eventData);
}

void WallUI::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != engine::ui::InputButton::Left) return;
  if (Mode* mode = PlanUIManager::CurrentMode()) mode->OnWallDragEnd(this, eventData);
}

void WallUI::OnDrop(PointerEventData& eventData) {
  if (Mode* mode = PlanUIManager::CurrentMode()) mode->OnWallDrop(this, eventData);
}

void WallUI::OnPointerClick(PointerEventData& eventData) {
  if (Mode* mode = PlanUIManager::CurrentMode()) mode->OnWallClick(this, eventData);
}

void WallUI::OnPointerDown(PointerEventData& eventData) {
  if (Mode* mode = PlanUIManager::CurrentMode()) mode->OnWallPointerDown(this, eventData);
}

void WallUI::OnEmptyDrop(PointerEventData& eventData) {
  if (Mode* mode = PlanUIManager::CurrentMode()) mode->OnWallEmptyDrop(this, eventData);
}

}  // namespace DuduverudIzeriv
