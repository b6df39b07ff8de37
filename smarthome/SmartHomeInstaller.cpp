/*
 * Builds the smart-home objects of a scene in code and wires them together. The device manager
 * comes early because the objects finder, the sensors panel and the scenarios all take it, and the
 * equipment parts come before the panel buttons that act on them. Listeners that can outlive their
 * target hold handles and check them when they run, so a late click or answer does nothing once
 * its target is gone. The toolbar button is bound separately and may be absent without stopping
 * the installation.
 */
#include "smarthome/SmartHomeInstaller.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "smarthome/SensorsCatalogReceiver.h"
#include "smarthome/ui/SensorViewTemplates.h"
#include "smarthome/ui/SensorsViewManager.h"
#include "smarthome/clock/TimeManager.h"
#include "smarthome/clock/TimeOfDayView.h"
#include "smarthome/devices/ActivatorReaders.h"
#include "smarthome/devices/ActivatorsInstaller.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/equipment/EquipmentInstaller.h"
#include "smarthome/equipment/PlanSensorsController.h"
#include "smarthome/equipment/SensorsCompilationPanel.h"
#include "smarthome/ui/ObjectsFinder.h"
#include "smarthome/ui/FurnitureSensorMenu.h"
#include "smarthome/ui/SensorHubPanel.h"
#include "smarthome/scenarios/ScenarioManager.h"
#include "smarthome/scenarios/ScenarioPanels.h"
#include "smarthome/ui/SensorsPanel.h"
#include "ui/toolkit/ToggleButton.h"
#include "smarthome/ui/SensorMenu.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "smarthome/model/sensors/SensorData.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "ui/toolkit/FormControls.h"
#include "views/Screenshot2D.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

// Button widths are derived from the panel width, but the rows sit at fixed offsets: the lowest
// starts 86 down and is 32 high, so it ends at 118 of the 132.
constexpr float kPanelWidth = 300, kPanelHeight = 132, kPad = 10;
// Beside the catalog column at the left, at the bottom of the view.
constexpr float kLeft = 348, kBottom = 10;  // the catalog column is 330 wide, 8 from the edge
const engine::Color kInk(0.15f, 0.17f, 0.2f, 1);

engine::ui::Text& AddCaption(engine::SceneObject& parent, const char* name, const char* text, engine::Vector2 at,
                             engine::Vector2 size) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  form::Place(o, at, size);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->SetColor(kInk);
  label->fontSize = 15;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  // Captions take no pointer events, so a click on the text reaches whatever lies behind it.
  label->SetRaycastTarget(false);
  return *label;
}

// Makes a labelled face and adds the click behaviour to it. The listener is moved into the button
// and lives as long as it does, so it must not capture locals by reference. The object is returned
// so that callers can name it.
template <class F>
engine::SceneObject& AddButton(engine::SceneObject& parent, const char* label, engine::Vector2 at, float width, F onClick) {
  engine::SceneObject& button = CreateLabelledButton(parent, label, {}, {0, 1});
  form::Place(button, at, {width, 32});
  button.AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(onClick));
  return button;
}

engine::ui::InputField& AddNumberInput(engine::SceneObject& parent, const char* name, engine::Vector2 at, float width) {
  engine::ui::InputField& input = form::AddInput(parent, name, at, {width, 28}, kInk);
  // Limits only the length of the text; nothing here checks that it is a number or in range.
  input.characterLimit = 4;
  return input;
}

}  // namespace

