#include "smarthome/ui/SensorMenuWidgets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/NumberFormat.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/toolkit/FormControls.h"

namespace DuduverudIzeriv::sensor_widgets {

namespace {

const engine::Color kField(0.93f, 0.94f, 0.96f, 1);
const engine::Color kButton(0.86f, 0.89f, 0.94f, 1);
const engine::Color kPressed(0.55f, 0.75f, 1.0f, 1);

engine::ui::Text& FillText(engine::SceneObject& parent, const std::string& text, int fontSize,
                           engine::ui::TextAnchor anchor) {
  engine::SceneObject& o = engine::ui::CreateUIObject("Label", &parent.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({6, 0});
  rect->SetOffsetMax({-6, 0});
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->alignment = anchor;
  label->SetColor(kInk);
  label->SetRaycastTarget(false);
  return *label;
}

}  // namespace

bool ReadNumber(const std::string& text, float& value) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  std::string t = text.substr(begin, end - begin);
  if (t.empty()) return false;
  std::replace(t.begin(), t.end(), ',', '.');
  if (t[0] == '+') t.erase(0, 1);
  float v = 0;
  const auto [stop, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed);
  if (ec != std::errc() || stop != t.data() + t.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

std::string NumberText(float value) { return engine::NumberFormat::ToInvariantText(value); }

engine::SceneObject& Place(engine::SceneObject& parent, const std::string& name, engine::Vector2 at,
                           engine::Vector2 size) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  form::Place(o, {at.x, -at.y}, size);
  return o;
}

void SetTop(engine::SceneObject& o, float y) {
  if (auto* rect = engine::ui::RectTransform::Of(o)) rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, -y});
}

void SetHeight(engine::SceneObject& o, float height) {
  if (auto* rect = engine::ui::RectTransform::Of(o)) rect->SetSizeDelta({rect->GetSizeDelta().x, height});
}

float Height(const engine::SceneObject& o) {
  const auto* rect = engine::ui::RectTransform::Of(const_cast<engine::SceneObject&>(o));
  return rect ? rect->GetSizeDelta().y : 0.0f;
}

engine::ui::Text& Caption(engine::SceneObject& parent, const std::string& name, const std::string& text,
                          engine::Vector2 at, engine::Vector2 size, int fontSize) {
  engine::SceneObject& o = Place(parent, name, at, size);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(kInk);
  label->SetRaycastTarget(false);
  return *label;
}

engine::ui::InputField& Field(engine::SceneObject& parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size) {
  engine::ui::InputField& input = form::AddInput(parent, name.c_str(), {at.x, -at.y}, size, kInk);
  if (engine::ui::Text* text = input.textComponent.Get()) text->fontSize = 13;
  return input;
}

engine::ui::Dropdown& Choice(engine::SceneObject& parent, const std::string& name, engine::Vector2 at,
                             engine::Vector2 size) {
  engine::SceneObject& o = Place(parent, name, at, size);
  o.AddComponent<engine::ui::Image>()->SetColor(kField);
  auto* dropdown = o.AddComponent<engine::ui::Dropdown>();
  dropdown->captionText = &FillText(o, "", 13, engine::ui::TextAnchor::MiddleLeft);
  return *dropdown;
}

GridDropdown& GridChoice(engine::SceneObject& parent, const std::string& name, engine::Vector2 at, engine::Vector2 size) {
  engine::SceneObject& o = Place(parent, name, at, size);
  o.AddComponent<engine::ui::Image>()->SetColor(kField);
  auto* dropdown = o.AddComponent<GridDropdown>();
  dropdown->captionText = &FillText(o, "", 13, engine::ui::TextAnchor::MiddleLeft);
  return *dropdown;
}

engine::ui::Toggle& Switch(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                           engine::Vector2 at, engine::Vector2 size) {
  engine::SceneObject& o = Place(parent, name, at, size);
  o.AddComponent<engine::ui::Image>()->SetColor(kButton);
  engine::SceneObject& face = engine::ui::CreateUIObject("On", &o.GetTransform());
  auto* faceRect = engine::ui::RectTransform::Of(face);
  faceRect->SetAnchorMin({0, 0});
  faceRect->SetAnchorMax({1, 1});
  faceRect->SetSizeDelta({0, 0});
  auto* lit = face.AddComponent<engine::ui::Image>();
  lit->SetColor(kPressed);
  lit->SetRaycastTarget(false);
  FillText(o, caption, 13, engine::ui::TextAnchor::MiddleCenter);
  auto* toggle = o.AddComponent<engine::ui::Toggle>();
  toggle->graphic = lit;
  toggle->SetIsOnWithoutNotify(false);
  lit->SetEnabled(false);
  return *toggle;
}

engine::ui::Button& PushButton(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                               engine::Vector2 at, engine::Vector2 size, std::function<void()> onClick) {
  engine::SceneObject& o = Place(parent, name, at, size);
  o.AddComponent<engine::ui::Image>()->SetColor(kButton);
  FillText(o, caption, 13, engine::ui::TextAnchor::MiddleCenter);
  auto* button = o.AddComponent<engine::ui::Button>();
  if (onClick) button->onClick.AddListener(std::move(onClick));
  return *button;
}

engine::SceneObject& GridDropdown::CreateDropdownList() {
  // Over the rows that follow the dropdown in its parent while it is open.
  if (engine::Transform* parent = GetTransform().GetParent()) {
    GetTransform().SetAsLastSibling();
    parent->SetAsLastSibling();
  }
  engine::SceneObject& list = engine::ui::CreateUIObject("Dropdown List", &GetTransform());
  const int count = static_cast<int>(options.size());
  const int perRow = std::max(1, columns);
  const int rows = (count + perRow - 1) / perRow;
  auto* rect = engine::ui::RectTransform::Of(list);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({cell.x * static_cast<float>(std::min(count, perRow)), cell.y * static_cast<float>(rows)});
  list.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.82f, 0.83f, 0.86f, 1));
  return list;
}

engine::ui::Toggle& GridDropdown::CreateItem(engine::SceneObject& list, int index, const engine::ui::OptionData& option) {
  const int perRow = std::max(1, columns);
  engine::SceneObject& item = engine::ui::CreateUIObject("Item " + std::to_string(index) + ": " + option.text,
                                                        &list.GetTransform());
  form::Place(item, {cell.x * static_cast<float>(index % perRow), -cell.y * static_cast<float>(index / perRow)},
              {cell.x - 1, cell.y - 1});
  item.AddComponent<engine::ui::Image>()->SetColor(index == GetValue() ? engine::Color(0.86f, 0.91f, 0.98f, 1)
                                                                        : engine::Color(0.97f, 0.97f, 0.98f, 1));
  FillText(item, option.text, 12, engine::ui::TextAnchor::MiddleCenter);
  return *item.AddComponent<engine::ui::Toggle>();
}

}  // namespace DuduverudIzeriv::sensor_widgets
