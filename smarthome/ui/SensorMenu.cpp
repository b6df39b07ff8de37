/*
 * Builds and runs the side menu of a selected device: a badge switch, a view mode choice and one
 * editable row for each parameter, with its request address and listeners. InitMenu throws away
 * the old rows, asks a factory chosen by value type for each new one, wraps it in a parameter item
 * and then fills the dropdown and the listener lists. Edits flow back through the controller:
 * callbacks keep a menu handle and a parameter name and look both up at the time of the event, so
 * an edit for a device no longer shown is dropped. The device announces listener changes, and
 * InitSubscribers then refills the lists without rebuilding the rows. Row positions come from
 * Relayout, which must run after anything changes height or visibility.
 */
#include "smarthome/ui/SensorMenu.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "materials/editor/ColorPickerPanel.h"
#include "smarthome/devices/HubSensorController.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/model/sensors/SensorHub.h"
#include "smarthome/ui/ControlSensorView.h"
#include "smarthome/ui/ObjectsFinder.h"
#include "smarthome/ui/SensorHubPanel.h"
#include "smarthome/ui/SensorMenuWidgets.h"
#include "smarthome/ui/SensorSubscriberPanel.h"
#include "smarthome/ui/SensorView.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

namespace w = sensor_widgets;
using SensorModel::SensorParam;
using SensorModel::SensorValue;
using SensorModel::SensorValueType;

namespace {

// The widths of rows and fields below are derived from this, so a change here needs a look at the
// fixed x positions in the row builders.
constexpr float kMenuWidth = 300;

std::string ConnectionName(const SensorParam& param) {
  std::string text;
  SensorModel::TryGetConectionTypeName(param.connectionType, text);
  return text;
}

// The host of an address with its port: what the user is asked about.
std::string HostOf(const std::string& url) {
  // The scheme is cut if there is one, the host ends at the first slash, question mark or hash,
  // and anything up to the last @ is dropped: user@Lamp:80/on becomes lamp:80. Lower case makes
  // Lamp and lamp one entry among the confirmed hosts, while the kept port makes lamp:80 and
  // lamp:81 two separate questions.
  const std::size_t scheme = url.find("://");
  const std::size_t begin = scheme == std::string::npos ? 0 : scheme + 3;
  std::size_t end = url.find_first_of("/?#", begin);
  if (end == std::string::npos) end = url.size();
  std::string host = url.substr(begin, end - begin);
  if (const std::size_t at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return host;
}

// The device is tried before the parameter, so a parameter controller left from an earlier
// selection doesn't matter while a device is shown.
SensorView* ViewOf(engine::Component* sensor, engine::Component* parameter) {
  if (auto* s = dynamic_cast<SensorController*>(sensor)) return s->View();
  if (auto* p = dynamic_cast<SensorParamController*>(parameter)) return p->SensorView();
  return nullptr;
}

// The row of the listener panel: the object listeners of the parameter first, then its links.
ISensorListener* ListenerAt(SensorController& sensor, const std::string& paramName, int index) {
  // The rows are fetched anew on each call, so an index is only good for the list as it stands
  // now. An index outside it gives null, which the callers treat as nothing to show.
  const std::vector<ISensorListener*> rows = sensor.GetParamListeners(paramName);
  return index >= 0 && index < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(index)] : nullptr;
}

// Needs a listener, its room object and a camera; if one is missing the view stays where it is.
void ShowListener(SensorController& sensor, const std::string& paramName, int index) {
  ISensorListener* l = ListenerAt(sensor, paramName, index);
  engine::SceneObject* object = l ? l->AssignedRoomObject() : nullptr;
  if (RoomCamera* camera = RoomCamera::Instance(); camera && object) camera->LookAtObjectFromaCameraPosition(object);
}

// The outline belongs to the furniture controller, which may sit on the assigned object itself or
// on one of its children, so both are searched in that order.
void HighlightListener(SensorController& sensor, const std::string& paramName, int index, bool highlight) {
  ISensorListener* l = ListenerAt(sensor, paramName, index);
  engine::SceneObject* object = l ? l->AssignedRoomObject() : nullptr;
  if (!object) return;
  FurnitureController* f = object->GetComponent<FurnitureController>();
  if (!f) f = object->GetComponentInChildren<FurnitureController>(true);
  if (f) f->HiglightWithOutline(highlight);
}

}  // namespace

/* REQUEST VIEW */

void SensorParamRequesView::Init(const std::string& url, std::function<void()> request,
                                 std::function<void(const std::string&)> updateUrl,
                                 std::function<void()> requesWithParams) {
  // Set without notifying, so filling the field doesn't count as an edit. The three actions
  // replace the earlier ones; onUpdateParamName is not among them and has to be assigned
  // separately.
  if (engine::ui::InputField* f = urlField.Get()) f->SetTextWithoutNotify(url);
  onSendRequest = std::move(request);
  onUpdateUrl = std::move(updateUrl);
  onSendRequesWithParams = std::move(requesWithParams);
}

// The text is read from the field at the time of the call; without a callback or a live field
// nothing happens.
void SensorParamRequesView::OnUpdateUrl() {
  if (onUpdateUrl && urlField.Exists()) onUpdateUrl(urlField->GetText());
}

void SensorParamRequesView::OnUpdateParamName() {
  if (onUpdateParamName && paramNameField.Exists()) onUpdateParamName(paramNameField->GetText());
}

/* PARAMETER ITEM */

