#pragma once
// DialogManager: the dialog and toast kit. Its scene object is the container of every open
// dialog (a canvas over the others); it is created on first use in the active scene. Toasts count down in game time
// (OnUpdate), one at a time, in the order shown; the current one is drawn in a bar at the
// bottom centre of the screen, over the dialogs. A toast's time starts with the first frame after
// the one that put it on screen, and one frame counts at most kToastMostSecondsPerFrame: a frame
// that stalls (a long load, a busy machine) does not take a toast away before it could be read.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogPrompt.h"

namespace engine::ui {

inline constexpr float kToastShortSeconds = 2.0f;
inline constexpr float kToastLongSeconds = 3.5f;
// The most game time one frame takes off the current toast.
inline constexpr float kToastMostSecondsPerFrame = 0.25f;
// The icon names the kit knows; "a random icon" picks one of these.
inline constexpr const char* kIconPanTool = "pan_tool";
inline constexpr const char* kIconAddAlert = "add-alert";
// Dialogs lie over every other canvas.
inline constexpr int kDialogSortingOrder = 100;

struct Toast {
  std::string text;
  float duration = kToastShortSeconds;
  float elapsed = 0;  // game seconds shown so far
  std::int64_t shownInFrame = -1;  // the frame that put it on screen; -1 while it waits in the queue
};

class DialogManager : public Component {
 public:
  // The manager of the current world, created with its container object when missing.
  static DialogManager& Instance();
  static DialogManager* InstanceOrNull();

  // An alert; empty dismissive text means no dismissive button. Returns the dialog component
  // (its scene object is the dialog object). An alert identical to one open (the same title,
  // body, icon and button texts) is not stacked over it: the open one is returned, and a press of
  // its buttons runs the callbacks of both, the earlier teller's first.
  static DialogAlert* ShowAlert(std::string body, std::string affirmativeText, std::function<void()> onAffirmative,
                                std::string title = "", std::string icon = "", std::string dismissiveText = "",
                                std::function<void()> onDismissive = {});
  // Runs on every new alert (not a prompt) once it is built: the UI toolkit puts its component
  // for the cancel button on it.
  static inline std::function<void(DialogAlert&)> onAlertMade;
  // A prompt with one input field, pre-filled with `text` and showing `hint` while empty.
  static DialogPrompt* ShowPrompt(std::string title, std::string text, std::string hint, std::string affirmativeText,
                                  std::function<void(const std::string&)> onAffirmative,
                                  std::string dismissiveText = "", std::function<void()> onDismissive = {});
  // A toast shown for `durationSeconds` of game time, after the toasts queued before it. The text
  // of the toast queued last, told again, starts that toast's time over instead of queueing a copy.
  static void ShowToast(std::string text, float durationSeconds = kToastShortSeconds);
  // One of the kit's icon names, chosen at random.
  static std::string RandomIcon();

  // Open dialogs, oldest first (hidden ones excluded).
  std::vector<DialogAlert*> OpenDialogs() const;
  bool AnyDialogOpen() const { return !OpenDialogs().empty(); }
  // The newest open dialog, or null.
  DialogAlert* TopDialog() const;
  // The open alert (not a prompt) with these texts, or null.
  DialogAlert* OpenAlertLike(const std::string& body, const std::string& title, const std::string& icon,
                             const std::string& affirmativeText, const std::string& dismissiveText) const;
  void HideAll();

  // The toast on screen now, or null; queued toasts wait behind it.
  const Toast* CurrentToast() const { return toasts_.empty() ? nullptr : &toasts_.front(); }
  const std::deque<Toast>& Toasts() const { return toasts_; }
  void ClearToasts();
  // Takes back the toasts, shown or queued, whose text begins with `prefix` (what a window opened
  // since tells on its own lines); the next one left comes up. Returns how many were taken back.
  std::size_t WithdrawToasts(const std::string& prefix);
  // The bar that shows the current toast; null until a toast was shown.
  SceneObject* ToastView() const { return toastView_.Get(); }

 protected:
  void OnUpdate() override;

 private:
  SceneObject& CreateDialogObject(const std::string& name, DialogAlert& dialog, bool hasDismissive);
  // Shows the current toast's text in the bar (made on first use), or hides the bar.
  void ShowCurrentToast();
  std::deque<Toast> toasts_;
  Handle<SceneObject> toastView_;
  Handle<Text> toastText_;
};

}  // namespace engine::ui
