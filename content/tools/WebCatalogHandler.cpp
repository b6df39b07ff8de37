/*
 * Turns one JSON text into registry content in three passes over the parsed document. Import first
 * indexes the records by their owners' ids, then builds the nested lists from the top down, and
 * last resolves the links by id against the finished lists. The steps share webCatalog, the
 * working lists catalogs_, elements_ and groups_, and the index maps, so each relies on the
 * earlier ones having run. A needed list that is absent or a group id that resolves to nothing
 * throws out of Import before the registry is touched, while a link to an unknown item is only
 * logged.
 */
#include "content/tools/WebCatalogHandler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

namespace {

int TruncatedPrice(float price) {
  // Toward zero; a price no int holds is a broken document, not a silent wrap.
  if (!std::isfinite(price) || std::fabs(price) >= 2147483520.0f)
    throw std::runtime_error("a web catalog price is out of range: " + std::to_string(price));
  return static_cast<int>(price);
}

// Fills the fields that furniture and modules have in common; a template, so that one mapping
// serves both Furniture and FurnitureElement. Flags arrive as ints and a nonzero value counts as
// set. A price out of range or a sizes text that does not parse throws from here and ends the
// import.
template <class Item>
void MapFurniture(const WebFurniture& web, Item& item) {
  item.id = web.id;
  item.bd_id = web.id;
  item.name = web.name;
  item.fullName = web.fullname;
  item.subcatalogId = web.catalog_category_id;
  item.enableCustomMaterials = web.is_enable_custom_material != 0;
  // The document says what is allowed, the item what is disabled, so the test is turned round:
  // is_moved 1 gives disableFreeMovement false, is_moved 0 gives true.
  item.disableFreeMovement = web.is_moved == 0;
  item.disableFreeRotation = web.is_rotated == 0;
  // The enum fields take the document's number by plain cast, so the enum's numbering must stay in
  // step with the document's.
  item.layer = static_cast<FurniturePlacementLayer>(web.type_furniture);
  item.description = web.description;
  item.vendorCode = web.articul;
  item.factoryPath = web.manufacturer;
  item.Factory(web.manufacturer);
  item.visible = web.is_visible != 0;
  item.estimate = web.is_estimate != 0;
  item.canEditablePrice = web.is_can_editable_price != 0;
  if (item.canEditablePrice) {
    item.editablePrice(TruncatedPrice(web.price));
  } else {
    item.price = TruncatedPrice(web.price);
  }
  item.estimateGroup = static_cast<EstimateModelGroup>(web.estimate_group_id);
  item.bindDistanceFromFloor = web.bind_distance_from_floor;
  item.iconFolder = web.path_icon;
  item.modelPath = web.path_model;
  item.url = web.url;
  item.tag = web.tag;
  item.type = static_cast<FurnitureType>(web.furniture_type);
  Size size;
  size.typeId = static_cast<SizeType>(web.type_id);
  size.enableFlipX = web.is_display_x != 0;
  size.enableFlipZ = web.is_display_z != 0;
  // The variants come from the sizes_data text, not from the parsed sizes list, and a blank text
  // gives none. Mind the axes: x 80, y 60, z 75 becomes width 80, length 60, height 75.
  for (const WebSize& s : ParseWebSizes(web.sizes_data)) {
    BaseSize variant;
    variant.width = s.x;
    variant.length = s.y;
    variant.height = s.z;
    size.variants.push_back(std::move(variant));
  }
  item.size = std::move(size);
}

}  // namespace

// Tells a missing list from an empty one: missing throws, empty is returned and simply walked. The
// key serves only the message. The reference points into webCatalog, so it must not outlive the
// document held there.
template <class T>
const std::vector<T>& WebCatalogHandler::Walk(const std::optional<std::vector<T>>& list, const char* key) const {
  if (!list) throw std::runtime_error(std::string("the web catalog has no \"") + key + "\" list");
  return *list;
}

// The pointer is stored before the text is looked at, so it stays set even when the text is
// missing or the import throws. The registry is not owned here.
void WebCatalogHandler::UpdateFurnitureData(const std::optional<std::string>& json, FurnitureData* data) {
  furnitureData = data;
  UpdateFurnitureData(json);
}

