/*
 * Paints and reads the colour swatches, lists the colour sets by name, and picks a colour from the
 * rendered screen. A swatch's colour lives in its image, and its active flag tells whether it is
 * taken; SelectItem finds a set by the name of the pressed row. The eyedropper switches the event
 * system off, waits in OnUpdate for a press, switches it on again, and reads the pixel in a task
 * at the end of the frame.
 */
#include "materials/editor/ColorPresets.h"

#include <algorithm>

#include "engine/gfx/RenderSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/toolkit/ColorPickerWidget.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

/* ColorPresets */

void ColorPresets::OnStart() {
  // Active sets are painted in list order, so where two cover the same swatch the later one shows.
  for (ColorsPressets& set : colorPressets)
    if (set.isActive) SetActivePresset(set);
  if (ColorPickerWidget* widget = picker.Get()) {
    const engine::Handle<ColorPresets> self(this);
    widget->onValueChanged.Add([self](engine::Color c) {
      if (self.Exists()) self->ColorChanged(c);
    });
    ColorChanged(widget->CurrentColor());
  }
}

// A set of 3 colours over 8 swatches changes the first 3; the other 5 stay as they were, shown or
// hidden.
void ColorPresets::SetActivePresset(ColorsPressets& set) {
  set.isActive = true;
  for (std::size_t i = 0; i < presets.size() && i < set.colors.size(); ++i)
    if (engine::ui::Image* swatch = presets[i].Get()) {
      swatch->SetColor(set.colors[i].color);
      swatch->GetSceneObject().SetActive(true);
    }
}

void ColorPresets::CreatePresetButton() {
  const ColorPickerWidget* widget = picker.Get();
  if (!widget) return;
  // ActiveSelf, not the hierarchy's state: under a hidden window a taken swatch would otherwise
  // look free.
  for (const auto& h : presets)
    if (engine::ui::Image* swatch = h.Get(); swatch && !swatch->GetSceneObject().ActiveSelf()) {
      swatch->GetSceneObject().SetActive(true);
      swatch->SetColor(widget->CurrentColor());
      return;
    }
}

void ColorPresets::PresetSelect(const engine::ui::Image& image) {
  if (ColorPickerWidget* widget = picker.Get()) widget->SetCurrentColor(image.GetColor());
}

void ColorPresets::FillAvailablePressetsList() {
  engine::SceneObject* content = pressetSelectionContent.Get();
  if (!content) return;
  std::vector<engine::SceneObject*> old;
  // Children are gathered before any is destroyed, so removals cannot shift the indices of this
  // loop.
  for (std::size_t i = 0, n = content->GetTransform().GetChildCount(); i < n; ++i)
    old.push_back(&content->GetTransform().GetChild(i)->GetSceneObject());
  for (engine::SceneObject* o : old) {
    o->SetActive(false);
    engine::Object::Destroy(o);
  }
  float y = 0;
  const engine::Handle<ColorPresets> self(this);
  for (const ColorsPressets& set : colorPressets) {
    engine::SceneObject& row = CreateLabelledButton(*content, set.name.c_str(), {0, y}, {0, 1});
    row.SetName(set.name);
    row.SetActive(true);
    const engine::Handle<engine::SceneObject> rowHandle(&row);
    row.AddComponent<engine::ui::Button>()->onClick.AddListener([self, rowHandle] {
      if (self.Exists() && rowHandle.Exists()) self->SelectItem(*rowHandle);
    });
    y -= 34;
  }
}

// With two sets of one name the first in the list is applied.
void ColorPresets::SelectItem(const engine::SceneObject& row) {
  for (ColorsPressets& set : colorPressets)
    if (set.name == row.GetName()) {
      SetActivePresset(set);
      return;
    }
}

void ColorPresets::ShowPressetsList() {
  if (pressetsList.Exists()) pressetsList->SetActive(true);
  FillAvailablePressetsList();
}

void ColorPresets::Hide() {
  if (pressetsList.Exists()) pressetsList->SetActive(false);
}

void ColorPresets::ColorChanged(const engine::Color& c) {
  if (createPresetImage.Exists()) createPresetImage->SetColor(c);
}

/* ColorPickRenderTexture */

void ColorPickRenderTexture::ActivateMode(bool on) {
  pickColor = on;
  // Remembered so that the press which put the mode on is not taken as the pick in the same frame.
  activatedFrame_ = engine::Time::FrameCount();
  if (!eventSystem.Exists()) eventSystem = engine::ui::EventSystem::Current();  // none is current while off
  if (engine::ui::EventSystem* events = eventSystem.Get()) events->SetEnabled(!on);
}

void ColorPickRenderTexture::OnUpdate() {
  if (!pickColor) return;
  // With the interface's input off, Escape is the way out without a pick.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    if (pickColorFromTextureMode.Exists())
      pickColorFromTextureMode->SetIsOn(false);
    // Still on when there is no toggle or its change did not reach ActivateMode; the interface's
    // input must come back either way.
    if (pickColor) ActivateMode(false);
    return;
  }
  // A press pressed and let go between two frames counts too; not the one that put the mode on.
  const bool pressed = engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButton(0);
  if (!pressed || engine::Time::FrameCount() == activatedFrame_) return;
  grub = true;
  if (pickColorFromTextureMode.Exists())
    pickColorFromTextureMode->SetIsOn(false);  // its listener switches the mode off
  else
    ActivateMode(false);
  if (pickColor) ActivateMode(false);
  StartTask(Grab(engine::Handle<ColorPickRenderTexture>(this)));
}

// OnUpdate no longer runs on a disabled component, so without this the event system would stay
// switched off.
void ColorPickRenderTexture::OnDisable() {
  if (pickColor) ActivateMode(false);
}

// Static with a handle because the component may be destroyed during the wait. Clearing grub makes
// one request give one pick.
engine::Task ColorPickRenderTexture::Grab(engine::Handle<ColorPickRenderTexture> self) {
  co_await engine::EndOfFrame();  // after this frame's rendering
  if (!self.Exists() || !self->grub) co_return;
  self->grub = false;
  if (ColorPickerWidget* widget = self->colorPicker.Get()) widget->SetCurrentColor(GetColor());
}

engine::Color ColorPickRenderTexture::GetColor() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return engine::Color(0, 0, 0, 1);
  const engine::Vector3 at = engine::Input::MousePosition();
  // The pointer on the screen's top or right edge counts from the pixels' far sides: the last row
  // and column are its own.
  const int x = std::min(static_cast<int>(at.x), std::max(1, engine::Camera::GetScreenWidth()) - 1);
  // With a height of 1080, y = 1080 becomes 1079; the inner max keeps the limit at 0 when the
  // reported height is 0.
  const int y = std::min(static_cast<int>(at.y), std::max(1, engine::Camera::GetScreenHeight()) - 1);
  const std::vector<engine::Color32> pixel = render->ReadPixels(nullptr, x, y, 1, 1);
  if (pixel.empty()) return engine::Color(0, 0, 0, 1);
  engine::Color c(pixel.front());
  // A picked colour is opaque, whatever alpha the frame holds.
  c.a = 1;
  return c;
}

}  // namespace DuduverudIzeriv
