// The registry's creation, the merge of catalog files and the initialisation pass.
#include "catalog/model/registry/FurnitureData.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "catalog/model/CatalogReadLimits.h"
#include "catalog/model/assets/CompanyCatalog.h"
#include "catalog/model/registry/FurnitureDataDetail.h"
#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include <nlohmann/json.hpp>

namespace DuduverudIzeriv {

namespace {

// The registry's written fields, in declaration order.
struct RegistryFields : engine::JsonRecord {
  // Holds the registry by reference, so one field list serves both ToJson, which reads the
  // members, and FromJson, which overwrites them.
  explicit RegistryFields(FurnitureData& d) : data(d) {}
  FurnitureData& data;
  // The quoted keys are the text format, odd spellings included. EntriesOf and FromJson look up
  // "catalogs", "elementsCatalog" and "cupboardElements" by the same keys, so a change here must
  // be made there too.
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

// Items, modules and wardrobe elements of a registry's or a file's lists.
template <class Catalogs, class Elements, class Cupboards>
std::size_t ItemsOf(const Catalogs& catalogs, const Elements& elements, const Cupboards& cupboards) {
  // Counts the records but not the groups around them. One catalog with subcatalogs of 3 and 4
  // items plus an element catalog of 5 gives 12 here, while EntriesOf gives 16 for the same data:
  // 1 + 2 + 7 + 1 + 5.
  std::size_t n = 0;
  for (const Catalog& c : catalogs) {
    for (const SubCatalog& s : c.subCatatlogs) n += s.furnitures.size();
  }
  for (const ElementCatalog& ec : elements) n += ec.furnitureElements.size();
  for (const CupboardElements& ce : cupboards) n += ce.cupboardElements.size();
  return n;
}

// The catalogs, subcatalogs, items and elements a registry text holds (the entries of
// CatalogReadLimits), counted on the parsed text before anything is dropped or made.
std::size_t EntriesOf(const nlohmann::json& root) {
  // A missing key, a value that is not an array or a parent that is not an object gives null and
  // counts as nothing, so odd text does not throw here.
  const auto list = [](const nlohmann::json& object, const char* key) -> const nlohmann::json* {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it != object.end() && it->is_array() ? &*it : nullptr;
  };
  std::size_t n = 0;
  if (const nlohmann::json* catalogs = list(root, "catalogs")) {
    n += catalogs->size();
    for (const nlohmann::json& catalog : *catalogs)
      if (const nlohmann::json* subs = list(catalog, "subCatatlogs")) {
        n += subs->size();
        for (const nlohmann::json& sub : *subs)
          if (const nlohmann::json* items = list(sub, "furnitures")) n += items->size();
      }
  }
  for (const auto& [outer, inner] : {std::pair{"elementsCatalog", "furnitureElements"},
                                     std::pair{"cupboardElements", "cupboardElements"}})
    if (const nlohmann::json* groups = list(root, outer)) {
      n += groups->size();
      for (const nlohmann::json& group : *groups)
        if (const nlohmann::json* elements = list(group, inner)) n += elements->size();
    }
  return n;
}

}  // namespace

FurnitureData::FurnitureData() : lookups_(std::make_unique<LookupIndex>()) {}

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

// Keyed by the exact catalog name: InitCatalogLevel looks a catalog up here when it has no group
// of its own, and a name not listed leaves the group at None.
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

// The order matters: the lists are settled first, from the stored ones, the company catalog and
// the element assets, and only then does InitFurnitureData build caches that point into them.
void FurnitureData::OnCreate() {
  makeAllFurnitureCustomSize = false;
  testTexturesCatalogs = false;
  // A second registry removes itself before it touches any list, so the first one keeps its data.
  if (FurnitureData* existing = instance.Get(); existing && existing != this) {
    engine::Object::DestroyImmediate(this);
    return;
  }
  Singleton::OnCreate();
  if (!texturesExelLoader) {
    texturesExelLoader = GetSceneObject().GetComponent<TexturesExelLoader>();
    if (!texturesExelLoader) texturesExelLoader = GetSceneObject().AddComponent<TexturesExelLoader>();
  }
  if (!mergeWithDefaultCatalog) DropLists(true, true, true);
  if (companyCatalog) MergeFromCompanyCatalog(*companyCatalog);
  // Comes after the company catalog, whose merge empties elementsCatalog, and before the pass that
  // binds element catalogs to items.
  InieElementsCatalog();
  InitFurnitureData();
  if (!useDefaultTexture) ClearTextures();
}

// Appends copies without comparing names with the element catalogs already there. The asset's name
// matters later: InitElements binds the catalog to the item of that name.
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

void FurnitureData::DropLists(bool furnitureCatalogs, bool elementCatalogs, bool cupboardLists) {
  // Every cache below may point into a dropped list; what stays is cached again by the next pass.
  ClearHash();
  // With these emptied and the counts below gone, the next merge takes the remaining items and
  // element catalogs as not yet initialised and goes through them again.
  hashElements_.clear();
  elementCatalogsInitialised_ = 0;
  subcatalogStates_.clear();
  hashAdditionalParts_.clear();
  hashAdditionalPartsSet_.clear();
  allSubcatalogs_.clear();
  catalogsWithAlias_.clear();
  combined_.clear();
  if (furnitureCatalogs) {
    catalogs.clear();
    // The element catalogs may outlive the items here, so their link to a using item is cut before
    // it dangles.
    for (ElementCatalog& ec : elementsCatalog) ec.UsedByFurniture(nullptr);
  }
  if (elementCatalogs) elementsCatalog.clear();
  if (cupboardLists) cupboardElements.clear();
  InvalidateLookups();
}

std::size_t FurnitureData::ItemCount() const { return ItemsOf(catalogs, elementsCatalog, cupboardElements); }

// hashPos_ and ownerByName_ hold positions in hash_, so the three are emptied together with the
// count of indexed names.
void FurnitureData::ClearHash() {
  hash_.clear();
  hashPos_.Clear();
  ownerByName_.Clear();
  ownersIndexed_ = 0;
}

namespace {

// How many entries ahead a run of index inserts asks the cache for its slot.
constexpr std::size_t kPrefetchAhead = 8;

// Asks the cache for the parts of an item record its initialisation reads and writes.
void PrefetchInitialised(const Furniture& f) {
  // The second argument 1 announces a write. These are hints for speed and do not change any
  // result.
  __builtin_prefetch(&f.legacyPathVersion, 1);
  __builtin_prefetch(&f.catalogName, 1);
  __builtin_prefetch(&f.type, 1);
  __builtin_prefetch(&f.SavedCatalogName(), 1);
  __builtin_prefetch(&f.Factory(), 1);
  __builtin_prefetch(&f.estimateGroup, 1);
  __builtin_prefetch(&f.additionalParts, 1);
}

// The levels a catalog gives its subcatalogs, and a subcatalog its items, before they initialise.
void InitCatalogLevel(Catalog& k) {
  // A group that came with the catalog wins. Otherwise the name decides: "Декор" gives Decors.
  if (k.estimateGroup != EstimateModelGroup::None) return;
  const auto& groups = FurnitureData::estimateGroups();
  if (auto it = groups.find(k.name); it != groups.end()) k.estimateGroup = it->second;
}

// Runs after InitCatalogLevel, so a group found by the catalog's name passes on. For "Светильники"
// the catalog gets Electrics, the subcatalog takes it here, and InitItem hands it to items that
// have none.
void InitSubcatalogLevel(Catalog& k, SubCatalog& s) {
  if (s.factory.empty()) s.factory = k.factory;
  if (s.estimateGroup == EstimateModelGroup::None) s.estimateGroup = k.estimateGroup;
  s.rootCatalog = &k;
}

// The name of the item at a position of a list, null past its end.
auto NameInHash(const std::vector<Furniture*>& hash) {
  // The reader keeps a reference to the list, so it sees the current contents and must not outlive
  // the list.
  return [&hash](std::size_t i) { return i < hash.size() ? &hash[i]->name : nullptr; };
}
auto NameInList(const engine::StableVector<Furniture>& items) {
  return [&items](std::size_t i) { return i < items.size() ? &items[i].name : nullptr; };
}

}  // namespace

void FurnitureData::AddToHash(Furniture* furniture) {
  // The position stored is the one the item is about to take: with two items cached, the next gets
  // 2. An item already cached is refused, which lets passes overlap without listing it twice.
  if (!hashPos_.Insert(furniture, hash_.size())) return;
  hash_.push_back(furniture);
}

// Finds the cached item with this name, bringing the name index up to date first. With 100 names
// indexed and 130 items cached, only the last 30 are added. Null when no item has the name.
Furniture* FurnitureData::OwnerNamed(std::string_view name) {
  // The cache became shorter than the index, so the stored positions can no longer be relied on
  // and indexing starts over.
  if (ownersIndexed_ > hash_.size()) {
    ownerByName_.Clear();
    ownersIndexed_ = 0;
  }
  if (ownersIndexed_ < hash_.size()) {
    ownerByName_.Reserve(hash_.size());
    for (; ownersIndexed_ < hash_.size(); ++ownersIndexed_)
      ownerByName_.Insert(hash_[ownersIndexed_]->name, ownersIndexed_, NameInHash(hash_));
  }
  const std::size_t at = ownerByName_.Find(name, NameInHash(hash_));
  return at == detail::NamePositions::npos ? nullptr : hash_[at];
}

FurnitureData::SubcatalogState& FurnitureData::StateOf(SubCatalog& sub) {
  // States are kept by the subcatalog's address, which is why DropLists throws them away together
  // with the lists.
  SubcatalogState& state = subcatalogStates_[&sub];
  // The size is the one sign of change checked: with 40 names indexed and 42 items the index is
  // rebuilt from all 42, but a rename that keeps the size goes unnoticed.
  if (state.named != sub.furnitures.size()) {
    state.names.Clear();
    state.names.Reserve(sub.furnitures.size());
    for (std::size_t i = 0; i < sub.furnitures.size(); ++i)
      state.names.Insert(sub.furnitures[i].name, i, NameInList(sub.furnitures));
    state.named = sub.furnitures.size();
  }
  return state;
}

void FurnitureData::ClearFurnitureCatalogs() {
  DropLists(true, true, true);
  // Lets the next MergeFromJsonData add to what is here by then instead of dropping the lists once
  // more.
  mergeWithDefaultCatalog = true;
}

void FurnitureData::ReplaceCatalogs(engine::StableVector<Catalog> newCatalogs,
                                    engine::StableVector<ElementCatalog> newElements) {
  // The wardrobe elements stay. No initialisation follows here, so the caches remain empty until a
  // later pass or merge fills them.
  DropLists(true, true, false);
  catalogs = std::move(newCatalogs);
  elementsCatalog = std::move(newElements);
  InvalidateLookups();
}

void FurnitureData::DropCaches() { DropLists(false, false, false); }

// Adds one catalog file to the registry. Catalogs and subcatalogs are matched by name, records
// whose name is already in the subcatalog are left out, and InitMerged then initialises what was
// added.
void FurnitureData::MergeFromJsonData(FurnitureDataJson data) {
  const std::size_t incoming = ItemsOf(data.catalogs, data.elementsCatalog, data.cupboardElements);
  // Lists that are about to be dropped take up no room, so they count as 0.
  const std::size_t kept = mergeWithDefaultCatalog ? ItemCount() : 0;
  // Subtracting from the limit avoids an overflow in the sum, and the min keeps the difference
  // from going below zero. With a limit of 100 and 90 kept, 11 incoming items are refused and 10
  // pass; with 120 kept there is room for none. The test comes before any change, so a refused
  // file leaves the registry as it was.
  if (incoming > maxItems_ - std::min(kept, maxItems_)) {
    engine::Log::Error("[FurnitureData] the catalog file \"" + data.catalogName + "\" is not merged: with its " +
                       std::to_string(incoming) + " items the catalogs would hold more than " +
                       std::to_string(maxItems_));
    return;
  }
  // Happens for the first file only: the flag is then true, so later files add to this one.
  if (!mergeWithDefaultCatalog) {
    DropLists(true, true, true);
    mergeWithDefaultCatalog = true;
  }
  InvalidateLookups();
  // Taken after the drop. Items cached from here on get positions of at least this value, which is
  // how InitMerged recognises owners that came with this file.
  const std::size_t hashBefore = hash_.size();

  std::unordered_map<std::string, std::size_t> catalogByName;
  // Positions, not pointers, are stored; of two catalogs with one name the first is the merge
  // target.
  for (std::size_t i = 0; i < catalogs.size(); ++i) catalogByName.emplace(catalogs[i].name, i);
  // Kept by the thread between merges, so a run of files does not free and make it each time.
  thread_local std::vector<std::uint64_t> nameHashes;

  // The file's factory name, which every item it adds to a subcatalog read before shares.
  const InternedName factory(data.catalogName);
  for (Catalog& incoming : data.catalogs) {
    if (incoming.factory.empty()) incoming.factory = data.catalogName;
    incoming.ConfigId(data.id);
    auto found = catalogByName.find(incoming.name);
    if (found == catalogByName.end()) {
      // The size is read before the append and so is the position the catalog will take. A later
      // catalog of the same name in this file merges into it.
      catalogByName.emplace(incoming.name, catalogs.size());
      AppendCatalog(std::move(incoming));
      continue;
    }
    for (SubCatalog& sub : incoming.subCatatlogs) {
      Catalog& existing = catalogs[found->second];
      SubCatalog* target = existing.GetSubcatalogByName(sub.name);
      if (!target) {
        // A new subcatalog moves in whole, without a check of its item names. Its rootCatalog and
        // missing levels are set in InitMerged.
        existing.subCatatlogs.push_back(std::move(sub));
        continue;
      }
      // The subcatalog's names are kept from the merges before, so this costs what the file adds.
      // Each record moves over in its own allocation.
      SubcatalogState& state = StateOf(*target);
      std::vector<std::unique_ptr<Furniture>> items = sub.furnitures.release();
      state.names.Reserve(target->furnitures.size() + items.size());
      // The names are hashed in one pass, and each insert has its slot asked for a few items ahead.
      nameHashes.resize(items.size());
      for (std::size_t i = 0; i < items.size(); ++i) {
        // The record a few items ahead, and the text of the name of the one before it.
        if (i + 2 * kPrefetchAhead < items.size()) __builtin_prefetch(items[i + 2 * kPrefetchAhead].get());
        // Item 20 shows the steps: its record is asked for at i = 4, its name text at i = 12, and
        // it is hashed at i = 20. Reading the name's address needs the record, hence the longer
        // lead for the record.
        if (i + kPrefetchAhead < items.size()) __builtin_prefetch(items[i + kPrefetchAhead]->name.data());
        nameHashes[i] = detail::NamePositions::Hash(items[i]->name);
      }
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (i + kPrefetchAhead < items.size()) state.names.Prefetch(nameHashes[i + kPrefetchAhead]);
        std::unique_ptr<Furniture>& item = items[i];
        // The earlier record of the name stays; a new name is kept at the position it joins.
        const std::size_t at = target->furnitures.size();
        // Insert answers with the position that holds the name. With A, B, C present, an incoming
        // B gives 1, not 3, and is dropped; D gives 3 and is adopted there. A second D in the file
        // then gives 3, not 4, and is dropped too.
        if (state.names.Insert(nameHashes[i], item->name, at, NameInList(target->furnitures)) != at) continue;
        // Replaces whatever factory the record carried, and has to be done before the record is
        // moved away.
        item->Factory(factory);
        target->furnitures.adopt(std::move(item));
      }
      // Tells StateOf that the index matches the list; without it the next merge would rebuild the
      // names from scratch.
      state.named = target->furnitures.size();
    }
  }

