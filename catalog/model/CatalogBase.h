/*
 * Supplies the state and default answers that catalog nodes build on. A node that holds items
 * overrides GetAmount and ContainsFurniture, as Catalog does by asking its subcatalogs, and
 * extends Fields by calling the base version first. A modularType other than None marks a node as
 * filled from saved sets.
 */
#pragma once
// CatalogBase: the common base of catalog nodes (catalogs, subcatalogs, element catalogs and
// wardrobe element lists).

#include <cstdint>
#include <string>

#include "catalog/model/BaseFurniture.h"
#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

// Only pointers to Furniture are used here, so the declaration is enough.
struct Furniture;

enum class ModularType : std::int32_t { None = 0, Cupboard = 1, Kitchen = 2 };

enum class CatalogsCategories : std::int32_t {
  None = 0,
  Kitchen = 1,
  CarcasFurniture = 2,
  Children = 3,
  Office = 4,
  Constructors = 5,
  Building = 6,
  Lighting = 7,
  Electroincs = 8,
  Decor = 9,
  ChairsBadsTables = 10,
  SoftFurniture = 11,
  Characters = 12,
  Bath = 13,
  Primitives = 14,
  ShelvesElements = 15,
};

struct CatalogBase : engine::JsonRecord {
  std::string name;
  int sortingId = 0;
  int id = 0;
  int bd_id = 0;
  std::string icon_name;
  bool viewMode = true;
  bool visible = true;
  ModularType modularType = ModularType::None;
  std::string factory;
  EstimateModelGroup estimateGroup = EstimateModelGroup::None;
  bool favorite = false;
  CatalogsCategories catalogCategory = CatalogsCategories::None;
  std::string catalogCategoryName;
  std::string aliasName;

  void Fields(engine::JsonFields& f) override;

  virtual int GetAmount() const { return 0; }
  // The base node holds no items, so the answer is false for every pointer, null included.
  virtual bool ContainsFurniture(const Furniture* furniture) const {
    (void)furniture;
    return false;
  }

  // The node lists saved wardrobe or kitchen sets instead of catalog items.
  bool loadFromSavedData() const { return modularType != ModularType::None; }
  // Built from name; the icon_name field is not consulted.
  std::string GetIconName() const { return name + "_icon.png"; }
  int ConfigId() const { return configId_; }
  void ConfigId(int value) { configId_ = value; }

 private:
  // Not bound in Fields, so it stays 0 until ConfigId sets it.
  int configId_ = 0;
};

}  // namespace DuduverudIzeriv