void SensorParamItem::Init(const std::vector<ISensorListener*>* listeners, SensorParam* param,
                           std::function<void()> onClickAddListener, SensorController* conroller,
                           std::function<void(int, const std::string&, float, float)> action) {
  // Connects the listener panel to this row and stores the parameter. Both panel events are
  // cleared before they are filled, so a second Init replaces the handlers instead of doubling
  // them. The handlers read the parameter of the row when they fire, which lets them be attached
  // before it is stored.
  if (DuduverudIzeriv::SensorSubscriberPanel* panel = SensorSubscriberPanel.Get()) {
    panel->FillItems(listeners, conroller, std::move(action));
    const engine::Handle<SensorParamItem> self(this);
    panel->onSelectAction.Clear();
    panel->onSelectAction += [self](SensorModel::AssignedAction& chosen) {
      if (self.Exists() && self->_param) self->onUpdateParamAction(*self->_param, chosen);
    };
    panel->onAddListener.Clear();
    panel->onAddListener += [self, onClickAddListener = std::move(onClickAddListener)] {
      if (!self.Exists()) return;
      // The parameter is the current one before the finder asks which objects listen to it.
      self->onAddListener();
      if (onClickAddListener) onClickAddListener();
    };
  }
  _param = param;
  // Relayout stacks children in sibling order, so being first puts the divider on top.
  // CreateSensorParamItem arranges the other children before it calls this.
  if (engine::SceneObject* line = devider.Get()) line->GetTransform().SetAsFirstSibling();
  _controller = conroller;
}

// Stacks the active children from 2 downwards with a gap of 4 and makes the item as tall as the
// result. With a 2-high divider and a 30-high row the tops are 2 and 8, and the item becomes 42
// high. The listener panel is laid out first because its height is read right after. Hidden
// children take no space.
float SensorParamItem::Relayout() {
  float y = 2;
  for (engine::Transform* child : GetSceneObject().GetTransform().Children()) {
    if (!child || !child->GetSceneObject().ActiveSelf()) continue;
    engine::SceneObject& o = child->GetSceneObject();
    if (auto* panel = o.GetComponent<DuduverudIzeriv::SensorSubscriberPanel>()) panel->Relayout();
    w::SetTop(o, y);
    y += w::Height(o) + 4;
  }
  w::SetHeight(GetSceneObject(), y);
  return y;
}

/* MENU */

std::function<void(const std::string&, std::function<void()>)> SensorMenu::confirmHost;

// One set shared by all menus. It lives as long as the program runs and is not stored, so each
// host is asked about again after a restart.
std::set<std::string>& SensorMenu::ConfirmedHosts() {
  static std::set<std::string> hosts;
  return hosts;
}

// After this the next request to any host asks the user again.
void SensorMenu::ForgetConfirmedHosts() { ConfirmedHosts().clear(); }

// Returns a reference to the shared selection, so an assignment through it changes what other
// users of SensorMenuSelection see.
SensorModel::SensorParam*& SensorMenu::CurrentParam() { return SensorMenuSelection::CurrentParam; }

// Null while a parameter is shown or once the device is destroyed, so each caller has to test the
// result.
SensorController* SensorMenu::Shown() const { return dynamic_cast<SensorController*>(_sensorController.Get()); }

// The choice goes back to the first mode without notifying; Hide and OnDisable have already ended
// position editing on the badge.
void SensorMenu::Show() {
  GetSceneObject().SetActive(true);
  if (engine::ui::Dropdown* mode = SensorViewModeDropdown.Get()) mode->SetValueWithoutNotify(0);
}

// The view mode is reset before the device handle, because ResetViewMode finds the badge through
// that handle.
void SensorMenu::Hide() {
  GetSceneObject().SetActive(false);
  ResetViewMode();
  _sensorController.Reset();
}

// Only the editing flag is cleared. The 3D flag may keep its value, since SelectViewMode sets it
// anew each time editing is turned on.
void SensorMenu::ResetViewMode() {
  if (SensorView* view = ViewOf(_sensorController.Get(), nullptr)) view->m_editPositionMode = false;
}

// Hidden children are left out of the layout, so positions are worked out again when the menu
// comes back.
void SensorMenu::OnEnable() { Relayout(); }

// The hub list is reached through its own handle and switched apart from the menu, so it is hidden
// here too.
void SensorMenu::OnDisable() {
  ResetViewMode();
  if (DuduverudIzeriv::HubPanel* hubs = HubPanel.Get()) hubs->GetSceneObject().SetActive(false);
}

// Drops the subscription to the device, which may well outlive the menu.
void SensorMenu::OnDestroy() { listenersChanged_ = {}; }

// A device takes precedence. If it is missing or of another type, the parameter overload runs,
// even with null, and clears the menu.
void SensorMenu::InitMenu(engine::Component* sensorController, engine::Component* sensorParamController) {
  if (auto* sensor = dynamic_cast<SensorController*>(sensorController))
    InitMenu(sensor);
  else
    InitMenu(dynamic_cast<SensorParamController*>(sensorParamController));
}

// Rows are destroyed at once and not at some later point, because Relayout walks the children of
// the container and would still count them. _items holds each row and _observableItems only
// repeats some of them, so the second list is just cleared.
void SensorMenu::DestroyRows() {
  for (const auto& h : _items)
    if (engine::SceneObject* o = h.Get()) engine::Object::DestroyImmediate(o);
  _items.clear();
  _observableItems.clear();
  _currentObservableParamItem.Reset();
}

// Shows a single parameter, for which the menu offers only the badge controls. The device handle
// is emptied so that OnSwitchViewActive and SelectViewMode fall through to the parameter, and the
// hub panels are hidden. With no rows left, FillParamsDropdown hides the dropdown.
void SensorMenu::InitMenu(SensorParamController* sensorParamController) {
  DestroyRows();
  listenersChanged_ = {};
  _sensorController.Reset();
  _sensorParamController = sensorParamController;
  if (DuduverudIzeriv::HubPanel* hubs = HubPanel.Get()) hubs->GetSceneObject().SetActive(false);
  if (DuduverudIzeriv::SensorHubPanel* hub = SensorHubPanel.Get()) hub->GetSceneObject().SetActive(false);
  if (engine::ui::Toggle* view = SwitchViewActive.Get())
    view->SetIsOnWithoutNotify(sensorParamController && sensorParamController->IsViewActive());
  FillParamsDropdown();
  Relayout();
}

