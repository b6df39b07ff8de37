/*
 * Turns a parent object, a caption and an offset from the top into finished form rows, made of
 * scene objects with components added to them. A labelled row starts as a Block of kRowHeight,
 * puts its Label left of FieldX and its control right of it, then returns the control so that the
 * caller can attach listeners and values. PlaceTopLeft does the positioning, and Caption makes the
 * texts. No layout state is kept between calls: the caller advances y itself, and two rows given
 * the same y overlap. The returned references point at components owned by the scene objects, so
 * they last only as long as the row.
 */
#include "constructors/cupboard/CupboardUi.h"

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/editor/CustomMaterialItem.h"
#include "materials/editor/CustomMaterialsPanel.h"
#include "ui/toolkit/LabelledSlider.h"
#include "ui/toolkit/SizeValueInput.h"
#include "ui/toolkit/SizeStepButtons.h"

namespace DuduverudIzeriv::Cupboard::Ui {

namespace {

// kField backs the places that hold a value, kButton the ones that are pressed and the open list
// behind its items.
const engine::Color kText(0.1f, 0.1f, 0.1f, 1), kField(1, 1, 1, 1), kButton(0.95f, 0.95f, 0.97f, 1),
    kMark(0.25f, 0.45f, 0.85f, 1);

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
  return engine::ui::CreateUIObject(name, &parent.GetTransform());
}

// The text stretches with its parent through the 0 to 1 anchors, so the size delta is a
// difference: the label stays 8 narrower than the parent at whatever width. It is no raycast
// target, because it covers the control and would otherwise take the presses meant for the image
// beneath.
engine::ui::Text& Caption(engine::SceneObject& o, const std::string& text, engine::ui::TextAnchor anchor) {
  engine::SceneObject& t = Child(o, "Text");
  auto* rect = engine::ui::RectTransform::Of(t);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({-8, 0});
  auto* label = t.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = 14;
  label->alignment = anchor;
  label->SetColor(kText);
  label->SetRaycastTarget(false);
  return *label;
}

// The controls begin at 55% of the row, which lines them up in a column as long as the rows get
// the same width: 165 for a row of 300.
float FieldX(float width) { return width * 0.55f; }

}  // namespace

engine::SceneObject& ListDropdown::CreateDropdownList() {
  // The row goes over the rows below it while the list is open.
  if (engine::Transform* row = GetTransform().GetParent()) row->SetAsLastSibling();
  // The list is a child of the field and starts at the field's lower edge, with one field height
  // per option: a field 30 high with 4 options opens a list 120 high. CreateItem relies on the
  // same height, so change both together.
  engine::SceneObject& list = Child(GetSceneObject(), "Dropdown List");
  const engine::Vector2 size = engine::ui::RectTransform::Of(GetSceneObject())->GetRect().size();
  PlaceTopLeft(list, {0, size.y}, {size.x, size.y * static_cast<float>(options.size())});
  list.AddComponent<engine::ui::Image>()->SetColor(kButton);
  return list;
}

engine::ui::Toggle& ListDropdown::CreateItem(engine::SceneObject& list, int index, const engine::ui::OptionData& option) {
  // The index in the name keeps options with equal texts apart. Item 2 under a field 30 high lies
  // 60 below the list's top.
  engine::SceneObject& item = Child(list, "Item " + std::to_string(index) + ": " + option.text);
  const engine::Vector2 size = engine::ui::RectTransform::Of(GetSceneObject())->GetRect().size();
  PlaceTopLeft(item, {0, size.y * static_cast<float>(index)}, size);
  item.AddComponent<engine::ui::Image>()->SetColor(kField);
  Caption(item, option.text, engine::ui::TextAnchor::MiddleLeft);
  return *item.AddComponent<engine::ui::Toggle>();
}

// With both anchors and the pivot on the parent's top-left corner, the size delta is the plain
// size and the position is that of the object's own corner. UI y grows upwards, so the offset is
// negated: {10, 40} is stored as (10, -40).
engine::ui::RectTransform& PlaceTopLeft(engine::SceneObject& o, engine::Vector2 at, engine::Vector2 size) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({at.x, -at.y});
  rect->SetSizeDelta(size);
  return *rect;
}

engine::SceneObject& Block(engine::SceneObject& parent, const std::string& name, float y, float width, float height) {
  engine::SceneObject& o = Child(parent, name);
  PlaceTopLeft(o, {0, y}, {width, height});
  return o;
}

