#include "materials/postprocessing/PostProcessCustomSettingsView.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/textures/TexturesPanelController.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

void Quiet(engine::ui::Slider* s, float v) {
  if (s) s->SetValueWithoutNotify(v);
}
void Quiet(engine::ui::Toggle* t, bool on) {
  if (t) t->SetIsOnWithoutNotify(on);
}

}  // namespace

void PostProcessCustomSettingsView::InitCallbacks() {
  if (callbacksInited) return;
  callbacksInited = true;
  const engine::Handle<PostProcessCustomSettingsView> self(this);
  auto raise = [self](engine::Event<> PostProcessCustomSettingsView::*event) {
    return [self, event] {
      if (self.Exists()) (self.Get()->*event).Invoke();
    };
  };
  auto onToggle = [&](engine::Handle<engine::ui::Toggle>& t, engine::Event<> PostProcessCustomSettingsView::*event) {
    if (engine::ui::Toggle* toggle = t.Get()) toggle->onValueChanged.AddListener([r = raise(event)](bool) { r(); });
  };
  auto onSlider = [&](engine::Handle<engine::ui::Slider>& s, engine::Event<> PostProcessCustomSettingsView::*event) {
    if (engine::ui::Slider* slider = s.Get()) slider->onValueChanged.AddListener([r = raise(event)](float) { r(); });
  };
  using V = PostProcessCustomSettingsView;
  onToggle(aoEnabled, &V::onUpdateAO);
  onSlider(aoIntensity, &V::onUpdateAO);
  onSlider(aoRadius, &V::onUpdateAO);
  onSlider(aoQuality, &V::onUpdateAO);
  onToggle(coEnabled, &V::onUpdateColorCorrection);
  if (engine::ui::Dropdown* type = coType.Get())
    type->onValueChanged.AddListener([r = raise(&V::onUpdateColorCorrection)](int) { r(); });
  for (auto* s : {&coTemperature, &coExposureIntensity, &coContrast, &coSaturation, &coGamma})
    onSlider(*s, &V::onUpdateColorCorrection);
  onSlider(blIntensity, &V::onUpdateBloom);
  onToggle(blEnabled, &V::onUpdateBloom);
  onSlider(rfDistance, &V::onUpdateReflection);
  onToggle(rfEnabled, &V::onUpdateReflection);
  onSlider(rfQuality, &V::onUpdateReflection);
  onSlider(caIntensity, &V::onUpdateChromaticAbberation);
  onToggle(caEnabled, &V::onUpdateChromaticAbberation);
  onSlider(viIntensity, &V::onUpdateVignete);
  onToggle(viEnabled, &V::onUpdateVignete);
  onToggle(mbEnabled, &V::onUpdateMotionBlur);
  onToggle(dpEnabled, &V::onUpdateDepthOfField);
  for (auto* s : {&dpFocusDistance, &dpAperture, &dpFocusLength}) onSlider(*s, &V::onUpdateDepthOfField);
}

void PostProcessCustomSettingsView::InitAO(bool enabled, float intensity, float raidus, int quality) {
  Quiet(aoEnabled.Get(), enabled);
  Quiet(aoIntensity.Get(), intensity);
  Quiet(aoRadius.Get(), raidus);
  Quiet(aoQuality.Get(), static_cast<float>(quality));
}

void PostProcessCustomSettingsView::InitColorCorrection(bool enabled, const std::vector<std::string>& types, int typeIndex,
                                                        float temperature, float exposureIntensity, float contrast,
                                                        float saturation, float gamma, const engine::Color& colorGamma,
                                                        const engine::Color& colorLift) {
  Quiet(coEnabled.Get(), enabled);
  Quiet(coTemperature.Get(), temperature);
  Quiet(coExposureIntensity.Get(), exposureIntensity);
  Quiet(coContrast.Get(), contrast);
  Quiet(coSaturation.Get(), saturation);
  Quiet(coGamma.Get(), gamma);
  if (engine::ui::Image* swatch = coColorGamma.Get()) swatch->SetColor(colorGamma);
  if (engine::ui::Image* swatch = coColorLift.Get()) swatch->SetColor(colorLift);
  if (engine::ui::Dropdown* type = coType.Get()) {
    if (type->options.empty()) type->AddOptions(types);
    type->SetValueWithoutNotify(typeIndex);
  }
}

