#pragma once
// BaseFurniture: what every catalog item shares: names and ids, catalog and subcatalog names,
// factory, size, model, icon and texture paths, and the base price. Identity: the full name
// "catalog:subcatalog:id" from the saved names and the full id from the numeric ids.

#include <cstdint>
#include <string>
#include <vector>

#include "catalog/model/InternedName.h"
#include "catalog/model/ItemText.h"
#include "catalog/model/SideBlock.h"
#include "catalog/model/Size.h"
#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

enum class FurnitureType : std::int32_t {
  Simple = 0,
  Complex = 1,
  Modular = 2,
  Door = 3,
  Window = 4,
  ModularCupboard = 5,
  WallPartition = 6,
  RoofPrimitive = 7,
  CustomPrimitive = 8,
  ModularKitchen = 9,
  Character = 10,
  CompositeGarniture = 11,
  DoubleDoor = 12,
  CustomCupboard = 13,
  Sensor = 14,
  Expand = 15,
  Ladder = 16,
  AdditionalPart = 17,
  GroupObject = 18,
};

enum class FurniturePlacementLayer : std::int32_t {
  Floor = 0,
  Wall = 1,
  FloorWall = 2,
  FloorWallObjects = 3,
  Ceiling = 4,
  WallObjects = 5,
  FloorObjects = 6,
};

enum class EstimateModelGroup : std::int32_t {
  None = 0,
  Furniture = 1,
  Technics = 2,
  Plumbing = 3,
  Electrics = 4,
  Decors = 5,
  DoorsAndWindows = 6,
  Construction = 7,
};

struct BaseFurniture : engine::JsonRecord {
  // Texts and lists first, then numbers, then flags: no padding between them. The texts most
  // items leave empty (the full name and description among them), and the catalog, subcatalog
  // and factory names every item of a subcatalog shares, are ItemText: one word each.
  std::string name;
  ItemText linkModelName;
  std::string vendorCode;
  ItemText factoryPath;
  ItemText fullName;
  ItemText description;
  ItemText orderInformation;
  ItemText catalogName;
  ItemText subCatalogName;
  ItemText elementsCatalogName;
  ItemText overrideCatalogName;
  ItemText overrideSubcatalogName;
  std::string currency = "руб.";
  std::string url;
  ItemText textureFolder;
  ItemText iconFolder;
  ItemText modelPath;
  ItemText tag;
  std::vector<std::string> attributes;
  Size size;  // metres
  int id = 0;
  FurniturePlacementLayer layer = FurniturePlacementLayer::Floor;
  int price = 0;  // 0: no price
  float costOfWork = 0.0f;
  FurnitureType type = FurnitureType::Simple;
  int roomCorner = 0;
  int catalogId = 0;
  int subcatalogId = 0;
  int UID = 0;
  bool legacyPathVersion = false;
  bool disableFreeMovement = false;
  bool disableFreeRotation = false;
  bool enableCustomMaterials = false;
  bool notActiveInCatalog = false;
  bool visible = true;
  bool estimate = false;
  bool favorite = false;

  BaseFurniture() = default;
  explicit BaseFurniture(int id) : id(id) {}
  BaseFurniture(std::string name, const Size& size) : name(std::move(name)), size(size) {}

  void Fields(engine::JsonFields& f) override;

  // Paths on the content server.
  virtual std::string GetUrl() const;
  // The price as decimal text; empty when 0.
  virtual std::string GetPrice() const;
  virtual std::string GetFullName() const;
  virtual std::string GetIconPath();
  virtual std::string GetTexturePath() const;
  // Empty for plain items; elements answer their root object.
  virtual std::string GetRootObjectName() const { return ""; }

  std::string GetFullId() const;
  std::string GetFullPath() const;
  // False and nothing changed with fewer than three ":" pieces; an id that does not parse is 0.
  bool ParseFullName(const std::string& fullName);
  bool ParseFullID(const std::string& fullId);
  // "<prefix>_<catalogId>:<subcatalogId>:<id>".
  bool ParseFurnitureName(const std::string& name);
  void SetCatatlogAndSubcatalogId(int catalog, int subcatalog);
  void SetCatatlogAndSubcatalogName(const std::string& catalog, const std::string& subcatalog);

  // The same kept names for many items cost no allocation (the registry's merge passes its own).
  void SetCatatlogAndSubcatalogName(InternedName catalog, InternedName subcatalog) {
    _savedCatalogName = catalog;
    _savedSubcatalogName = subcatalog;
  }

  const std::string& SavedCatalogName() const { return _savedCatalogName.str(); }
  void SavedCatalogName(const std::string& value) { _savedCatalogName = InternedName(value); }
  const std::string& SavedSubcatalogName() const { return _savedSubcatalogName.str(); }
  void SavedSubcatalogName(const std::string& value) { _savedSubcatalogName = InternedName(value); }

  std::string FullName() const;
  std::string NameWithoutSubcatatlogName() const;
  std::string GetIconName() const { return name + "_icon.png"; }
  int Id() const { return id; }
  void Id(int value) { id = value; }
  const std::string& Factory() const { return factory.str(); }
  void Factory(const std::string& value) { factory = value; }
  // The kept name many items share: no allocation.
  void Factory(InternedName value) { factory = value; }
  // currency, else the registry's default currency.
  std::string Currency() const;
  // "w x h x l"; empty for a zero size.
  std::string SizeDescription() const;
  bool VisibleAndActive() const { return visible && !notActiveInCatalog; }
  const std::string& FullDescription() const { return fullDescription_.get(); }
  void FullDescription(const std::string& value) {
    if (fullDescription_.made() || !value.empty()) fullDescription_.edit() = value;
  }
  bool Estimate() const;

 protected:
  // The prefix factoryPath/catalogName/subCatalogName/ of empty-skipping parts.
  std::string CatalogPrefix(bool withFactory = true) const;

  ItemText factory;

 private:
  SideBlock<std::string> fullDescription_;  // set by the estimate only
  InternedName _savedCatalogName;
  InternedName _savedSubcatalogName;
};

}  // namespace DuduverudIzeriv