  std::unordered_set<std::string> elementNames;
  for (const ElementCatalog& ec : elementsCatalog) elementNames.insert(ec.name);
  for (ElementCatalog& ec : data.elementsCatalog) {
    // The insert succeeds for a new name only, so the earlier element catalog stays, also when the
    // file itself repeats a name.
    if (elementNames.insert(ec.name).second) elementsCatalog.push_back(std::move(ec));
  }
  std::unordered_set<std::string> cupboardNames;
  for (const CupboardElements& ce : cupboardElements) cupboardNames.insert(ce.name);
  for (CupboardElements& ce : data.cupboardElements) {
    if (cupboardNames.insert(ce.name).second) cupboardElements.push_back(std::move(ce));
  }
  // The change log is replaced by this file's, while the default parts below are added to those of
  // earlier files without a name check.
  catalogsNamesChangeLog = std::move(data.catalogsNamesChangeLog);
  for (AditionalPartsGroup& group : data.defaultAdditionalParts) defaultAdditionalParts.push_back(std::move(group));
  InitMerged(hashBefore);
}

Catalog& FurnitureData::AppendCatalog(Catalog catalog) {
  Catalog& added = catalogs.emplace_back(std::move(catalog));
  // The back pointers are set after the move, since they must point at the catalog in its final
  // place.
  for (SubCatalog& sub : added.subCatatlogs) sub.rootCatalog = &added;
  InvalidateLookups();
  return added;
}

// CacheAllFurnitures comes first because InitElements finds owners through the flat cache.
// InitFurniture comes before InitElements because elements can take the owner's factory, which may
// be filled in there.
void FurnitureData::InitFurnitureData() {
  CacheAllFurnitures(Catalogs());
  InitTextures();
  InitFurniture();
  InitElements();
  InitSubcatalogs();
  CombineAliasCatalogs();
  InvalidateLookups();
}

void FurnitureData::InitMerged(std::size_t hashBefore) {
  // One pass over the items the merge added, each done while it is at hand: named after its place
  // and initialised as InitFurniture does, the catalogs and subcatalogs getting their levels first.
  // They join the flat cache afterwards in the order of the tree, as a full pass would add them.
  thread_local std::vector<Furniture*> added;  // kept by the thread between merges
  added.clear();
  for (Catalog& k : catalogs) {
    InitCatalogLevel(k);
    for (SubCatalog& s : k.subCatatlogs) {
      InitSubcatalogLevel(k, s);
      SubcatalogState& state = subcatalogStates_[&s];
      if (state.initialised > s.furnitures.size()) state.initialised = 0;  // shrank elsewhere: all again
      // The names every item of the subcatalog shares, looked up once.
      const SharedNames names(k, s);
      // With 50 items initialised and 3 added, only positions 50 to 52 are visited.
      for (std::size_t i = state.initialised; i < s.furnitures.size(); ++i) {
        if (i + kPrefetchAhead < s.furnitures.size()) PrefetchInitialised(s.furnitures[i + kPrefetchAhead]);
        Furniture& f = s.furnitures[i];
        // Records with legacyPathVersion keep the names they came with at this step.
        if (!f.legacyPathVersion) {
          f.catalogName = names.catalog;
          f.subCatalogName = names.subcatalog;
        }
        added.push_back(&f);
        if (f.type == FurnitureType::Sensor) catalogHaveSensors_ = true;
        InitItem(s, f, names);
      }
      state.initialised = s.furnitures.size();
    }
  }
  // Each insert has its slot asked for a few items ahead; the index is sized first, so its slots
  // stay where they were asked for.
  if (hash_.capacity() < hash_.size() + added.size()) hash_.reserve(std::max(hash_.size() + added.size(), 2 * hash_.capacity()));
  hashPos_.Reserve(hashPos_.Size() + added.size());
  for (std::size_t i = 0; i < added.size(); ++i) {
    if (i + kPrefetchAhead < added.size()) hashPos_.Prefetch(added[i + kPrefetchAhead]);
    // Items initialised again after a shrink may be cached already; AddToHash ignores those.
    AddToHash(added[i]);
  }
  // Leaves the memory for the next merge but no pointers to items that may be gone by then.
  added.clear();
  InitTextures();
  // Duplication depends on how many items use an element catalog, which the merge may have
  // changed, and a shortened list makes the count useless. Both call for the full pass.
  if (dublicateElementsCatalogs || elementCatalogsInitialised_ > elementsCatalog.size()) {
    InitElements();
  } else {
    // An element catalog read before is bound now if its item of the same name came with this file.
    for (std::size_t i = 0; i < elementsCatalog.size(); ++i) {
      ElementCatalog& ec = elementsCatalog[i];
      Furniture* owner = OwnerNamed(ec.name);
      if (i >= elementCatalogsInitialised_) {
        // A new element catalog is initialised even without an owner, and its elements join the
        // flat list.
        InitElementCatalog(ec, owner, true);
      } else if (owner) {
        const std::size_t* pos = hashPos_.Find(owner);
        // With hashBefore 200, an owner at 215 came with this file and its element catalog is
        // bound; one at 120 was there before and is left alone. The false keeps elements that are
        // already in hashElements_ from being listed twice.
        if (pos && *pos >= hashBefore) InitElementCatalog(ec, owner, false);
      }
    }
    elementCatalogsInitialised_ = elementsCatalog.size();
  }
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

// Null catalogs are skipped. The flat cache is not emptied first, so items cached earlier keep
// their positions.
void FurnitureData::CacheAllFurnitures(std::vector<Catalog*> catalogArray) {
  catalogHaveSensors_ = false;
  for (Catalog* k : catalogArray) {
    if (!k) continue;
    for (SubCatalog& s : k->subCatatlogs) {
      // Made once per subcatalog and shared by its items, instead of once for each item.
      const InternedName catalogName(k->name), subcatalogName(s.name);
      for (Furniture& f : s.furnitures) {
        if (!f.legacyPathVersion) {
          f.catalogName = catalogName;
          f.subCatalogName = subcatalogName;
        }
        AddToHash(&f);
        if (f.type == FurnitureType::Sensor) catalogHaveSensors_ = true;
      }
    }
  }
}

void FurnitureData::InitFurniture(bool addedOnly) {
  for (Catalog& k : catalogs) {
    InitCatalogLevel(k);
    for (SubCatalog& s : k.subCatatlogs) {
      InitSubcatalogLevel(k, s);
      SubcatalogState& state = subcatalogStates_[&s];
      const SharedNames names(k, s);
      // With 10 initialised and 12 items, addedOnly visits 10 and 11; otherwise the loop starts at
      // 0. The names are built after InitSubcatalogLevel because they include the factory it may
      // have filled in.
      for (std::size_t i = addedOnly ? state.initialised : 0; i < s.furnitures.size(); ++i) InitItem(s, s.furnitures[i], names);
      state.initialised = s.furnitures.size();
    }
  }
}

FurnitureData::SharedNames::SharedNames(const Catalog& k, const SubCatalog& s)
    : catalog(k.name), subcatalog(s.name), factory(s.factory), catalogId(k.id), subcatalogId(s.id) {}

// Ids, names and visibility are set on each pass, whatever the record held. The estimate group and
// factory are filled only when missing, so a record's own values win.
void FurnitureData::InitItem(SubCatalog& s, Furniture& f, const SharedNames& names) {
  f.SetCatatlogAndSubcatalogId(names.catalogId, names.subcatalogId);
  f.SetCatatlogAndSubcatalogName(names.catalog, names.subcatalog);
  if (f.estimateGroup == EstimateModelGroup::None) f.estimateGroup = s.estimateGroup;
  f.visible = true;
  if (f.Factory().empty()) f.Factory(names.factory);
  CacheAdditionalParts(&f);
}

void FurnitureData::InitElements() {
  // Has to run first: the copies are appended to elementsCatalog and need the initialisation below
  // like the rest.
  if (dublicateElementsCatalogs) DuplicateElementsCatalog();
  ownerByName_.Clear();  // made again from the items as they are now
  ownersIndexed_ = 0;
  // InitElementCatalog appends without looking for duplicates, so a full pass must start from an
  // empty list.
  hashElements_.clear();
  for (ElementCatalog& ec : elementsCatalog) InitElementCatalog(ec, OwnerNamed(ec.name), true);
  elementCatalogsInitialised_ = elementsCatalog.size();
}

// Gives the elements their place in the catalog tree, taken from the owner `o`, or from the
// element catalog itself when `o` is null. It may run again for the same elements once their owner
// arrives; a factory already set then stays.
void FurnitureData::InitElementCatalog(ElementCatalog& ec, Furniture* o, bool cache) {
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
        // The owner's elementsCatalogName becomes the root here. For an item "Sofa" with
        // elementsCatalogName "SofaParts" the root is "SofaParts"; with that field empty, the last
        // case uses "Sofa".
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
        // The element's own factory comes first, then the element catalog's, then the owner's.
        // This is the one case that falls back to the owner.
        if (m.Factory().empty()) m.Factory(!ec.factory.empty() ? ec.factory : o->Factory());
      }
    } else {
      // Without an owner the elements are filed under the element catalog's name.
      m.subCatalogName = ec.name;
      if (m.Factory().empty() && !ec.factory.empty()) m.Factory(ec.factory);
    }
    m.visible = ec.visible;
    if (o) {
      m.separateIconUrl = o->elementsSeparateIconUrl;
      m.ComplexParentObjectName(o->name);
    }
    if (cache) hashElements_.push_back(&m);
    CacheAdditionalParts(&m);
  }
}

