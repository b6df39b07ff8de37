/*
 * Builds the texts that identify a catalog item and locate its assets, and parses such texts back
 * into it. Two identities run side by side: GetFullName and ParseFullName use the saved names,
 * GetFullId and ParseFullID the numeric catalog ids, and both share id. URL, icon and texture
 * paths start from CatalogPrefix unless the item's own folder or the legacy texture layout
 * replaces it. The parsers check the number of pieces before assigning, so a refused text leaves
 * the item as it was.
 */
#include "catalog/model/BaseFurniture.h"

#include <charconv>

#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/NumberFormat.h"
#include "catalog/model/CatalogText.h"

namespace DuduverudIzeriv {

namespace {

// Keeps empty pieces, so the result has at least one entry: "a::b" gives "a", "", "b", and an
// empty text gives one empty piece.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return pieces;
    start = at + 1;
  }
}

// A decimal integer with optional sign and surrounding blanks; 0 when it does not parse.
int ParseInt(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  const std::size_t last = text.find_last_not_of(" \t");
  if (first == std::string::npos) return 0;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // from_chars takes a leading minus but not a plus, so the plus is skipped by hand.
  if (*begin == '+') ++begin;
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The ptr check refuses trailing characters, so "12a" gives 0, as does a number too large for
  // int.
  return ec == std::errc() && ptr == end ? value : 0;
}

std::string RemoveAll(std::string text, const std::string& part) {
  // An empty part would be found at every position and erase nothing, so the loop would not end.
  if (part.empty()) return text;
  // The search resumes at the cut, so text joined across it is not matched again: removing "ab"
  // from "aabb" leaves "ab".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

}  // namespace

// The saved names and fullDescription_ are not bound here; they are set through their own setters
// or ParseFullName.
void BaseFurniture::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("name", name);
  f("linkModelName", linkModelName);
  f("id", id);
  f("vendorCode", vendorCode);
  f("factoryPath", factoryPath);
  f("fullName", fullName);
  f("legacyPathVersion", legacyPathVersion);
  f("description", description);
  f("orderInformation", orderInformation);
  f("catalogName", catalogName);
  f("subCatalogName", subCatalogName);
  f("elementsCatalogName", elementsCatalogName);
  f("overrideCatalogName", overrideCatalogName);
  f("overrideSubcatalogName", overrideSubcatalogName);
  f("layer", layer);
  f("size", size);
  f("price", price);
  f("costOfWork", costOfWork);
  f("currency", currency);
  f("url", url);
  f("type", type);
  f("roomCorner", roomCorner);
  f("disableFreeMovement", disableFreeMovement);
  f("disableFreeRotation", disableFreeRotation);
  f("enableCustomMaterials", enableCustomMaterials);
  f("catalogId", catalogId);
  f("subcatalogId", subcatalogId);
  f("textureFolder", textureFolder);
  f("iconFolder", iconFolder);
  f("modelPath", modelPath);
  f("notActiveInCatalog", notActiveInCatalog);
  f("visible", visible);
  f("estimate", estimate);
  f("favorite", favorite);
  f("tag", tag);
  f("factory", factory);
  f("attributes", attributes);
  f("UID", UID);
}

// Each part brings its own slash, so an empty one leaves no gap: factoryPath "F" and
// subCatalogName "S" alone give "F/S/".
std::string BaseFurniture::CatalogPrefix(bool withFactory) const {
  std::string prefix;
  if (withFactory && !factoryPath.empty()) prefix += factoryPath + "/";
  if (!catalogName.empty()) prefix += catalogName + "/";
  if (!subCatalogName.empty()) prefix += subCatalogName + "/";
  return prefix;
}

std::string BaseFurniture::GetUrl() const {
  const std::string& model = !linkModelName.empty() ? linkModelName : name;
  // modelPath replaces the whole prefix, factory included.
  if (!modelPath.empty()) return modelPath + "/" + model;
  return CatalogPrefix() + model;
}

std::string BaseFurniture::GetPrice() const { return price != 0 ? std::to_string(price) : ""; }

std::string BaseFurniture::GetFullName() const {
  return _savedCatalogName.str() + ":" + _savedSubcatalogName.str() + ":" + std::to_string(id);
}

std::string BaseFurniture::GetIconPath() {
  if (!iconFolder.empty()) return "Icons/" + iconFolder + "/" + name + "_icon.png";
  // Legacy items leave out the factory part but keep the catalog and subcatalog.
  return "Icons/" + CatalogPrefix(!legacyPathVersion) + name + "_icon.png";
}

