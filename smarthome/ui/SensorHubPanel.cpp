/*
 * Fills the connection box for the selected device or parameter, lists the devices of a hub, and
 * builds the widgets of both. A selection enters through InitHubPanel, which takes one of three
 * paths: wired device, hub device or single parameter. Each path ends in SetHubPanel, where the
 * name, status text and light are written together. Detaching goes out through SensorsManager, and
 * the device list is then read again from the hub instead of being edited row by row. The fill
 * methods test each widget handle before use, and button callbacks hold handles instead of raw
 * pointers, so a click after the panel is gone does nothing.
 */
#include "smarthome/ui/SensorHubPanel.h"

#include <utility>

#include "core/utils/UtilsUrls.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "smarthome/devices/HubSensorController.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/ui/ObjectsFinder.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/FormControls.h"

namespace DuduverudIzeriv {

using SensorModel::ConnectionType;
using SensorModel::SensorProtocol;

namespace {

// An empty handle is skipped, so callers can pass optional buttons and panels without a test of
// their own.
void ShowObject(const engine::Handle<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

// Chooses the path in InitHubPanel: a wired device looks for a controller module, any other
// protocol asks for a hub. A new wired protocol has to be added here and in the switches of
// CheckConnectionType and InitWired.
bool IsWired(SensorProtocol protocol) {
  return protocol == SensorProtocol::DigitalWired || protocol == SensorProtocol::AnalogWired ||
         protocol == SensorProtocol::StandardWired;
}

}  // namespace

/* CONNECTION PANEL */

SensorController* SensorHubPanel::ShownSensor() const { return dynamic_cast<SensorController*>(sensorController.Get()); }

void SensorHubPanel::Show() { GetSceneObject().SetActive(true); }
void SensorHubPanel::Hide() { GetSceneObject().SetActive(false); }

// The device wins when both arguments are given. When neither cast succeeds, the parameter
// overload receives null and leaves the panel as it was.
void SensorHubPanel::InitHubPanel(engine::Component* device, engine::Component* parameter) {
  if (auto* sensor = dynamic_cast<SensorController*>(device))
    InitHubPanel(sensor);
  else
    InitHubPanel(dynamic_cast<SensorParamController*>(parameter));
}

// Only the height changes; the width is kept. 236 is the top of the list block (100) plus its
// height (136) in BuildSensorHubPanel, and 104 leaves the status lines and buttons alone, so these
// numbers must move together with that layout.
void SensorHubPanel::FitHeight(bool withList) {
  if (auto* rect = engine::ui::RectTransform::Of(GetSceneObject()))
    rect->SetSizeDelta({rect->GetSizeDelta().x, withList ? 236.0f : 104.0f});
}

// The list and the height are settled before the null check, so a null device still hides the hub
// list and shrinks the panel. SensorMenu reads this height to place its own lower edge.
void SensorHubPanel::InitHubPanel(SensorController* device) {
  sensorController = device;
  auto* hub = dynamic_cast<HubSensorController*>(device);
  if (HubPanel* list = hubPanel.Get()) {
    list->GetSceneObject().SetActive(hub != nullptr);
    if (hub) list->ShowHub(hub);
  }
  FitHeight(hub && hubPanel.Exists());
  if (!device) return;
  const SensorModel::BaseSensor* model = device->sensorModel();
  // A wired device has no hub to choose, so InitWired takes over and the hub buttons stay hidden.
  if (model && IsWired(model->sensorProtocol)) {
    InitWired(*device);
    return;
  }
  // Starts from the hub tag of the model, or an empty one without a model. An attached hub then
  // fills in the real state; without a hub the values set by the constructor are shown.
  HubStateInfo info(model ? model->hubTag : std::string());
  if (HubSensorController* hub = device->Hub) hub->GetSensorConnectionStatus(device, info);
  SetHubPanel(info.hubName, info.statusMessage, info.status);
  const engine::Handle<SensorHubPanel> self(this);
  // Cleared first because this runs on every selection; otherwise one event would open the hub
  // choice once for each device shown so far.
  onAddHub.Clear();
  onAddHub += [self] {
    if (self.Exists()) self->ShowAvailableHubs();
  };
  // The two buttons share one place, and these opposite conditions keep exactly one of them
  // visible.
  ShowObject(AddHubButton, device->Hub == nullptr);
  ShowObject(RemoveHubButton, device->Hub != nullptr);
}

// A parameter has no connection of its own, so the name of its root device is shown as connected
// and both hub buttons are hidden. The shown device is reset, which makes ShownSensor return null
// until a device is selected again.
void SensorHubPanel::InitHubPanel(SensorParamController* parameter) {
  if (!parameter) return;
  sensorController.Reset();
  if (HubPanel* list = hubPanel.Get()) list->GetSceneObject().SetActive(false);
  FitHeight(false);
  SensorController* owner = parameter->RootSensorController();
  SetHubPanel(owner ? owner->GetName() : std::string(), "Подключен", SensorConnectionStatus::Connected);
  ShowObject(AddHubButton, false);
  ShowObject(RemoveHubButton, false);
}

// Finds the module a wired device is plugged into by trying the input types that can carry its
// signal, and returns the first match. The order runs from the input made for that signal alone to
// the combined ones: an AnalogWired device tries analog, then digital-analog, then
// digital-analog-standard. A protocol that is not wired leaves the list empty, so the result is
// null.
SensorController* SensorHubPanel::CheckConnectionType(SensorController& device) {
  const SensorModel::BaseSensor* model = device.sensorModel();
  if (!model) return nullptr;
  std::vector<ConnectionType> tried;
  switch (model->sensorProtocol) {
    case SensorProtocol::DigitalWired:
      tried = {ConnectionType::DigitalInControllerDIN, ConnectionType::DigitalAnalogInControllerDIN,
               ConnectionType::DigitalStandardInControllerDIN, ConnectionType::DigitalAnalogStandardInControllerDIN};
      break;
    case SensorProtocol::AnalogWired:
      tried = {ConnectionType::AnalogInControllerDIN, ConnectionType::DigitalAnalogInControllerDIN,
               ConnectionType::DigitalAnalogStandardInControllerDIN};
      break;
    case SensorProtocol::StandardWired:
      tried = {ConnectionType::StandardInControllerDIN, ConnectionType::DigitalStandardInControllerDIN,
               ConnectionType::DigitalAnalogStandardInControllerDIN};
      break;
    default: break;
  }
  for (ConnectionType type : tried)
    if (SensorController* module = device.CheckConnection(type)) return module;
  return nullptr;
}

// The caller must have checked that the device has a model, since the protocol is read below
// without a test; InitHubPanel does so before it calls this.
void SensorHubPanel::InitWired(SensorController& device) {
  ShowObject(AddHubButton, false);
  ShowObject(RemoveHubButton, false);
  if (SensorController* module = CheckConnectionType(device)) {
    SetHubPanel(module->GetName(), "Подключен", SensorConnectionStatus::Connected);
    return;
  }
  // No module was found, so the text names the kind of input the device needs. The name is emptied
  // as well, or the module of the device shown before would stay on screen.
  std::string message;
  switch (device.sensorModel()->sensorProtocol) {
    case SensorProtocol::StandardWired: message = "Требуется подключение к сухим контактам"; break;
    case SensorProtocol::AnalogWired: message = "Требуется подключение к аналоговому каналу"; break;
    case SensorProtocol::DigitalWired: message = "Требуется подключение к цифровому каналу"; break;
    default: break;
  }
  SetHubPanel("", message, SensorConnectionStatus::NotConnected);
}

// The single place where name, text and light change, so they can't disagree. The text is set even
// if the light is missing. NotConnected and NoHub share the grey light; only NotInRange gets the
// red disabledColor.
void SensorHubPanel::SetHubPanel(const std::string& name, const std::string& message, SensorConnectionStatus status) {
  if (engine::ui::Text* t = HubName.Get()) t->SetText(name);
  if (engine::ui::Text* t = StatusMessage.Get()) t->SetText(message);
  engine::ui::Image* light = statusImage.Get();
  if (!light) return;
  switch (status) {
    case SensorConnectionStatus::Connected: light->SetColor(activeColor); break;
    case SensorConnectionStatus::NotInRange: light->SetColor(disabledColor); break;
    case SensorConnectionStatus::NotConnected:
    case SensorConnectionStatus::NoHub: light->SetColor(inactiveColor); break;
  }
}

void SensorHubPanel::ShowAvailableHubs() {
  if (ObjectsFinderManager* finder = ObjectsFinderManager::inst()) finder->ShowAvailableHubs(ShownSensor());
}

// Nothing is redrawn here; the panel changes only when it is initialised again after the manager
// has detached the device.
void SensorHubPanel::OnClickRemove() {
  if (SensorsManager* manager = SensorsManager::inst()) manager->RemoveSensorFromHub(ShownSensor());
}

/* ROWS */

void HubItemPrefab::Init(const std::shared_ptr<engine::ui::Sprite>& picture, const std::string& name,
                         std::function<void()> close) {
  (void)picture;
  if (engine::ui::Text* t = hubName.Get()) t->SetText(UtilsUrls::RemovePattern(name, "(Clone)"));
  if (engine::ui::Button* b = delButton.Get()) {
    // Old listeners go first, so a row initialised twice still runs only the latest close action.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(close));
  }
  // The template is inactive and so is its copy; a row becomes visible here, after its text and
  // button are set.
  GetSceneObject().SetActive(true);
}

// A fresh copy still holds the handles of the template. Remapping points them at the children of
// the copy; without it Init would write every name to the one label of the template.
void HubItemPrefab::OnCloned(const engine::CloneMap& map) {
  hubImage = map.Remap(hubImage);
  hubName = map.Remap(hubName);
  delButton = map.Remap(delButton);
}

void SensorItemPrefab::OnCloned(const engine::CloneMap& map) {
  sensorImage = map.Remap(sensorImage);
  sensorName = map.Remap(sensorName);
  delButton = map.Remap(delButton);
}

// Only the picture and the name are filled; the close button is left alone, and
// AddListenerToCloseButton drops its action.
void SensorItemPrefab::Init(const std::shared_ptr<engine::ui::Sprite>& picture, const std::string& name) {
  if (engine::ui::Image* i = sensorImage.Get()) i->SetSprite(picture);
  if (engine::ui::Text* t = sensorName.Get()) t->SetText(name);
}

void SensorHubPanelPresenter::SetHub(HubSensorController* hub, SensorController* device) {
  _hubSensorController = hub;
  _sensorController = device;
}

void HubPanelPresenter::Init(SensorModel::SensorHub* hub, HubPanel* panel) {
  _hub = hub;
  _hubPanel = panel;
}

/* HUB LIST */

void HubPanel::Rebuild(std::vector<engine::Handle<HubItemPrefab>>& rows, engine::SceneObject* under,
                       const std::vector<std::string>& names,
                       const std::function<std::function<void()>(int)>& action) {
  // Old rows are destroyed at once, before new ones are made, so both sets never stand in the
  // panel together. This happens even when the template or parent is missing, which leaves an
  // empty list.
  for (const auto& row : rows)
    if (HubItemPrefab* r = row.Get()) engine::Object::DestroyImmediate(&r->GetSceneObject());
  rows.clear();
  const HubItemPrefab* prefab = hubItemPrefab.Get();
  if (!prefab || !under) return;
  for (std::size_t i = 0; i < names.size(); ++i) {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(prefab->GetSceneObject(), &under->GetTransform());
    auto* row = copy->GetComponent<HubItemPrefab>();
    // Rows are placed 30 units apart downwards while a row is 28 high, so row 0 is at 0, row 1 at
    // -30 and row 2 at -60. The x of the template is kept.
    if (auto* rect = engine::ui::RectTransform::Of(*copy))
      rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, -30.0f * static_cast<float>(i)});
    // The action is called now with the row number and returns the callback for that row, so each
    // button remembers its position as it was when the list was built.
    row->Init(nullptr, names[i], action(static_cast<int>(i)));
    rows.emplace_back(row);
  }
}

