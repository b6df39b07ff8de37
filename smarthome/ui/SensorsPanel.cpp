/*
 * Lets the user show and hide sensor views by group or by device type from a panel at the right
 * edge, and builds that panel in code. Opening the panel or changing the dropdown makes the
 * controller gather one representative per group or type from the placed devices, and the view
 * turns them into clickable items. A click flips the item, goes through its callback to the
 * controller and ends in the sensors manager, which switches the views. Items survive a refill in
 * the same mode, so their on and off states last until the mode changes. Titles, icons and colours
 * of groups come from a JSON configuration, read from disk or set later as text. References
 * between the parts are handles that are tested before use, because any of them may be destroyed
 * first.
 */
#include "smarthome/ui/SensorsPanel.h"

#include <algorithm>
#include <utility>

#include "engine/core/FileUtil.h"
#include "engine/core/JsonError.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/ui/SensorViewTemplates.h"
#include "smarthome/ui/SensorsViewManager.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/panels/RightPanelManager.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/RightSlotPlacement.h"
#include "ui/toolkit/ShowHideAnimation.h"
#include "ui/toolkit/ToggleButton.h"
#include "ui/toolkit/FormControls.h"

namespace DuduverudIzeriv {

using SensorModel::SensorGroup;
using SensorModel::SensorGroupType;
using SensorModel::SensorType;

namespace {

// An item that is switched off is dimmed, not hidden, so that it can be clicked on again.
constexpr float kItemAlphaOn = 1, kItemAlphaOff = 0.5f, kFadeSeconds = 0.25f;
// The largest configuration file read (it holds a few group entries).
constexpr std::size_t kMaxConfigBytes = 1 << 20;

// The identifier of a device type, as the type enumeration names it.
std::string SensorTypeName(SensorType type) {
  switch (type) {
    case SensorType::None: return "None";
    case SensorType::Relay: return "Relay";
    case SensorType::Sensor: return "Sensor";
    case SensorType::Motion: return "Motion";
    case SensorType::OpenClose: return "OpenClose";
    case SensorType::Hub: return "Hub";
    case SensorType::DataSensor: return "DataSensor";
    case SensorType::AlertSensor: return "AlertSensor";
    case SensorType::RGB: return "RGB";
    case SensorType::Dimmer: return "Dimmer";
    case SensorType::Switch: return "Switch";
    case SensorType::Plug: return "Plug";
    case SensorType::Thermostat: return "Thermostat";
    case SensorType::IR: return "IR";
    case SensorType::Socket: return "Socket";
    case SensorType::Lamp: return "Lamp";
    case SensorType::SwitchDimmer: return "SwitchDimmer";
    case SensorType::Lock: return "Lock";
    case SensorType::Motors: return "Motors";
    case SensorType::Multisensor: return "Multisensor";
    case SensorType::RelaySocket: return "RelaySocket";
    case SensorType::RelaySwitch: return "RelaySwitch";
    case SensorType::WiredSwitchesSensors: return "WiredSwitchesSensors";
    case SensorType::Camera: return "Camera";
    case SensorType::ActuatorDIN: return "ActuatorDIN";
    case SensorType::ControllerDIN: return "ControllerDIN";
  }
  // Reached for a number outside the enumeration, which then shows as its digits. With no default
  // label above, compilers can warn when a new enumerator lacks a name.
  return std::to_string(static_cast<int>(type));
}

// The placed devices that have a model: a device without one has neither a group nor a type to
// be listed under, so the filter leaves it out.
std::vector<SensorModel::BaseSensor*> PlacedModels(const SensorsManager& manager) {
  // The result holds plain pointers to models owned elsewhere, one per device and with repeated
  // types; the callers thin them out and use them at once.
  std::vector<SensorModel::BaseSensor*> models;
  for (SensorController* s : manager.AllSensors())
    if (s && !s->IsDestroyed())
      if (SensorModel::BaseSensor* model = s->sensorModel()) models.push_back(model);
  return models;
}

}  // namespace

/* CONFIGURATION */

const SensorGroup* SensorsGroupFilterConfig::GetSensorGroupByType(SensorGroupType type) const {
  // The first match wins when a type occurs twice. The pointer leads into groups, so it must not
  // be kept across a change of the configuration.
  for (const SensorGroup& g : groups)
    if (g.sensorGroupType == type) return &g;
  return nullptr;
}

const SensorGroup* SensorsGroupFilterConfig::GetSensorGroupByName(const std::string& name) const {
  // An exact, case-sensitive comparison; the same limits on the pointer's life hold as for the
  // lookup by type.
  for (const SensorGroup& g : groups)
    if (g.sensorGroupName == name) return &g;
  return nullptr;
}

std::string SensorsGroupFilterConfig::ToJson() const {
  // A copy is serialised, so this object stays as it is.
  SensorsGroupFilterConfig copy = *this;
  return engine::JsonUtility::ToJson(copy);
}

void SensorsGroupFilterConfig::FromJson(const std::string& text) {
  // Parsing goes into a separate object first. If it throws, the assignment is not reached and the
  // present groups stay whole; the error is left to the caller.
  auto read = engine::JsonUtility::FromJson<SensorsGroupFilterConfig>(text);
  groups = std::move(read.groups);
}

SensorsGroupFilterConfig LoadSensorsGroupFilterConfig() {
  // Every early return below hands back this object with no file data in it, so a caller gets a
  // usable configuration even when reading fails.
  SensorsGroupFilterConfig config;
  const std::filesystem::path file = engine::Paths::StreamingAssetsPath() / "Configs" / "SmartHome.json";
  std::error_code ec;
  // With the error code the check does not throw. A path that cannot be examined counts as absent
  // and takes the same warning.
  if (!std::filesystem::exists(file, ec)) {
    engine::Log::Warning("[SmartHome] No sensor groups configuration " + file.string() + ": the groups keep their own titles");
    return config;
  }
  std::string why;
  // The size limit is 1 << 20, that is 1,048,576 bytes. On failure the reason lands in why and
  // goes to the log.
  const std::optional<std::string> text = engine::ReadRegularFile(file, kMaxConfigBytes, &why);
  if (!text) {
    engine::Log::Error("[SmartHome] The sensor groups configuration " + file.string() + " is not read: " + why);
    return config;
  }
  try {
    config.FromJson(*text);
  } catch (const engine::JsonError& e) {
    // The groups are still untouched here, as FromJson assigns them after a complete parse.
    engine::Log::Error("[SmartHome] The sensor groups configuration " + file.string() + " is broken: " + e.what());
  }
  return config;
}

/* ITEM */

void SensorsGroupFilterItem::Show(const std::string& iconName, const std::string& title, const engine::Color& color,
                                  bool on) {
  // Widgets are fetched through handles and skipped when gone, so an item with some parts missing
  // still shows the rest.
  if (engine::ui::Text* text = _title.Get()) text->SetText(title);
  _isOn = on;
  // A running fade would go on writing alpha over the value set below, so it is stopped first. The
  // state then appears at once, without a fade.
  if (_tween) _tween->Kill();
  _tween.reset();
  if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) group->alpha = on ? kItemAlphaOn : kItemAlphaOff;
  if (engine::ui::RawImage* image = _image.Get()) {
    image->SetColor(color);
    // Without an icon name there is nothing to load.
    if (ItemSpriteLoader* loader = _spriteLoader.Get(); loader && !iconName.empty())
      loader->Init(nullptr, "SmartHomeIcons/" + iconName, image);
  }
}

