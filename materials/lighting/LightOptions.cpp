/*
 * Binds one light at a time to a set of controls, writes each control's change straight into that
 * light and turns bursts of changes into undo steps. SetLightOptions is the way in: it fills the
 * controls without raising their events, so only the user's own edits reach the handlers and
 * CreateCommand. The last recorded snapshot in currentProperties_ is the "before" of the next
 * step, and ToJson and FromJson both replace it. The gizmo sits on the light's object, not on the
 * panel, so it has to go before another light is bound. The second half builds the panel by hand
 * and connects its events through handles.
 */
#include "materials/lighting/LightOptions.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>

#include "core/base/Provider.h"
#include "core/undo/IObjectCommands.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "furniture/LightSnapshot.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/textures/TexturesPanelController.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/lighting/GLRuntimeGizmos.h"
#include "materials/lighting/PointLightRuntimeGizmo.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/LabelledSlider.h"

namespace DuduverudIzeriv {

namespace {

// One light-panel change: the snapshots before and after, applied through the panel (to the
// light it shows when undone or redone).
class LightPropertiesCommand final : public ICommnad {
 public:
  // The snapshots are taken over by move. They are complete states, not differences, so undoing a
  // change of intensity also writes back the range, colour, angles and the rest as they stood in
  // that snapshot.
  LightPropertiesCommand(LightOptions& panel, std::string before, std::string after)
      : panel_(&panel), before_(std::move(before)), after_(std::move(after)) {}
  void Execute() override { Apply(after_); }
  void UnExecute() override { Apply(before_); }

