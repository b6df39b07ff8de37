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
#include "catalog/model/assets/TexturesCatalog.h"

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

}  // namespace DuduverudIzeriv::Catalogs
