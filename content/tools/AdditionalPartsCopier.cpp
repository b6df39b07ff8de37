/*
 * Finds records by name in a catalog registry and edits them in place through pointers and
 * references into its lists. Many operations run through one of three walks that take the actual
 * change as a callback: ForEachNamedFurniture for listed items of one subcatalog,
 * ForEachNamedElement for modules of listed element catalogs, and ForScope for the items of a
 * catalog or of one subcatalog. The copy operations read furnitureDataCopyFrom and write to
 * furntireData. Only the ForEachNamedFurniture walk looks up a registry by itself; the other
 * operations return silently while furntireData is null.
 */
#include "content/tools/AdditionalPartsCopier.h"

#include <algorithm>
#include <functional>

#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/Guid.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

namespace {

// A record of its own: written to the JSON form and read back.
template <class T>
T DeepCopy(const T& value) {
  // The copy shares no storage with the value, so later edits of one leave the other alone.
  // Callers that copy a subcatalog set its rootCatalog afterwards, since it has to point at the
  // copy's own owner.
  return engine::JsonUtility::FromJson<T>(engine::JsonUtility::ToJson(value));
}

// Gives a pointer into the list itself, so a change made through it edits the stored record. Do
// not keep it across a change to the list's length.
template <class List>
auto* FirstNamed(List& list, const std::string& name) {
  for (auto& entry : list)
    if (entry.name == name) return &entry;
  // The cast gives both returns the same type; a bare nullptr would not compile with the deduced
  // return type.
  return static_cast<typename List::value_type*>(nullptr);
}

bool Holds(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The subcatalogs of a scope: the one named, or all when the name is empty; empty when the named
// one is missing.
std::vector<SubCatalog*> ScopeOf(Catalog& catalog, const std::string& subcatalogName, bool& missing) {
  std::vector<SubCatalog*> scope;
  // The flag tells a misspelt subcatalog name from a catalog that has no subcatalogs, as both give
  // an empty scope.
  missing = false;
  if (subcatalogName.empty()) {
    for (SubCatalog& s : catalog.subCatatlogs) scope.push_back(&s);
  } else if (SubCatalog* s = catalog.GetSubcatalogByName(subcatalogName)) {
    scope.push_back(s);
  } else {
    missing = true;
  }
  return scope;
}

// Every item of a scope, or false (logged) when its catalog or subcatalog is missing.
bool ForScope(FurnitureData& registry, const std::string& catalogName, const std::string& subcatalogName,
              const std::function<void(Furniture&)>& each) {
  Catalog* catalog = registry.GetCatalogByName(catalogName);
  if (!catalog) {
    engine::Log::Error("catalog not found " + catalogName);
    return false;
  }
  bool missing = false;
  const std::vector<SubCatalog*> scope = ScopeOf(*catalog, subcatalogName, missing);
  if (missing) {
    engine::Log::Error("subcatalog not founded " + subcatalogName);
    return false;
  }
  // The walk runs over the live lists, so the callback may change an item's fields but must not
  // add or remove items.
  for (SubCatalog* s : scope)
    for (Furniture& f : s->furnitures) each(f);
  return true;
}

// Replaces the first "{0}" and the first "{1}"; a placeholder that is absent is skipped. For
// example "{0} in {1}" with "A" and "B" gives "A in B".
std::string Format(std::string text, const std::string& first, const std::string& second) {
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, first);
  if (auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, second);
  return text;
}

}  // namespace

int AdditionalPartsCopier::NewElementId() {
  // Keeps the low 32 bits of the hash, so ids can be negative: a 64-bit hash of 0x1FFFFFFFF
  // becomes 0xFFFFFFFF and then -1.
  return static_cast<int>(static_cast<unsigned>(std::hash<engine::Guid>{}(engine::Guid::NewGuid())));
}

void AdditionalPartsCopier::InitFurnitureData() {
  // A registry that is already set wins over the one on the scene object. The lookup may still
  // leave the pointer null, which ForEachNamedFurniture tests for afterwards.
  if (!furntireData) furntireData = GetSceneObject().GetComponent<FurnitureData>();
}

