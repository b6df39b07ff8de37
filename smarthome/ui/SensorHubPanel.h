#pragma once
// The hub panels. SensorHubPanel is the connection panel of the selected device in the side panel:
// the hub it needs or is attached to (or the controller module it is wired to), the status text
// and light, and the buttons that open the choice of hubs and detach it. HubPanel lists a hub's
// devices, one HubItemPrefab row each, whose remove buttons remove by position. The presenters and
// SensorItemPrefab hold references only. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/panels/ISensorHubPanel.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

namespace SensorModel {
class SensorHub;
}
class HubSensorController;
class SensorController;
class SensorParamController;
enum class SensorConnectionStatus;

class SensorHubPanel : public engine::Component, public ISensorHubPanel {
 public:
  engine::Handle<engine::ui::Text> HubName;
  engine::Handle<engine::ui::Text> StatusMessage;
  engine::Handle<engine::SceneObject> AddHubButton;
  engine::Handle<engine::SceneObject> RemoveHubButton;
  engine::Color activeColor = engine::Color(0.2f, 0.75f, 0.3f, 1);
  engine::Color inactiveColor = engine::Color(0.6f, 0.6f, 0.64f, 1);
  engine::Color disabledColor = engine::Color(0.9f, 0.3f, 0.25f, 1);
  engine::Handle<engine::ui::Image> statusImage;
  engine::Event<> onAddHub;
  engine::Event<> onRemoveHub;
  // The device shown (a SensorController), or none.
  engine::Handle<engine::Component> sensorController;
  SensorController* ShownSensor() const;
  // Shown below the connection for a hub: its devices (the side panel has no sensor menu to list
  // them in).
  engine::Handle<class HubPanel> hubPanel;

  void Show() override;
  void Hide() override;
  void InitHubPanel(engine::Component* sensorController, engine::Component* sensorParamController) override;
  void InitHubPanel(SensorController* device);
  void InitHubPanel(SensorParamController* parameter);
  void SetHubPanel(const std::string& name, const std::string& message, SensorConnectionStatus status);
  void ShowAvailableHubs();
  void OnClickRemove();

 private:
  // Tall enough for the hub's device list, or for the connection alone.
  void FitHeight(bool withList);
  void InitWired(SensorController& device);
  static SensorController* CheckConnectionType(SensorController& device);
};

class HubItemPrefab : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> hubImage;
  engine::Handle<engine::ui::Text> hubName;
  engine::Handle<engine::ui::Button> delButton;

  // The picture is not shown (the row keeps its own); the name loses "(Clone)".
  void Init(const std::shared_ptr<engine::ui::Sprite>& picture, const std::string& name, std::function<void()> close);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

class SensorItemPrefab : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> sensorImage;
  engine::Handle<engine::ui::Text> sensorName;
  engine::Handle<engine::ui::Button> delButton;

  void Init(const std::shared_ptr<engine::ui::Sprite>& picture, const std::string& name);
  void AddListenerToCloseButton(std::function<void()> action) { (void)action; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

class HubPanel : public engine::Component {
 public:
  engine::Handle<HubItemPrefab> hubItemPrefab;
  engine::Handle<engine::ui::Text> sensorsText;
  engine::Handle<engine::ui::Text> hubsText;
  engine::Handle<engine::SceneObject> hubsPanel;
  engine::Handle<engine::SceneObject> sensorsPanel;
  std::vector<engine::Handle<HubItemPrefab>> _hubs;
  std::vector<engine::Handle<HubItemPrefab>> _sesors;

  void SetAttachedSensors(const std::vector<std::string>& names, std::function<void(int)> remove);
  void SetAttachedHubs(const std::vector<std::string>& names, std::function<void()> add, std::function<void()> remove);
  void OnAddHubButton();
  // The hub's devices; a row's remove button takes that device off the hub through the sensors
  // manager (its Hub and the connection panel follow) and the list is rebuilt.
  void ShowHub(HubSensorController* hub);

 private:
  std::function<void()> _onAddHub;
  void Rebuild(std::vector<engine::Handle<HubItemPrefab>>& rows, engine::SceneObject* under,
               const std::vector<std::string>& names, const std::function<std::function<void()>(int)>& action);
};

class SensorHubPanelPresenter : public engine::Component {
 public:
  engine::Handle<DuduverudIzeriv::SensorHubPanel> SensorHubPanel;
  engine::Handle<engine::Component> _sensorController;
  engine::Handle<engine::Component> _hubSensorController;

  void SetHub(HubSensorController* hub, SensorController* device);
  void ShowAvailableHubs() {}
  void RemoveSensorFromHub() {}
};

class HubPanelPresenter : public engine::Component {
 public:
  SensorModel::SensorHub* _hub = nullptr;
  engine::Handle<HubPanel> _hubPanel;

  void Init(SensorModel::SensorHub* hub, HubPanel* panel);
};

class SensorItemController : public engine::Component {};

// Builds the connection panel (with the hub's device list under it) under `parent`, hidden.
SensorHubPanel& BuildSensorHubPanel(engine::SceneObject& parent);

}  // namespace DuduverudIzeriv
