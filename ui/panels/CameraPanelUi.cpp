#include "ui/panels/CameraPanelUi.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "materials/PanelRows.h"
#include "ui/panels/CameraBottomPanel.h"
#include "ui/panels/CameraSettings.h"
#include "ui/panels/FrameSelectionButton.h"
#include "ui/toolkit/CollapseExpandAnimation.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/LabelledSlider.h"

namespace DuduverudIzeriv {

namespace {

using engine::SceneObject;
namespace ui = engine::ui;

const engine::Color kCameraPanel(1, 1, 1, 0.97f);
const engine::Color kCameraInk(0.12f, 0.12f, 0.14f, 1);
constexpr float kCameraPanelWidth = 430;
constexpr float kCameraRow = 24;
constexpr float kCameraTop = 7;
constexpr float kCameraCompactHeight = 70;
constexpr float kCameraFoldSeconds = 0.2f;

void PlaceTopLeft(SceneObject& o, engine::Vector2 at, engine::Vector2 size) {
  auto* rect = ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
}

// A caption on the left of row `row` and a slider track right of it with its value.
ui::Slider* CameraSliderRow(SceneObject& panel, int row, const char* name, const char* caption, int decimals) {
  const float y = -kCameraTop - kCameraRow * static_cast<float>(row);
  SceneObject& label = ui::CreateUIObject(std::string(name) + "Caption", &panel.GetTransform());
  PlaceTopLeft(label, {12, y}, {175, kCameraRow});
  auto* text = label.AddComponent<ui::Text>();
  text->SetText(caption);
  text->fontSize = 14;
  text->alignment = ui::TextAnchor::MiddleLeft;
  text->SetColor(kCameraInk);
  text->SetRaycastTarget(false);
  LabelledSlider& labelled = LabelledSlider::Create(panel, name, {190, y - 3}, {148, 18}, 44, 14);
  labelled.decimals = decimals;
  return labelled.GetComponent<ui::Slider>();
}

}  // namespace

void BuildCameraPanel(SceneObject& canvasObject, SceneObject& managers) {
  struct Row {
    const char* name;
    const char* caption;
    int decimals;
    engine::Handle<ui::Slider> CameraSettingsView::*slot;
  };
  static const Row kRows[] = {
      {"MoveStepSlider", "Шаг перемещения", 1, &CameraSettingsView::moveStepSlider},
      {"RotateStepSlider", "Шаг поворота", 1, &CameraSettingsView::rotateStepSlider},
      {"ZoomStepSlider", "Шаг приближения", 1, &CameraSettingsView::zoomStepSlider},
      {"Move2dStepSlider", "Шаг перемещения 2D", 2, &CameraSettingsView::move2dStepSlider},
      {"Zoom2dStepSlider", "Шаг приближения 2D", 1, &CameraSettingsView::zoom2dStepSlider},
      {"DistanceFromFloorSlider", "Высота над полом", 2, &CameraSettingsView::distanceFromFloorSlider},
      {"DumpingSlider", "Сглаживание", 1, &CameraSettingsView::dumpingFactorSlider},
      {"MoveButtonsSpeedSlider", "Скорость кнопок", 1, &CameraSettingsView::moveStepUIButtonsSlider},
  };
  constexpr int kRowsCount = static_cast<int>(sizeof(kRows) / sizeof(kRows[0]));
  const float toggleY = -kCameraTop - kCameraRow * kRowsCount - 2;
  const float fullHeight = -toggleY + 28 + 6 + 28 + 6;
  // At the bottom right corner, clear of the bottom slot's panels and of the messages above it:
  // the move step and «Сбросить»; «Все настройки» unfolds the other settings above them (the
  // panel grows upwards over the view and whatever panel of the right edge lies there).
  SceneObject& panel = ui::CreateUIObject("CameraBottomPanel", &canvasObject.GetTransform());
  auto* rect = ui::RectTransform::Of(panel);
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 0});
  rect->SetPivot({1, 0});
  rect->SetAnchoredPosition({-10, 60});
  rect->SetSizeDelta({kCameraPanelWidth, kCameraCompactHeight});
  panel.AddComponent<ui::Image>()->SetColor(kCameraPanel);
  auto* camera = panel.AddComponent<CameraBottomPanel>();
  auto* view = panel.AddComponent<CameraSettingsView>();
  SceneObject& more = ui::CreateUIObject("MoreSettings", &panel.GetTransform());
  auto* moreRect = ui::RectTransform::Of(more);
  moreRect->SetAnchorMin({0, 0});
  moreRect->SetAnchorMax({1, 1});
  moreRect->SetSizeDelta({0, 0});
  for (int i = 0; i < kRowsCount; ++i)
    view->*(kRows[i].slot) = CameraSliderRow(i == 0 ? panel : more, i, kRows[i].name, kRows[i].caption, kRows[i].decimals);
  // The smoothing switch: pressed while the camera's motion is smoothed.
  ui::Toggle& dumping = PanelRows::AddToggle(more, "Плавное движение", 0, true, 28);
  dumping.GetSceneObject().SetName("EnableDumpingToggle");
  PlaceTopLeft(dumping.GetSceneObject(), {12, toggleY}, {kCameraPanelWidth - 24, 28});
  view->enableDumpingToggle = &dumping;
  more.SetActive(false);
  SceneObject& reset = CreateLabelledButton(panel, "Сбросить", {12, 6}, {0, 0});
  reset.SetName("ResetCameraSettings");
  reset.AddComponent<ui::Button>();
  ui::RectTransform::Of(reset)->SetPivot({0, 0});
  ui::RectTransform::Of(reset)->SetSizeDelta({110, 28});
  view->resetButton = reset.GetComponent<ui::Button>();
  SceneObject& unfold = CreateLabelledButton(panel, "Все настройки", {-12, 6}, {1, 0});
  unfold.SetName("MoreCameraSettings");
  ui::RectTransform::Of(unfold)->SetPivot({1, 0});
  ui::RectTransform::Of(unfold)->SetSizeDelta({130, 28});
  // The panel grows to its full height and folds back in a short animation; the other settings
  // show once it has grown and go before it folds (they would stand over «Сбросить» meanwhile).
  auto* fold = panel.AddComponent<CollapseExpandAnimation>();
  fold->target = rect;
  fold->duration = kCameraFoldSeconds;
  fold->expandeSize = {kCameraPanelWidth, fullHeight};
  fold->collapseSize = {kCameraPanelWidth, kCameraCompactHeight};
  const engine::Handle<SceneObject> moreHandle(&more);
  fold->onExpanded.Add([moreHandle] {
    if (moreHandle.Exists()) moreHandle->SetActive(true);
  });
  const engine::Handle<CollapseExpandAnimation> foldHandle(fold);
  AddPressedFace(unfold, false).onValueChanged.AddListener([moreHandle, foldHandle](bool on) {
    if (!foldHandle.Exists()) return;
    if (on) {
      foldHandle->Expand();
      return;
    }
    if (moreHandle.Exists()) moreHandle->SetActive(false);
    foldHandle->Collapse();
  });
  auto* controller = managers.AddComponent<CameraSettingsController>();
  controller->cameraSettingsView = view;
  camera->_buttons.emplace_back(&reset);
  // The frame selection's switch between «Сбросить» and «Все настройки».
  AttachFrameSelectionButton(panel, {128, 6});
  panel.SetActive(false);
}

}  // namespace DuduverudIzeriv