// An empty subcatalog name is looked up like any other name here; it does not mean all subcatalogs
// as it does in ForScope.
SubCatalog* AdditionalPartsCopier::FindSubcatalog(const std::string& catalogTitle, const std::string& subcatalogTitle,
                                                  const char* subcatalogMissing) {
  Catalog* catalog = furntireData->GetCatalogByName(catalogTitle);
  if (!catalog) {
    engine::Log::Error("Catalog not found " + catalogTitle);
    return nullptr;
  }
  SubCatalog* sub = catalog->GetSubcatalogByName(subcatalogTitle);
  if (!sub) engine::Log::Error(subcatalogMissing + subcatalogTitle);
  return sub;
}

void AdditionalPartsCopier::ForEachNamedFurniture(const char* subcatalogMissing,
                                                  const std::function<void(Furniture&)>& change) {
  InitFurnitureData();
  if (!furntireData) return;
  SubCatalog* sub = FindSubcatalog(catalogName, subcatalogName, subcatalogMissing);
  if (!sub) return;
  // A name listed twice has the change applied twice to the same item.
  for (const std::string& name : furnituresNames) {
    Furniture* item = sub->GetFurniture(name);
    if (!item) {
      engine::Log::Error("Furniture not found " + name);
      continue;
    }
    change(*item);
  }
  // Done once after the whole loop, and also when some of the names were not found.
  furntireData->DropCaches();
}

void AdditionalPartsCopier::AddAditionalPartsGroup() {
  ForEachNamedFurniture("Subcatalog not found ",
                        [this](Furniture& item) { item.AddAdditionalPartsGroup(DeepCopy(additionalPartsToCopy)); });
}

void AdditionalPartsCopier::RemoveAditionalPartsGroup() {
  ForEachNamedFurniture("ubCatalog not found ",
                        [this](Furniture& item) { item.RemoveAdditionalPartsGroup(additionalPartsToCopy); });
}

void AdditionalPartsCopier::ForEachNamedElement(bool allWithoutNames,
                                                const std::function<void(FurnitureElement&)>& change) {
  if (!furntireData) return;
  for (const std::string& ecName : elementsCatalogsNames) {
    ElementCatalog* ec = FirstNamed(furntireData->elementsCatalog, ecName);
    if (!ec) {
      engine::Log::Error("Не найден каталог модулей " + ecName);
      continue;
    }
    // Without the flag, an empty elementsNames falls through to the loop below, which then changes
    // nothing.
    if (allWithoutNames && elementsNames.empty()) {
      for (FurnitureElement& element : ec->furnitureElements) change(element);
      continue;
    }
    for (const std::string& name : elementsNames) {
      FurnitureElement* element = FirstNamed(ec->furnitureElements, name);
      if (!element) {
        engine::Log::Error(Format("Модуль {0} не найден в {1}", name, ecName));
        continue;
      }
      change(*element);
    }
  }
}

void AdditionalPartsCopier::AddGroupNamesToElemnts() {
  // The Holds test makes a second run harmless: a module with A, given A and B, ends with A and B,
  // and stays so when run again.
  ForEachNamedElement(true, [this](FurnitureElement& element) {
    for (const std::string& group : groupNameToCopyToElemnt)
      if (!Holds(element.additionalPartsGroupNames, group)) element.additionalPartsGroupNames.push_back(group);
  });
}

void AdditionalPartsCopier::RemoveGroupNamesFromElemnts() {
  // Passes false so that an empty module list removes nothing, where AddGroupNamesToElemnts would
  // reach every module of the catalogs.
  ForEachNamedElement(false, [this](FurnitureElement& element) {
    auto& names = element.additionalPartsGroupNames;
    // remove_if moves the kept names forward in their order and erase cuts off the tail: A, B, C
    // with B listed becomes A, C.
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const std::string& n) { return Holds(groupNameToCopyToElemnt, n); }),
                names.end());
  });
}

void AdditionalPartsCopier::AddElementsToElementCatalog() {
  if (!furntireData) return;
  // Ids are given to the source entries before any copying, so one module carries the same id in
  // each catalog it is added to, and keeps it on later runs. An id other than 0 is left as set.
  for (FurnitureElement& element : elementsToCopy)
    if (element.id == 0) element.id = NewElementId();
  for (const std::string& ecName : elementsCatalogs) {
    ElementCatalog* ec = FirstNamed(furntireData->elementsCatalog, ecName);
    if (!ec) {
      engine::Log::Error("Elements catalog not found ");
      continue;
    }
    for (const FurnitureElement& element : elementsToCopy) {
      // The test also sees modules pushed earlier in this loop, so of two entries in
      // elementsToCopy with the same name only the first is added.
      if (FirstNamed(ec->furnitureElements, element.name)) continue;  // the catalog's module stays as it is
      ec->furnitureElements.push_back(DeepCopy(element));
    }
  }
}