engine::ui::Text& Label(engine::SceneObject& parent, const std::string& text, float x, float y, float width,
                        int fontSize) {
  // The text needs an object of its own, since Caption fills its whole parent and would otherwise
  // spread over the row.
  engine::SceneObject& o = Child(parent, "Label");
  PlaceTopLeft(o, {x, y}, {width, kRowHeight});
  engine::ui::Text& label = Caption(o, text, engine::ui::TextAnchor::MiddleLeft);
  label.fontSize = fontSize;
  return label;
}

SizeValueInput& NumberRow(engine::SceneObject& parent, const std::string& label, float y, float width, bool plain) {
  engine::SceneObject& row = Block(parent, label, y, width, kRowHeight);
  Label(row, label, kPad, 0, FieldX(width) - kPad);
  auto* size = row.AddComponent<SizeValueInput>();
  // A length is kept to three decimals and steps by 0.01, a centimetre in metres; a plain count
  // has no decimals and steps by 1.
  size->ignoreMetrics = plain;
  size->roundTo = plain ? 0 : 3;
  size->step = plain ? 1.0f : 0.01f;
  engine::SceneObject& field = Child(row, "Input");
  // The - and + buttons stand either side of the field.
  constexpr float kStep = kRowHeight - 8, kStepRoom = kStep + 2;
  // 40 is kept at the right for the units and kStepRoom (28) on both sides for the buttons. In a
  // row of 300 the field starts at 193 and is 39 wide, the right button's room ends at 260 and the
  // units start at 262. Below a width of about 214 nothing is left for the field. Plain rows leave
  // the units' room empty, so their fields line up with the others.
  PlaceTopLeft(field, {FieldX(width) + kStepRoom, 2}, {width - FieldX(width) - 40 - 2 * kStepRoom, kRowHeight - 4});
  field.AddComponent<engine::ui::Image>()->SetColor(kField);
  auto* input = field.AddComponent<engine::ui::InputField>();
  input->textComponent = &Caption(field, "", engine::ui::TextAnchor::MiddleLeft);
  size->input = input;
  AddStepButtons(*size, kStep, kButton);
  // A count (doors, segments) is a plain number: it carries no length unit.
  if (plain) return *size;
  engine::SceneObject& units = Child(row, "Units");
  PlaceTopLeft(units, {width - 38, 0}, {34, kRowHeight});
  size->units = &Caption(units, "", engine::ui::TextAnchor::MiddleLeft);
  return *size;
}

engine::ui::InputField& TextRow(engine::SceneObject& parent, const std::string& label, float y, float width) {
  engine::SceneObject& row = Block(parent, label, y, width, kRowHeight);
  Label(row, label, kPad, 0, FieldX(width) - kPad);
  engine::SceneObject& field = Child(row, "Input");
  PlaceTopLeft(field, {FieldX(width), 2}, {width - FieldX(width) - kPad, kRowHeight - 4});
  field.AddComponent<engine::ui::Image>()->SetColor(kField);
  auto* input = field.AddComponent<engine::ui::InputField>();
  input->textComponent = &Caption(field, "", engine::ui::TextAnchor::MiddleLeft);
  return *input;
}

engine::ui::Dropdown& DropdownRow(engine::SceneObject& parent, const std::string& label, float y, float width) {
  engine::SceneObject& row = Block(parent, label, y, width, kRowHeight);
  Label(row, label, kPad, 0, FieldX(width) - kPad);
  engine::SceneObject& box = Child(row, "Dropdown");
  PlaceTopLeft(box, {FieldX(width), 2}, {width - FieldX(width) - kPad, kRowHeight - 4});
  box.AddComponent<engine::ui::Image>()->SetColor(kField);
  // ListDropdown supplies the list and its items; the caller sees only the base type and fills in
  // the options.
  engine::ui::Dropdown* dropdown = box.AddComponent<ListDropdown>();
  dropdown->captionText = &Caption(box, "", engine::ui::TextAnchor::MiddleLeft);
  return *dropdown;
}

engine::ui::Toggle& ToggleRow(engine::SceneObject& parent, const std::string& label, float y, float width, bool on) {
  engine::SceneObject& row = Block(parent, label, y, width, kRowHeight);
  Label(row, label, kPad, 0, FieldX(width) - kPad);
  engine::SceneObject& box = Child(row, "Toggle");
  PlaceTopLeft(box, {FieldX(width), 6}, {kRowHeight - 12, kRowHeight - 12});
  box.AddComponent<engine::ui::Image>()->SetColor(kField);
  auto* toggle = box.AddComponent<engine::ui::Toggle>();
  engine::SceneObject& mark = Child(box, "Checkmark");
  // The mark is 8 smaller than its box, 14 in 22, so the offset of 4 centres it.
  PlaceTopLeft(mark, {4, 4}, {kRowHeight - 20, kRowHeight - 20});
  auto* markImage = mark.AddComponent<engine::ui::Image>();
  markImage->SetColor(kMark);
  markImage->SetRaycastTarget(false);
  toggle->graphic = markImage;
  // The starting state is set without raising the change event, so building a row does not count
  // as a user's change.
  toggle->SetIsOnWithoutNotify(on);
  return *toggle;
}

