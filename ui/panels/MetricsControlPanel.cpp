/*
 * Shows and hides a small panel of two switches and passes their changes to MetricsController. The
 * toolbar toggle calls ShowHidePanel, which hides an active panel directly but opens an inactive
 * one through RightPanelManager, so that the slot knows its current panel. Whichever way the panel
 * is disabled, OnDisable puts the toggle off, which keeps the button in step with the panel.
 * BuildMetricsControlPanel creates the objects and connects these parts.
 */
#include "ui/panels/MetricsControlPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/panels/RightPanelManager.h"
#include "ui/panels/ScreenFrameKit.h"
#include "ui/toolkit/FormControls.h"
#include "ui/toolkit/RightSlotPlacement.h"
#include "ui/toolkit/ShowHideAnimation.h"
#include "ui/toolkit/ToggleButton.h"
#include "views/MetricsController.h"

namespace DuduverudIzeriv {

void MetricsControlPanel::OnStart() { GetRectTransform(); }

// An animation, when there is one, takes over the whole change; otherwise the object is switched
// at once. Hide and ShowHide choose in the same way.
void MetricsControlPanel::Show() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) animation->Show();
  else GetSceneObject().SetActive(true);
}

void MetricsControlPanel::Hide() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) animation->Hide();
  else GetSceneObject().SetActive(false);
}

void MetricsControlPanel::ShowHide() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) animation->ShowHide();
  else GetSceneObject().SetActive(!GetSceneObject().ActiveSelf());
}

void MetricsControlPanel::ShowHidePanel() {
  if (GetSceneObject().ActiveSelf()) Hide();
  else ShowPanel();
}

void MetricsControlPanel::ShowPanel() {
  // Without a slot manager the panel still opens, but no slot keeps track of it.
  if (RightPanelManager* slot = RightPanelManager::inst()) slot->ShowCurrentPanel(this);
  else Show();
}

engine::ui::RectTransform* MetricsControlPanel::GetRectTransform() {
  // A separate flag marks the lookup as done, so a null result is remembered too and PanelRect is
  // asked once.
  if (!rectTaken_) {
    _rectTransform = PanelRect(*this);
    rectTaken_ = true;
  }
  return _rectTransform;
}

void MetricsControlPanel::OnDisable() {
  // This must not raise the toggle's event: its listener would call ShowHidePanel again while the
  // panel is closing.
  if (ToggleButton* toggle = _toggleButton.Get()) toggle->SetActive(false);
}

namespace {

namespace mcp_ui = engine::ui;
using engine::SceneObject;

const engine::Color kMetricsPanelFace(1, 1, 1, 0.96f), kMetricsInk(0.12f, 0.12f, 0.14f, 1);

mcp_ui::Text& MetricsPanelLabel(SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                                engine::Vector2 size, int fontSize) {
  SceneObject& o = form::Block(parent, name, at, size);
  auto* label = o.AddComponent<mcp_ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->alignment = mcp_ui::TextAnchor::MiddleLeft;
  label->SetColor(kMetricsInk);
  // The text takes no pointer hits, so it can't block a control beneath it.
  label->SetRaycastTarget(false);
  return *label;
}

}  // namespace

// The panel is built complete and inactive before the toolbar button exists; the button is bound
// to it last. The returned reference is to a component of the new scene object, so the caller does
// not own it.
MetricsControlPanel& BuildMetricsControlPanel(SceneObject& toolbarRow, engine::Vector2 at) {
  // Its own canvas, over the corner gizmo (which it covers while it shows).
  SceneObject& canvasObject = mcp_ui::CreateUIObject("MetricsControlPanelCanvas", nullptr);
  canvasObject.AddComponent<mcp_ui::Canvas>()->SetSortingOrder(2);
  auto* canvasRect = mcp_ui::RectTransform::Of(canvasObject);
  // Anchors at opposite corners with no extra size make the canvas rectangle fill its whole area.
  canvasRect->SetAnchorMin({0, 0});
  canvasRect->SetAnchorMax({1, 1});
  canvasRect->SetSizeDelta({0, 0});
  SceneObject& object = mcp_ui::CreateUIObject("MetricsControlPanel", &canvasObject.GetTransform());
  auto* rect = mcp_ui::RectTransform::Of(object);
  rect->SetAnchorMin({1, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({1, 1});
  rect->SetSizeDelta({300, 130});
  // Anchor and pivot are both the top right corner, so negative offsets move the panel inwards: 8
  // units from the right edge and kRightSlotTop down from the top.
  rect->SetAnchoredPosition({-8, -kRightSlotTop});
  // Under the company's logo while it shows.
  object.AddComponent<RightSlotPlacement>();
  object.AddComponent<mcp_ui::Image>()->SetColor(kMetricsPanelFace);
  auto* panel = object.AddComponent<MetricsControlPanel>();
  MetricsPanelLabel(object, "Title", "Размеры", {16, 10}, {268, 30}, 18);
  // The rows are 268 wide and start at 16, which leaves 16 on the right of the 300 wide panel.
  panel->wallsMetricsSwitch = &form::SwitchRow(object, "WallsMetrics", "Размеры стен", {16, 48}, 268);
  panel->wallsMetricsSwitch->onValueChanged.AddListener([](bool on) {
    // The controller is looked up at each change, so the panel can be built before it exists;
    // while there is none, the switch has no effect on the plan.
    if (MetricsController* metrics = MetricsController::inst()) metrics->SetActiveWallsMetrics(on);
  });
  panel->objectsMetricsSwitch = &form::SwitchRow(object, "ObjectsMetrics", "Размеры объектов", {16, 80}, 268);
  panel->objectsMetricsSwitch->onValueChanged.AddListener([](bool on) {
    if (MetricsController* metrics = MetricsController::inst()) metrics->SetActiveObjectsMetrics(on);
  });
  // The panel starts closed, in step with a toggle that is off. _toggleButton is still empty here,
  // so an OnDisable caused by this line touches no button.
  object.SetActive(false);

  // The toolbar's toggle: lit while the panel shows.
  SceneObject& button = screen_frame::NamedButton(toolbarRow, "MetricsButton", "Размеры", at, {0, 1});
  // The top left pivot makes the given point the button's top left corner in the row.
  mcp_ui::RectTransform::Of(button)->SetPivot({0, 1});
  auto* toggle = button.AddComponent<ToggleButton>();
  toggle->target = button.GetComponent<mcp_ui::Image>();
  toggle->enabledColor = engine::Color(0.55f, 0.75f, 1.0f, 1);
  toggle->disabledColor = engine::Color(1, 1, 1, 1);
  // The listener below flips the panel on any event, whatever its value, so an event raised at
  // start would open it.
  toggle->sendEventAtStart = false;
  toggle->ignoreGroup = true;
  panel->_toggleButton = toggle;
  const engine::Handle<MetricsControlPanel> self(panel);
  toggle->toggleEvent.AddListener([self](bool) {
    // The reported value is ignored: the panel's own active state decides whether it opens or
    // closes.
    if (MetricsControlPanel* p = self.Get()) p->ShowHidePanel();
  });
  return *panel;
}

}  // namespace DuduverudIzeriv
