/*
 * Carries the choices made on the filter panel into a FilterFurniture and into CatalogSortManager.
 * Typed ranges wait for ConfirmFilter, which stores all four and then runs the filter, while a
 * factory box or a sorting choice acts as soon as it changes. Factory boxes are clones of one
 * template, kept in _factories: the fill methods add to that list, Selection reads it back on a
 * toggle, and ClearFactories destroys the boxes and empties it.
 */
#include "ui/catalog/FilterFurnitureView.h"

#include <utility>

#include "catalog/model/CatalogSortManager.h"
#include "engine/scene/Object.h"

namespace DuduverudIzeriv {

namespace {

float Number(const engine::Handle<engine::ui::InputField>& field) {
  return field.Exists() ? FilterFurniture::ReadNumber(field->GetText()) : 0.0f;
}

// The minimum through SeMin, the maximum through SetMax, then the minimum once more: each bound
// is clamped by the other, and a minimum above the old maximum would otherwise be cut to it.
void SetRange(FilterParam& range, const engine::Handle<engine::ui::InputField>& min,
              const engine::Handle<engine::ui::InputField>& max) {
  // Moving a range of 200 to 300 down to 50 to 100 needs the first SeMin: against the old minimum
  // the new maximum would be clamped by 200. Moving it up to 400 to 500 needs the last one, since
  // the first is cut to 300.
  const float low = Number(min);
  range.SeMin(low);
  range.SetMax(Number(max));
  range.SeMin(low);
}

// The result is an index into CatalogsSortingOptions, so the two must change together; an order
// without its own case shows the first option.
int CatalogsOption(CatalogSortType order) {
  switch (order) {
    case CatalogSortType::NameAscending:
      return 1;
    case CatalogSortType::NameAscendingSortingId:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

const std::vector<std::string>& FilterFurnitureView::CatalogsSortingOptions() {
  static const std::vector<std::string> options{"По каталогам компании", "По имени", "По имени и по каталогам компании"};
  return options;
}

const std::vector<std::string>& FilterFurnitureView::FurnituresSortingOptions() {
  static const std::vector<std::string> options{"Не сортировать", "По имени"};
  return options;
}

void FilterFurnitureView::OnStart() {
  FilterFurniture* state = filter.Get();
  if (atributePanel.Exists() && state && !state->attributes.empty()) {
    atributePanel->SetActive(true);
    // These boxes only show the attributes the items carry.
    if (atribute.Exists())
      for (const std::string& attribute : state->attributes) {
        // Attribute boxes get no listener and do not join _factories, so Selection skips them and
        // ClearFactories leaves them in place.
        engine::SceneObject* object = engine::SceneObject::Instantiate(atribute->GetSceneObject(), &atributePanel->GetTransform());
        object->SetActive(true);
        if (auto* item = object->GetComponent<FilterToggleItem>()) {
          item->SetLabel(attribute);
          item->value = attribute;
        }
      }
  }
  // The listeners hold a handle instead of `this`, so a call that comes after the view is gone
  // finds null and does nothing.
  const engine::Handle<FilterFurnitureView> self(this);
  if (engine::ui::Dropdown* list = catalogsSorting.Get()) {
    list->ClearOptions();
    list->AddOptions(CatalogsSortingOptions());
    // Set without notifying and before the listener is added: showing the current order must not
    // count as a new choice.
    list->SetValueWithoutNotify(CatalogsOption(CatalogSortManager::CatalogSortType));
    list->RefreshShownValue();
    list->onValueChanged.AddListener([self](int index) {
      if (FilterFurnitureView* view = self.Get()) view->OnSelectCatalogsSorting(index);
    });
  }
  if (engine::ui::Dropdown* list = furnituresSorting.Get()) {
    list->ClearOptions();
    list->AddOptions(FurnituresSortingOptions());
    list->SetValueWithoutNotify(CatalogSortManager::FurnituresSortType == FurnituresSortType::NameAscending ? 1 : 0);
    list->RefreshShownValue();
    list->onValueChanged.AddListener([self](int index) {
      if (FilterFurnitureView* view = self.Get()) view->OnSelectFurnituresSorting(index);
    });
  }
}

void FilterFurnitureView::OnEnable() { FillFactories(); }

void FilterFurnitureView::ConfirmFilter() {
  SetPriceFilter();
  SetHeightFilter();
  SetWidthFilter();
  SetLengthFilter();
  if (FilterFurniture* state = filter.Get()) state->Filter();
}

void FilterFurnitureView::SetPriceFilter() {
  if (FilterFurniture* state = filter.Get()) SetRange(state->price, priceMin, priceMax);
}
void FilterFurnitureView::SetHeightFilter() {
  if (FilterFurniture* state = filter.Get()) SetRange(state->height, heightMin, heightMax);
}
void FilterFurnitureView::SetWidthFilter() {
  if (FilterFurniture* state = filter.Get()) SetRange(state->width, widthMin, widthMax);
}
void FilterFurnitureView::SetLengthFilter() {
  if (FilterFurniture* state = filter.Get()) SetRange(state->length, legthMin, legthMax);
}

void FilterFurnitureView::FillFactories() {
  // OnEnable leads here at each enabling, and without this test the boxes would be added again.
  // After ClearFactories the list is empty and can be filled anew.
  if (!_factories.empty()) return;
  if (FilterFurniture* state = filter.Get()) FillFactoryToggles(state->GetUniqueFactories(), &FilterFurnitureView::OnToggleFactory);
}

void FilterFurnitureView::FillNativeFactories() {
  if (FilterFurniture* state = filter.Get())
    FillFactoryToggles(state->GetUniquesNativeFactories(), &FilterFurnitureView::OnToggleNativeFactory);
}

void FilterFurnitureView::FillFactoryToggles(const std::vector<std::string>& factories,
                                             void (FilterFurnitureView::*onToggle)(bool)) {
  // The panel also holds the attribute boxes, so they disappear with it when there are no
  // factories.
  if (factories.empty()) {
    if (atributePanel.Exists()) atributePanel->SetActive(false);
    return;
  }
  if (atributePanel.Exists()) atributePanel->SetActive(true);
  const engine::Handle<FilterFurnitureView> self(this);
  for (const std::string& factory : factories)
    CreateFactoryItem(factory, [self, onToggle](bool on) {
      // Only the new state is passed on, not the factory: the handler rebuilds the whole selection
      // from the boxes.
      if (FilterFurnitureView* view = self.Get()) (view->*onToggle)(on);
    });
}

// With A and C on and B off, true gives A, C and false gives B. Boxes that no longer exist are
// skipped.
std::vector<std::string> FilterFurnitureView::Selection(bool switchedOn) const {
  std::vector<std::string> names;
  for (const auto& handle : _factories)
    if (const FilterToggleItem* item = handle.Get())
      if (item->IsOn() == switchedOn) names.push_back(item->value);
  return names;
}

void FilterFurnitureView::ApplyNativeFactories() {
  if (FilterFurniture* state = filter.Get()) state->ApplyFurnitures(Selection(false));
}

void FilterFurnitureView::OnToggleFactory(bool) {
  if (FilterFurniture* state = filter.Get()) state->ApplyFurnitures(Selection(true));
}

void FilterFurnitureView::OnToggleNativeFactory(bool) { ApplyNativeFactories(); }

FilterToggleItem* FilterFurnitureView::CreateFactoryItem(const std::string& factory,
                                                         std::function<void(bool)> onToggle) {
  if (!atribute.Exists()) return nullptr;
  engine::Transform* parent = atributePanel.Exists() ? &atributePanel->GetTransform() : &GetTransform();
  engine::SceneObject* object = engine::SceneObject::Instantiate(atribute->GetSceneObject(), parent);
  object->SetActive(true);
  object->SetName(factory);
  FilterToggleItem* item = object->GetComponent<FilterToggleItem>();
  if (!item) return nullptr;
  // Only the label is replaced: value keeps the name as given, empty included, and that is what
  // Selection hands to the filter.
  item->SetLabel(factory.empty() ? kNoFactoryLabel : factory);
  item->value = factory;
  if (engine::ui::Toggle* toggle = item->toggle.Get()) {
    // Switched on silently and before the listener is added, so building the list does not apply a
    // half-built selection for each box.
    toggle->SetIsOnWithoutNotify(true);
    if (onToggle) toggle->onValueChanged.AddListener(std::move(onToggle));
  }
  const engine::Handle<FilterToggleItem> handle(item);
  bool listed = false;
  for (const auto& known : _factories) listed = listed || known == handle;
  if (!listed) _factories.push_back(handle);
  return item;
}

// The objects go first, while the handles still lead to them; emptying the list then lets
// FillFactories work again.
void FilterFurnitureView::ClearFactories() {
  for (const auto& handle : _factories)
    if (FilterToggleItem* item = handle.Get()) engine::Object::DestroyImmediate(&item->GetSceneObject());
  _factories.clear();
}

void FilterFurnitureView::InitFactoryCatalogsButton(std::function<void()> callback) {
  engine::ui::Button* button = showFactoryCatalogsButton.Get();
  if (!button) return;
  // Each call adds one more listener, so calling this twice with a callback runs both on a click.
  if (callback) button->onClick.AddListener(std::move(callback));
  if (engine::Transform* parent = button->GetTransform().GetParent()) parent->GetSceneObject().SetActive(true);
}

void FilterFurnitureView::OnSelectCatalogsSorting(int index) { CatalogSortManager::SetCatalogsSorting(index); }
void FilterFurnitureView::OnSelectFurnituresSorting(int index) { CatalogSortManager::SetFurnituresSorting(index); }

}  // namespace DuduverudIzeriv