engine::ui::Slider& SliderRow(engine::SceneObject& parent, const std::string& label, float y, float width) {
  engine::SceneObject& row = Block(parent, label, y, width, kRowHeight);
  Label(row, label, kPad, 0, FieldX(width) - kPad);
  // A track a pointer finds, with its fill, its knob and, right of it, the value it is set to.
  constexpr float kValueWidth = 52;
  // Track, value and right padding share what the label leaves: in a row of 300 the track is 73
  // wide from 165 to 238, and the value runs from 244 to 290. The slider's range is not set here.
  const float trackWidth = width - FieldX(width) - kPad - kValueWidth;
  engine::SceneObject& bar = Child(row, "Slider");
  PlaceTopLeft(bar, {FieldX(width), 9}, {trackWidth, kRowHeight - 18});
  bar.AddComponent<engine::ui::Image>()->SetColor(kField);
  auto* slider = bar.AddComponent<engine::ui::Slider>();
  engine::SceneObject& value = Child(row, "SliderValue");
  PlaceTopLeft(value, {FieldX(width) + trackWidth + 6, 0}, {kValueWidth - 6, kRowHeight});
  LabelledSlider::Attach(bar, &Caption(value, "", engine::ui::TextAnchor::MiddleLeft)).decimals = 2;
  return *slider;
}

engine::SceneObject& ButtonRow(engine::SceneObject& parent, const std::string& label, float y, float width,
                               std::function<void()> onClick) {
  engine::SceneObject& row = Block(parent, label, y, width - 2 * kPad, kRowHeight);
  // Block puts the row at x 0, so it is moved in by kPad to centre the narrowed button. This
  // bypasses PlaceTopLeft, hence the explicit minus on y.
  engine::ui::RectTransform::Of(row)->SetAnchoredPosition({kPad, -y});
  row.AddComponent<engine::ui::Image>()->SetColor(kButton);
  Caption(row, label, engine::ui::TextAnchor::MiddleCenter);
  row.AddComponent<engine::ui::Button>()->onClick.AddListener([onClick = std::move(onClick)] {
    // Calling an empty std::function throws, so a button made without an action simply does
    // nothing.
    if (onClick) onClick();
  });
  return row;
}

CustomMaterialsPanel& MaterialRow(engine::SceneObject& parent, const std::string& label, float y, float width,
                                  TexturesItemsPanel* textures, ColorPickerPanel* colors) {
  engine::SceneObject& row = Block(parent, label, y, width, kRowHeight);
  Label(row, label, kPad, 0, FieldX(width) - kPad);
  // The editor panel and its material item sit on the row object itself and share one textures
  // panel; only the item gets the colour picker.
  auto* panel = row.AddComponent<CustomMaterialsPanel>();
  auto* item = row.AddComponent<CustomMaterialItem>();
  panel->materialItem = item;
  panel->texturePicker = textures;
  item->texturePicker = textures;
  item->colorPicker = colors;
  engine::SceneObject& button = Child(row, "Texture");
  PlaceTopLeft(button, {FieldX(width), 2}, {width - FieldX(width) - kPad, kRowHeight - 4});
  button.AddComponent<engine::ui::Image>()->SetColor(kButton);
  Caption(button, "Текстура", engine::ui::TextAnchor::MiddleCenter);
  // The surface's texture as a small square at the button's left end, shown once it has one.
  engine::SceneObject& icon = Child(button, "Icon");
  PlaceTopLeft(icon, {3, 3}, {kRowHeight - 10, kRowHeight - 10});
  item->texture = icon.AddComponent<engine::ui::Image>();
  item->texture->SetRaycastTarget(false);
  item->texture->SetEnabled(false);
  // The listener keeps a handle instead of a pointer, so a click after the item is gone is
  // ignored, as is one before the item has a material.
  const engine::Handle<CustomMaterialItem> bound(item);
  button.AddComponent<engine::ui::Button>()->onClick.AddListener([bound] {
    if (bound.Exists() && bound->currentMaterial.Exists()) bound->SelectTexture();
  });
  return *panel;
}

}  // namespace DuduverudIzeriv::Cupboard::Ui