// Rebuilds the menu for a device, or hides it for null. The old rows and the old subscription go
// first, so the previous device can't refresh rows that belong to the new one. The connection
// panel must already have its height for this device, since the lower edge of the menu is taken
// from it.
void SensorMenu::InitMenu(SensorController* sc) {
  DestroyRows();
  listenersChanged_ = {};
  _sensorController = sc;
  if (DuduverudIzeriv::SensorHubPanel* hub = SensorHubPanel.Get()) hub->GetSceneObject().SetActive(sc != nullptr);
  if (!sc) {
    Hide();
    return;
  }
  if (engine::ui::Toggle* view = SwitchViewActive.Get()) {
    // Setting the switch without notifying skips its listener, which would also switch the check
    // mark, so the graphic is updated by hand in the next line.
    view->SetIsOnWithoutNotify(sc->IsViewActive());
    if (view->graphic.Exists()) view->graphic->SetEnabled(view->GetIsOn());
  }
  auto* hub = dynamic_cast<HubSensorController*>(sc);
  if (DuduverudIzeriv::HubPanel* hubs = HubPanel.Get()) {
    hubs->GetSceneObject().SetActive(hub != nullptr);
    if (hub) hubs->ShowHub(hub);
  }
  // Down to the connection panel under the menu, whatever its height for this device.
  if (DuduverudIzeriv::SensorHubPanel* connection = SensorHubPanel.Get())
    if (auto* own = engine::ui::RectTransform::Of(GetSceneObject()))
      own->SetOffsetMin({own->GetOffsetMin().x, w::Height(connection->GetSceneObject()) + 4});
  // The factories must exist before the loop below looks them up.
  Init();
  for (SensorParam* param : sc->GetParams()) {
    if (!param) continue;
    // A value type without a factory, or a factory that returns no row, leaves that parameter out
    // of the menu; the others are still shown.
    const auto factory = _paramPrefabs.find(param->GetValueType());
    engine::SceneObject* row = factory != _paramPrefabs.end() ? factory->second(*param) : nullptr;
    if (!row) continue;
    CreateSensorParamItem(*param, *row);
  }
  // Runs before InitSubscribers because it leaves only the first observable item active, and the
  // layout at the end of InitSubscribers counts active rows only.
  FillParamsDropdown();
  const engine::Handle<SensorMenu> self(this);
  // Assigning the new subscription keeps one per menu. Each listener change then refills the lists
  // while the rows and the chosen parameter stay.
  listenersChanged_ = sc->onAddListener.Subscribe([self] {
    if (self.Exists()) self->InitSubscribers();
  });
  InitSubscribers();
}

// Fills the table once; later calls find it filled and return. The factories capture this directly
// and are called only from InitMenu of the same menu.
void SensorMenu::Init() {
  if (!_paramPrefabs.empty()) return;
  _paramPrefabs[SensorValueType::String] = [this](SensorParam& p) { return CreateStringInput(p); };
  _paramPrefabs[SensorValueType::Float] = [this](SensorParam& p) { return CreateFloatInput(p); };
  _paramPrefabs[SensorValueType::Integer] = [this](SensorParam& p) { return CreateIntInput(p); };
  _paramPrefabs[SensorValueType::Color] = [this](SensorParam& p) { return CreateColor(p); };
  _paramPrefabs[SensorValueType::Bool] = [this](SensorParam& p) { return CreateOnOffButton(p); };
}

namespace {

// Runs a row builder inside the container and turns the row on. A missing builder or container
// gives null, which the row creators pass on so that the parameter is skipped.
engine::SceneObject* Make(const std::function<engine::SceneObject*(engine::SceneObject&)>& prefab,
                          engine::ui::RectTransform* container) {
  if (!prefab || !container) return nullptr;
  engine::SceneObject* row = prefab(container->GetSceneObject());
  if (row) row->SetActive(true);
  return row;
}

}  // namespace

// Shows the value as text and sends each finished edit to the device. The callback keeps the
// parameter name, not the reference, and finds the parameter again when the edit ends. A row
// without an input field is still returned and shows only the name.
engine::SceneObject* SensorMenu::CreateStringInput(SensorParam& param) {
  engine::SceneObject* row = Make(InputPrefab, Conteiner.Get());
  if (!row) return nullptr;
  if (auto* label = row->GetComponentInChildren<engine::ui::Text>(true)) label->SetText(param.name);
  auto* input = row->GetComponentInChildren<engine::ui::InputField>(true);
  if (!input) return row;
  input->SetTextWithoutNotify(param.GetValueText());
  const engine::Handle<SensorMenu> self(this);
  const std::string name = param.name;
  input->onEndEdit.AddListener([self, name](const std::string& text) {
    SensorController* sensor = self.Exists() ? self->Shown() : nullptr;
    if (SensorParam* p = sensor ? sensor->GetSensorParamByName(name) : nullptr) sensor->ChangeModelParam(p, text);
  });
  return row;
}

