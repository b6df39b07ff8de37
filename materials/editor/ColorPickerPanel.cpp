/*
 * Builds the colour window with its swatches, set list and eyedropper, and passes colours between
 * the picker widget, the four number inputs and the current consumer. A change reported by the
 * widget runs through ChangetColor, which redraws the inputs and then invokes onChangeColor; a
 * typed number goes the other way, from an input's onEndEdit into the widget. Listeners that reach
 * back into a component hold handles and test them, since it may be gone when the event arrives.
 * CreateColorPickerPanel wires the parts together and leaves the window hidden.
 */
#include "materials/editor/ColorPickerPanel.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "materials/editor/ColorPresets.h"
#include "materials/editor/ColorsCollection.h"
#include "materials/editor/CustomMaterialItem.h"
#include "ui/toolkit/ColorPickerWidget.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

std::string Number(float v) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
  return text;
}

}  // namespace

// colorPicker must be set before this runs: with a null handle nothing is subscribed, and widget
// changes would reach neither the inputs nor the consumer.
void ColorPickerPanel::OnStart() {
  if (ColorPickerWidget* widget = colorPicker.Get()) {
    const engine::Handle<ColorPickerPanel> self(this);
    widget->onValueChanged.Add([self](engine::Color c) {
      if (self.Exists()) self->ChangetColor(c);
    });
  }
}

// Clearing first keeps the window to one consumer. An empty function just removes the previous
// one; currentRouterName is not touched here.
void ColorPickerPanel::SetColorPickerRouter(std::function<void(const engine::Color&)> listener) {
  onChangeColor.Clear();
  if (listener) onChangeColor.Add([listener](engine::Color c) { listener(c); });
}

void ColorPickerPanel::Show() { GetSceneObject().SetActive(true); }

// Drops the consumer together with its name, so a later Show reports to nobody until
// SetColorPickerRouter is called again.
void ColorPickerPanel::Hide() {
  GetSceneObject().SetActive(false);
  onChangeColor.Clear();
  currentRouterName.clear();
}

bool ColorPickerPanel::IsShowen() const { return GetSceneObject().ActiveInHierarchy(); }

engine::Color ColorPickerPanel::GetCurrentColor() const {
  const ColorPickerWidget* widget = colorPicker.Get();
  return widget ? widget->CurrentColor() : engine::Color::White();
}

void ColorPickerPanel::SetColor(const engine::Color& c) {
  if (ColorPickerWidget* widget = colorPicker.Get()) widget->AssignColor(c);
  ShowNumbers(c);
}

// Writes one colour into all four inputs. listenInput_ is down for the duration, so a setter
// called by one of these writes would return from TypedChannel without feeding the rounded text
// back into the widget.
void ColorPickerPanel::ShowNumbers(const engine::Color& c) {
  listenInput_ = false;
  engine::ui::InputField* fields[] = {r.Get(), g.Get(), b.Get(), a.Get()};
  const float values[] = {c.r, c.g, c.b, c.a};
  for (int i = 0; i < 4; ++i) {
    if (!fields[i]) continue;
    fields[i]->SetTextWithoutNotify(Number(values[i]));
    if (auto* grey = dynamic_cast<engine::ui::Text*>(fields[i]->placeholder.Get())) grey->SetText(Number(values[i]));
  }
  listenInput_ = true;
}

void ColorPickerPanel::SetMaterial(const engine::Material* material) {
  if (!material) return;
  const engine::Color c = material->GetColor();
  SetColor(c);
  // Near-white only: (1, 1, 1) resets the brightness, (1, 1, 0.99) does not, and alpha is not
  // asked. It follows SetColor so that the reset acts on the colour just assigned.
  if (c.r > 0.999f && c.g > 0.999f && c.b > 0.999f)
    if (ColorPickerWidget* widget = colorPicker.Get()) widget->ResetBrightness();
}