 private:
  void Apply(const std::string& properties) {
    if (LightOptions* panel = panel_.Get()) panel->FromJson(properties);
  }
  // A handle and not a pointer: a command can stay in the undo history after the panel is
  // destroyed, and Apply then does nothing.
  engine::Handle<LightOptions> panel_;
  std::string before_, after_;
};

// Used wherever the panel shows a light's values. A notifying set would run the OnChange handlers,
// which would write the value back and schedule an undo step merely because a lamp was selected. A
// slider that was never assigned is skipped.
void SetSliderQuietly(engine::ui::Slider* slider, float value) {
  if (slider) slider->SetValueWithoutNotify(value);
}

// The panel's own colour window when one is set, else the shared one. The result can be null, so
// both callers test it before use.
ColorPickerPanel* Picker(const engine::Handle<ColorPickerPanel>& set) {
  return set.Exists() ? set.Get() : ColorPickerPanel::Instance();
}

}  // namespace

/* BINDING */

void LightOptions::InitLightOption(engine::Light* light) {
  if (!light) {
    Hide();
    return;
  }
  // The panel is shown before the light is bound because SetLightOptions adds the gizmo only while
  // the panel is active in the hierarchy.
  TexturesRightSlot::ShowCurrentPanel(GetSceneObject());
  SetLightOptions(light);
}

void LightOptions::Hide() {
  // Tests the panel's own flag, so the slot is asked to hide only a panel that is switched on.
  if (GetSceneObject().ActiveSelf()) TexturesRightSlot::HidePanel(GetSceneObject());
}

// Stricter than the test in Hide: a panel that is switched on under an inactive parent does not
// count as shown.
bool LightOptions::IsShown() const { return GetSceneObject().ActiveInHierarchy(); }

void LightOptions::SetLightOptions(engine::Light* light) {
  const bool other = light != _light.Get();
  // Must come before _light changes: the gizmo belongs to the previous light's object, and
  // InitGizmoComponent adds none while the old one exists. Binding the same light again keeps its
  // gizmo.
  if (other) DestroyGizmoComponent();
  _light = light;
  if (!light) return;
  SetSliderQuietly(intensity.Get(), light->GetIntensity());
  SetSliderQuietly(shadowStrength.Get(), light->GetShadowStrength());
  const bool spot = light->GetType() == engine::LightType::Spot;
  if (engine::ui::Slider* r = range.Get()) {
    // The upper limit is set before the value, so a spot light with a range of 80 is placed on a
    // scale up to 100 and not on the 50 left by a point light.
    r->SetRange(r->GetMinValue(), spot ? 100.0f : 50.0f);
    r->SetValueWithoutNotify(light->GetRange());
  }
  SetSliderQuietly(angle.Get(), light->GetSpotAngle());
  const engine::Handle<LightOptions> self(this);
  if (ColorPickerPanel* picker = Picker(colorPicker)) {
    picker->SetColor(light->GetColor());
    // The colour window can be shared, so its router is pointed at this panel on each binding. The
    // handle covers the case where the window outlives the panel.
    picker->SetColorPickerRouter([self](const engine::Color& c) {
      if (self.Exists()) self->OnChangeColor(c);
    });
  }
  if (engine::ui::Image* swatch = colorImage.Get()) swatch->SetColor(light->GetColor());
  if (engine::SceneObject* row = angleRoot.Get()) row->SetActive(spot);
  if (engine::ui::Dropdown* type = dropdownLight.Get()) type->SetValueWithoutNotify(spot ? 1 : 0);
  const engine::Vector3 euler = light->GetTransform().GetLocalEulerAngles();
  SetSliderQuietly(rotationX.Get(), euler.x);
  SetSliderQuietly(rotationY.Get(), euler.y);
  SetSliderQuietly(rotationZ.Get(), euler.z);
  if (engine::ui::Toggle* toggle = onOffLight.Get()) toggle->SetIsOnWithoutNotify(light->IsEnabled());
  // Attention: a newly bound light starts its own undo history, so the first step of another
  // lamp never carries the previous lamp's values.
  if (currentProperties_.empty() || other) ToJson();
  InitShadows();
  // While the panel is hidden no gizmo is added here; OnEnable adds it when the panel appears.
  if (GetSceneObject().ActiveInHierarchy()) InitGizmoComponent();
}

void LightOptions::InitShadows() {
  engine::ui::Dropdown* list = shadows.Get();
  if (!list) return;
  list->ClearOptions();
  list->AddOptions({"Без теней", "Жесткие тени", "Мягкие тени"});
  // This runs on each binding, so without the removal every selected lamp would add one more
  // listener and a single choice would call SelectShadows several times.
  list->onValueChanged.RemoveAllListeners();
  // Soft is the starting value and stays when no light is bound; the two tests below replace it
  // with 0 or 1.
  int value = 2;
  if (const engine::Light* light = _light.Get()) {
    if (light->GetShadows() == engine::LightShadows::None) value = 0;
    if (light->GetShadows() == engine::LightShadows::Hard) value = 1;
  }
  list->SetValueWithoutNotify(value);
  const engine::Handle<LightOptions> self(this);
  list->onValueChanged.AddListener([self](int index) {
    if (self.Exists()) self->SelectShadows(index);
  });
}

void LightOptions::SelectShadows(int index) {
  engine::Light* light = _light.Get();
  if (!light || index < 0 || index > 2) return;
  // The cast relies on the engine numbering none, hard and soft as 0, 1 and 2, the order in which
  // InitShadows lists them.
  light->SetShadows(static_cast<engine::LightShadows>(index));
}

/* TYPE */

void LightOptions::ShowType(engine::LightType type) {
  const bool spot = type == engine::LightType::Spot;
  if (engine::SceneObject* row = angleRoot.Get()) row->SetActive(spot);
  // The rotation row follows the angle row's actual state, not the type: without an angle row the
  // rotation row is hidden even for a spot light.
  const bool rowShown = angleRoot.Exists() && angleRoot->ActiveSelf();
  if (engine::SceneObject* row = rotation.Get()) row->SetActive(rowShown);
}

void LightOptions::SetLightType(engine::LightType type) {
  engine::Light* light = _light.Get();
  if (!light) return;
  // The gizmo's class depends on the type, and InitGizmoComponent keeps one that exists, so a
  // change of type has to remove the old one first. The same type keeps it.
  if (light->GetType() != type) DestroyGizmoComponent();
  light->SetType(type);
  ShowType(type);
  if (GetSceneObject().ActiveInHierarchy()) InitGizmoComponent();
}

// The dropdown's entry point. The recording is here and not in the overload taking the engine's
// type, because FromJson calls that one and an undo must not schedule a new step.
void LightOptions::SetLightType(int index) {
  if (!_light.Exists()) return;
  SetLightType(index == 1 ? engine::LightType::Spot : engine::LightType::Point);
  CreateCommand();
}

/* VALUES */

void LightOptions::OnChangeLightIntensity(float value) {
  if (engine::Light* light = _light.Get()) light->SetIntensity(value);
  // The light changes at once and only the recording waits. Without a bound light the task is
  // still started, and CreateCommandDelay then finds no light and records nothing.
  CreateCommand();
}

void LightOptions::OnChangeShadowIntecity(float value) {
  if (engine::Light* light = _light.Get()) light->SetShadowStrength(value);
  CreateCommand();
}

void LightOptions::OnChangeLightRange(float value) {
  if (engine::Light* light = _light.Get()) light->SetRange(value);
  CreateCommand();
}

void LightOptions::OnChangeSpotLightAngle(float value) {
  if (engine::Light* light = _light.Get()) light->SetSpotAngle(value);
  CreateCommand();
}

void LightOptions::OnChangeColor(const engine::Color& color) {
  if (engine::Light* light = _light.Get()) light->SetColor(color);
  // The colour window reports here, so the swatch is updated by hand to keep pace with the light.
  if (engine::ui::Image* swatch = colorImage.Get()) swatch->SetColor(color);
  CreateCommand();
}

// Reads all three angles, replaces one and writes them back, so the other two keep what the light
// reports. Axis 0 is x, 1 is y, and other values mean z.
void LightOptions::SetRotation(int axis, float value) {
  if (engine::Light* light = _light.Get()) {
    engine::Transform& t = light->GetTransform();
    engine::Vector3 euler = t.GetLocalEulerAngles();
    (axis == 0 ? euler.x : axis == 1 ? euler.y : euler.z) = value;
    t.SetLocalEulerAngles(euler);
  }
  CreateCommand();
}

void LightOptions::SetXRotation(float value) { SetRotation(0, value); }
void LightOptions::SetYRotation(float value) { SetRotation(1, value); }
void LightOptions::SetZRotation(float value) { SetRotation(2, value); }

void LightOptions::OnOffLight(bool on) {
  if (engine::Light* light = _light.Get()) light->SetEnabled(on);
}

void LightOptions::ShowColorPicker() {
  ColorPickerPanel* picker = Picker(colorPicker);
  engine::Light* light = _light.Get();
  // Both are needed: the colour window may not exist, and without a light there is no colour to
  // start from.
  if (!picker || !light) return;
  picker->SetColor(light->GetColor());
  picker->Show();
  const engine::Handle<LightOptions> self(this);
  picker->SetColorPickerRouter([self](const engine::Color& c) {
    if (self.Exists()) self->OnChangeColor(c);
  });
}

/* UNDO */

void LightOptions::CreateCommand() {
  // Stopping the previous task is what joins a burst. Changes at 0, 0.2 and 0.4 seconds leave only
  // the last task running, which records a single step at about 0.9 seconds.
  pending_.Stop();
  pending_ = StartTask(CommandAfterDelay());
}

engine::Task LightOptions::CommandAfterDelay() {
  co_await engine::WaitForSeconds(kUndoDelay);
  CreateCommandDelay();
}

void LightOptions::CreateCommandDelay() {
  if (!_light.Exists()) return;
  // The old snapshot must be copied before ToJson, which overwrites currentProperties_; in the
  // other order both sides of the step would be equal. The new snapshot then serves as the
  // "before" of the following step.
  std::string before = currentProperties_;
  std::string after = ToJson();
  if (IObjectCommands* commands = Provider<IObjectCommands>::Get())
    commands->AddCommand(std::make_shared<LightPropertiesCommand>(*this, std::move(before), std::move(after)));
}

std::string LightOptions::ToJson() {
  const engine::Light* light = _light.Get();
  if (!light) return {};
  const Serialization::LightProperties shown = LightPropertiesOf(*light);
  // A fresh object takes over the fields that undo covers; the rest stay at their defaults.
  // FromJson applies the same eight, so a field added here needs its counterpart there, or undo
  // will not restore it.
  Serialization::LightProperties p;
  p.intensicty = shown.intensicty;
  p.range = shown.range;
  p.lightColor = shown.lightColor;
  p.eulerAngles = shown.eulerAngles;
  p.lightType = shown.lightType;
  p.shadowsIndex = shown.shadowsIndex;
  p.shadowStrength = shown.shadowStrength;
  p.spotAngle = shown.spotAngle;
  currentProperties_ = engine::JsonUtility::ToJson(p);
  return currentProperties_;
}

void LightOptions::FromJson(const std::string& text) {
  engine::Light* light = _light.Get();
  if (!light) return;
  // The text is read into a separate object first, so a failure leaves the light, the controls and
  // currentProperties_ as they were.
  Serialization::LightProperties p;
  try {
    engine::JsonUtility::FromJsonOverwrite(text, p);
  } catch (...) {
    engine::Log::Exception(std::current_exception(), "LightOptions.FromJson");
    return;
  }
  // Types the engine does not number keep the light's type.
  if (p.lightType >= 0 && p.lightType <= 3) SetLightType(static_cast<engine::LightType>(p.lightType));
  // The values go straight to the light and not through the OnChange handlers, which would
  // schedule another undo step for the undo itself.
  light->SetIntensity(p.intensicty);
  light->SetShadowStrength(p.shadowStrength);
  light->SetRange(p.range);
  // Only three colour components are taken from the snapshot; alpha is set to 1.
  light->SetColor(engine::Color(p.lightColor.x, p.lightColor.y, p.lightColor.z, 1));
  light->GetTransform().SetLocalEulerAngles(p.eulerAngles);
  // An index outside 0 to 2 leaves the light's shadows unchanged, the same limits as in
  // SelectShadows.
  if (p.shadowsIndex >= 0 && p.shadowsIndex <= 2) light->SetShadows(static_cast<engine::LightShadows>(p.shadowsIndex));
  light->SetSpotAngle(p.spotAngle);
  // Attention: the applied state is the one the next step starts from (an edit after an undo
  // undoes back to what was shown, not to the state before the undo).
  currentProperties_ = text;
  // Refreshes the controls. The light is the same one and currentProperties_ is already filled, so
  // no new snapshot replaces the text just applied.
  SetLightOptions(light);
}

/* GIZMOS */

void LightOptions::InitGizmoComponent() {
  engine::Light* light = _light.Get();
  // Called from OnEnable, SetLightOptions and SetLightType, which can follow one another for the
  // same light; this test keeps it to one gizmo.
  if (_gizmoComponent.Exists() || !light) return;
  engine::SceneObject& object = light->GetSceneObject();
  if (light->GetType() == engine::LightType::Point) {
    auto* gizmo = object.AddComponent<PointLightRuntimeGizmo>();
    gizmo->Init(light);
    _gizmoComponent = gizmo;
  } else {
    // Each type other than point gets the spot gizmo.
    auto* gizmo = object.AddComponent<SpotLightRuntimeGizmo>();
    gizmo->Init(light);
    _gizmoComponent = gizmo;
  }
}

void LightOptions::DestroyGizmoComponent() {
  // Removed at once and not at the end of the frame, because SetLightType can add the new gizmo to
  // the same object within the same call.
  if (engine::Component* gizmo = _gizmoComponent.Get()) engine::Object::DestroyImmediate(gizmo);
  _gizmoComponent.Reset();
}

void LightOptions::SetCookies(const std::vector<engine::Handle<engine::Texture>>& cookies) {
  engine::ui::Dropdown* list = lightCookies.Get();
  if (!list) return;
  list->ClearOptions();
  std::vector<std::string> names;
  // Keeps one name per entry, empty ones included, so that the dropdown's index can be used
  // directly as an index into the cookie list.
  for (const auto& cookie : cookies) names.push_back(cookie.Exists() ? cookie->GetName() : "Нет");
  list->AddOptions(names);
}

/* LightCoockiesContainer */

void LightCoockiesContainer::OnStart() {
  if (!options.Exists()) options = GetComponent<LightOptions>();
  // Keeps exactly the given order and adds the empty entry at the end. The list built below holds
  // the round spot alone, so it becomes round spot at 0 and none at 1.
  if (std::none_of(coockies.begin(), coockies.end(), [](const auto& c) { return c.IsNull(); }))
    coockies.emplace_back();
  if (LightOptions* panel = options.Get()) panel->SetCookies(coockies);
}

void LightCoockiesContainer::SelectCoockie(int index) {
  if (index < 0 || index >= static_cast<int>(coockies.size())) return;
  LightOptions* panel = options.Get();
  engine::Light* light = panel ? panel->ShownLight() : nullptr;
  // The empty entry yields null here, which clears the cookie. The cookie is not among the fields
  // ToJson records, so undo does not bring back an earlier choice.
  if (light) light->SetCookie(coockies[static_cast<std::size_t>(index)].Get());
}

/* THE PANEL */

namespace {

constexpr float kWidth = 300, kPad = 10;

// Anchors and pivot are the parent's top left corner and y grows upwards, so positions below the
// top are negative: y = -10 puts the top edge 10 under the parent's. The default width is 300 - 2
// * 10 = 280.
void Place(engine::SceneObject& o, float y, float height, float x = kPad, float width = kWidth - 2 * kPad) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({x, y});
  rect->SetSizeDelta({width, height});
}

engine::ui::Text& AddLabel(engine::SceneObject& parent, const std::string& text, float y, float x = kPad,
                           float width = kWidth - 2 * kPad) {
  engine::SceneObject& o = engine::ui::CreateUIObject(text, &parent.GetTransform());
  Place(o, y, 20, x, width);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = 14;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  // Captions do not take the pointer, so a press on one reaches the control behind it.
  label->SetRaycastTarget(false);
  return *label;
}

// A row as wide as the panel at `y`: what it holds stands at the panel's padding.
engine::SceneObject& AddRow(engine::SceneObject& parent, const std::string& name, float y, float height) {
  engine::SceneObject& row = engine::ui::CreateUIObject(name, &parent.GetTransform());
  Place(row, y, height, 0, kWidth);
  return row;
}

// The width of a slider's value at the right end of its caption's row.
constexpr float kValueWidth = 60;

// A labelled slider row 46 high: the caption, its value at the row's right end and under them the
// track, which takes the pointer and shows its fill and knob.
engine::ui::Slider& AddSlider(engine::SceneObject& parent, const std::string& label, float y, float min, float max) {
  engine::SceneObject& row = AddRow(parent, label + " row", y, 46);
  // The caption is 280 - 60 = 220 wide and runs from 10 to 230; the value label starts at 300 - 10
  // - 60 = 230 and ends at 290, so the two meet without overlapping.
  AddLabel(row, label, 0, kPad, kWidth - 2 * kPad - kValueWidth);
  engine::ui::Text& value = AddLabel(row, label + " value", 0, kWidth - kPad - kValueWidth, kValueWidth);
  // AddLabel uses the object's name as its text too, so that text is cleared before LabelledSlider
  // gets the label.
  value.SetText({});
  value.alignment = engine::ui::TextAnchor::MiddleRight;
  engine::SceneObject& track = engine::ui::CreateUIObject(label, &row.GetTransform());
  Place(track, -24, 18);
  track.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.85f, 0.85f, 0.85f, 1));
  auto* slider = track.AddComponent<engine::ui::Slider>();
  slider->SetRange(min, max);
  LabelledSlider::Attach(track, &value);
  return *slider;
}

