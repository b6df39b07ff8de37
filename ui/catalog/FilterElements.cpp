/*
 * Holds the three size ranges and the cards they act on, and connects them to the view's inputs.
 * SetFilterElements starts a new session: it swaps the cards, zeroes the ranges and refills the
 * inputs. After that, ending an edit changes a single bound only, while the view's apply step
 * sends all six values through SetSizes, which is what updates the cards. Cards are held by
 * handle, so ones destroyed in the meantime are skipped.
 */
#include "ui/catalog/FilterElements.h"

#include "ui/catalog/ElementItemsPanel.h"
#include "ui/catalog/FilterElemetsView.h"
#include "engine/ui/InputField.h"
#include "core/utils/UIExtensions.h"

namespace DuduverudIzeriv {

namespace {

// Text that does not parse counts as 0, the same value as an untouched field; "1.5" gives 1.5.
float FilterBoundOf(const std::string& text) {
  double value = 0;
  if (!UIExtensions::TryParseDecimal(UIExtensions::ValidateInputFloatString(text), value)) return 0.0f;
  return static_cast<float>(value);
}

}  // namespace

// The clone is pointed at its own copy of the view and starts with no cards, so it cannot show or
// hide those of the original until SetFilterElements gives it some.
void FilterElements::OnCloned(const engine::CloneMap& map) {
  filterElemetsView = map.Remap(filterElemetsView);
  items.clear();
}

void FilterElements::SetFilterElements(const std::vector<FurnitureElementItem*>& elements,
                                       const std::vector<float>& heights, const std::vector<float>& widths,
                                       const std::vector<float>& lengths) {
  items.clear();
  for (FurnitureElementItem* e : elements)
    if (e) items.emplace_back(e);
  // Ranges and inputs are both zeroed, so that bounds chosen for the previous item do not carry
  // over to the new cards.
  ResetHeight();
  ResetWidth();
  ResetLength();
  FilterElemetsView* view = filterElemetsView.Get();
  if (!view) return;
  view->ResetHeight();
  view->ResetWidth();
  view->ResetLength();
  const engine::Handle<FilterElements> self(this);
  // Each field's end of edit sets its own bound.
  const auto bound = [self](void (FilterElements::*set)(const std::string&)) {
    return [self, set](engine::ui::InputField& field) {
      if (FilterElements* filter = self.Get()) (filter->*set)(field.GetText());
    };
  };
  view->InitHeightMin(heights, 0, bound(&FilterElements::SetHeightMin));
  view->InitHeightMax(heights, 0, bound(&FilterElements::SetHeightMax));
  view->InitWidthMin(widths, 0, bound(&FilterElements::SetWidthMin));
  view->InitWidthMax(widths, 0, bound(&FilterElements::SetWidthMax));
  view->InitLengthMin(lengths, 0, bound(&FilterElements::SetLengthMin));
  view->InitLengthMax(lengths, 0, bound(&FilterElements::SeLengthMax));
  view->SetApplySizeCallback([self](const std::vector<float>& sizes) {
    if (self.Exists()) self->SetSizes(sizes);
  });
}

void FilterElements::SetSizes(const std::vector<float>& sizes) {
  if (sizes.size() < 6) return;
  // The positions must match the order in which FilterElemetsView::ApplySizes builds its list.
  SetMinMax(sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5]);
  ApplySizeFilter();
}

void FilterElements::SetMinMax(float heightMin, float heightMax, float widthMin, float widthMax, float lengthMin,
                               float lengthMax) {
  height.SetMinMax(heightMin, heightMax);
  width.SetMinMax(widthMin, widthMax);
  length.SetMinMax(lengthMin, lengthMax);
}

void FilterElements::SetHeightMin(const std::string& text) { height.SeMin(FilterBoundOf(text)); }
void FilterElements::SetHeightMax(const std::string& text) { height.SetMax(FilterBoundOf(text)); }
void FilterElements::SetWidthMin(const std::string& text) { width.SeMin(FilterBoundOf(text)); }
void FilterElements::SetWidthMax(const std::string& text) { width.SetMax(FilterBoundOf(text)); }
void FilterElements::SetLengthMin(const std::string& text) { length.SeMin(FilterBoundOf(text)); }
void FilterElements::SeLengthMax(const std::string& text) { length.SetMax(FilterBoundOf(text)); }

// Only the ranges and the cards change here; the view's inputs keep their text.
void FilterElements::ResetAll() {
  ResetHeight();
  ResetWidth();
  ResetLength();
  ApplySizeFilter();
}

void FilterElements::ApplySizeFilter() {
  for (auto& handle : items) {
    FurnitureElementItem* card = handle.Get();
    // A card without a module has no size to test and keeps its present visibility.
    if (!card || !card->furnitureElement) continue;
    const Size& size = card->furnitureElement->size;
    // All three dimensions must pass. With height 0.5 to 1.0 and the others 0 to 0, a module 0.72
    // high is shown and one 1.2 high is hidden, unless one of its height variants fits.
    const bool inside = size.HeightOrVariantsInMinMax(height.Min(), height.Max()) &&
                        size.WidthOrVariantsInMinMax(width.Min(), width.Max()) &&
                        size.LengthOrVariantsInMinMax(length.Min(), length.Max());
    card->SetVisible(inside);
  }
}

}  // namespace DuduverudIzeriv