// SetColor writes back to the widget the change came from, so AssignColor must not raise
// onValueChanged: OnStart's listener would call this again without end. The consumer is told last,
// after the widget and the inputs have been given the colour.
void ColorPickerPanel::ChangetColor(const engine::Color& c) {
  SetColor(c);
  onChangeColor.Invoke(c);
}

namespace {

// The number typed into a colour input, applied by `set`; anything else puts the colour's numbers
// back into the inputs.
template <class Apply>
void TypedChannel(const std::string& text, bool listening, ColorPickerWidget* widget, Apply set,
                  const std::function<void()>& showNumbers) {
  // Text that arrives while ShowNumbers is writing, or with no widget to take it, is dropped
  // without touching the inputs.
  if (!listening || !widget) return;
  float v = 0;
  if (ParseUserNumber(text, v))
    set(*widget, v);
  else
    showNumbers();
}

}  // namespace

// A rejected text redraws all four inputs from the widget's colour, not just this one. The other
// three setters differ only in the channel they set.
void ColorPickerPanel::SetR(const std::string& text) {
  TypedChannel(text, listenInput_, colorPicker.Get(), [](ColorPickerWidget& w, float v) { w.SetR(v); },
               [this] { ShowNumbers(GetCurrentColor()); });
}
void ColorPickerPanel::SetG(const std::string& text) {
  TypedChannel(text, listenInput_, colorPicker.Get(), [](ColorPickerWidget& w, float v) { w.SetG(v); },
               [this] { ShowNumbers(GetCurrentColor()); });
}
void ColorPickerPanel::SetB(const std::string& text) {
  TypedChannel(text, listenInput_, colorPicker.Get(), [](ColorPickerWidget& w, float v) { w.SetB(v); },
               [this] { ShowNumbers(GetCurrentColor()); });
}
void ColorPickerPanel::SetA(const std::string& text) {
  TypedChannel(text, listenInput_, colorPicker.Get(), [](ColorPickerWidget& w, float v) { w.SetA(v); },
               [this] { ShowNumbers(GetCurrentColor()); });
}

// Only the first click of an edit empties the input; editing_ keeps a second click from wiping
// what has been typed. The emptying goes without notification, so listeners do not take it for
// typing.
void ColorChannelField::OnPointerClick(engine::ui::PointerEventData&) {
  engine::ui::InputField* input = field.Get();
  if (editing_ || !input || !input->IsFocused()) return;
  editing_ = true;
  input->SetTextWithoutNotify("");
}

// Losing the focus ends the edit, and the next click that gives it back may empty the input again.
void ColorChannelField::OnUpdate() {
  if (editing_ && (!field.Exists() || !field->IsFocused())) editing_ = false;
}

void ColorPickerPanel::OnSaveColor() {
  engine::Log::Info("OnSaveColor");
  onSaveColor.Invoke(GetCurrentColor());
}

