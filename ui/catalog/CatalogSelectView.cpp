/*
 * Builds one toggle row per catalog from the loader's list and ties each toggle back to the
 * loader, so a change of the toggle calls SetCatalogVisible with that row's catalog name. Both
 * views destroy their old rows before making new ones from a template: the popup each time it is
 * enabled, the option panel when Show or Fill is called.
 */
#include "ui/catalog/CatalogSelectView.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace DuduverudIzeriv {

namespace {

// A toggle's change shows the named catalog through the given loader.
void BindToLoader(engine::ui::Toggle& toggle, const std::string& name, engine::Handle<CatalogLoader> loader) {
  // The listener outlives the list it was made from, so it keeps its own copy of the name and a
  // handle that is resolved at each change; once the loader is gone, a click does nothing.
  toggle.onValueChanged.AddListener([name, loader](bool isOn) {
    if (CatalogLoader* target = loader.Get()) target->SetCatalogVisible(name, isOn);
  });
}

}  // namespace

void CatalogSelectView::OnStart() {
  if (!catalogLoader.Exists()) catalogLoader = CatalogLoader::Instance();
}

void CatalogSelectView::OnEnable() {
  // Looked up here too, so filling does not depend on OnStart having run first. Without a loader
  // the old rows stay as they are.
  if (!catalogLoader.Exists()) catalogLoader = CatalogLoader::Instance();
  if (CatalogLoader* loader = catalogLoader.Get()) ViewCatalogs(loader->currentCatalogs);
}

void CatalogSelectView::ViewCatalogs(const std::vector<LoadCatalog>& currentCatalogs) {
  engine::Log::Info("[CatalogSelectView] Catalogs: " + std::to_string(currentCatalogs.size()));
  for (const auto& row : catalogsItems)
    if (engine::SceneObject* object = row.Get()) engine::Object::DestroyImmediate(object);
  // Cleared before the template is checked, so a view without a template ends up empty.
  catalogsItems.clear();
  if (!checkbox.Exists()) return;
  engine::Transform* parent = content.Exists() ? &content->GetTransform() : &GetTransform();
  for (const LoadCatalog& catalog : currentCatalogs) {
    engine::SceneObject* object = engine::SceneObject::Instantiate(checkbox->GetSceneObject(), parent);
    object->SetActive(true);
    // Recorded before its component is looked up, so a clone without a FilterToggleItem is still
    // destroyed by the next fill.
    catalogsItems.emplace_back(object);
    FilterToggleItem* item = object->GetComponent<FilterToggleItem>();
    if (!item) continue;
    item->SetLabel(catalog.name);
    item->value = catalog.name;
    engine::Log::Info("[CatalogSelectView] " + catalog.name + " visible " + (catalog.visible ? "true" : "false"));
    if (engine::ui::Toggle* toggle = item->toggle.Get()) {
      // Set without notifying and before the listener is added, so drawing the state never reaches
      // the loader.
      toggle->SetIsOnWithoutNotify(catalog.visible);
      BindToLoader(*toggle, catalog.name, catalogLoader);
    }
  }
}

void CatalogsOptionPanel::Show() {
  if (const CatalogLoader* loader = CatalogLoader::Instance()) Fill(loader->currentCatalogs);
}

void CatalogsOptionPanel::Fill(const std::vector<LoadCatalog>& catalogs) {
  ClearOptions();
  if (!radioTemplate.Exists()) return;
  engine::Transform* parent = root.Exists() ? &root->GetTransform() : &GetTransform();
  for (const LoadCatalog& catalog : catalogs) {
    engine::SceneObject* object = engine::SceneObject::Instantiate(radioTemplate->GetSceneObject(), parent);
    object->SetActive(true);
    FilterToggleItem* option = object->GetComponent<FilterToggleItem>();
    if (!option) continue;
    option->SetLabel(catalog.name);
    option->value = catalog.name;
    if (engine::ui::Toggle* toggle = option->toggle.Get())
      BindToLoader(*toggle, catalog.name, engine::Handle<CatalogLoader>(CatalogLoader::Instance()));
    options.emplace_back(option);
  }
}

void CatalogsOptionPanel::ClearOptions() {
  // Options are kept as components, so the row goes by destroying the object that carries the
  // component.
  for (const auto& option : options)
    if (FilterToggleItem* item = option.Get()) engine::Object::DestroyImmediate(&item->GetSceneObject());
  options.clear();
}

}  // namespace DuduverudIzeriv
