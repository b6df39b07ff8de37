/*
 * Creates and tracks the dialogs and toasts that live under one DialogManager object with its own
 * canvas. ShowAlert and ShowPrompt fill in a component's fields first, then CreateDialogObject
 * builds the shared scrim, panel, labels and buttons from them, and each adds its own extras. Open
 * dialogs are found by walking the manager's children, so no separate list has to be kept up to
 * date. Toasts wait in a queue whose front is the one on screen; OnUpdate ages it and moves on,
 * and one view is reused for them.
 */
#include "engine/ui/dialogs/DialogManager.h"

#include <algorithm>
#include <array>
#include <random>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

constexpr std::array<const char*, 5> kIcons = {kIconPanTool, kIconAddAlert, "info", "warning", "help"};

constexpr Vector2 kPanelSize{600, 320};
constexpr Color kScrim{0, 0, 0, 0.5f};
constexpr Color kPanelColor{1, 1, 1, 1};
constexpr Color kTextColor{0.13f, 0.13f, 0.13f, 1};
constexpr Color kButtonTextColor{0.13f, 0.59f, 0.95f, 1};
constexpr Color kToastColor{0.2f, 0.2f, 0.2f, 0.92f};
constexpr Color kToastTextColor{1, 1, 1, 1};
constexpr int kToastFontSize = 20;
constexpr float kToastPadding = 24;  // around the text, canvas units
// From the bottom of the screen to the bar: over the view's own buttons at the bottom middle and
// the one-row panels (a plan's wall settings) standing above them.
constexpr float kToastBottom = 112;

SceneObject& CreateChild(const std::string& name, Transform& parent) { return CreateUIObject(name, &parent); }

// A child placed by its top-left corner inside a panel anchored at the panel's top left.
RectTransform& Place(SceneObject& o, Vector2 topLeft, Vector2 size) {
  RectTransform& rt = *o.GetComponent<RectTransform>();
  rt.SetAnchorMin({0, 1});
  rt.SetAnchorMax({0, 1});
  rt.SetPivot({0, 1});
  rt.SetAnchoredPosition({topLeft.x, -topLeft.y});
  rt.SetSizeDelta(size);
  return rt;
}

// The label is stretched over its parent, so callers position the parent and not the label. It is
// no raycast target, which leaves the pointer to the graphic behind it, such as a button's image.
Text& Label(SceneObject& parent, const std::string& name, const std::string& text, int size, TextAnchor alignment,
            Color color) {
  SceneObject& o = CreateChild(name, parent.GetTransform());
  RectTransform& rt = *o.GetComponent<RectTransform>();
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  rt.SetSizeDelta({0, 0});
  auto* label = o.AddComponent<Text>();
  label->SetText(text);
  label->fontSize = size;
  label->alignment = alignment;
  label->SetColor(color);
  label->SetRaycastTarget(false);
  return *label;
}

SceneObject& KitButton(SceneObject& panel, const std::string& name, const std::string& text, Vector2 topLeft,
                       std::function<void()> press) {
  SceneObject& o = CreateChild(name, panel.GetTransform());
  Place(o, topLeft, {160, 48});
  o.AddComponent<Image>()->SetColor(kPanelColor);
  auto* button = o.AddComponent<Button>();
  // Bound as a persistent listener so that RemoveAllListeners, which drops runtime ones, does not
  // disconnect the button from its dialog.
  button->onClick.AddPersistentListener(std::move(press));
  Label(o, "Text", text, 18, TextAnchor::MiddleCenter, kButtonTextColor);
  return o;
}

// Runs `first`, then `second`; either may be empty.
std::function<void()> Both(std::function<void()> first, std::function<void()> second) {
  if (!first) return second;
  if (!second) return first;
  return [first = std::move(first), second = std::move(second)] {
    first();
    second();
  };
}

}  // namespace

// Only open dialogs are compared, so an alert that has begun to hide is not reused. Prompts derive
// from DialogAlert and have to be ruled out explicitly. The current title and body are compared,
// including changes made after the alert was shown.
DialogAlert* DialogManager::OpenAlertLike(const std::string& body, const std::string& title, const std::string& icon,
                                          const std::string& affirmativeText, const std::string& dismissiveText) const {
  for (DialogAlert* open : OpenDialogs())
    if (!dynamic_cast<DialogPrompt*>(open) && open->body_ == body && open->title_ == title && open->icon_ == icon &&
        open->affirmativeText_ == affirmativeText && open->dismissiveText_ == dismissiveText)
      return open;
  return nullptr;
}

DialogManager* DialogManager::InstanceOrNull() {
  World* world = World::CurrentOrNull();
  return world ? world->FindObjectOfType<DialogManager>(true) : nullptr;
}

