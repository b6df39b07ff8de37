/*
 * Builds the post-processing tab and moves values between its controls and whoever handles its
 * events. Values come in through the Init operations, which set controls silently; user changes go
 * out as one event per effect that carries no data, so a listener reads the new values from the
 * controls. The tab builder fills the view's control handles first, and InitCallbacks connects
 * them later, once. Picked colours take a separate way: the colour window paints a swatch and then
 * raises the colour correction event.
 */
#include "materials/postprocessing/PostProcessCustomSettingsView.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "materials/PanelRows.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/textures/TexturesPanelController.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

// Shows a value without raising onValueChanged, which would otherwise send the event of the effect
// being filled in. A missing control is skipped, so a view with some of the handles set still
// works.
void Quiet(engine::ui::Slider* s, float v) {
  if (s) s->SetValueWithoutNotify(v);
}
void Quiet(engine::ui::Toggle* t, bool on) {
  if (t) t->SetIsOnWithoutNotify(on);
}

}  // namespace

// The control handles must be set before the first call: a control missing at that moment is
// passed over, and the flag keeps later calls from connecting it.
void PostProcessCustomSettingsView::InitCallbacks() {
  if (callbacksInited) return;
  callbacksInited = true;
  const engine::Handle<PostProcessCustomSettingsView> self(this);
  // Makes a closure that raises one of the view's events, chosen by member pointer. It checks the
  // handle at each call, so a control that outlives the view does nothing.
  auto raise = [self](engine::Event<> PostProcessCustomSettingsView::*event) {
    return [self, event] {
      if (self.Exists()) (self.Get()->*event).Invoke();
    };
  };
  // The helper captures locals by reference and is used only within this call. The listener it
  // leaves on the control holds its own copy of the closure `r`, so nothing refers to the finished
  // function's locals.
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
  // The dropdown passes an int, so it needs its own lambda; the chosen index is dropped, as the
  // toggles' and sliders' values are.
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
  // The slider holds a float, so the whole-number quality is widened: 3 is shown as 3.0.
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
    // The list is filled once, while it is empty; on later calls `types` is ignored and the index
    // refers to the options already there. The options go in before the index, so that it has an
    // entry to point to.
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

// Connects the colour window to one swatch. The window keeps a single route to its user here:
// opening it for the other swatch installs a new router in place of the one set before.
void PostProcessCustomSettingsView::PickColor(engine::ui::Image* swatch) {
  ColorPickerPanel* picker = colorPicker.Exists() ? colorPicker.Get() : ColorPickerPanel::Instance();
  if (!picker || !swatch) return;
  picker->Hide();
  // The starting colour is set before the new router is installed, so this step does not come back
  // as a picked colour for the swatch.
  picker->SetColor(swatch->GetColor());
  const engine::Handle<PostProcessCustomSettingsView> self(this);
  const engine::Handle<engine::ui::Image> paint(swatch);
  // The swatch is painted before the event is raised, so a listener that reads its colour gets the
  // new one. The two handles are tested separately: if the swatch is gone, the event is still
  // raised.
  picker->SetColorPickerRouter([self, paint](const engine::Color& c) {
    if (paint.Exists()) paint->SetColor(c);
    if (self.Exists()) self->OnUpdateColorCorrection();
  });
  picker->Show();
}

void PostProcessCustomSettingsView::DisablePostProccessTab() {
  engine::SceneObject* groups = panelObjectsGroups.Get();
  if (!groups) return;
  // The group is looked up by its exact object name, so renaming it in the scene makes this call
  // do nothing.
  if (engine::Transform* group = groups->GetTransform().Find("Постобработка")) group->GetSceneObject().SetActive(false);
}

/* THE TAB */

namespace {

using PanelRows::kPad;
using PanelRows::kWidth;

// An effect's title as a toggle that stays pressed while on; `y` moves down by 28.
engine::ui::Toggle* AddToggle(engine::SceneObject& parent, const char* label, float& y) {
  engine::ui::Toggle& toggle = PanelRows::AddToggle(parent, label, y, false, 24);
  y -= 28;
  return &toggle;
}

engine::ui::Slider* AddSlider(engine::SceneObject& parent, const std::string& label, float& y, float min, float max,
                              bool whole = false) {
  // Unlike AddToggle, this wrapper takes no step of its own and leaves `y` as the row helper
  // returns it.
  return &PanelRows::AddIndentedSlider(parent, label, y, min, max, whole);
}

engine::ui::Image* AddSwatch(engine::SceneObject& parent, const char* label, float& y, std::function<void()> onClick) {
  return &PanelRows::AddSwatch(parent, label, y, std::move(onClick));
}

}  // namespace

// All the rows share one `y`, so the order of the calls below is the order of the rows on screen.
// Nothing here calls InitCallbacks; the view's OnStart does, and by then the handles assigned
// below must be in place.
PostProcessCustomSettingsView& CreatePostProcessCustomSettingsTab(engine::SceneObject& canvas) {
  engine::SceneObject& tab = CreateRightSlotPanel(canvas, "Постобработка", kWidth);
  auto* view = tab.AddComponent<PostProcessCustomSettingsView>();
  const engine::Handle<PostProcessCustomSettingsView> self(view);
  // Positions run downward as negative numbers, which is why each further row subtracts from `y`.
  float y = -kPad;
  PanelRows::AddLabel(tab, "Постобработка label", "Постобработка", y, kPad, 18, 13);
  y -= 22;
  view->aoEnabled = AddToggle(tab, "Затенение", y);
  view->aoIntensity = AddSlider(tab, "Сила", y, 0, 4);
  view->aoRadius = AddSlider(tab, "Радиус", y, 0, 4);
  // Whole steps only, because InitAO takes the quality as an int; the reflection quality below
  // works the same way.
  view->aoQuality = AddSlider(tab, "Качество", y, 0, 5, true);
  view->coEnabled = AddToggle(tab, "Цветокоррекция", y);
  view->coType = &PanelRows::AddDropdown(tab, "Тонирование", y, kPad + 20, 26, 13);
  y -= 30;
  view->coTemperature = AddSlider(tab, "Температура", y, -100, 100);
  view->coExposureIntensity = AddSlider(tab, "Экспозиция", y, -3, 3);
  view->coContrast = AddSlider(tab, "Контраст", y, -100, 100);
  view->coSaturation = AddSlider(tab, "Насыщенность", y, -100, 100);
  view->coGamma = AddSlider(tab, "Гамма", y, -1, 1);
  // The click goes through the handle and looks up the swatch when it happens, so the handler can
  // be made before `coColorGamma` is assigned.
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
  // The range starts at 0.1, so the user cannot choose a focus distance of 0.
  view->dpFocusDistance = AddSlider(tab, "Фокус", y, 0.1f, 20);
  view->dpAperture = AddSlider(tab, "Диафрагма", y, 1, 32);
  view->dpFocusLength = AddSlider(tab, "Фокусное расстояние", y, 10, 300);
  engine::SceneObject& close = CreateLabelledButton(tab, "Закрыть", {}, {0, 1});
  PanelRows::Place(close, y, 28);
  const engine::Handle<engine::SceneObject> tabHandle(&tab);
  // The listener holds a handle rather than the local reference, and closes through the right
  // slot's own HidePanel instead of deactivating the tab directly.
  close.AddComponent<engine::ui::Button>()->onClick.AddListener([tabHandle] {
    if (tabHandle.Exists()) TexturesRightSlot::HidePanel(*tabHandle.Get());
  });
  tab.SetActive(false);
  return *view;
}

}  // namespace DuduverudIzeriv
