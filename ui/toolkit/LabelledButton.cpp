/*
 * Builds labelled rectangles and adds behaviour to them on request. CreateLabelledButton makes
 * only the look, and callers add the component that reacts to a click, as the close button and the
 * pressed face do here. The pressed face is a lit face handed to a toggle as its graphic. The
 * top-left row keeps no list: its end is found by scanning the world for marker components.
 */
#include "ui/toolkit/LabelledButton.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace DuduverudIzeriv {

engine::SceneObject& CreateLabelledButton(engine::SceneObject& parent, const char* label, engine::Vector2 at,
                                          engine::Vector2 anchor) {
  engine::SceneObject& o = engine::ui::CreateUIObject(label, &parent.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition(at);
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.95f, 0.95f, 0.95f, 1));
  engine::SceneObject& textObject = engine::ui::CreateUIObject("Text", &o.GetTransform());
  auto* textRect = engine::ui::RectTransform::Of(textObject);
  textRect->SetAnchorMin({0, 0});
  textRect->SetAnchorMax({1, 1});
  textRect->SetSizeDelta({0, 0});
  auto* text = textObject.AddComponent<engine::ui::Text>();
  text->SetText(label);
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  text->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  text->SetRaycastTarget(false);
  constexpr float kPadding = 16;
  // The label is measured after its text is set. A text 70.3 wide gives 71 + 16 = 87; one 30 wide
  // gives 46, which is raised to 64.
  rect->SetSizeDelta({std::max(64.0f, std::ceil(text->PreferredWidth()) + kPadding), 36});
  return o;
}

engine::ui::Image& AddLitFace(engine::SceneObject& button, bool on, const char* faceName) {
  engine::SceneObject& face = engine::ui::CreateUIObject(faceName, &button.GetTransform());
  auto* faceRect = engine::ui::RectTransform::Of(face);
  faceRect->SetAnchorMin({0, 0});
  faceRect->SetAnchorMax({1, 1});
  faceRect->SetSizeDelta({0, 0});
  // Earlier siblings are drawn first, so the face lies under the label; left as the last child it
  // would cover the text.
  face.GetTransform().SetAsFirstSibling();
  auto* faceImage = face.AddComponent<engine::ui::Image>();
  faceImage->SetColor(engine::Color(0.55f, 0.75f, 1.0f, 1));
  faceImage->SetRaycastTarget(false);
  faceImage->SetEnabled(on);
  return *faceImage;
}

engine::SceneObject& CreateCornerCloseButton(engine::SceneObject& window, std::function<void()> close) {
  engine::SceneObject& button = CreateLabelledButton(window, "Закрыть", {-20, 16}, {1, 0});
  // With the pivot on the button's bottom right corner, the offset {-20, 16} is measured from that
  // corner, however wide the label makes the button.
  engine::ui::RectTransform::Of(button)->SetPivot({1, 0});
  button.AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(close));
  return button;
}

engine::ui::Toggle& AddPressedFace(engine::SceneObject& button, bool on, const char* faceName) {
  auto* toggle = button.AddComponent<engine::ui::Toggle>();
  engine::ui::Image& faceImage = AddLitFace(button, on, faceName);
  toggle->graphic = &faceImage;
  // AddLitFace has already shown or hidden the face to match `on`, so the state can be set
  // quietly.
  toggle->SetIsOnWithoutNotify(on);
  return *toggle;
}

void PlaceInTopLeftRow(engine::SceneObject& button) {
  float x = 10;
  // The row's end is the furthest right edge among the marked buttons: one at 10 that is 80 wide
  // puts the next at 10 + 80 + 6 = 96. A button therefore needs its final width before the next
  // one is placed.
  for (TopLeftRowButton* other : engine::World::Current().FindObjectsOfType<TopLeftRowButton>(true)) {
    const auto* rect = engine::ui::RectTransform::Of(other->GetSceneObject());
    if (rect) x = std::max(x, rect->GetAnchoredPosition().x + rect->GetSizeDelta().x + 6);
  }
  auto* rect = engine::ui::RectTransform::Of(button);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  // The left pivot makes the anchored x the button's left edge, which the scan above relies on
  // when it adds the width.
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({x, -12});
  // The marker is added only after the scan, so a new button does not count its own place.
  if (!button.GetComponent<TopLeftRowButton>()) button.AddComponent<TopLeftRowButton>();
}

}  // namespace DuduverudIzeriv
