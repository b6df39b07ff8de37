/*
 * Each helper creates a child object under the given parent, places it, attaches its components
 * and returns a reference through which the caller does the remaining wiring. Sizes come from two
 * shared constants, so controls made by different helpers line up when stacked by kRow. Labels and
 * decorative images that the helpers create themselves are taken out of raycasts, leaving pointer
 * hits to the control that reacts.
 */
#pragma once
// The small building steps of the price windows: a window panel, labels, buttons, inputs, a toggle
// and a drop-down, placed in canvas units from the top left corner of their parent.

#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/toolkit/FormControls.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv::price_ui {

// kPad is the side margin and kRow the height of buttons and toggles. Inputs and drop-downs are 4
// lower, 32 against 36, which leaves a gap between neighbours stacked at kRow steps.
inline constexpr float kPad = 10, kRow = 36;
inline const engine::Color kInk(0.1f, 0.1f, 0.1f, 1);

using form::Place;

// A light window panel centred in its parent.
inline engine::SceneObject& AddWindow(engine::SceneObject& parent, const char* name, engine::Vector2 size) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  Place(o, {0, 0}, size, {0.5f, 0.5f});
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.96f, 0.96f, 0.97f, 1));
  return o;
}

// The width is that of the whole panel, not of the label: 400 gives a label 380 wide starting at x
// = 10, with equal margins on both sides.
inline engine::ui::Text& AddText(engine::SceneObject& parent, const char* name, const std::string& text, float y,
                                 float width) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  Place(o, {kPad, y}, {width - 2 * kPad, 28});
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = 16;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(kInk);
  label->SetRaycastTarget(false);
  return *label;
}

// The callable is moved into the button's listener and lives on after this call, so anything it
// captures by reference or pointer must outlive the button; capture a handle where that is not
// certain.
template <class F>
engine::SceneObject& AddButton(engine::SceneObject& parent, const char* label, engine::Vector2 at, float width, F onClick) {
  engine::SceneObject& button = CreateLabelledButton(parent, label, {}, {0, 1});
  Place(button, at, {width, kRow});
  button.AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(onClick));
  return button;
}

// The label text of a button made by AddButton (its first Text below it).
inline engine::ui::Text* ButtonLabel(engine::SceneObject& button) { return button.GetComponentInChildren<engine::ui::Text>(); }

inline engine::ui::InputField& AddInput(engine::SceneObject& parent, const char* name, engine::Vector2 at, float width) {
  return form::AddInput(parent, name, at, {width, kRow - 4}, kInk);
}

// A check box at the left of the labelled row: a white square in a grey frame, its mark shown while
// the toggle is on; the label follows the box.
inline engine::ui::Toggle& AddToggle(engine::SceneObject& parent, const char* label, engine::Vector2 at, float width) {
  // The labelled button serves only as the row's background and label: a Toggle is attached to it
  // instead of a Button, and the box is added as a child.
  engine::SceneObject& o = CreateLabelledButton(parent, label, {}, {0, 1});
  Place(o, at, {width, kRow});
  // Stretches a part over its holder and shrinks it by the inset on every side. In the 20-unit box
  // an inset of 2 gives a 16-unit white square with the grey frame showing around it, and 5 gives
  // a 10-unit mark.
  auto square = [](engine::SceneObject& holder, const char* name, float inset, const engine::Color& colour) {
    engine::SceneObject& part = engine::ui::CreateUIObject(name, &holder.GetTransform());
    auto* rect = engine::ui::RectTransform::Of(part);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({-2 * inset, -2 * inset});
    auto* image = part.AddComponent<engine::ui::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    return image;
  };
  engine::SceneObject& box = engine::ui::CreateUIObject("CheckBox", &o.GetTransform());
  auto* boxRect = engine::ui::RectTransform::Of(box);
  boxRect->SetAnchorMin({0, 0.5f});
  boxRect->SetAnchorMax({0, 0.5f});
  boxRect->SetPivot({0, 0.5f});
  boxRect->SetAnchoredPosition({kPad, 0});
  boxRect->SetSizeDelta({20, 20});
  auto* frame = box.AddComponent<engine::ui::Image>();
  frame->SetColor(engine::Color(0.45f, 0.47f, 0.52f, 1));
  frame->SetRaycastTarget(false);
  square(box, "Background", 2, engine::Color(1, 1, 1, 1));
  engine::ui::Image* mark = square(box, "Checkmark", 5, engine::Color(0.15f, 0.45f, 0.95f, 1));
  // Moves the label's left edge past the box and keeps its right edge. This relies on the label
  // being stretched over the row with a centred pivot: the width shrinks by 38 and the centre
  // shifts by 19, so in a row 200 wide the text runs from 38 to 200. The box ends at 30, which
  // leaves a gap of 8.
  if (engine::ui::Text* text = o.GetComponentInChildren<engine::ui::Text>()) {
    text->alignment = engine::ui::TextAnchor::MiddleLeft;
    auto* textRect = engine::ui::RectTransform::Of(text->GetSceneObject());
    textRect->SetAnchoredPosition({(kPad + 28) / 2, 0});
    textRect->SetSizeDelta({-(kPad + 28), 0});
  }
  auto* toggle = o.AddComponent<engine::ui::Toggle>();
  toggle->graphic = mark;
  // Brings the mark in line with the toggle's starting state, so the box is right before the first
  // click.
  mark->SetEnabled(toggle->GetIsOn());
  return *toggle;
}

// Builds the closed control with its caption; the options and the change handler are left to the
// caller. The caption is 16 narrower than the control, 8 on each side when centred, so a width of
// 200 leaves 184 for the text.
inline engine::ui::Dropdown& AddDropdown(engine::SceneObject& parent, const char* name, engine::Vector2 at, float width) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  Place(o, at, {width, kRow - 4});
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.93f, 0.93f, 0.93f, 1));
  engine::SceneObject& caption = engine::ui::CreateUIObject("Label", &o.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(caption);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({-16, 0});
  auto* text = caption.AddComponent<engine::ui::Text>();
  text->fontSize = 14;
  text->alignment = engine::ui::TextAnchor::MiddleLeft;
  text->SetColor(kInk);
  text->SetRaycastTarget(false);
  auto* dropdown = o.AddComponent<engine::ui::Dropdown>();
  dropdown->captionText = text;
  return *dropdown;
}

}  // namespace DuduverudIzeriv::price_ui