// The heading and the rows disappear together for an empty list. Positions handed to the callback
// are indexes into names, so the list must be rebuilt after a removal, as ShowHub does.
void HubPanel::SetAttachedSensors(const std::vector<std::string>& names, std::function<void(int)> remove) {
  const bool any = !names.empty();
  if (engine::ui::Text* t = sensorsText.Get()) t->SetEnabled(any);
  ShowObject(sensorsPanel, any);
  Rebuild(_sesors, sensorsPanel.Get(), names, [remove](int position) -> std::function<void()> {
    return [remove, position] {
      if (remove) remove(position);
    };
  });
}

// Here the row number is dropped: each row runs the same remove action. The add action is kept for
// OnAddHubButton and replaced on each call.
void HubPanel::SetAttachedHubs(const std::vector<std::string>& names, std::function<void()> add,
                               std::function<void()> remove) {
  const bool any = !names.empty();
  if (engine::ui::Text* t = hubsText.Get()) t->SetEnabled(any);
  ShowObject(hubsPanel, any);
  Rebuild(_hubs, hubsPanel.Get(), names, [remove](int) -> std::function<void()> {
    return [remove] {
      if (remove) remove();
    };
  });
  _onAddHub = std::move(add);
}

void HubPanel::OnAddHubButton() {
  if (_onAddHub) _onAddHub();
}