// Uses the same row as the text input, but accepts only whole numbers.
engine::SceneObject* SensorMenu::CreateIntInput(SensorParam& param) {
  engine::SceneObject* row = Make(InputPrefab, Conteiner.Get());
  if (!row) return nullptr;
  if (auto* label = row->GetComponentInChildren<engine::ui::Text>(true)) label->SetText(param.name);
  auto* input = row->GetComponentInChildren<engine::ui::InputField>(true);
  if (!input) return row;
  input->SetTextWithoutNotify(param.GetValueText());
  const engine::Handle<SensorMenu> self(this);
  const engine::Handle<engine::ui::InputField> field(input);
  const std::string name = param.name;
  input->onEndEdit.AddListener([self, field, name](const std::string& text) {
    SensorController* sensor = self.Exists() ? self->Shown() : nullptr;
    SensorParam* p = sensor ? sensor->GetSensorParamByName(name) : nullptr;
    if (!p) return;
    // A whole number goes to the device as such; other text changes nothing.
    float value = 0;
    // Comparing the number with its cast finds fractions: 12 equals 12 and is sent, while 2.5
    // becomes 2, differs, and the field goes back to the current value of the parameter.
    if (!w::ReadNumber(text, value) || value != static_cast<float>(static_cast<std::int32_t>(value))) {
      if (field.Exists()) field->SetTextWithoutNotify(p->GetValueText());
      return;
    }
    sensor->ChangeModelParam(p, SensorValue(static_cast<std::int32_t>(value)));
  });
  return row;
}

// Builds a number row with its allowed range, and limits what is typed to that range before it is
// sent.
engine::SceneObject* SensorMenu::CreateFloatInput(SensorParam& param) {
  engine::SceneObject* row = Make(MaterialInputPrefab, Conteiner.Get());
  if (!row) return nullptr;
  auto* input = row->GetComponentInChildren<engine::ui::InputField>(true);
  if (auto* hint = row->GetComponentInChildren<engine::ui::Text>(true)) hint->SetText(param.name);
  const SensorValue min = param.GetMinValue(), max = param.GetMaxValue();
  // get_if gives null when the limit holds another type than float, so a missing limit is told
  // apart from a limit of 0.
  const float* lo = std::get_if<float>(&min);
  const float* hi = std::get_if<float>(&max);
  const float from = lo ? *lo : 0.0f, to = hi ? *hi : 100.0f;
  // Both ends must be floats and differ, or 0 to 100 is used for the hint and for the limit alike.
  // A range of 5 to 5 therefore shows 0 … 100, and one of 5 to 40 is shown as it is.
  const bool ranged = lo && hi && *lo != *hi;  // equal ends: the parameter takes anything
  if (auto* range = row->GetTransform().Find("Range"))
    if (auto* text = range->GetSceneObject().GetComponent<engine::ui::Text>())
      text->SetText(w::NumberText(ranged ? from : 0.0f) + " … " + w::NumberText(ranged ? to : 100.0f));
  if (!input) return row;
  const SensorValue value = param.GetValue();
  const float* v = std::get_if<float>(&value);
  input->SetTextWithoutNotify(w::NumberText(v ? *v : 0.0f));
  const engine::Handle<SensorMenu> self(this);
  const engine::Handle<engine::ui::InputField> field(input);
  const std::string name = param.name;
  // Copied into the callback, so the limits are those read when the row was built.
  const float rangeFrom = ranged ? from : 0.0f, rangeTo = ranged ? to : 100.0f;
  input->onEndEdit.AddListener([self, field, name, rangeFrom, rangeTo](const std::string& text) {
    SensorController* sensor = self.Exists() ? self->Shown() : nullptr;
    SensorParam* p = sensor ? sensor->GetSensorParamByName(name) : nullptr;
    if (!p) return;
    float typed = 0;
    // Text that is not a number restores the current value and sends nothing.
    if (!w::ReadNumber(text, typed)) {
      const SensorValue now = p->GetValue();
      const float* f = std::get_if<float>(&now);
      if (field.Exists()) field->SetTextWithoutNotify(w::NumberText(f ? *f : 0.0f));
      return;
    }
    // std::clamp needs its lower bound first, so the ends are ordered here: a range given as 10 to
    // -10 still limits to -10 … 10. In a range of 0 to 100, typing 150 gives 100, and the field is
    // rewritten to show the number that is sent.
    typed = std::clamp(typed, std::min(rangeFrom, rangeTo), std::max(rangeFrom, rangeTo));
    if (field.Exists()) field->SetTextWithoutNotify(w::NumberText(typed));
    sensor->ChangeModelParam(p, SensorValue(typed));
  });
  return row;
}

// The parameter is not used: the colour goes to the device as a whole through ChangeColor, not to
// a named parameter.
engine::SceneObject* SensorMenu::CreateColor(SensorParam&) {
  engine::SceneObject* row = Make(ColorPrefab, Conteiner.Get());
  if (!row) return nullptr;
  if (auto* button = row->GetComponentInChildren<engine::ui::Button>(true)) {
    const engine::Handle<SensorMenu> self(this);
    button->onClick.AddListener([self] {
      if (self.Exists()) self->ShowColorPicker();
    });
  }
  return row;
}

// Uses the picker assigned to this menu, or else the shared one. It opens on red whatever colour
// the device has. The router is installed after that colour is set, so only later choices go
// through it to the device. The device is looked up at each choice, so it follows the one shown at
// that time.
void SensorMenu::ShowColorPicker() {
  DuduverudIzeriv::ColorPickerPanel* picker = ColorPicker.Exists() ? ColorPicker.Get() : ColorPickerPanel::inst();
  if (!picker) return;
  picker->Show();
  picker->SetColor(engine::Color(1, 0, 0, 1));
  const engine::Handle<SensorMenu> self(this);
  picker->SetColorPickerRouter([self](const engine::Color& c) {
    if (SensorController* sensor = self.Exists() ? self->Shown() : nullptr) sensor->ChangeColor(c);
  });
}