void FurnitureData::InitSubcatalogs() {
  allSubcatalogs_.clear();
  for (Catalog& c : catalogs) {
    for (SubCatalog& s : c.subCatatlogs) allSubcatalogs_.push_back(&s);
  }
}

void FurnitureData::CombineAliasCatalogs() {
  // Cleared before combined_, because it holds pointers to the objects combined_ owns.
  catalogsWithAlias_.clear();
  combined_.clear();
  for (Catalog& k : catalogs) {
    // A hidden catalog with an alias ends up in neither list, since the loop further down takes
    // just those without an alias.
    if (k.aliasName.empty() || !k.visible) continue;
    CombinedAliasCatalog* alias = nullptr;
    for (auto& a : combined_) {
      if (a->name == k.aliasName) alias = a.get();
    }
    if (!alias) {
      // Allocated separately so that the pointers to it stay good while combined_ grows.
      combined_.push_back(std::make_unique<CombinedAliasCatalog>());
      alias = combined_.back().get();
      alias->name = k.aliasName;
    }
    alias->combinedCatalogs.push_back(&k);
    for (SubCatalog& s : k.subCatatlogs) alias->combinedSubCatalogs.push_back(&s);
  }
  // No alias in use leaves catalogsWithAlias_ empty, so an empty list does not mean there are no
  // catalogs.
  if (combined_.empty()) return;
  for (Catalog& k : catalogs) {
    if (k.aliasName.empty()) catalogsWithAlias_.push_back(&k);
  }
  // The combined ones go last: with A and C under alias X and B without one, the list is B, X.
  for (auto& a : combined_) catalogsWithAlias_.push_back(a.get());
}