// Changes the appearance alone: unlike Show it leaves the state, the alpha and a running fade as
// they are, so a new configuration can be applied to an item the user has switched off.
void SensorsGroupFilterItem::SetLook(const std::string& iconName, const std::string& title, const engine::Color& color) {
  if (engine::ui::Text* text = _title.Get()) text->SetText(title);
  if (engine::ui::RawImage* image = _image.Get()) {
    image->SetColor(color);
    // With an empty icon name the picture already on the image stays.
    if (ItemSpriteLoader* loader = _spriteLoader.Get(); loader && !iconName.empty())
      loader->Init(nullptr, "SmartHomeIcons/" + iconName, image);
  }
}

void SensorsGroupFilterItem::ShowSign(engine::Texture2D* sign) {
  engine::ui::RawImage* image = _image.Get();
  if (!image || !sign) return;
  // The texture's own size goes along with it: a sign from LookSignTexture is 64 by 64.
  image->SetTexture(engine::Handle<engine::Object>(sign),
                    {static_cast<float>(sign->GetWidth()), static_cast<float>(sign->GetHeight())});
}

void SensorsGroupFilterItem::SetItem(SensorModel::SensorGroupType type, const std::string& iconName, const std::string& title,
                                     const engine::Color& color, bool on, GroupCallback callback) {
  // One callback is set and the other cleared, so a click reports either a group or a type and not
  // both. The type overload does the mirror of this.
  onClick = std::move(callback);
  onClicSensor = nullptr;
  _sensorGroupType = type;
  Show(iconName, title, color, on);
}

