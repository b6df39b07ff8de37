#pragma once
// LayoutGroupUtil: switches a row or column layout group on for `delay` seconds of game time and
// off again, so a static layout is computed once. Uses OnStart; its task runs on this component.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/LayoutGroup.h"

namespace DuduverudIzeriv {

class LayoutGroupUtil : public engine::Component {
 public:
  engine::Handle<engine::ui::HorizontalOrVerticalLayoutGroup> layout;  // empty: the one on this object
  float delay = 2;

  void UpdateLayout();

 protected:
  void OnStart() override;

 private:
  engine::TaskHandle task_;
};

}  // namespace DuduverudIzeriv