// Fills the list and wires each remove button to take a device off by position, then calls itself
// to read the names again. With three devices, removing position 0 moves the others to 0 and 1,
// and only the rebuilt rows carry these new numbers. Without a manager the hub is asked directly.
// A null hub gives an empty, hidden list.
void HubPanel::ShowHub(HubSensorController* hub) {
  const engine::Handle<engine::Component> held(hub);
  const engine::Handle<HubPanel> self(this);
  SetAttachedSensors(hub ? hub->GetNamesAttachedSensors() : std::vector<std::string>{}, [held, self](int position) {
    auto* h = dynamic_cast<HubSensorController*>(held.Get());
    if (!h) return;
    if (SensorsManager* manager = SensorsManager::inst())
      manager->RemoveSensorFromHub(h, position);
    else
      h->RemoveSensor(position);
    if (HubPanel* panel = self.Get()) panel->ShowHub(h);
  });
}

/* BUILDING */

namespace {

const engine::Color kHubText(0.12f, 0.12f, 0.14f, 1);

// Makes a left-aligned label that ignores the pointer, so clicks on the text reach what lies
// beneath it. Size 9 is the smallest the fitting may choose; fontSize is the largest.
engine::ui::Text& HubLabel(engine::SceneObject& parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                        int fontSize) {
  auto* label = form::Block(parent, name, at, size).AddComponent<engine::ui::Text>();
  label->fontSize = fontSize;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(kHubText);
  label->SetRaycastTarget(false);
  // A long hub name or status shrinks to its line instead of being cut.
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = 9;
  label->resizeTextMaxSize = fontSize;
  return *label;
}

}  // namespace