// Builds the clock panel hidden and returns the controller that joins its view to the clock. The
// clock must outlive the panel's use of it, as the controller is given its address.
TimeOfDayController& BuildClockPanel(engine::SceneObject& canvas, TimeManager& clock) {
  engine::SceneObject& panel = engine::ui::CreateUIObject("TimeOfDayPanel", &canvas.GetTransform());
  form::Place(panel, {kLeft, kBottom}, {kPanelWidth, kPanelHeight}, {0, 0});
  panel.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.97f, 0.95f));
  panel.SetActive(false);

  auto* view = panel.AddComponent<TimeOfDayView>();
  const engine::Handle<TimeOfDayView> v(view);
  // Turns a view method into a click listener without arguments. The handle and the method pointer
  // are copied into the inner lambda, so it stays valid after this function returns.
  auto call = [v](void (TimeOfDayView::*op)()) {
    return [v, op] {
      if (v.Exists()) (v.Get()->*op)();
    };
  };
  AddCaption(panel, "Title", "Время", {kPad, -kPad}, {70, 28});
  const char* names[3] = {"Hours", "Minutes", "Seconds"};
  // Pairs with names by index, so both arrays must keep the same order: hours, minutes, seconds.
  engine::Handle<engine::ui::InputField>* fields[3] = {&view->_inputFieldHours, &view->_inputFieldMinutes,
                                                        &view->_inputFieldSeconds};
  float x = 86;
  // Each step moves 44 for the field and 16 for the gap with the colon, so the fields start at 86,
  // 146 and 206 and the last ends at 250.
  for (int i = 0; i < 3; ++i) {
    engine::ui::InputField& input = AddNumberInput(panel, names[i], {x, -kPad}, 44);
    input.onEndEdit.AddListener([v](const std::string&) {
      if (v.Exists()) v->OnInputTime();
    });
    *fields[i] = &input;
    x += 44;
    if (i < 2) AddCaption(panel, "Colon", ":", {x + 4, -kPad}, {10, 28});
    x += 16;
  }
  // Three equal columns with two gaps of 6: (300 - 20 - 12) / 3 is about 89.3, so they start near
  // 10, 105.3 and 200.7 and the last ends at 290, one pad from the edge.
  const float third = (kPanelWidth - 2 * kPad - 12) / 3;
  AddButton(panel, "Пуск", {kPad, -48}, third, call(&TimeOfDayView::OnPlayClick)).SetName("Play");
  AddButton(panel, "Пауза", {kPad + third + 6, -48}, third, call(&TimeOfDayView::OnPauseClick)).SetName("Pause");
  // Two columns with one gap: (300 - 20 - 6) / 2 is 137, so the buttons start at 10 and 153 and
  // also end at 290.
  const float half = (kPanelWidth - 2 * kPad - 6) / 2;
  AddButton(panel, "Медленнее", {kPad, -86}, half, call(&TimeOfDayView::OnRewindClick)).SetName("Slower");
  AddButton(panel, "Быстрее", {kPad + half + 6, -86}, half, call(&TimeOfDayView::OnForwardClick)).SetName("Faster");
  // The light sync: a pressed face while the daylight follows the clock.
  engine::SceneObject& sync = CreateLabelledButton(panel, "Свет", {}, {0, 1});
  sync.SetName("LightSync");
  form::Place(sync, {kPad + 2 * third + 12, -48}, {third, 32});
  // The face starts unpressed. It gets no Button component, unlike its neighbours, because the
  // toggle added here handles the press.
  view->lightSyncToggle = &AddPressedFace(sync, false);

  auto* controller = panel.AddComponent<TimeOfDayController>();
  controller->view = view;
  controller->timeManager = &clock;
  return *controller;
}

// Builds one row for a time span, from hours and minutes to hours and minutes. It is returned
// inactive, so whoever asked for it has to switch it on.
TimerConditionView& BuildTimerConditionView(engine::SceneObject& parent) {
  engine::SceneObject& o = engine::ui::CreateUIObject("TimerConditionView", &parent.GetTransform());
  form::Place(o, {0, 0}, {kPanelWidth, 36});
  o.SetActive(false);
  auto* view = o.AddComponent<TimerConditionView>();
  const engine::Handle<TimerConditionView> v(view);
  AddCaption(o, "From", "С", {kPad, -4}, {16, 28});
  AddCaption(o, "To", "до", {156, -4}, {26, 28});
  struct Field {
    const char* name;
    float x;
    // Pointers to members let one loop fill the right handle and call the right setter for each of
    // the four fields.
    engine::Handle<engine::ui::InputField> TimerConditionView::*input;
    void (TimerConditionView::*set)(const std::string&);
  };
  // With a field width of 52 the inputs cover 30 to 82, 90 to 142, 186 to 238 and 246 to 298,
  // which leaves 156 to 182 for the second caption and stays within the panel width of 300.
  const Field rows[] = {{"MinHours", 30, &TimerConditionView::minHours, &TimerConditionView::SetMinHours},
                        {"MinMinutes", 90, &TimerConditionView::minMinutes, &TimerConditionView::SetMinMinutes},
                        {"MaxHours", 186, &TimerConditionView::maxHours, &TimerConditionView::SetMaxHours},
                        {"MaxMinutes", 246, &TimerConditionView::maxMinutes, &TimerConditionView::SetMaxMinutes}};
  for (const Field& f : rows) {
    engine::ui::InputField& input = AddNumberInput(o, f.name, {f.x, -4}, 52);
    // The setter is copied out of the row because the table is local and gone by the time an edit
    // ends.
    input.onEndEdit.AddListener([v, set = f.set](const std::string& text) {
      if (v.Exists()) (v.Get()->*set)(text);
    });
    view->*f.input = &input;
  }
  return *view;
}