// Makes a switch for a yes or no value, captioned with name, connection and power. A value that is
// not a bool is shown as off.
engine::SceneObject* SensorMenu::CreateOnOffButton(SensorParam& param) {
  engine::SceneObject* row = Make(ButtonPrefab, Conteiner.Get());
  if (!row) return nullptr;
  const std::string caption = param.name + " " + ConnectionName(param) + " " + param.GetMaxPowerText();
  if (auto* label = row->GetComponentInChildren<engine::ui::Text>(true)) label->SetText(caption);
  auto* toggle = row->GetComponentInChildren<engine::ui::Toggle>(true);
  if (!toggle) return row;
  const SensorValue value = param.GetValue();
  const bool* on = std::get_if<bool>(&value);
  toggle->SetIsOnWithoutNotify(on && *on);
  // The check mark is set by hand, since the listener that does it is not told about the starting
  // state.
  if (toggle->graphic.Exists()) toggle->graphic->SetEnabled(on && *on);
  const engine::Handle<SensorMenu> self(this);
  const engine::Handle<engine::ui::Toggle> held(toggle);
  const std::string name = param.name;
  toggle->onValueChanged.AddListener([self, held, name](bool state) {
    if (held.Exists() && held->graphic.Exists()) held->graphic->SetEnabled(state);
    SensorController* sensor = self.Exists() ? self->Shown() : nullptr;
    if (SensorParam* p = sensor ? sensor->GetSensorParamByName(name) : nullptr) sensor->ChangeModelParam(p, state);
  });
  return row;
}

// Makes the callback that adds a condition for one parameter. The listener is not passed in: it is
// the current subscriber item, and the name of its scene object serves as the listener id, so
// those objects must be named after their listeners. Without a current item or a shown device
// nothing is added.
std::function<void(int, const std::string&, float, float)> SensorMenu::ConditionCallback(SensorParam* param) {
  const engine::Handle<SensorMenu> self(this);
  const std::string name = param ? param->name : std::string();
  return [self, name](int predicate, const std::string& paramName, float paramValue, float conditionValue) {
    SensorController* sensor = self.Exists() ? self->Shown() : nullptr;
    SensorSubscriberItem* item = SensorSubscriberItem::CurrentSensorSubscriberItem;
    if (!sensor || !item) return;
    const std::string listenerId = item->GetSceneObject().GetName();
    sensor->AddCondition(listenerId, name, static_cast<SensorModel::SensorPredicates>(predicate), paramName,
                         paramValue, conditionValue);
  };
}

// Puts a finished value row into a parameter item and adds the optional switch, the request view
// and the listener panel. The sibling calls decide the order that Relayout stacks: divider,
// switch, value row, request view, listeners. That is why the request view and then the listener
// panel are moved to the end, and why Init, which puts the divider first, comes after them.
void SensorMenu::CreateSensorParamItem(SensorParam& param, engine::SceneObject& row) {
  DuduverudIzeriv::SensorParamItem* item = SensorParamItem && Conteiner.Exists()
                                               ? SensorParamItem(Conteiner->GetSceneObject())
                                               : nullptr;
  // Without an item the plain row stays in the container. It is still recorded, so DestroyRows
  // removes it.
  if (!item) {
    _items.emplace_back(&row);
    return;
  }
  item->GetSceneObject().SetActive(true);
  row.GetTransform().SetParent(&item->GetTransform(), false);
  item->FullParamName(param.name + " " + ConnectionName(param) + " " + param.GetMaxPowerText());
  SensorController* sensor = Shown();
  const engine::Handle<SensorMenu> self(this);
  const std::string name = param.name;
  // This switch turns the parameter on or off through ChangeState, while the value row changes its
  // value through ChangeModelParam, so a bool parameter may show two switches.
  if (param.canBeSwitched && ButtonPrefab) {
    if (engine::SceneObject* switchRow = ButtonPrefab(item->GetSceneObject())) {
      switchRow->SetActive(true);
      switchRow->SetName("SwitchRow");
      if (auto* label = switchRow->GetComponentInChildren<engine::ui::Text>(true))
        label->SetText(param.name + " " + ConnectionName(param) + " " + param.GetMaxPowerText());
      if (auto* toggle = switchRow->GetComponentInChildren<engine::ui::Toggle>(true)) {
        toggle->SetIsOnWithoutNotify(param.IsOn());
        if (toggle->graphic.Exists()) toggle->graphic->SetEnabled(param.IsOn());
        const engine::Handle<engine::ui::Toggle> held(toggle);
        toggle->onValueChanged.AddListener([self, held, name](bool on) {
          if (held.Exists() && held->graphic.Exists()) held->graphic->SetEnabled(on);
          SensorController* s = self.Exists() ? self->Shown() : nullptr;
          if (SensorParam* p = s ? s->GetSensorParamByName(name) : nullptr) s->ChangeState(p, on);
        });
      }
      // First for now; Init later moves the divider above it.
      switchRow->GetTransform().SetAsFirstSibling();
    }
  }
  // The request view: sent only on a press, to a confirmed host.
  if (DuduverudIzeriv::SensorParamRequesView* request = item->SensorParamRequesView.Get()) {
    request->GetTransform().SetAsLastSibling();
    request->Init(
        param.httpRequest.url,
        [self, name] {
          SensorController* s = self.Exists() ? self->Shown() : nullptr;
          // A name no longer found gives null here, which SendRequest ignores.
          if (s) self->SendRequest(s->GetSensorParamByName(name), false);
        },
        [self, name](const std::string& url) {
          SensorController* s = self.Exists() ? self->Shown() : nullptr;
          if (SensorParam* p = s ? s->GetSensorParamByName(name) : nullptr) p->httpRequest.UpdateUrl(url);
        },
        [self, name] {
          SensorController* s = self.Exists() ? self->Shown() : nullptr;
          if (s) self->SendRequest(s->GetSensorParamByName(name), true);
        });
    // Assigned apart from the call above because Init takes only the address and the two send
    // actions.
    request->onUpdateParamName = [self, name](const std::string& queryName) {
      SensorController* s = self.Exists() ? self->Shown() : nullptr;
      if (SensorParam* p = s ? s->GetSensorParamByName(name) : nullptr) p->httpRequest.paramName = queryName;
    };
    if (engine::ui::InputField* f = request->paramNameField.Get()) f->SetTextWithoutNotify(param.httpRequest.paramName);
  }
  DuduverudIzeriv::SensorSubscriberPanel* panel = item->SensorSubscriberPanel.Get();
  // A parameter that can't be observed gets no listener panel and is left out of _observableItems.
  // The dropdown therefore doesn't control it and its row stays visible.
  if (!param.observable) {
    item->Init(nullptr, &param, nullptr, sensor, nullptr);
    if (panel) panel->GetSceneObject().SetActive(false);
    _items.emplace_back(&item->GetSceneObject());
    return;
  }
  SensorParam* held = &param;
  // Marks this parameter as the current one. The handler in SensorParamItem::Init fires this event
  // before it opens the object finder.
  item->onAddListener += [held] { SensorMenuSelection::CurrentParam = held; };
  if (panel) {
    panel->InitWithParam(&param);
    panel->GetTransform().SetAsLastSibling();
    // The panel reports a change of its height here, so that the rows below it move.
    panel->onRelayout = [self] {
      if (self.Exists()) self->Relayout();
    };
  }
  // The list is a local, so the pointer passed to Init is valid only during that call.
  const std::vector<ISensorListener*> listeners = sensor ? sensor->GetParamListeners(param.name) : std::vector<ISensorListener*>();
  item->Init(&listeners, &param,
             [self] {
               if (self.Exists()) self->AttachListenerToSensor([] {});
             },
             sensor, ConditionCallback(&param));
  if (panel) {
    const engine::Handle<engine::Component> device(sensor);
    // Wraps an operation so that it first finds the device through its handle and does nothing
    // once the device is gone. It is bound to the device of this row, not to whichever one the
    // menu shows later.
    auto with = [device](auto op) {
      return [device, op](auto&&... args) {
        if (auto* s = dynamic_cast<SensorController*>(device.Get())) op(*s, args...);
      };
    };
    panel->Init(with([](SensorController& s, const std::string& n, int i) { ShowListener(s, n, i); }),
                with([](SensorController& s, const std::string& n, int i) { s.RemoveListenerByIndex(n, i); }),
                with([](SensorController& s, const std::string& key) { s.RemoveCondition(key); }),
                with([](SensorController& s, const std::string& n, int i, bool h) { HighlightListener(s, n, i, h); }));
  }
  // Recorded twice on purpose: _items is used to refill and destroy rows, _observableItems to pick
  // the one the dropdown shows.
  _items.emplace_back(&item->GetSceneObject());
  _observableItems.emplace_back(item);
}

