#include "ui/theme/ColorThemesInstaller.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/theme/UiColorController.h"
#include "ui/theme/UiColorManager.h"
#include "ui/theme/UiColorView.h"
#include "ui/theme/UiPresetItem.h"
#include "ui/toolkit/FormControls.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

using engine::Color;
using engine::SceneObject;

const Color kThemeWindowInk(0.12f, 0.12f, 0.14f, 1);

// The presets the program offers; the first is the one the interface is designed in. The slots are
// the colours of a labelled button's face, of its lit face and of its label. Each preset keeps
// its labels dark: the labels' slot also holds the texts on the frame's white panels.
std::vector<UiColorController::UiPreset> BuiltInPresets() {
  return {
      {"Светлая", {Color(0.95f, 0.95f, 0.95f, 1), Color(0.55f, 0.75f, 1.0f, 1), Color(0.1f, 0.1f, 0.1f, 1)}},
      {"Голубая", {Color(0.84f, 0.9f, 0.98f, 1), Color(0.35f, 0.6f, 0.95f, 1), Color(0.06f, 0.12f, 0.25f, 1)}},
      {"Тёплая", {Color(0.97f, 0.92f, 0.84f, 1), Color(0.96f, 0.68f, 0.36f, 1), Color(0.2f, 0.14f, 0.08f, 1)}},
  };
}

engine::ui::Text& ThemeLabel(SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                             engine::Vector2 size, int fontSize, engine::ui::TextAnchor alignment) {
  return form::Label(parent, name, text, at, size, fontSize, kThemeWindowInk, alignment);
}

// A swatch with the preset's name under it; the whole item is its button.
UiPresetItem& BuildPresetItemTemplate(SceneObject& content, engine::Vector2 size) {
  SceneObject& item = form::Block(content, "PresetItem", {0, 0}, size);
  item.AddComponent<engine::ui::Image>()->SetColor(Color(0.96f, 0.96f, 0.97f, 1));
  auto* preset = item.AddComponent<UiPresetItem>();
  SceneObject& swatch = form::Block(item, "Swatch", {10, 8}, {size.x - 20, size.y - 40});
  preset->presetImage = swatch.AddComponent<engine::ui::Image>();
  preset->presetImage->SetRaycastTarget(false);
  preset->presetText =
      &ThemeLabel(item, "PresetName", "", {4, size.y - 30}, {size.x - 8, 26}, 14, engine::ui::TextAnchor::MiddleCenter);
  item.AddComponent<engine::ui::Button>();  // each copy binds it to itself as it starts
  item.SetActive(false);
  return *preset;
}

}  // namespace

UiColorManager& InstallColorThemes(StartScene& scene) {
  // The painter: its presets are the program's own; a company's configuration file may replace
  // their colours by name or add more.
  auto* controller = scene.Managers().AddComponent<UiColorController>();
  std::vector<UiColorController::UiPreset> presets = BuiltInPresets();
  controller->defaultPreset = presets.front();
  controller->availablePresets = std::move(presets);
  if (SceneObject* frame = SceneObject::Find("ScreenFrameCanvas"))
    controller->canvas = frame->GetComponent<engine::ui::Canvas>();

  // The chooser: a row of swatches, one per preset, made afresh each time it opens.
  constexpr float kItemWidth = 120, kItemHeight = 96, kGap = 10, kWidth = 3 * kItemWidth + 4 * kGap + 20;
  constexpr float kHeight = 52 + kItemHeight + 20 + 56;
  SceneObject& canvasObject = engine::ui::CreateUIObject("ColorThemesCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(27);
  SceneObject& window = engine::ui::CreateUIObject("UiColorView", &canvasObject.GetTransform());
  form::Place(window, {0, 0}, {kWidth, kHeight}, {0.5f, 0.5f});
  window.AddComponent<engine::ui::Image>()->SetColor(Color(1, 1, 1, 1));
  auto* view = window.AddComponent<UiColorView>();
  ThemeLabel(window, "Title", "Цветовая тема", {20, 12}, {kWidth - 40, 30}, 18, engine::ui::TextAnchor::MiddleLeft);
  SceneObject& content = form::Block(window, "Content", {20, 52}, {kWidth - 40, kItemHeight + 20});
  auto* grid = content.AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = {kItemWidth, kItemHeight};
  grid->spacing = {kGap, kGap};
  grid->padding = {static_cast<int>(kGap), static_cast<int>(kGap), 10, 10};
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  view->content = &content.GetTransform();
  // The template lies outside the row, so that the layout does not keep a place for it.
  view->uiPresetItemTemplate = &BuildPresetItemTemplate(window, {kItemWidth, kItemHeight});
  CreateCornerCloseButton(window, [w = engine::Handle<SceneObject>(&window)] {
    if (w.Exists()) w->SetActive(false);
  });
  window.SetActive(false);

  auto* manager = scene.Managers().AddComponent<UiColorManager>();
  manager->uiColorController = controller;
  manager->uiColorView = view;

  ShowupMenuConfig* config = ShowupMenuConfig::Instance();
  if (ShowupMenuConfigGroup* common = config ? config->GetShowupMenuConfig("CommonButton") : nullptr) {
    ShowupMenuConfigItem item;
    item.id = "ColorThemeButton";
    item.name = "Цветовая тема";
    item.clickedEvent->AddListener([m = engine::Handle<UiColorManager>(manager)] {
      if (m.Exists()) m->ShowColorView();
    });
    // Before «Свернуть» and «Выход».
    auto at = common->items.begin();
    while (at != common->items.end() && at->id != "CollapseButton") ++at;
    common->items.insert(at, std::move(item));
  }
  return *manager;
}

}  // namespace DuduverudIzeriv
