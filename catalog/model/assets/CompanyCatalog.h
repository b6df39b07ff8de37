#pragma once
// Catalogs::CompanyCatalog: a built-in company catalog: containers of subcatalog assets (one
// container per catalog) and the element and wardrobe element assets.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/assets/CupboardElements.h"
#include "catalog/model/assets/ElementsCatalog.h"
#include "catalog/model/assets/SubCatalog.h"
#include "catalog/model/assets/TexturesSubCatalog.h"

namespace DuduverudIzeriv::Catalogs {

class CompanyCatalog {
 public:
  struct CatalogsContainer {
    std::string name;

    std::vector<SubCatalog*> Catalogs() const { return catalogs_; }
    // Throws std::runtime_error "Container already contains this catalog" for a second add.
    void AddSubCatalog(SubCatalog* asset);
    void DeleteCatalog(std::size_t index);
    // The record texts of every subcatalog asset, in order.
    std::vector<std::string> ToJson() const;

   private:
    std::vector<SubCatalog*> catalogs_;
  };

  std::vector<ElementsCatalog*> elementsCatalog;
  std::vector<CupboardElements*> cupboardElements;

  std::vector<CatalogsContainer*> Containers() const;
  CatalogsContainer& AddContainer(const std::string& containerName);
  void DeleteContainer(const CatalogsContainer* container);
  // Runs the export of every container and asset; keeps nothing.
  void ToJson() const;

 private:
  std::vector<std::unique_ptr<CatalogsContainer>> containers_;
};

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
