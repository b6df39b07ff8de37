#pragma once
// Plan attributes: the company's configuration of attributes and their possible values
// (PlanAttributesManager, the IPlanAttributesFile the content loader fills), the menu of check
// boxes (PlanAttributesMenu, one PlanAttributeView block per attribute, one PlanAttributeItem row
// per value), the editor side that tags the open plan (PlanAttributesController) and the browser
// side that filters the projects list by a selection (PlanAttributesFilter).
// Lifecycle: menu OnEnable (onShow); controller and filter OnStart.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/IContentReceivers.h"
#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scene/records/PlanAttributes.h"

namespace DuduverudIzeriv {

class RoomsListPanel;

using AttributeValues = std::map<std::string, std::vector<std::string>>;
using AttributesCallback = std::function<void(const std::string& title, const std::vector<std::string>& values)>;

class PlanAttributesManager : public MonoSingleton<PlanAttributesManager>, public IPlanAttributesFile {
 public:
  std::string configName;  // the configuration's file name on the content server; empty: none
  std::vector<Serialization::PlanAttribute> attributes;
  std::string json;

  std::string ConfigName() const override { return configName; }
  // An empty text is logged and changes nothing; an unreadable one too.
  void ParceFromJson(const std::string& text) override;
  void ToJson();
  void TestParceFromJson() { ParceFromJson(json); }
  AttributeValues Available() const;
};

class PlanAttributeItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Toggle> materialCheckbox;
  engine::Handle<engine::ui::Text> label;
  std::function<void(bool)> onSwitchAction;

  void Init(const std::string& name, bool isOn, std::function<void(bool)> onSwitch);
  void OnSwitch(bool isOn) {
    if (onSwitchAction) onSwitchAction(isOn);
  }
  std::string GetTitle() const { return label.Exists() ? label->GetText() : std::string(); }
  bool GetStatus() const { return materialCheckbox.Exists() && materialCheckbox->GetIsOn(); }

 protected:
  void OnCloned(const engine::CloneMap& map) override {
    materialCheckbox = map.Remap(materialCheckbox);
    label = map.Remap(label);
  }

 private:
  bool bound_ = false;
};

class PlanAttributeView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::SceneObject> paiPrefab;
  engine::Handle<engine::Transform> paiContainer;
  std::vector<engine::Handle<PlanAttributeItem>> pais;
  AttributesCallback onUpdateAttributes;

  void Init(const std::string& name, const std::vector<std::string>& items, const std::vector<std::string>* currentItems,
            AttributesCallback onUpdate);
  PlanAttributeItem* CreatePai(const std::string& item, bool isOn);
  void OnUpdateItems(bool isOn);
  std::vector<std::string> GetActiveItems() const;

 protected:
  void OnCloned(const engine::CloneMap& map) override {
    title = map.Remap(title);
    paiContainer = map.Remap(paiContainer);
  }
};

class PlanAttributesMenu : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> planAttributeViewPrefab;
  engine::Handle<engine::Transform> container;
  engine::Event<> onShow;
  std::vector<engine::Handle<PlanAttributeView>> items;
  AttributesCallback onUpdateAtrributes;

  void Init(const AttributeValues& available, const AttributeValues& current, AttributesCallback onUpdate);
  PlanAttributeView* CreateAttribute(const std::string& title, const std::vector<std::string>& values,
                                     const std::vector<std::string>* currentValues);
  void OnUpdateItems(const std::string& title, const std::vector<std::string>& values) {
    if (onUpdateAtrributes) onUpdateAtrributes(title, values);
  }

  // Places the blocks and rows now when the menu is shown, else as soon as it is (they are made
  // while the menu may still be coming up).
  void RefreshLayout();

 protected:
  void OnEnable() override { onShow.Invoke(); }
};

// Tags the open plan.
class PlanAttributesController : public engine::Component {
 public:
  engine::Handle<PlanAttributesMenu> planAttributesMenu;
  void InitAttributes();
  void OnUpdateAttributes(const std::string& title, const std::vector<std::string>& values);
  void TestSetAttributes1();
  void TestSetAttributes2();

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

// Filters the projects browser by a selection.
class PlanAttributesFilter : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> filterPanel;
  engine::Handle<PlanAttributesMenu> attributesMenu;
  engine::Handle<RoomsListPanel> roomsListPanel;

  Serialization::PlanAttributes& PlanAttributes() { return m_planAttributes; }
  void Show();
  void InitFilter();
  void Hide();
  void OnUpdateAttributes(const std::string& title, const std::vector<std::string>& values);
  void ApplyFilter();
  void ClearFilter();

 protected:
  void OnStart() override;

 private:
  Serialization::PlanAttributes m_planAttributes;
};

}  // namespace DuduverudIzeriv
