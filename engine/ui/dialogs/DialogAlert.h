#pragma once
// DialogAlert: a modal alert of the dialog kit (title, body, icon name, an affirmative and an
// optional dismissive button). Lives on the dialog's scene object under the DialogManager object.
// Uses OnEnable (shows every button again) and OnDisable.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {

class DialogManager;

class DialogAlert : public Component {
 public:
  const std::string& GetTitle() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& GetBody() const { return body_; }
  void SetBody(std::string body) { body_ = std::move(body); }
  const std::string& GetIcon() const { return icon_; }
  const std::string& GetAffirmativeText() const { return affirmativeText_; }
  const std::string& GetDismissiveText() const { return dismissiveText_; }
  bool HasDismissive() const { return !dismissiveText_.empty(); }

  // Font sizes of the title and body labels.
  int GetTitleFontSize() const { return titleFontSize_; }
  void SetTitleFontSize(int size) { titleFontSize_ = size; }
  int GetBodyFontSize() const { return bodyFontSize_; }
  void SetBodyFontSize(int size) { bodyFontSize_ = size; }

  // The button objects; the dismissive one is inactive when the alert has no dismissive text.
  SceneObject* GetAffirmativeButton() const { return affirmativeButton_.Get(); }
  SceneObject* GetDismissiveButton() const { return dismissiveButton_.Get(); }

  // Presses a button as the user would: its callback runs first (the alert is still open while
  // it runs), then the alert hides. Pressing a hidden or inactive button does nothing.
  void PressAffirmative();
  void PressDismissive();

  // Hides and then destroys the alert; no callback runs. A second call does nothing.
  void Hide();
  // Exists, its object is active and no hide has started.
  bool IsOpen() const;
  bool IsHiding() const { return hiding_; }

 protected:
  void OnEnable() override;
  // The affirmative press of a prompt hands over its input; alerts call the plain callback.
  virtual void RunAffirmative();

 private:
  friend class DialogManager;
  std::string title_, body_, icon_, affirmativeText_, dismissiveText_;
  std::function<void()> onAffirmative_, onDismissive_;
  int titleFontSize_ = 20;
  int bodyFontSize_ = 18;
  Handle<SceneObject> affirmativeButton_, dismissiveButton_;
  bool hiding_ = false;
};

}  // namespace engine::ui