// Each call creates a new set of scene objects, and the returned registry belongs to the one it
// created. The registry, the sensor data and the catalog receiver share one object.
SensorsModelManager& InstallSmartHome(StartScene& scene) {
  (void)scene;
  engine::SceneObject* object = engine::SceneObject::Create("SensorsModelManager");
  SensorsModelManager* registry = object->AddComponent<SensorsModelManager>();
  object->AddComponent<SensorData>();
  object->AddComponent<SensorsCatalogReceiver>();

  HandActivators();
  RegisterActivatorReaders();
  SensorsManager& devices = InstallSensorsManager();
  // The choice of objects and hubs in the right slot, and the connection panel of a selected
  // device in the side panel.
  ObjectsFinderManager& finder = BuildObjectsFinder();
  // The finder works on the same device manager as the sensors panel and the scenarios below, so
  // all of them see one set of devices.
  finder.sensorsManager = &devices;
  // Without a side panel the connection panel and both menus are skipped, and the rest of the
  // installation goes on.
  if (DescriptionMenu* side = DescriptionMenu::inst()) {
    SensorHubPanel& connection = BuildSensorHubPanel(side->GetSceneObject());
    side->sensorHubPanel = &connection;
    // The sensor menu of a selected device over the panel's sections, the section of a piece a
    // device can drive along its bottom.
    SensorMenu& menu = BuildSensorMenu(side->GetSceneObject(), [](engine::SceneObject& item) {
      return &BuildTimerConditionView(item);
    });
    // The menu and the side panel share one connection panel, which is why it is built before the
    // menu.
    menu.SensorHubPanel = &connection;
    menu.HubPanel = connection.hubPanel;
    side->sensorMenu = &menu;
    BuildFurnitureSensorMenu(side->GetSceneObject());
    side->InitFurnitureSensorMenu(true);
  }

  TimeManager* clock = engine::SceneObject::Create("TimeManager")->AddComponent<TimeManager>();
  // The canvas has no parent and a sorting order of its own, so it is drawn over canvases with a
  // lower order. The clock panel and the equipment UI both go on it.
  engine::SceneObject& canvas = engine::ui::CreateUIObject("SmartHomeCanvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>()->SetSortingOrder(3);
  TimeOfDayController& panel = BuildClockPanel(canvas, *clock);
  // The sensors panel of the right slot, opened by the toolbar's «Датчики»; its groups come from
  // the read-only data folder's configuration, else from the content server's once it is read.
  SensorsPanel& sensorsPanel = BuildSensorsPanel(&devices, LoadSensorsGroupFilterConfig());
  // The configuration text may arrive long after this function returns; the handle lets the
  // callback drop it if the panel no longer exists.
  const engine::Handle<SensorsPanel> sensorsPanelHandle(&sensorsPanel);
  const EquipmentParts equipment = InstallEquipment(&canvas, [sensorsPanelHandle](const std::string& text) {
    if (SensorsPanel* p = sensorsPanelHandle.Get()) p->SetGroupsConfig(text);
  });
  engine::SceneObject* views = engine::SceneObject::Create("SensorsViewManager");
  auto* manager = views->AddComponent<SensorsViewManager>();
  // The panel was built hidden; from here on the views manager holds its object as the sensors UI
  // to show or hide.
  manager->sensorsUI = &panel.GetSceneObject();
  // Every badge hangs under the container the modes switch; the templates wait, inactive.
  engine::SceneObject* container = engine::SceneObject::Create("SensorsContainer");
  container->GetTransform().SetParent(&views->GetTransform(), false);
  manager->Container = &container->GetTransform();
  engine::SceneObject* templates = engine::SceneObject::Create("SensorViewTemplates");
  templates->GetTransform().SetParent(&views->GetTransform(), false);
  BuildSensorViewTemplates(*manager, *templates);
  // The 2D screenshot's UI camera shows the badges placed for itself.
  Screenshot2D::placeWorldUI = &SensorsViewManager::PlaceForCamera;
  manager->sensorsPanel = &sensorsPanel.GetSceneObject();
  BindSensorsButton(sensorsPanel);
  // Its equipment buttons: the export file and the plan tables, the prices of the equipment from
  // the pricing service, the compilation panel.
  const engine::Handle<PlanSensorsController> plan(equipment.plan);
  sensorsPanel.exportAction = [plan] {
    // The table is set up only after an export that reports success; a missing controller or a
    // failed export ends the action quietly.
    if (PlanSensorsController* p = plan.Get(); p && p->ExportSensorsData()) p->InitTable();
  };
  // The pricing service's answer is told in a toast: how many models it priced, or why it failed.
  sensorsPanel.exportServerAction = [plan] {
    // The two answer callbacks capture nothing, so they can still run after the panel or the
    // controller has been destroyed. The first reports the number of price entries received, so an
    // answer with three entries ends the toast in 3.
    if (PlanSensorsController* p = plan.Get())
      p->SendData(
          [](const std::vector<SensorPrices>& prices) {
            engine::Log::Info("[SensorsPanel] equipment prices received: " + std::to_string(prices.size()));
            engine::ui::DialogManager::ShowToast("Цены оборудования получены: " + std::to_string(prices.size()),
                                                 engine::ui::kToastLongSeconds);
          },
          [](const std::string& why) { engine::ui::DialogManager::ShowToast(why, engine::ui::kToastLongSeconds); });
  };
  const engine::Handle<SensorsCompilationPanelController> compilation(equipment.compilation);
  sensorsPanel.compileAction = [compilation] {
    // The button only opens the compilation panel; pressing it again while the panel is open
    // changes nothing.
    if (SensorsCompilationPanelController* c = compilation.Get()) c->GetSceneObject().SetActive(true);
  };
  // The project's scenarios: the list under the filter, the editor beside the panel.
  auto* scenarios = engine::SceneObject::Create("ScenarioManager")->AddComponent<ScenarioManager>();
  scenarios->sensorsManager = &devices;
  scenarios->objectsFinder = &finder;
  // Relies on BuildSensorsPanel having set scenariosArea, which is dereferenced here without a
  // check. The manager already has its devices and finder at this point.
  BuildScenarioPanels(*sensorsPanel.scenariosArea, sensorsPanel.GetSceneObject(), *scenarios);
  return *registry;
}

// Makes the toolbar button open and close the panel. Each call adds another listener, so binding
// the same panel twice would run SwitchPanel twice for every change. When no button is found, the
// panel's own ToggleButton link is left untouched.
void BindSensorsButton(SensorsPanel& panel) {
  // The toolbar's own handle: the button may be hidden now (the company's flag shows it later),
  // and a hidden one is not found by its name.
  const TopPanelButtonsManager* top = TopPanelButtonsManager::inst();
  // The search by name is used only when the toolbar manager is absent or holds no such button.
  engine::SceneObject* button = top && top->smartHomeButton.Exists() ? top->smartHomeButton.Get()
                                                                    : engine::SceneObject::Find("SensorsButton");
  if (!button) {
    engine::Log::Warning("[SmartHome] no «Датчики» button in the toolbar: the sensors panel is not bound to it");
    return;
  }
  auto* toggle = button->GetComponent<ToggleButton>();
  // A toggle already on the button keeps its colours and settings; only one created here is set
  // up, light blue when on and white when off.
  if (!toggle) {
    toggle = button->AddComponent<ToggleButton>();
    toggle->target = button->GetComponent<engine::ui::Image>();
    toggle->enabledColor = engine::Color(0.55f, 0.75f, 1.0f, 1);
    toggle->disabledColor = engine::Color(1, 1, 1, 1);
    toggle->sendEventAtStart = false;
    toggle->ignoreGroup = true;
  }
  const engine::Handle<SensorsPanel> held(&panel);
  toggle->toggleEvent.AddListener([held](bool on) {
    if (SensorsPanel* p = held.Get()) p->SwitchPanel(on);
  });
  // The panel gets the toggle as well, so the link works in both directions: presses reach the
  // panel, and the panel can reach its button.
  panel.ToggleButton = toggle;
}

}  // namespace DuduverudIzeriv
