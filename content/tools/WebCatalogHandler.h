#pragma once
// WebCatalogHandler: maps the web catalog document (WebCatalogRecords.h) into the catalog registry:
// one catalog per web catalog with its categories as subcatalogs (furniture sets first, then the
// ordinary furniture of each category), one element catalog per module set with its modules, the
// additional-part groups and their elements, and the alias links that give an item its own copy
// of a group with the linked elements.
//
// The import builds the new catalogs, element catalogs and group list apart from the registry and
// puts them in only when the whole document went through: a document that fails part way leaves
// the registry as it was. Catalogs and element catalogs of the registry are replaced; groups of
// earlier imports stay and are not added twice (by bd_id).
//
// Made as a plain object for one import and dropped afterwards. Main thread only.

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/Catalog.h"
#include "catalog/model/ElementCatalog.h"
#include "content/tools/WebCatalogRecords.h"
#include "engine/core/StableVector.h"

namespace DuduverudIzeriv {

class FurnitureData;

class WebCatalogHandler {
 public:
  FurnitureData* furnitureData = nullptr;

  // Keeps the registry and imports the document into it. A missing text logs "JSON == null" and
  // changes nothing; any other failure throws (std::exception) with the reason and changes nothing.
  void UpdateFurnitureData(const std::optional<std::string>& json, FurnitureData* data);
  // The same into the kept registry.
  void UpdateFurnitureData(const std::optional<std::string>& json);

  /* The mapping steps, on the document read by the import; the lists they build are the import's. */
  engine::StableVector<Catalog> FillFurnitureDataCatalogs();
  // The categories of the catalog, each with its items; rootCatalog is set to `catalog`.
  engine::StableVector<SubCatalog> FillSubcatalogs(Catalog& catalog);
  engine::StableVector<Furniture> FillFurnitures(const SubCatalog& subCatalog);
  engine::StableVector<ElementCatalog> FillFurnitureDataElementCatalogs();
  engine::StableVector<FurnitureElement> FillFurnitureElemets(const ElementCatalog& elementCatalog);
  Furniture CreateFurniture(const WebFurniture& webFurniture);
  FurnitureElement CreateFurnitureElement(const Module& module);
  static AditionalPartsGroup CreateAdditionalPartGroup(const GroupAdditionalElements& group);
  // A new group with the group's id, bd_id and name and no parts.
  static AditionalPartsGroup CreateAdditionalPartGroup(const AditionalPartsGroup& group);
  static AdditionalParts CreateAdditionalPart(const AdditionalElement& element);
  // A copy of the import's element the link names (in its group by bd_id); throws when none.
  AdditionalParts CreateAdditionalPart(const AliasBase& link);
  void FillAdditionalPartComplexFurniture();
  void FillAdditionalPartSimpleFurniture();
  void FillAdditionalPartFurnitureElement();

  // A new element catalog (id and bd_id both `id`) appended to the registry's element catalogs.
  ElementCatalog* CreateElementCatalog(int id, const std::string& name);

 private:
  void Import(const std::string& json);
  void IndexDocument();
  void FillGroups();
  void FillElements();
  void IndexItems();
  AditionalPartsGroup& RegistryGroupById(int id, const char* what);
  void Attach(Furniture& target, const AliasBase& link, AditionalPartsGroup& registryGroup);
  template <class T>
  const std::vector<T>& Walk(const std::optional<std::vector<T>>& list, const char* key) const;

  WebFurnitureData webCatalog;
  // What the running import builds.
  engine::StableVector<Catalog> catalogs_;
  engine::StableVector<ElementCatalog> elements_;
  std::vector<AditionalPartsGroup> groups_;
  // Document indexes, in document order.
  std::unordered_map<int, std::vector<std::size_t>> categoriesByCatalog_;
  std::unordered_map<int, std::vector<std::size_t>> setsByCategory_;
  std::unordered_map<int, std::vector<std::size_t>> ordinaryByCategory_;
  std::unordered_map<int, std::vector<std::size_t>> modulesBySet_;
  std::unordered_map<int, std::size_t> categoryById_;  // the first category of an id
  // Import indexes: the first of each key, in the registry's walking order.
  std::unordered_map<int, Furniture*> furnitureByBdId_;
  std::unordered_map<int, FurnitureElement*> elementByBdId_;
  std::unordered_map<int, std::size_t> groupById_, groupByBdId_;
};

}  // namespace DuduverudIzeriv
