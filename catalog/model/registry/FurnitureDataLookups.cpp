// The registry's lookups by full name, full id, names and ids, and its registry-wide lists.
#include <unordered_set>

#include "catalog/model/registry/FurnitureData.h"
#include "catalog/model/registry/FurnitureDataDetail.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

namespace {
// Finds catalog items, elements, textures and group names by walking the registry's lists, and
// gathers registry-wide lists from them. Full names and full ids are first parsed into a
// BaseFurniture, whose parts then go to the narrower lookups. A saved catalog name equal to this
// constant sends the search to the element catalogs instead of the tree. Only the search by two
// non-empty names and an id uses the index. Item results point into the registry, so edits through
// them change it.
constexpr const char* kElementsCatalog = "elements";
}  // namespace

// Only marks the index as stale; the rebuild happens in the next lookup that uses it.
void FurnitureData::InvalidateLookups() { lookups_->Invalidate(); }

FurnitureData::LookupIndex& FurnitureData::Lookups() { return *lookups_; }

Furniture* FurnitureData::GetFurnitureByFullName(const std::string& fullName) {
  BaseFurniture parsed;
  if (!parsed.ParseFullName(fullName)) {
    engine::Log::Error("Couldn't parse fullName " + fullName);
    return nullptr;
  }
  // For elements the subcatalog part holds the element catalog's name: "elements", "Doors" and 5
  // become GetElement("Doors", 5).
  if (parsed.SavedCatalogName() == kElementsCatalog) return GetElement(parsed.SavedSubcatalogName(), parsed.id);
  return GetFurniture(parsed.SavedCatalogName(), parsed.SavedSubcatalogName(), parsed.id);
}

// Tries the id before the name at each stage, so an item renamed since it was saved is still found
// by its id, and one given a new id by its name. Null comes back only when the text does not parse
// or every stage fails.
Furniture* FurnitureData::GetFurnitureByFullName(const std::string& fullName, const std::string& name) {
  BaseFurniture parsed;
  if (!parsed.ParseFullName(fullName)) {
    engine::Log::Error("Couldn't parse fullName " + fullName);
    return nullptr;
  }
  if (parsed.SavedCatalogName() == kElementsCatalog) {
    if (Furniture* element = GetElement(parsed.SavedSubcatalogName(), parsed.id)) return element;
    // Elements end here: the log of changed names is not consulted for them.
    return GetElementByName(parsed.SavedSubcatalogName(), name);
  }
  if (Furniture* f = GetFurniture(parsed.SavedCatalogName(), parsed.SavedSubcatalogName(), parsed.id)) return f;
  if (Furniture* f = GetFurnitureWithName(parsed.SavedCatalogName(), parsed.SavedSubcatalogName(), name)) return f;
  // Changed names are tried only after the saved ones fail by both id and name, so an item still
  // present under the old names takes precedence.
  const std::string catalog = catalogsNamesChangeLog.FindChangedName(parsed.SavedCatalogName());
  const std::string subcatalog = catalogsNamesChangeLog.FindChangedName(parsed.SavedSubcatalogName());
  if (Furniture* f = GetFurniture(catalog, subcatalog, parsed.id)) return f;
  return GetFurnitureWithName(catalog, subcatalog, name);
}

Furniture* FurnitureData::GetFurniture(const std::string& fullID) {
  BaseFurniture parsed;
  if (!parsed.ParseFullID(fullID)) {
    engine::Log::Error("Couldn't parse full id " + fullID);
    return nullptr;
  }
  return GetFurniture(parsed.catalogId, parsed.subcatalogId, parsed.id);
}

// Ids must match at all three levels. Within the subcatalog its own items are searched before
// linked ones, so an own item wins when both carry the same id.
Furniture* FurnitureData::GetFurniture(int catalogId, int subcatalogId, int furnitureId) {
  Catalog* catalog = GetCatalogById(catalogId);
  if (!catalog) return nullptr;
  SubCatalog* sub = catalog->GetSubcatalogById(subcatalogId);
  if (!sub) return nullptr;
  for (Furniture& f : sub->furnitures) {
    if (f.id == furnitureId) return &f;
  }
  for (Furniture* f : sub->linkedFurnitures) {
    if (f->id == furnitureId) return f;
  }
  return nullptr;
}

