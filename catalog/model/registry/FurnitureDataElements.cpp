// The registry's modules of composite and wardrobe items, and the records made for saved sets.
#include <algorithm>
#include <unordered_set>

#include "catalog/model/CatalogText.h"
#include "catalog/model/registry/FurnitureData.h"
#include "catalog/model/registry/FurnitureDataDetail.h"
#include "catalog/model/CatalogSortManager.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

namespace {

// Resolves the modules shown for composite and cupboard items, and makes item records that live
// outside the catalog tree. GetElements binds element catalogs to a furniture and writes paths,
// visibility and prices into the registry's own elements, so its results are pointers to shared,
// changed objects. The made records belong to madeItems_ and carry loadFromJson; a stored copy
// also keeps its saved names, through which CatalogItemOf finds the catalog item again.
bool Names(const Furniture& item, const std::string& name) {
  return std::find(item.elementsCatalog.begin(), item.elementsCatalog.end(), name) != item.elementsCatalog.end();
}

// Of each name only the first catalog, in registry order, that passes `usable`.
template <class Usable>
std::vector<ElementCatalog*> FirstUsablePerName(engine::StableVector<ElementCatalog>& catalogs, const Furniture& item,
                                                Usable usable) {
  std::vector<ElementCatalog*> chosen;
  std::unordered_set<std::string> taken;
  for (ElementCatalog& ec : catalogs) {
    // `usable` is tested before the name is marked as taken, so a catalog that fails it does not
    // block a later one of the same name.
    if (!Names(item, ec.name) || !usable(ec) || taken.count(ec.name)) continue;
    taken.insert(ec.name);
    chosen.push_back(&ec);
  }
  return chosen;
}

}  // namespace

// Gives nullopt when the furniture is null or names no element catalogs; an empty vector means
// that names exist but nothing matched. The call changes the elements it returns, the catalogs'
// binding and the furniture's stored count.
std::optional<std::vector<FurnitureElement*>> FurnitureData::GetElements(Furniture* furniture) {
  if (!furniture || furniture->elementsCatalog.empty()) return std::nullopt;
  std::vector<ElementCatalog*> sources;
  // Catalogs already bound to this furniture win outright. Only when there are none does the
  // choice by name below run.
  for (ElementCatalog& ec : elementsCatalog) {
    if (ec.UsedByFurniture() == furniture) sources.push_back(&ec);
  }
  if (sources.empty()) {
    sources = FirstUsablePerName(elementsCatalog, *furniture, [&](const ElementCatalog& ec) {
      // A shared catalog may be taken over from another furniture; one that is not shared must
      // still be free.
      return ec.sharedCatalog || !ec.UsedByFurniture() || ec.UsedByFurniture() == furniture;
    });
  }
  std::vector<FurnitureElement*> result;
  for (ElementCatalog* ec : sources) {
    // The binding lets a repeated call find the same catalogs, and the lookups that compare
    // UsedByFurniture() depend on it.
    ec->UsedByFurniture(furniture);
    for (FurnitureElement& m : ec->furnitureElements) {
      // A lone source shows its modules whatever its own flag says. With two sources flagged true
      // and false, only the first one's modules start visible. The exclusion list below can still
      // hide single modules by name.
      m.visible = sources.size() == 1 ? true : ec->visible;
      m.ElementCatalogName(ec->name);
      if (furniture->legacyPathVersion) {
        // The furniture's legacy flag is tested here, the element's own flag in the next loop. An
        // element that is not legacy gets its subCatalogName replaced there, while a legacy one
        // keeps this value unless it is empty.
        m.rootObjectLegacy = furniture->name;
        m.subCatalogName = furniture->name;
      }
      if (std::find(furniture->elementsExclustion.begin(), furniture->elementsExclustion.end(), m.name) !=
          furniture->elementsExclustion.end())
        m.visible = false;
      result.push_back(&m);
    }
  }
  for (FurnitureElement* m : result) {
    if (!m->legacyPathVersion) {
      // First non-empty name wins: elementsCatalogName, then overrideSubcatalogName, then the
      // furniture's own subcatalog.
      m->subCatalogName = !furniture->elementsCatalogName.empty()    ? furniture->elementsCatalogName
                          : !furniture->overrideSubcatalogName.empty() ? furniture->overrideSubcatalogName
                                                                       : furniture->subCatalogName;
      // Compares the name stored in the first loop, so that loop must have run over the element
      // before this point.
      if (m->ElementCatalogName() != furniture->name) {
        m->rootObject = m->ElementCatalogName();
        m->UseElementsCatalogPath();
      } else {
        m->rootObject = furniture->name;
      }
      m->catalogName = !furniture->overrideCatalogName.empty() ? furniture->overrideCatalogName : furniture->catalogName;
    } else if (m->subCatalogName.empty()) {
      const std::string& folder = !furniture->elementsCatalogName.empty() ? furniture->elementsCatalogName : furniture->name;
      m->subCatalogName = folder;
      m->textureFolder = folder;
    }
    m->InitAdditionalParts(furniture->additionalParts);
    m->furnitureCalculator = furniture->furnitureCalculator;
    // An element with a group of its own keeps it; the furniture's group only fills in None.
    if (m->estimateGroup == EstimateModelGroup::None) m->estimateGroup = furniture->estimateGroup;
    m->ComplexParentObjectName(furniture->name);
    m->separateIconUrl = furniture->elementsSeparateIconUrl;
  }
  // Cupboard modules are appended after the path loop, so they get none of the paths, calculator
  // or parent name set there. Names are compared exactly here.
  for (CupboardElements& container : cupboardElements) {
    if (!Names(*furniture, container.name)) continue;
    for (CupboardElement& e : container.cupboardElements) result.push_back(&e);
  }
  // Must come before the return, since the vector is moved into the sort and its size could not be
  // relied on afterwards.
  furniture->ElementsCount(static_cast<int>(result.size()));
  return CatalogSortManager::SortFurnitureElements(std::move(result));
}