// Lists the observable parameters and leaves just the first of them visible. Without any, the
// dropdown is hidden.
void SensorMenu::FillParamsDropdown() {
  engine::ui::Dropdown* dropdown = ParamsDropdown.Get();
  if (!dropdown) return;
  dropdown->ClearOptions();
  // The dropdown outlives the rows, so the listener of the previous filling must go or each choice
  // would be handled several times.
  dropdown->onValueChanged.RemoveAllListeners();
  if (_observableItems.empty()) {
    dropdown->GetSceneObject().SetActive(false);
    return;
  }
  dropdown->GetSceneObject().SetActive(true);
  std::vector<std::string> names;
  // Options are added in the order of _observableItems, because SelectObervableParam uses the
  // chosen number as an index into that list.
  for (const auto& h : _observableItems)
    if (DuduverudIzeriv::SensorParamItem* item = h.Get()) {
      item->GetSceneObject().SetActive(false);
      names.push_back(item->FullParamName());
    }
  dropdown->AddOptions(names);
  _currentObservableParamItem = _observableItems.front();
  if (DuduverudIzeriv::SensorParamItem* first = _currentObservableParamItem.Get()) first->GetSceneObject().SetActive(true);
  dropdown->SetValueWithoutNotify(0);
  const engine::Handle<SensorMenu> self(this);
  dropdown->onValueChanged.AddListener([self](int index) {
    if (self.Exists()) self->SelectObervableParam(index);
  });
}

// Swaps the visible item and lays the rows out again, since items differ in height and the hidden
// one no longer counts. A number outside the list is ignored and the current item stays.
void SensorMenu::SelectObervableParam(int index) {
  if (index < 0 || index >= static_cast<int>(_observableItems.size())) return;
  if (DuduverudIzeriv::SensorParamItem* shown = _currentObservableParamItem.Get()) shown->GetSceneObject().SetActive(false);
  _currentObservableParamItem = _observableItems[static_cast<std::size_t>(index)];
  if (DuduverudIzeriv::SensorParamItem* next = _currentObservableParamItem.Get()) next->GetSceneObject().SetActive(true);
  Relayout();
}

// Refills the listener list of each observable row from the device. It runs at the end of InitMenu
// and after each listener change. If the device is gone, the rows are removed and the menu hides
// instead.
void SensorMenu::InitSubscribers() {
  SensorController* sensor = Shown();
  if (!sensor || sensor->IsDestroyed()) {
    DestroyRows();
    Hide();
    return;
  }
  for (const auto& h : _items) {
    engine::SceneObject* o = h.Get();
    auto* item = o ? o->GetComponent<DuduverudIzeriv::SensorParamItem>() : nullptr;
    DuduverudIzeriv::SensorSubscriberPanel* panel = item ? item->SensorSubscriberPanel.Get() : nullptr;
    // Skips plain rows without an item, items without a panel and parameters that can't be
    // observed. Items hidden by the dropdown are still refilled, so they are up to date when
    // chosen.
    if (!panel || !item->Param() || !item->Param()->observable) continue;
    const std::vector<ISensorListener*> listeners = sensor->GetParamListeners(item->Param()->name);
    panel->FillItems(&listeners, sensor, ConditionCallback(item->Param()));
  }
  Relayout();
}

