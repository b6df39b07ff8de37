// The registry's creation, the merge of catalog files and the initialisation pass.
#include "catalog/model/registry/FurnitureData.h"

#include <cstdint>
#include <random>
#include <type_traits>

#include "catalog/model/assets/CompanyCatalog.h"
#include "catalog/model/registry/FurnitureDataDetail.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace DuduverudIzeriv {

static_assert(std::is_nothrow_move_constructible_v<Furniture>, "moving a list of items must keep its parts in place");
static_assert(std::is_nothrow_move_constructible_v<FurnitureElement>);
static_assert(std::is_nothrow_move_constructible_v<Catalog>);
static_assert(std::is_nothrow_move_constructible_v<SubCatalog>);
static_assert(std::is_nothrow_move_constructible_v<ElementCatalog>);

namespace {

// The registry's written fields, in declaration order.
struct RegistryFields : engine::JsonRecord {
  explicit RegistryFields(FurnitureData& d) : data(d) {}
  FurnitureData& data;
  void Fields(engine::JsonFields& f) override {
    f("catalogName", data.catalogName);
    f("catalogs", data.catalogs);
    f("elementsCatalog", data.elementsCatalog);
    f("cupboardElements", data.cupboardElements);
    f("additionalPartsGroups", data.additionalPartsGroups);
    f("catalogsNamesChangeLog", data.catalogsNamesChangeLog);
    f("textures", data.textures);
    f("defaultAdditionalParts", data.defaultAdditionalParts);
    f("additionalParts", data.additionalParts);
    f("mergeWithDefaultCatalog", data.mergeWithDefaultCatalog);
    f("dublicateElementsCatalogs", data.dublicateElementsCatalogs);
    f("useDefaultTexture", data.useDefaultTexture);
    f("makeAllFurnitureCustomSize", data.makeAllFurnitureCustomSize);
    f("testTexturesCatalogs", data.testTexturesCatalogs);
    f("testFurnituresGroups", data.testFurnituresGroups);
    f("testElementsGroups", data.testElementsGroups);
    f("copyAdditionalParts", data.copyAdditionalParts);
  }
};

bool InRange(const void* p, std::uintptr_t lo, std::uintptr_t hi) {
  auto u = reinterpret_cast<std::uintptr_t>(p);
  return u >= lo && u < hi;
}

}  // namespace

FurnitureData::FurnitureData()
    : retired_(std::make_unique<Retired>()), lookups_(std::make_unique<LookupIndex>()) {}

FurnitureData::~FurnitureData() = default;

const std::vector<std::pair<RoomRepairType, std::string>>& FurnitureData::repairsNames() {
  static const std::vector<std::pair<RoomRepairType, std::string>> names = {
      {RoomRepairType::FloorTiles, "Напольная плитка"}, {RoomRepairType::WallTiles, "Настенная плитка"},
      {RoomRepairType::Wallaper, "Обои"},               {RoomRepairType::Laminate, "Ламинат"},
      {RoomRepairType::Linolium, "Линолеум"},           {RoomRepairType::Carpet, "Ковролин"},
      {RoomRepairType::Paint, "Краска"},                {RoomRepairType::Parquet, "Паркет"},
      {RoomRepairType::None, "Тип не указан"},
  };
  return names;
}

const std::unordered_map<std::string, EstimateModelGroup>& FurnitureData::estimateGroups() {
  static const std::unordered_map<std::string, EstimateModelGroup> groups = {
      {"Мягкая мебель", EstimateModelGroup::Furniture},
      {"Мебель для кухни", EstimateModelGroup::Furniture},
      {"Столы и стулья", EstimateModelGroup::Furniture},
      {"Мебель для спальни", EstimateModelGroup::Furniture},
      {"Мебель для детской", EstimateModelGroup::Furniture},
      {"Мебель для гостиной", EstimateModelGroup::Furniture},
      {"Ванная и туалет", EstimateModelGroup::Plumbing},
      {"Двери и окна", EstimateModelGroup::DoorsAndWindows},
      {"Электроника", EstimateModelGroup::Technics},
      {"Светильники", EstimateModelGroup::Electrics},
      {"Декор", EstimateModelGroup::Decors},
      {"Построение", EstimateModelGroup::Construction},
  };
  return groups;
}

