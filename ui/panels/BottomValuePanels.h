#pragma once
// The value panels that the 2D plan editor puts into the bottom panel slot: the selected wall's
// length and thickness (WallPanel), the substrate's scale and rotation (SubstratePanel), one
// titled text (InputValuePanel) and a general panel of up to three tabs of titled numbers
// (CustomValuesPanel with DimentionInput). The first three are reached statically through the
// singleton of their kind.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/MetricsUnits.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plan/PlanWall.h"
#include "ui/panels/SlotPanel.h"
#include "ui/toolkit/SizeValueInput.h"

namespace DuduverudIzeriv {

// The one component of a kind in the world (active or not), remembered while it lives.
template <class T>
class PanelSingleton : public SlotPanel {
 public:
  static T* inst() {
    if (instance_.Exists()) return instance_.Get();
    engine::World* world = engine::World::CurrentOrNull();
    if (world) instance_ = world->template FindObjectOfType<T>(true);
    return instance_.Get();
  }

 protected:
  void OnCreate() override { instance_ = static_cast<T*>(this); }
  static inline engine::Handle<T> instance_;
};

class WallPanel : public PanelSingleton<WallPanel> {
 public:
  engine::Handle<SizeValueInput> length, width;
  engine::Handle<engine::ui::Toggle> leftCornerToggle, rightCornerToggle, centerToggle;
  engine::Handle<engine::ui::Toggle> topAnchorToggle, centerAnchorToggle, bottomAnchorToggle;
  std::function<void(WallLengthAnchor)> onChangeCorner;
  std::function<void(WallNodeAnchor)> onChangeAnchor;

  void SetLength(float val, const engine::Vector2& inputRange, std::function<void(float)> onValueChange,
                 std::function<void(WallLengthAnchor)> corner);
  void SetWidth(float val, const engine::Vector2& inputRange, std::function<void(float)> onValueChange,
                std::function<void(WallNodeAnchor)> anchor);
  void SelectCorner();
  void SelectAnchor();
  WallLengthAnchor SelectedCorner() const;
  WallNodeAnchor SelectedNodeAnchor() const;
  void HidePanel();
  std::string GetPanelName() override { return "WallPanel"; }
};

class SubstratePanel : public PanelSingleton<SubstratePanel> {
 public:
  engine::Handle<SizeValueInput> scale, rotation;
  // The units argument is not used.
  void SetScale(float val, const engine::Vector2& inputRange, std::function<void(float)> onValueChange, Units units);
  void SetRotation(float val, const engine::Vector2& inputRange, std::function<void(float)> onValueChange, Units units);
  void HidePanel();
  std::string GetPanelName() override { return "SubstratePanel"; }
};

class InputValuePanel : public PanelSingleton<InputValuePanel> {
 public:
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::InputField> input;
  std::function<void(const std::string&)> onValueChange;

  void SetValue(const std::string& titleText, const std::string& val, std::function<void(const std::string&)> change);
  void OnValueChange(const std::string& text);
  void HidePanel();
  std::string GetPanelName() override { return "InputValuePanel"; }
  // Binds the input's end of edit (once; also done on the first frame).
  void Bind();

 protected:
  void OnStart() override { Bind(); }

 private:
  bool bound_ = false;
};

// One titled number of a custom values group.
struct CustomValue {
  std::string title;
  std::function<void(float)> onChangeValue;
  Units units = Units::Meter;
  float currentValue = 0;
  engine::Vector2 range;
};

// One tab of the custom values panel; an axis without a callback leaves an empty place.
struct CustomValues {
  std::string title;
  std::vector<std::optional<CustomValue>> values;
};

// A titled numeric text with plus and minus buttons, in metres or centimetres.
class DimentionInput : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::InputField> input;
  engine::Vector2 inputRange;
  engine::Handle<engine::ui::Text> units;
  engine::Handle<engine::SceneObject> addButton, removeButton;
  std::function<void(float)> onValueChange;
  float currentVal = 0;
  float step = 0.1f;  // the buttons step by 0.1 whatever it says

  void SetValue(const std::string& titleText, float val, const engine::Vector2& range, std::function<void(float)> change,
                bool enableInput, Units shownUnits);
  void SetValue(const CustomValue& value);
  void EnableInput(bool enable);
  // Validates the text (a point or a comma is the decimal separator; not a number: 0) and
  // reports it in the shown units.
  void OnValueChange();
  void AddValue();
  void RemoveValue();
  // Binds the input's end of edit (once; also done on the first frame).
  void Bind();

 protected:
  void OnStart() override { Bind(); }

 private:
  void StepBy(float delta);
  bool bound_ = false;
};

class CustomValuesPanel : public SlotPanel {
 public:
  std::vector<engine::Handle<engine::SceneObject>> tabs;
  std::vector<engine::Handle<DimentionInput>> valuePanels;
  std::vector<CustomValues> values;
  int currentTab = 0;

  void ShowPanel();
  void AddValues(const std::string& titleText, const std::vector<std::string>& names, float x, float y, float z,
                 std::function<void(float)> onUpdateX, std::function<void(float)> onUpdateY,
                 std::function<void(float)> onUpdateZ, const engine::Vector2& range, Units shownUnits);
  void InitTabs();
  void SelectFirstTab() { ActivateValues(0); }
  void SelectSecondTab() { ActivateValues(1); }
  void SelectThirdTab() { ActivateValues(2); }
  void ActivateValues(int index);
  std::string GetPanelName() override { return "CustomValuesPanel"; }
};

}  // namespace DuduverudIzeriv