std::string BaseFurniture::GetTexturePath() const { return legacyPathVersion ? name : CatalogPrefix() + name; }

std::string BaseFurniture::GetFullId() const {
  return std::to_string(catalogId) + ":" + std::to_string(subcatalogId) + ":" + std::to_string(id);
}

// Unlike CatalogPrefix, empty parts keep their slash: with all three empty the result is "///" and
// the name.
std::string BaseFurniture::GetFullPath() const {
  return factoryPath + "/" + catalogName + "/" + subCatalogName + "/" + name;
}

// Inverse of GetFullName: fills the saved names and id but leaves catalogId and subcatalogId
// alone. Pieces after the third are ignored.
bool BaseFurniture::ParseFullName(const std::string& text) {
  if (text.empty()) return false;
  const std::vector<std::string> pieces = Split(text, ':');
  if (pieces.size() < 3) return false;
  _savedCatalogName = InternedName(pieces[0]);
  _savedSubcatalogName = InternedName(pieces[1]);
  id = ParseInt(pieces[2]);
  return true;
}

bool BaseFurniture::ParseFullID(const std::string& text) {
  if (text.empty()) return false;
  const std::vector<std::string> pieces = Split(text, ':');
  if (pieces.size() < 3) return false;
  catalogId = ParseInt(pieces[0]);
  subcatalogId = ParseInt(pieces[1]);
  id = ParseInt(pieces[2]);
  return true;
}

// Only the piece between the first and second underscore is read, so the prefix must not contain
// one: "x_3:4:5" gives 3, 4 and 5, while "a_b_3:4:5" is refused because "b" has no ids.
bool BaseFurniture::ParseFurnitureName(const std::string& text) {
  const std::vector<std::string> parts = Split(text, '_');
  if (parts.size() < 2) return false;
  const std::vector<std::string> pieces = Split(parts[1], ':');
  if (pieces.size() < 3) return false;
  catalogId = ParseInt(pieces[0]);
  subcatalogId = ParseInt(pieces[1]);
  id = ParseInt(pieces[2]);
  return true;
}

void BaseFurniture::SetCatatlogAndSubcatalogId(int catalog, int subcatalog) {
  catalogId = catalog;
  subcatalogId = subcatalog;
}

void BaseFurniture::SetCatatlogAndSubcatalogName(const std::string& catalog, const std::string& subcatalog) {
  _savedCatalogName = InternedName(catalog);
  _savedSubcatalogName = InternedName(subcatalog);
}

std::string BaseFurniture::FullName() const { return !fullName.empty() ? fullName : NameWithoutSubcatatlogName(); }

std::string BaseFurniture::NameWithoutSubcatatlogName() const {
  if (name.empty()) return "";
  std::string part;
  // modelPath is used only if it occurs in the name; otherwise the legacy flag picks the
  // subcatalog name or the root object's name, which is empty for plain items and leaves the name
  // whole.
  if (!modelPath.empty() && name.find(modelPath) != std::string::npos) {
    part = modelPath;
  } else if (legacyPathVersion) {
    part = subCatalogName;
  } else {
    part = GetRootObjectName();
  }
  if (part.empty()) return name;
  const std::string removed = RemoveAll(name, part);
  // Trimming is applied only after a removal, so an unmatched name comes back exactly as stored.
  return removed == name ? name : CatalogText::TrimEnd(removed);
}

std::string BaseFurniture::Currency() const {
  // The field starts as "руб.", so the registry's default applies only once currency has been set
  // to empty.
  return !currency.empty() ? currency : FurnitureData::defaultCurrnecy;
}

std::string BaseFurniture::SizeDescription() const {
  if (size.IsZero()) return "";
  using engine::NumberFormat;
  return NumberFormat::ToText(size.width) + "x" + NumberFormat::ToText(size.height) + "x" +
         NumberFormat::ToText(size.length);
}

bool BaseFurniture::Estimate() const {
  // estimateAll affects Complex items only. Other types count by their own flag, or when they have
  // neither custom materials nor a custom size.
  if (type == FurnitureType::Complex) return estimate || FurnitureData::estimateAll;
  return estimate || (!enableCustomMaterials && size.typeId != SizeType::CustomSize);
}

}  // namespace DuduverudIzeriv
