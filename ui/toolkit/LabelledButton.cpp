#include "ui/toolkit/LabelledButton.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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
  rect->SetSizeDelta({std::max(64.0f, std::ceil(text->PreferredWidth()) + kPadding), 36});
  return o;
}

void PlaceInTopLeftRow(engine::SceneObject& button) {
  float x = 10;
  for (TopLeftRowButton* other : engine::World::Current().FindObjectsOfType<TopLeftRowButton>(true)) {
    const auto* rect = engine::ui::RectTransform::Of(other->GetSceneObject());
    if (rect) x = std::max(x, rect->GetAnchoredPosition().x + rect->GetSizeDelta().x + 6);
  }
  auto* rect = engine::ui::RectTransform::Of(button);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({x, -12});
  if (!button.GetComponent<TopLeftRowButton>()) button.AddComponent<TopLeftRowButton>();
}

}  // namespace DuduverudIzeriv
