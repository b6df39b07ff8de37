#pragma once
// Catalogs::TexturesCatalog: a built-in texture catalog: containers of texture subcatalog assets,
// one container per texture catalog.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/assets/TexturesSubCatalog.h"

namespace DuduverudIzeriv::Catalogs {

class TexturesCatalog {
 public:
  struct CatalogsContainer {
    std::string name;
    int sortingId = 0;  // not carried into the built catalogs

    std::vector<TexturesSubCatalog*> Catalogs() const { return catalogs_; }
    void AddSubCatalog(TexturesSubCatalog* asset);
    void DeleteCatalog(std::size_t index);

   private:
    std::vector<TexturesSubCatalog*> catalogs_;
  };

  std::vector<CatalogTexture> textures;  // carried with the asset; not read

  std::vector<CatalogsContainer*> Containers() const;
  CatalogsContainer& AddContainer(const std::string& containerName);
  void DeleteContainer(const CatalogsContainer* container);
  // The asset's stored fields as JSON text.
  std::string TestJson() const;
  // New texture catalogs, one per container, with copies of the assets' entries.
  std::vector<CatalogTexture> GetCatalogs() const;
  std::vector<SubcatalogTexture>& GetSubcatalogs(bool forceRefresh);

 private:
  std::vector<std::unique_ptr<CatalogsContainer>> containers_;
  std::vector<SubcatalogTexture> subcatalogsCache_;
};

}  // namespace DuduverudIzeriv::Catalogs
