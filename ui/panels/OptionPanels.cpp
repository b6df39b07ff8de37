/*
 * Turns option records into rows cloned from templates and animates the panels that hold them.
 * CollapsPanel hands each record to InnerPanel, which clones a row, adds its height to openedSize
 * and wires it to the record's action or source button. Show and Hide share opened_ and the
 * running tweens, while OnLateUpdate leaves outsideClick behind for the next ShowHide. Row
 * callbacks hold handles or copies, because they outlive the record they were made from.
 * ExpandAnimationPanel stands apart: it binds its listeners in OnEnable, drops them in OnDisable
 * and tweens only its own height.
 */
#include "ui/panels/OptionPanels.h"

#include "engine/xr/XrPlatform.h"

#include <utility>

#include "editor/RoomTestGUI.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plan/PlanManager.h"
#include "ui/toolkit/StateButton.h"
#include "ui/toolkit/ToggleButton.h"
#include "ui/toolkit/TooltipItem.h"
#include "views/GridManager.h"

namespace DuduverudIzeriv {

/* OPTION */

std::string InnerPanelOption::GetName() const {
  // The result becomes the row object's name and is the key ContainsButton compares, so it decides
  // whether an option counts as already present. An explicit name wins over the source buttons'
  // object names.
  if (!name.empty()) return name;
  if (sourceToggleButton.Exists()) return sourceToggleButton->GetSceneObject().GetName();
  if (sourceStateButton.Exists()) return sourceStateButton->GetSceneObject().GetName();
  return name;
}

std::string InnerPanelOption::GetText() const {
  if (!text.empty()) return text;
  const TooltipItem* tooltip = nullptr;
  if (sourceToggleButton.Exists())
    tooltip = sourceToggleButton->GetSceneObject().GetComponentInChildren<TooltipItem>(true);
  else if (sourceStateButton.Exists())
    tooltip = sourceStateButton->GetSceneObject().GetComponentInChildren<TooltipItem>(true);
  return tooltip ? tooltip->text : text;
}

// Only a toggle button can lend its picture; an option with just a state button yields null, and
// the row then hides its image.
std::shared_ptr<engine::ui::Sprite> InnerPanelOption::GetSprite() const {
  if (sprite) return sprite;
  if (sourceToggleButton.Exists() && sourceToggleButton->target.Exists()) return sourceToggleButton->target->GetSprite();
  return nullptr;
}

bool InnerPanelOption::SourceStateButtonIsOn() const {
  return sourceStateButton.Exists() && sourceStateButton->CurrentStateIndex() == StateButtonOn;
}

ToggleButtonEvent* InnerPanelOption::SourceToggleButtonEvent() const {
  return sourceToggleButton.Exists() ? &sourceToggleButton->toggleEvent : nullptr;
}

void InnerPanelOption::SetStateButton(bool on) const {
  if (!sourceStateButton.Exists()) return;
  // OffState is 1 when the on state is 0, and 0 for any other on state: with StateButtonOn 2,
  // switching off selects state 0.
  sourceStateButton->SetState(on ? StateButtonOn : OffState(), true);
}

std::string InnerPanelOption::GetStateButtonTextOn() const {
  return sourceStateButton.Exists() ? sourceStateButton->GetStateText(StateButtonOn) : std::string();
}

std::string InnerPanelOption::GetStateButtomTextOff() const {
  return sourceStateButton.Exists() ? sourceStateButton->GetStateText(OffState()) : std::string();
}

/* ITEMS */

void InnerPanelItemButton::Init(const std::string& caption, std::shared_ptr<engine::ui::Sprite> sprite,
                                std::function<void()> onClick) {
  if (text.Exists()) text->SetText(caption);
  if (image.Exists()) {
    image->SetSprite(sprite);
    image->GetSceneObject().SetActive(sprite != nullptr);
  }
  if (button.Exists()) {
    // Old listeners go first, so a second Init replaces the click action instead of running both.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(onClick));
  }
}

void InnerPanelItemButton::OnCloned(const engine::CloneMap& map) {
  // A clone's handles still name the template's parts; remapping them to the copies keeps Init
  // from writing into the template.
  button = map.Remap(button);
  text = map.Remap(text);
  image = map.Remap(image);
}

void InnerPanelItemSwitch::OnCloned(const engine::CloneMap& map) {
  toggle = map.Remap(toggle);
  text = map.Remap(text);
}

void InnerPanelItemSwitch::Init(const std::string& on, const std::string& off, bool isOn,
                                std::function<void(bool)> onChange) {
  onText = on;
  offText = off;
  if (text.Exists()) text->SetText(isOn ? onText : offText);
  if (!toggle.Exists()) return;
  // Listeners are cleared and the state set without notification before the new listener is added,
  // so building a row never runs onChange.
  toggle->onValueChanged.RemoveAllListeners();
  toggle->SetIsOnWithoutNotify(isOn);
  const engine::Handle<InnerPanelItemSwitch> self(this);
  // The caption changes before onChange runs. The row is reached through a handle, checked on each
  // change, because the callback may outlive it.
  toggle->onValueChanged.AddListener([self, onChange = std::move(onChange)](bool value) {
    if (self.Exists() && self->text.Exists()) self->text->SetText(value ? self->onText : self->offText);
    if (onChange) onChange(value);
  });
}

bool InnerPanelItemSwitch::IsOn() const { return toggle.Exists() && toggle->GetIsOn(); }

/* INNER PANEL */

void InnerPanel::OnCreate() {
  if (!verticalLayout.Exists() && panel.Exists())
    verticalLayout = panel->GetSceneObject().GetComponentInChildren<engine::ui::VerticalLayoutGroup>(true);
}

void InnerPanel::KillTween() {
  if (tween) tween->Kill();
  tween.reset();
  // `tween` holds just one animation, and Show's fade is not stored in it. Killing by target stops
  // that fade too; otherwise it would work against the fade Hide starts.
  if (panel.Exists()) engine::tween::KillTweensOf(*panel);
  if (canvasGroup.Exists()) engine::tween::KillTweensOf(*canvasGroup);
}

void InnerPanel::Show() {
  KillTween();
  if (!panel.Exists()) return;
  // The object is switched on and its layout rebuilt before the size starts growing. opened_ turns
  // true at once, not at the end of the animation, so a ShowHide in the middle of it closes the
  // panel.
  panel->GetSceneObject().SetActive(true);
  panel->SetAnchoredPosition(anchoredPosition);
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
  tween = engine::tween::SizeDelta(*panel, openedSize, animationDuration);
  if (canvasGroup.Exists()) engine::tween::Fade(*canvasGroup, 1, animationDuration);
  opened_ = true;
}

void InnerPanel::Hide() {
  KillTween();
  // Cleared before the fade ends, so OnLateUpdate ignores further presses while the panel is still
  // visible and fading.
  opened_ = false;
  const engine::Handle<InnerPanel> self(this);
  // Runs when the fade ends, or at once if there is nothing to fade. Resetting the size to
  // closedSize makes the next Show grow from there, and clearing outsideClick lets the next
  // ShowHide open the panel.
  auto finish = [self] {
    if (!self.Exists()) return;
    self->outsideClick = false;
    if (self->panel.Exists()) {
      self->panel->SetSizeDelta(self->closedSize);
      self->panel->GetSceneObject().SetActive(false);
    }
  };
  if (!canvasGroup.Exists() || !panel.Exists() || !panel->GetSceneObject().ActiveInHierarchy()) {
    finish();
    return;
  }
  tween = engine::tween::Fade(*canvasGroup, 0, animationDuration);
  tween->OnComplete(finish);
}

void InnerPanel::ShowHide() {
  // outsideClick stays set only until the fade finishes. With the default 0.25 s, a click arriving
  // 0.1 s after the outside press lands here and the panel stays closed; one arriving after 0.4 s
  // finds the flag cleared and opens it.
  if (outsideClick) {
    // The press that closed the panel was released on its opening button: it stays closed.
    KillTween();
    outsideClick = false;
    opened_ = true;
    Hide();
    return;
  }
  if (opened_)
    Hide();
  else
    Show();
}

void InnerPanel::OnLateUpdate() {
  // Hide clears opened_, so a button held down over several frames closes the panel only once.
  if (!opened_ || !panel.Exists() || !engine::Input::GetMouseButton(0)) return;
  const engine::Vector3 mouse = engine::Input::MousePosition();
  if (panel->ContainsScreenPoint({mouse.x, mouse.y})) return;
  outsideClick = true;
  Hide();
}

float InnerPanel::TemplateHeight(const engine::Handle<engine::SceneObject>& templ) const {
  if (!templ.Exists()) return 0;
  const auto* rect = engine::ui::RectTransform::Of(*templ);
  return rect ? rect->GetSizeDelta().y : 0;
}

engine::SceneObject* InnerPanel::CreateItem(const engine::Handle<engine::SceneObject>& templ, const std::string& name) {
  if (!templ.Exists()) return nullptr;
  // Rows go under contentPanel if it is set, otherwise directly under the panel.
  engine::SceneObject* parent = contentPanel.Exists() ? contentPanel.Get() : (panel.Exists() ? &panel->GetSceneObject() : nullptr);
  engine::SceneObject* item = engine::SceneObject::Instantiate(*templ, parent ? &parent->GetTransform() : nullptr);
  if (!item) return nullptr;
  item->SetName(name);
  // The templates are kept inactive, so their clones have to be switched on.
  item->SetActive(true);
  // The row must be in the list before UpdateOpenedSize runs, since that counts the rows for the
  // spacing. The height added is the template's, not the clone's.
  items.emplace_back(item);
  itemsHeight += TemplateHeight(templ);
  UpdateOpenedSize();
  return item;
}

void InnerPanel::InitButton(const InnerPanelOption& option) {
  engine::SceneObject* item = CreateItem(itemButton, option.GetName());
  if (!item) return;
  auto* view = item->GetComponent<InnerPanelItemButton>();
  if (!view) return;
  const engine::Handle<InnerPanel> self(this);
  std::function<void()> action = option.action;
  const engine::Handle<ToggleButton> source = option.sourceToggleButton;
  // The panel starts closing first, then the option's own action runs, and last the hidden source
  // button's event is raised with true, so its listeners react as to a press. Everything captured
  // is a copy or a handle, as the option may be gone by then.
  view->Init(option.GetText(), option.GetSprite(), [self, action, source] {
    if (self.Exists()) self->Hide();
    if (action) action();
    if (source.Exists()) source->toggleEvent.Invoke(true);
  });
}

void InnerPanel::InitSwitch(const InnerPanelOption& option) {
  engine::SceneObject* item = CreateItem(itemSwitch, option.GetName());
  if (!item) return;
  auto* view = item->GetComponent<InnerPanelItemSwitch>();
  if (!view) return;
  // An option with its own booleanAction starts from its isOn value. Without one the row acts for
  // the source state button: it reads that button's state once, here, and writes each later change
  // back to it.
  if (option.booleanAction) {
    view->Init(option.text, option.text, option.isOn, option.booleanAction);
  } else {
    InnerPanelOption copy = option;
    view->Init(option.GetText(), option.GetText(), option.SourceStateButtonIsOn(),
               [copy](bool on) { copy.SetStateButton(on); });
  }
}

bool InnerPanel::ContainsButton(const std::string& name) const {
  for (const auto& item : items)
    if (item.Exists() && item->GetName() == name) return true;
  return false;
}

void InnerPanel::UpdateOpenedSize() {
  // Three rows of 40 with spacing 5 and vertical padding 20 give 120 + 15 + 20 = 155. Spacing is
  // counted once per row.
  float height = itemsHeight;
  if (verticalLayout.Exists())
    height += verticalLayout->spacing * static_cast<float>(items.size()) + verticalLayout->padding.Vertical();
  openedSize.y = height;
}

/* COLLAPSE PANEL */

void CollapsPanel::OnCreate() {
  if (initAtStart) InitPanelButtons();
}

void CollapsPanel::InitPanelButtons() {
  if (!innerPanel.Exists()) return;
  for (const InnerPanelOption& option : innerPanelOptions) {
    // The item takes the place of the buttons it stands for.
    if (option.sourceToggleButton.Exists()) option.sourceToggleButton->GetSceneObject().SetActive(false);
    // Source buttons are hidden before the duplicate check, so a repeated call hides them again
    // but adds no second row. Of two options with the same name, only the first gets a row.
    if (option.sourceStateButton.Exists()) option.sourceStateButton->GetSceneObject().SetActive(false);
    if (innerPanel->ContainsButton(option.GetName())) continue;
    if (option.isToggle)
      innerPanel->InitSwitch(option);
    else
      innerPanel->InitButton(option);
  }
}

void CollapsPanel::InitPanelButtonsLegacy() {
  if (!innerPanel.Exists()) return;
  const engine::Handle<CollapsPanel> self(this);
  actionsDictionary["Текущий проект"] = [self] {
    if (self.Exists()) self->AddCurrentProjectListener();
  };
  booleanActionsDictionary["Сетка"] = [self](bool on) {
    if (self.Exists()) self->AddGridListener(on);
  };
  booleanActionsDictionary["Подложка"] = [self](bool on) {
    if (self.Exists()) self->AddSubstrateListener(on);
  };
  // Rows follow the map's key order, not the order of assignment: "Подложка" comes before "Сетка",
  // and all switches come before the buttons. Entries already put into the public maps get rows
  // too.
  for (const auto& [key, action] : booleanActionsDictionary) {
    InnerPanelOption option;
    option.name = key;
    option.text = key;
    option.isToggle = true;
    option.booleanAction = action;
    const GridManager* grid = GridManager::inst();
    // Only the grid's current state is read here; every other switch starts off.
    option.isOn = key == "Сетка" && grid && grid->IsActive();
    if (!innerPanel->ContainsButton(key)) innerPanel->InitSwitch(option);
  }
  for (const auto& [key, action] : actionsDictionary) {
    InnerPanelOption option;
    option.name = key;
    option.text = key;
    option.action = action;
    // Names and images are paired by index, and a name has to equal the key exactly. If several
    // match, the last one that has an image wins.
    for (std::size_t i = 0; i < optionNames.size(); ++i)
      if (optionNames[i] == key && i < images.size()) option.sprite = images[i];
    if (!innerPanel->ContainsButton(key)) innerPanel->InitButton(option);
  }
}

void CollapsPanel::ShowPanel() {
  if (innerPanel.Exists()) innerPanel->ShowHide();
}

bool CollapsPanel::IsButtonInPanel(const std::string& name) const {
  return innerPanel.Exists() && innerPanel->HaveItems() && innerPanel->ContainsButton(name);
}

void CollapsPanel::AddSpaceToOptionNames() {
  // Each call pads again: two calls add 48 spaces to every name.
  for (std::string& name : optionNames) name += std::string(24, ' ');
}

void CollapsPanel::AddCurrentProjectListener() {
  if (openCurrentProject) openCurrentProject();
}

void CollapsPanel::AddGridListener(bool on) {
  if (GridManager* grid = GridManager::inst()) grid->SetActiveGridByUser(on);
}

void CollapsPanel::AddSubstrateListener(bool on) {
  if (PlanManager* plan = PlanManager::Inst.Get()) plan->ShowHideSubstrate(on);
}

void CollapsPanel::Toggle(const engine::Handle<engine::SceneObject>& o) {
  // Flips the object's own flag, so the result does not depend on whether its parent is visible.
  if (o.Exists()) o->SetActive(!o->ActiveSelf());
}

void CollapsPanel::AddLightListener() { Toggle(lightSettingsView); }
void CollapsPanel::AddCameraListener() { Toggle(cameras); }

void CollapsPanel::AddScreenshotListener() {
  if (takeScreenshot) takeScreenshot();
}

void CollapsPanel::AddRememberCameraPositionListener() {
  // Only opens the panel; unlike the light and camera entries, a second call does not close it.
  if (cameraPositionPanel.Exists()) cameraPositionPanel->SetActive(true);
}

/* CAMERA MENU */

void CameraMenuHandleImage::OnPointerClick(engine::ui::PointerEventData& data) {
  (void)data;
  onClick.Invoke();
}

void ExpandAnimationPanel::OnEnable() {
  if (cameraMenuHandleImage.Exists())
    cameraMenuHandleImage->onClick.AddListener(engine::Delegate<void()>(this, &ExpandAnimationPanel::OnClick));
  if (RoomTestGUI* editor = RoomTestGUI::inst()) {
    const engine::Handle<ExpandAnimationPanel> self(this);
    selection_ = editor->onSelectRoomObject.Subscribe([self](bool selected) {
      if (self.Exists()) self->SetEnabledCameraItem(selected);
    });
    // The subscription reports later changes only, so the current selection is read here; it may
    // have changed while the menu was disabled.
    SetEnabledCameraItem(editor->HasCurrentRoomObject());
  }
  SetActiveVRButton();
}

void ExpandAnimationPanel::OnDisable() {
  if (cameraMenuHandleImage.Exists())
    cameraMenuHandleImage->onClick.RemoveListener(engine::Delegate<void()>(this, &ExpandAnimationPanel::OnClick));
  // The editor's subscription ends with it (and only while it still exists).
  selection_.Reset();
}

void ExpandAnimationPanel::OnClick() {
  if (opened_)
    Close();
  else
    Open();
}

void ExpandAnimationPanel::TweenHeight(float height) {
  // Stopping the running tween first lets a quick second click turn the panel round from its
  // present height. The width is kept as it is.
  if (tween) tween->Kill();
  if (!panel.Exists()) return;
  tween = engine::tween::SizeDelta(*panel, {panel->GetSizeDelta().x, height}, duration);
}

void ExpandAnimationPanel::Open() {
  TweenHeight(openedSize);
  opened_ = true;
  if (cameraMenuHandleImage.Exists()) cameraMenuHandleImage->SetColor(activeImage);
}

void ExpandAnimationPanel::Close() {
  TweenHeight(closedSize);
  opened_ = false;
  if (cameraMenuHandleImage.Exists()) cameraMenuHandleImage->SetColor(engine::Color(1, 1, 1, 1));
}

void ExpandAnimationPanel::SetEnabledCameraItem(bool enabled) {
  for (const auto& item : items)
    if (item.Exists()) item->SetInteractable(enabled);
}

// The viewer is looked up when the menu is enabled, not watched: one that turns up later shows the
// button at the next enable or call.
void ExpandAnimationPanel::SetActiveVRButton() {
  // Only with a VR viewer on the device: without one nothing would draw the viewer or offer its
  // way back out of the mode.
  if (vrButton.Exists()) vrButton->SetActive(engine::xr::XrPlatform::VrViewer() != nullptr);
}

void ExpandAnimationPanel::SetActiveFullscreenButton() {
  if (fullscreenButton.Exists()) fullscreenButton->SetActive(true);
}

}  // namespace DuduverudIzeriv