void FurnitureData::DuplicateElementsCatalog() {
  std::unordered_map<std::string_view, int> users;
  for (const Furniture* f : hash_) {
    // A set, so an item that names the same element catalog twice counts as one user.
    std::unordered_set<std::string_view> named(f->elementsCatalog.begin(), f->elementsCatalog.end());
    for (std::string_view n : named) ++users[n];
  }
  std::vector<ElementCatalog> copies;
  for (ElementCatalog& ec : elementsCatalog) {
    if (ec.Replica()) continue;
    auto it = users.find(ec.name);
    const int n = it == users.end() ? 0 : it->second;
    // The count is the one already recorded, so a repeated pass with the same items makes no
    // further copies.
    if (n == ec.UsedByFurnitureAmount()) continue;
    ec.UsedByFurnitureAmount(n);
    // Starts at 1 because the original serves one user: 3 users give 2 copies, and 1 or 0 users
    // give none.
    for (int i = 1; i < n; ++i) {
      copies.push_back(ec.Copy());
      copies.back().Replica(true);
    }
  }
  // Added after the loop, as growing elementsCatalog while walking it would disturb the walk.
  for (ElementCatalog& copy : copies) elementsCatalog.push_back(std::move(copy));
}

void FurnitureData::CacheAdditionalParts(Furniture* furniture) {
  if (!furniture || furniture->additionalParts.empty()) return;
  for (AditionalPartsGroup& group : furniture->additionalParts) {
    for (AdditionalParts& part : group.Parts()) {
      // The set stops a part from being listed twice when its owner is initialised again; the
      // vector keeps the order of first sight.
      if (hashAdditionalPartsSet_.insert(&part).second) hashAdditionalParts_.push_back(&part);
    }
  }
}