const std::vector<std::pair<FurnitureExportDataType, std::string>>& FurnitureData::estimateGroupsNames() {
  static const std::vector<std::pair<FurnitureExportDataType, std::string>> names = {
      {FurnitureExportDataType::Construction, "Построение"},
      {FurnitureExportDataType::Furniture, "Мебель"},
      {FurnitureExportDataType::Technics, "Техника"},
      {FurnitureExportDataType::Electrics, "Элекрика и освещение"},
      {FurnitureExportDataType::Plumbing, "Сантехника и мебель для ванной"},
      {FurnitureExportDataType::Decors, "Декор"},
      {FurnitureExportDataType::DoorsAndWindows, "Двери и окна"},
      {FurnitureExportDataType::None, "Прочее"},
      {FurnitureExportDataType::AdditionalPart, "Фурнитура"},
  };
  return names;
}

void FurnitureData::OnCreate() {
  makeAllFurnitureCustomSize = false;
  testTexturesCatalogs = false;
  if (FurnitureData* existing = instance.Get(); existing && existing != this) {
    engine::Object::DestroyImmediate(this);
    return;
  }
  Singleton::OnCreate();
  if (!mergeWithDefaultCatalog) {
    catalogs.clear();
    elementsCatalog.clear();
    cupboardElements.clear();
  }
  if (companyCatalog) MergeFromCompanyCatalog(*companyCatalog);
  InieElementsCatalog();
  InitFurnitureData();
  if (!useDefaultTexture) ClearTextures();
}

void FurnitureData::InieElementsCatalog() {
  for (const Catalogs::ElementsCatalog* asset : elementsCatalogsCongfis) {
    if (!asset) continue;
    ElementCatalog catalog;
    catalog.furnitureElements = asset->FurnitureElement();
    catalog.icon_name = asset->iconName;
    catalog.name = asset->name;
    elementsCatalog.push_back(std::move(catalog));
  }
}

void FurnitureData::RetireFurnitureCatalogs() {
  // Cached elements and parts keep pointing into the dropped lists, so those stay alive.
  retired_->catalogs.push_back(std::move(catalogs));
  retired_->elements.push_back(std::move(elementsCatalog));
  retired_->cupboards.push_back(std::move(cupboardElements));
  catalogs = {};
  elementsCatalog = {};
  cupboardElements = {};
  InvalidateLookups();
}

void FurnitureData::ClearHash() {
  hash_.clear();
  hashPos_.clear();
}

void FurnitureData::ClearFurnitureCatalogs() {
  RetireFurnitureCatalogs();
  ClearHash();
  mergeWithDefaultCatalog = true;
}

void FurnitureData::MergeFromJsonData(FurnitureDataJson data) {
  if (!mergeWithDefaultCatalog) {
    RetireFurnitureCatalogs();
    ClearHash();
    mergeWithDefaultCatalog = true;
  }
  InvalidateLookups();

  std::unordered_map<std::string, std::size_t> catalogByName;
  for (std::size_t i = 0; i < catalogs.size(); ++i) catalogByName.emplace(catalogs[i].name, i);

  for (Catalog& incoming : data.catalogs) {
    if (incoming.factory.empty()) incoming.factory = data.catalogName;
    incoming.ConfigId(data.id);
    auto found = catalogByName.find(incoming.name);
    if (found == catalogByName.end()) {
      catalogByName.emplace(incoming.name, catalogs.size());
      AppendCatalog(std::move(incoming));
      continue;
    }
    for (SubCatalog& sub : incoming.subCatatlogs) {
      Catalog& existing = catalogs[found->second];
      SubCatalog* target = existing.GetSubcatalogByName(sub.name);
      if (!target) {
        existing.subCatatlogs.push_back(std::move(sub));
        continue;
      }
      std::unordered_set<std::string> names;
      names.reserve(target->furnitures.size() + sub.furnitures.size());
      for (const Furniture& item : target->furnitures) names.insert(item.name);
      std::vector<Furniture> added;
      for (Furniture& item : sub.furnitures) {
        if (!names.insert(item.name).second) continue;  // the earlier record of the name stays
        item.Factory(data.catalogName);
        added.push_back(std::move(item));
      }
      AppendItems(target->furnitures, added);
    }
  }

  std::unordered_set<std::string> elementNames;
  for (const ElementCatalog& ec : elementsCatalog) elementNames.insert(ec.name);
  for (ElementCatalog& ec : data.elementsCatalog) {
    if (elementNames.insert(ec.name).second) elementsCatalog.push_back(std::move(ec));
  }
  std::unordered_set<std::string> cupboardNames;
  for (const CupboardElements& ce : cupboardElements) cupboardNames.insert(ce.name);
  for (CupboardElements& ce : data.cupboardElements) {
    if (cupboardNames.insert(ce.name).second) cupboardElements.push_back(std::move(ce));
  }
  catalogsNamesChangeLog = std::move(data.catalogsNamesChangeLog);
  for (AditionalPartsGroup& group : data.defaultAdditionalParts) defaultAdditionalParts.push_back(std::move(group));
  InitFurnitureData();
}