void AdditionalPartsCopier::RemoveElementsToElementCatalog() {
  if (!furntireData) return;
  for (const std::string& ecName : elementsCatalogs) {
    ElementCatalog* ec = FirstNamed(furntireData->elementsCatalog, ecName);
    if (!ec) {
      engine::Log::Error("Elements catalog not found ");
      continue;
    }
    for (const std::string& name : elementsToDelete) {
      auto& list = ec->furnitureElements;
      // Each entry of elementsToDelete removes at most one module, the first with that name; a
      // name without a match is passed over without a log.
      auto it = std::find_if(list.begin(), list.end(), [&](const FurnitureElement& e) { return e.name == name; });
      if (it != list.end()) list.erase(it);
    }
  }
  furntireData->DropCaches();
}

void AdditionalPartsCopier::CopySizeToElements() {
  if (!furntireData) return;
  for (const std::string& ecName : elementsCatalogsNamesForSize) {
    ElementCatalog* ec = FirstNamed(furntireData->elementsCatalog, ecName);
    if (!ec) {
      engine::Log::Error("Elements catalog not found ");
      continue;
    }
    // Replaces the whole size record, including the flip flags that MakeFlip sets on modules, so
    // run MakeFlip after this and not before.
    for (FurnitureElement& element : ec->furnitureElements) element.size = DeepCopy(sizeSettings);
  }
}

void AdditionalPartsCopier::CopyCatalogFromFurnitureData() {
  if (!furntireData) return;
  if (!furnitureDataCopyFrom) {
    engine::Log::Error("Укажите каталог с которого копировать");
    return;
  }
  Catalog* source = furnitureDataCopyFrom->GetCatalogByName(catalogToCopyFromFrunitureData);
  if (!source) {
    engine::Log::Error("Catalog not found error " + catalogToCopyFromFrunitureData);
    return;
  }
  // DeepCopy finishes before the list grows, so the source is no longer needed when its storage
  // could move. The catalog is appended without a check for one of the same name.
  Catalog& copy = furntireData->catalogs.emplace_back(DeepCopy(*source));
  // The back pointers must lead to the stored catalog, so they are set after the insertion,
  // through the reference emplace_back returns.
  for (SubCatalog& s : copy.subCatatlogs) s.rootCatalog = &copy;
}

void AdditionalPartsCopier::CopySubCatalogFromFurnitureData() {
  if (!furntireData) return;
  if (!furnitureDataCopyFrom) {
    engine::Log::Error("Укажите каталог с которого копировать");
    return;
  }
  Catalog* sourceCatalog = nullptr;
  SubCatalog* source = nullptr;
  // Takes the first catalog in list order that has a subcatalog of this name, and remembers that
  // catalog because its name decides where the copy goes.
  for (Catalog& c : furnitureDataCopyFrom->catalogs) {
    if (SubCatalog* s = c.GetSubcatalogByName(subcatalogToCopyFromFrunitureData)) {
      sourceCatalog = &c;
      source = s;
      break;
    }
  }
  if (!source) {
    engine::Log::Error("subcatalog not found error " + subcatalogToCopyFromFrunitureData);
    return;
  }
  // With a catalog of the same name in place, the subcatalog joins it, unless that name is already
  // taken there; then nothing changes.
  if (Catalog* target = furntireData->GetCatalogByName(sourceCatalog->name)) {
    if (target->GetSubcatalogByName(source->name)) {
      engine::Log::Error(Format("Подкаталог {0} с таким именем уже существует в {1}", source->name, target->name));
      return;
    }
    SubCatalog& copy = target->subCatatlogs.emplace_back(DeepCopy(*source));
    copy.rootCatalog = target;
    return;
  }
  // No such catalog yet: copy the source catalog for its own fields, empty its subcatalog list,
  // and add only the requested one. From a catalog with subcatalogs A, B and C, asking for B
  // creates a catalog holding just B.
  Catalog shell = DeepCopy(*sourceCatalog);
  shell.subCatatlogs.clear();
  Catalog& made = furntireData->catalogs.emplace_back(std::move(shell));
  SubCatalog& copy = made.subCatatlogs.emplace_back(DeepCopy(*source));
  // Points at the stored catalog; shell is a local that has been moved from.
  copy.rootCatalog = &made;
}