void WebCatalogHandler::UpdateFurnitureData(const std::optional<std::string>& json) {
  if (!json) {
    engine::Log::Error("JSON == null");
    return;
  }
  if (!furnitureData) throw std::runtime_error("no catalog registry to import the web catalog into");
  Import(*json);
}

// The order matters: the indexes come before the fill steps that read them, groups before the
// elements that go into them, and elements before the links that copy them. After a throw the
// members may hold half-built lists; the next import overwrites or clears them before reading
// them.
void WebCatalogHandler::Import(const std::string& json) {
  webCatalog = WebFurnitureData::Parse(json);
  IndexDocument();
  catalogs_ = FillFurnitureDataCatalogs();
  // The catalogs must already stand in catalogs_ when the subcatalogs are made, because each
  // subcatalog keeps its catalog's address in rootCatalog.
  for (Catalog& catalog : catalogs_) {
    catalog.subCatatlogs = FillSubcatalogs(catalog);
    for (SubCatalog& sub : catalog.subCatatlogs) sub.furnitures = FillFurnitures(sub);
  }
  // Walk would throw the same text in the next step; this check adds the log entry.
  if (!webCatalog.module_sets) {
    engine::Log::Error("null");
    throw std::runtime_error("the web catalog has no \"module_sets\" list");
  }
  elements_ = FillFurnitureDataElementCatalogs();
  for (ElementCatalog& ec : elements_) ec.furnitureElements = FillFurnitureElemets(ec);
  // Works on a copy of the registry's groups, so that parts added before a later failure never
  // reach the registry.
  groups_ = furnitureData->additionalPartsGroups;
  FillGroups();
  FillElements();
  IndexItems();
  FillAdditionalPartComplexFurniture();
  FillAdditionalPartSimpleFurniture();
  FillAdditionalPartFurnitureElement();
  // Everything went through: the new lists take the place of the old ones.
  furnitureData->ReplaceCatalogs(std::move(catalogs_), std::move(elements_));
  furnitureData->additionalPartsGroups = std::move(groups_);
  // Resets the working lists, whatever state the moves left them in.
  catalogs_ = {};
  elements_ = {};
  groups_.clear();
}

// Groups record positions by owner id, so that the fill steps need not scan a whole list for each
// owner. Categories with catalog_id 5, 7, 5 give 5 the positions 0 and 2, and 7 the position 1. A
// missing list is passed over here; it is reported by the step that needs it, so missing
// categories matter only when there is at least one catalog.
void WebCatalogHandler::IndexDocument() {
  categoriesByCatalog_.clear();
  setsByCategory_.clear();
  ordinaryByCategory_.clear();
  modulesBySet_.clear();
  categoryById_.clear();
  if (webCatalog.catalog_categories) {
    const auto& categories = *webCatalog.catalog_categories;
    for (std::size_t i = 0; i < categories.size(); ++i) {
      categoriesByCatalog_[categories[i].catalog_id].push_back(i);
      // emplace keeps the entry already there, so a repeated category id goes on naming its first
      // record.
      categoryById_.emplace(categories[i].id, i);
    }
  }
  if (webCatalog.furniture_sets)
    for (std::size_t i = 0; i < webCatalog.furniture_sets->size(); ++i)
      setsByCategory_[(*webCatalog.furniture_sets)[i].catalog_category_id].push_back(i);
  if (webCatalog.ordinary_furnitues)
    for (std::size_t i = 0; i < webCatalog.ordinary_furnitues->size(); ++i)
      ordinaryByCategory_[(*webCatalog.ordinary_furnitues)[i].catalog_category_id].push_back(i);
  if (webCatalog.modules)
    for (std::size_t i = 0; i < webCatalog.modules->size(); ++i)
      modulesBySet_[(*webCatalog.modules)[i].module_set_id].push_back(i);
}

engine::StableVector<Catalog> WebCatalogHandler::FillFurnitureDataCatalogs() {
  engine::StableVector<Catalog> list;
  for (const WebCatalog& web : Walk(webCatalog.catalogs, "catalogs")) {
    Catalog& catalog = list.emplace_back();
    catalog.name = web.name;
    catalog.id = web.id;
    catalog.bd_id = web.id;
  }
  return list;
}