// The manager is looked up on each call and made on first need. No pointer is cached, so none can
// outlast the world it belonged to.
DialogManager& DialogManager::Instance() {
  if (DialogManager* existing = InstanceOrNull()) return *existing;
  SceneObject* object = SceneObject::Create("DialogManager");
  auto* canvas = object->AddComponent<Canvas>();
  canvas->SetSortingOrder(kDialogSortingOrder);
  return *object->AddComponent<DialogManager>();
}

// The dialog's title, body and button texts must be set before this call, since the labels are
// filled from them here. Positions are in panel units from the top left of the 600 by 320 panel.
SceneObject& DialogManager::CreateDialogObject(const std::string& name, DialogAlert& dialog, bool hasDismissive) {
  SceneObject& object = dialog.GetSceneObject();
  object.SetName(name);
  // A scrim over the whole screen keeps clicks from what lies below.
  RectTransform& full = *object.GetComponent<RectTransform>();
  full.SetAnchorMin({0, 0});
  full.SetAnchorMax({1, 1});
  full.SetSizeDelta({0, 0});
  object.AddComponent<Image>()->SetColor(kScrim);
  SceneObject& panel = CreateChild("Panel", object.GetTransform());
  panel.GetComponent<RectTransform>()->SetSizeDelta(kPanelSize);
  panel.AddComponent<Image>()->SetColor(kPanelColor);

  SceneObject& title = CreateChild("Title", panel.GetTransform());
  // Clear of an alert's cancel button in the top right corner.
  Place(title, {24, 20}, {kPanelSize.x - 84, 40});
  dialog.titleText_ = &Label(title, "Text", dialog.title_, 20, TextAnchor::MiddleLeft, kTextColor);
  SceneObject& body = CreateChild("Body", panel.GetTransform());
  Place(body, {24, 70}, {kPanelSize.x - 48, 150});
  dialog.bodyText_ = &Label(body, "Text", dialog.body_, 18, TextAnchor::UpperLeft, kTextColor);

  // The buttons hold a handle instead of a pointer, so a press that arrives after the dialog is
  // destroyed finds null and does nothing.
  Handle<DialogAlert> handle(&dialog);
  // The affirmative button covers x 416 to 576 and the dismissive one 240 to 400: a gap of 16
  // between them and a margin of 24 at the right.
  dialog.affirmativeButton_ = &KitButton(panel, "AffirmativeButton", dialog.affirmativeText_, {kPanelSize.x - 184, 252},
                                         [handle] { if (DialogAlert* d = handle.Get()) d->PressAffirmative(); });
  SceneObject& dismissive = KitButton(panel, "DismissiveButton", dialog.dismissiveText_, {kPanelSize.x - 360, 252},
                                      [handle] { if (DialogAlert* d = handle.Get()) d->PressDismissive(); });
  // The dismissive button is built even when unused, so its handle is set and
  // DialogAlert::OnEnable can keep it inactive.
  dismissive.SetActive(hasDismissive);
  dialog.dismissiveButton_ = &dismissive;
  return object;
}

DialogAlert* DialogManager::ShowAlert(std::string body, std::string affirmativeText, std::function<void()> onAffirmative,
                                      std::string title, std::string icon, std::string dismissiveText,
                                      std::function<void()> onDismissive) {
  DialogManager& manager = Instance();
  // One alert for one cause: the same alert told again while it is open (two requests that failed
  // alike, say) is that alert; its buttons do what each teller asked, in the order told.
  if (DialogAlert* same = manager.OpenAlertLike(body, title, icon, affirmativeText, dismissiveText)) {
    // The stored callback goes first to keep the order of telling. The open alert is returned as
    // it stands; nothing is rebuilt and onAlertMade is not called again.
    same->onAffirmative_ = Both(std::move(same->onAffirmative_), std::move(onAffirmative));
    same->onDismissive_ = Both(std::move(same->onDismissive_), std::move(onDismissive));
    return same;
  }
  SceneObject& object = CreateChild("DialogAlert", manager.GetTransform());
  auto* alert = object.AddComponent<DialogAlert>();
  alert->body_ = std::move(body);
  alert->title_ = std::move(title);
  alert->icon_ = std::move(icon);
  alert->affirmativeText_ = std::move(affirmativeText);
  alert->dismissiveText_ = std::move(dismissiveText);
  alert->onAffirmative_ = std::move(onAffirmative);
  alert->onDismissive_ = std::move(onDismissive);
  SceneObject& dialog = manager.CreateDialogObject("DialogAlert", *alert, alert->HasDismissive());
  // The cancel button: a small "×" in the panel's top right corner, beside the title.
  if (Transform* panel = dialog.GetTransform().Find("Panel")) {
    const Handle<DialogAlert> handle(alert);
    SceneObject& cancel = CreateChild("CancelButton", *panel);
    Place(cancel, {kPanelSize.x - 52, 16}, {40, 40});
    cancel.AddComponent<Image>()->SetColor(kPanelColor);
    cancel.AddComponent<Button>()->onClick.AddPersistentListener([handle] {
      if (DialogAlert* d = handle.Get()) d->PressCancel();
    });
    Label(cancel, "Text", "×", 22, TextAnchor::MiddleCenter, kTextColor);
    alert->cancelButton_ = &cancel;
  }
  // Called last, when the labels and buttons, the cancel button included, are in place for the
  // hook to use.
  if (onAlertMade) onAlertMade(*alert);
  return alert;
}