std::string FurnitureData::ToJson() {
  RegistryFields fields(*this);
  return engine::JsonUtility::ToJson(fields);
}

bool FurnitureData::FromJson(const std::string& json) {
  // The general reader refuses text nested too deeply, as the record reader below does.
  nlohmann::json parsed = nlohmann::json::object();
  // Text of length zero skips the parser and counts as an object without keys, while text of
  // nothing but blanks is refused.
  const bool blank = json.find_first_not_of(" \t\r\n") == std::string::npos;
  if ((!json.empty() && (blank || !engine::TryJsonParse(json, parsed))) || !parsed.is_object()) {
    engine::Log::Error("[FurnitureData] FromJson: the text is not a JSON object; the catalogs stay as they were");
    return false;
  }
  if (const std::size_t entries = EntriesOf(parsed); entries > CatalogReadLimits::kMaxEntries) {
    engine::Log::Error("[FurnitureData] FromJson: the text holds " + std::to_string(entries) + " entries, more than " +
                       std::to_string(CatalogReadLimits::kMaxEntries) + "; the catalogs stay as they were");
    return false;
  }
  // Done once the text has passed both checks, and before the overwrite, so that no cache points
  // at records being replaced. A list whose key is absent stays: text with just "elementsCatalog"
  // keeps the catalogs and wardrobe elements.
  DropLists(parsed.contains("catalogs"), parsed.contains("elementsCatalog"), parsed.contains("cupboardElements"));
  RegistryFields fields(*this);
  engine::JsonUtility::FromJsonOverwrite(json, fields);
  // A full pass, since the drop above emptied the caches for the lists that stayed as well.
  InitFurnitureData();
  return true;
}

// Works on the flat subcatalog list, so it has no effect before InitSubcatalogs has filled it.
void FurnitureData::SetRandomCategories() {
  static std::mt19937 random{std::random_device{}()};
  // Both ends are included, giving 12 values; the cast below takes the number as it is, so the
  // range has to fit CatalogsCategories.
  std::uniform_int_distribution<int> category(0, 11);
  for (SubCatalog* s : allSubcatalogs_) s->catalogCategory = static_cast<CatalogsCategories>(category(random));
}

// Replaces the lists instead of adding to them, and copies the records so that the assets keep
// their own. Nothing is initialised or cached here; that is left to the caller.
void FurnitureData::MergeFromCompanyCatalog(const Catalogs::CompanyCatalog& asset) {
  DropLists(true, true, true);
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
  // Fills the flat cache and the item names only; levels, elements and aliases are not set here.
  // Without a company catalog the present lists are gone through again, and items already cached
  // are not added twice.
  CacheAllFurnitures(Catalogs());
  InvalidateLookups();
}

}  // namespace DuduverudIzeriv
