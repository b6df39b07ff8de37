#pragma once
// StateButton: steps through its states on each click; each state has a text, colour, icon,
// action and optional toast. A right click opens a StateButtonsPanel with one tab per state.
// StateButtonsPanel builds those tabs once. Lifecycle: OnEnable (optional panel build); clicks.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "ui/toolkit/TabWithIndicator.h"
#include "ui/toolkit/TabWithIndicatorManager.h"

namespace DuduverudIzeriv {

struct StateButtonDescription {
  std::string text;                   // empty keeps the previous label
  engine::Color color{0, 0, 0, 0};    // alpha 0 keeps the previous colour
  std::shared_ptr<engine::ui::Sprite> sprite;
  engine::ui::UIEvent<> onSelect;
  std::string activateMessage;        // shown as a toast when chosen
};

class StateButtonsPanel;

class StateButton : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  engine::Handle<engine::ui::Image> targetImage;
  engine::Handle<engine::ui::Text> targetText;
  bool invokeCurrentStateThenNext = false;
  std::vector<std::shared_ptr<StateButtonDescription>> states;
  engine::Handle<StateButtonsPanel> stateButtonsPanel;
  bool initStateButtonsPanelAtStart = false;
  engine::ui::UIEvent<> onClick;

  int CurrentStateIndex() const { return _currentStateIndex; }
  const StateButtonDescription* CurrentState() const { return _currentState.get(); }
  void SetState(int index, bool invokeMessage);
  void SetState(int index, bool invokeMessage, bool showToastMessage);
  // Shown without its action or toast.
  void SetVisiualState(int index);
  void NextState();
  void InvokeCurrentStateThenNext();
  void OnClick();
  // Empty outside the list.
  std::string GetStateText(int stateIndex) const;
  void SetInteractable(bool interactable);
  void InsertState(int index, std::shared_ptr<StateButtonDescription> state);
  void RemoveState(int index);
  void InitStateButtonsPanel();
  void ToggleStateButtonsPanel();

  void OnPointerClick(engine::ui::PointerEventData& data) override;

 protected:
  void OnEnable() override;

 private:
  std::shared_ptr<StateButtonDescription> _currentState;
  int _currentStateIndex = 0;
  bool _interactable = true;
};

class StateButtonsPanel : public engine::Component {
 public:
  engine::Handle<TabWithIndicatorManager> buttonsManager;
  engine::Handle<TabWithIndicator> buttonTemplate;
  engine::Handle<engine::Transform> container;
  std::vector<engine::Handle<TabWithIndicator>> buttons;
  engine::ui::UIEvent<> onSelect;
  bool created = false;

  // Once per panel: one tab per state, then the panel hides.
  void CreateButtons(StateButton* stateButton);
  void AddButton(std::shared_ptr<engine::ui::Sprite> texture, const std::string& text, int index,
                 StateButton* stateButton);
  void Toggle(int index);
  // When shown, the tab at `currentIndex` becomes current without its click action.
  void SetActive(bool active, int currentIndex);
  void OnClick() { onSelect.Invoke(); }
};

}  // namespace DuduverudIzeriv