void SensorsGroupFilterItem::SetItem(SensorModel::SensorType type, const std::string& iconName, const std::string& title,
                                     const engine::Color& color, bool on, TypeCallback callback) {
  onClicSensor = std::move(callback);
  onClick = nullptr;
  // Kept for the click and for the view, which compares it to avoid listing a type twice.
  _sensorType = type;
  Show(iconName, title, color, on);
}

void SensorsGroupFilterItem::OnClick() {
  // The state flips before the callbacks run, so they receive the new one.
  _isOn = !_isOn;
  // Copied up front, since the object that holds the name may be destroyed during a callback.
  const std::string name = GetSceneObject().GetName();
  // A callback may refill the filter: keep what it needs.
  const engine::Handle<SensorsGroupFilterItem> self(this);
  if (onClick) onClick(name, _sensorGroupType, _isOn);
  // After a callback that destroyed this item, no member may be touched, not even to look at the
  // second callback. The handle is a local and stays valid for the test.
  if (!self.Exists()) return;
  if (onClicSensor) onClicSensor(name, _sensorType, _isOn);
  if (!self.Exists()) return;
  // Quick clicks can arrive within the 0.25 seconds of a fade. The old one is stopped so that two
  // do not write the same alpha.
  if (_tween) _tween->Kill();
  if (engine::ui::CanvasGroup* group = _canvasGroup.Get())
    _tween = engine::tween::Fade(*group, _isOn ? kItemAlphaOn : kItemAlphaOff, kFadeSeconds);
}

void SensorsGroupFilterItem::OnCloned(const engine::CloneMap& map) {
  // The copied handles still point at the template's parts. The map turns them to the matching
  // parts of the clone; without this a clone would change the template's title and picture.
  _image = map.Remap(_image);
  _title = map.Remap(_title);
  _canvasGroup = map.Remap(_canvasGroup);
  _spriteLoader = map.Remap(_spriteLoader);
  // The reference is dropped without Kill, unlike in OnDestroy. The clone begins with no fade of
  // its own.
  _tween.reset();
}

void SensorsGroupFilterItem::OnDestroy() {
  // Stops the fade before the canvas group it writes to goes away with the object.
  if (_tween) _tween->Kill();
  _tween.reset();
}

/* VIEW */

std::vector<SensorsGroupFilterItem*> SensorsGroupFilterView::Items() const {
  // Handles whose item was destroyed elsewhere are left out, so the result can be shorter than
  // _groups; the order is kept.
  std::vector<SensorsGroupFilterItem*> out;
  for (const auto& h : _groups)
    if (SensorsGroupFilterItem* item = h.Get()) out.push_back(item);
  return out;
}

void SensorsGroupFilterView::ClearGroups() {
  for (const auto& h : _groups)
    if (SensorsGroupFilterItem* item = h.Get()) engine::Object::DestroyImmediate(&item->GetSceneObject());
  _groups.clear();
}

SensorsGroupFilterItem* SensorsGroupFilterView::MakeItem() {
  // Adds one more item at the next free place and returns it blank; the caller fills it with
  // SetItem. Null means that the template or the container is missing, and nothing has been
  // created then.
  const SensorsGroupFilterItem* prefab = SensorsFilterItemPrefab.Get();
  engine::Transform* parent = _container.Get();
  if (!prefab || !parent) {
    engine::Log::Error("SensorsGroupFilterView: no item template or container");
    return nullptr;
  }
  engine::SceneObject* copy = engine::SceneObject::Instantiate(prefab->GetSceneObject(), parent);
  // The template is inactive, so its copy has to be switched on.
  copy->SetActive(true);
  // Two columns, row after row.
  if (auto* rect = engine::ui::RectTransform::Of(*copy)) {
    // The index of the new item, read before it joins the list. With the template's 154 by 34,
    // item 3 goes to column 1 and row 1: x = 1 * 162 and y = -1 * 40. Two columns take 162 + 154 =
    // 316, the container's width.
    const std::size_t i = _groups.size();
    const engine::Vector2 size = rect->GetSizeDelta();
    rect->SetAnchoredPosition({static_cast<float>(i % 2) * (size.x + 8), -static_cast<float>(i / 2) * (size.y + 6)});
  }
  auto* item = copy->GetComponent<SensorsGroupFilterItem>();
  const engine::Handle<SensorsGroupFilterItem> held(item);
  if (auto* button = copy->GetComponent<engine::ui::Button>())
    button->onClick.AddListener([held] {
      if (SensorsGroupFilterItem* i = held.Get()) i->OnClick();
    });
  // The count of entries sets the next item's place, so an item has to be entered before another
  // one is made.
  _groups.emplace_back(item);
  return item;
}

