#pragma once
// FurnitureData: the catalog registry, one scene component holding every furniture catalog,
// element catalog, wardrobe element list and texture catalog, with the flat caches of items,
// elements and additional parts. Lifecycle: OnCreate takes in the built-in catalogs.
// Catalog, subcatalog, item and element records never move: a merge adds to the lists in place,
// so a record found before a merge is still valid after it. Dropping the lists (a first merge
// that replaces the built-in catalogs, ClearFurnitureCatalogs, FromJson) ends their records and
// empties the caches that point into them.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/Catalog.h"
#include "catalog/model/CatalogReadLimits.h"
#include "catalog/model/CatalogTexture.h"
#include "catalog/model/CatalogsNamesChangeLog.h"
#include "catalog/model/ConditionAdditionalParts.h"
#include "catalog/model/ElementCatalog.h"
#include "catalog/model/FurnitureExportData.h"
#include "catalog/model/NetSensorInfo.h"
#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/registry/FurnitureDataIndex.h"
#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/StableVector.h"
#include "prices/model/RoomRepair.h"
#include "prices/model/TexturesExelLoader.h"

namespace DuduverudIzeriv {

namespace Catalogs {
class CompanyCatalog;
class ElementsCatalog;
class TexturesCatalog;
}  // namespace Catalogs

class FilterParam;
class IPlacedFurniture;
class IActivator;
struct GroupObjectJson;

class FurnitureData : public Singleton<FurnitureData> {
 public:
  // The record a textures text is read into.
  struct TexturesData {
    std::vector<CatalogTexture> textures;
  };
  struct TD {
    std::string name;
  };

  // Largest number of items, modules and wardrobe elements the registry holds (a catalog file is
  // bounded when it is read, see CatalogReadLimits).
  static constexpr std::size_t kMaxItems = CatalogReadLimits::kMaxEntries;

  FurnitureData();
  ~FurnitureData() override;

  /* Set up on the scene object. */
  std::string catalogName;
  engine::StableVector<Catalog> catalogs;
  engine::StableVector<ElementCatalog> elementsCatalog;
  engine::StableVector<CupboardElements> cupboardElements;
  std::vector<AditionalPartsGroup> additionalPartsGroups;
  CatalogsNamesChangeLog catalogsNamesChangeLog;
  std::vector<CatalogTexture> textures;
  const Catalogs::CompanyCatalog* companyCatalog = nullptr;
  std::vector<const Catalogs::ElementsCatalog*> elementsCatalogsCongfis;
  const Catalogs::TexturesCatalog* texturesCatalog = nullptr;
  std::vector<AditionalPartsGroup> defaultAdditionalParts;
  std::vector<AditionalPartsGroup> additionalParts;
  bool mergeWithDefaultCatalog = false;
  bool dublicateElementsCatalogs = false;
  bool useDefaultTexture = false;
  bool makeAllFurnitureCustomSize = false;
  bool testTexturesCatalogs = false;
  bool testFurnituresGroups = false;
  bool testElementsGroups = false;
  std::vector<DuduverudIzeriv::CopyAdditionalParts> copyAdditionalParts;
  // The texture-list loader on the registry's own object (made with the registry).
  TexturesExelLoader* texturesExelLoader = nullptr;

  /* Application-wide values. */
  static inline std::string defaultCurrnecy = "руб.";
  static inline std::string BuildVersion = "1.0.1.207";
  static inline engine::Event<> onVersionUpdated;
  static inline std::string catalogGroupsName = "Группы";
  static inline bool estimateAll = false;
  static const std::vector<std::pair<RoomRepairType, std::string>>& repairsNames();
  static const std::unordered_map<std::string, EstimateModelGroup>& estimateGroups();
  static const std::vector<std::pair<FurnitureExportDataType, std::string>>& estimateGroupsNames();

  engine::Event<> onCatalogFiltered;

