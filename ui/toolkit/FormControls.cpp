#include "ui/toolkit/FormControls.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv::form {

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
  Place(field, at, size);
  field.AddComponent<engine::ui::Image>()->SetColor(engine::Color::White());
  engine::SceneObject& textObject = engine::ui::CreateUIObject("Text", &field.GetTransform());
  auto* textRect = engine::ui::RectTransform::Of(textObject);
  textRect->SetAnchorMin({0, 0});
  textRect->SetAnchorMax({1, 1});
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

}  // namespace DuduverudIzeriv::form