// Leaves the furnitures of each entry empty; Import fills them afterwards. The catalog must stay
// at its address as long as rootCatalog is used. A catalog without categories gives an empty list,
// and two catalogs of one id get the same categories.
engine::StableVector<SubCatalog> WebCatalogHandler::FillSubcatalogs(Catalog& catalog) {
  const auto& categories = Walk(webCatalog.catalog_categories, "catalog_categories");
  engine::StableVector<SubCatalog> list;
  const auto found = categoriesByCatalog_.find(catalog.id);
  if (found == categoriesByCatalog_.end()) return list;
  for (std::size_t i : found->second) {
    const CatalogCategory& category = categories[i];
    SubCatalog& sub = list.emplace_back();
    sub.id = category.id;
    sub.bd_id = category.id;
    sub.name = category.name;
    sub.rootCatalog = &catalog;
  }
  return list;
}

// Items are reached only through their category, so one whose catalog_category_id belongs to no
// imported subcatalog is left out without a message. Both lists must be in the document, even when
// this category has nothing in one of them.
engine::StableVector<Furniture> WebCatalogHandler::FillFurnitures(const SubCatalog& subCatalog) {
  const auto& sets = Walk(webCatalog.furniture_sets, "furniture_sets");
  const auto& ordinary = Walk(webCatalog.ordinary_furnitues, "ordinary_furnitues");
  engine::StableVector<Furniture> list;
  if (const auto it = setsByCategory_.find(subCatalog.id); it != setsByCategory_.end())
    for (std::size_t i : it->second) list.push_back(CreateFurniture(sets[i]));
  if (const auto it = ordinaryByCategory_.find(subCatalog.id); it != ordinaryByCategory_.end())
    for (std::size_t i : it->second) list.push_back(CreateFurniture(ordinary[i]));
  return list;
}

engine::StableVector<ElementCatalog> WebCatalogHandler::FillFurnitureDataElementCatalogs() {
  engine::StableVector<ElementCatalog> list;
  for (const ModuleSets& set : Walk(webCatalog.module_sets, "module_sets")) {
    ElementCatalog& ec = list.emplace_back();
    ec.name = set.name;
    ec.id = set.id;
    ec.bd_id = set.id;
  }
  return list;
}

// Modules are matched by module_set_id against the element catalog's bd_id, which was set from the
// module set's id. rootObject takes the set's name, while subCatalogName comes from the module's
// own category.
engine::StableVector<FurnitureElement> WebCatalogHandler::FillFurnitureElemets(const ElementCatalog& elementCatalog) {
  const auto& modules = Walk(webCatalog.modules, "modules");
  engine::StableVector<FurnitureElement> list;
  if (const auto it = modulesBySet_.find(elementCatalog.bd_id); it != modulesBySet_.end()) {
    for (std::size_t i : it->second) {
      FurnitureElement element = CreateFurnitureElement(modules[i]);
      element.rootObject = elementCatalog.name;
      list.push_back(std::move(element));
    }
  }
  return list;
}

// The category name is looked up by id in the whole document; when there is no such category,
// subCatalogName keeps its default.
Furniture WebCatalogHandler::CreateFurniture(const WebFurniture& webFurniture) {
  Furniture item;
  MapFurniture(webFurniture, item);
  if (webCatalog.catalog_categories) {
    if (const auto it = categoryById_.find(webFurniture.catalog_category_id); it != categoryById_.end())
      item.subCatalogName = (*webCatalog.catalog_categories)[it->second].name;
  }
  return item;
}

FurnitureElement WebCatalogHandler::CreateFurnitureElement(const Module& module) {
  FurnitureElement element;
  MapFurniture(module, element);
  if (webCatalog.catalog_categories) {
    if (const auto it = categoryById_.find(module.catalog_category_id); it != categoryById_.end())
      element.subCatalogName = (*webCatalog.catalog_categories)[it->second].name;
  }
  return element;
}

// The group starts without parts; FillElements puts them in later.
AditionalPartsGroup WebCatalogHandler::CreateAdditionalPartGroup(const GroupAdditionalElements& group) {
  AditionalPartsGroup made;
  made.id = group.id;
  made.bd_id = group.id;
  made.name = group.name;
  return made;
}