void AdditionalPartsCopier::CopyElementsCatalogFromFurnitureData() {
  if (!furntireData) return;
  if (!furnitureDataCopyFrom) {
    engine::Log::Error("Укажите каталог с которого копировать");
    return;
  }
  ElementCatalog* source = FirstNamed(furnitureDataCopyFrom->elementsCatalog, elementsCatalogToCopyFromFurnitureData);
  if (!source) {
    engine::Log::Error("Elements Catalog not found error " + elementsCatalogToCopyFromFurnitureData);
    return;
  }
  furntireData->elementsCatalog.push_back(DeepCopy(*source));
}

void AdditionalPartsCopier::MakeCustomSize() {
  if (!furntireData) return;
  // Changes only the size type; the other size fields of each item stay as they are.
  ForScope(*furntireData, catalogToMakeCustomSize, subcatalogToMakeCustomSize,
           [&](Furniture& f) { f.size.typeId = sizeType; });
}

void AdditionalPartsCopier::MakeCustomMaterial() {
  if (!furntireData) return;
  ForScope(*furntireData, catalogToMakeCustomMaterial, subcatalogToMakeCustomMaterial,
           [&](Furniture& f) { f.enableCustomMaterials = enableCustomMaterial; });
}

void AdditionalPartsCopier::MakeFlip() {
  if (!furntireData) return;
  ForScope(*furntireData, catalogToMakeFlip, subcatalogToMakeFlip, [&](Furniture& f) {
    f.size.enableFlipX = flipX;
    f.size.enableFlipZ = flipZ;
  });
  // Runs even when ForScope found no catalog, so modules can be flipped without naming any
  // furniture. A missing element catalog is passed over without a log.
  if (ElementCatalog* ec = FirstNamed(furntireData->elementsCatalog, elementsCatalogToMakeFlip)) {
    for (FurnitureElement& element : ec->furnitureElements) {
      element.size.enableFlipX = flipX;
      element.size.enableFlipZ = flipZ;
    }
  }
}

void AdditionalPartsCopier::SetObjectsPlacementLayer() {
  if (!furntireData) return;
  ForScope(*furntireData, catalogToMakePositionLayer, subcatalogToMakePositionLayer, [&](Furniture& f) {
    // Only items on the old layer move. With the default settings an item on Wall goes to
    // WallObjects, and items on other layers keep theirs.
    if (f.layer == oldPlacement) f.layer = newPlacement;
  });
}

void AdditionalPartsCopier::RenameAdditionalParts() {
  if (!furntireData) return;
  // The module half and the furniture half are independent: an empty catalog name skips its half,
  // and a missing element catalog does not stop the furniture half.
  if (!elementsCatalogToRenameAdditionalParts.empty()) {
    if (ElementCatalog* ec = FirstNamed(furntireData->elementsCatalog, elementsCatalogToRenameAdditionalParts)) {
      for (FurnitureElement& element : ec->furnitureElements)
        for (AditionalPartsGroup& group : element.additionalParts)
          for (AdditionalParts& part : group.parts)
            if (part.name == oldAPname) part.name = newAPname;
    }
  }
  if (catalogNameToRenameAdditionalParts.empty()) return;
  SubCatalog* sub =
      FindSubcatalog(catalogNameToRenameAdditionalParts, subcatalogNameToRenameAdditionalParts, "Subcatalog not found ");
  if (!sub) return;
  for (Furniture& item : sub->furnitures)
    for (AditionalPartsGroup& group : item.additionalParts)
      for (AdditionalParts& part : group.parts)
        if (part.name == oldAPname) {
          part.name = newAPname;
          // Logs the item once for each part renamed, so an item with two matching parts appears
          // twice.
          engine::Log::Info(item.name);
        }
}

}  // namespace DuduverudIzeriv
