/*
 * Runs an open alert from button press to destruction. A press counts only while the alert is open
 * and its button active; it runs the guarded callback and then Hide, which deactivates the object
 * and destroys it. Titles and bodies are stored as well as shown, so text set before the labels
 * exist is picked up when they are built.
 */
#include "engine/ui/dialogs/DialogAlert.h"

#include <exception>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {
namespace {

// A button callback that throws is logged; the dialog still hides.
void RunGuarded(const std::function<void()>& callback, const char* context) {
  if (!callback) return;
  try {
    callback();
  } catch (...) {
    engine::detail::ReportHandlerException(std::current_exception(), context);
  }
}

bool ButtonUsable(const Handle<SceneObject>& button) {
  SceneObject* b = button.Get();
  return b && b->ActiveInHierarchy();
}

}  // namespace

void DialogAlert::SetTitle(std::string title) {
  title_ = std::move(title);
  if (Text* t = titleText_.Get()) t->SetText(title_);
}

void DialogAlert::SetBody(std::string body) {
  body_ = std::move(body);
  if (Text* t = bodyText_.Get()) t->SetText(body_);
}

int DialogAlert::GetTitleFontSize() const { return titleText_ ? titleText_->fontSize : 0; }
void DialogAlert::SetTitleFontSize(int size) {
  if (Text* t = titleText_.Get()) t->fontSize = size;
}
int DialogAlert::GetBodyFontSize() const { return bodyText_ ? bodyText_->fontSize : 0; }
void DialogAlert::SetBodyFontSize(int size) {
  if (Text* t = bodyText_.Get()) t->fontSize = size;
}

void DialogAlert::OnEnable() {
  if (SceneObject* b = affirmativeButton_.Get()) b->SetActive(true);
  // Enabling must not bring back a dismissive button that has no text.
  if (SceneObject* b = dismissiveButton_.Get()) b->SetActive(HasDismissive());
}

bool DialogAlert::IsOpen() const {
  return !IsDestroyed() && !hiding_ && GetSceneObject().ActiveInHierarchy();
}

void DialogAlert::RunAffirmative() { RunGuarded(onAffirmative_, "DialogAlert affirmative"); }

void DialogAlert::PressAffirmative() {
  if (!IsOpen() || !ButtonUsable(affirmativeButton_)) return;
  RunAffirmative();
  // The callback may already have destroyed the alert. If it merely called Hide, the second call
  // returns at hiding_.
  if (!IsDestroyed()) Hide();
}

void DialogAlert::PressDismissive() {
  if (!IsOpen() || !ButtonUsable(dismissiveButton_)) return;
  RunGuarded(onDismissive_, "DialogAlert dismissive");
  if (!IsDestroyed()) Hide();
}

void DialogAlert::PressCancel() {
  if (!IsOpen() || !ButtonUsable(cancelButton_)) return;
  Hide();
}

void DialogAlert::Hide() {
  if (hiding_ || IsDestroyed()) return;
  // Set before deactivation, so code that runs during it already finds the alert closed.
  hiding_ = true;
  SceneObject& object = GetSceneObject();
  object.SetActive(false);
  Object::Destroy(&object);
}

}  // namespace engine::ui
