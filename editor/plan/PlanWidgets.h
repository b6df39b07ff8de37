#pragma once
// The plan editor's shared widgets, one of each per manager: WallSizeUI, the live length label of
// the wall being drawn; WallBezierControlUI, the draggable control point of a curved wall.

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"
#include "plan/PlanArea.h"

namespace engine::ui {
class Canvas;
class Text;
class RectTransform;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class PlanUIManager;
class PlanWallMono;
class WallUI;

class WallSizeUI : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> text;

  void Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager);
  // Between two plan points: at their midpoint on the canvas, turned along them, showing the
  // distance ("3.07m"). Nothing without a plan area.
  void SetPosition(const engine::Vector2& p1, const engine::Vector2& p2);
  void Show();
  void Hide();
  PlanArea* Area() const;
  const std::string& Label() const { return label_; }

 private:
  engine::Handle<engine::ui::Canvas> canvas_;
  engine::Handle<PlanUIManager> uiManager_;
  std::string label_;
};

// Lifecycle: OnUpdate (follows the bound wall's control point).
class WallBezierControlUI : public engine::Component, public engine::ui::IDragHandler {
 public:
  void Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager);
  // Binds to the wall and shows the control.
  void SetParentWall(PlanWallMono* wall, WallUI* wallUI);
  void Show();
  void Hide();
  PlanArea* Area() const;
  PlanWallMono* ParentWall() const { return parentWall_.Get(); }
  void UpdatePosition();
  // The world point under the pointer becomes the wall's control point.
  void OnDrag(engine::ui::PointerEventData& eventData) override;

 protected:
  void OnUpdate() override;

 private:
  engine::Handle<engine::ui::Canvas> canvas_;
  engine::Handle<PlanUIManager> uiManager_;
  engine::Handle<PlanWallMono> parentWall_;
  engine::Handle<WallUI> parentWallUI_;
};

}  // namespace DuduverudIzeriv
