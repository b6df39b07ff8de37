#pragma once
// CatalogSelectionPanel: the full-screen choice of a company catalog, one item per offered
// catalog and a confirm button (not interactable until an item is selected). Lifecycle: OnStart
// (binds the confirm button), OnDisable (destroys its items).

#include <string>
#include <vector>

#include "content/LoadCatalog.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Object;
class SceneObject;
class Transform;
namespace ui {
class Button;
}
}  // namespace engine

namespace DuduverudIzeriv {

class CatalogSelectionItem;

class CatalogSelectionPanel : public engine::Component {
 public:
  engine::Handle<CatalogSelectionItem> catalogSelectionItemTemplate;
  engine::Handle<engine::SceneObject> container;
  engine::Handle<engine::ui::Button> confirmButton;
  std::vector<engine::Handle<CatalogSelectionItem>> items;
  // The catalog's name and its icon picture (may be null).
  engine::Event<const std::string&, engine::Object*> onSelectCatalog;
  engine::Event<> onConfirmCatalog;

  void Show(const std::vector<LoadCatalog>& catalogs);
  void Show();
  void Hide();
  bool IsShowen() const;
  void OnConfirn();
  void SetConfirmButtonInteractable(bool intercatble);

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  void CreateItem(const LoadCatalog& loadCatalog);
  void OnSelectItem(CatalogSelectionItem* item);
  void DestroyItems();
  void LayOutItems();
};

}  // namespace DuduverudIzeriv
