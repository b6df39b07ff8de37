#pragma once
// DialogAlert: a modal alert of the dialog kit (title, body, icon name, an affirmative and an
// optional dismissive button), built of UI elements: a full-screen blocker with a panel, labels
// and buttons. Lives on the dialog's scene object under the DialogManager object.
// Uses OnEnable (shows every button again) and OnDisable.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class DialogManager;

class DialogAlert : public Component {
 public:
  const std::string& GetTitle() const { return title_; }
  void SetTitle(std::string title);
  const std::string& GetBody() const { return body_; }
  void SetBody(std::string body);
  const std::string& GetIcon() const { return icon_; }
  const std::string& GetAffirmativeText() const { return affirmativeText_; }
  const std::string& GetDismissiveText() const { return dismissiveText_; }
  bool HasDismissive() const { return !dismissiveText_.empty(); }

  // Font sizes of the title and body labels.
  int GetTitleFontSize() const;
  void SetTitleFontSize(int size);
  int GetBodyFontSize() const;
  void SetBodyFontSize(int size);
  // The labels (null until the kit has built the dialog).
  Text* GetTitleText() const { return titleText_.Get(); }
  Text* GetBodyText() const { return bodyText_.Get(); }

  // The button objects; the dismissive one is inactive when the alert has no dismissive text.
  SceneObject* GetAffirmativeButton() const { return affirmativeButton_.Get(); }
  SceneObject* GetDismissiveButton() const { return dismissiveButton_.Get(); }
  // The cancel button ("×" in the panel's top right corner) of an alert: it closes the alert
  // without running either callback. Null for a prompt.
  SceneObject* GetCancelButton() const { return cancelButton_.Get(); }

  // Presses a button as the user would: its callback runs first (the alert is still open while
  // it runs), then the alert hides. Pressing a hidden or inactive button does nothing.
  void PressAffirmative();
  void PressDismissive();
  // Closes the alert as its cancel button does: no callback runs. Nothing when the button is
  // hidden or absent.
  void PressCancel();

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
  Handle<Text> titleText_, bodyText_;
  Handle<SceneObject> affirmativeButton_, dismissiveButton_, cancelButton_;
  bool hiding_ = false;
};

}  // namespace engine::ui
