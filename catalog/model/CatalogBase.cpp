/*
 * Binds the fields shared by catalog nodes to their JSON keys, after those of JsonRecord;
 * configId_ is not among them and is set through ConfigId.
 */
#include "catalog/model/CatalogBase.h"

namespace DuduverudIzeriv {

void CatalogBase::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("name", name);
  f("sortingId", sortingId);
  f("id", id);
  f("bd_id", bd_id);
  f("icon_name", icon_name);
  f("viewMode", viewMode);
  f("visible", visible);
  f("modularType", modularType);
  f("factory", factory);
  f("estimateGroup", estimateGroup);
  f("favorite", favorite);
  f("catalogCategory", catalogCategory);
  f("catalogCategoryName", catalogCategoryName);
  f("aliasName", aliasName);
}

}  // namespace DuduverudIzeriv
