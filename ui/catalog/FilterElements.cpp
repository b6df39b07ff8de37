#include "ui/catalog/FilterElements.h"

#include "ui/catalog/ElementItemsPanel.h"
#include "ui/catalog/FilterElemetsView.h"

namespace DuduverudIzeriv {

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
  SetMinMax(0, 0, 0, 0, 0, 0);
  FilterElemetsView* view = filterElemetsView.Get();
  if (!view) return;
  view->ResetHeight();
  view->ResetWidth();
  view->ResetLength();
  view->InitHeightMinMax(heights, 0, {});
  view->InitWidthMinMax(widths, 0, {});
  view->InitLengthMinMax(lengths, 0, {});
  const engine::Handle<FilterElements> self(this);
  view->SetApplySizeCallback([self](const std::vector<float>& sizes) {
    if (self.Exists()) self->SetSizes(sizes);
  });
}

void FilterElements::SetSizes(const std::vector<float>& sizes) {
  if (sizes.size() < 6) return;
  SetMinMax(sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5]);
  ApplySizeFilter();
}

void FilterElements::SetMinMax(float heightMin, float heightMax, float widthMin, float widthMax, float lengthMin,
                               float lengthMax) {
  minHeight = heightMin;
  maxHeight = heightMax;
  minWidth = widthMin;
  maxWidth = widthMax;
  minLength = lengthMin;
  maxLength = lengthMax;
}

void FilterElements::ApplySizeFilter() {
  for (auto& handle : items) {
    FurnitureElementItem* card = handle.Get();
    if (!card || !card->furnitureElement) continue;
    const Size& size = card->furnitureElement->size;
    const bool inside = size.HeightOrVariantsInMinMax(minHeight, maxHeight) &&
                        size.WidthOrVariantsInMinMax(minWidth, maxWidth) &&
                        size.LengthOrVariantsInMinMax(minLength, maxLength);
    card->SetVisible(inside);
  }
}

}  // namespace DuduverudIzeriv