// Attach uses this to give an item a group of its own, which then receives just the linked
// elements instead of the registry group's whole list.
AditionalPartsGroup WebCatalogHandler::CreateAdditionalPartGroup(const AditionalPartsGroup& group) {
  AditionalPartsGroup made;
  made.id = group.id;
  made.bd_id = group.bd_id;
  made.name = group.name;
  return made;
}

// Sets neither groupName, iconUrl nor modelUrl, since nothing is read for them from the element
// record.
AdditionalParts WebCatalogHandler::CreateAdditionalPart(const AdditionalElement& element) {
  AdditionalParts part;
  part.id = element.id;
  part.bd_id = element.id;
  part.name = element.name;
  part.price = element.price;
  return part;
}

// Finds the group and then the element in groups_, so a link may also name an element kept from an
// earlier import; the copy then carries that import's name and price. Either lookup failing throws
// and ends the import.
AdditionalParts WebCatalogHandler::CreateAdditionalPart(const AliasBase& link) {
  const auto group = groupByBdId_.find(link.group_additional_element_id);
  if (group == groupByBdId_.end())
    throw std::runtime_error("no additional-part group " + std::to_string(link.group_additional_element_id));
  const std::vector<AdditionalParts>& parts = groups_[group->second].parts;
  const auto source = std::find_if(parts.begin(), parts.end(), [&](const AdditionalParts& p) {
    return p.bd_id == link.additional_element_id;
  });
  if (source == parts.end())
    throw std::runtime_error("no additional element " + std::to_string(link.additional_element_id) + " in group " +
                             std::to_string(link.group_additional_element_id));
  AdditionalParts part;
  part.bd_id = source->bd_id;
  part.id = source->id;
  part.name = source->name;
  part.groupName = source->groupName;
  part.price = source->price;
  part.iconUrl = source->iconUrl;
  part.modelUrl = source->modelUrl;
  return part;
}

// Appends the document's new groups behind the existing ones, then indexes them all. With bd_ids 3
// and 4 present, a document listing 4, 5, 5 adds a single 5 at position 2. A group already present
// keeps its old name.
void WebCatalogHandler::FillGroups() {
  std::unordered_set<int> present;
  for (const AditionalPartsGroup& g : groups_) present.insert(g.bd_id);
  for (const GroupAdditionalElements& group : Walk(webCatalog.groups_additional_elements, "groups_additional_elements")) {
    if (!present.insert(group.id).second) continue;
    groups_.push_back(CreateAdditionalPartGroup(group));
  }
  // Indexed only once the list is complete, and by position rather than address, so that growth of
  // the vector cannot invalidate the entries.
  groupById_.clear();
  groupByBdId_.clear();
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    groupById_.emplace(groups_[i].id, i);
    groupByBdId_.emplace(groups_[i].bd_id, i);
  }
}

// Answers a group of the working list groups_, not of the registry. The reference stays good for
// the rest of the import because no group is added after FillGroups.
AditionalPartsGroup& WebCatalogHandler::RegistryGroupById(int id, const char* what) {
  const auto it = groupById_.find(id);
  if (it == groupById_.end())
    throw std::runtime_error(std::string(what) + " names the additional-part group " + std::to_string(id) +
                             ", which the catalog does not hold");
  return groups_[it->second];
}

// Adds each element to its group unless the group already has a part of that bd_id: parts 10 and
// 11 with elements 11, 12, 12 gain one 12, and the old 11 stays unchanged. An element of an
// unknown group ends the import.
void WebCatalogHandler::FillElements() {
  std::unordered_map<std::size_t, std::unordered_set<int>> partsOf;
  for (const AdditionalElement& element : Walk(webCatalog.additional_elements, "additional_elements")) {
    AditionalPartsGroup& group = RegistryGroupById(element.group_additional_element_id, "an additional element");
    // The reference points into groups_, whose storage is contiguous, so the difference of
    // addresses is the group's position.
    const std::size_t index = static_cast<std::size_t>(&group - groups_.data());
    auto [seen, first] = partsOf.try_emplace(index);
    // On the first element of a group its set is filled with the parts it already has; without
    // that, parts of earlier imports would be added again.
    if (first)
      for (const AdditionalParts& p : group.parts) seen->second.insert(p.bd_id);
    if (!seen->second.insert(element.id).second) continue;
    group.Parts().push_back(CreateAdditionalPart(element));
  }
}