void SensorsGroupFilterView::FillGroups(const std::vector<SensorGroup*>& groups,
                                        SensorsGroupFilterItem::GroupCallback callback) {
  // Items of the other mode cannot be mixed in, so they are cleared. In the same mode they stay,
  // which is how the switched states survive a refill.
  if (_filter != CurrentFilter::Groups) ClearGroups();
  _filter = CurrentFilter::Groups;
  for (SensorGroup* group : groups) {
    // Null entries and groups that have a name are passed over; what remains is identified by its
    // type.
    if (!group || !group->sensorGroupName.empty()) continue;
    // Taken anew in each round, so an item added a moment ago also counts and a type repeated in
    // the input gets one item.
    const auto items = Items();
    if (std::any_of(items.begin(), items.end(),
                    [group](const SensorsGroupFilterItem* i) { return i->SensorGroupType() == group->sensorGroupType; }))
      continue;
    SensorsGroupFilterItem* item = MakeItem();
    // A missing template or container would fail for the following groups too, so the filling ends
    // here.
    if (!item) return;
    // New items start switched on, and each gets its own copy of the callback.
    item->SetItem(group->sensorGroupType, group->sensorGroupIcon, group->sensorGroupTitle, group->color.ToColor(), true,
                  callback);
    // OnClick passes this object's name to the callback. It is empty here, so the controller
    // switches the group by its type.
    item->GetSceneObject().SetName(group->sensorGroupName);
  }
}

void SensorsGroupFilterView::FillGroups(const std::vector<SensorModel::BaseSensor*>& models,
                                        SensorsGroupFilterItem::TypeCallback callback) {
  // The same refill rules as for groups, with the device type as the key.
  if (_filter != CurrentFilter::SensorsType) ClearGroups();
  _filter = CurrentFilter::SensorsType;
  for (SensorModel::BaseSensor* model : models) {
    if (!model) continue;
    const SensorType type = model->GetSensorType();
    const auto items = Items();
    if (std::any_of(items.begin(), items.end(), [type](const SensorsGroupFilterItem* i) { return i->SensorType() == type; }))
      continue;
    SensorsGroupFilterItem* item = MakeItem();
    if (!item) return;
    // The model's icon by its name: the item adds the icons' folder itself. A model without one
    // shows the sign its badges show.
    item->SetItem(type, model->iconName, SensorTypeName(type), model->activeBackgroundColor, true, callback);
    // Done after SetItem, which loads nothing for an empty icon name. A look without a sign gives
    // null, and ShowSign then leaves the image alone.
    if (model->iconName.empty()) item->ShowSign(LookSignTexture(model->lookId));
  }
}

/* CONTROLLER */

SensorsManager* SensorsGroupFilterController::Manager() const {
  // The manager set at building time comes first, and the global instance steps in when that one
  // is unset or destroyed. The result can still be null, so callers check it.
  return _sensorsManager.Get() ? _sensorsManager.Get() : SensorsManager::inst();
}