Catalog& FurnitureData::AppendCatalog(Catalog catalog) {
  // Views hold catalog pointers: keep them as indices across a move of the list.
  const std::size_t n = catalogs.size();
  auto indexOf = [&](Catalog* p) -> std::ptrdiff_t {
    for (std::size_t i = 0; i < n; ++i)
      if (&catalogs[i] == p) return static_cast<std::ptrdiff_t>(i);
    return -1;
  };
  std::vector<std::ptrdiff_t> withAlias;
  for (Catalog* p : catalogsWithAlias_) withAlias.push_back(indexOf(p));
  std::vector<std::vector<std::ptrdiff_t>> combinedIdx;
  for (auto& alias : combined_) {
    combinedIdx.emplace_back();
    for (Catalog* p : alias->combinedCatalogs) combinedIdx.back().push_back(indexOf(p));
  }
  catalogs.push_back(std::move(catalog));
  for (std::size_t i = 0; i < catalogsWithAlias_.size(); ++i) {
    if (withAlias[i] >= 0) catalogsWithAlias_[i] = &catalogs[static_cast<std::size_t>(withAlias[i])];
  }
  for (std::size_t a = 0; a < combined_.size(); ++a) {
    for (std::size_t i = 0; i < combined_[a]->combinedCatalogs.size(); ++i) {
      if (combinedIdx[a][i] >= 0) combined_[a]->combinedCatalogs[i] = &catalogs[static_cast<std::size_t>(combinedIdx[a][i])];
    }
  }
  for (Catalog& c : catalogs) {
    for (SubCatalog& sub : c.subCatatlogs) {
      if (sub.rootCatalog) sub.rootCatalog = &c;
    }
  }
  InvalidateLookups();
  return catalogs.back();
}

void FurnitureData::AppendItems(std::vector<Furniture>& list, std::vector<Furniture>& items) {
  if (items.empty()) return;
  const std::size_t n = list.size();
  if (list.capacity() - n >= items.size()) {
    for (Furniture& item : items) list.push_back(std::move(item));
    return;
  }
  // The list moves: note where the registry points into it, by index.
  const auto lo = reinterpret_cast<std::uintptr_t>(list.data());
  const auto hi = lo + n * sizeof(Furniture);
  std::vector<std::pair<std::size_t, std::size_t>> hashFix;
  for (std::size_t i = 0; i < n; ++i) {
    auto it = hashPos_.find(&list[i]);
    if (it == hashPos_.end()) continue;
    hashFix.emplace_back(it->second, i);
    hashPos_.erase(it);
  }
  std::vector<std::pair<ElementCatalog*, std::size_t>> boundFix;
  for (ElementCatalog& ec : elementsCatalog) {
    if (InRange(ec.UsedByFurniture(), lo, hi))
      boundFix.emplace_back(&ec, static_cast<std::size_t>(ec.UsedByFurniture() - list.data()));
  }
  std::vector<std::pair<Furniture**, std::size_t>> linkFix;
  for (Catalog& c : catalogs) {
    for (SubCatalog& sub : c.subCatatlogs) {
      for (Furniture*& link : sub.linkedFurnitures) {
        if (InRange(link, lo, hi)) linkFix.emplace_back(&link, static_cast<std::size_t>(link - list.data()));
      }
    }
  }
  list.reserve(std::max(n * 2, n + items.size()));
  for (Furniture& item : items) list.push_back(std::move(item));
  for (auto [pos, i] : hashFix) {
    hash_[pos] = &list[i];
    hashPos_[&list[i]] = pos;
  }
  for (auto [ec, i] : boundFix) ec->UsedByFurniture(&list[i]);
  for (auto [slot, i] : linkFix) *slot = &list[i];
}

void FurnitureData::InitFurnitureData() {
  CacheAllFurnitures(Catalogs());
  InitTextures();
  InitFurniture();
  InitElements();
  InitSubcatalogs();
  CombineAliasCatalogs();
  InvalidateLookups();
}

std::vector<Catalog*> FurnitureData::Catalogs() {
  std::vector<Catalog*> list;
  list.reserve(catalogs.size());
  for (Catalog& c : catalogs) list.push_back(&c);
  return list;
}

