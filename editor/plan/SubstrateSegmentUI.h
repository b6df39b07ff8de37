#pragma once
// SubstrateSegmentUI: the substrate's two-point scale widget: two draggable markers, the bar
// between them and the length label, shown in the substrate mode.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class Canvas;
}

namespace DuduverudIzeriv {

class PlanUIManager;

class SubstrateSegmentUI : public engine::Component {
 public:
  void Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager);
  void Show();
  void Hide();

 private:
  engine::Handle<engine::ui::Canvas> canvas_;
  engine::Handle<PlanUIManager> uiManager_;
};

}  // namespace DuduverudIzeriv