void SensorsGroupFilterController::FillSensorsFilterGroups() {
  SensorsManager* manager = Manager();
  SensorsGroupFilterView* view = _sensorsFilterView.Get();
  if (!view) return;
  std::vector<SensorGroup*> groups;
  // Without a manager the list stays empty, but the view is still called, so it changes mode and
  // clears items of the other kind.
  if (manager)
    for (SensorModel::BaseSensor* model : PlacedModels(*manager)) {
      const SensorGroupType type = model->sensorGroup.sensorGroupType;
      // The first device met stands for its group type: three devices of types A, A and B give two
      // entries. The scan is quadratic, which matters little with so few types.
      if (std::none_of(groups.begin(), groups.end(), [type](const SensorGroup* g) { return g->sensorGroupType == type; }))
        groups.push_back(&model->sensorGroup);
    }
  // Each representative group takes its entry's title, icon and colour.
  for (SensorGroup* group : groups) {
    // A group is looked up by its name if it has one, otherwise by its type.
    const SensorGroup* entry = group->sensorGroupName.empty()
                                   ? SensorsGroupFilterConfig.GetSensorGroupByType(group->sensorGroupType)
                                   : SensorsGroupFilterConfig.GetSensorGroupByName(group->sensorGroupName);
    // Without a matching entry the group keeps the title, icon and colour that came with the
    // model.
    if (!entry) continue;
    group->sensorGroupTitle = entry->sensorGroupTitle;
    group->sensorGroupIcon = entry->sensorGroupIcon;
    group->color = entry->color;
  }
  // The view's items store this callback, so it holds a handle and not the bare pointer.
  const engine::Handle<SensorsGroupFilterController> self(this);
  view->FillGroups(groups, [self](const std::string& name, SensorGroupType type, bool on) {
    if (SensorsGroupFilterController* c = self.Get()) c->SwtichGroup(name, type, on);
  });
}

void SensorsGroupFilterController::FillSensorsFilterGroupsBySensorType() {
  SensorsManager* manager = Manager();
  SensorsGroupFilterView* view = _sensorsFilterView.Get();
  if (!view) return;
  std::vector<SensorModel::BaseSensor*> models;
  if (manager)
    for (SensorModel::BaseSensor* model : PlacedModels(*manager)) {
      const SensorType type = model->GetSensorType();
      // One model per type is enough, since the item takes its icon, colour and look from the
      // first device of that type.
      if (std::none_of(models.begin(), models.end(), [type](SensorModel::BaseSensor* m) { return m->GetSensorType() == type; }))
        models.push_back(model);
    }
  // The type enumeration in the callback's signature selects the SwtichGroup overload that
  // switches by device type.
  const engine::Handle<SensorsGroupFilterController> self(this);
  view->FillGroups(models, [self](const std::string& name, SensorType type, bool on) {
    if (SensorsGroupFilterController* c = self.Get()) c->SwtichGroup(name, type, on);
  });
}

void SensorsGroupFilterController::SwtichGroup(const std::string&, SensorType type, bool on) {
  // The name is ignored: an item of this mode is identified by its type alone.
  if (SensorsManager* manager = Manager()) manager->SetActiveSensorsViewGroupByType(type, on);
}

void SensorsGroupFilterController::SwtichGroup(const std::string& name, SensorGroupType type, bool on) {
  if (on)
    TurnOnGroup(name, type);
  else
    TurnOffGroup(name, type);
}

void SensorsGroupFilterController::TurnOnGroup(const std::string& name, SensorGroupType type) {
  SensorsManager* manager = Manager();
  if (!manager) return;
  // The manager has two overloads, by type and by name. An empty name cannot identify a group, so
  // the type is used then. TurnOffGroup follows the same rule, and the two must stay in step.
  if (name.empty())
    manager->SetActiveSensorsViewGroup(type, true);
  else
    manager->SetActiveSensorsViewGroup(name, true);
}

void SensorsGroupFilterController::TurnOffGroup(const std::string& name, SensorGroupType type) {
  SensorsManager* manager = Manager();
  if (!manager) return;
  if (name.empty())
    manager->SetActiveSensorsViewGroup(type, false);
  else
    manager->SetActiveSensorsViewGroup(name, false);
}

/* PANEL */

void SensorsPanel::SwitchPanel(bool on) {
  // Showing goes through ShowPanel and so through its checks; hiding acts directly.
  if (on)
    ShowPanel();
  else
    Hide();
}

void SensorsPanel::ShowPanel() {
  // With the smart home switched off the request is dropped silently and the panel stays as it
  // was.
  if (!SensorsViewManager::SmartHome()) return;
  // Where a manager of the right slot exists, it is given the panel to show; without one the panel
  // shows itself.
  if (RightPanelManager* slot = RightPanelManager::inst())
    slot->ShowCurrentPanel(this);
  else
    Show();
}

