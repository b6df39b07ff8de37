#pragma once
// LightOptions: the light panel of the selected lamp: intensity, shadow strength, range, spot
// angle, colour, rotation, type, shadows, cookie and on/off. Each change of a value is recorded as
// one undo step half a second after the last change of a burst (ISerializer: the light's snapshot
// as JSON). While the panel is enabled the shown light carries its gizmo (a wire sphere for a
// point light, a cone for a spot light). CreateLightOptionsPanel builds it, hidden, with its
// cookie list (LightCoockiesContainer).

#include <string>
#include <vector>

#include "core/undo/ISerializer.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class ColorPickerPanel;

class LightOptions : public engine::Component, public ISerializer {
 public:
  static constexpr float kUndoDelay = 0.5f;  // seconds after the last change

  engine::Handle<engine::ui::Toggle> onOffLight;
  engine::Handle<engine::ui::Slider> intensity, shadowStrength, range, angle;
  engine::Handle<engine::SceneObject> angleRoot;  // the spot-angle row
  engine::Handle<engine::ui::Image> colorImage;
  engine::Handle<ColorPickerPanel> colorPicker;    // the scene's colour window when not set
  engine::Handle<engine::ui::Dropdown> dropdownLight;  // 0 point, 1 spot
  // The rotation row: one slider per Euler angle (degrees) of the light within the lamp.
  engine::Handle<engine::SceneObject> rotation;
  engine::Handle<engine::ui::Slider> rotationX, rotationY, rotationZ;
  engine::Handle<engine::ui::Dropdown> lightCookies, shadows;
  engine::Handle<engine::Light> _light;
  engine::Handle<engine::Component> _gizmoComponent;

  // The side panel's light row: hidden for a piece without a light, otherwise shown in the right
  // slot and bound to the light.
  void InitLightOption(engine::Light* light);
  void Hide();
  bool IsShown() const;
  // Binds the panel to a light and shows its values (without recording anything).
  void SetLightOptions(engine::Light* light);
  engine::Light* ShownLight() const { return _light.Get(); }
  // "Без теней", "Жесткие тени", "Мягкие тени"; the shown light's type selected.
  void InitShadows();
  // 0 none, 1 hard, 2 soft; other values are ignored. No undo step.
  void SelectShadows(int index);
  // Index 1 spot, any other point; an undo step.
  void SetLightType(int index);
  void SetLightType(engine::LightType type);
  void OnChangeLightIntensity(float value);
  void OnChangeShadowIntecity(float value);
  void OnChangeLightRange(float value);
  void OnChangeSpotLightAngle(float value);
  void OnChangeColor(const engine::Color& color);
  void SetXRotation(float value);
  void SetYRotation(float value);
  void SetZRotation(float value);
  // No undo step.
  void OnOffLight(bool on);
  void ShowColorPicker();
  // Schedules the undo step kUndoDelay seconds from now, cancelling one still pending.
  void CreateCommand();
  // Records the step: the snapshot before (CurrentProperties) and now (ToJson).
  void CreateCommandDelay();
  bool CommandPending() const { return pending_.IsRunning(); }
  void InitGizmoComponent();
  void DestroyGizmoComponent();
  // One option per texture, its name or "Нет" for the empty entry, in order.
  void SetCookies(const std::vector<engine::Handle<engine::Texture>>& cookies);

  /* ISerializer */
  const std::string& CurrentProperties() const override { return currentProperties_; }
  void SetCurrentProperties(std::string properties) override { currentProperties_ = std::move(properties); }
  // The shown light's snapshot (enabled and position left at their defaults); it also becomes
  // CurrentProperties. Empty without a light.
  std::string ToJson() override;
  // Applies a snapshot to the shown light and shows it; a text that cannot be read is logged and
  // changes nothing.
  void FromJson(const std::string& text) override;

 protected:
  void OnEnable() override { InitGizmoComponent(); }
  void OnDisable() override { DestroyGizmoComponent(); }

 private:
  engine::Task CommandAfterDelay();
  void SetRotation(int axis, float value);
  void ShowType(engine::LightType type);

  std::string currentProperties_;
  engine::TaskHandle pending_;
};

// The cookies offered by the light panel; an empty entry stands for none.
class LightCoockiesContainer : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Texture>> coockies;
  engine::Handle<LightOptions> options;  // the panel on the same object when not set

  // Indices outside the list are ignored; the empty entry removes the shown light's cookie.
  void SelectCoockie(int index);

 protected:
  // Appends the empty entry when there is none, then fills the panel's list.
  void OnStart() override;
};

// Builds the panel (hidden) in the right slot under `canvas`, with its controls connected.
LightOptions& CreateLightOptionsPanel(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv
