#pragma once
// SubstrateSegmentUI: the substrate's two-point scale widget: two draggable markers at the
// calibration points, the bar between them and the label with their distance ("2m"), shown in
// the substrate mode. Lifecycle: OnUpdate (follows the bound substrate).

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"

namespace engine::ui {
class Canvas;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class PlanArea;
class PlanUIManager;
class SubstrateRoomObject;

class SubstrateSegmentUI : public engine::Component {
 public:
  engine::Handle<engine::ui::RectTransform> point1, point2, line;
  engine::Handle<engine::ui::Text> text;

  void Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager);
  // Binds the substrate and shows the widget.
  void SetSRO(SubstrateRoomObject* substrate);
  SubstrateRoomObject* SRO() const;
  PlanArea* Area() const;
  void Show();
  void Hide();
  void UpdateLayout();
  // The world point under the pointer, in the substrate's plane, becomes that calibration point.
  void DragPoint1(const engine::ui::PointerEventData& eventData);
  void DragPoint2(const engine::ui::PointerEventData& eventData);
  const std::string& Label() const { return label_; }

 protected:
  void OnUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void DragPoint(bool first);

  engine::Handle<engine::ui::Canvas> canvas_;
  engine::Handle<PlanUIManager> uiManager_;
  engine::Handle<engine::Component> sro_;
  std::string label_;
};

}  // namespace DuduverudIzeriv