  /* Creation, merge and the initialisation pass. */
  // Merges one catalog file; its records are moved into the registry. A file that would take the
  // registry past kMaxItems is refused with an error and changes nothing.
  void MergeFromJsonData(FurnitureDataJson data);
  // Items, modules and wardrobe elements held now, and the most a merge may make them.
  std::size_t ItemCount() const;
  std::size_t MaxItems() const { return maxItems_; }
  void MaxItems(std::size_t value) { maxItems_ = value; }
  void InitFurnitureData();
  void CacheAllFurnitures(std::vector<Catalog*> catalogArray);
  // Catalog and subcatalog defaults, then every item, or only the items added since the last pass.
  void InitFurniture(bool addedOnly = false);
  void InitElements();
  void InitSubcatalogs();
  void CombineAliasCatalogs();
  void DuplicateElementsCatalog();
  void CacheAdditionalParts(Furniture* furniture);
  void InieElementsCatalog();
  void ClearFurnitureCatalogs();
  // Puts these catalogs and element catalogs in place of the registry's (wardrobe lists stay),
  // dropping the old records and every cache that points into them.
  void ReplaceCatalogs(engine::StableVector<Catalog> newCatalogs, engine::StableVector<ElementCatalog> newElements);
  // Empties every cache that points into the lists, after an edit that moved or removed records
  // (the next initialisation pass caches them again).
  void DropCaches();
  std::string ToJson();
  // False with the error logged, nothing changed, when the text does not parse.
  bool FromJson(const std::string& json);
  void SetRandomCategories();

  std::vector<Catalog*> Catalogs();
  const std::vector<Furniture*>& Hash() const { return hash_; }
  const std::vector<FurnitureElement*>& HashElements() const { return hashElements_; }
  const std::vector<AdditionalParts*>& HashAdditionalParts() const { return hashAdditionalParts_; }
  std::vector<SubCatalog*>& AllSubcatalogs() { return allSubcatalogs_; }
  void AllSubcatalogs(std::vector<SubCatalog*> value) { allSubcatalogs_ = std::move(value); }
  bool CatalogHaveSensors() const { return catalogHaveSensors_; }
  void CatalogHaveSensors(bool value) { catalogHaveSensors_ = value; }
  // The catalogs combined by alias, in the order their alias was first met.
  const std::vector<std::unique_ptr<CombinedAliasCatalog>>& combinedCatalogs() const { return combined_; }
  const std::vector<Catalog*>& catalogsWithAlias() const { return catalogsWithAlias_; }

  /* Texture catalogs. */
  void MergeFromTexturesJson(std::vector<CatalogTexture> catalogList, bool merge);
  void MergeFromTexturesJson(CatalogTexture catalog);
  void InitTextures();
  void ClearTextures() { textures.clear(); }
  void MergeTexturesCatalog(std::vector<CatalogTexture> catalogList);
  // False with the error logged, nothing changed, when the text does not parse.
  bool TexturesFromJson(const std::string& json);
  std::string TexturesToJson() const;
  void LoadFromTexturesCatalog();
  void MergeFromTexturesCatalog(const Catalogs::TexturesCatalog& asset);
  CatalogTexture& CreateTextureCatalog(const std::string& name);
  CatalogTexture* GetTextureCatalog(const std::string& name);
  SubcatalogTexture* CreateTextureSubcatalog(const std::string& subcatalogName, CatalogTexture* catalogTexture);
  SubcatalogTexture* GetTextureSubcatalog(const std::string& subcatalogName, CatalogTexture* catalogTexture);
  // Does nothing: the texture catalog comes from the catalog assets and the server (above), and no
  // spreadsheet of textures is delivered to read.
  void LoadTexturesFromXls() {}

  /* Built-in assets. */
  void MergeFromCompanyCatalog(const Catalogs::CompanyCatalog& asset);
  void LoadFromCompanyCatalog();

  /* Build version, sensors and authoring commands. */
  static void SetVersion(const std::string& version);
  void MergeServerSensorsResponse(const std::vector<std::pair<std::string, NetSensorInfo>>& dictionary);
  void FillAdditionalPartsCatalog();
  void MakeAllElementsCustomSize();
  void CopyAdditionalParts();
  void TestCatalogsChangeHistory();
  void TestDictionary();