void SensorsPanel::Show() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) {
    // The panel is built inactive, so it is switched on before its animation is started.
    GetSceneObject().SetActive(true);
    animation->Show();
  } else {
    GetSceneObject().SetActive(true);
  }
  // The type is written with its namespace because the member of the same name hides it inside
  // this class.
  if (DuduverudIzeriv::ToggleButton* toggle = ToggleButton.Get()) toggle->SetActive(true);
  // The filter lists what is placed now; items already there keep their states.
  OnSelectFilter();
}

void SensorsPanel::Hide() {
  if (ShowHideAnimation* animation = showHideAnimation.Get())
    animation->Hide();
  else
    GetSceneObject().SetActive(false);
  if (DuduverudIzeriv::ToggleButton* toggle = ToggleButton.Get()) toggle->SetActive(false);
}

void SensorsPanel::ShowHide() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) {
    if (animation->IsShown())
      animation->Hide();
    else
      animation->Show();
  } else {
    GetSceneObject().SetActive(!GetSceneObject().ActiveSelf());
  }
}

std::string SensorsPanel::GetPanelName() { return GetSceneObject().GetName(); }

// PanelRect finds the rectangle from the panel itself, so none is stored here.
engine::ui::RectTransform* SensorsPanel::GetRectTransform() { return PanelRect(*this); }

void SensorsPanel::OnSelectFilter() {
  SensorsGroupFilterController* filter = _sensorsGroupFilterController.Get();
  const engine::ui::Dropdown* dropdown = _filterDropdown.Get();
  if (!filter) return;
  // The numbers follow the order of the options in BuildSensorsPanel: 0 for groups, 1 for types.
  // Without a dropdown the groups are listed. An option added there needs its own branch here, as
  // other values do nothing.
  const int entry = dropdown ? dropdown->GetValue() : 0;
  if (entry == 0) filter->FillSensorsFilterGroups();
  if (entry == 1) filter->FillSensorsFilterGroupsBySensorType();
}

void SensorsPanel::OnExportClicked() {
  // The action is bound from outside and may be empty. Calling an empty function would throw, so a
  // click then leaves a log entry. The two handlers below work the same way.
  if (exportAction)
    exportAction();
  else
    engine::Log::Info("SensorsPanel: the equipment export is not bound");
}

void SensorsPanel::OnExportServerClicked() {
  if (exportServerAction)
    exportServerAction();
  else
    engine::Log::Info("SensorsPanel: sending the equipment configuration is not bound");
}

void SensorsPanel::OnCompileClicked() {
  if (compileAction)
    compileAction();
  else
    engine::Log::Info("SensorsPanel: the equipment compilation is not bound");
}

void SensorsPanel::SetButtonsFlags(bool exportData, bool exportConfig, bool compilation) {
  // The flags are independent of one another, and a button that no longer exists is skipped. The
  // positions are fixed, so hiding one button does not move the rest.
  if (engine::SceneObject* o = ExportSensorsButton.Get()) o->SetActive(exportData);
  if (engine::SceneObject* o = ExportSensorsServerButton.Get()) o->SetActive(exportConfig);
  if (engine::SceneObject* o = CompilationButton.Get()) o->SetActive(compilation);
}

void SensorsPanel::SetGroupsConfig(const std::string& configText) {
  SensorsGroupFilterController* filter = _sensorsGroupFilterController.Get();
  if (!filter) return;
  // The text is read into a local object, so a broken one leaves the controller's present
  // configuration in force.
  SensorsGroupFilterConfig config;
  try {
    config.FromJson(configText);
  } catch (const engine::JsonError& e) {
    engine::Log::Error(std::string("[SmartHome] The sensor groups configuration is broken: ") + e.what());
    return;
  }
  filter->SensorsGroupFilterConfig = std::move(config);
  // The group items made already take their entries' looks; their states stay.
  SensorsGroupFilterView* view = filter->_sensorsFilterView.Get();
  // Items listed by device type do not draw on this configuration, so nothing on screen changes in
  // that mode. A later switch to groups reads the new entries.
  if (!view || view->_filter != SensorsGroupFilterView::CurrentFilter::Groups) return;
  for (SensorsGroupFilterItem* item : view->Items())
    if (const SensorGroup* entry = filter->SensorsGroupFilterConfig.GetSensorGroupByType(item->SensorGroupType()))
      item->SetLook(entry->sensorGroupIcon, entry->sensorGroupTitle, entry->color.ToColor());
}