void PostProcessCustomSettingsView::InitBloom(bool enabled, float intensity) {
  Quiet(blEnabled.Get(), enabled);
  Quiet(blIntensity.Get(), intensity);
}
void PostProcessCustomSettingsView::InitReflection(bool enabled, int quality, float distance) {
  Quiet(rfEnabled.Get(), enabled);
  Quiet(rfQuality.Get(), static_cast<float>(quality));
  Quiet(rfDistance.Get(), distance);
}
void PostProcessCustomSettingsView::InitChromaticAbberation(bool enabled, float intensity) {
  Quiet(caEnabled.Get(), enabled);
  Quiet(caIntensity.Get(), intensity);
}
void PostProcessCustomSettingsView::InitVignette(bool enabled, float intensity) {
  Quiet(viEnabled.Get(), enabled);
  Quiet(viIntensity.Get(), intensity);
}
void PostProcessCustomSettingsView::InitMotionBlur(bool enabled) { Quiet(mbEnabled.Get(), enabled); }
void PostProcessCustomSettingsView::InitDepthOfField(bool enabled, float distance, float aperture, float focusLength) {
  Quiet(dpEnabled.Get(), enabled);
  Quiet(dpFocusDistance.Get(), distance);
  Quiet(dpAperture.Get(), aperture);
  Quiet(dpFocusLength.Get(), focusLength);
}

void PostProcessCustomSettingsView::PickColor(engine::ui::Image* swatch) {
  ColorPickerPanel* picker = colorPicker.Exists() ? colorPicker.Get() : ColorPickerPanel::Instance();
  if (!picker || !swatch) return;
  picker->Hide();
  picker->SetColor(swatch->GetColor());
  const engine::Handle<PostProcessCustomSettingsView> self(this);
  const engine::Handle<engine::ui::Image> paint(swatch);
  picker->SetColorPickerRouter([self, paint](const engine::Color& c) {
    if (paint.Exists()) paint->SetColor(c);
    if (self.Exists()) self->OnUpdateColorCorrection();
  });
  picker->Show();
}

void PostProcessCustomSettingsView::DisablePostProccessTab() {
  engine::SceneObject* groups = panelObjectsGroups.Get();
  if (!groups) return;
  if (engine::Transform* group = groups->GetTransform().Find("Постобработка")) group->GetSceneObject().SetActive(false);
}

/* THE TAB */

namespace {

constexpr float kWidth = 300, kPad = 10;

void Place(engine::SceneObject& o, float y, float height, float x = kPad, float width = kWidth - 2 * kPad) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({x, y});
  rect->SetSizeDelta({width, height});
}

void AddLabel(engine::SceneObject& parent, const std::string& text, float y, float x = kPad) {
  engine::SceneObject& o = engine::ui::CreateUIObject(text + " label", &parent.GetTransform());
  Place(o, y, 18, x, kWidth - x - kPad);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = 13;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  label->SetRaycastTarget(false);
}

// A slider named after its label, 12 high below it; 30 in all.
engine::ui::Slider* AddSlider(engine::SceneObject& parent, const std::string& label, float& y, float min, float max,
                              bool whole = false) {
  AddLabel(parent, label, y + 2, kPad + 20);
  engine::SceneObject& track = engine::ui::CreateUIObject(label, &parent.GetTransform());
  Place(track, y - 15, 12, kPad + 20, kWidth - 2 * kPad - 20);
  track.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.85f, 0.85f, 0.85f, 1));
  auto* slider = track.AddComponent<engine::ui::Slider>();
  slider->SetRange(min, max);
  slider->SetWholeNumbers(whole);
  y -= 30;
  return slider;
}

// An effect's title as a toggle that stays pressed while on.
engine::ui::Toggle* AddToggle(engine::SceneObject& parent, const char* label, float& y) {
  engine::SceneObject& o = CreateLabelledButton(parent, label, {}, {0, 1});
  Place(o, y, 24);
  auto* toggle = o.AddComponent<engine::ui::Toggle>();
  engine::SceneObject& face = engine::ui::CreateUIObject("On", &o.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(face);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  face.GetTransform().SetAsFirstSibling();
  auto* image = face.AddComponent<engine::ui::Image>();
  image->SetColor(engine::Color(0.55f, 0.75f, 1.0f, 1));
  image->SetRaycastTarget(false);
  toggle->graphic = image;
  y -= 28;
  return toggle;
}

engine::ui::Image* AddSwatch(engine::SceneObject& parent, const char* label, float& y, std::function<void()> onClick) {
  engine::SceneObject& button = CreateLabelledButton(parent, label, {}, {0, 1});
  Place(button, y, 26, kPad + 20, 130);
  button.AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(onClick));
  engine::SceneObject& swatch = engine::ui::CreateUIObject(std::string(label) + " colour", &parent.GetTransform());
  Place(swatch, y, 26, kPad + 160, 60);
  auto* image = swatch.AddComponent<engine::ui::Image>();
  image->SetRaycastTarget(false);
  y -= 30;
  return image;
}

}  // namespace