// Without a finder the call does nothing and the callback is dropped.
void SensorMenu::AttachListenerToSensor(std::function<void()> onClickAddItem) {
  if (ObjectsFinderManager* finder = ObjectsFinderManager::inst())
    finder->ShowObjectsFinder(Shown(), std::move(onClickAddItem));
}

// The parameter is used only when no device is shown, because its handle may still hold an earlier
// selection.
void SensorMenu::OnSwitchViewActive(bool active) {
  if (SensorController* sensor = Shown())
    sensor->SetActiveView(active);
  else if (auto* parameter = dynamic_cast<SensorParamController*>(_sensorParamController.Get()))
    parameter->SetActiveView(active);
}

// The index follows the order of the options in BuildSensorMenu: 0 keeps the badge in place, 1
// moves it, 2 moves it in 3D. Any other number changes nothing.
void SensorMenu::SelectViewMode(int index) {
  SensorView* view = ViewOf(_sensorController.Get(), _sensorParamController.Get());
  if (!view) return;
  if (index == 1 || index == 2) {
    view->m_editPositionMode = true;
    view->m_bIsFull3D = index == 2;
  } else if (index == 0) {
    view->m_editPositionMode = false;
  }
}

// Sends the request of a parameter, after asking the user when its host has not been confirmed in
// this run. useParamValue decides whether the value goes along.
void SensorMenu::SendRequest(SensorParam* param, bool useParamValue) {
  SensorController* sensor = Shown();
  if (!sensor || !param) return;
  // An empty address is logged and ends here, before a question with an empty host could appear.
  if (param->httpRequest.url.empty()) {
    engine::Log::Error("SmartHomeRequest error no address for " + param->name);
    return;
  }
  const std::string host = HostOf(param->httpRequest.url);
  const engine::Handle<engine::Component> device(sensor);
  const std::string name = param->name;
  // The answer may come long after the question, so the action keeps a device handle and a name
  // and looks both up when it runs. If the device or parameter has gone by then, nothing is sent.
  auto send = [device, name, useParamValue] {
    auto* s = dynamic_cast<SensorController*>(device.Get());
    if (SensorParam* p = s ? s->GetSensorParamByName(name) : nullptr) s->MakeHttpReques(p, nullptr, useParamValue);
  };
  if (ConfirmedHosts().count(host)) {
    send();
    return;
  }
  // Runs only on agreement. The host is remembered before sending, so the next request to it goes
  // out without a question; after a refusal nothing is stored and the next press asks again.
  auto yes = [host, send] {
    ConfirmedHosts().insert(host);
    send();
  };
  // When set, this hook replaces the dialog and has to call the given action itself, or no request
  // is sent.
  if (confirmHost) {
    confirmHost(host, std::move(yes));
    return;
  }
  engine::ui::DialogManager::ShowAlert("Отправить запрос устройству по адресу «" + host + "»?", "Отправить",
                                       std::move(yes), "Запрос к устройству", "", "Отмена");
}

// Stacks the active rows from 4 downwards with a gap of 6. Rows 40 and 30 high get the tops 4 and
// 50, and the container becomes 86 high, which is the length the scroll area works with. Items are
// laid out first, so the height read here is their current one.
void SensorMenu::Relayout() {
  engine::ui::RectTransform* container = Conteiner.Get();
  if (!container) return;
  float y = 4;
  for (engine::Transform* child : container->GetTransform().Children()) {
    if (!child || !child->GetSceneObject().ActiveSelf()) continue;
    engine::SceneObject& o = child->GetSceneObject();
    if (auto* item = o.GetComponent<DuduverudIzeriv::SensorParamItem>()) item->Relayout();
    w::SetTop(o, y);
    y += w::Height(o) + 6;
  }
  w::SetHeight(container->GetSceneObject(), y);
}

/* BUILDING */

namespace {

// The row is placed at the top because Relayout moves it later. The label ends at 134 and the
// field runs from 138 to 288, inside the row width of 292.
engine::SceneObject* InputRow(engine::SceneObject& parent) {
  engine::SceneObject& row = w::Place(parent, "InputRow", {0, 0}, {kMenuWidth - 8, w::kRow});
  w::Caption(row, "Label", "", {4, 0}, {130, w::kRow});
  w::Field(row, "Input", {138, 1}, {150, 28});
  return &row;
}

engine::SceneObject* NumberRow(engine::SceneObject& parent) {
  engine::SceneObject& row = w::Place(parent, "MaterialInputRow", {0, 0}, {kMenuWidth - 8, w::kRow});
  w::Caption(row, "Hint", "", {4, 0}, {110, w::kRow});
  w::Field(row, "Input", {118, 1}, {80, 28});
  // CreateFloatInput finds this caption by the name Range, so renaming it would leave the limits
  // blank. The other parts of the row are found by component type.
  w::Caption(row, "Range", "", {204, 0}, {86, w::kRow}, 11);
  return &row;
}

engine::SceneObject* OnOffRow(engine::SceneObject& parent) {
  engine::SceneObject& row = w::Place(parent, "OnOffRow", {0, 0}, {kMenuWidth - 8, w::kRow});
  // The caption is empty because the same row serves bool values and the extra on/off switch, and
  // each writes its own text.
  w::Switch(row, "Switch", "", {4, 2}, {kMenuWidth - 16, 26});
  return &row;
}

engine::SceneObject* ColorRow(engine::SceneObject& parent) {
  engine::SceneObject& row = w::Place(parent, "ColorRow", {0, 0}, {kMenuWidth - 8, w::kRow});
  // No click action is given here; CreateColor adds it, as it knows the menu.
  w::PushButton(row, "ColorButton", "Цвет", {4, 2}, {120, 26}, {});
  return &row;
}

}  // namespace

