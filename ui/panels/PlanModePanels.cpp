/*
 * Builds the plan mode's hidden UI in code: a low row with two length inputs and a switch in the
 * bottom slot, and a panel of display toggles on a canvas of its own. BuildPlanModePanels ties
 * them together: the row's switch opens the toggle panel, and a DrawModesManager is given that
 * panel along with the collaborators it drives. Callbacks reach the panels through handles, so one
 * that fires after its panel is gone does nothing. Both panels are filled first and deactivated
 * last, and wait for other code to show them.
 */
#include "ui/panels/PlanModePanels.h"

#include <string>

#include "editor/plan/PlanUIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plan/PlanManager.h"
#include "plan/WhitePlaneManager.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/DrawModesManager.h"
#include "ui/panels/DrawModesPanel.h"
#include "ui/panels/PlanBottomPanel.h"
#include "ui/toolkit/SizeValueInput.h"
#include "ui/toolkit/SizeStepButtons.h"
#include "ui/toolkit/RightSlotPlacement.h"
#include "views/GridManager.h"
#include "views/MetricsController.h"
#include "ui/toolkit/FormControls.h"

namespace DuduverudIzeriv {

namespace {

namespace ui = engine::ui;
using engine::SceneObject;

const engine::Color kPanel(1, 1, 1, 0.96f), kField(0.95f, 0.96f, 0.98f, 1), kText(0.12f, 0.12f, 0.14f, 1),
    kBox(0.82f, 0.84f, 0.88f, 1);

ui::Text& Label(SceneObject& parent, const std::string& name, const std::string& text, engine::Vector2 at,
                engine::Vector2 size, int fontSize = 14) {
  SceneObject& o = form::Block(parent, name, at, size);
  auto* label = o.AddComponent<ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->alignment = ui::TextAnchor::MiddleLeft;
  label->SetColor(kText);
  // A caption lies over its row or field, so it must not take the pointer; otherwise a click on
  // the text would miss the input field beneath it.
  label->SetRaycastTarget(false);
  return *label;
}

// A titled length input in the current length units: caption, field and units side by side.
SizeValueInput& Length(SceneObject& parent, const std::string& name, const std::string& caption, engine::Vector2 at,
                       float captionWidth) {
  // The - and + buttons stand either side of the field.
  constexpr float kFieldWidth = 60, kUnitsWidth = 30, kStep = 22, kStepRoom = kStep + 2;
  // The width is the sum of the parts laid out below. With a 104 caption the row is 104 + 60 + 48
  // + 30 = 242 wide, the field starts at 128 and the units text at 216. Changing one constant
  // moves everything to its right, so check the x positions in BuildBottomPanel as well.
  SceneObject& row = form::Block(parent, name, at, {captionWidth + kFieldWidth + 2 * kStepRoom + kUnitsWidth, 30});
  Label(row, "Caption", caption, {0, 0}, {captionWidth, 30}, 13);
  auto* input = row.AddComponent<SizeValueInput>();
  SceneObject& fieldObject = form::Block(row, "Input", {captionWidth + kStepRoom, 0}, {kFieldWidth, 30});
  fieldObject.AddComponent<ui::Image>()->SetColor(kField);
  auto* field = fieldObject.AddComponent<ui::InputField>();
  field->textComponent = &Label(fieldObject, "Text", "", {4, 0}, {kFieldWidth - 8, 30}, 14);
  input->input = field;
  AddStepButtons(*input, kStep, kBox);
  input->units = &Label(row, "Units", "", {captionWidth + kFieldWidth + 2 * kStepRoom + 4, 0}, {kUnitsWidth - 4, 30}, 13);
  // Called once the field, the step buttons and the units label are in place; keep it after those
  // assignments.
  input->InitInput();
  return *input;
}

// The parts share a 680 wide row without overlapping: the width input covers 8 to 250, the height
// input 264 to 492, and the draw modes switch that BuildPlanModePanels adds covers 500 to 676. A
// longer caption in one of them has to be paid for by shifting the next.
PlanBottomPanel& BuildBottomPanel(BottomPanelManager& slot) {
  // One low row at the foot of the slot's strip, so that the 2D plan above it and the messages
  // shown over the bottom of the screen stay clear.
  const engine::Vector2 size{680, 44};
  // Offset from the slot's top that puts the row on its bottom edge: a slot 200 high gives 200 -
  // 44 = 156. It is computed once, so a later change of the slot's height does not move the row.
  const float top = ui::RectTransform::Of(slot.GetSceneObject())->GetSizeDelta().y - size.y;
  SceneObject& object = form::Block(slot.GetSceneObject(), "PlanBottomPanel", {0, top}, size);
  object.AddComponent<ui::Image>()->SetColor(kPanel);
  auto* panel = object.AddComponent<PlanBottomPanel>();
  panel->wallsWidth = &Length(object, "WallsWidth", "Толщина стен", {8, 7}, 104);
  panel->wallsHeight = &Length(object, "WallsHeight", "Высота стен", {264, 7}, 90);
  const engine::Handle<PlanBottomPanel> self(panel);
  // Subscribed after Length has initialised the input, so nothing reported during that setup
  // reaches the panel. The value goes on in metres to SetDefaultWallWidth, which rejects zero and
  // less.
  panel->wallsWidth->onChangeValue.Add([self](float value) {
    if (PlanBottomPanel* p = self.Get()) p->SetDefaultWallWidth(value);
  });
  panel->wallsHeight->onChangeValue.Add([self](float value) {
    if (PlanBottomPanel* p = self.Get()) p->SetWallsHeight(value);
  });
  object.SetActive(false);
  return *panel;
}

// Makes the toggle panel on a full-screen canvas, pinned by anchors and pivot to the top right
// corner. PlanPanel::Build uses the same corner, offset and width, but its canvas has order 2
// against -1 here, so the plan panel is drawn on top when both are visible.
DrawModesPanel& BuildDrawModesPanel() {
  SceneObject& canvasObject = ui::CreateUIObject("DrawModesPanelCanvas", nullptr);
  canvasObject.AddComponent<ui::Canvas>()->SetSortingOrder(-1);
  auto* canvasRect = ui::RectTransform::Of(canvasObject);
  canvasRect->SetAnchorMin({0, 0});
  canvasRect->SetAnchorMax({1, 1});
  canvasRect->SetSizeDelta({0, 0});
  SceneObject& object = ui::CreateUIObject("DrawModesPanel", &canvasObject.GetTransform());
  auto* rect = ui::RectTransform::Of(object);
  rect->SetAnchorMin({1, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({1, 1});
  rect->SetSizeDelta({300, 290});
  rect->SetAnchoredPosition({-8, -kRightSlotTop});
  // Under the company's logo while it shows.
  object.AddComponent<RightSlotPlacement>();
  object.AddComponent<ui::Image>()->SetColor(kPanel);
  auto* panel = object.AddComponent<DrawModesPanel>();
  Label(object, "Title", "Режимы отображения", {16, 10}, {268, 30}, 18);
  const engine::Handle<DrawModesPanel> self(panel);
  // One table entry drives a whole row: the object's name and caption, the starting state, the
  // panel field that receives the toggle and the setter its changes call. A new mode needs an
  // entry here, plus 32 more in the panel's height.
  struct Row {
    const char* name;
    const char* caption;
    bool on;
    engine::Handle<ui::Toggle> DrawModesPanel::*toggle;
    void (DrawModesPanel::*set)(bool);
  };
  // The plan shows its marks and wall sizes, no object sizes and no white plane; the grid is on.
  static const Row kRows[] = {
      {"WallsUI", "Стены", true, &DrawModesPanel::_wallsUI, &DrawModesPanel::SetActiveWallsUI},
      {"NodesUI", "Узлы", true, &DrawModesPanel::_nodesUI, &DrawModesPanel::SetActiveNodesUI},
      {"RoomsUI", "Комнаты", true, &DrawModesPanel::_roomsUI, &DrawModesPanel::SetActiveRoomsUI},
      {"WallsSize", "Размеры стен", true, &DrawModesPanel::_wallsSize, &DrawModesPanel::SetActiveWallsSize},
      {"ObjectsSize", "Размеры объектов", false, &DrawModesPanel::_objectsSize, &DrawModesPanel::SetActiveObjectsSize},
      {"WhitePanel", "Белый фон", false, &DrawModesPanel::_whitePanel, &DrawModesPanel::SetActiveWhitePanel},
      {"Grid", "Сетка", true, &DrawModesPanel::_grid, &DrawModesPanel::SetActiveGrid},
  };
  // Rows start below the title, which ends at 40, and step by 32: 48, 80, and so on to 240 for the
  // seventh, which leaves room inside the 290 high panel.
  float y = 48;
  for (const Row& row : kRows) {
    ui::Toggle& toggle = form::SwitchRow(object, row.name, row.caption, {16, y}, 268, row.on);
    // The starting state was already given to SwitchRow, so building a row calls no setter; only
    // later changes do. The setter is copied into the listener.
    toggle.onValueChanged.AddListener([self, set = row.set](bool on) {
      if (DrawModesPanel* p = self.Get()) (p->*set)(on);
    });
    panel->*row.toggle = &toggle;
    y += 32;
  }
  object.SetActive(false);
  return *panel;
}

}  // namespace

// The draw modes panel comes first because the bottom row's switch needs a handle to it. Without a
// bottom slot that row and its switch are left out, but the draw modes panel and both managers are
// still made.
PlanModePanels BuildPlanModePanels(SceneObject& managers, BottomPanelManager* bottomSlot) {
  PlanModePanels panels;
  panels.drawModesPanel = &BuildDrawModesPanel();
  const engine::Handle<DrawModesPanel> drawModes(panels.drawModesPanel);
  if (bottomSlot) {
    panels.bottomPanel = &BuildBottomPanel(*bottomSlot);
    // The bottom panel's switch opens and closes the draw modes.
    SceneObject& bottom = panels.bottomPanel->GetSceneObject();
    ui::Toggle& toggle = form::SwitchRow(bottom, "DrawModesToggle", "Режимы отображения", {500, 8}, 176, false, 12);
    toggle.onValueChanged.AddListener([drawModes](bool on) {
      if (DrawModesPanel* p = drawModes.Get()) p->SwitchPanel(on);
    });
    // Gives the panel its opening switch, the counterpart of the listener above that calls
    // SwitchPanel.
    panels.drawModesPanel->_toggleButton = &toggle;
    // While nothing else stands in the slot, the 2D plan shows its bottom panel.
    bottomSlot->defaultPanel2d = &bottom;
  }
  // The collaborators are looked up once, here, so the plan, metrics and grid objects have to
  // exist before this call to be connected by it.
  engine::World& world = engine::World::Current();
  auto* white = managers.AddComponent<WhitePlaneManager>();
  white->planManager = PlanManager::Inst.Get();
  auto* manager = managers.AddComponent<DrawModesManager>();
  manager->modesPanel = panels.drawModesPanel;
  manager->planUIManager = world.FindObjectOfType<PlanUIManager>(true);
  manager->metricsController = MetricsController::inst();
  manager->whitePlane = white;
  manager->gridManager = GridManager::inst();
  panels.drawModesManager = manager;
  return panels;
}

}  // namespace DuduverudIzeriv