engine::ui::Dropdown& AddDropdown(engine::SceneObject& parent, const char* name, float y) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  Place(o, y, 30);
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.93f, 0.93f, 0.93f, 1));
  engine::SceneObject& caption = engine::ui::CreateUIObject("Label", &o.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(caption);
  // The caption stretches with the box and is 16 narrower than it, so it needs no size of its own.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({-16, 0});
  auto* text = caption.AddComponent<engine::ui::Text>();
  text->fontSize = 14;
  text->alignment = engine::ui::TextAnchor::MiddleLeft;
  text->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  text->SetRaycastTarget(false);
  auto* dropdown = o.AddComponent<engine::ui::Dropdown>();
  dropdown->captionText = text;
  return *dropdown;
}

// A soft round spot: the cookie offered besides none.
engine::Texture* RoundCookie() {
  constexpr int kSize = 64;
  engine::Texture2D* texture = engine::Texture2D::Create(kSize, kSize, engine::TextureFormat::RGBA32, false);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Maps pixel centres to -1..1: column 0 gives 0.5 / 64 * 2 - 1 = -0.984 and column 63 gives
      // 0.984, so the spot is symmetric.
      const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
      // Opacity falls linearly with the distance from the centre, from about 0.98 in the middle
      // pixels to 0 at the circle's edge. In the corners the distance is about 1.39, and the clamp
      // stops the result from going negative.
      const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      texture->SetPixel(x, y, engine::Color(1, 1, 1, a));
    }
  // SetPixel changes only the copy in memory; this call passes the pixels on to the graphics card.
  texture->Apply();
  texture->SetName("Круг");
  return texture;
}

}  // namespace

