/*
 * A button that steps through a list of states, where choosing one can run its action and applies
 * its colour, sprite and text. Clicks and panel tabs both end in SetState, which keeps the current
 * index and description. A right click toggles the optional panel; other clicks advance the state
 * while the button is interactable. The panel is built once with a tab per state, and a tab's
 * index is the index passed back to SetState.
 */
#include "ui/toolkit/StateButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogManager.h"

namespace DuduverudIzeriv {

void StateButton::SetState(int index, bool invokeMessage) { SetState(index, invokeMessage, true); }

void StateButton::SetState(int index, bool invokeMessage, bool showToastMessage) {
  // An index outside the list is ignored and the current state stays.
  if (index < 0 || index >= static_cast<int>(states.size())) return;
  _currentStateIndex = index;
  _currentState = states[static_cast<std::size_t>(index)];
  // The local pointer keeps the description alive while onSelect runs, even if a listener edits
  // states or selects another one.
  std::shared_ptr<StateButtonDescription> state = _currentState;
  if (invokeMessage) {
    state->onSelect.Invoke();
    if (!state->activateMessage.empty() && showToastMessage) engine::ui::DialogManager::ShowToast(state->activateMessage);
  }
  if (engine::ui::Image* icon = targetImage.Get()) {
    // Unset parts of a description leave the look alone: a colour with alpha 0, a null sprite or
    // an empty text changes nothing.
    if (state->color.a != 0) icon->SetColor(state->color);
    if (state->sprite) icon->SetSprite(state->sprite);
  }
  if (engine::ui::Text* label = targetText.Get()) {
    if (!state->text.empty()) label->SetText(state->text);
    if (state->color.a != 0) label->SetColor(state->color);
  }
}

void StateButton::SetVisiualState(int index) { SetState(index, false, false); }

void StateButton::NextState() {
  if (states.empty()) return;
  // Wraps at the end: with three states, 2 is followed by 0.
  const int next = _currentStateIndex + 1 >= static_cast<int>(states.size()) ? 0 : _currentStateIndex + 1;
  SetState(next, true);
}

// Runs the action of the state on display, then shows the following one without its action or
// toast. With three states at index 1, state 1's onSelect runs and the button then shows state 2,
// whose action waits for the next click.
void StateButton::InvokeCurrentStateThenNext() {
  if (states.empty()) return;
  SetState(_currentStateIndex, true);
  // Read after the action has run, so a listener that selected another state moves the starting
  // point.
  const int next = _currentStateIndex + 1 >= static_cast<int>(states.size()) ? 0 : _currentStateIndex + 1;
  SetState(next, false, false);
}

void StateButton::OnClick() {
  if (invokeCurrentStateThenNext)
    InvokeCurrentStateThenNext();
  else
    NextState();
  // Raised after the state has changed, so listeners see the new one.
  onClick.Invoke();
}

std::string StateButton::GetStateText(int stateIndex) const {
  if (stateIndex < 0 || stateIndex >= static_cast<int>(states.size())) return "";
  return states[static_cast<std::size_t>(stateIndex)]->text;
}

void StateButton::SetInteractable(bool interactable) {
  // The flag is checked in OnPointerClick; calls to OnClick or SetState from code go through
  // regardless.
  _interactable = interactable;
  const float alpha = interactable ? 1.0f : 0.5f;
  if (engine::ui::Image* icon = targetImage.Get()) {
    engine::Color c = icon->GetColor();
    c.a = alpha;
    icon->SetColor(c);
  }
  if (engine::ui::Text* label = targetText.Get()) {
    engine::Color c = label->GetColor();
    c.a = alpha;
    label->SetColor(c);
  }
}

void StateButton::InsertState(int index, std::shared_ptr<StateButtonDescription> state) {
  // An index equal to the list's size is allowed and appends.
  if (index < 0 || index > static_cast<int>(states.size())) return;
  states.insert(states.begin() + index, std::move(state));
}

void StateButton::RemoveState(int index) {
  if (index < 0 || index >= static_cast<int>(states.size())) return;
  states.erase(states.begin() + index);
}

void StateButton::InitStateButtonsPanel() {
  if (StateButtonsPanel* panel = stateButtonsPanel.Get()) panel->CreateButtons(this);
}

void StateButton::ToggleStateButtonsPanel() {
  if (StateButtonsPanel* panel = stateButtonsPanel.Get()) panel->Toggle(_currentStateIndex);
}

void StateButton::OnEnable() {
  // Runs each time the button is enabled; the panel's created flag makes repeats harmless.
  if (initStateButtonsPanelAtStart) InitStateButtonsPanel();
}

void StateButton::OnPointerClick(engine::ui::PointerEventData& data) {
  // Handled before the interactable check, so the panel can be opened on a disabled button too.
  if (data.pointerId == engine::ui::kRightPointerId) {
    ToggleStateButtonsPanel();
    return;
  }
  if (_interactable) OnClick();
}

void StateButtonsPanel::CreateButtons(StateButton* stateButton) {
  // Builds once, for the first button that asks. The states must be filled in by then, since ones
  // added later get no tab.
  if (created || !stateButton) return;
  created = true;
  for (std::size_t i = 0; i < stateButton->states.size(); ++i) {
    const auto& state = stateButton->states[i];
    AddButton(state->sprite, state->text, static_cast<int>(i), stateButton);
  }
  // The panel starts closed; Toggle opens it.
  GetSceneObject().SetActive(false);
}

void StateButtonsPanel::AddButton(std::shared_ptr<engine::ui::Sprite> texture, const std::string& text, int index,
                                  StateButton* stateButton) {
  TabWithIndicator* original = buttonTemplate.Get();
  // Without a template no tabs are made, and buttons stays empty.
  if (!original) return;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(original->GetSceneObject(), container.Get());
  // The template may be kept inactive in the scene, so the copy is switched on explicitly.
  copy->SetActive(true);
  auto* tab = copy->GetComponent<TabWithIndicator>();
  tab->manager = buttonsManager;
  tab->SetSprite(std::move(texture));
  if (engine::ui::Text* label = tab->description.Get()) label->SetText(text);
  // The tab holds a handle because the panel may outlive the button. A pick runs the state's
  // action and toast, as a click does.
  tab->onClick.AddListener([button = engine::Handle<StateButton>(stateButton), index] {
    if (StateButton* b = button.Get()) b->SetState(index, true);
  });
  buttons.emplace_back(tab);
}

void StateButtonsPanel::Toggle(int index) { SetActive(!GetSceneObject().ActiveSelf(), index); }

void StateButtonsPanel::SetActive(bool active, int currentIndex) {
  GetSceneObject().SetActive(active);
  // The current tab is marked on opening alone; an index without a tab still opens the panel.
  if (!active || currentIndex < 0 || currentIndex >= static_cast<int>(buttons.size())) return;
  if (TabWithIndicator* tab = buttons[static_cast<std::size_t>(currentIndex)].Get()) tab->SetActive();
}

}  // namespace DuduverudIzeriv