// Builds the menu once, hidden and without rows; InitMenu adds those for each device. timerView is
// handed on to the listener panel of each parameter item.
SensorMenu& BuildSensorMenu(engine::SceneObject& parent, std::function<TimerConditionView*(engine::SceneObject&)> timerView) {
  engine::SceneObject& root = engine::ui::CreateUIObject("SensorMenu", &parent.GetTransform());
  if (auto* rect = engine::ui::RectTransform::Of(root)) {
    // Under the panel's title and tabs, down to the connection panel along the bottom.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    // 108 is the 104-high connection panel plus a gap of 4. InitMenu replaces it when that panel
    // has another height, such as 240 for a hub with its 236-high panel.
    rect->SetOffsetMin({16, 108});
    rect->SetOffsetMax({16 + kMenuWidth, -104});
  }
  root.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.98f, 1));
  auto* menu = root.AddComponent<SensorMenu>();
  const engine::Handle<SensorMenu> self(menu);
  engine::ui::Toggle& view = w::Switch(root, "SwitchViewActive", "Значок", {0, 2}, {96, 26});
  // The check mark is switched by hand before the change goes on to the device or parameter shown.
  view.onValueChanged.AddListener([self](bool on) {
    if (!self.Exists()) return;
    if (engine::ui::Toggle* t = self->SwitchViewActive.Get(); t && t->graphic.Exists()) t->graphic->SetEnabled(on);
    self->OnSwitchViewActive(on);
  });
  menu->SwitchViewActive = &view;
  engine::ui::Dropdown& mode = w::Choice(root, "SensorViewModeDropdown", {102, 2}, {kMenuWidth - 102, 26});
  // The order is fixed: SelectViewMode works with the position of the option, not with its text.
  mode.AddOptions({"Значок на месте", "Перемещать значок", "Перемещать в 3D"});
  mode.onValueChanged.AddListener([self](int i) {
    if (self.Exists()) self->SelectViewMode(i);
  });
  menu->SensorViewModeDropdown = &mode;
  engine::ui::Dropdown& params = w::Choice(root, "ParamsDropdown", {0, 32}, {kMenuWidth, 26});
  menu->ParamsDropdown = &params;
  engine::SceneObject& scrollObject = w::Place(root, "Scroll", {0, 62}, {kMenuWidth, 0});
  // Stretches the scroll area from the bottom of the menu up to 62 below its top, just under the
  // dropdown that ends at 58. The zero height given above therefore has no effect.
  if (auto* rect = engine::ui::RectTransform::Of(scrollObject)) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({kMenuWidth, -62});
  }
  auto* scroll = scrollObject.AddComponent<engine::ui::ScrollRect>();
  scroll->horizontal = false;
  scrollObject.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.98f, 1));
  engine::SceneObject& content = w::Place(scrollObject, "Conteiner", {4, 0}, {kMenuWidth - 8, 0});
  menu->Conteiner = engine::ui::RectTransform::Of(content);
  scroll->content = menu->Conteiner;
  // The templates are functions that build a row inside a given parent, not objects to copy, so no
  // hidden originals are kept.
  menu->InputPrefab = InputRow;
  menu->TextPrefab = InputRow;
  menu->ButtonPrefab = OnOffRow;
  menu->MaterialInputPrefab = NumberRow;
  menu->ColorPrefab = ColorRow;
  // Runs later, once for each parameter, so it captures timerView by value. The height of 40 is
  // only a start; Relayout sets the real one.
  menu->SensorParamItem = [timerView](engine::SceneObject& container) -> SensorParamItem* {
    engine::SceneObject& o = w::Place(container, "SensorParamItem", {0, 0}, {kMenuWidth - 8, 40});
    auto* item = o.AddComponent<SensorParamItem>();
    engine::SceneObject& line = w::Place(o, "Devider", {0, 0}, {kMenuWidth - 8, 2});
    line.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.75f, 0.78f, 0.84f, 1));
    item->devider = &line;
    engine::SceneObject& request = w::Place(o, "SensorParamRequesView", {0, 0}, {kMenuWidth - 8, 2 * w::kRow + 4});
    auto* view = request.AddComponent<SensorParamRequesView>();
    // The address takes the upper line. The name field and the two buttons share the lower one at
    // 4 to 74, 78 to 148 and 152 to 288, so both lines end at the same right edge.
    view->urlField = &w::Field(request, "UrlField", {4, 1}, {kMenuWidth - 16, 28});
    const engine::Handle<SensorParamRequesView> held(view);
    // The text passed by the event is ignored, because OnUpdateUrl reads the field itself.
    view->urlField->onEndEdit.AddListener([held](const std::string&) {
      if (held.Exists()) held->OnUpdateUrl();
    });
    view->paramNameField = &w::Field(request, "ParamNameField", {4, w::kRow + 5}, {70, 28});
    view->paramNameField->onEndEdit.AddListener([held](const std::string&) {
      if (held.Exists()) held->OnUpdateParamName();
    });
    w::PushButton(request, "SendRequest", "Запрос", {78, w::kRow + 5}, {70, 28}, [held] {
      if (held.Exists()) held->OnSendRequest();
    });
    w::PushButton(request, "SendRequestWithValue", "Со значением", {152, w::kRow + 5}, {kMenuWidth - 164, 28}, [held] {
      if (held.Exists()) held->OnSensRequestWithParams();
    });
    item->SensorParamRequesView = view;
    item->SensorSubscriberPanel = &BuildSensorSubscriberPanel(o, timerView);
    return item;
  };
  // Hidden last, when all parts are in place; Show turns the menu on.
  root.SetActive(false);
  return *menu;
}

}  // namespace DuduverudIzeriv
