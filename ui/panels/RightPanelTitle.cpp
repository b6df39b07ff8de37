/*
 * Keeps the project title in two widgets, with plain strings that stand in for a widget that is
 * absent. SetName picks which one is shown, and GetName reads from that choice.
 */
#include "ui/panels/RightPanelTitle.h"

namespace DuduverudIzeriv {

void RightPanelTitle::OnCreate() {
  Singleton::OnCreate();
  // The title is looked up at each request, so the provider holds no pointer to this object.
  Provider<IProjectTitle>::Set([]() -> IProjectTitle* { return RightPanelTitle::inst(); });
}

void RightPanelTitle::OnDestroy() {
  // Clears the provider only while it still yields this title, so another one is not removed.
  if (Provider<IProjectTitle>::Get() == this) Provider<IProjectTitle>::Set({});
}

std::string RightPanelTitle::GetEditableName() const {
  return editableName.Exists() ? editableName->GetText() : input_;
}

std::string RightPanelTitle::GetName() const {
  if (nonEditableName.Exists()) {
    // The widget's own visibility decides; `editable_` counts only when there is no plain line.
    if (nonEditableName->GetSceneObject().ActiveSelf()) return nonEditableName->GetText();
    return GetEditableName();
  }
  return editable_ ? GetEditableName() : text_;
}

void RightPanelTitle::SetInput(const std::string& text) {
  input_ = text;
  if (editableName.Exists()) editableName->SetTextWithoutNotify(text);
}

void RightPanelTitle::SetName(const std::string& title, bool editable) {
  // Must be read before SetInput replaces the text that ResetName later restores.
  previousName_ = GetEditableName();
  editable_ = editable;
  if (editable) {
    if (nonEditableName.Exists()) nonEditableName->GetSceneObject().SetActive(false);
    if (editableName.Exists()) editableName->GetSceneObject().SetActive(true);
    SetInput(title);
  } else {
    text_ = title;
    if (nonEditableName.Exists()) {
      nonEditableName->GetSceneObject().SetActive(true);
      nonEditableName->SetText(title);
    }
    if (editableName.Exists()) editableName->GetSceneObject().SetActive(false);
  }
}

void RightPanelTitle::ShowEditableName() {
  editable_ = true;
  if (nonEditableName.Exists()) nonEditableName->GetSceneObject().SetActive(false);
  if (editableName.Exists()) editableName->GetSceneObject().SetActive(true);
}

void RightPanelTitle::ResetName() { SetInput(previousName_); }

}  // namespace DuduverudIzeriv
