#pragma once
// AdditionalPartsCopier: the catalog authors' bulk editor, placed next to a catalog registry in an
// authoring scene. An author fills its settings and runs one of its operations: copy an
// additional-part group onto many items, keep the group-name lists and the modules of element
// catalogs, copy catalogs, subcatalogs and element catalogs from a second registry, and switch
// item properties (size type, custom materials, flip, placement layer, part names) for whole
// catalogs or subcatalogs. Items, catalogs and groups are found by name, the first match in list
// order. Misses are logged as errors; the operation then goes on with the next entry or stops.
//
// Each registry owns its records: what is copied from another registry, or added to several
// element catalogs, is a copy of its own (made through the JSON form), never a shared record.
// Storing the edited catalog is the registry's own tooling. Main thread only, run by hand.

#include <functional>
#include <string>
#include <vector>

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/BaseFurniture.h"
#include "catalog/model/FurnitureElement.h"
#include "catalog/model/Size.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class FurnitureData;
struct Furniture;
struct SubCatalog;

class AdditionalPartsCopier : public engine::Component {
 public:
  FurnitureData* furntireData = nullptr;
  FurnitureData* furnitureDataCopyFrom = nullptr;
  AditionalPartsGroup additionalPartsToCopy;
  std::string catalogName, subcatalogName;
  std::vector<std::string> furnituresNames;
  std::vector<std::string> groupNameToCopyToElemnt;
  std::vector<std::string> elementsCatalogsNames;
  std::vector<std::string> elementsNames;
  std::vector<FurnitureElement> elementsToCopy;
  std::vector<std::string> elementsToDelete;
  std::vector<std::string> elementsCatalogs;
  Size sizeSettings;
  std::vector<std::string> elementsCatalogsNamesForSize;
  std::string catalogToCopyFromFrunitureData;
  std::string subcatalogToCopyFromFrunitureData;
  std::string elementsCatalogToCopyFromFurnitureData;
  std::string catalogToMakeCustomSize, subcatalogToMakeCustomSize;
  SizeType sizeType = SizeType::CustomSize;
  std::string catalogToMakeCustomMaterial, subcatalogToMakeCustomMaterial;
  bool enableCustomMaterial = true;
  std::string catalogToMakeFlip, subcatalogToMakeFlip, elementsCatalogToMakeFlip;
  bool flipX = true;
  bool flipZ = true;
  std::string catalogToMakePositionLayer, subcatalogToMakePositionLayer;
  FurniturePlacementLayer newPlacement = FurniturePlacementLayer::WallObjects;
  FurniturePlacementLayer oldPlacement = FurniturePlacementLayer::Wall;
  std::string elementsCatalogToRenameAdditionalParts;
  std::string catalogNameToRenameAdditionalParts, subcatalogNameToRenameAdditionalParts;
  std::string oldAPname, newAPname;

  void AddAditionalPartsGroup();
  void RemoveAditionalPartsGroup();
  void AddGroupNamesToElemnts();
  void RemoveGroupNamesFromElemnts();
  void AddElementsToElementCatalog();
  void RemoveElementsToElementCatalog();
  void CopySizeToElements();
  void CopyCatalogFromFurnitureData();
  void CopySubCatalogFromFurnitureData();
  void CopyElementsCatalogFromFurnitureData();
  void MakeCustomSize();
  void MakeCustomMaterial();
  void MakeFlip();
  void SetObjectsPlacementLayer();
  void RenameAdditionalParts();
  // Takes the registry on the same scene object when none is set.
  void InitFurnitureData();
  // Each item of furnituresNames in catalogName / subcatalogName, then the registry's caches are
  // dropped; a missing catalog or subcatalog (`subcatalogMissing` + its name) is logged and changes
  // nothing, a missing item is logged and skipped.
  void ForEachNamedFurniture(const char* subcatalogMissing, const std::function<void(Furniture&)>& change);
  // The named modules of each named modules catalog (missing ones logged); with `allWithoutNames`
  // and no module names, every module of those catalogs.
  void ForEachNamedElement(bool allWithoutNames, const std::function<void(FurnitureElement&)>& change);
  // The registry's subcatalog of that catalog; a missing catalog ("Catalog not found " + its name)
  // or subcatalog (`subcatalogMissing` + its name) is logged and gives none.
  SubCatalog* FindSubcatalog(const std::string& catalogTitle, const std::string& subcatalogTitle,
                             const char* subcatalogMissing);

  // A new id for a module: the hash code of a newly generated GUID.
  static int NewElementId();
};

}  // namespace DuduverudIzeriv
