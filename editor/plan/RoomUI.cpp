/*
 * Keeps a room's label in step with the room, which it holds weakly so that the label never keeps
 * a removed room alive. Each update copies the name, projects the label's place to the canvas and
 * refreshes the area; selection opens the name input and dragging changes the offset stored in the
 * room. Initialize must come first, since without a room these steps do nothing.
 */
#include "editor/plan/RoomUI.h"

#include "core/utils/UIExtensions.h"
#include "editor/plan/PlanUIManager.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "plan/PlanRoom.h"

namespace DuduverudIzeriv {

// A copied label would otherwise still refer to the template's own texts and background, and its
// updates would be written there.
void RoomUI::OnCloned(const engine::CloneMap& map) {
  PlanComponentBaseUI::OnCloned(map);
  text = map.Remap(text);
  nameText = map.Remap(nameText);
  background = map.Remap(background);
}

void RoomUI::Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager, const std::shared_ptr<PlanRoom>& room) {
  canvas_ = canvas;
  uiManager_ = manager;
  room_ = room;
  UpdatePosition();
}

void RoomUI::UpdatePosition() {
  const auto room = room_.lock();
  const engine::ui::Canvas* canvas = canvas_.Get();
  if (!room || !canvas) return;
  PlaceAtCanvas(UIExtensions::WorldToCanvas(*canvas, room->WorldInboundCenter() + room->UiOffset(), nullptr));
}

void RoomUI::TryUpdateSquare() {
  const auto room = room_.lock();
  if (!room) return;
  const float area = room->Square();
  // The text is rebuilt only when the area changes. The starting value of -1 matches no real area,
  // so the first call writes the text even for an area of 0.
  if (area == square_) return;
  square_ = area;
  areaText_ = MetresLabel(area, "m2");
  if (engine::ui::Text* label = text.Get()) label->SetText(areaText_);
}

void RoomUI::OnUpdate() {
  const auto room = room_.lock();
  if (!room) return;
  // Comparing first avoids setting an unchanged name on every update.
  if (engine::ui::Text* name = nameText.Get(); name && name->GetText() != room->RoomName()) name->SetText(room->RoomName());
  UpdatePosition();
  TryUpdateSquare();
}

void RoomUI::OnSelect() {
  PlanComponentBaseUI::OnSelect();
  const auto room = room_.lock();
  if (!room || !s_showInputPanel) return;
  // The panel may outlive the room, so its action holds the room weakly and a late rename is
  // dropped.
  const std::weak_ptr<PlanRoom> weak = room;
  s_showInputPanel("Название комнаты", room->RoomName(), [weak](const std::string& name) {
    if (const auto r = weak.lock()) r->SetRoomName(name);
  });
}

void RoomUI::OnDeselect() {
  PlanComponentBaseUI::OnDeselect();
  if (s_showInputPanel) s_showInputPanel({}, {}, nullptr);
}

void RoomUI::OnPointerClick(PointerEventData& eventData) {
  if (Mode* mode = PlanUIManager::CurrentMode()) mode->OnRoomClick(this, eventData);
}

void RoomUI::OnDrag(PointerEventData& eventData) {
  const auto room = room_.lock();
  // The camera that took the press is preferred; the main camera serves when the event carries
  // none.
  const auto* camera = dynamic_cast<const engine::Camera*>(eventData.pressEventCamera.Get());
  if (!camera) camera = engine::Camera::GetMain();
  if (!room || !camera) return;
  const engine::Vector3 centre = room->WorldInboundCenter();
  // Screen movement is turned into world movement on a level plane through the room's centre, so
  // the offset gains no height.
  const engine::Plane plane(engine::Vector3::Up(), centre);
  const auto hit = [&](const engine::Vector2& screen, engine::Vector3& out) {
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return false;
    out = ray.GetPoint(enter);
    return true;
  };
  engine::Vector3 now, before;
  if (!hit(eventData.position, now) || !hit(eventData.position - eventData.delta, before)) return;
  // Adding the difference of two hits, not the hit itself, keeps the label from jumping to the
  // pointer. If the pointer goes from x 2.0 to x 2.3 on the plane, the offset grows by 0.3.
  room->SetUiOffset(room->UiOffset() + (now - before));
  UpdatePosition();
}

}  // namespace DuduverudIzeriv
