/*
 * Passes offered sizes and edit callbacks down to six dropdown inputs, and sends the chosen values
 * up through two events. Sizes and tags are independent: ApplySizes reads the inputs afresh at
 * each call, while ApplyTags reads the boxes recorded in _toggles. Inputs that are not set are
 * tolerated throughout, being skipped when filled or reset and read as 0. Nothing is filtered
 * here; the listeners do that.
 */
#include "ui/catalog/FilterElemetsView.h"

#include <utility>

#include "engine/scene/Object.h"

namespace DuduverudIzeriv {

void FilterElemetsView::Init(const engine::Handle<DropdownWithInput>& input, std::span<const float> sizes,
                             float currentSize, OnSetInput onSetInput) {
  if (DropdownWithInput* d = input.Get()) d->SetDropdown(sizes, currentSize, std::move(onSetInput));
}

void FilterElemetsView::Reset(const engine::Handle<DropdownWithInput>& input) {
  if (DropdownWithInput* d = input.Get()) d->Reset();
}

float FilterElemetsView::Value(const engine::Handle<DropdownWithInput>& input) {
  const DropdownWithInput* d = input.Get();
  return d ? d->GetValue() : 0.0f;
}

void FilterElemetsView::InitHeightMin(std::span<const float> s, float c, OnSetInput f) { Init(heightMin, s, c, std::move(f)); }
void FilterElemetsView::InitHeightMax(std::span<const float> s, float c, OnSetInput f) { Init(heightMax, s, c, std::move(f)); }
void FilterElemetsView::InitWidthMin(std::span<const float> s, float c, OnSetInput f) { Init(widthMin, s, c, std::move(f)); }
void FilterElemetsView::InitWidthMax(std::span<const float> s, float c, OnSetInput f) { Init(widthMax, s, c, std::move(f)); }
void FilterElemetsView::InitLengthMin(std::span<const float> s, float c, OnSetInput f) { Init(lenghtMin, s, c, std::move(f)); }
void FilterElemetsView::InitLengthMax(std::span<const float> s, float c, OnSetInput f) { Init(lenghtMax, s, c, std::move(f)); }

// The callback comes by const reference because both inputs need it: each call below copies it,
// and the copy is then moved into its own dropdown.
void FilterElemetsView::InitHeightMinMax(std::span<const float> s, float c, const OnSetInput& f) {
  InitHeightMin(s, c, f);
  InitHeightMax(s, c, f);
}
void FilterElemetsView::InitWidthMinMax(std::span<const float> s, float c, const OnSetInput& f) {
  InitWidthMin(s, c, f);
  InitWidthMax(s, c, f);
}
void FilterElemetsView::InitLengthMinMax(std::span<const float> s, float c, const OnSetInput& f) {
  InitLengthMin(s, c, f);
  InitLengthMax(s, c, f);
}

void FilterElemetsView::ResetHeight() {
  Reset(heightMin);
  Reset(heightMax);
}
void FilterElemetsView::ResetWidth() {
  Reset(widthMin);
  Reset(widthMax);
}
void FilterElemetsView::ResetLength() {
  Reset(lenghtMin);
  Reset(lenghtMax);
}

// Applying at the end sends six zeros to the listener, which FilterElements takes as no limits, so
// its cards are shown again.
void FilterElemetsView::ResetAllSizes() {
  ResetHeight();
  ResetWidth();
  ResetLength();
  ApplySizes();
}

void FilterElemetsView::ApplySizes() {
  if (onApplySizes.Empty()) return;
  // The order is a contract with the listener, which reads by position. A height of 0.5 to 1 with
  // the rest untouched goes out as {0.5, 1, 0, 0, 0, 0}.
  const std::vector<float> sizes{Value(heightMin), Value(heightMax), Value(widthMin),
                                 Value(widthMax),  Value(lenghtMin), Value(lenghtMax)};
  onApplySizes.Invoke(sizes);
}

void FilterElemetsView::SetApplySizeCallback(std::function<void(const std::vector<float>&)> callback) {
  // Clearing first lets the callback be set again for each new item without earlier ones still
  // firing. An empty callback leaves no listener, and ApplySizes then returns at once.
  onApplySizes.Clear();
  if (callback) onApplySizes.Add(std::move(callback));
}

void FilterElemetsView::SetTags(const std::vector<std::string>& tags, std::function<void(const std::string&)>) {
  if (tags.empty()) {
    if (tagsPanel.Exists()) tagsPanel->SetActive(false);
    return;
  }
  if (tagsPanel.Exists()) tagsPanel->SetActive(true);
  // Boxes are added to those already in _toggles; ClearToggles is what removes earlier ones.
  for (const std::string& tag : tags) CreateToggle(tag);
}

FilterToggleItem* FilterElemetsView::CreateToggle(const std::string& text) {
  if (!tagToggleTemplate.Exists()) return nullptr;
  // Without a container the boxes are placed directly under this panel.
  engine::Transform* parent = tagsContainer.Exists() ? &tagsContainer->GetTransform() : &GetTransform();
  engine::SceneObject* object = engine::SceneObject::Instantiate(tagToggleTemplate->GetSceneObject(), parent);
  // The copy is switched on explicitly, since a template may be kept inactive.
  object->SetActive(true);
  FilterToggleItem* item = object->GetComponent<FilterToggleItem>();
  if (!item) return nullptr;
  item->SetLabel(text);
  // `value` is what ApplyTags reports, so the tag is stored there as well as in the label.
  item->value = text;
  _toggles.emplace_back(item);
  return item;
}

void FilterElemetsView::ApplyTags() {
  if (onApplyTags.Empty()) return;
  std::vector<std::string> tags;
  // Destroyed boxes are skipped. With no box on, an empty list still goes out, so the listener
  // learns that the selection was cleared.
  for (const auto& handle : _toggles)
    if (const FilterToggleItem* item = handle.Get())
      if (item->IsOn()) tags.push_back(item->value);
  onApplyTags.Invoke(tags);
}

void FilterElemetsView::ClearToggles() {
  // The whole scene object goes, not just its component, and at once, so old boxes are gone before
  // new ones are made. The handles are dropped afterwards, as the loop needs them to find the
  // objects.
  for (const auto& handle : _toggles)
    if (FilterToggleItem* item = handle.Get()) engine::Object::DestroyImmediate(&item->GetSceneObject());
  _toggles.clear();
}

}  // namespace DuduverudIzeriv