  /* Lookups. */
  Furniture* GetFurnitureByFullName(const std::string& fullName);
  Furniture* GetFurnitureByFullName(const std::string& fullName, const std::string& name);
  Furniture* GetFurniture(const std::string& fullID);
  Furniture* GetFurniture(int catalogId, int subcatalogId, int furnitureId);
  Furniture* GetFurniture(const std::string& catalogName, const std::string& subcatalogName, int furnitureId);
  Furniture* GetFurniture(const std::string& catalogName, const std::string& subcatalogName,
                          const std::string& furnitureName);
  Furniture* GetFurnitureWithName(const std::string& catalogName, const std::string& subcatalogName,
                                  const std::string& furnitureName);
  Furniture* GetFurnitureByBdId(int id);
  Furniture* GetElement(const std::string& subcatalog, int id);
  Furniture* GetElementByName(const std::string& subcatalog, const std::string& name);
  Furniture* GetElementByName(const Furniture* furniture, const std::string& name);
  FurnitureElement* TryToFindInElemetnsCatalogs(const Furniture* furniture, int id, const std::string& name);
  Catalog* GetCatalogById(int id);
  Catalog* GetCatalogByName(const std::string& name);
  Catalog* GetCatalogByNameWithAlias(const std::string& name);
  SubCatalog* GetSubcatalog(const std::string& catalogName, const std::string& subcatalogName);
  SubCatalog* GetSubcatalogById(const std::string& catalogName, int id);
  SubCatalog* GetSubcatalogFurniture(const Furniture* fur);
  std::pair<int, int> GetCatalogAndSubcatlogId(const Furniture* furniture);
  std::pair<std::string, std::string> GetCatalogAndSubcatlogName(const Furniture* furniture);
  bool CatalogIsEmpty() const { return catalogs.empty(); }
  std::vector<Furniture*> GetAllFurnitures();
  std::vector<FurnitureElement*> GetAllFurnitureElements();
  std::vector<AditionalPartsGroup*> GetAllAdditionalPartsGroups();
  std::vector<AdditionalParts*> GetAllAdditionalParts();
  std::vector<std::string> GetUniquesFactories() const;
  std::vector<AditionalPartsGroup>& GetAdditionalParts();
  CatalogTexture* GetTextureCatalogByName(const std::string& name);
  // Empty when no catalog has that name.
  std::vector<CatalogTexture*> GetRelatedCatalogs(const std::string& name);
  MaterialTexture* GetTextureByUrl(const std::string& url);
  void RemoveTextureByUrl(const std::string& url, const std::string& subcatalogName);
  static std::string GetEstimateGroupName(FurnitureExportDataType group);
  static std::string GetRepairTypeName(RoomRepairType type);

  /* Views. */
  std::vector<Catalog*> GetSortedCatalogs();
  std::vector<Catalog*> GetSortedCatatlogsWithAlias();
  std::vector<Catalog*> GetSortedCatalogsFilteredByGroup(const std::vector<int>* groups);
  std::vector<SubCatalog*> GetCatalogsFilteredByCategory(CatalogsCategories category);
  std::vector<CatalogsCategories> GetCatalogsCategories() const;
  std::vector<std::string> GetCatalogsCategoriesNames() const;
  std::vector<Furniture*> GetFavorites() const;
  Catalog* AddGroupToCatalog(const GroupObjectJson& g, Furniture** furniture);
  void RemoveGroupFromCatalg(const GroupObjectJson& g);
  Catalog* CreateGroupsCatalog(const std::vector<GroupObjectJson>* groupObjectJsons);

  /* Search, filters, alternatives, sensors. */
  // Empty optional for an empty query.
  std::optional<std::vector<Furniture*>> Search(const std::string& name);
  void ApplyFilter(const FilterParam* price, const std::vector<std::string>* factories);
  void ApplyNativeFactories(const std::vector<std::string>* notActiveFactories);
  void ApplyFilter(const FilterParam* price, const FilterParam& height, const FilterParam& width,
                   const FilterParam& length, const std::vector<std::string>* attributes);
  bool IsModelInCurrentCatalog(const std::string& name) const;
  bool IsModelInCurrentCatalog(const std::string& name, const std::string& rootFolder) const;
  bool HaveAlternatives(const Furniture* furniture);
  std::optional<std::vector<Furniture*>> GetAlternatives(Furniture* furniture);
  std::optional<std::vector<Furniture*>> GetAlternatives(Furniture* furniture,
                                                         const std::vector<const IPlacedFurniture*>* fcs);
  std::vector<Furniture*> GetSensors(const std::vector<IActivator*>* activators) const;
  std::vector<Furniture*> GetAllSensors() const;
  std::vector<std::string> GetSensorsUniqueVendors() const;

