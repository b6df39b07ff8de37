/*
 * Draws a slider's fill, knob and number from its value. Redraw reads the slider, writes the parts
 * and remembers the value and range it drew; OnUpdate redraws when any of these differ, so changes
 * made from code show without a listener. Attach dresses an existing track, while Create also
 * builds the track and the number beside it. Both hand the parts to the component and draw at
 * once.
 */
#include "ui/toolkit/LabelledSlider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

// Rounds to `decimals` places, cuts trailing zeros and writes a decimal comma: with 2 decimals,
// 2.5 gives "2,5" and 3 gives "3".
std::string LabelledSlider::ValueText(float value, int decimals) {
  // The limit also bounds the length: the largest float has 39 digits, so with a sign, a point and
  // 6 decimals it takes 47 characters and fits the buffer.
  decimals = std::clamp(decimals, 0, 6);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
  std::string text = buffer;
  // Zeros are cut only when there is a point, or "100" would shrink to "1". The point also stops
  // the loop.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A small negative value rounds to zero but keeps its sign: -0.001 with 2 decimals prints
  // "-0.00", which the trimming has turned into "-0" by now.
  if (text == "-0") text = "0";
  // The comma comes last because the steps above look for a point.
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

void LabelledSlider::Redraw() {
  // An empty or destroyed handle is filled again from the slider on this object.
  if (!slider.Exists()) slider = GetComponent<engine::ui::Slider>();
  const engine::ui::Slider* s = slider.Get();
  if (!s) return;
  const float t = std::clamp(s->GetNormalizedValue(), 0.0f, 1.0f);
  if (fill.Exists())
    if (auto* rect = engine::ui::RectTransform::Of(*fill)) {
      rect->SetAnchorMin({0, 0});
      // The right anchor stands at the value's share of the track: 30 in a range of 0 to 120 gives
      // 0.25, so the fill covers the left quarter. With zero offsets the edges lie on the anchors,
      // and a resized track needs no redraw.
      rect->SetAnchorMax({t, 1});
      rect->SetOffsetMin({0, 0});
      rect->SetOffsetMax({0, 0});
    }
  if (handle.Exists())
    if (auto* rect = engine::ui::RectTransform::Of(*handle)) {
      // The size is read before the anchors change and written back last, so moving the knob
      // cannot alter it.
      const engine::Vector2 size = rect->GetSizeDelta();
      rect->SetAnchorMin({t, 0.5f});
      rect->SetAnchorMax({t, 0.5f});
      rect->SetPivot({0.5f, 0.5f});
      // The knob is centred on the value's point, so at either end of the range half of it reaches
      // past the track.
      rect->SetAnchoredPosition({0, 0});
      rect->SetSizeDelta(size);
    }
  // A slider of whole numbers shows no decimals, whatever `decimals` says.
  if (engine::ui::Text* label = valueLabel.Get()) label->SetText(ValueText(s->GetValue(), s->GetWholeNumbers() ? 0 : decimals));
  drawnValue_ = s->GetValue();
  // The range is remembered too, because a new minimum or maximum moves the knob even when the
  // value stays the same.
  drawnMin_ = s->GetMinValue();
  drawnMax_ = s->GetMaxValue();
  drawn_ = true;
}

// Makes the next update redraw even if the value has not changed since the last drawing.
void LabelledSlider::OnEnable() { drawn_ = false; }

void LabelledSlider::OnUpdate() {
  if (!slider.Exists()) slider = GetComponent<engine::ui::Slider>();
  const engine::ui::Slider* s = slider.Get();
  if (!s) return;
  if (!drawn_ || s->GetValue() != drawnValue_ || s->GetMinValue() != drawnMin_ || s->GetMaxValue() != drawnMax_)
    Redraw();
}

namespace {

// The track's fill (stretched from its left edge by Redraw) and its knob, which only show: the
// track takes the pointer.
std::pair<engine::SceneObject*, engine::SceneObject*> AddFillAndKnob(engine::SceneObject& track, engine::Vector2 knob) {
  engine::SceneObject& fill = engine::ui::CreateUIObject("Fill", &track.GetTransform());
  auto* fillImage = fill.AddComponent<engine::ui::Image>();
  fillImage->SetColor(engine::Color(0.3f, 0.5f, 0.85f, 1));
  fillImage->SetRaycastTarget(false);
  // The knob is created after the fill, so as the later sibling it is drawn over it.
  engine::SceneObject& handle = engine::ui::CreateUIObject("Handle", &track.GetTransform());
  engine::ui::RectTransform::Of(handle)->SetSizeDelta(knob);
  auto* knobImage = handle.AddComponent<engine::ui::Image>();
  knobImage->SetColor(engine::Color(0.16f, 0.3f, 0.6f, 1));
  knobImage->SetRaycastTarget(false);
  return {&fill, &handle};
}

}  // namespace

LabelledSlider& LabelledSlider::Attach(engine::SceneObject& track, engine::ui::Text* valueLabel) {
  auto* slider = track.GetComponent<engine::ui::Slider>();
  // A slider already on the track is reused, so its range, value and listeners stay as they are.
  if (!slider) slider = track.AddComponent<engine::ui::Slider>();
  const auto* rect = engine::ui::RectTransform::Of(track);
  // The knob as high as the track: the rows of a panel lie close, its caption just above.
  const auto [fill, knob] = AddFillAndKnob(track, {8, rect ? rect->GetSizeDelta().y : 12.0f});
  auto* labelled = track.AddComponent<LabelledSlider>();
  labelled->slider = slider;
  labelled->fill = fill;
  labelled->handle = knob;
  labelled->valueLabel = valueLabel;
  labelled->Redraw();
  return *labelled;
}

LabelledSlider& LabelledSlider::Create(engine::SceneObject& parent, const char* name, engine::Vector2 at,
                                       engine::Vector2 size, float labelWidth, int fontSize) {
  // The y passed here goes in unturned, so a position below the parent's top edge has a negative
  // y.
  auto topLeft = [](engine::SceneObject& o, engine::Vector2 position, engine::Vector2 extent) {
    auto* rect = engine::ui::RectTransform::Of(o);
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(extent);
  };
  engine::SceneObject& track = engine::ui::CreateUIObject(name, &parent.GetTransform());
  topLeft(track, at, size);
  // The track takes the pointer; the fill, the knob and the label only show.
  track.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.82f, 0.84f, 0.88f, 1));
  // The knob is 8 higher than the track and centred on it, so it stands out by 4 above and below.
  const auto [fill, knob] = AddFillAndKnob(track, {10, size.y + 8});
  // Named after the track, so that it is told apart from another panel's value field.
  engine::SceneObject& label = engine::ui::CreateUIObject(std::string(name) + "Value", &parent.GetTransform());
  // The label is 10 higher than the track and starts 5 above it, which centres its text on the
  // track: a track from -40 down to -60 gets a label from -35 to -65.
  topLeft(label, {at.x + size.x + 8, at.y + 5}, {labelWidth, size.y + 10});
  auto* text = label.AddComponent<engine::ui::Text>();
  text->fontSize = fontSize;
  text->alignment = engine::ui::TextAnchor::MiddleLeft;
  text->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  text->SetRaycastTarget(false);
  auto* slider = track.AddComponent<engine::ui::Slider>();
  auto* labelled = track.AddComponent<LabelledSlider>();
  labelled->slider = slider;
  labelled->fill = fill;
  labelled->handle = knob;
  labelled->valueLabel = text;
  // Runs after the parts are assigned, since Redraw skips those that are not set.
  labelled->Redraw();
  return *labelled;
}

}  // namespace DuduverudIzeriv