PostProcessCustomSettingsView& CreatePostProcessCustomSettingsTab(engine::SceneObject& canvas) {
  engine::SceneObject& tab = CreateRightSlotPanel(canvas, "Постобработка", kWidth);
  auto* view = tab.AddComponent<PostProcessCustomSettingsView>();
  const engine::Handle<PostProcessCustomSettingsView> self(view);
  float y = -kPad;
  AddLabel(tab, "Постобработка", y);
  y -= 22;
  view->aoEnabled = AddToggle(tab, "Затенение", y);
  view->aoIntensity = AddSlider(tab, "Сила", y, 0, 4);
  view->aoRadius = AddSlider(tab, "Радиус", y, 0, 4);
  view->aoQuality = AddSlider(tab, "Качество", y, 0, 5, true);
  view->coEnabled = AddToggle(tab, "Цветокоррекция", y);
  engine::SceneObject& type = engine::ui::CreateUIObject("Тонирование", &tab.GetTransform());
  Place(type, y, 26, kPad + 20, kWidth - 2 * kPad - 20);
  type.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.93f, 0.93f, 0.93f, 1));
  engine::SceneObject& caption = engine::ui::CreateUIObject("Label", &type.GetTransform());
  auto* captionRect = engine::ui::RectTransform::Of(caption);
  captionRect->SetAnchorMin({0, 0});
  captionRect->SetAnchorMax({1, 1});
  captionRect->SetSizeDelta({-16, 0});
  auto* captionText = caption.AddComponent<engine::ui::Text>();
  captionText->fontSize = 13;
  captionText->alignment = engine::ui::TextAnchor::MiddleLeft;
  captionText->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  captionText->SetRaycastTarget(false);
  view->coType = type.AddComponent<engine::ui::Dropdown>();
  view->coType->captionText = captionText;
  y -= 30;
  view->coTemperature = AddSlider(tab, "Температура", y, -100, 100);
  view->coExposureIntensity = AddSlider(tab, "Экспозиция", y, -3, 3);
  view->coContrast = AddSlider(tab, "Контраст", y, -100, 100);
  view->coSaturation = AddSlider(tab, "Насыщенность", y, -100, 100);
  view->coGamma = AddSlider(tab, "Гамма", y, -1, 1);
  view->coColorGamma = AddSwatch(tab, "Цвет гаммы", y, [self] {
    if (self.Exists()) self->SetGammaColor();
  });
  view->coColorLift = AddSwatch(tab, "Цвет теней", y, [self] {
    if (self.Exists()) self->SetLiftColor();
  });
  view->blEnabled = AddToggle(tab, "Свечение", y);
  view->blIntensity = AddSlider(tab, "Сила свечения", y, 0, 10);
  view->rfEnabled = AddToggle(tab, "Отражения", y);
  view->rfQuality = AddSlider(tab, "Качество отражений", y, 0, 7, true);
  view->rfDistance = AddSlider(tab, "Дальность", y, 0, 200);
  view->caEnabled = AddToggle(tab, "Аберрация", y);
  view->caIntensity = AddSlider(tab, "Сила аберрации", y, 0, 1);
  view->viEnabled = AddToggle(tab, "Виньетка", y);
  view->viIntensity = AddSlider(tab, "Сила виньетки", y, 0, 1);
  view->mbEnabled = AddToggle(tab, "Размытие движения", y);
  view->dpEnabled = AddToggle(tab, "Глубина резкости", y);
  view->dpFocusDistance = AddSlider(tab, "Фокус", y, 0.1f, 20);
  view->dpAperture = AddSlider(tab, "Диафрагма", y, 1, 32);
  view->dpFocusLength = AddSlider(tab, "Фокусное расстояние", y, 10, 300);
  engine::SceneObject& close = CreateLabelledButton(tab, "Закрыть", {}, {0, 1});
  Place(close, y, 28);
  const engine::Handle<engine::SceneObject> tabHandle(&tab);
  close.AddComponent<engine::ui::Button>()->onClick.AddListener([tabHandle] {
    if (tabHandle.Exists()) TexturesRightSlot::HidePanel(*tabHandle.Get());
  });
  tab.SetActive(false);
  return *view;
}

}  // namespace DuduverudIzeriv