LightOptions& CreateLightOptionsPanel(engine::SceneObject& canvas) {
  engine::SceneObject& panelObject = CreateRightSlotPanel(canvas, "LightOptions", kWidth);
  auto* panel = panelObject.AddComponent<LightOptions>();
  const engine::Handle<LightOptions> self(panel);
  auto bindFloat = [&](engine::ui::Slider& slider, void (LightOptions::*handler)(float)) {
    // The stored listener copies the handle and the method pointer, so it stays valid after this
    // function and its local bindFloat are gone.
    slider.onValueChanged.AddListener([self, handler](float v) {
      if (self.Exists()) (self.Get()->*handler)(v);
    });
  };
  float y = -kPad;
  AddLabel(panelObject, "Свет", y);
  y -= 28;
  engine::SceneObject& onOff = CreateLabelledButton(panelObject, "Включен", {}, {0, 1});
  Place(onOff, y, 32);
  engine::ui::Toggle* toggle = &AddPressedFace(onOff, false);
  toggle->onValueChanged.AddListener([self](bool on) {
    if (self.Exists()) self->OnOffLight(on);
  });
  panel->onOffLight = toggle;
  y -= 40;
  panel->intensity = &AddSlider(panelObject, "Яркость", y, 0, 8);
  bindFloat(*panel->intensity, &LightOptions::OnChangeLightIntensity);
  y -= 48;
  panel->shadowStrength = &AddSlider(panelObject, "Сила теней", y, 0, 1);
  bindFloat(*panel->shadowStrength, &LightOptions::OnChangeShadowIntecity);
  y -= 48;
  panel->range = &AddSlider(panelObject, "Дальность", y, 0, 50);
  // 50 is the limit for a point light; SetLightOptions raises it to 100 when it binds a spot
  // light.
  bindFloat(*panel->range, &LightOptions::OnChangeLightRange);
  y -= 48;
  AddLabel(panelObject, "Тип", y);
  panel->dropdownLight = &AddDropdown(panelObject, "LightType", y - 22);
  panel->dropdownLight->AddOptions({"Точечный", "Направленный конус"});
  panel->dropdownLight->onValueChanged.AddListener([self](int index) {
    if (self.Exists()) self->SetLightType(index);
  });
  y -= 60;
  // A row object of its own lets the angle be hidden as a whole. Positions are fixed, so the rows
  // under it do not move up when it is hidden.
  engine::SceneObject& angleRow = AddRow(panelObject, "AngleRoot", y, 48);
  panel->angleRoot = &angleRow;
  panel->angle = &AddSlider(angleRow, "Угол", 0, 1, 179);
  bindFloat(*panel->angle, &LightOptions::OnChangeSpotLightAngle);
  y -= 48;
  // Three sliders at 0, -48 and -96 inside one row of 144, so that ShowType can switch them
  // together.
  engine::SceneObject& rotationRow = AddRow(panelObject, "Rotation", y, 3 * 48);
  panel->rotation = &rotationRow;
  panel->rotationX = &AddSlider(rotationRow, "Поворот X", 0, 0, 360);
  bindFloat(*panel->rotationX, &LightOptions::SetXRotation);
  panel->rotationY = &AddSlider(rotationRow, "Поворот Y", -48, 0, 360);
  bindFloat(*panel->rotationY, &LightOptions::SetYRotation);
  panel->rotationZ = &AddSlider(rotationRow, "Поворот Z", -96, 0, 360);
  bindFloat(*panel->rotationZ, &LightOptions::SetZRotation);
  y -= 3 * 48;
  AddLabel(panelObject, "Тени", y);
  // Left empty: InitShadows adds both the options and the listener each time a light is bound.
  panel->shadows = &AddDropdown(panelObject, "Shadows", y - 22);
  y -= 60;
  AddLabel(panelObject, "Маска", y);
  panel->lightCookies = &AddDropdown(panelObject, "Cookies", y - 22);
  auto* cookies = panelObject.AddComponent<LightCoockiesContainer>();
  cookies->options = panel;
  // Only the round spot is added; the container's OnStart appends the empty entry and fills the
  // dropdown.
  cookies->coockies.emplace_back(RoundCookie());
  const engine::Handle<LightCoockiesContainer> cookieList(cookies);
  panel->lightCookies->onValueChanged.AddListener([cookieList](int index) {
    if (cookieList.Exists()) cookieList->SelectCoockie(index);
  });
  y -= 60;
  engine::SceneObject& color = CreateLabelledButton(panelObject, "Цвет", {}, {0, 1});
  Place(color, y, 32, kPad, 120);
  color.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->ShowColorPicker();
  });
  engine::SceneObject& swatch = engine::ui::CreateUIObject("ColorImage", &panelObject.GetTransform());
  Place(swatch, y, 32, kPad + 130, 60);
  panel->colorImage = swatch.AddComponent<engine::ui::Image>();
  panel->colorImage->SetRaycastTarget(false);
  y -= 44;
  engine::SceneObject& close = CreateLabelledButton(panelObject, "Закрыть", {}, {0, 1});
  Place(close, y, 32);
  const engine::Handle<engine::SceneObject> panelHandle(&panelObject);
  close.AddComponent<engine::ui::Button>()->onClick.AddListener([panelHandle] {
    if (panelHandle.Exists()) TexturesRightSlot::HidePanel(*panelHandle.Get());
  });
  panelObject.SetActive(false);
  return *panel;
}

}  // namespace DuduverudIzeriv
