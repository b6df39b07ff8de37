#pragma once
// What the sections of the main screen's frame (BuildScreenFrame) share: the colours, the placing
// of an element, labels, marks, named buttons, input fields and windows; and each section's
// builder, called by BuildScreenFrame in its order.

#include <string>

#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

class BottomPanelManager;
class HousePlanView;
class TopPanelButtonsManager;

namespace screen_frame {

using engine::SceneObject;
namespace ui = engine::ui;

inline const engine::Color kPanel(1, 1, 1, 0.97f);
inline const engine::Color kInk(0.12f, 0.12f, 0.14f, 1);
inline const engine::Color kMark(0.9f, 0.2f, 0.2f, 1);

inline ui::RectTransform& Place(SceneObject& o, engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 at,
                         engine::Vector2 size) {
  auto* rect = ui::RectTransform::Of(o);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return *rect;
}

inline ui::Text& Label(SceneObject& parent, const char* name, const std::string& text, int size, ui::TextAnchor align,
                engine::Vector2 at, engine::Vector2 sizeDelta) {
  SceneObject& o = ui::CreateUIObject(name, &parent.GetTransform());
  Place(o, {0, 1}, {0, 1}, at, sizeDelta);
  auto* label = o.AddComponent<ui::Text>();
  label->SetText(text);
  label->fontSize = size;
  label->alignment = align;
  label->SetColor(kInk);
  label->SetRaycastTarget(false);
  return *label;
}

inline SceneObject& Mark(SceneObject& parent, engine::Vector2 at) {
  SceneObject& mark = ui::CreateUIObject("Notification", &parent.GetTransform());
  Place(mark, {1, 1}, {0.5f, 0.5f}, at, {10, 10});
  auto* image = mark.AddComponent<ui::Image>();
  image->SetColor(kMark);
  image->SetRaycastTarget(false);
  mark.SetActive(false);
  return mark;
}

// A labelled button named `name`, with a Button.
inline SceneObject& NamedButton(SceneObject& parent, const char* name, const char* label, engine::Vector2 at,
                         engine::Vector2 anchor) {
  SceneObject& o = CreateLabelledButton(parent, label, at, anchor);
  o.SetName(name);
  o.AddComponent<ui::Button>();
  return o;
}

inline ui::Button* ButtonNamed(const std::string& name) {
  SceneObject* o = SceneObject::Find(name);
  return o ? o->GetComponent<ui::Button>() : nullptr;
}

inline ui::InputField& Input(SceneObject& parent, const char* name, engine::Vector2 at, engine::Vector2 size,
                      engine::Vector2 anchor = {0, 1}) {
  SceneObject& o = ui::CreateUIObject(name, &parent.GetTransform());
  Place(o, anchor, anchor, at, size);
  // A white field in a grey frame, so that it reads as a place to type on any panel.
  o.AddComponent<ui::Image>()->SetColor(engine::Color(0.62f, 0.64f, 0.68f, 1));
  SceneObject& field = ui::CreateUIObject("Field", &o.GetTransform());
  auto* fieldRect = ui::RectTransform::Of(field);
  fieldRect->SetAnchorMin({0, 0});
  fieldRect->SetAnchorMax({1, 1});
  fieldRect->SetSizeDelta({-2, -2});
  auto* fieldImage = field.AddComponent<ui::Image>();
  fieldImage->SetColor(engine::Color(1, 1, 1, 1));
  fieldImage->SetRaycastTarget(false);
  SceneObject& textObject = ui::CreateUIObject("Text", &o.GetTransform());
  auto* textRect = ui::RectTransform::Of(textObject);
  textRect->SetAnchorMin({0, 0});
  textRect->SetAnchorMax({1, 1});
  textRect->SetSizeDelta({-12, 0});
  auto* text = textObject.AddComponent<ui::Text>();
  text->fontSize = 14;
  text->alignment = ui::TextAnchor::MiddleLeft;
  text->SetColor(kInk);
  text->SetRaycastTarget(false);
  auto* input = o.AddComponent<ui::InputField>();
  input->textComponent = text;
  return *input;
}

// A window with a title and a close button, hidden, on `canvasObject`.
inline SceneObject& Window(SceneObject& canvasObject, const char* name, const char* title, engine::Vector2 size) {
  SceneObject& window = ui::CreateUIObject(name, &canvasObject.GetTransform());
  Place(window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  window.AddComponent<ui::Image>()->SetColor(kPanel);
  Label(window, "Title", title, 20, ui::TextAnchor::MiddleLeft, {16, -10}, {size.x - 140, 32});
  SceneObject& close = NamedButton(window, "CloseButton", "Закрыть", {-12, -10}, {1, 1});
  ui::RectTransform::Of(close)->SetPivot({1, 1});
  const engine::Handle<SceneObject> handle(&window);
  close.GetComponent<ui::Button>()->onClick.AddListener([handle] {
    if (handle.Exists()) handle->SetActive(false);
  });
  window.SetActive(false);
  return window;
}

/* THE SECTIONS (each in ScreenFrame<Section>.cpp) */

// The top toolbar in the second row, its actions and its collapse panel.
TopPanelButtonsManager& BuildToolbar(SceneObject& canvasObject);
// The show-up main menu and the camera menu.
void BuildShowupMenu(SceneObject& canvasObject, SceneObject& managers);
void BuildCameraMenu(SceneObject& canvasObject, SceneObject& managers, TopPanelButtonsManager& top);
// Along the bottom edge: the quick buttons, the camera panel, the joystick.
void BuildQuickButtons(SceneObject& canvasObject);
void BuildJoystick(SceneObject& canvasObject);
// The screen's layouts and the catalog column's presets.
void BuildLayouts(SceneObject& canvasObject, SceneObject& managers, TopPanelButtonsManager& top);
void BuildLeftPanelPresets(SceneObject& managers);
// The compositions' panel and the menus' windows (hot keys, saving an object).
void BuildCompositionPanel(SceneObject& canvasObject);
void BuildHotKeysWindow(SceneObject& canvasObject);
void BuildSaveObjectWindow(SceneObject& canvasObject);
// The house plan window (ScreenFrameHousePlan.cpp): its view, which the wall photographer fills.
HousePlanView& BuildHousePlanWindow(SceneObject& canvasObject);
// The news window.
void BuildNews(SceneObject& managers);

}  // namespace screen_frame

}  // namespace DuduverudIzeriv