void FurnitureData::CacheAllFurnitures(std::vector<Catalog*> catalogArray) {
  catalogHaveSensors_ = false;
  for (Catalog* k : catalogArray) {
    if (!k) continue;
    for (SubCatalog& s : k->subCatatlogs) {
      for (Furniture& f : s.furnitures) {
        if (!f.legacyPathVersion) {
          f.catalogName = k->name;
          f.subCatalogName = s.name;
        }
        if (hashPos_.emplace(&f, hash_.size()).second) hash_.push_back(&f);
        if (f.type == FurnitureType::Sensor) catalogHaveSensors_ = true;
      }
    }
  }
}

void FurnitureData::InitFurniture() {
  const auto& groups = estimateGroups();
  for (Catalog& k : catalogs) {
    if (k.estimateGroup == EstimateModelGroup::None) {
      if (auto it = groups.find(k.name); it != groups.end()) k.estimateGroup = it->second;
    }
    for (SubCatalog& s : k.subCatatlogs) {
      if (s.factory.empty()) s.factory = k.factory;
      if (s.estimateGroup == EstimateModelGroup::None) s.estimateGroup = k.estimateGroup;
      s.rootCatalog = &k;
      for (Furniture& f : s.furnitures) {
        f.SetCatatlogAndSubcatalogId(k.id, s.id);
        f.SetCatatlogAndSubcatalogName(k.name, s.name);
        if (f.estimateGroup == EstimateModelGroup::None) f.estimateGroup = s.estimateGroup;
        f.visible = true;
        if (f.Factory().empty()) f.Factory(s.factory);
        CacheAdditionalParts(&f);
      }
    }
  }
}

void FurnitureData::InitElements() {
  if (dublicateElementsCatalogs) DuplicateElementsCatalog();
  std::unordered_map<std::string_view, Furniture*> ownerByName;
  ownerByName.reserve(hash_.size());
  for (Furniture* f : hash_) ownerByName.emplace(f->name, f);
  for (ElementCatalog& ec : elementsCatalog) {
    auto found = ownerByName.find(ec.name);
    Furniture* o = found == ownerByName.end() ? nullptr : found->second;
    for (FurnitureElement& m : ec.furnitureElements) {
      if (o) {
        const bool hasElementsName = !o->elementsCatalogName.empty();
        if (hasElementsName && o->legacyPathVersion) {
          m.subCatalogName = o->elementsCatalogName;
          m.rootObjectLegacy = o->elementsCatalogName;
          m.furnitureCalculator = o->furnitureCalculator;
          if (m.Factory().empty()) m.Factory(ec.factory);
        } else if (hasElementsName) {
          m.subCatalogName = o->subCatalogName;
          m.catalogName = o->catalogName;
          m.rootObject = o->elementsCatalogName;
          m.furnitureCalculator = o->furnitureCalculator;
          if (m.Factory().empty()) m.Factory(ec.factory);
        } else {
          if (o->legacyPathVersion) {
            m.subCatalogName = ec.name;
            m.rootObjectLegacy = o->name;
          } else {
            m.subCatalogName = o->subCatalogName;
            m.catalogName = o->catalogName;
            m.rootObject = o->name;
          }
          if (m.Factory().empty()) m.Factory(!ec.factory.empty() ? ec.factory : o->Factory());
        }
      } else {
        m.subCatalogName = ec.name;
        if (m.Factory().empty() && !ec.factory.empty()) m.Factory(ec.factory);
      }
      m.visible = ec.visible;
      if (o) {
        m.separateIconUrl = o->elementsSeparateIconUrl;
        m.ComplexParentObjectName(o->name);
      }
      hashElements_.push_back(&m);
      CacheAdditionalParts(&m);
    }
  }
}

void FurnitureData::InitSubcatalogs() {
  allSubcatalogs_.clear();
  for (Catalog& c : catalogs) {
    for (SubCatalog& s : c.subCatatlogs) allSubcatalogs_.push_back(&s);
  }
}

void FurnitureData::CombineAliasCatalogs() {
  catalogsWithAlias_.clear();
  combined_.clear();
  for (Catalog& k : catalogs) {
    if (k.aliasName.empty() || !k.visible) continue;
    CombinedAliasCatalog* alias = nullptr;
    for (auto& a : combined_) {
      if (a->name == k.aliasName) alias = a.get();
    }
    if (!alias) {
      combined_.push_back(std::make_unique<CombinedAliasCatalog>());
      alias = combined_.back().get();
      alias->name = k.aliasName;
    }
    alias->combinedCatalogs.push_back(&k);
    for (SubCatalog& s : k.subCatatlogs) alias->combinedSubCatalogs.push_back(&s);
  }
  if (combined_.empty()) return;
  for (Catalog& k : catalogs) {
    if (k.aliasName.empty()) catalogsWithAlias_.push_back(&k);
  }
  for (auto& a : combined_) catalogsWithAlias_.push_back(a.get());
}