/* BUILDING */

namespace {

const engine::Color kPanel(1, 1, 1, 1), kInk(0.12f, 0.12f, 0.14f, 1), kItem(0.95f, 0.96f, 0.98f, 1);

engine::ui::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text, engine::Vector2 at,
                        engine::Vector2 size, int fontSize) {
  auto* label = form::Block(parent, name, at, size).AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(kInk);
  // The text lets pointer hits through, which matters for an item's title: it lies over the item's
  // button.
  label->SetRaycastTarget(false);
  return *label;
}

engine::SceneObject& PanelButton(engine::SceneObject& parent, const char* name, const char* label, engine::Vector2 at,
                                 float width, std::function<void()> onClick) {
  // Positions are given from the panel's top left corner with y downwards, while the anchored
  // position grows upwards, so y is negated: {12, 50} becomes (12, -50).
  engine::SceneObject& button = CreateLabelledButton(parent, label, {at.x, -at.y}, {0, 1});
  button.SetName(name);
  if (auto* rect = engine::ui::RectTransform::Of(button)) {
    // With the pivot in the top left corner, the position names that corner whatever the button's
    // width is.
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({at.x, -at.y});
    rect->SetSizeDelta({width, 32});
  }
  button.AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(onClick));
  return button;
}

}  // namespace