// Creates the whole panel once and stores each widget in the handle that the fill methods use.
// Both the panel and its list start hidden, and Show or InitHubPanel turns them on later.
SensorHubPanel& BuildSensorHubPanel(engine::SceneObject& parent) {
  // Along the bottom edge of its parent, over whatever of the parent lies beneath it.
  engine::SceneObject& root = form::Block(parent, "SensorHubPanel", {0, 0}, {340, 236});
  if (auto* rect = engine::ui::RectTransform::Of(root)) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({0, 0});
  }
  root.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.96f, 0.97f, 0.99f, 1));
  auto* panel = root.AddComponent<SensorHubPanel>();
  panel->HubName = &HubLabel(root, "HubName", {40, 10}, {284, 24}, 15);
  engine::SceneObject& light = form::Block(root, "StatusImage", {18, 16}, {14, 14});
  panel->statusImage = light.AddComponent<engine::ui::Image>();
  panel->statusImage->SetColor(panel->inactiveColor);
  panel->statusImage->SetRaycastTarget(false);
  panel->StatusMessage = &HubLabel(root, "StatusMessage", {40, 34}, {284, 20}, 13);
  const engine::Handle<SensorHubPanel> self(panel);
  // The buttons hang from their top-left corner under the status lines.
  engine::SceneObject& add = CreateLabelledButton(root, "Выбрать хаб", {16, -60}, {0, 1});
  engine::ui::RectTransform::Of(add)->SetPivot({0, 1});
  add.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->ShowAvailableHubs();
  });
  panel->AddHubButton = &add;
  // Lies exactly over the add button, so it starts hidden; InitHubPanel later decides which of the
  // two is shown.
  engine::SceneObject& remove = CreateLabelledButton(root, "Отключить от хаба", {16, -60}, {0, 1});
  engine::ui::RectTransform::Of(remove)->SetPivot({0, 1});
  remove.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->OnClickRemove();
  });
  panel->RemoveHubButton = &remove;
  remove.SetActive(false);

  // The hub's devices under the connection.
  engine::SceneObject& listObject = form::Block(root, "HubPanel", {16, 100}, {308, 136});
  auto* list = listObject.AddComponent<HubPanel>();
  list->sensorsText = &HubLabel(listObject, "SensorsText", {0, 0}, {308, 22}, 14);
  list->sensorsText->SetText("Устройства хаба");
  engine::SceneObject& rows = form::Block(listObject, "SensorsPanel", {0, 24}, {308, 110});
  list->sensorsPanel = &rows;
  // Takes the same place as the device rows and starts hidden. No hubsText label is made, so
  // SetAttachedHubs skips its heading.
  engine::SceneObject& hubsObject = form::Block(listObject, "HubsPanel", {0, 24}, {308, 0});
  list->hubsPanel = &hubsObject;
  hubsObject.SetActive(false);
  // The row template, kept inactive under the list.
  engine::SceneObject& rowObject = form::Block(listObject, "HubItemPrefab", {0, 0}, {308, 28});
  auto* row = rowObject.AddComponent<HubItemPrefab>();
  engine::SceneObject& picture = form::Block(rowObject, "HubImage", {0, 6}, {16, 16});
  row->hubImage = picture.AddComponent<engine::ui::Image>();
  row->hubImage->SetColor(engine::Color(0.35f, 0.6f, 0.9f, 1));
  row->hubName = &HubLabel(rowObject, "HubName", {24, 0}, {230, 28}, 14);
  engine::SceneObject& del = CreateLabelledButton(rowObject, "Убрать", {238, -2}, {0, 1});
  engine::ui::RectTransform::Of(del)->SetPivot({0, 1});
  row->delButton = del.AddComponent<engine::ui::Button>();
  rowObject.SetActive(false);
  // The template stays under the list and is only copied by Rebuild. It is not among the rows, so
  // clearing them leaves it in place.
  list->hubItemPrefab = row;
  panel->hubPanel = list;
  listObject.SetActive(false);
  root.SetActive(false);
  return *panel;
}

}  // namespace DuduverudIzeriv
