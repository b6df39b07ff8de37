/*
 * Lays a two-point widget over a substrate: each layout projects the substrate's two world points
 * onto the canvas and places the markers, the bar and the label from them. Dragging a marker
 * changes the substrate's own segment point, not the marker; the widget follows when the next
 * update reads the point back. Initialize has to supply the canvas and the manager first, because
 * layout returns early without a canvas and dragging does so without the manager's area.
 */
#include "editor/plan/SubstrateSegmentUI.h"

#include "core/utils/UIExtensions.h"
#include "editor/plan/PlanComponentBaseUI.h"
#include "editor/plan/PlanUIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/room/SubstrateRoomObject.h"

namespace DuduverudIzeriv {

void SubstrateSegmentUI::Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager) {
  canvas_ = canvas;
  uiManager_ = manager;
}

void SubstrateSegmentUI::SetSRO(SubstrateRoomObject* substrate) {
  sro_ = substrate;
  Show();
  UpdateLayout();
}

// The handle is typed on the component base, so the substrate is recovered by a cast; the result
// is null while nothing is bound, and callers check for that.
SubstrateRoomObject* SubstrateSegmentUI::SRO() const { return dynamic_cast<SubstrateRoomObject*>(sro_.Get()); }

PlanArea* SubstrateSegmentUI::Area() const { return uiManager_.Exists() ? uiManager_->Area() : nullptr; }

void SubstrateSegmentUI::Show() { GetSceneObject().SetActive(true); }

void SubstrateSegmentUI::Hide() { GetSceneObject().SetActive(false); }

void SubstrateSegmentUI::OnUpdate() { UpdateLayout(); }

void SubstrateSegmentUI::OnCloned(const engine::CloneMap& map) {
  point1 = map.Remap(point1);
  point2 = map.Remap(point2);
  line = map.Remap(line);
  text = map.Remap(text);
}

namespace {
constexpr float kLabelOffset = 24;
}  // namespace

void SubstrateSegmentUI::UpdateLayout() {
  const SubstrateRoomObject* substrate = SRO();
  const engine::ui::Canvas* canvas = canvas_.Get();
  if (!substrate || !canvas) return;
  const engine::Vector2 c1 = UIExtensions::WorldToCanvas(*canvas, substrate->WorldSegmentPoint1(), nullptr);
  const engine::Vector2 c2 = UIExtensions::WorldToCanvas(*canvas, substrate->WorldSegmentPoint2(), nullptr);
  // With both anchors at (0, 0) the anchored position is the projected canvas point itself, with
  // no offset for the parent's size.
  for (auto [marker, at] : {std::pair{point1.Get(), c1}, std::pair{point2.Get(), c2}})
    if (marker) {
      marker->SetAnchorMin({0, 0});
      marker->SetAnchorMax({0, 0});
      marker->SetAnchoredPosition(at);
    }
  label_ = MetresLabel(substrate->SegmentSize());
  if (engine::ui::Text* t = text.Get()) {
    t->SetText(label_);
    // Beside the segment's middle, off the line on its upper side, clear of the labels at the
    // middle of the room under it.
    const engine::Vector2 along = c2 - c1;
    // The quarter turn of (30, 40) is (-0.8, 0.6), so the label sits at (-19.2, 14.4) from the
    // middle. With the points swapped the turn gives (0.8, -0.6), which the next line flips back
    // to the same side. Points that nearly coincide have no direction, so straight up is used.
    engine::Vector2 side = along.SqrMagnitude() > 1e-6f ? engine::Vector2(-along.y, along.x).Normalized() : engine::Vector2(0, 1);
    if (side.y < 0) side = side * -1.0f;
    auto* rect = engine::ui::RectTransform::Of(t->GetSceneObject());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetAnchoredPosition((c1 + c2) * 0.5f + side * kLabelOffset);
  }
  if (engine::ui::RectTransform* bar = line.Get()) {
    bar->SetAnchorMin({0, 0});
    bar->SetAnchorMax({0, 0});
    bar->SetAnchoredPosition((c1 + c2) * 0.5f);
    bar->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, CanvasUpAngle(c2 - c1)));
    bar->SetSizeDelta({bar->GetSizeDelta().x, (c2 - c1).Magnitude()});
  }
}

void SubstrateSegmentUI::DragPoint(bool first) {
  SubstrateRoomObject* substrate = SRO();
  const PlanArea* area = Area();
  if (!substrate || !area) return;
  const auto world = area->MouseRaycastWorldPoint();
  if (!world) return;
  // Storing the point in the substrate's local x and z keeps it on the same spot of the picture
  // when the substrate is moved or turned; y is dropped because the point lies in its plane.
  const engine::Vector3 local = substrate->GetTransform().InverseTransformPoint(*world);
  (first ? substrate->segmentPoint1 : substrate->segmentPoint2) = {local.x, local.z};
}

void SubstrateSegmentUI::DragPoint1(const engine::ui::PointerEventData& eventData) {
  (void)eventData;
  DragPoint(true);
}

void SubstrateSegmentUI::DragPoint2(const engine::ui::PointerEventData& eventData) {
  (void)eventData;
  DragPoint(false);
}

}  // namespace DuduverudIzeriv