SensorsPanel& BuildSensorsPanel(SensorsManager* sensors, SensorsGroupFilterConfig config) {
  // The finished panel is returned inactive, on a canvas of its own. A null sensors pointer is
  // allowed, as the controller then falls back to the global manager.
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("SensorsPanelCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(2);
  auto* canvasRect = engine::ui::RectTransform::Of(canvasObject);
  canvasRect->SetAnchorMin({0, 0});
  canvasRect->SetAnchorMax({1, 1});
  canvasRect->SetSizeDelta({0, 0});
  engine::SceneObject& panelObject = engine::ui::CreateUIObject("SensorsPanel", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(panelObject);
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({1, 0.5f});
  // The panel stretches over the canvas height, so this is a difference. With a margin of 20, say,
  // it is the canvas height less 120, and the shift below is 10 - 50 = -40: the panel then runs
  // from 20 above the bottom to 100 under the top.
  rect->SetSizeDelta({340, -(100 + kRightSlotBottomMargin)});
  rect->SetAnchoredPosition({-8, kRightSlotBottomMargin / 2 - 50});
  // Its top 100 under the top edge, and under the company's logo while it shows.
  auto* placement = panelObject.AddComponent<RightSlotPlacement>();
  placement->minimumTop = 100;
  placement->bottomMargin = kRightSlotBottomMargin;
  panelObject.AddComponent<engine::ui::Image>()->SetColor(kPanel);
  auto* panel = panelObject.AddComponent<SensorsPanel>();
  const engine::Handle<SensorsPanel> self(panel);
  // Wraps a parameterless method into a listener that first checks that the panel still exists.
  auto call = [self](void (SensorsPanel::*op)()) {
    return [self, op] {
      if (SensorsPanel* p = self.Get()) (p->*op)();
    };
  };

  Label(panelObject, "Title", "Датчики", {16, 10}, {200, 32}, 20);
  PanelButton(panelObject, "CloseSensorsPanel", "Закрыть", {238, 10}, 90, [self] {
    if (SensorsPanel* p = self.Get()) p->SwitchPanel(false);
  });
  // The equipment buttons, shown by the company's flags.
  panel->ExportSensorsButton = &PanelButton(panelObject, "ExportSensorsButton", "Экспорт", {12, 50}, 100,
                                            call(&SensorsPanel::OnExportClicked));
  panel->ExportSensorsServerButton = &PanelButton(panelObject, "ExportSensorsServerButton", "На сервер", {120, 50}, 100,
                                                  call(&SensorsPanel::OnExportServerClicked));
  panel->CompilationButton = &PanelButton(panelObject, "CompilationButton", "Подбор", {228, 50}, 100,
                                          call(&SensorsPanel::OnCompileClicked));
  // Hidden from the start, until a later call turns on the ones that are wanted.
  panel->SetButtonsFlags(false, false, false);

  // The filter: its mode, then its items in two columns.
  Label(panelObject, "FilterTitle", "Показать", {16, 92}, {90, 30}, 15);
  engine::SceneObject& dropdownObject = form::Block(panelObject, "SensorsFilterDropdown", {110, 92}, {218, 30});
  dropdownObject.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.93f, 0.93f, 0.93f, 1));
  engine::SceneObject& caption = engine::ui::CreateUIObject("Label", &dropdownObject.GetTransform());
  auto* captionRect = engine::ui::RectTransform::Of(caption);
  captionRect->SetAnchorMin({0, 0});
  captionRect->SetAnchorMax({1, 1});
  captionRect->SetSizeDelta({-16, 0});
  auto* captionText = caption.AddComponent<engine::ui::Text>();
  captionText->fontSize = 15;
  captionText->alignment = engine::ui::TextAnchor::MiddleLeft;
  captionText->SetColor(kInk);
  captionText->SetRaycastTarget(false);
  auto* dropdown = dropdownObject.AddComponent<engine::ui::Dropdown>();
  // The caption is attached before the options and the refresh, so that the first option's text
  // has somewhere to appear.
  dropdown->captionText = captionText;
  dropdown->AddOptions({"По группам", "По типам"});
  // Sets the value without raising the event: the controller does not exist yet, and the first
  // filling is left to Show.
  dropdown->SetValueWithoutNotify(0);
  dropdown->RefreshShownValue();
  dropdown->onValueChanged.AddListener([self](int) {
    if (SensorsPanel* p = self.Get()) p->OnSelectFilter();
  });
  panel->_filterDropdown = dropdown;

  // The items' area ends at 130 + 160 = 290, above the scenario area that begins at 300. Four rows
  // take 4 * 34 + 3 * 6 = 154.
  engine::SceneObject& container = form::Block(panelObject, "SensorsFilterItems", {12, 130}, {316, 160});
  auto* view = panelObject.AddComponent<SensorsGroupFilterView>();
  view->_container = &container.GetTransform();
  // The item template, kept inactive.
  engine::SceneObject& itemObject = form::Block(panelObject, "SensorsGroupFilterItem", {0, 0}, {154, 34});
  itemObject.AddComponent<engine::ui::Image>()->SetColor(kItem);
  auto* item = itemObject.AddComponent<SensorsGroupFilterItem>();
  // The parts the item refers to belong to the template's own tree, so that cloning can remap them
  // to the copy's parts in OnCloned.
  item->_canvasGroup = itemObject.AddComponent<engine::ui::CanvasGroup>();
  engine::SceneObject& icon = form::Block(itemObject, "Icon", {5, 5}, {24, 24});
  item->_image = icon.AddComponent<engine::ui::RawImage>();
  item->_image->SetRaycastTarget(false);
  item->_spriteLoader = icon.AddComponent<ItemSpriteLoader>();
  item->_title = &Label(itemObject, "Title", "", {36, 0}, {114, 34}, 14);
  // No listener is added here. MakeItem looks this button up on the copy and binds it to the
  // copy's own item.
  itemObject.AddComponent<engine::ui::Button>();
  itemObject.SetActive(false);
  view->SensorsFilterItemPrefab = item;

  auto* filter = panelObject.AddComponent<SensorsGroupFilterController>();
  // The configuration was passed by value and is moved in; it must not be read after this.
  filter->SensorsGroupFilterConfig = std::move(config);
  filter->_sensorsManager = sensors;
  filter->_sensorsFilterView = view;
  panel->_sensorsGroupFilterController = filter;

  // The scenario list's place under the filter.
  panel->scenariosArea = &form::Block(panelObject, "ScenariosArea", {0, 300}, {340, 0});
  // The anchors are reset to the left edge over the full height, so the block's zero height is
  // replaced: the area is 340 wide and runs from 8 above the panel's bottom to 300 under its top.
  if (auto* area = engine::ui::RectTransform::Of(*panel->scenariosArea)) {
    area->SetAnchorMin({0, 0});
    area->SetAnchorMax({0, 1});
    area->SetOffsetMin({0, 8});
    area->SetOffsetMax({340, -300});
  }
  // Switched off once everything is wired; Show turns the panel on and fills the filter.
  panelObject.SetActive(false);
  return *panel;
}

}  // namespace DuduverudIzeriv
