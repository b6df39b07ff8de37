/*
 * Runs the bottom strip, where one current panel at a time takes the place of a default panel
 * chosen by view mode. Showing a panel hides the former one, sets and places the title line, then
 * puts the default away; hiding the current panel brings the default back. The same panel may be
 * both current and default, and the order in which `currentPanel` is changed around the default's
 * switch keeps the two roles from undoing each other.
 */
#include "ui/panels/BottomPanelManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "plan/PlanManager.h"

namespace DuduverudIzeriv {

namespace {

// The components are searched one by one with a cast to the IPanel interface, and the first match
// wins. Null means no object or no panel on it.
IPanel* PanelOn(engine::SceneObject* object) {
  if (!object) return nullptr;
  for (engine::Component* c : object->GetComponents<engine::Component>())
    if (auto* panel = dynamic_cast<IPanel*>(c)) return panel;
  return nullptr;
}

}  // namespace

// The defaults are looked up once, on first need. Changing `defaultPanel2d` or `defaultPanel3d`
// after that has no effect.
void BottomPanelManager::TakeDefaultPanels() {
  if (defaultsTaken_) return;
  defaultsTaken_ = true;
  _defaultPanel2d.Set(PanelOn(defaultPanel2d.Get()));
  _defaultPanel3d.Set(PanelOn(defaultPanel3d.Get()));
}

// A listed name gives its caption, so "WallPanel" becomes "Стена". An unlisted ASCII name gives an
// empty title rather than showing a program name, and any other text is shown as it is. The cast
// to unsigned char matters where char is signed, as bytes from 0x80 up would otherwise be negative
// and pass as ASCII.
std::string BottomPanelManager::TitleFor(const std::string& panelName) {
  static const std::pair<const char*, const char*> kTitles[] = {
      {"WallPanel", "Стена"},           {"TransformPanel", "Положение и размер"}, {"SubstratePanel", "Подложка"},
      {"InputValuePanel", "Значение"},  {"CustomValuesPanel", "Размеры"},         {"CameraBottomPanel", "Камера"},
      {"RoomsPanel", "Комнаты"},        {"PlanBottomPanel", "План"},              {"Textures", "Текстуры"},
  };
  for (const auto& [name, title] : kTitles)
    if (panelName == name) return title;
  // Program names are plain ASCII; a person's title has letters of the interface's language.
  const bool plainAscii = std::all_of(panelName.begin(), panelName.end(),
                                      [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return plainAscii ? std::string() : panelName;
}

void BottomPanelManager::SetTitle(const std::string& text) {
  if (engine::ui::Text* line = title.Get()) line->SetText(text);
}

void BottomPanelManager::PlaceTitleOver(IPanel* panel) {
  engine::ui::Text* line = title.Get();
  engine::ui::RectTransform* lineRect = line ? engine::ui::RectTransform::Of(line->GetSceneObject()) : nullptr;
  engine::ui::RectTransform* panelRect = panel ? panel->GetRectTransform() : nullptr;
  if (!lineRect || !panelRect) return;
  // Only a line and a panel that both hang from the strip's top edge are measured alike.
  auto fromTop = [](const engine::ui::RectTransform& r) {
    return r.GetAnchorMin().y == 1 && r.GetAnchorMax().y == 1;
  };
  if (!fromTop(*lineRect) || !fromTop(*panelRect) ||
      panelRect->GetParentRectTransform() != lineRect->GetParentRectTransform())
    return;
  // The line's top edge: its own height above the panel's top, never above the strip.
  const float panelTop = panelRect->GetOffsetMax().y;
  // With a title 30 high, a panel top at -50 puts the title's top at -20; a panel top at -20 would
  // give 10 and is held at 0.
  const float lineTop = std::min(0.0f, panelTop + lineRect->GetSizeDelta().y);
  const engine::Vector2 at = lineRect->GetAnchoredPosition();
  // The anchored position refers to the pivot, not the top edge. With height 30 and pivot 0.5 the
  // shift is 15, so a top at -20 becomes -35.
  const float pivotShift = lineRect->GetSizeDelta().y * (1 - lineRect->GetPivot().y);
  lineRect->SetAnchoredPosition({at.x, lineTop - pivotShift});
}

void BottomPanelManager::ShowCurrentPanel(IPanel* panel) {
  if (IPanel* current = currentPanel.Get()) current->Hide();
  currentPanel.Set(panel);
  if (panel) {
    panel->Show();
    SetTitle(TitleFor(panel->GetPanelName()));
    PlaceTitleOver(panel);
  }
  GetSceneObject().SetActive(true);
  // This must follow the change of `currentPanel`: if the panel just shown is also the default,
  // SetCurrentDefaultPanel recognises it and does not hide it again.
  SetActiveDefaultPanel(false);
}

// Unlike ShowCurrentPanel, this neither shows the new panel nor touches the title, and null leaves
// the default as it is.
void BottomPanelManager::SetCurrentPanel(IPanel* panel) {
  if (IPanel* current = currentPanel.Get()) current->Hide();
  currentPanel.Set(panel);
  GetSceneObject().SetActive(true);
  if (panel) SetActiveDefaultPanel(false);
}

void BottomPanelManager::HidePanel(IPanel* panel) {
  if (panel) panel->Hide();
  SetTitle({});
  GetSceneObject().SetActive(true);
  if (panel && currentPanel.Is(panel)) {
    // The default returns while `currentPanel` still holds the hidden panel. If the two are the
    // same, SetCurrentDefaultPanel stops early and the panel stays hidden; clearing first would
    // show it again.
    SetActiveDefaultPanel(true);
    currentPanel.Set(nullptr);
  }
}

void BottomPanelManager::HideCurrentPanel() {
  IPanel* current = currentPanel.Get();
  if (current) current->Hide();
  SetTitle({});
  GetSceneObject().SetActive(true);
  if (current) SetActiveDefaultPanel(true);
  currentPanel.Set(nullptr);
}

void BottomPanelManager::SetActiveDefaultPanel(bool active) {
  TakeDefaultPanels();
  // Every mode other than 2D uses the 3D default.
  const bool threeD = PlanManager::currentViewMode != PlanViewMode::_2D;
  SetCurrentDefaultPanel(threeD ? _defaultPanel3d.Get() : _defaultPanel2d.Get(), active);
  if (active) GetSceneObject().SetActive(true);
}

void BottomPanelManager::SetCurrentDefaultPanel(IPanel* panel, bool active) {
  if (panel && currentPanel.Is(panel)) {
    _currentDefaultPanel.Set(nullptr);
    return;
  }
  // The previous default is hidden first, so a change of view mode does not leave the other mode's
  // panel on screen.
  if (IPanel* inForce = _currentDefaultPanel.Get()) inForce->Hide();
  _currentDefaultPanel.Set(panel);
  if (!panel) return;
  if (active)
    panel->Show();
  else
    panel->Hide();
}

void BottomPanelManager::ShowHide() {
  if (IPanel* current = currentPanel.Get()) current->ShowHide();
}

bool BottomPanelManager::AnyActivePanel() const {
  // The title line may be a child of the strip as well, so it is left out; otherwise a visible
  // title would count as a panel.
  for (engine::Transform* child : GetTransform().Children())
    if (child && child->GetSceneObject().ActiveSelf() && !(title.Exists() && &title->GetSceneObject() == &child->GetSceneObject()))
      return true;
  return false;
}

// True only for the 3D default, and only while no other panel is current. Before TakeDefaultPanels
// has run there is no default to match, so the answer is false.
bool BottomPanelManager::IsDefaultPanelForThisMode(const IPanel* panel) const {
  IPanel* threeD = _defaultPanel3d.Get();
  if (!panel || panel != threeD) return false;
  IPanel* current = currentPanel.Get();
  return !current || current == panel;
}

}  // namespace DuduverudIzeriv