  /* Elements of composite and wardrobe items. */
  // Empty optional when the item names no element catalog.
  std::optional<std::vector<FurnitureElement*>> GetElements(Furniture* furniture);
  int GetElemetsCount(Furniture* furniture);
  std::optional<std::vector<FurnitureElement*>> GetGroupElements(const FurnitureElement* element);
  std::optional<std::vector<FurnitureElement*>> GetCupboardElements(const Furniture* furniture,
                                                                    const std::string& path);
  Furniture* GetCupboardFurniture(const std::string& name, int id);
  // New records owned by the registry (kept for its life); not in any catalog.
  Furniture* CreateFurnitureForCupboard(const std::string& name, int id);
  Furniture* CreateFurnitureForKitchen(const std::string& name, int id);
  // A stored wardrobe made from a catalog item: it keeps the item's catalog, subcatalog and id (so
  // a record of it finds the item again) and is read from the store under its saved name.
  Furniture* CreateSavedCupboard(const Furniture& catalogItem, const std::string& savedName);
  // The same for a stored piece of any constructor (a wardrobe, a kitchen set) of the given type.
  Furniture* CreateStoredCopy(const Furniture& catalogItem, const std::string& savedName, FurnitureType type);
  // The catalog item a stored copy was made of (found by the catalog, subcatalog and id it keeps);
  // `item` itself when it is no stored copy or its catalog item is not loaded.
  const Furniture& CatalogItemOf(const Furniture& item);
  // The records made for saved sets and removed groups (stored copies among them), in the order made.
  std::vector<Furniture*> MadeItems() const;

 protected:
  void OnCreate() override;

 private:
  class LookupIndex;
  // What the merges keep between files, so that each merge costs what the file adds.
  struct SubcatalogState {
    std::size_t initialised = 0;  // leading items that went through the initialisation pass
    std::size_t named = 0;        // size of the list when `names` was last in step with it
    detail::NamePositions names;  // of the items in the list, by position
  };

  void CreateFavoriteCatalog();
  Catalog& AppendCatalog(Catalog catalog);
  // Drops the chosen lists with their records and every cache entry that could point into them.
  void DropLists(bool furnitureCatalogs, bool elementCatalogs, bool cupboardLists);
  void ClearHash();
  // Adds one item to the flat cache (once); the first-of-a-name index takes it when next asked.
  void AddToHash(Furniture* furniture);
  // The initialisation pass limited to what the last merge added: items past each subcatalog's
  // initialised count, element catalogs past the initialised ones, and element catalogs whose
  // item of the same name came with the merge. hashBefore is the size of the flat cache before it.
  void InitMerged(std::size_t hashBefore);
  void InitCatalogLevels();
  // `catalogName` and `subcatalogName` are the kept copies of the catalog's and subcatalog's names.
  // What every item of a subcatalog is given alike, looked up once per subcatalog.
  struct SharedNames {
    SharedNames(const Catalog& catalog, const SubCatalog& sub);
    InternedName catalog, subcatalog, factory;
    int catalogId, subcatalogId;
  };
  void InitItem(SubCatalog& sub, Furniture& item, const SharedNames& names);
  void InitElementCatalog(ElementCatalog& ec, Furniture* owner, bool cache);
  // The kept state of a subcatalog, its names built again when the list's size moved since.
  SubcatalogState& StateOf(SubCatalog& sub);
  // The first item of this name in hash_, or null; the names of items added since the last call
  // join the index first.
  Furniture* OwnerNamed(std::string_view name);
  void InvalidateLookups();
  LookupIndex& Lookups();
  Furniture* NewOwnedFurniture(const std::string& name, int id, FurnitureType type);

  std::vector<Furniture*> hash_;
  detail::PositionsByAddress hashPos_;  // position in hash_
  // The lower-cased name and vendor code of each item of hash_, for Search; an entry whose
  // source texts no longer match its item is made again.
  struct SearchKey {
    const Furniture* item = nullptr;
    std::string name, vendorCode, lowerName, lowerVendorCode;
  };
  std::vector<SearchKey> searchKeys_;
  std::vector<FurnitureElement*> hashElements_;
  std::vector<AdditionalParts*> hashAdditionalParts_;
  std::unordered_set<const AdditionalParts*> hashAdditionalPartsSet_;
  std::vector<std::unique_ptr<CombinedAliasCatalog>> combined_;
  std::vector<Catalog*> catalogsWithAlias_;
  bool catalogHaveSensors_ = false;
  std::vector<SubCatalog*> allSubcatalogs_;
  std::size_t maxItems_ = kMaxItems;
  std::vector<std::unique_ptr<Furniture>> madeItems_;  // records made for saved sets and removed groups
  std::unique_ptr<LookupIndex> lookups_;
  std::unordered_map<const SubCatalog*, SubcatalogState> subcatalogStates_;
  detail::NamePositions ownerByName_;  // first item of each name in hash_, by position in it
  std::size_t ownersIndexed_ = 0;      // leading entries of hash_ in ownerByName_
  std::size_t elementCatalogsInitialised_ = 0;               // leading entries of elementsCatalog
};

}  // namespace DuduverudIzeriv
