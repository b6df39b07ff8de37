/*
 * Shows a tab with one item copied from a template. Show rebuilds the list before activating the
 * tab: ClearItems destroys the earlier copy, then FillConstructorItems makes a new one. An item
 * writes its texts through handles, which are remapped when it is cloned.
 */
#include "prices/estimates/EstimateConstructorView.h"

#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void EstimateConstructorItem::InitItem(const std::string& number, const std::string& title,
                                       const std::string& description, const std::string& amount,
                                       const std::string& totalPrice, const std::string& dimensions) {
  const auto write = [](const engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.Get()) t->SetText(value);
  };
  write(_number, number);
  write(_title, title);
  write(_description, description);
  write(_amount, amount);
  write(_totalPrice, totalPrice);
  write(_dimensions, dimensions);
}

// Without the remapping a copy's handles could still lead to the template's texts, and InitItem on
// the copy would write there.
void EstimateConstructorItem::OnCloned(const engine::CloneMap& map) {
  for (engine::Handle<engine::ui::Text>* t : {&_title, &_description, &_amount, &_number, &_totalPrice, &_price, &_dimensions})
    *t = map.Remap(*t);
  _icon = map.Remap(_icon);
}

void EstimateConstructorView::Show() {
  FillConstructorItems();
  GetSceneObject().SetActive(true);
}

void EstimateConstructorView::Hide() { GetSceneObject().SetActive(false); }

void EstimateConstructorView::FillConstructorItems() {
  ClearItems();
  const EstimateConstructorItem* original = constructorItem.Get();
  engine::Transform* parent = transform.Get();
  if (!original || !parent) return;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(original->GetSceneObject(), parent);
  // Activated explicitly, so the template itself can stay hidden.
  copy->SetActive(true);
  if (auto* item = copy->GetComponent<EstimateConstructorItem>()) items.emplace_back(item);
}

void EstimateConstructorView::ClearItems() {
  for (const auto& h : items)
    if (EstimateConstructorItem* item = h.Get()) engine::Object::Destroy(&item->GetSceneObject());
  items.clear();
}

}  // namespace DuduverudIzeriv
