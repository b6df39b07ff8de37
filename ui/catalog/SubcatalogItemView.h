#pragma once
// SubcatalogItemView: one line of the sub-catalog list: its name and number of items.
// Lifecycle: OnCloned.
#include "catalog/model/SubCatalog.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class SubcatalogItemView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::Text> amount;
  const SubCatalog* subcatalog = nullptr;  // owned by the catalog registry

  void ShowItem(const SubCatalog* shown);

 protected:
  // A copy of a line (the list's lines are copies of one template) shows in its own labels.
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace DuduverudIzeriv
