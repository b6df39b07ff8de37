/*
 * Keeps the containers of a company catalog and exports the records of the assets they list.
 * Containers are owned here through unique_ptr, while the subcatalog, element and wardrobe assets
 * are plain pointers that are not freed here. Null assets may be in the lists and are skipped on
 * export.
 */
#include "catalog/model/assets/CompanyCatalog.h"

#include "catalog/model/assets/detail/ContainerLists.h"

namespace DuduverudIzeriv::Catalogs {

using detail::AddOnce;
using detail::EraseAt;
using detail::EraseContainer;
using detail::Raw;

void CompanyCatalog::CatalogsContainer::AddSubCatalog(SubCatalog* asset) { AddOnce(catalogs_, asset); }
// Throws std::out_of_range for an index past the end; the asset itself is not deleted.
void CompanyCatalog::CatalogsContainer::DeleteCatalog(std::size_t index) { EraseAt(catalogs_, index); }

std::vector<std::string> CompanyCatalog::CatalogsContainer::ToJson() const {
  std::vector<std::string> texts;
  for (const SubCatalog* asset : catalogs_) {
    if (!asset) continue;
    std::vector<std::string> part = asset->ToJson();
    texts.insert(texts.end(), part.begin(), part.end());
  }
  return texts;
}

std::vector<CompanyCatalog::CatalogsContainer*> CompanyCatalog::Containers() const { return Raw(containers_); }

// The reference stays good while more containers are added, since the vector holds pointers; it
// ends with DeleteContainer. Names are not checked for duplicates.
CompanyCatalog::CatalogsContainer& CompanyCatalog::AddContainer(const std::string& containerName) {
  containers_.push_back(std::make_unique<CatalogsContainer>());
  containers_.back()->name = containerName;
  return *containers_.back();
}

// Compares addresses, not names; a container that is not in the list changes nothing.
void CompanyCatalog::DeleteContainer(const CatalogsContainer* container) { EraseContainer(containers_, container); }

void CompanyCatalog::ToJson() const {
  for (const auto& container : containers_) {
    (void)container->ToJson();
    for (const SubCatalog* asset : container->Catalogs()) {
      if (asset) (void)asset->ToJson();
    }
  }
  for (const ElementsCatalog* asset : elementsCatalog) {
    if (asset) (void)asset->ToJson();
  }
}

}  // namespace DuduverudIzeriv::Catalogs
