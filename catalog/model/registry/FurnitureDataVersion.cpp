// The registry's build version, the server's sensor list and the catalog author's commands.
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "catalog/model/registry/FurnitureData.h"
#include "catalog/model/registry/FurnitureDataDetail.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace DuduverudIzeriv {

namespace {
constexpr const char* kBuildVersionKey = "BuildVersion";
// Server data is applied only to items of this catalog, so a namesake elsewhere is left alone.
constexpr const char* kSmartHomeCatalog = "Умный дом";
}  // namespace

void FurnitureData::SetVersion(const std::string& version) {
  const std::string stored = engine::Settings::GetString(kBuildVersionKey, "");
  // The member is set before the comparison, so it is right even when the stored version is the
  // same and the method returns early.
  BuildVersion = version;
  if (stored == version) return;
  engine::Settings::SetString(kBuildVersionKey, version);
  engine::Settings::Save();
  // Raised after the save, so a handler that reads the settings already finds the new version.
  // Repeating a call with the same version neither saves nor notifies.
  onVersionUpdated.Invoke();
}

// For each name the first matching item is updated and the rest are skipped. Names without a match
// are ignored, and if a name occurs twice in the list, the later entry wins.
void FurnitureData::MergeServerSensorsResponse(const std::vector<std::pair<std::string, NetSensorInfo>>& dictionary) {
  for (const auto& [name, info] : dictionary) {
    for (Furniture* f : hash_) {
      if (f->name != name || f->catalogName != kSmartHomeCatalog) continue;
      f->UID = info.id;
      f->price = info.price;
      f->description = info.intro;
      f->Factory(info.vendor);
      break;
    }
  }
}

// Rebuilds the list from nothing, so repeated calls do not pile up groups. Defaults come first,
// then the furniture's groups, then the modules'. Equal groups are not joined: one carried by two
// items appears twice.
void FurnitureData::FillAdditionalPartsCatalog() {
  additionalParts.clear();
  for (const AditionalPartsGroup& group : defaultAdditionalParts) additionalParts.push_back(group);
  for (const Furniture* f : hash_) {
    for (const AditionalPartsGroup& group : f->additionalParts) additionalParts.push_back(group);
  }
  for (const FurnitureElement* e : hashElements_) {
    for (const AditionalPartsGroup& group : e->additionalParts) additionalParts.push_back(group);
  }
}

void FurnitureData::MakeAllElementsCustomSize() {
  for (ElementCatalog& ec : elementsCatalog) {
    // Only the size type changes; the module's dimensions stay as they are.
    for (FurnitureElement& e : ec.furnitureElements) e.size.typeId = SizeType::CustomSize;
  }
}

// Rules run in order, so a later one can pass on groups that an earlier one has just copied. A
// rule with an unknown name is logged and skipped, and one that copies an item onto itself does
// nothing.
void FurnitureData::CopyAdditionalParts() {
  for (const DuduverudIzeriv::CopyAdditionalParts& rule : copyAdditionalParts) {
    Furniture* from = nullptr;
    Furniture* to = nullptr;
    for (Furniture* f : hash_) {
      if (!from && f->name == rule.fromFurniture) from = f;
      if (!to && f->name == rule.toFurniture) to = f;
    }
    if (!from) engine::Log::Error("From furniture not found");
    if (!to) engine::Log::Error("To furniture not found");
    if (from && to && from != to) {
      // The replaced groups' parts leave the parts cache before they go; the copies join it.
      std::unordered_set<const AdditionalParts*> gone;
      for (AditionalPartsGroup& group : to->additionalParts) {
        // The addresses are gathered while the old parts still exist, because the assignment below
        // replaces them.
        for (AdditionalParts& part : group.Parts()) gone.insert(&part);
      }
      std::erase_if(hashAdditionalParts_, [&](const AdditionalParts* p) { return gone.count(p) != 0; });
      for (const AdditionalParts* p : gone) hashAdditionalPartsSet_.erase(p);
      to->additionalParts = from->additionalParts;
      // The copies have addresses of their own, so they are cached from the target item, not from
      // the source.
      CacheAdditionalParts(to);
    }
  }
}

void FurnitureData::TestCatalogsChangeHistory() {
  for (Catalog& c : catalogs) {
    for (SubCatalog& s : c.subCatatlogs) {
      if (s.name == "Кухонные гарнитуры") s.name = "Модульные кухни";
    }
  }
  NameChangeLog change;
  change.oldName = "Кухонные гарнитуры";
  change.newName = "Модульные кухни";
  catalogsNamesChangeLog.changes.push_back(change);
  // Subcatalogs were renamed in place, so lookups built on the old names have to be dropped.
  InvalidateLookups();
}

void FurnitureData::TestDictionary() {
  nlohmann::json map = nlohmann::json::object();
  // The double braces make an object with one field, "name", not an array of two strings.
  map["a"] = {{"name", "first"}};
  map["b"] = {{"name", "second"}};
  engine::Log::Info(map.dump());
}

}  // namespace DuduverudIzeriv
