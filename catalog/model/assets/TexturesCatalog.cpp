/*
 * Builds texture catalogs and a flat subcatalog list from containers of texture assets, and writes
 * a JSON text of the stored fields. Containers are owned here, the assets in them are not.
 * GetCatalogs makes fresh copies on each call, while GetSubcatalogs keeps a cache that container
 * changes do not clear.
 */
#include "catalog/model/assets/TexturesCatalog.h"

#include <nlohmann/json.hpp>

#include "catalog/model/assets/detail/ContainerLists.h"
#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv::Catalogs {

using detail::AddOnce;
using detail::EraseAt;
using detail::EraseContainer;
using detail::Raw;

void TexturesCatalog::CatalogsContainer::AddSubCatalog(TexturesSubCatalog* asset) { AddOnce(catalogs_, asset); }
void TexturesCatalog::CatalogsContainer::DeleteCatalog(std::size_t index) { EraseAt(catalogs_, index); }

std::vector<TexturesCatalog::CatalogsContainer*> TexturesCatalog::Containers() const { return Raw(containers_); }

TexturesCatalog::CatalogsContainer& TexturesCatalog::AddContainer(const std::string& containerName) {
  containers_.push_back(std::make_unique<CatalogsContainer>());
  containers_.back()->name = containerName;
  return *containers_.back();
}

void TexturesCatalog::DeleteContainer(const CatalogsContainer* container) { EraseContainer(containers_, container); }

std::string TexturesCatalog::TestJson() const {
  nlohmann::json out = nlohmann::json::object();
  nlohmann::json list = nlohmann::json::array();
  // Each record text is parsed again so that it joins the array as an object and not as a quoted
  // string.
  for (const CatalogTexture& catalog : textures) list.push_back(nlohmann::json::parse(engine::JsonUtility::ToJson(catalog)));
  out["textures"] = std::move(list);
  nlohmann::json containers = nlohmann::json::array();
  for (const auto& container : containers_) {
    // Just the name and sortingId go out; the container's assets are not written.
    containers.push_back({{"name", container->name}, {"sortingId", container->sortingId}});
  }
  out["containers"] = std::move(containers);
  return out.dump();
}

std::vector<CatalogTexture> TexturesCatalog::GetCatalogs() const {
  std::vector<CatalogTexture> catalogs;
  catalogs.reserve(containers_.size());
  for (const auto& container : containers_) {
    // A container without assets still gives a catalog, with no subcatalogs.
    CatalogTexture catalog;
    catalog.name = container->name;
    for (const TexturesSubCatalog* asset : container->Catalogs()) {
      if (!asset) continue;
      SubcatalogTexture subcatalog;
      subcatalog.name = asset->name;
      subcatalog.textures = asset->List();
      catalog.subcatalogs.push_back(std::move(subcatalog));
    }
    catalogs.push_back(std::move(catalog));
  }
  return catalogs;
}

std::vector<SubcatalogTexture>& TexturesCatalog::GetSubcatalogs(bool forceRefresh) {
  // An empty cache counts as not built, so with no subcatalogs the list is made again on each
  // call. After a container changes, forceRefresh is needed to see it.
  if (!subcatalogsCache_.empty() && !forceRefresh) return subcatalogsCache_;
  std::vector<SubcatalogTexture> all;
  for (CatalogTexture& catalog : GetCatalogs()) {
    // The entries are moved, not copied again, because GetCatalogs returned temporary copies that
    // live until the loop ends.
    for (SubcatalogTexture& subcatalog : catalog.subcatalogs) all.push_back(std::move(subcatalog));
  }
  // Replaces the contents behind the reference returned earlier, so pointers to single subcatalogs
  // end with a refresh.
  subcatalogsCache_ = std::move(all);
  return subcatalogsCache_;
}

}  // namespace DuduverudIzeriv::Catalogs