// Answers from the stored count when there is one, where -1 means not counted yet. Otherwise it
// sums the catalogs' sizes and stores the sum, without binding any catalog.
int FurnitureData::GetElemetsCount(Furniture* furniture) {
  if (!furniture || furniture->elementsCatalog.empty()) return 0;
  if (furniture->ElementsCount() != -1) return furniture->ElementsCount();
  int count = 0;
  for (ElementCatalog* ec : FirstUsablePerName(elementsCatalog, *furniture, [&](const ElementCatalog& c) {
         return !c.UsedByFurniture() || c.UsedByFurniture() == furniture;
       })) {
    count += static_cast<int>(ec->furnitureElements.size());
  }
  furniture->ElementsCount(count);
  return count;
}

// The element is found by address, not by name or id, so a copy of it gives nullopt. The group
// comes from the one catalog that holds it, in list order, and includes the element itself.
std::optional<std::vector<FurnitureElement*>> FurnitureData::GetGroupElements(const FurnitureElement* element) {
  if (!element) return std::nullopt;
  for (ElementCatalog& ec : elementsCatalog) {
    const bool holds = std::any_of(ec.furnitureElements.begin(), ec.furnitureElements.end(),
                                   [&](const FurnitureElement& e) { return &e == element; });
    if (!holds) continue;
    std::vector<FurnitureElement*> group;
    for (FurnitureElement& e : ec.furnitureElements) {
      if (e.groupName == element->groupName) group.push_back(&e);
    }
    return group;
  }
  return std::nullopt;
}

