// The registry's search, catalog filters, model membership, alternatives and sensors.
#include <algorithm>
#include <unordered_set>

#include "catalog/model/CatalogText.h"
#include "catalog/model/registry/FurnitureData.h"
#include "catalog/model/FilterParam.h"
#include "engine/core/Log.h"
#include "catalog/model/IPlacedFurniture.h"

namespace DuduverudIzeriv {

namespace {

// The match is exact and case-sensitive, so factory and attribute filters must spell a name just
// as the record does.
bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// An unset range (both bounds 0) lets every value pass, as every other filter test does.
bool InRangeOrUnset(const FilterParam& range, float value) {
  // Both bounds are inclusive: a range of 40 to 60 passes 40 and 60 but not 60.5.
  return range.IsUnset() || (range.Min() <= value && value <= range.Max());
}

// Rolls item visibility up the tree, so it has to run after the items' own flags are set. One
// visible item, owned or linked, shows its subcatalog, and one shown subcatalog shows its catalog.
// A subcatalog with no items ends up hidden.
void ShowContainers(engine::StableVector<Catalog>& catalogs) {
  for (Catalog& c : catalogs) {
    bool anySub = false;
    for (SubCatalog& s : c.subCatatlogs) {
      bool anyItem = false;
      for (const Furniture& f : s.furnitures) anyItem = anyItem || f.visible;
      for (const Furniture* f : s.linkedFurnitures) anyItem = anyItem || f->visible;
      s.visible = anyItem;
      anySub = anySub || anyItem;
    }
    c.visible = anySub;
  }
}

}  // namespace

// The result has two empty forms: nullopt means there was no text to search for, while an empty
// vector means the search ran and matched nothing. Wardrobe elements are looked at only when no
// furniture matched.
std::optional<std::vector<Furniture*>> FurnitureData::Search(const std::string& name) {
  if (name.empty()) return std::nullopt;
  const std::string query = CatalogText::ToLower(name);
  std::vector<Furniture*> found;
  // The cached keys run parallel to the furniture list, slot i belonging to item i, so the two
  // sizes must agree before the loop indexes both.
  searchKeys_.resize(hash_.size());
  for (std::size_t i = 0; i < hash_.size(); ++i) {
    Furniture* f = hash_[i];
    SearchKey& key = searchKeys_[i];
    // A slot is recomputed when it holds another item or when the item's name or vendor code has
    // changed. Renames and reordering of the list therefore take effect without an explicit reset,
    // and unchanged items skip the lower-casing.
    if (key.item != f || key.name != f->name || key.vendorCode != f->vendorCode) {
      key.item = f;
      key.name = f->name;
      key.vendorCode = f->vendorCode;
      key.lowerName = CatalogText::ToLower(f->name);
      // Vendor codes are compared lower-cased too, so a code stored in capitals is found.
      key.lowerVendorCode = CatalogText::ToLower(f->vendorCode);
    }
    // The query may sit anywhere in the text: "bin" finds "Cabinet".
    if (key.lowerName.find(query) != std::string::npos ||
        (!key.lowerVendorCode.empty() && key.lowerVendorCode.find(query) != std::string::npos))
      found.push_back(f);
  }
  if (!found.empty()) return found;
  for (CupboardElements& container : cupboardElements) {
    for (CupboardElement& e : container.cupboardElements) {
      if (CatalogText::ToLower(e.name).find(query) != std::string::npos) found.push_back(&e);
    }
  }
  return found;
}

// Without a factory list nothing changes and no event fires, but an empty list hides every item,
// since no factory can be found in it. A null price means no price limit.
void FurnitureData::ApplyFilter(const FilterParam* price, const std::vector<std::string>* factories) {
  if (!factories) return;
  for (Furniture* f : hash_) {
    if (!f) {
      engine::Log::Error("null elem ");
      continue;
    }
    // The flag is overwritten, not narrowed, so the result of an earlier filter does not carry
    // over.
    f->visible = Contains(*factories, f->Factory()) && (!price || price->ValueInMinMax(static_cast<float>(f->price)));
  }
  ShowContainers(catalogs);
  onCatalogFiltered.Invoke();
}

// The list names the factories to hide, the reverse of the list in the price filter. A null or
// empty list keeps the current flags and raises no event.
void FurnitureData::ApplyNativeFactories(const std::vector<std::string>* notActiveFactories) {
  if (!notActiveFactories || notActiveFactories->empty()) return;
  for (Furniture* f : hash_) {
    if (!f) {
      engine::Log::Error("null elem ");
      continue;
    }
    f->visible = !Contains(*notActiveFactories, f->Factory());
  }
  ShowContainers(catalogs);
  onCatalogFiltered.Invoke();
}

void FurnitureData::ApplyFilter(const FilterParam* price, const FilterParam& height, const FilterParam& width,
                                const FilterParam& length, const std::vector<std::string>* attributes) {
  (void)price;  // the factory filter applies the price
  // Attributes replace the size test: once one is given, height, width and length are not
  // consulted. One shared attribute is enough to show an item, and an item without attributes is
  // hidden. Otherwise all three sizes must fit.
  const bool byAttributes = attributes && !attributes->empty();
  for (Furniture* f : hash_) {
    if (byAttributes) {
      f->visible = std::any_of(f->attributes.begin(), f->attributes.end(),
                               [&](const std::string& a) { return Contains(*attributes, a); });
    } else {
      f->visible = InRangeOrUnset(height, f->size.height) && InRangeOrUnset(width, f->size.width) &&
                   InRangeOrUnset(length, f->size.length);
    }
  }
}

// Tries three kinds of record with different matching: furniture needs the exact name, a module
// may also have its name inside the requested one, and an additional part matches when either name
// contains the other. A module "Box" thus answers for "Box_left".
bool FurnitureData::IsModelInCurrentCatalog(const std::string& name) const {
  for (const Furniture* f : hash_) {
    if (f->name == name) return true;
  }
  for (const FurnitureElement* e : hashElements_) {
    // An empty name has to be skipped, because find reports an empty string as present in every
    // text.
    if (!e->name.empty() && (e->name == name || name.find(e->name) != std::string::npos)) return true;
  }
  for (const AdditionalParts* p : hashAdditionalParts_) {
    if (!p->name.empty() && (p->name.find(name) != std::string::npos || name.find(p->name) != std::string::npos))
      return true;
  }
  return false;
}

bool FurnitureData::IsModelInCurrentCatalog(const std::string& name, const std::string& rootFolder) const {
  for (const Furniture* f : hash_) {
    if (f->name != name) continue;
    // For furniture the folder may be empty, the item's factory or the name of a catalog. If none
    // fits, the search goes on to the modules instead of failing here.
    if (rootFolder.empty() || rootFolder == f->Factory()) return true;
    if (std::any_of(catalogs.begin(), catalogs.end(), [&](const Catalog& c) { return c.name == rootFolder; }))
      return true;
    break;
  }
  for (const FurnitureElement* e : hashElements_) {
    if (e->name.empty() || (e->name != name && name.find(e->name) == std::string::npos)) continue;
    // A module accepts more meanings of the folder: its factory path, its root object name or its
    // subcatalog name.
    if (rootFolder.empty() || rootFolder == e->factoryPath || rootFolder == e->GetRootObjectName() ||
        rootFolder == e->subCatalogName)
      return true;
    break;
  }
  // Parts are compared by whole name without regard to case, and the folder plays no role for
  // them.
  const std::string lowered = CatalogText::ToLower(name);
  for (const AdditionalParts* p : hashAdditionalParts_) {
    if (!p->name.empty() && CatalogText::ToLower(p->name) == lowered) return true;
  }
  return false;
}

bool FurnitureData::HaveAlternatives(const Furniture* furniture) {
  SubCatalog* sub = GetSubcatalogFurniture(furniture);
  return sub && sub->GetAmount() > 0;
}

std::optional<std::vector<Furniture*>> FurnitureData::GetAlternatives(Furniture* furniture) {
  // With no placed furniture to compare with, candidates are measured against the modules of the
  // item itself.
  return GetAlternatives(furniture, nullptr);
}

// Returns nullopt when there is no item or its modules cannot be obtained. Candidates share the
// item's saved catalog, saved subcatalog and complexity, and the item itself is left out.
std::optional<std::vector<Furniture*>> FurnitureData::GetAlternatives(Furniture* furniture,
                                                                      const std::vector<const IPlacedFurniture*>* fcs) {
  std::vector<Furniture*> taken;
  if (!furniture) return std::nullopt;
  std::vector<Furniture*> candidates;
  const bool complex = furniture->IsComplex();
  for (Furniture* f : hash_) {
    if (f != furniture && f->SavedCatalogName() == furniture->SavedCatalogName() &&
        f->SavedSubcatalogName() == furniture->SavedSubcatalogName() && f->IsComplex() == complex)
      candidates.push_back(f);
  }
  if (!complex || furniture->IsStaticComposition()) return taken;
  std::optional<std::vector<FurnitureElement*>> own = GetElements(furniture);
  if (!own) return std::nullopt;
  std::unordered_set<const Furniture*> seen;
  for (Furniture* candidate : candidates) {
    std::optional<std::vector<FurnitureElement*>> modules = GetElements(candidate);
    // Skips a candidate without modules, and one already handled, so no item is returned twice.
    if (!modules || !seen.insert(candidate).second) continue;
    // An equal module count is accepted without comparing names. For an item of 3 modules, a
    // candidate of 3 is taken at once, while one of 5 must share a module.
    bool take = modules->size() == own->size();
    if (!take && fcs && !fcs->empty()) {
      for (const IPlacedFurniture* fc : *fcs) {
        // The cast gives null for a placed model that is not a module, and such furniture is
        // passed over.
        const auto* model = fc ? dynamic_cast<const FurnitureElement*>(fc->PlacedFurnitureModel()) : nullptr;
        if (!model) continue;
        take = std::any_of(modules->begin(), modules->end(), [&](const FurnitureElement* m) {
          // The replacement name must be filled in, or two modules that both lack one would count
          // as equal.
          return (m->visible && m->name == model->name) || (!m->replaceName.empty() && m->replaceName == model->replaceName);
        });
        if (take) break;
      }
    } else if (!take) {
      take = std::any_of(modules->begin(), modules->end(), [&](const FurnitureElement* m) {
        return std::any_of(own->begin(), own->end(),
                           [&](const FurnitureElement* o) { return o->name == m->name && o->visible == m->visible; });
      });
    }
    if (take) taken.push_back(candidate);
  }
  return taken;
}

std::vector<Furniture*> FurnitureData::GetSensors(const std::vector<IActivator*>* activators) const {
  (void)activators;
  return GetAllSensors();
}

std::vector<Furniture*> FurnitureData::GetAllSensors() const {
  std::vector<Furniture*> sensors;
  for (Furniture* f : hash_) {
    if (f->type == FurnitureType::Sensor) sensors.push_back(f);
  }
  return sensors;
}

// The set detects repeats while the vector keeps the order of first appearance: vendors B, A, B
// give B, A.
std::vector<std::string> FurnitureData::GetSensorsUniqueVendors() const {
  std::vector<std::string> vendors;
  std::unordered_set<std::string> seen;
  for (const Furniture* f : GetAllSensors()) {
    if (seen.insert(f->Factory()).second) vendors.push_back(f->Factory());
  }
  return vendors;
}

}  // namespace DuduverudIzeriv