void FurnitureData::DuplicateElementsCatalog() {
  std::unordered_map<std::string_view, int> users;
  for (const Furniture* f : hash_) {
    std::unordered_set<std::string_view> named(f->elementsCatalog.begin(), f->elementsCatalog.end());
    for (std::string_view n : named) ++users[n];
  }
  std::vector<ElementCatalog> copies;
  for (ElementCatalog& ec : elementsCatalog) {
    if (ec.Replica()) continue;
    auto it = users.find(ec.name);
    const int n = it == users.end() ? 0 : it->second;
    if (n == ec.UsedByFurnitureAmount()) continue;
    ec.UsedByFurnitureAmount(n);
    for (int i = 1; i < n; ++i) {
      copies.push_back(ec.Copy());
      copies.back().Replica(true);
    }
  }
  for (ElementCatalog& copy : copies) elementsCatalog.push_back(std::move(copy));
}

void FurnitureData::CacheAdditionalParts(Furniture* furniture) {
  if (!furniture || furniture->additionalParts.empty()) return;
  for (AditionalPartsGroup& group : furniture->additionalParts) {
    for (AdditionalParts& part : group.Parts()) {
      if (hashAdditionalPartsSet_.insert(&part).second) hashAdditionalParts_.push_back(&part);
    }
  }
}

std::string FurnitureData::ToJson() {
  RegistryFields fields(*this);
  return engine::JsonUtility::ToJson(fields);
}

bool FurnitureData::FromJson(const std::string& json) {
  nlohmann::json parsed = json.empty() ? nlohmann::json::object() : nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    engine::Log::Error("[FurnitureData] FromJson: the text is not a JSON object; the catalogs stay as they were");
    return false;
  }
  ClearHash();
  // Lists the text replaces are kept alive for the cached elements and parts that point into them.
  if (parsed.contains("catalogs")) retired_->catalogs.push_back(std::exchange(catalogs, {}));
  if (parsed.contains("elementsCatalog")) retired_->elements.push_back(std::exchange(elementsCatalog, {}));
  if (parsed.contains("cupboardElements")) retired_->cupboards.push_back(std::exchange(cupboardElements, {}));
  RegistryFields fields(*this);
  engine::JsonUtility::FromJsonOverwrite(json, fields);
  InitFurnitureData();
  return true;
}

void FurnitureData::SetRandomCategories() {
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<int> category(0, 11);
  for (SubCatalog* s : allSubcatalogs_) s->catalogCategory = static_cast<CatalogsCategories>(category(random));
}

void FurnitureData::MergeFromCompanyCatalog(const Catalogs::CompanyCatalog& asset) {
  RetireFurnitureCatalogs();
  for (const Catalogs::CompanyCatalog::CatalogsContainer* container : asset.Containers()) {
    Catalog catalog;
    catalog.name = container->name;
    for (const Catalogs::SubCatalog* subAsset : container->Catalogs()) {
      if (!subAsset) continue;
      SubCatalog sub;
      sub.name = subAsset->name;
      sub.icon_name = subAsset->iconName;
      sub.furnitures = subAsset->List();
      catalog.subCatatlogs.push_back(std::move(sub));
    }
    catalogs.push_back(std::move(catalog));
  }
  for (const Catalogs::ElementsCatalog* elementAsset : asset.elementsCatalog) {
    if (!elementAsset) continue;
    ElementCatalog ec;
    ec.name = elementAsset->name;
    ec.furnitureElements = elementAsset->FurnitureElement();
    elementsCatalog.push_back(std::move(ec));
  }
  for (const Catalogs::CupboardElements* cupboardAsset : asset.cupboardElements) {
    if (!cupboardAsset) continue;
    CupboardElements ce;
    ce.name = cupboardAsset->name;
    ce.cupboardElements = cupboardAsset->CupboardElement();
    cupboardElements.push_back(std::move(ce));
  }
}

void FurnitureData::LoadFromCompanyCatalog() {
  if (companyCatalog) MergeFromCompanyCatalog(*companyCatalog);
  CacheAllFurnitures(Catalogs());
  InvalidateLookups();
}

}  // namespace DuduverudIzeriv
