#pragma once
// The sensors panel of the right slot: the equipment buttons (export, send to the server,
// compilation; each shown by its company flag), the filter of the device badges by group or by
// device type, and the place of the scenario list under the filter.
//
// SensorsGroupFilterController fills the filter from the placed devices (the groups or types that
// occur among them, in order of first occurrence) and switches badges through the sensors
// manager; SensorsGroupFilterView keeps one SensorsGroupFilterItem per group or type (an icon
// tinted with its colour, a title, alpha 1 when on and 0.5 when off, a fade of 0.25 s on a click).
// Group titles, icons and colours come from SensorsGroupFilterConfig, the "groups" of
// Configs/SmartHome.json in the read-only data folder. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "smarthome/model/SensorModel.h"
#include "smarthome/model/sensors/BaseSensor.h"
#include "ui/panels/IPanel.h"

namespace engine {
class SceneObject;
class Texture2D;
class Transform;
namespace ui {
class CanvasGroup;
class Dropdown;
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class ItemSpriteLoader;
class SensorsManager;
class ShowHideAnimation;
class ToggleButton;

// The group entries of the filter: titles, icon names and colours.
struct SensorsGroupFilterConfig : engine::JsonRecord {
  std::vector<SensorModel::SensorGroup> groups;

  void Fields(engine::JsonFields& f) override { f("groups", groups); }

  // The first entry of that type, or null.
  const SensorModel::SensorGroup* GetSensorGroupByType(SensorModel::SensorGroupType type) const;
  // The first entry of exactly that name, or null.
  const SensorModel::SensorGroup* GetSensorGroupByName(const std::string& name) const;
  std::string ToJson() const;
  // Replaces the groups by those of the text; text that is not a configuration throws
  // engine::JsonError and leaves the groups as they were.
  void FromJson(const std::string& text);
};

// The configuration of the read-only data folder's Configs/SmartHome.json; no groups when the
// file is missing (logged as a warning) or unreadable (logged as an error).
SensorsGroupFilterConfig LoadSensorsGroupFilterConfig();

class SensorsGroupFilterItem : public engine::Component {
 public:
  using GroupCallback = std::function<void(const std::string&, SensorModel::SensorGroupType, bool)>;
  using TypeCallback = std::function<void(const std::string&, SensorModel::SensorType, bool)>;

  engine::Handle<engine::ui::RawImage> _image;
  engine::Handle<engine::ui::Text> _title;
  engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
  engine::Handle<ItemSpriteLoader> _spriteLoader;
  bool _isOn = false;
  engine::tween::TweenPtr _tween;
  GroupCallback onClick;
  TypeCallback onClicSensor;

  SensorModel::SensorGroupType SensorGroupType() const { return _sensorGroupType; }
  SensorModel::SensorType SensorType() const { return _sensorType; }

  void SetItem(SensorModel::SensorGroupType type, const std::string& iconName, const std::string& title,
               const engine::Color& color, bool on, GroupCallback callback);
  void SetItem(SensorModel::SensorType type, const std::string& iconName, const std::string& title,
               const engine::Color& color, bool on, TypeCallback callback);
  void OnClick();
  // Title, icon and colour only: the state and a running fade stay.
  void SetLook(const std::string& iconName, const std::string& title, const engine::Color& color);
  // The picture in place of a loaded icon (a model that names none shows its badges' sign).
  void ShowSign(engine::Texture2D* sign);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void OnDestroy() override;

 private:
  void Show(const std::string& iconName, const std::string& title, const engine::Color& color, bool on);

  SensorModel::SensorGroupType _sensorGroupType = SensorModel::SensorGroupType::None;
  SensorModel::SensorType _sensorType = SensorModel::SensorType::None;
};

class SensorsGroupFilterView : public engine::Component {
 public:
  enum class CurrentFilter { Groups = 0, SensorsType = 1 };

  engine::Handle<SensorsGroupFilterItem> SensorsFilterItemPrefab;
  engine::Handle<engine::Transform> _container;
  std::vector<engine::Handle<SensorsGroupFilterItem>> _groups;
  CurrentFilter _filter = CurrentFilter::Groups;

  void FillGroups(const std::vector<SensorModel::SensorGroup*>& groups, SensorsGroupFilterItem::GroupCallback callback);
  void FillGroups(const std::vector<SensorModel::BaseSensor*>& models, SensorsGroupFilterItem::TypeCallback callback);
  void FillGroups() {}
  // The items shown, in creation order.
  std::vector<SensorsGroupFilterItem*> Items() const;
  // Removes every item.
  void ClearGroups();

 private:
  SensorsGroupFilterItem* MakeItem();
};

class SensorsGroupFilterController : public engine::Component {
 public:
  DuduverudIzeriv::SensorsGroupFilterConfig SensorsGroupFilterConfig;
  engine::Handle<SensorsManager> _sensorsManager;
  engine::Handle<SensorsGroupFilterView> _sensorsFilterView;

  void FillSensorsFilterGroups();
  void FillSensorsFilterGroupsBySensorType();
  void SwtichGroup(const std::string& name, SensorModel::SensorType type, bool on);
  void SwtichGroup(const std::string& name, SensorModel::SensorGroupType type, bool on);
  void TurnOnGroup(const std::string& name, SensorModel::SensorGroupType type);
  void TurnOffGroup(const std::string& name, SensorModel::SensorGroupType type);

 private:
  SensorsManager* Manager() const;
};

class SensorsPanel : public engine::Component, public IPanel {
 public:
  engine::Handle<engine::SceneObject> ExportSensorsButton;
  engine::Handle<engine::SceneObject> ExportSensorsServerButton;
  engine::Handle<engine::SceneObject> CompilationButton;
  engine::Handle<DuduverudIzeriv::ToggleButton> ToggleButton;
  engine::Handle<engine::ui::Dropdown> _filterDropdown;
  engine::Handle<SensorsGroupFilterController> _sensorsGroupFilterController;
  engine::Handle<ShowHideAnimation> showHideAnimation;
  // Where the scenario list is built, under the filter.
  engine::Handle<engine::SceneObject> scenariosArea;

  void SwitchPanel(bool on);
  // Only while the company has the smart home: the right slot makes this panel its current one.
  void ShowPanel();
  void Show() override;
  void Hide() override;
  void ShowHide() override;
  std::string GetPanelName() override;
  engine::ui::RectTransform* GetRectTransform() override;
  void OnSelectFilter();

  // The equipment buttons' actions: their windows belong to the equipment part of the planner,
  // which binds them; until then a click is only logged.
  std::function<void()> exportAction, exportServerAction, compileAction;
  void OnExportClicked();
  void OnExportServerClicked();
  void OnCompileClicked();

  // Shows or hides the three buttons by the company's flags.
  void SetButtonsFlags(bool exportData, bool exportConfig, bool compilation);

  // The filter's group entries from the text of a configuration read later (the content server's
  // copy); a text that is no configuration is logged and changes nothing. Group items made already
  // take the new titles, icons and colours and keep their states.
  void SetGroupsConfig(const std::string& configText);
};

// Builds the panel on a canvas of its own at the right edge, hidden, with its filter (groups
// decorated from `config`) joined to `sensors`; its equipment buttons start hidden.
SensorsPanel& BuildSensorsPanel(SensorsManager* sensors, SensorsGroupFilterConfig config);

}  // namespace DuduverudIzeriv