// Order matters here: colorPicker is assigned before the presets and the eyedropper copy it, and
// the window is switched off once everything is attached.
ColorPickerPanel& CreateColorPickerPanel(engine::SceneObject& parent) {
  engine::SceneObject& window = engine::ui::CreateUIObject("ColorPickerPanel", &parent.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(window);
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetPivot({0.5f, 1});
  // Below the toolbar's two rows.
  rect->SetAnchoredPosition({0, -100});
  // The bottom row of buttons stands under «Пипетка» and «Наборы».
  rect->SetSizeDelta({330, 310});
  window.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.86f, 0.87f, 0.9f, 0.96f));
  auto* panel = window.AddComponent<ColorPickerPanel>();
  panel->colorPicker = &CreateColorPickerWidget(window, {10, -10});
  // Names, handles and setters are parallel arrays: index 2 gives "b", panel->b and SetB. A new
  // order has to be made in all three.
  const char* names[] = {"r", "g", "b", "a"};
  engine::Handle<engine::ui::InputField>* fields[] = {&panel->r, &panel->g, &panel->b, &panel->a};
  void (ColorPickerPanel::*setters[])(const std::string&) = {&ColorPickerPanel::SetR, &ColorPickerPanel::SetG,
                                                             &ColorPickerPanel::SetB, &ColorPickerPanel::SetA};
  const engine::Handle<ColorPickerPanel> self(panel);
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject& field = engine::ui::CreateUIObject(names[i], &window.GetTransform());
    auto* fieldRect = engine::ui::RectTransform::Of(field);
    fieldRect->SetAnchorMin({0, 1});
    fieldRect->SetAnchorMax({0, 1});
    fieldRect->SetPivot({0, 1});
    // Inputs are 30 tall at a step of 36: i = 0 starts at -10, i = 3 at -118.
    fieldRect->SetAnchoredPosition({240, -10.0f - 36.0f * static_cast<float>(i)});
    fieldRect->SetSizeDelta({80, 30});
    field.AddComponent<engine::ui::Image>()->SetColor(engine::Color::White());
    engine::SceneObject& textObject = engine::ui::CreateUIObject("Text", &field.GetTransform());
    auto* textRect = engine::ui::RectTransform::Of(textObject);
    textRect->SetAnchorMin({0, 0});
    textRect->SetAnchorMax({1, 1});
    textRect->SetSizeDelta({0, 0});
    auto* text = textObject.AddComponent<engine::ui::Text>();
    text->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
    // Takes no pointer hits, so a click on the digits goes to the field behind.
    text->SetRaycastTarget(false);
    // The value in grey while the field is emptied for typing.
    engine::SceneObject& greyObject = engine::ui::CreateUIObject("Placeholder", &field.GetTransform());
    auto* greyRect = engine::ui::RectTransform::Of(greyObject);
    greyRect->SetAnchorMin({0, 0});
    greyRect->SetAnchorMax({1, 1});
    greyRect->SetSizeDelta({0, 0});
    auto* grey = greyObject.AddComponent<engine::ui::Text>();
    grey->SetColor(engine::Color(0.55f, 0.56f, 0.6f, 1));
    grey->SetRaycastTarget(false);
    auto* input = field.AddComponent<engine::ui::InputField>();
    input->textComponent = text;
    input->placeholder = grey;
    // Its click handler needs the focus that the input's own click sets, so it is added after the
    // InputField.
    field.AddComponent<ColorChannelField>()->field = input;
    auto setter = setters[i];
    input->onEndEdit.AddListener([self, setter](const std::string& typed) {
      if (self.Exists()) (self.Get()->*setter)(typed);
    });
    *fields[i] = input;
  }
  // The swatches, "+" and the colour sets.
  auto place = [](engine::SceneObject& o, engine::Vector2 at, engine::Vector2 size) {
    // Ties a control to its parent's top left corner: `at` places the control's own top left, with
    // y negative going down.
    auto* r = engine::ui::RectTransform::Of(o);
    r->SetAnchorMin({0, 1});
    r->SetAnchorMax({0, 1});
    r->SetPivot({0, 1});
    r->SetAnchoredPosition(at);
    r->SetSizeDelta(size);
  };
  auto* presets = window.AddComponent<ColorPresets>();
  presets->picker = panel->colorPicker;
  const engine::Handle<ColorPresets> presetsHandle(presets);
  for (int i = 0; i < 8; ++i) {
    engine::SceneObject& swatch = engine::ui::CreateUIObject("Preset" + std::to_string(i + 1), &window.GetTransform());
    // Swatch i starts at 10 + 28 * i: the last, i = 7, covers 206 to 230 and leaves 10 before the
    // "+" at 240.
    place(swatch, {10.0f + 28.0f * static_cast<float>(i), -198}, {24, 24});
    auto* image = swatch.AddComponent<engine::ui::Image>();
    const engine::Handle<engine::ui::Image> imageHandle(image);
    swatch.AddComponent<engine::ui::Button>()->onClick.AddListener([presetsHandle, imageHandle] {
      if (presetsHandle.Exists() && imageHandle.Exists()) presetsHandle->PresetSelect(*imageHandle);
    });
    presets->presets.emplace_back(image);
    // Hidden means free: CreatePresetButton fills the first inactive swatch and shows it.
    swatch.SetActive(false);
  }
  engine::SceneObject& add = CreateLabelledButton(window, "+", {}, {0, 1});
  place(add, {240, -196}, {36, 28});
  add.AddComponent<engine::ui::Button>()->onClick.AddListener([presetsHandle] {
    if (presetsHandle.Exists()) presetsHandle->CreatePresetButton();
  });
  engine::SceneObject& current = engine::ui::CreateUIObject("CurrentColor", &window.GetTransform());
  place(current, {284, -198}, {36, 24});
  presets->createPresetImage = current.AddComponent<engine::ui::Image>();
  presets->createPresetImage->SetRaycastTarget(false);
  engine::SceneObject& sets = CreateLabelledButton(window, "Наборы", {}, {0, 1});
  place(sets, {120, -230}, {100, 28});
  sets.AddComponent<engine::ui::Button>()->onClick.AddListener([presetsHandle] {
    if (!presetsHandle.Exists()) return;
    if (presetsHandle->pressetsList.Exists() && presetsHandle->pressetsList->ActiveSelf())
      presetsHandle->Hide();
    else
      presetsHandle->ShowPressetsList();
  });
  engine::SceneObject& list = engine::ui::CreateUIObject("PresetsList", &window.GetTransform());
  // 334 is 4 past the window's width of 330, so the list stands to its right; as a child it
  // disappears with the window.
  place(list, {334, 0}, {180, 310});
  list.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.86f, 0.87f, 0.9f, 0.96f));
  engine::SceneObject& content = engine::ui::CreateUIObject("Content", &list.GetTransform());
  place(content, {10, -10}, {160, 280});
  presets->pressetsList = &list;
  presets->pressetSelectionContent = &content;
  list.SetActive(false);

  // The eyedropper.
  engine::SceneObject& dropper = CreateLabelledButton(window, "Пипетка", {}, {0, 1});
  place(dropper, {10, -230}, {100, 28});
  // Lit only while picking from the view: it starts off.
  engine::ui::Toggle* dropperToggle = &AddPressedFace(dropper, false);
  // Sits on the window itself, so hiding the window disables it and OnDisable ends a picking mode
  // still on.
  auto* eyedropper = window.AddComponent<ColorPickRenderTexture>();
  eyedropper->colorPicker = panel->colorPicker;
  eyedropper->pickColorFromTextureMode = dropperToggle;
  const engine::Handle<ColorPickRenderTexture> dropperHandle(eyedropper);
  // The toggle drives the mode; ColorPickRenderTexture also switches the toggle off for a pick or
  // Escape, and that comes back through this listener.
  dropperToggle->onValueChanged.AddListener([dropperHandle](bool on) {
    if (dropperHandle.Exists()) dropperHandle->ActivateMode(on);
  });

  // A saved colour joins the user's colours.
  panel->onSaveColor.Add([](engine::Color c) { UserColors::Add(c); });

  engine::SceneObject& save = CreateLabelledButton(window, "Сохранить цвет", {10, 10}, {0, 0});
  engine::ui::RectTransform::Of(save)->SetPivot({0, 0});
  save.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->OnSaveColor();
  });
  engine::SceneObject& close = CreateLabelledButton(window, "Закрыть", {-10, 10}, {1, 0});
  engine::ui::RectTransform::Of(close)->SetPivot({1, 0});
  close.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->Hide();
  });
  // Fills the inputs before the first Show; SetColor does not invoke onChangeColor.
  panel->SetColor(engine::Color::White());
  window.SetActive(false);
  return *panel;
}

}  // namespace DuduverudIzeriv
