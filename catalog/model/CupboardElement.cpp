/*
 * Serialises a wardrobe element and builds its URL and icon path from the catalog, subcatalog and
 * element names.
 */
#include "catalog/model/CupboardElement.h"

namespace DuduverudIzeriv {

void CupboardElement::Fields(engine::JsonFields& f) {
  FurnitureElement::Fields(f);
  f("elementType", elementType);
  f("aligment", aligment);
}

std::string CupboardElement::GetUrl() const {
  // An empty name drops its slash too: catalog A with no subcatalog and name box gives A/box.
  std::string url;
  if (!catalogName.empty()) url += catalogName + "/";
  if (!subCatalogName.empty()) url += subCatalogName + "/";
  return url + name;
}

std::string CupboardElement::GetIconPath() {
  if (iconFolder.empty()) return "Icons/" + catalogName + "/" + subCatalogName + "/" + name + "_icon.png";
  return "Icons/" + iconFolder + "/" + name + "_icon.png";
}

}  // namespace DuduverudIzeriv
