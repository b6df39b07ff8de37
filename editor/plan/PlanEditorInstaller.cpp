#include "editor/plan/PlanEditorInstaller.h"

#include "editor/plan/ModesButtons.h"
#include "editor/plan/PlanUIManager.h"
#include "editor/plan/PlanUITemplates.h"
#include "editor/plan/SelectionBound2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "plan/PlanManager.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

void InstallPlanEditor(StartScene&, PlanManager& planManager) {
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("PlanCanvas", nullptr);
  auto* canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  PlanUIManager* ui = CreatePlanUI(*canvas, &planManager, false);
  engine::SceneObject& panel = engine::ui::CreateUIObject("ModesButtons", &canvasObject.GetTransform());
  auto* panelRect = engine::ui::RectTransform::Of(panel);
  panelRect->SetAnchorMin({0, 0});
  panelRect->SetAnchorMax({1, 1});
  panelRect->SetSizeDelta({0, 0});
  auto* buttons = panel.AddComponent<ModesButtons>();
  buttons->canvasGroup = panel.AddComponent<engine::ui::CanvasGroup>();
  buttons->planUI = ui;
  ui->modesButtons = buttons;
  const engine::Handle<PlanManager> plan(&planManager);
  const float top = static_cast<float>(engine::Camera::GetScreenHeight()) - 30;
  const float right = static_cast<float>(engine::Camera::GetScreenWidth());
  const char* names[] = {"Узлы", "Стены", "Подложка"};
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& o = CreateLabelledButton(panel, names[i], {right - 400 + 70.0f * static_cast<float>(i), top});
    auto* toggle = o.AddComponent<engine::ui::Toggle>();
    const engine::Handle<engine::ui::Toggle> self(toggle);
    toggle->onValueChanged.AddListener([plan, self, i](bool on) {
      if (!on && self.Exists()) self->SetIsOnWithoutNotify(true);
      if (plan.Exists()) plan->SwitchWallsEditMode(i);
    });
    buttons->buttons.emplace_back(toggle);
  }
  CreateLabelledButton(canvasObject, "2D", {right - 170, top}).AddComponent<engine::ui::Button>()->onClick.AddListener([plan] {
    if (plan.Exists()) plan->Set2dMode();
  });
  engine::SceneObject::Create("SelectionBound2D")->AddComponent<SelectionBound2D>();
  CreateLabelledButton(canvasObject, "3D", {right - 100, top}).AddComponent<engine::ui::Button>()->onClick.AddListener([plan] {
    if (plan.Exists()) plan->Set3dMode();
  });
}

}  // namespace DuduverudIzeriv