// The maps hold addresses of items inside catalogs_ and elements_, so this runs after both are
// filled, and neither list may be moved or rebuilt until the link steps are done.
void WebCatalogHandler::IndexItems() {
  furnitureByBdId_.clear();
  elementByBdId_.clear();
  // The first item of a bd_id in catalog, subcatalog and list order; bd_id 0 names none.
  for (Catalog& c : catalogs_)
    for (SubCatalog& s : c.subCatatlogs)
      for (Furniture& f : s.furnitures)
        if (f.bd_id != 0) furnitureByBdId_.emplace(f.bd_id, &f);
  for (ElementCatalog& ec : elements_)
    for (FurnitureElement& e : ec.furnitureElements) elementByBdId_.emplace(e.bd_id, &e);
}

// Repeated links do no harm: with a group whose id and bd_id are both 3, links to elements 10, 11
// and 10 leave the item one group 3 with parts 10 and 11. The element is looked up only when the
// item lacks it.
void WebCatalogHandler::Attach(Furniture& target, const AliasBase& link, AditionalPartsGroup& registryGroup) {
  auto own = std::find_if(target.additionalParts.begin(), target.additionalParts.end(), [&](const AditionalPartsGroup& g) {
    return g.bd_id == link.group_additional_element_id;
  });
  if (own == target.additionalParts.end()) {
    target.additionalParts.push_back(CreateAdditionalPartGroup(registryGroup));
    // push_back may invalidate the iterator found above, so it is taken anew from the end.
    own = target.additionalParts.end() - 1;
  }
  const bool present = std::any_of(own->parts.begin(), own->parts.end(), [&](const AdditionalParts& p) {
    return p.bd_id == link.additional_element_id;
  });
  if (!present) own->parts.push_back(CreateAdditionalPart(link));
}

// The group is resolved before the target, so a link with an unknown group ends the import even
// when its item is unknown too; an unknown item alone is logged and skipped. The two link steps
// below keep the same order.
void WebCatalogHandler::FillAdditionalPartComplexFurniture() {
  for (const FurnitureAlias& link : Walk(webCatalog.alias_furnitures, "alias_furnitures")) {
    AditionalPartsGroup& group = RegistryGroupById(link.group_additional_element_id, "a furniture link");
    const auto target = furnitureByBdId_.find(link.furniture_set_id);
    if (target == furnitureByBdId_.end()) {
      engine::Log::Warning("null");
      continue;
    }
    Attach(*target->second, link, group);
  }
}

void WebCatalogHandler::FillAdditionalPartSimpleFurniture() {
  for (const OrdinaryAlias& link : Walk(webCatalog.alias_ordinary, "alias_ordinary")) {
    AditionalPartsGroup& group = RegistryGroupById(link.group_additional_element_id, "an ordinary furniture link");
    const auto target = furnitureByBdId_.find(link.ordinary_furniture_id);
    if (target == furnitureByBdId_.end()) {
      engine::Log::Warning("null");
      continue;
    }
    Attach(*target->second, link, group);
  }
}

// Module links look in the element index, filled from elements_, not in the furniture index.
void WebCatalogHandler::FillAdditionalPartFurnitureElement() {
  for (const ModuleAlias& link : Walk(webCatalog.alias_module, "alias_module")) {
    AditionalPartsGroup& group = RegistryGroupById(link.group_additional_element_id, "a module link");
    const auto target = elementByBdId_.find(link.module_id);
    if (target == elementByBdId_.end()) {
      engine::Log::Warning("null");
      continue;
    }
    Attach(*target->second, link, group);
  }
}

// Writes straight into the registry, outside any import, and does not look for an existing id: two
// calls with the same id append two entries. Answers null when no registry is set; otherwise the
// entry belongs to the registry.
ElementCatalog* WebCatalogHandler::CreateElementCatalog(int id, const std::string& name) {
  if (!furnitureData) return nullptr;
  ElementCatalog& ec = furnitureData->elementsCatalog.emplace_back();
  ec.id = id;
  ec.bd_id = id;
  ec.name = name;
  return &ec;
}

}  // namespace DuduverudIzeriv
