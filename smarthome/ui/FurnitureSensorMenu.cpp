/*
 * Fills the smart-home section for one piece of furniture and writes the user's edits back to it.
 * SetActiveAddSensorButton is the entry: it stores the piece and its first activator in two
 * handles and decides which rows show. The button and input handlers then work from those handles
 * and do nothing once they are empty. Widgets are filled without notification, so showing a value
 * does not write it back. BuildFurnitureSensorMenu creates the widgets and connects them through a
 * handle to the menu.
 */
#include "smarthome/ui/FurnitureSensorMenu.h"

#include <algorithm>
#include <vector>

#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "scene/room/RoomObject.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/model/sensors/SensorListeners.h"
#include "smarthome/ui/SensorMenuWidgets.h"
#include "smarthome/ui/SensorView.h"
#include "ui/catalog/AlternativesPanel.h"
#include "ui/panels/DescriptionMenu.h"

namespace DuduverudIzeriv {

namespace w = sensor_widgets;

namespace {

void ShowSectionRow(const engine::Handle<engine::SceneObject>& o, bool shown) {
  if (engine::SceneObject* object = o.Get()) object->SetActive(shown);
}

}  // namespace

IActivator* FirstActivator(engine::SceneObject& object) {
  // IActivator is an interface, so the search lists plain components and casts each one. Null and
  // destroyed entries are passed over, and the caller does not own the result.
  for (engine::Component* c : object.GetComponentsInChildren<engine::Component>(true))
    if (c && !c->IsDestroyed())
      if (auto* a = dynamic_cast<IActivator*>(c)) return a;
  return nullptr;
}

// Empty before a piece is set, after OnDisable and for null furniture, so handlers must check the
// result.
FurnitureController* FurnitureSensorMenu::Shown() const {
  return dynamic_cast<FurnitureController*>(_currentFurnitureController.Get());
}

IActivator* FurnitureSensorMenu::CurrentActivator() const { return dynamic_cast<IActivator*>(_currentActivator.Get()); }

// The panel is this component's own object, so hiding the section lands here too and forgets the
// piece. A handler that fires late then finds nothing to change.
void FurnitureSensorMenu::OnDisable() { _currentFurnitureController.Reset(); }

void FurnitureSensorMenu::SetActiveAddSensorButton(FurnitureController* furniture) {
  // Stored before the checks, null included, so an earlier piece does not stay the target of the
  // buttons.
  _currentFurnitureController = furniture;
  if (!furniture) return;
  // A piece that is a device itself is shown by its sensor menu and connection panel.
  if (furniture->ownSensorController.Exists() && panel.Exists()) {
    panel->GetSceneObject().SetActive(false);
    return;
  }
  RoomObject* ro = furniture->roomObject.Get();
  if (!ro) {
    ShowSectionRow(addSensorButton, false);
    ShowSectionRow(removeSensorButton, false);
    if (engine::ui::RectTransform* p = panel.Get()) p->GetSceneObject().SetActive(false);
    return;
  }
  // The search starts at the room object rather than at the furniture, since the activator may sit
  // elsewhere under the same object.
  IActivator* activator = FirstActivator(ro->GetSceneObject());
  if (engine::ui::RectTransform* p = panel.Get()) {
    if (!activator) {
      p->GetSceneObject().SetActive(false);
      return;
    }
    p->GetSceneObject().SetActive(true);
  }
  // The two conditions exclude each other. With an activator and no device, the add button shows;
  // with a device, the remove button does. Both are built on the same spot and would overlap if
  // shown together.
  ShowSectionRow(addSensorButton, activator && !furniture->HaveSensor());
  ShowSectionRow(removeSensorButton, furniture->HaveSensor());
  if (activator) {
    // The handle holds a component, not the interface; CurrentActivator casts it back.
    _currentActivator = dynamic_cast<engine::Component*>(activator);
    InitDropdownChannelInput(activator->GetChannelNumber(), activator);
    if (powerGO.Exists()) {
      // An activator of the Animation type has no power row.
      const bool animation = activator->GetActivatorType() == ActivatorType::Animation;
      ShowSectionRow(powerGO, !animation);
      FurnitureController* own = ro->GetSceneObject().GetComponent<FurnitureController>();
      // The controller on the room object itself goes first and the shown piece stands in when
      // there is none. OnInputPower chooses its target in the same way, so keep the two in step.
      if (!own) own = furniture;
      if (!animation && powerInput.Exists()) powerInput->SetTextWithoutNotify(w::NumberText(own->Power()));
    }
  } else {
    // Reached just when the menu has no panel; with a panel, a piece without an activator has
    // already returned above.
    _currentActivator.Reset();
    ShowSectionRow(channelGO, false);
    ShowSectionRow(powerGO, false);
  }
  SetAttachedSensorName();
}

void FurnitureSensorMenu::OnPressAddSensorButton() {
  FurnitureController* furniture = Shown();
  RoomObject* ro = furniture ? furniture->roomObject.Get() : nullptr;
  if (!ro) return;
  std::vector<IActivator*> activators;
  // The list holds one activator at most. Without one it is handed over empty and the alternatives
  // panel still opens.
  if (IActivator* first = FirstActivator(ro->GetSceneObject())) activators.push_back(first);
  if (AlternativesPanel* alternatives = AlternativesPanel::inst()) alternatives->ShowAvailableSensors(activators);
}

void FurnitureSensorMenu::OnPressRemoveSensorButton() {
  FurnitureController* furniture = Shown();
  if (!furniture) return;
  if (SensorsManager* sensors = SensorsManager::inst()) sensors->RemoveSensorFromFurniture(*furniture);
  // The side panel is rebuilt one frame later, not from inside the press of a button that the
  // rebuild affects. After the wait the task uses nothing of this menu.
  StartTask(ReopenMenu());
}

engine::Task FurnitureSensorMenu::ReopenMenu() {
  co_await engine::NextFrame();
  if (DescriptionMenu* side = DescriptionMenu::inst()) side->ReopenMenu();
}

void FurnitureSensorMenu::OnSelectChannel(int index) {
  IActivator* activator = CurrentActivator();
  engine::ui::Dropdown* dropdown = channelDropdown.Get();
  // Guards the lookup below: a negative index or one past the options is ignored.
  if (!activator || !dropdown || index < 0 || index >= static_cast<int>(dropdown->options.size())) return;
  float channel = 0;
  // The channel comes from the option's text, not from its index: index 5 reads "4" and sets
  // channel 4.
  if (w::ReadNumber(dropdown->options[static_cast<std::size_t>(index)].text, channel))
    activator->SetChannelNumber(static_cast<std::int32_t>(channel));
}

void FurnitureSensorMenu::OnInputPower(const std::string& text) {
  FurnitureController* furniture = Shown();
  float power = 0;
  // Text that is not a number changes nothing; the field goes back to the stored power of the
  // shown piece.
  if (!furniture || !w::ReadNumber(text, power)) {
    if (furniture && powerInput.Exists()) powerInput->SetTextWithoutNotify(w::NumberText(furniture->Power()));
    return;
  }
  RoomObject* ro = furniture->roomObject.Get();
  FurnitureController* own = ro ? ro->GetSceneObject().GetComponent<FurnitureController>() : nullptr;
  // This piece's power: the other pieces of the same catalog item keep theirs.
  (own ? own : furniture)->Power(power);
}

void FurnitureSensorMenu::SelectSensor() {
  FurnitureController* furniture = Shown();
  SensorsManager* sensors = SensorsManager::inst();
  // Follows the links from the piece to its device's id, the device, its view and the object the
  // view is attached to. A broken link leaves the selection as it is.
  SensorController* sensor = furniture && sensors ? sensors->GetSensorById(furniture->AttachedSensorController()) : nullptr;
  SensorView* view = sensor ? sensor->View() : nullptr;
  engine::Transform* attached = view ? view->m_trsAttach.Get() : nullptr;
  RoomTestGUI* editor = RoomTestGUI::Instance();
  if (!attached || !editor) return;
  // The room object is preferred; a carrier without one is selected by its furniture controller.
  if (RoomObject* ro = attached->GetSceneObject().GetComponent<RoomObject>())
    editor->SelectAndShowSettings(ro);
  else if (FurnitureController* fc = attached->GetSceneObject().GetComponent<FurnitureController>())
    editor->SelectAndShowSettings(fc);
}

void FurnitureSensorMenu::InitDropdownChannelInput(int channel, IActivator*) {
  // Channel -2 marks an activator without a channel setting, so the row is hidden.
  if (channel == -2) {
    ShowSectionRow(channelGO, false);
    return;
  }
  ShowSectionRow(channelGO, true);
  // The options must exist before one of them can be chosen below.
  FillChannels();
  // A saved channel outside the list shows its nearest end.
  const int shown = std::clamp(channel, kFirstChannel, kLastChannel);
  if (shown != channel)
    engine::Log::Warning("Channel " + std::to_string(channel) + " is outside " + std::to_string(kFirstChannel) +
                         ".." + std::to_string(kLastChannel) + ", shown as " + std::to_string(shown));
  // The options start at channel -1, so channel 4 sits at index 5. The offset 1 stands for
  // -kFirstChannel and must change along with that constant.
  if (engine::ui::Dropdown* dropdown = channelDropdown.Get()) dropdown->SetValueWithoutNotify(shown + 1);
}

void FurnitureSensorMenu::FillChannels() {
  engine::ui::Dropdown* dropdown = channelDropdown.Get();
  if (!dropdown) return;
  dropdown->ClearOptions();
  std::vector<std::string> texts;
  // Both ends are included: -1 to 99 makes 101 options.
  for (int c = kFirstChannel; c <= kLastChannel; ++c) texts.push_back(std::to_string(c));
  dropdown->AddOptions(texts);
}

void FurnitureSensorMenu::InitInputChannelNumber(int channel, IActivator* activator) {
  engine::ui::InputField* input = channelInput.Get();
  if (!input) return;
  if (channel != -2) ShowSectionRow(channelGO, true);
  input->SetTextWithoutNotify(std::to_string(channel));
  // The field is reused for one activator after another; without this an edit would also reach
  // those shown before.
  input->onEndEdit.RemoveAllListeners();
  const engine::Handle<engine::Component> held(dynamic_cast<engine::Component*>(activator));
  input->onEndEdit.AddListener([held](const std::string& text) {
    float value = 0;
    auto* a = dynamic_cast<IActivator*>(held.Get());
    // Whole numbers alone pass: "7" is set, while "12.5" fails because its integer part, 12,
    // differs from it.
    if (a && w::ReadNumber(text, value) && value == static_cast<float>(static_cast<int>(value)))
      a->SetChannelNumber(static_cast<std::int32_t>(value));
  });
}

void FurnitureSensorMenu::SetAttachedSensorName() {
  engine::ui::Text* label = attachedSensorName.Get();
  if (!label) return;
  FurnitureController* furniture = Shown();
  SensorsManager* sensors = SensorsManager::inst();
  std::vector<std::string> names = furniture && sensors ? sensors->GetSensorNameAndParamName(*furniture)
                                                        : std::vector<std::string>();
  // Ensures both entries read below exist: a missing name becomes an empty string and extras are
  // cut. With both empty the label is hidden.
  names.resize(2);
  label->SetText(names[0] + " " + names[1]);
  label->GetSceneObject().SetActive(!names[0].empty() || !names[1].empty());
}

FurnitureSensorMenu& BuildFurnitureSensorMenu(engine::SceneObject& parent) {
  constexpr float kWidth = 308;
  engine::SceneObject& root = engine::ui::CreateUIObject("FurnitureSensorMenu", &parent.GetTransform());
  if (auto* rect = engine::ui::RectTransform::Of(root)) {
    // Along the bottom edge of the side panel, over what lies beneath it.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({16, 8});
    // The rows start at 2 * kRow + 6 and 3 * kRow + 10, so the last one ends at 4 * kRow + 10 and
    // leaves 10 units below it.
    rect->SetSizeDelta({kWidth, 4 * w::kRow + 20});
  }
  root.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.95f, 0.96f, 0.99f, 1));
  auto* menu = root.AddComponent<FurnitureSensorMenu>();
  // The listeners below capture this handle, so a press that arrives after the menu is destroyed
  // has no effect.
  const engine::Handle<FurnitureSensorMenu> self(menu);
  menu->panel = engine::ui::RectTransform::Of(root);
  w::Caption(root, "Title", "Умный дом", {8, 2}, {120, w::kRow}, 14);
  engine::ui::Text& attached = w::Caption(root, "AttachedSensorName", "", {8, w::kRow + 2}, {kWidth - 16, w::kRow});
  engine::ui::Button& name = *attached.GetSceneObject().AddComponent<engine::ui::Button>();
  name.onClick.AddListener([self] {
    if (self.Exists()) self->SelectSensor();
  });
  // The label doubles as a button, so its text has to receive the pointer.
  attached.SetRaycastTarget(true);
  menu->attachedSensorName = &attached;
  menu->addSensorButton = &w::PushButton(root, "AddSensorButton", "Добавить устройство", {136, 4}, {164, 26}, [self] {
                             if (self.Exists()) self->OnPressAddSensorButton();
                           }).GetSceneObject();
  menu->removeSensorButton = &w::PushButton(root, "RemoveSensorButton", "Убрать устройство", {136, 4}, {164, 26}, [self] {
                                if (self.Exists()) self->OnPressRemoveSensorButton();
                              }).GetSceneObject();
  engine::SceneObject& power = w::Place(root, "PowerGO", {8, 2 * w::kRow + 6}, {kWidth - 16, w::kRow});
  w::Caption(power, "Caption", "Мощность, Вт", {0, 0}, {120, w::kRow});
  menu->powerInput = &w::Field(power, "PowerInput", {124, 1}, {100, 28});
  menu->powerInput->onEndEdit.AddListener([self](const std::string& text) {
    if (self.Exists()) self->OnInputPower(text);
  });
  menu->powerGO = &power;
  engine::SceneObject& channel = w::Place(root, "ChannelGO", {8, 3 * w::kRow + 10}, {kWidth - 16, w::kRow});
  w::Caption(channel, "Caption", "Канал", {0, 0}, {120, w::kRow});
  // Built without options; InitDropdownChannelInput fills them when a piece is shown.
  w::GridDropdown& channels = w::GridChoice(channel, "ChannelDropdown", {124, 1}, {100, 28});
  channels.onValueChanged.AddListener([self](int index) {
    if (self.Exists()) self->OnSelectChannel(index);
  });
  menu->channelDropdown = &channels;
  menu->channelGO = &channel;
  root.SetActive(false);
  return *menu;
}

}  // namespace DuduverudIzeriv
