/*
 * Shows a loading indicator at the pointer, driven by static calls on the instance created last. A
 * foreground loading and a background one share the text line, the timer and the static show flag.
 * The static calls set this state, and OnUpdate makes the indicator visible, moves it and ends it
 * on time-out. Hide ends the foreground and hands the line to a background loading that is still
 * active. Calls made without an instance change nothing, except that Hide still clears show.
 */
#include "ui/toolkit/SmallLoader.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace DuduverudIzeriv {

namespace {
// Gives CurrentText something lasting to return by reference when there is no text label.
const std::string kNoText;
}

void SmallLoader::OnCreate() { inst = this; }

void SmallLoader::OnStart() {
  if (!background.Exists()) return;
  if (engine::ui::RectTransform* rect = background->GetComponent<engine::ui::RectTransform>())
    rect->SetSizeDelta(rect->GetSizeDelta() * 10.0f);
  engine::Color c = background->GetColor();
  c.a = 0.15f;
  background->SetColor(c);
}

void SmallLoader::OnUpdate() {
  if (!show) return;
  SetLoaderActive(true);
  if (loader.Exists()) {
    const engine::Vector3 mouse = engine::Input::MousePosition();
    // Pointer pixels are divided by the canvas scale to get canvas units: 960 at scale 2 is placed
    // at 480. A missing canvas or a scale of 0 counts as 1, which avoids dividing by zero.
    const float scale = canvas.Exists() && canvas->GetScaleFactor() != 0 ? canvas->GetScaleFactor() : 1.0f;
    loader->SetAnchoredPosition(engine::Vector2(mouse.x / scale, mouse.y / scale));
  }
  engine::Cursor::SetVisible(_showCursor);
  // Show, progress calls and ShowBackground restart this clock, so a loading that keeps reporting
  // does not time out.
  if (engine::Time::GetTime() > _currentTime + maxTimeout) {
    Hide();
    // Hide may have just put an active background line back on screen, so that one is ended after
    // it.
    HideBackgroundLoading();
  }
}

const std::string& SmallLoader::CurrentText() const { return text.Exists() ? text->GetText() : kNoText; }

void SmallLoader::SetText(const std::string& value) {
  if (text.Exists()) text->SetText(value);
}

void SmallLoader::SetLoaderActive(bool active) {
  if (loader.Exists()) loader->GetSceneObject().SetActive(active);
}

void SmallLoader::SetBackgroundEnabled(bool enabled) {
  if (background.Exists()) background->SetEnabled(enabled);
}

// Halves go to the even neighbour: 0.125 is 12.5 and gives 12, while 0.375 is 37.5 and gives 38.
std::string SmallLoader::Percent(float val) {
  // Two decimals, half to even (the default rounding mode), then a whole percent.
  const double percent = std::nearbyint(static_cast<double>(val) * 100.0);
  return std::to_string(static_cast<long long>(percent));
}

bool SmallLoader::IsMainLoading() {
  const SmallLoader* self = inst.Get();
  return show && self && self->_mainLoading;
}

// Sets up the state of a foreground loading; the loader object itself is activated by the next
// OnUpdate.
void SmallLoader::Show() {
  SmallLoader* self = inst.Get();
  if (!self) return;
  show = true;
  self->SetText("");
  SetActiveCircle(true);
  self->_currentTime = engine::Time::GetTime();
  self->_showCursor = false;
  self->_mainLoading = true;
  self->SetBackgroundEnabled(true);
}

void SmallLoader::Show(bool showCursor) {
  // The plain Show resets the cursor flag and turns the blocker on, so the choice made here has to
  // follow it. A visible cursor goes with the blocker off.
  Show();
  if (SmallLoader* self = inst.Get()) {
    self->_showCursor = showCursor;
    self->SetBackgroundEnabled(!showCursor);
  }
}

void SmallLoader::Show(const std::string& loaderText) {
  Show();
  if (SmallLoader* self = inst.Get()) self->SetText(loaderText);
}

void SmallLoader::SetActiveCircle(bool active) {
  if (SmallLoader* self = inst.Get(); self && self->circle.Exists()) self->circle->SetActive(active);
}

// Updates the line and restarts the time-out but does not set show, so Show has to come first. The
// overload with min and max does set it.
void SmallLoader::SetProgress(const std::string& itemName, float val) {
  SmallLoader* self = inst.Get();
  if (!self) return;
  self->SetText("Загружаем " + itemName + "\n" + Percent(val) + "%");
  self->_currentTime = engine::Time::GetTime();
}

void SmallLoader::SetProgress(float val) {
  SmallLoader* self = inst.Get();
  if (!self) return;
  self->SetText("Загружаем " + Percent(val) + "%");
  self->_currentTime = engine::Time::GetTime();
}

void SmallLoader::SetProgress(const std::string& loaderText, int min, int max) {
  SmallLoader* self = inst.Get();
  if (!self) return;
  show = true;
  self->SetText(loaderText + " " + std::to_string(min) + "/" + std::to_string(max));
  self->_currentTime = engine::Time::GetTime();
}

void SmallLoader::Hide() {
  SmallLoader* self = inst.Get();
  // Cleared before the instance check, so IsShowen turns false even with no instance.
  show = false;
  if (!self) return;
  self->SetText("");
  self->SetLoaderActive(false);
  engine::Cursor::SetVisible(true);
  // The foreground flag is dropped before the background line takes over the indicator.
  self->_mainLoading = false;
  ShowBackground();
}

// Puts the background line on screen with the cursor visible and the blocker off. If no background
// loading is active, it clears what was left of one instead.
void SmallLoader::ShowBackground() {
  SmallLoader* self = inst.Get();
  if (!self) return;
  if (!self->backgroundLoading.IsActive()) {
    HideBackgroundLoading();
    return;
  }
  self->_showCursor = true;
  self->SetText(self->backgroundLoading.Title + " " + self->backgroundLoading.Completed());
  self->_currentTime = engine::Time::GetTime();
  self->backgroundLoading.Showen = true;
  show = true;
  self->SetBackgroundEnabled(false);
}

void SmallLoader::SetBackgroundLoadingProgress(const std::string& title, float total, float completed) {
  SmallLoader* self = inst.Get();
  if (!self) return;
  self->backgroundLoading.SetLoadingProgress(title, total, completed);
  // During a foreground loading the progress is just stored; Hide displays it afterwards.
  if (!self->_mainLoading) ShowBackground();
}

void SmallLoader::HideBackgroundLoading() {
  SmallLoader* self = inst.Get();
  if (!self) return;
  // The background loading is over: it does not come back when a foreground loading ends later.
  self->backgroundLoading.SetLoadingProgress(self->backgroundLoading.Title, 0, 0);
  // A background line that is not marked as shown leaves the indicator, its text and the cursor as
  // they are.
  if (!self->backgroundLoading.Showen) return;
  self->backgroundLoading.Showen = false;
  show = false;
  self->SetText("");
  self->SetLoaderActive(false);
  engine::Cursor::SetVisible(true);
}

}  // namespace DuduverudIzeriv
