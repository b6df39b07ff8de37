/*
 * Builds the wardrobe panel with its three tabs and carries values between the editor and the
 * controls. Setters pass values down to the sub-panels and their rows, while user changes come
 * back through stored callbacks or listeners. One sub-panel at a time is current, and
 * SetCurrentPanel does the switching; the panel as a whole shares the right-hand slot, which most
 * ways of opening it go through. CreateCupboardPanel has to run first, since it fills the handles
 * that the other methods check before use.
 */
#include "constructors/cupboard/CupboardPanel.h"

#include "constructors/cupboard/CupboardUi.h"
#include "constructors/cupboard/doors/CupboardDoorsPanel.h"
#include "core/base/Provider.h"
#include "editor/IProjectTitle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/editor/CustomMaterialsPanel.h"
#include "materials/textures/TexturesPanelController.h"
#include "ui/toolkit/SizeValueInput.h"
#include "ui/toolkit/ToggleButton.h"

namespace DuduverudIzeriv {

namespace {

// Hands the panel its own two pickers back, so only the material changes. A missing panel is
// skipped, which lets callers bind rows that were not built.
void Bind(CustomMaterialsPanel* panel, MaterialContainer* material) {
  if (panel) panel->InitMaterialPanel({material}, panel->colorPicker.Get(), panel->texturePicker.Get());
}

// Replaces the options and selects the first one without notifying, so a refill by code is not
// taken for a user's choice. Listeners already on the dropdown stay.
void FillDropdown(engine::ui::Dropdown* dropdown, const std::vector<std::string>& texts) {
  if (!dropdown) return;
  dropdown->ClearOptions();
  dropdown->AddOptions(texts);
  dropdown->SetValueWithoutNotify(0);
  dropdown->RefreshShownValue();
}

// With three options, indexes 0 to 2 give their text; -1, 3 or a missing dropdown give the empty
// text.
std::string OptionText(const engine::ui::Dropdown* dropdown, int index) {
  if (!dropdown || index < 0 || index >= static_cast<int>(dropdown->options.size())) return {};
  return dropdown->options[static_cast<std::size_t>(index)].text;
}

// Sets the name to what it already is, so the visible title stays the same and only the flag
// passed with it takes effect.
void SetEditableTitle() {
  if (IProjectTitle* t = Provider<IProjectTitle>::Get()) t->SetName(t->GetName(), true);
}

}  // namespace

/* BODY */

void CupboardBodyPanel::SetSize(float height, engine::Vector2 heightRange, float width, engine::Vector2 widthRange,
                                float length, engine::Vector2 lengthRange) {
  if (heightInput.Exists()) heightInput->SetInput(height, heightRange);
  if (widthInput.Exists()) widthInput->SetInput(width, widthRange);
  if (lengthInput.Exists()) lengthInput->SetInput(length, lengthRange);
}

namespace {

// Shared by both side sections. The old listeners are dropped before the new one is added, so
// calling this again for another wardrobe leaves one callback, not two. The limits travel as one
// vector, minimum in x and maximum in y.
void SetSide(SizeValueInput* input, float value, float minimum, float maximum, std::function<void(float)> onChange) {
  if (!input) return;
  input->SetInput(value, {minimum, maximum});
  input->onValueChangeEvent.RemoveAllListeners();
  input->onValueChangeEvent.AddListener([onChange = std::move(onChange)](float v) {
    if (onChange) onChange(v);
  });
}

}  // namespace

void CupboardBodyPanel::SetLeftSize(float value, float minimum, float maximum, std::function<void(float)> onChange) {
  SetSide(leftSide.Get(), value, minimum, maximum, std::move(onChange));
}

void CupboardBodyPanel::SetRightSize(float value, float minimum, float maximum, std::function<void(float)> onChange) {
  SetSide(rightSide.Get(), value, minimum, maximum, std::move(onChange));
}

void CupboardBodyPanel::SetWallBoxMaterial(MaterialContainer* material, std::function<void()>, std::function<void()>) {
  Bind(wallBoxMaterial.Get(), material);
}

void CupboardBodyPanel::SetBackWallMaterial(MaterialContainer* material, std::function<void()>,
                                            std::function<void()>) {
  Bind(backWallMaterial.Get(), material);
}

void CupboardBodyPanel::SetWallsConfigurationDropdawn(const std::vector<std::string>& texts) {
  FillDropdown(wallsConfigurationDropdawn.Get(), texts);
}

std::string CupboardBodyPanel::GetWallsConfigurationDropdawnCurrentItem(int index) const {
  return OptionText(wallsConfigurationDropdawn.Get(), index);
}

void CupboardBodyPanel::SetSocleDropdown(const std::vector<std::string>& texts, int current,
                                         std::function<void(int)> onSelect) {
  engine::ui::Dropdown* dropdown = socleDropdown.Get();
  if (!dropdown) return;
  dropdown->ClearOptions();
  dropdown->AddOptions(texts);
  // The index is set silently and before the listener is attached, so onSelect runs for later
  // choices and not for the value shown here. Unlike FillDropdown, this keeps the caller's current
  // index instead of going back to 0.
  dropdown->SetValueWithoutNotify(current);
  dropdown->RefreshShownValue();
  dropdown->onValueChanged.RemoveAllListeners();
  dropdown->onValueChanged.AddListener([onSelect = std::move(onSelect)](int index) {
    if (onSelect) onSelect(index);
  });
}

// Adds a listener without removing earlier ones, so call it once per panel: after two calls, one
// switch of the toggle runs both callbacks.
void CupboardBodyPanel::SetSidesCallback(std::function<void(bool)> callback) {
  if (!leftRightSides.Exists()) return;
  leftRightSides->onValueChanged.AddListener([callback = std::move(callback)](bool on) {
    if (callback) callback(on);
  });
}

/* SETTINGS */

void CupboardSettingsPanel::SetWallsMaterialPanel(MaterialContainer* material) { Bind(walls.Get(), material); }
void CupboardSettingsPanel::SetCeilingMaterialPanel(MaterialContainer* material) { Bind(ceiling.Get(), material); }
void CupboardSettingsPanel::SetFloorMaterialPanel(MaterialContainer* material) { Bind(floor.Get(), material); }

// Changes only the visibility of the rows; the materials bound to them stay bound.
void CupboardSettingsPanel::SetActiveRoomMaterials(bool active) {
  for (CustomMaterialsPanel* p : {walls.Get(), ceiling.Get(), floor.Get()})
    if (p) p->GetSceneObject().SetActive(active);
}

/* PANEL */

void CupboardPanel::ShowBodyPanel() {
  if (bodyPanel.Exists()) SetCurrentPanel(&bodyPanel->GetSceneObject());
}

void CupboardPanel::ShowDoorsPanel() {
  if (doorsPanel.Exists()) SetCurrentPanel(&doorsPanel->GetSceneObject());
  // Runs after the switch, so the callback finds the doors panel already current. It also runs
  // when there is no doors panel.
  if (onShowDoorsPanel) onShowDoorsPanel();
}

void CupboardPanel::ShowSettings() {
  if (settingsPanel.Exists()) SetCurrentPanel(&settingsPanel->GetSceneObject());
}

// The old panel is hidden before the new one is shown, so passing the current panel again turns it
// off and on and leaves it visible. Null hides the current panel and leaves none selected.
void CupboardPanel::SetCurrentPanel(engine::SceneObject* panel) {
  if (engine::SceneObject* current = currentPanel.Get()) current->SetActive(false);
  currentPanel = panel;
  if (panel) panel->SetActive(true);
  // The sub-panels share one scrolled content, so an offset left by a long one would open the next
  // partly scrolled away. Only y goes back to 0; x is kept.
  if (engine::ui::RectTransform* c = content.Get()) c->SetAnchoredPosition({c->GetAnchoredPosition().x, 0});
}

void CupboardPanel::ShowCupboardPanel(const Furniture* fur) {
  TexturesRightSlot::ShowCurrentPanel(GetSceneObject());
  // The panel is already shown at this point; a null furniture only leaves the door rows with
  // their former catalog name.
  if (!fur) return;
  for (CustomMaterialsPanel* p : {doorsQuadMaterial.Get(), doorsMaterial.Get()})
    if (p) p->currentTexturesCatalogName = fur->texturesCatalogName;
}

void CupboardPanel::ShowCupboardPanel() {
  TexturesRightSlot::ShowCurrentPanel(GetSceneObject());
  SetEditableTitle();
}

void CupboardPanel::SetCupboardPanel() {
  // The slot's current panel without showing it: the panel waits behind the filling's menu.
  SetEditableTitle();
  // A panel that is already current is left as it is, so if it was hidden it stays hidden.
  if (!TexturesRightSlot::IsCurrentPanel(GetSceneObject())) TexturesRightSlot::ShowCurrentPanel(GetSceneObject());
}

// Opening goes through the slot so that the slot knows which panel is current. Closing only
// deactivates the object, and as Hide is virtual, a derived panel's version runs.
void CupboardPanel::SetActive(bool active) {
  if (active)
    TexturesRightSlot::ShowCurrentPanel(GetSceneObject());
  else
    Hide();
}

// Activates the object directly, without telling the slot; SetActive(true) is the way that does.
void CupboardPanel::Show() { GetSceneObject().SetActive(true); }
void CupboardPanel::Hide() { GetSceneObject().SetActive(false); }
void CupboardPanel::ShowHide() { GetSceneObject().SetActive(!GetSceneObject().ActiveSelf()); }
// Takes the parents into account, unlike the ActiveSelf test in ShowHide: a panel switched on
// under a hidden canvas is not shown.
bool CupboardPanel::IsShown() const { return GetSceneObject().ActiveInHierarchy(); }

// Differs from ShowHide in the opening half, which makes this the slot's current panel.
void CupboardPanel::ShowHideMenu() {
  if (GetSceneObject().ActiveSelf())
    Hide();
  else
    TexturesRightSlot::ShowCurrentPanel(GetSceneObject());
}

void CupboardPanel::ShowMenu() {
  // The reset comes first so that it acts on the slot's earlier state and not on the panel shown
  // next.
  TexturesRightSlot::Reset();
  TexturesRightSlot::ShowCurrentPanel(GetSceneObject());
}

void CupboardPanel::SetSize(float height, engine::Vector2 heightRange, float width, engine::Vector2 widthRange,
                            float length, engine::Vector2 lengthRange) {
  if (bodyPanel.Exists()) bodyPanel->SetSize(height, heightRange, width, widthRange, length, lengthRange);
}

void CupboardPanel::SetQaudSize(float height) {
  // A hidden panel has no frame to wait for: the slider takes the height at once.
  if (!GetSceneObject().ActiveInHierarchy()) {
    if (quadHeight.Exists()) quadHeight->SetValue(height);
    return;
  }
  StartTask(SetQuadSize(height));
}

// Sets the slider one frame later. The panel can be destroyed during that wait, so after the
// suspension everything goes through the handle and not through `this`. The height is a by-value
// parameter and therefore lives on in the coroutine.
engine::Task CupboardPanel::SetQuadSize(float height) {
  const engine::Handle<CupboardPanel> self(this);
  co_await engine::NextFrame();
  if (self.Exists() && self->quadHeight.Exists()) self->quadHeight->SetValue(height);
}

// The body's dropdown comes first, and the panel's own handle is used only without it. The getter
// below chooses in the same way, so an index is looked up in the same list that was filled here.
void CupboardPanel::SetWallsConfigurationDropdawn(const std::vector<std::string>& texts) {
  if (bodyPanel.Exists() && bodyPanel->wallsConfigurationDropdawn.Exists())
    bodyPanel->SetWallsConfigurationDropdawn(texts);
  else
    FillDropdown(wallsConfigurationDropdawn.Get(), texts);
}

std::string CupboardPanel::GetWallsConfigurationDropdawnCurrentItem(int index) const {
  if (bodyPanel.Exists() && bodyPanel->wallsConfigurationDropdawn.Exists())
    return bodyPanel->GetWallsConfigurationDropdawnCurrentItem(index);
  return OptionText(wallsConfigurationDropdawn.Get(), index);
}

void CupboardPanel::SetDoorsBorderMaterial(MaterialContainer* material, std::function<void()> onColor,
                                           std::function<void()> onTexture) {
  if (doorsPanel.Exists()) doorsPanel->SetDoorsBorderMaterial(material, std::move(onColor), std::move(onTexture));
}

void CupboardPanel::SetWallBoxMaterial(MaterialContainer* material, std::function<void()> onColor,
                                       std::function<void()> onTexture) {
  if (bodyPanel.Exists()) bodyPanel->SetWallBoxMaterial(material, std::move(onColor), std::move(onTexture));
}

void CupboardPanel::SetBackWallMaterial(MaterialContainer* material, std::function<void()> onColor,
                                        std::function<void()> onTexture) {
  if (bodyPanel.Exists()) bodyPanel->SetBackWallMaterial(material, std::move(onColor), std::move(onTexture));
}

void CupboardPanel::SetDoorsMaterial(MaterialContainer* material, std::function<void()> onColor,
                                     std::function<void()> onTexture) {
  if (doorsPanel.Exists()) doorsPanel->SetDoorsMaterial(material, std::move(onColor), std::move(onTexture));
  // Binds the panel's own handle too, which also covers a panel without a doors sub-panel. In the
  // panel built below, this handle is the doors panel's own row.
  Bind(doorsMaterial.Get(), material);
}

engine::ui::RectTransform* CupboardPanel::GetRectTransform() const {
  return GetSceneObject().GetComponent<engine::ui::RectTransform>();
}

// Tied to the active state itself, so the button follows however the panel was shown or hidden.
// OnDisable is the counterpart.
void CupboardPanel::OnEnable() {
  if (toggleButton.Exists()) toggleButton->SetActive(true);
}

void CupboardPanel::OnDisable() {
  if (toggleButton.Exists()) toggleButton->SetActive(false);
}

/* BUILDING */

CupboardPanel& CreateCupboardPanel(engine::SceneObject& canvas, TexturesItemsPanel* textures,
                                   ColorPickerPanel* colors) {
  namespace Ui = Cupboard::Ui;
  constexpr float width = 360;
  engine::SceneObject& root = CreateRightSlotPanel(canvas, "CupboardPanel", width);
  auto* panel = root.AddComponent<CupboardPanel>();
  // Half of the usable width: 180 - kPad.
  const float half = (width - 2 * Ui::kPad) / 2;
  // The wardrobe's price as it stands, right of the title after the word «Цена»: room for a sum
  // of six digits with its kopecks and currency on one line.
  constexpr float kCaption = 44, kPriceShift = 40;
  // Title, caption and price fill the row exactly: (half - 40) + 44 + (half + 40 - 44) = 2 * half.
  // A change to kPriceShift or kCaption moves the borders but keeps the sum.
  panel->title = &Ui::Label(root, "Шкаф", Ui::kPad, Ui::kPad, half - kPriceShift, 18);
  Ui::Label(root, "Цена", Ui::kPad + half - kPriceShift, Ui::kPad, kCaption, 16);
  panel->price = &Ui::Label(root, "0 руб.", Ui::kPad + half - kPriceShift + kCaption, Ui::kPad,
                            half + kPriceShift - kCaption, 16);
  // The buttons capture this handle instead of the raw pointer, so a click after the panel is
  // destroyed does nothing.
  const engine::Handle<CupboardPanel> self(panel);
  // The estimate of the wardrobe as it stands.
  engine::SceneObject& estimate = Ui::ButtonRow(root, "Смета", Ui::kPad + Ui::kRowHeight, half + 2 * Ui::kPad, [self] {
    if (self.Exists() && self->onEstimate) self->onEstimate();
  });
  // ButtonRow lays out a full row, so the position and size are set again here to fit three
  // buttons side by side. y is negative because it runs downwards from the top.
  engine::ui::RectTransform::Of(estimate)->SetAnchoredPosition({Ui::kPad, -(Ui::kPad + Ui::kRowHeight)});
  engine::ui::RectTransform::Of(estimate)->SetSizeDelta({half / 2 - Ui::kGap, Ui::kRowHeight});
  // The outer lambda is used only while building and may capture by reference. The click handler
  // outlives this function, so it takes the handle and the flag by value. The x positions come to
  // 180 - kPad for index 0 and 270 - 1.5 * kPad for index 1.
  auto finishButton = [&](const char* label, int index, bool save) {
    engine::SceneObject& b = Ui::ButtonRow(root, label, Ui::kPad + Ui::kRowHeight, half + 2 * Ui::kPad, [self, save] {
      if (self.Exists() && self->onFinish) self->onFinish(save);
    });
    engine::ui::RectTransform::Of(b)->SetAnchoredPosition(
        {width / 2 + half / 2 * static_cast<float>(index) - Ui::kPad, -(Ui::kPad + Ui::kRowHeight)});
    engine::ui::RectTransform::Of(b)->SetSizeDelta({half / 2 - Ui::kGap, Ui::kRowHeight});
  };
  finishButton("Сохранить", 0, true);
  finishButton("Закрыть", 1, false);
  const float tabsY = Ui::kPad + 2 * Ui::kRowHeight;
  // Three equal tabs between the side margins: they start at kPad, kPad + tab and kPad + 2 * tab,
  // and the third ends at width - kPad.
  const float tab = (width - 2 * Ui::kPad) / 3;
  // Each tab calls its Show method through a member pointer and not SetCurrentPanel directly, so
  // the doors tab also fires onShowDoorsPanel.
  auto tabButton = [&](const char* label, int index, void (CupboardPanel::*show)()) {
    engine::SceneObject& b = Ui::ButtonRow(root, label, tabsY, tab + 2 * Ui::kPad, [self, show] {
      if (self.Exists()) (self.Get()->*show)();
    });
    engine::ui::RectTransform::Of(b)->SetAnchoredPosition({Ui::kPad + tab * static_cast<float>(index), -tabsY});
  };
  tabButton("Корпус", 0, &CupboardPanel::ShowBodyPanel);
  tabButton("Двери", 1, &CupboardPanel::ShowDoorsPanel);
  tabButton("Настройки", 2, &CupboardPanel::ShowSettings);

  engine::SceneObject& view = Ui::Block(root, "Scroll", tabsY + Ui::kRowHeight + Ui::kGap, width, 1000);
  engine::SceneObject& content = Ui::Block(view, "Content", 0, width, 1000);
  auto* scroll = view.AddComponent<engine::ui::ScrollRect>();
  scroll->content = engine::ui::RectTransform::Of(content);
  panel->scrollRect = scroll;
  // SetCurrentPanel moves this rectangle when it resets the scroll, so it is set before the first
  // call at the end.
  panel->content = engine::ui::RectTransform::Of(content);

  // Body.
  engine::SceneObject& body = Ui::Block(content, "CupboardBodyPanel", 0, width, 600);
  auto* bodyPanel = body.AddComponent<CupboardBodyPanel>();
  float y = 0;
  bodyPanel->heightInput = &Ui::NumberRow(body, "Высота", y, width, false);
  // y grows inside the argument before the row is placed: height stands at 0, width at kRowHeight
  // and the last row at 9 * kRowHeight. A row inserted in between shifts those after it.
  bodyPanel->widthInput = &Ui::NumberRow(body, "Ширина", y += Ui::kRowHeight, width, false);
  bodyPanel->lengthInput = &Ui::NumberRow(body, "Глубина", y += Ui::kRowHeight, width, false);
  bodyPanel->wallsConfigurationDropdawn = &Ui::DropdownRow(body, "Установка", y += Ui::kRowHeight, width);
  bodyPanel->leftRightSides = &Ui::ToggleRow(body, "Боковые секции", y += Ui::kRowHeight, width, true);
  bodyPanel->leftSide = &Ui::NumberRow(body, "Левая секция", y += Ui::kRowHeight, width, false);
  bodyPanel->rightSide = &Ui::NumberRow(body, "Правая секция", y += Ui::kRowHeight, width, false);
  bodyPanel->socleDropdown = &Ui::DropdownRow(body, "Основание", y += Ui::kRowHeight, width);
  // Both names refer to one dropdown, so options or listeners set through one show up in the
  // other.
  bodyPanel->baseDropdawn = bodyPanel->socleDropdown;
  bodyPanel->wallBoxMaterial = &Ui::MaterialRow(body, "Корпус", y += Ui::kRowHeight, width, textures, colors);
  bodyPanel->backWallMaterial = &Ui::MaterialRow(body, "Задняя стенка", y += Ui::kRowHeight, width, textures, colors);
  panel->bodyPanel = bodyPanel;
  panel->wallBoxMaterial = bodyPanel->wallBoxMaterial;

  // Doors.
  Cupboard::Doors::CupboardDoorsPanel& doors = Cupboard::Doors::CreateCupboardDoorsPanel(content, textures, colors);
  panel->doorsPanel = &doors;
  // These handles are shortcuts to rows owned by the doors panel. Through them SetQaudSize and
  // ShowCupboardPanel reach the controls without going through doorsPanel.
  panel->quadHeight = doors.quadHeight;
  panel->doorsMaterial = doors.doorsMaterial;
  panel->doorsQuadMaterial = doors.borderMaterial;
  doors.GetSceneObject().SetActive(false);

  // Settings.
  engine::SceneObject& settings = Ui::Block(content, "CupboardSettingsPanel", 0, width, 300);
  auto* settingsPanel = settings.AddComponent<CupboardSettingsPanel>();
  // y is reused from the body, so it starts again at the top for this sub-panel.
  y = 0;
  settingsPanel->walls = &Ui::MaterialRow(settings, "Стены", y, width, textures, colors);
  settingsPanel->ceiling = &Ui::MaterialRow(settings, "Потолок", y += Ui::kRowHeight, width, textures, colors);
  settingsPanel->floor = &Ui::MaterialRow(settings, "Пол", y += Ui::kRowHeight, width, textures, colors);
  settingsPanel->metricsSwitch = &Ui::ToggleRow(settings, "Размеры", y += Ui::kRowHeight, width);
  settingsPanel->doorsSwitch = &Ui::ToggleRow(settings, "Двери", y += Ui::kRowHeight, width, true);
  const engine::Handle<CupboardSettingsPanel> boundSettings(settingsPanel);
  // The listener goes through OnSwitchMetrics, which reads the callback at the moment of the
  // switch, so the editor can assign onSwitchMetrics after the panel is built.
  settingsPanel->metricsSwitch->onValueChanged.AddPersistentListener([boundSettings](bool on) {
    if (boundSettings.Exists()) boundSettings->OnSwitchMetrics(on);
  });
  settingsPanel->doorsSwitch->onValueChanged.AddPersistentListener([boundSettings](bool on) {
    if (boundSettings.Exists()) boundSettings->OnSwitchShowDoors(on);
  });
  settings.SetActive(false);
  panel->settingsPanel = settingsPanel;

  // The body is already visible; this call records it as current. Without it, the first change of
  // tab would not know to hide the body and both sub-panels would show.
  panel->SetCurrentPanel(&body);
  // Hidden last, once the handles are set; opening the panel later brings up the body tab.
  root.SetActive(false);
  return *panel;
}

}  // namespace DuduverudIzeriv
