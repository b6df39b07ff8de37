/*
 * Keeps a caption in step with the chosen option and, while open, a child list with one toggle row
 * per option. A left click runs Show, which builds the list through the virtual creation methods;
 * a row's change listener then sets the value and calls Hide. The list handle alone decides
 * whether the drop-down counts as open, so Show and Hide both work from it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back(OptionData{t, nullptr});
  RefreshShownValue();
}

// The value returns to 0 without a notification; only the caption shows the change.
void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
  // An empty list gives 0 here, which keeps the clamp range valid. With three options, Set(7)
  // stores 2.
  const int last = std::max(0, static_cast<int>(options.size()) - 1);
  const int v = std::clamp(value, 0, last);
  // An unchanged value sends no event, but the caption is still refreshed because the option's
  // text may have been edited.
  if (v == value_) {
    RefreshShownValue();
    return;
  }
  value_ = v;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(v);
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText.Get();
  if (!caption) return;
  // The options are public and can shrink behind the value, so the index is checked again; out of
  // range clears the caption.
  const bool valid = value_ >= 0 && value_ < static_cast<int>(options.size());
  caption->SetText(valid ? options[static_cast<std::size_t>(value_)].text : "");
}

namespace {

// The height of one row of the open list: the drop-down's own.
Vector2 RowSize(const Dropdown& dropdown) {
  const RectTransform* own = RectTransform::Of(dropdown.GetSceneObject());
  const Vector2 size = own ? own->GetRect().size() : Vector2{160, 30};
  return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

}  // namespace

SceneObject& Dropdown::CreateDropdownList() {
  // Drawn (and hit) over what follows the drop-down in its parent, unless a layout group places
  // the parent's children by their order.
  if (Transform* parent = GetTransform().GetParent(); parent && !parent->GetSceneObject().GetComponent<LayoutGroup>())
    GetTransform().SetAsLastSibling();
  SceneObject& list = CreateUIObject("Dropdown List", &GetTransform());
  const Vector2 row = RowSize(*this);
  auto* rect = RectTransform::Of(list);
  // Hangs from the drop-down's lower left corner, as wide as it, a row per option.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  // The pivot is the list's top left corner, so it grows downward: four rows of 30 make it 120
  // high.
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({row.x, row.y * static_cast<float>(options.size())});
  list.AddComponent<Image>()->SetColor(Color(0.82f, 0.83f, 0.86f, 1));
  return list;
}

void Dropdown::DestroyDropdownList(SceneObject& list) { Object::Destroy(&list); }

Toggle& Dropdown::CreateItem(SceneObject& list, int index, const OptionData& option) {
  SceneObject& item = CreateUIObject("Item " + std::to_string(index) + ": " + option.text, &list.GetTransform());
  const Vector2 row = RowSize(*this);
  auto* rect = RectTransform::Of(item);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  // Rows step down from the list's top edge: with a height of 30, index 2 sits at -60.
  rect->SetAnchoredPosition({0, -row.y * static_cast<float>(index)});
  // One unit less than the step leaves a line of the list's background between rows.
  rect->SetSizeDelta({row.x, row.y - 1});
  item.AddComponent<Image>()->SetColor(index == value_ ? Color(0.86f, 0.91f, 0.98f, 1) : Color(0.97f, 0.97f, 0.98f, 1));
  SceneObject& label = CreateUIObject("Item Label", &item.GetTransform());
  auto* labelRect = RectTransform::Of(label);
  labelRect->SetAnchorMin({0, 0});
  labelRect->SetAnchorMax({1, 1});
  labelRect->SetOffsetMin({8, 0});
  labelRect->SetOffsetMax({-4, 0});
  auto* text = label.AddComponent<Text>();
  text->SetText(option.text);
  // The caption's size where the drop-down has one; dark on the light rows.
  const Text* caption = captionText.Get();
  text->fontSize = caption ? caption->fontSize : 14;
  text->alignment = TextAnchor::MiddleLeft;
  text->SetColor(Color(0.12f, 0.12f, 0.14f, 1));
  text->SetRaycastTarget(false);
  return *item.AddComponent<Toggle>();
}

void Dropdown::Show() {
  if (IsExpanded() || !IsInteractable()) return;
  SceneObject& list = CreateDropdownList();
  list_ = &list;
  items_.clear();
  for (std::size_t i = 0; i < options.size(); ++i) {
    const int index = static_cast<int>(i);
    Toggle& item = CreateItem(list, index, options[i]);
    // Set silently and before the listener is added, so building the list is not taken for a
    // choice.
    item.SetIsOnWithoutNotify(index == value_);
    // The flag is ignored, so switching the current row off also closes the list; SetValue then
    // sees no change.
    item.onValueChanged.AddPersistentListener([this, index](bool) {
      SetValue(index);
      Hide();
    });
    items_.emplace_back(&item);
  }
}

void Dropdown::Hide() {
  // The state is cleared before the list is destroyed, so a nested Hide finds nothing to do.
  SceneObject* list = list_.Get();
  list_.Reset();
  items_.clear();
  if (list) DestroyDropdownList(*list);
}

std::vector<Toggle*> Dropdown::Items() const {
  std::vector<Toggle*> out;
  for (const auto& h : items_)
    if (Toggle* t = h.Get()) out.push_back(t);
  return out;
}

void Dropdown::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left || !IsInteractable()) return;
  if (IsExpanded()) Hide();
  else Show();
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  captionText = map.Remap(captionText);
  list_ = map.Remap(list_);
  for (Handle<Toggle>& item : items_) item = map.Remap(item);
}

}  // namespace engine::ui
