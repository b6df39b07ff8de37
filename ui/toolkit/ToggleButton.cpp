/*
 * Keeps a button's on/off state, its paint and its group in step. The state-changing methods
 * differ in whether they join the group and raise toggleEvent, but each repaints through
 * UpdateGraphics. Joining makes the group turn its previous button off through SetIsOn(false), so
 * that button's listeners hear "off" before this button raises its own "on". The layout methods
 * only move and resize the icon, description and background.
 */
#include "ui/toolkit/ToggleButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {
namespace {

engine::ui::RectTransform* ToggleRectOf(const engine::Component* c) {
  return c ? c->GetSceneObject().GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

void ToggleButton::JoinGroup() {
  if (ToggleButtonGroup* g = group.Get()) g->SetCurrentButton(this);
}

void ToggleButton::SetIsOn(bool value) {
  if (value == isOn) return;
  // Joining runs before isOn changes, so while the previous button raises its event this one still
  // reads as off. The group answers with SetIsOn(false) on that other button, which never joins,
  // so the calls cannot loop.
  if (value) JoinGroup();
  isOn = value;
  UpdateGraphics(isOn);
  toggleEvent.Invoke(isOn);
}

void ToggleButton::SetActive(bool active) {
  // The group is not told, so a button switched on here does not turn its neighbour off.
  isOn = active;
  UpdateGraphics(isOn);
}

void ToggleButton::Toggle() {
  isOn = !isOn;
  // Only switching on touches the group. A button that goes off stays remembered there, which is
  // harmless because a later SetIsOn(false) on it returns at once.
  if (isOn) JoinGroup();
  UpdateGraphics(isOn);
}

void ToggleButton::ToggleAndRiseEvent() {
  Toggle();
  toggleEvent.Invoke(isOn);
}

void ToggleButton::TurnOn() {
  isOn = true;
  JoinGroup();
  UpdateGraphics(isOn);
  toggleEvent.Invoke(true);
}

void ToggleButton::TurnOff() {
  isOn = false;
  UpdateGraphics(isOn);
  toggleEvent.Invoke(false);
}

void ToggleButton::Paint(const engine::Color& color) {
  if (engine::ui::Image* icon = target.Get()) icon->SetColor(color);
}

void ToggleButton::ApplyColorToTexts() {
  // The texts copy whatever colour the icon has now, so this has to run after Paint; before it,
  // they would take the previous colour.
  if (!applyColorToText) return;
  engine::ui::Image* icon = target.Get();
  if (!icon) return;
  if (engine::ui::Text* t = targetText.Get()) t->SetColor(icon->GetColor());
  if (engine::ui::Text* d = description.Get()) d->SetColor(icon->GetColor());
}

void ToggleButton::UpdateColor() {
  Paint(isOn ? enabledColor : disabledColor);
  ApplyColorToTexts();
}

void ToggleButton::UpdateGraphics(bool on) {
  // With equal on and off colours the icon is not painted at all and keeps the colour it was
  // given, so a button that differs only by sprite or text is not tinted.
  if (enabledColor != disabledColor) Paint(on ? enabledColor : disabledColor);
  // Both sprites are required; with just one set, the icon keeps its present sprite.
  if (enabledSprite && disabledSprite)
    if (engine::ui::Image* icon = target.Get()) icon->SetSprite(on ? enabledSprite : disabledSprite);
  if (engine::ui::Text* label = targetText.Get()) label->SetText(on ? enabledText : disabledText);
  ApplyColorToTexts();
}

void ToggleButton::OnStart() {
  if (isOn && sendEventAtStart) toggleEvent.Invoke(true);
  UpdateGraphics(isOn);
  // The lookup replaces any group assigned before the start, with null when the parent has no
  // ToggleButtonGroup. Set ignoreGroup to keep a group assigned by hand.
  if (!ignoreGroup) {
    engine::Transform* parent = GetTransform().GetParent();
    group = parent ? parent->GetSceneObject().GetComponent<ToggleButtonGroup>() : nullptr;
  }
  ApplyColorToTexts();
}

void ToggleButton::OnPointerDown(engine::ui::PointerEventData&) {
  Toggle();
  toggleEvent.Invoke(isOn);
}

void ToggleButton::OnPointerEnter(engine::ui::PointerEventData&) {
  engine::ui::Image* icon = target.Get();
  // The icon's colour serves as the hover state. An icon already in enabledColor is left alone, so
  // a button that is on does not react, nor does one whose icon shows the same colour for on and
  // off.
  if (hoverColor.a == 0 || !icon || icon->GetColor() == enabledColor) return;
  Paint(hoverColor);
  ApplyColorToTexts();
}

void ToggleButton::OnPointerExit(engine::ui::PointerEventData&) {
  engine::ui::Image* icon = target.Get();
  if (hoverColor.a == 0 || !icon) return;
  // Restores the off colour only if the hover colour is still there. A press during the hover may
  // have repainted the icon, and that newer paint must stay.
  if (icon->GetColor() != enabledColor && icon->GetColor() == hoverColor) {
    Paint(disabledColor);
    ApplyColorToTexts();
  }
}

void ToggleButton::SetActiveDescritpion(bool active) {
  if (engine::ui::Text* d = description.Get()) d->GetSceneObject().SetActive(active);
}

void ToggleButton::SetLeftDescription() {
  if (engine::ui::RectTransform* rt = ToggleRectOf(description.Get())) {
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({0, 0.5f});
    // The pivot on the text's right edge, with the anchor on the parent's left edge, makes the
    // text end 3 units outside the parent, however wide it is.
    rt->SetPivot({1, 0.5f});
    rt->SetAnchoredPosition({-3, 0});
    description->alignment = engine::ui::TextAnchor::MiddleRight;
  }
  SetRightIcon();
}

void ToggleButton::SetRightDescription() {
  if (engine::ui::RectTransform* rt = ToggleRectOf(description.Get())) {
    rt->SetAnchorMin({1, 0.5f});
    rt->SetAnchorMax({1, 0.5f});
    rt->SetPivot({0, 0.5f});
    rt->SetAnchoredPosition({3, 0});
    description->alignment = engine::ui::TextAnchor::MiddleLeft;
  }
  SetLeftIcon();
}

void ToggleButton::SetRightIcon() {
  if (engine::ui::RectTransform* rt = ToggleRectOf(target.Get())) {
    rt->SetAnchorMin({1, 0.5f});
    rt->SetAnchorMax({1, 0.5f});
    rt->SetPivot({1, 0.5f});
    rt->SetAnchoredPosition({0, 0});
  }
}

void ToggleButton::SetLeftIcon() {
  if (engine::ui::RectTransform* rt = ToggleRectOf(target.Get())) {
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({0, 0.5f});
    rt->SetPivot({0, 0.5f});
    // Inset by 10 units from the left edge, while SetRightIcon puts the icon flush with the right
    // edge.
    rt->SetAnchoredPosition({10, 0});
  }
}

void ToggleButton::SetButtonElementsSize(int targetIconSize, int descriptionTextFontSize, int descriptionTextHeight) {
  if (engine::ui::RectTransform* rt = ToggleRectOf(target.Get()))
    rt->SetSizeDelta({static_cast<float>(targetIconSize), static_cast<float>(targetIconSize)});
  if (engine::ui::Text* d = description.Get()) {
    d->fontSize = descriptionTextFontSize;
    // The upper limit for resized text follows the font size, so both hold the same value.
    d->resizeTextMaxSize = descriptionTextFontSize;
    if (engine::ui::RectTransform* rt = ToggleRectOf(d))
      rt->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, static_cast<float>(descriptionTextHeight));
  }
}

void ToggleButton::SetBackgroundOffset(int offsetDir) {
  engine::ui::RectTransform* back = ToggleRectOf(background.Get());
  engine::ui::RectTransform* desc = ToggleRectOf(description.Get());
  if (!back || !desc) return;
  // Widens only the side where the description sits: at width 80 and offsetDir 1, a right offset
  // of 5 becomes 85. Calls add up, so a second one widens the background again; values other than
  // 1 and -1 change nothing.
  const float width = desc->GetRect().width;
  if (offsetDir == 1) {
    const engine::Vector2 max = back->GetOffsetMax();
    back->SetOffsetMax({max.x + width, max.y});
  } else if (offsetDir == -1) {
    // Extends the background over a description on the left.
    const engine::Vector2 min = back->GetOffsetMin();
    back->SetOffsetMin({min.x - width, min.y});
  }
}

// Splits the icon in two: a new child image takes over the size, sprite and colour, and the old
// image stays as a nearly invisible click area. Size, sprite and colour must be copied before the
// old image is cleared.
void ToggleButton::SwitchTargetIconToChildImage() {
  engine::ui::Image* old = target.Get();
  if (!old) return;
  engine::SceneObject& child = engine::ui::CreateUIObject("target", &old->GetTransform());
  child.GetTransform().SetSiblingIndex(0);
  child.GetTransform().SetLocalScale({1, 1, 1});
  auto& childRect = engine::ui::EnsureRectTransform(child);
  childRect.SetAnchoredPosition({0, 0});
  childRect.SetSizeDelta(old->GetRectTransform().GetRect().size());
  auto* image = child.AddComponent<engine::ui::Image>();
  image->SetSprite(old->GetSprite());
  image->SetColor(old->GetColor());
  old->SetSprite(nullptr);
  old->SetColor({1, 1, 1, 0.01f});  // still takes clicks
  // From here on painting and sprite changes reach the child, so the old image keeps its faint
  // colour.
  target = image;
  if (engine::ui::Text* d = description.Get()) d->GetTransform().SetParent(&child.GetTransform(), false);
  if (engine::ui::Image* back = background.Get()) {
    // A background on the button's own object or on the old icon's object is only forgotten, since
    // destroying that object would take the button or its click area with it.
    if (&back->GetSceneObject() != &GetSceneObject() && &back->GetSceneObject() != &old->GetSceneObject())
      engine::Object::Destroy(&back->GetSceneObject());
    background.Reset();
  }
}

void ToggleButtonGroup::SetCurrentButton(ToggleButton* button) {
  ToggleButton* current = _toggleButton.Get();
  // The old button is turned off before the new one is stored. Passing the current button again
  // changes nothing.
  if (current && current != button) current->SetIsOn(false);
  _toggleButton = button;
}

void ToggleButtonGroup::OnDisable() {
  if (!deactivateOnHide) return;
  // SetIsOn raises the event only if the button was still on. The group goes on remembering the
  // button afterwards.
  if (ToggleButton* current = _toggleButton.Get()) current->SetIsOn(false);
}

}  // namespace DuduverudIzeriv