DialogPrompt* DialogManager::ShowPrompt(std::string title, std::string text, std::string hint,
                                        std::string affirmativeText,
                                        std::function<void(const std::string&)> onAffirmative,
                                        std::string dismissiveText, std::function<void()> onDismissive) {
  DialogManager& manager = Instance();
  // Unlike alerts, prompts are never merged: each call opens a new one with its own input and
  // callbacks. Its body text is left empty, so the input field can lie over the body area, and it
  // gets no cancel button, which makes PressCancel do nothing.
  SceneObject& object = CreateChild("DialogPrompt", manager.GetTransform());
  auto* prompt = object.AddComponent<DialogPrompt>();
  prompt->title_ = std::move(title);
  prompt->inputText_ = std::move(text);
  prompt->hint_ = std::move(hint);
  prompt->affirmativeText_ = std::move(affirmativeText);
  prompt->dismissiveText_ = std::move(dismissiveText);
  prompt->onSubmit_ = std::move(onAffirmative);
  prompt->onDismissive_ = std::move(onDismissive);
  SceneObject& object2 = manager.CreateDialogObject("DialogPrompt", *prompt, prompt->HasDismissive());
  // The input sits where the body text would be.
  SceneObject& panel = object2.GetTransform().Find("Panel")->GetSceneObject();
  SceneObject& fieldObject = CreateChild("InputField", panel.GetTransform());
  Place(fieldObject, {24, 120}, {kPanelSize.x - 48, 48});
  fieldObject.AddComponent<Image>()->SetColor({0.95f, 0.95f, 0.95f, 1});
  auto* field = fieldObject.AddComponent<InputField>();
  field->textComponent = &Label(fieldObject, "Text", "", 18, TextAnchor::MiddleLeft, kTextColor);
  Text& hintLabel = Label(fieldObject, "Placeholder", prompt->hint_, 18, TextAnchor::MiddleLeft, {0.6f, 0.6f, 0.6f, 1});
  field->placeholder = &hintLabel;
  field->SetTextWithoutNotify(prompt->inputText_);
  prompt->field_ = field;
  return prompt;
}

void DialogManager::ShowToast(std::string text, float durationSeconds) {
  DialogManager& manager = Instance();
  const float duration = durationSeconds > 0 ? durationSeconds : kToastShortSeconds;
  // The same words told again before the last toast has gone (one reading of many price lists,
  // say) are that toast: it stands its time from now instead of queueing copies one after another.
  if (!manager.toasts_.empty() && manager.toasts_.back().text == text) {
    Toast& last = manager.toasts_.back();
    last.duration = std::max(last.duration, duration);
    last.elapsed = 0;
    return;
  }
  manager.toasts_.push_back(Toast{std::move(text), duration, 0, -1});
  // If an older toast is still in front, this only refreshes it and the new one waits its turn.
  manager.ShowCurrentToast();
}

void DialogManager::ClearToasts() {
  toasts_.clear();
  ShowCurrentToast();
}

std::size_t DialogManager::WithdrawToasts(const std::string& prefix) {
  const Toast* shown = CurrentToast();
  // The text is copied because erasing may invalidate the pointer to the shown toast. Toasts with
  // equal text are taken or kept together, so comparing texts is enough to tell whether the front
  // has changed. The view is refreshed only then, and a toast that stays in front keeps its
  // elapsed time. An empty prefix matches each toast and so empties the queue.
  const std::string shownText = shown ? shown->text : std::string();
  const std::size_t before = toasts_.size();
  std::erase_if(toasts_, [&](const Toast& t) { return t.text.starts_with(prefix); });
  const std::size_t taken = before - toasts_.size();
  if (taken > 0 && (!CurrentToast() || CurrentToast()->text != shownText)) ShowCurrentToast();
  return taken;
}

