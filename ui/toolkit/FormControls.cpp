/*
 * Builds small form controls from scene objects, laid out in fixed canvas units from a corner of
 * their parent. Place sets a rectangle, Block creates a child with y counted downwards, and labels
 * and switch rows are made of blocks. AddInput calls Place itself, so its y is counted upwards.
 * Texts and marks are taken out of pointer hits, so that the object behind them gets the click.
 */
#include "ui/toolkit/FormControls.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace DuduverudIzeriv::form {

// Both anchors and the pivot share one point, so `size` is the real size and `at` runs from the
// parent's corner to the same corner of `o`. With anchor {1, 0}, a position of {-20, 16} puts the
// bottom right corner of `o` 20 left of and 16 above the parent's.
void Place(engine::SceneObject& o, engine::Vector2 at, engine::Vector2 size, engine::Vector2 anchor) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
}

engine::SceneObject& Block(engine::SceneObject& parent, const std::string& name, engine::Vector2 at, engine::Vector2 size) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  // Canvas y grows upwards, so the sign is turned: a y of 4 becomes -4, which is 4 below the
  // parent's top edge.
  Place(o, {at.x, -at.y}, size);
  return o;
}

engine::ui::Text& Label(engine::SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                        engine::Vector2 size, int fontSize, engine::Color ink, engine::ui::TextAnchor alignment) {
  engine::SceneObject& o = Block(parent, name, at, size);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->alignment = alignment;
  label->SetColor(ink);
  label->SetRaycastTarget(false);
  return *label;
}

engine::ui::Text& Label(engine::SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                        engine::Vector2 size, int fontSize, engine::Color ink) {
  return Label(parent, name, text, at, size, fontSize, ink, engine::ui::TextAnchor::MiddleLeft);
}

engine::ui::InputField& AddInput(engine::SceneObject& parent, const char* name, engine::Vector2 at, engine::Vector2 size,
                                 engine::Color ink) {
  engine::SceneObject& field = engine::ui::CreateUIObject(name, &parent.GetTransform());
  // No sign is turned here, unlike in Block: a y of -40 puts the field 40 below the parent's top
  // edge, and 40 would put it above.
  Place(field, at, size);
  field.AddComponent<engine::ui::Image>()->SetColor(engine::Color::White());
  engine::SceneObject& textObject = engine::ui::CreateUIObject("Text", &field.GetTransform());
  auto* textRect = engine::ui::RectTransform::Of(textObject);
  textRect->SetAnchorMin({0, 0});
  textRect->SetAnchorMax({1, 1});
  // With stretched anchors the size delta is added to the parent's size, so a field 100 wide gets
  // a text 92 wide that follows the field when it is resized.
  textRect->SetSizeDelta({-8, 0});
  auto* text = textObject.AddComponent<engine::ui::Text>();
  text->SetColor(ink);
  text->fontSize = 15;
  text->alignment = engine::ui::TextAnchor::MiddleLeft;
  text->SetRaycastTarget(false);
  auto* input = field.AddComponent<engine::ui::InputField>();
  input->textComponent = text;
  return *input;
}

engine::ui::Toggle& SwitchRow(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                              engine::Vector2 at, float width, bool on, int fontSize) {
  const engine::Color box(0.82f, 0.84f, 0.88f, 1), mark(0.25f, 0.55f, 1, 1), ink(0.12f, 0.12f, 0.14f, 1);
  engine::SceneObject& row = Block(parent, name, at, {width, 28});
  // The nearly transparent image gives the whole row a surface for the pointer; the box, mark and
  // caption all let it through.
  row.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0.01f));
  // The offsets centre the parts: (28 - 20) / 2 = 4 for the box in the row, and (20 - 12) / 2 = 4
  // for the mark in the box.
  engine::SceneObject& boxObject = Block(row, "Box", {0, 4}, {20, 20});
  auto* boxImage = boxObject.AddComponent<engine::ui::Image>();
  boxImage->SetColor(box);
  boxImage->SetRaycastTarget(false);
  engine::SceneObject& markObject = Block(boxObject, "Checkmark", {4, 4}, {12, 12});
  auto* markImage = markObject.AddComponent<engine::ui::Image>();
  markImage->SetColor(mark);
  markImage->SetRaycastTarget(false);
  // The caption starts 8 units after the box and takes the rest of the row, so `width` has to be
  // well above 28.
  Label(row, "Caption", caption, {28, 0}, {width - 28, 28}, fontSize, ink);
  auto* toggle = row.AddComponent<engine::ui::Toggle>();
  toggle->graphic = markImage;
  toggle->SetIsOnWithoutNotify(on);
  // The mark is switched by hand to match the state that was just set quietly.
  markImage->SetEnabled(on);
  return *toggle;
}

}  // namespace DuduverudIzeriv::form
