/*
 * Builds the rows of a settings window as UI objects placed by hand from the top left corner. The
 * Add functions create an object under the parent, set its rectangle through Place and return the
 * component or object the caller goes on to wire. Positions count upwards, so rows further down
 * have a smaller y; the compact slider and swatch rows step y themselves, while for the other rows
 * the caller picks the next y.
 */
#include "materials/PanelRows.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/LabelledSlider.h"

namespace DuduverudIzeriv::PanelRows {

// Both anchors sit on the same corner, which makes the size delta the plain size. With y = -60 and
// height 300 the object covers 60 to 360 below the parent's top.
void Place(engine::SceneObject& o, float y, float height, float x, float width) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({x, y});
  rect->SetSizeDelta({width, height});
}

engine::ui::Text& AddLabel(engine::SceneObject& parent, const char* name, const std::string& text, float y, float x,
                           float height, int fontSize) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  // The label reaches to the right padding whatever its indent: x = 10 gives a width of 280, x =
  // 30 gives 260.
  Place(o, y, height, x, kWidth - x - kPad);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  label->SetRaycastTarget(false);
  return *label;
}

engine::ui::Toggle& AddToggle(engine::SceneObject& parent, const char* label, float y, bool on, float height) {
  engine::SceneObject& o = CreateLabelledButton(parent, label, {}, {0, 1});
  Place(o, y, height);
  auto* toggle = o.AddComponent<engine::ui::Toggle>();
  engine::SceneObject& face = engine::ui::CreateUIObject("On", &o.GetTransform());
  auto* faceRect = engine::ui::RectTransform::Of(face);
  faceRect->SetAnchorMin({0, 0});
  faceRect->SetAnchorMax({1, 1});
  faceRect->SetSizeDelta({0, 0});
  // The face covers the whole button, so it goes first among the children to be drawn behind the
  // label.
  face.GetTransform().SetAsFirstSibling();
  auto* image = face.AddComponent<engine::ui::Image>();
  image->SetColor(engine::Color(0.55f, 0.75f, 1.0f, 1));
  image->SetRaycastTarget(false);
  toggle->graphic = image;
  // The starting state is set without raising the change event, so the face's visibility is
  // written separately to agree with it.
  toggle->SetIsOnWithoutNotify(on);
  image->SetEnabled(on);
  return *toggle;
}

engine::ui::Dropdown& AddDropdown(engine::SceneObject& parent, const char* name, float y, float x, float height,
                                  int fontSize) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  Place(o, y, height, x, kWidth - x - kPad);
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.93f, 0.93f, 0.93f, 1));
  engine::SceneObject& caption = engine::ui::CreateUIObject("Label", &o.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(caption);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  // With stretched anchors the delta is relative to the parent: the caption is 16 narrower than
  // the list.
  rect->SetSizeDelta({-16, 0});
  auto* text = caption.AddComponent<engine::ui::Text>();
  text->fontSize = fontSize;
  text->alignment = engine::ui::TextAnchor::MiddleLeft;
  text->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  text->SetRaycastTarget(false);
  auto* dropdown = o.AddComponent<engine::ui::Dropdown>();
  dropdown->captionText = text;
  return *dropdown;
}

namespace {

// The width of a slider's value at the right end of its caption's row.
constexpr float kValueWidth = 60;

// The track `track` (placed) made a slider of the range that shows where it stands (a fill and a
// knob) and, at the right end of the caption's row (`captionY`, `captionHeight` high), its value.
engine::ui::Slider& MakeSlider(engine::SceneObject& parent, engine::SceneObject& track, const std::string& name,
                               float captionY, float captionHeight, int fontSize, float min, float max, bool whole) {
  track.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.85f, 0.85f, 0.85f, 1));
  auto* slider = track.AddComponent<engine::ui::Slider>();
  slider->SetRange(min, max);
  slider->SetWholeNumbers(whole);
  // The value starts at 300 - 10 - 60 = 230, and AddLabel then makes it 60 wide, up to the right
  // padding.
  engine::ui::Text& value = AddLabel(parent, (name + "Value").c_str(), {}, captionY, kWidth - kPad - kValueWidth,
                                     captionHeight, fontSize);
  value.alignment = engine::ui::TextAnchor::MiddleRight;
  LabelledSlider::Attach(track, &value);
  return *slider;
}

}  // namespace

engine::ui::Slider& AddSlider(engine::SceneObject& parent, const char* name, const std::string& caption, float y,
                              float min, float max, bool whole) {
  engine::ui::Text& title = AddLabel(parent, (std::string(name) + "Title").c_str(), caption, y);
  // AddLabel made the title 280 wide; it is cut to 220 so that it ends at 230, where the value
  // begins.
  Place(title.GetSceneObject(), y, 24, kPad, kWidth - 2 * kPad - kValueWidth);
  engine::SceneObject& track = engine::ui::CreateUIObject(name, &parent.GetTransform());
  // The track runs from 28 to 42 below y, so caption and track together fill one kRow.
  Place(track, y - 28, 14);
  return MakeSlider(parent, track, name, y, 24, 14, min, max, whole);
}

engine::ui::Slider& AddIndentedSlider(engine::SceneObject& parent, const std::string& caption, float& y, float min,
                                      float max, bool whole) {
  engine::ui::Text& title = AddLabel(parent, (caption + " label").c_str(), caption, y + 2, kPad + 20, 18, 13);
  Place(title.GetSceneObject(), y + 2, 18, kPad + 20, kWidth - 3 * kPad - 20 - kValueWidth);
  engine::SceneObject& track = engine::ui::CreateUIObject(caption, &parent.GetTransform());
  // From y = -100 the track covers -115 to -127; the next row's y is -130 and its caption starts
  // at -128, just under the track.
  Place(track, y - 15, 12, kPad + 20, kWidth - 2 * kPad - 20);
  engine::ui::Slider& slider = MakeSlider(parent, track, caption, y + 2, 18, 13, min, max, whole);
  y -= 30;
  return slider;
}

engine::ui::Image& AddSwatch(engine::SceneObject& parent, const char* label, float& y, std::function<void()> onClick) {
  engine::SceneObject& button = CreateLabelledButton(parent, label, {}, {0, 1});
  Place(button, y, 26, kPad + 20, 130);
  button.AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(onClick));
  engine::SceneObject& swatch = engine::ui::CreateUIObject(std::string(label) + " colour", &parent.GetTransform());
  // The button ends at 30 + 130 = 160 and the swatch starts at 170. Clicks are taken by the
  // button, not by the swatch.
  Place(swatch, y, 26, kPad + 160, 60);
  auto* image = swatch.AddComponent<engine::ui::Image>();
  image->SetRaycastTarget(false);
  y -= 30;
  return *image;
}

// No click handler is attached here; that is left to the caller, through the returned object.
engine::SceneObject& AddButton(engine::SceneObject& parent, const char* label, float y) {
  engine::SceneObject& o = CreateLabelledButton(parent, label, {}, {0, 1});
  Place(o, y, 32);
  return o;
}

}  // namespace DuduverudIzeriv::PanelRows
