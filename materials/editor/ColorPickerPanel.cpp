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

void ColorPickerPanel::OnStart() {
  if (ColorPickerWidget* widget = colorPicker.Get()) {
    const engine::Handle<ColorPickerPanel> self(this);
    widget->onValueChanged.Add([self](engine::Color c) {
      if (self.Exists()) self->ChangetColor(c);
    });
  }
}

void ColorPickerPanel::SetColorPickerRouter(std::function<void(const engine::Color&)> listener) {
  onChangeColor.Clear();
  if (listener) onChangeColor.Add([listener](engine::Color c) { listener(c); });
}

void ColorPickerPanel::Show() { GetSceneObject().SetActive(true); }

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
  listenInput_ = false;
  engine::ui::InputField* fields[] = {r.Get(), g.Get(), b.Get(), a.Get()};
  const float values[] = {c.r, c.g, c.b, c.a};
  for (int i = 0; i < 4; ++i)
    if (fields[i]) fields[i]->SetTextWithoutNotify(Number(values[i]));
  listenInput_ = true;
}

void ColorPickerPanel::SetMaterial(const engine::Material* material) {
  if (!material) return;
  const engine::Color c = material->GetColor();
  SetColor(c);
  if (c.r > 0.999f && c.g > 0.999f && c.b > 0.999f)
    if (ColorPickerWidget* widget = colorPicker.Get()) widget->ResetBrightness();
}

void ColorPickerPanel::ChangetColor(const engine::Color& c) {
  SetColor(c);
  onChangeColor.Invoke(c);
}

void ColorPickerPanel::SetR(const std::string& text) {
  float v = 0;
  if (listenInput_ && ParseUserNumber(text, v) && colorPicker.Exists()) colorPicker->SetR(v);
}
void ColorPickerPanel::SetG(const std::string& text) {
  float v = 0;
  if (listenInput_ && ParseUserNumber(text, v) && colorPicker.Exists()) colorPicker->SetG(v);
}
void ColorPickerPanel::SetB(const std::string& text) {
  float v = 0;
  if (listenInput_ && ParseUserNumber(text, v) && colorPicker.Exists()) colorPicker->SetB(v);
}
void ColorPickerPanel::SetA(const std::string& text) {
  float v = 0;
  if (listenInput_ && ParseUserNumber(text, v) && colorPicker.Exists()) colorPicker->SetA(v);
}

void ColorPickerPanel::OnSaveColor() {
  engine::Log::Info("OnSaveColor");
  onSaveColor.Invoke(GetCurrentColor());
}

ColorPickerPanel& CreateColorPickerPanel(engine::SceneObject& parent) {
  engine::SceneObject& window = engine::ui::CreateUIObject("ColorPickerPanel", &parent.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(window);
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetAnchoredPosition({0, -60});
  rect->SetSizeDelta({330, 240});
  window.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.86f, 0.87f, 0.9f, 0.96f));
  auto* panel = window.AddComponent<ColorPickerPanel>();
  panel->colorPicker = &CreateColorPickerWidget(window, {10, -10});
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
    text->SetRaycastTarget(false);
    auto* input = field.AddComponent<engine::ui::InputField>();
    input->textComponent = text;
    auto setter = setters[i];
    input->onEndEdit.AddListener([self, setter](const std::string& typed) {
      if (self.Exists()) (self.Get()->*setter)(typed);
    });
    *fields[i] = input;
  }
  engine::SceneObject& save = CreateLabelledButton(window, "Сохранить цвет", {10, 10}, {0, 0});
  save.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->OnSaveColor();
  });
  engine::SceneObject& close = CreateLabelledButton(window, "Закрыть", {-10, 10}, {1, 0});
  engine::ui::RectTransform::Of(close)->SetPivot({1, 0});
  close.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->Hide();
  });
  panel->SetColor(engine::Color::White());
  window.SetActive(false);
  return *panel;
}

}  // namespace DuduverudIzeriv