Furniture* FurnitureData::GetFurniture(const std::string& catalogName, const std::string& subcatalogName,
                                       int furnitureId) {
  // An empty name means any catalog or subcatalog. The index is keyed by the full pair of names
  // and cannot answer that, so such queries go to the scan: "", "Beds" and 7 give the first item 7
  // in any subcatalog named "Beds".
  if (!catalogName.empty() && !subcatalogName.empty()) {
    return Lookups().Find(catalogs, catalogName, subcatalogName, furnitureId);
  }
  return LookupIndex::Scan(catalogs, catalogName, subcatalogName, furnitureId);
}

// Empty names match anything, as in the lookup by id. A subcatalog without the item does not end
// the search; the walk goes on to the next match.
Furniture* FurnitureData::GetFurniture(const std::string& catalogName, const std::string& subcatalogName,
                                       const std::string& furnitureName) {
  for (Catalog& c : catalogs) {
    if (!catalogName.empty() && c.name != catalogName) continue;
    for (SubCatalog& s : c.subCatatlogs) {
      if (!subcatalogName.empty() && s.name != subcatalogName) continue;
      if (Furniture* f = s.GetFurniture(furnitureName)) return f;
    }
  }
  return nullptr;
}

// Here an empty name is no wildcard: it is compared like any other. Only the first catalog with
// the given name is looked into.
Furniture* FurnitureData::GetFurnitureWithName(const std::string& catalogName, const std::string& subcatalogName,
                                               const std::string& furnitureName) {
  Catalog* catalog = GetCatalogByName(catalogName);
  if (!catalog) return nullptr;
  SubCatalog* sub = catalog->GetSubcatalogByName(subcatalogName);
  return sub ? sub->GetFurniture(furnitureName) : nullptr;
}

Furniture* FurnitureData::GetFurnitureByBdId(int id) {
  for (Catalog& c : catalogs) {
    for (SubCatalog& s : c.subCatatlogs) {
      for (Furniture& f : s.furnitures) {
        // A bd_id of 0 counts as not set, so asking for 0 gives null rather than the first item
        // without one.
        if (f.bd_id == id) return f.bd_id == 0 ? nullptr : &f;
      }
      for (Furniture* f : s.linkedFurnitures) {
        if (f->bd_id == id) return f->bd_id == 0 ? nullptr : f;
      }
    }
  }
  return nullptr;
}

Furniture* FurnitureData::GetElement(const std::string& subcatalog, int id) {
  for (ElementCatalog& ec : elementsCatalog) {
    if (ec.name != subcatalog) continue;
    for (FurnitureElement& e : ec.furnitureElements) {
      if (e.id == id) return &e;
    }
    // The first catalog of this name decides the result; later ones with the same name are not
    // searched.
    return nullptr;
  }
  return nullptr;
}

Furniture* FurnitureData::GetElementByName(const std::string& subcatalog, const std::string& name) {
  for (ElementCatalog& ec : elementsCatalog) {
    if (ec.name != subcatalog) continue;
    for (FurnitureElement& e : ec.furnitureElements) {
      if (e.name == name) return &e;
    }
    return nullptr;
  }
  return nullptr;
}

// Depends on the binding made by GetElements: a furniture whose elements were never requested has
// no catalog here. Elements hidden there, by their catalog's flag or by the exclusion list, are
// skipped.
Furniture* FurnitureData::GetElementByName(const Furniture* furniture, const std::string& name) {
  for (ElementCatalog& ec : elementsCatalog) {
    if (ec.UsedByFurniture() != furniture) continue;
    for (FurnitureElement& e : ec.furnitureElements) {
      if (e.visible && e.name == name) return &e;
    }
    return nullptr;
  }
  return nullptr;
}

