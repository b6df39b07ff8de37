#include "core/app/AboutWindow.h"

#include <string>
#include <utility>

#include "core/shell/AboutProgramController.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/toolkit/FormControls.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

using engine::SceneObject;

engine::ui::Text& AboutLabel(SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                             engine::Vector2 size, int fontSize) {
  SceneObject& o = form::Block(parent, name, at, size);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(engine::Color(0.12f, 0.12f, 0.14f, 1));
  label->SetRaycastTarget(false);
  return *label;
}

}  // namespace

AboutProgramController& InstallAboutWindow(StartScene& scene) {
  constexpr float kWidth = 380, kHeight = 170;
  SceneObject& canvasObject = engine::ui::CreateUIObject("AboutProgramCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(27);
  SceneObject& window = engine::ui::CreateUIObject("AboutProgramView", &canvasObject.GetTransform());
  form::Place(window, {0, 0}, {kWidth, kHeight}, {0.5f, 0.5f});
  window.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  auto* view = window.AddComponent<AboutProgramView>();
  view->panel = &window;
  AboutLabel(window, "Title", "О программе", {20, 12}, {kWidth - 40, 30}, 18);
  AboutLabel(window, "VersionTitle", "Версия", {20, 56}, {90, 26}, 14);
  view->buildVersion = &AboutLabel(window, "BuildVersion", "", {110, 56}, {kWidth - 130, 26}, 14);
  SceneObject& close = CreateLabelledButton(window, "Закрыть", {-20, 16}, {1, 0});
  engine::ui::RectTransform::Of(close)->SetPivot({1, 0});
  const engine::Handle<AboutProgramView> self(view);
  close.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->Hide();
  });
  window.SetActive(false);

  auto* controller = scene.Managers().AddComponent<AboutProgramController>();
  controller->aboutProgramView = view;
  ShowupMenuConfig* config = ShowupMenuConfig::Instance();
  if (ShowupMenuConfigGroup* common = config ? config->GetShowupMenuConfig("CommonButton") : nullptr) {
    ShowupMenuConfigItem row;
    row.id = "AboutProgramButton";
    row.name = "О программе";
    row.clickedEvent->AddListener([c = engine::Handle<AboutProgramController>(controller)] {
      if (c.Exists()) c->Show();
    });
    // After «Новости».
    common->items.insert(common->items.begin() + (common->items.empty() ? 0 : 1), std::move(row));
  }
  return *controller;
}

}  // namespace DuduverudIzeriv