void DialogManager::ShowCurrentToast() {
  const Toast* toast = CurrentToast();
  if (!toast) {
    if (SceneObject* view = toastView_.Get()) view->SetActive(false);
    return;
  }
  // Built on first use and again if the view or its label has been destroyed; otherwise only text
  // and size change.
  if (!toastView_.Exists() || !toastText_.Exists()) {
    SceneObject& view = CreateChild("Toast", GetTransform());
    RectTransform& rt = *view.GetComponent<RectTransform>();
    rt.SetAnchorMin({0.5f, 0});
    rt.SetAnchorMax({0.5f, 0});
    // With the pivot on the bottom edge the bar grows upwards, so extra lines do not push it below
    // kToastBottom.
    rt.SetPivot({0.5f, 0});
    rt.SetAnchoredPosition({0, kToastBottom});
    auto* background = view.AddComponent<Image>();
    background->SetColor(kToastColor);
    background->SetRaycastTarget(false);  // a toast never catches the pointer
    Text& label = Label(view, "Text", "", kToastFontSize, TextAnchor::MiddleCenter, kToastTextColor);
    // On a stretched label a negative size delta is an inset: -48 leaves 24 units free on each
    // side.
    label.GetSceneObject().GetComponent<RectTransform>()->SetSizeDelta({-2 * kToastPadding, 0});
    toastView_ = &view;
    toastText_ = &label;
  }
  // Stamped only the first time, so refreshing a toast already on screen does not restart its
  // skipped first frame.
  if (toasts_.front().shownInFrame < 0) toasts_.front().shownInFrame = Time::FrameCount();
  SceneObject& view = *toastView_;
  Text& label = *toastText_;
  label.SetText(toast->text);
  // One line as wide as the text, within the screen; longer texts wrap onto more lines.
  const RectTransform& canvas = *GetSceneObject().GetComponent<RectTransform>();
  // On a canvas 1280 wide the bar may reach 1232; on a very narrow one the limit does not fall
  // below 200. A text 300 wide gives a bar of 348, whose inset label is again 300, so it stays on
  // one line.
  const float most = std::max(200.0f, canvas.GetRect().width - 2 * kToastPadding);
  const float width = std::min(most, label.PreferredWidth() + 2 * kToastPadding);
  RectTransform& rt = *view.GetComponent<RectTransform>();
  // The width has to be set first, because PreferredHeight wraps to the label's current width. The
  // second call then adds the height, with 12 units above and 12 below the text.
  rt.SetSizeDelta({width, 0});
  rt.SetSizeDelta({width, label.PreferredHeight() + kToastPadding});
  view.GetTransform().SetAsLastSibling();  // over the open dialogs
  view.SetActive(true);
}

std::string DialogManager::RandomIcon() {
  static std::mt19937 generator{std::random_device{}()};
  // Both bounds are inclusive, hence size() - 1. The generator is seeded once and shared by later
  // calls.
  std::uniform_int_distribution<std::size_t> pick(0, kIcons.size() - 1);
  return kIcons[pick(generator)];
}

std::vector<DialogAlert*> DialogManager::OpenDialogs() const {
  std::vector<DialogAlert*> open;
  // Only direct children are searched, in sibling order, and the toast view is passed over because
  // it has no DialogAlert. TopDialog relies on this order: the last sibling is drawn over the
  // others.
  for (Transform* child : GetTransform().Children())
    if (auto* dialog = child->GetSceneObject().GetComponent<DialogAlert>())
      if (dialog->IsOpen()) open.push_back(dialog);
  return open;
}

DialogAlert* DialogManager::TopDialog() const {
  auto open = OpenDialogs();
  return open.empty() ? nullptr : open.back();
}

void DialogManager::HideAll() {
  // OpenDialogs returns its own list, so hiding dialogs does not disturb the loop. No button
  // callbacks run.
  for (DialogAlert* dialog : OpenDialogs()) dialog->Hide();
}

void DialogManager::OnUpdate() {
  if (toasts_.empty()) return;
  Toast& current = toasts_.front();
  // The frame that showed the toast ran partly before it was there; its time is not the toast's.
  if (current.shownInFrame < 0 || Time::FrameCount() <= current.shownInFrame) return;
  // The cap keeps one long frame, such as a loading pause, from using up a toast's time before it
  // could be read.
  current.elapsed += std::min(Time::DeltaTime(), kToastMostSecondsPerFrame);
  if (current.elapsed >= current.duration) {
    // `current` refers to the front element and is invalid after this, so nothing below may read
    // it. The next toast is stamped with this frame and starts to age in a later one.
    toasts_.pop_front();
    ShowCurrentToast();
  }
}

}  // namespace engine::ui