FurnitureElement* FurnitureData::TryToFindInElemetnsCatalogs(const Furniture* furniture, int id,
                                                             const std::string& name) {
  if (!furniture || furniture->elementsCatalog.empty()) return nullptr;
  // The furniture's own list of names sets the order, not the registry's. Only catalogs bound to
  // this furniture count.
  for (const std::string& catalogName : furniture->elementsCatalog) {
    for (ElementCatalog& ec : elementsCatalog) {
      if (ec.name != catalogName || ec.UsedByFurniture() != furniture) continue;
      for (FurnitureElement& e : ec.furnitureElements) {
        if (e.id == id) return &e;
      }
      // The name is tried only after every id in this catalog has failed. It still comes before
      // the next catalog, so a name match in the first catalog beats an id match in the second.
      // Visibility is not considered.
      for (FurnitureElement& e : ec.furnitureElements) {
        if (e.name == name) return &e;
      }
    }
  }
  return nullptr;
}

Catalog* FurnitureData::GetCatalogById(int id) {
  for (Catalog& c : catalogs) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

Catalog* FurnitureData::GetCatalogByName(const std::string& name) {
  for (Catalog& c : catalogs) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

Catalog* FurnitureData::GetCatalogByNameWithAlias(const std::string& name) {
  // Once the alias list has entries it replaces the plain list entirely: a name missing from it
  // gives null, without a second try in `catalogs`.
  if (catalogsWithAlias_.empty()) return GetCatalogByName(name);
  for (Catalog* c : catalogsWithAlias_) {
    if (c->name == name) return c;
  }
  return nullptr;
}

SubCatalog* FurnitureData::GetSubcatalog(const std::string& catalogName, const std::string& subcatalogName) {
  Catalog* catalog = GetCatalogByName(catalogName);
  return catalog ? catalog->GetSubcatalogByName(subcatalogName) : nullptr;
}

SubCatalog* FurnitureData::GetSubcatalogById(const std::string& catalogName, int id) {
  Catalog* catalog = GetCatalogByName(catalogName);
  return catalog ? catalog->GetSubcatalogById(id) : nullptr;
}

SubCatalog* FurnitureData::GetSubcatalogFurniture(const Furniture* fur) {
  if (!fur) return nullptr;
  // A catalog found by name settles the answer, even when it has no such subcatalog and the result
  // is null. The ids are used only when no catalog bears the name.
  if (Catalog* byName = GetCatalogByName(fur->catalogName)) return byName->GetSubcatalogByName(fur->subCatalogName);
  Catalog* byId = GetCatalogById(fur->catalogId);
  return byId ? byId->GetSubcatalogById(fur->subcatalogId) : nullptr;
}

// The walk does not stop at a match, so of several subcatalogs containing the item the last in
// tree order is reported. The pair {0, 0} means that none does.
std::pair<int, int> FurnitureData::GetCatalogAndSubcatlogId(const Furniture* furniture) {
  std::pair<int, int> result{0, 0};
  for (Catalog& c : catalogs) {
    for (SubCatalog& s : c.subCatatlogs) {
      if (s.ContainsFurniture(furniture)) result = {c.id, s.id};
    }
  }
  return result;
}

// Follows the same rule as the ids above: the last match wins, and two empty strings mean no
// match.
std::pair<std::string, std::string> FurnitureData::GetCatalogAndSubcatlogName(const Furniture* furniture) {
  std::pair<std::string, std::string> result;
  for (Catalog& c : catalogs) {
    for (SubCatalog& s : c.subCatatlogs) {
      if (s.ContainsFurniture(furniture)) result = {c.name, s.name};
    }
  }
  return result;
}

std::vector<Furniture*> FurnitureData::GetAllFurnitures() {
  std::vector<Furniture*> all;
  for (Catalog& c : catalogs) {
    for (SubCatalog& s : c.subCatatlogs) {
      for (Furniture& f : s.furnitures) all.push_back(&f);
      // Linked items follow the subcatalog's own. They are not filtered for repeats, so an item
      // linked from two subcatalogs is listed for each link.
      all.insert(all.end(), s.linkedFurnitures.begin(), s.linkedFurnitures.end());
    }
  }
  return all;
}

// Covers the element catalogs only, visible or not; modules in cupboardElements are not included.
std::vector<FurnitureElement*> FurnitureData::GetAllFurnitureElements() {
  std::vector<FurnitureElement*> all;
  for (ElementCatalog& ec : elementsCatalog) {
    for (FurnitureElement& e : ec.furnitureElements) all.push_back(&e);
  }
  return all;
}

std::vector<AditionalPartsGroup*> FurnitureData::GetAllAdditionalPartsGroups() {
  std::vector<AditionalPartsGroup*> groups;
  // Groups of tree items come first, then those of elements. An item listed more than once by
  // GetAllFurnitures repeats its groups here, and so its parts in GetAllAdditionalParts.
  for (Furniture* f : GetAllFurnitures()) {
    for (AditionalPartsGroup& g : f->additionalParts) groups.push_back(&g);
  }
  for (FurnitureElement* e : GetAllFurnitureElements()) {
    for (AditionalPartsGroup& g : e->additionalParts) groups.push_back(&g);
  }
  return groups;
}

std::vector<AdditionalParts*> FurnitureData::GetAllAdditionalParts() {
  std::vector<AdditionalParts*> parts;
  for (AditionalPartsGroup* g : GetAllAdditionalPartsGroups()) {
    for (AdditionalParts& p : g->parts) parts.push_back(&p);
  }
  return parts;
}

std::vector<std::string> FurnitureData::GetUniquesFactories() const {
  std::vector<std::string> factories;
  std::unordered_set<std::string> seen;
  for (const Furniture* f : hash_) {
    // insert().second is true only for a factory not seen before, which keeps the order of first
    // appearance: A, B, A gives A, B.
    if (seen.insert(f->Factory()).second) factories.push_back(f->Factory());
  }
  return factories;
}

std::vector<AditionalPartsGroup>& FurnitureData::GetAdditionalParts() {
  // The fill runs on every call, before the reference to the registry's own list is handed out.
  FillAdditionalPartsCatalog();
  return additionalParts;
}

CatalogTexture* FurnitureData::GetTextureCatalogByName(const std::string& name) { return GetTextureCatalog(name); }

// The result includes the named catalog itself, since it shares its own groupId. An unknown name
// gives an empty list.
std::vector<CatalogTexture*> FurnitureData::GetRelatedCatalogs(const std::string& name) {
  std::vector<CatalogTexture*> related;
  CatalogTexture* catalog = GetTextureCatalogByName(name);
  if (!catalog) return related;
  const int group = catalog->groupId;
  for (CatalogTexture& c : textures) {
    if (c.groupId == group) related.push_back(&c);
  }
  return related;
}

MaterialTexture* FurnitureData::GetTextureByUrl(const std::string& url) {
  for (CatalogTexture& c : textures) {
    if (MaterialTexture* t = c.GetTexture(url)) return t;
  }
  return nullptr;
}

void FurnitureData::RemoveTextureByUrl(const std::string& url, const std::string& subcatalogName) {
  for (CatalogTexture& c : textures) {
    // Stops at the first catalog that reports a removal, so the same url in a later catalog stays.
    if (c.RemoveTexture(url, subcatalogName)) return;
  }
}

// A group without an entry in the list gives an empty string, not an error.
std::string FurnitureData::GetEstimateGroupName(FurnitureExportDataType group) {
  for (const auto& [key, text] : estimateGroupsNames()) {
    if (key == group) return text;
  }
  return "";
}

std::string FurnitureData::GetRepairTypeName(RoomRepairType type) {
  for (const auto& [key, text] : repairsNames()) {
    if (key == type) return text;
  }
  return "";
}

}  // namespace DuduverudIzeriv
