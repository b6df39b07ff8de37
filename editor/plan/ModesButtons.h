#pragma once
// ModesButtons: the mode switch buttons of the plan editor, one per mode in mode order. The
// button of the current mode is shown selected; the set is dimmed while inactive.
// Lifecycle: OnStart (finds the manager, follows its mode switch), OnDestroy.

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
namespace ui {
class CanvasGroup;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class PlanUIManager;

class ModesButtons : public engine::Component {
 public:
  std::vector<engine::Handle<engine::ui::Toggle>> buttons;
  engine::Handle<PlanUIManager> planUI;
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;
  engine::Handle<engine::SceneObject> indicator;
  engine::Handle<engine::SceneObject> panel;
  bool hidePanel = false;

  void OnModeSwitch(int id);
  void SetActiveButtons(bool active);
  bool Active() const { return active_; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Subscription modeSwitch_;
  bool active_ = true;
};

}  // namespace DuduverudIzeriv
