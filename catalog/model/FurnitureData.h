#pragma once
// FurnitureData: the catalog registry (item lookup by ids so far).

#include "catalog/model/Furniture.h"
#include "core/app/Singleton.h"

namespace DuduverudIzeriv {

class FurnitureData : public Singleton<FurnitureData> {
 public:
  // The first catalog with `catalogId`, its first subcatalog with `subcatalogId` and that
  // subcatalog's first item with `furnitureId`; null when any is absent (no catalogs are held yet).
  virtual const Furniture* GetFurniture(int catalogId, int subcatalogId, int furnitureId) const {
    (void)catalogId, (void)subcatalogId, (void)furnitureId;
    return nullptr;
  }
};

}  // namespace DuduverudIzeriv