std::optional<std::vector<FurnitureElement*>> FurnitureData::GetCupboardElements(const Furniture* furniture,
                                                                                 const std::string& path) {
  if (cupboardElements.empty()) return std::nullopt;
  // Visibility is reset from the container on every call and for all containers, including those
  // not selected below.
  for (CupboardElements& container : cupboardElements) {
    for (CupboardElement& e : container.cupboardElements) e.visible = container.visible;
  }
  std::vector<FurnitureElement*> result;
  if (!furniture || furniture->elementsCatalog.empty()) {
    // Without a furniture or names to choose by, the first container is the default; the check for
    // an empty list above makes front() valid.
    for (CupboardElement& e : cupboardElements.front().cupboardElements) result.push_back(&e);
  } else {
    std::unordered_set<std::string> wanted;
    // Both sides of the comparison go through LowerTrim, unlike the exact match in GetElements.
    for (const std::string& n : furniture->elementsCatalog) wanted.insert(CatalogText::LowerTrim(n));
    for (CupboardElements& container : cupboardElements) {
      if (!wanted.count(CatalogText::LowerTrim(container.name))) continue;
      for (CupboardElement& e : container.cupboardElements) result.push_back(&e);
    }
    if (result.empty()) {
      engine::Log::Error("No cupboard elements for cupboard " + std::to_string(furniture->elementsCatalog.size()));
    }
  }
  // The path is written into the registry's elements themselves, so a later call with another path
  // replaces it for earlier results too.
  for (FurnitureElement* e : result) e->subCatalogName = path;
  return result;
}

// madeItems_ holds unique_ptrs, so the returned pointer stays valid when the vector grows.
Furniture* FurnitureData::NewOwnedFurniture(const std::string& name, int id, FurnitureType type) {
  auto item = std::make_unique<Furniture>(id);
  item->name = name;
  item->loadFromJson = true;
  item->type = type;
  madeItems_.push_back(std::move(item));
  return madeItems_.back().get();
}

Furniture* FurnitureData::CreateFurnitureForCupboard(const std::string& name, int id) {
  return NewOwnedFurniture(name, id, FurnitureType::ModularCupboard);
}

Furniture* FurnitureData::CreateSavedCupboard(const Furniture& catalogItem, const std::string& savedName) {
  return CreateStoredCopy(catalogItem, savedName, FurnitureType::ModularCupboard);
}

Furniture* FurnitureData::CreateStoredCopy(const Furniture& catalogItem, const std::string& savedName, FurnitureType type) {
  auto item = std::make_unique<Furniture>();
  catalogItem.CopyTo(*item);
  // The saved names, with the id below, are the key by which CatalogItemOf leads back to the
  // catalog item; the new display name plays no part in that.
  item->SetCatatlogAndSubcatalogName(catalogItem.SavedCatalogName(), catalogItem.SavedSubcatalogName());
  item->catalogId = catalogItem.catalogId;
  item->subcatalogId = catalogItem.subcatalogId;
  item->id = catalogItem.id;
  item->name = savedName;
  item->SavedName(savedName);
  item->loadFromJson = true;
  item->type = type;
  // A set priced as a whole asks the router its catalog item is bound to; a set priced by its
  // modules keeps none of its own.
  if (catalogItem.estimate) item->furnitureCalculator = catalogItem.furnitureCalculator;
  madeItems_.push_back(std::move(item));
  return madeItems_.back().get();
}

// Falls back to the item itself when it was not loaded from JSON, lacks either saved name, or has
// no match in the tree. The result is therefore always a reference to an existing item.
const Furniture& FurnitureData::CatalogItemOf(const Furniture& item) {
  if (!item.loadFromJson || item.SavedCatalogName().empty() || item.SavedSubcatalogName().empty()) return item;
  const Furniture* found = GetFurniture(item.SavedCatalogName(), item.SavedSubcatalogName(), item.id);
  return found ? *found : item;
}

// The pointers are borrowed; ownership stays with madeItems_.
std::vector<Furniture*> FurnitureData::MadeItems() const {
  std::vector<Furniture*> items;
  items.reserve(madeItems_.size());
  for (const std::unique_ptr<Furniture>& item : madeItems_) items.push_back(item.get());
  return items;
}

Furniture* FurnitureData::CreateFurnitureForKitchen(const std::string& name, int id) {
  return NewOwnedFurniture(name, id, FurnitureType::ModularKitchen);
}

// A name that parses into ids is looked up in the tree, and the result may be null; `id` is then
// ignored. Any other name makes a new record on each call, even for a repeated name and id.
Furniture* FurnitureData::GetCupboardFurniture(const std::string& name, int id) {
  BaseFurniture parsed;
  if (parsed.ParseFurnitureName(name)) return GetFurniture(parsed.catalogId, parsed.subcatalogId, parsed.id);
  return CreateFurnitureForCupboard(name, id);
}

}  // namespace DuduverudIzeriv
