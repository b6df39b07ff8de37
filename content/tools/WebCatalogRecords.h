#pragma once
// The records of the web catalog document: the company's catalog as the web catalog editor of the
// REST server keeps it, with its catalogs, categories, items, module sets, additional elements and
// the alias links that attach an additional element to one item. Key names are the server's,
// letter for letter ("ordinary_furnitues", "manufactures"). A list whose key is absent stays
// empty (nullopt); integers marked "flag" mean true when not 0.
//
// WebFurnitureData::Parse reads the document with the general JSON reader; text that is not a
// JSON object, or a known key holding a value of the wrong type, throws std::runtime_error with
// the reason.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace DuduverudIzeriv {

struct WebCatalog {
  int id = 0;
  std::string name;
  int user_id = 0;
  bool is_public = false;
  std::string created_at;
  std::string updated_at;

  WebCatalog() = default;
  WebCatalog(int id, std::string name) : id(id), name(std::move(name)) {}
};

struct CatalogCategory {
  CatalogCategory() = default;
  CatalogCategory(int id, int catalogId, std::string name) : id(id), catalog_id(catalogId), name(std::move(name)) {}
  int id = 0;
  int catalog_id = 0;
  std::string name;
};

struct GroupAdditionalElements {
  int id = 0;
  std::string name;
};

struct AdditionalElement {
  int id = 0;
  int group_additional_element_id = 0;
  std::string name;
  float price = 0.0f;
};

// Module sets and manufacturers.
struct ModuleSets {
  int id = 0;
  std::string name;
};

struct WebSize {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  std::string size_articul;
  std::string size_name;
  int size_default = 0;
};

// The common record of modules, ordinary furniture and furniture sets.
struct WebFurniture {
  int id = 0;
  int user_id = 0;
  int catalog_id = 0;
  int catalog_category_id = 0;
  int is_mass_editing = 0;
  int module_set_id = 0;
  int is_moved = 0;    // flag
  int is_rotated = 0;  // flag
  int type_furniture = 0;
  std::string name;
  std::string fullname;
  float price = 0.0f;
  std::string description;
  std::string articul;
  std::string manufacturer;
  int sorting_id = 0;
  int is_visible = 0;   // flag
  int is_estimate = 0;  // flag
  int estimate_group_id = 0;
  float bind_distance_from_floor = 0.0f;
  std::string path_icon;
  std::string path_model;
  int is_can_editable_price = 0;  // flag
  std::string url;
  int is_enable_custom_material = 0;  // flag
  std::string group_name;
  std::string tag;
  int furniture_type = 0;
  int is_display_x = 0;  // flag
  int is_display_z = 0;  // flag
  int type_id = 0;
  std::string sizes_data;  // the size list as JSON text (an array of WebSize)
  std::vector<WebSize> sizes;  // filled by the import from sizes_data

  WebFurniture() = default;
  WebFurniture(const WebFurniture& other) = default;
  WebFurniture& operator=(const WebFurniture& other) = default;
};

struct Module : WebFurniture {
  int furniture_set_id = 0;

  Module() = default;
  explicit Module(const WebFurniture& other) : WebFurniture(other) {}
};

struct OrdinaryFurnitues : WebFurniture {
  OrdinaryFurnitues() = default;
  explicit OrdinaryFurnitues(const WebFurniture& other) : WebFurniture(other) {}
};

struct FurnitureSet : WebFurniture {
  FurnitureSet() = default;
  explicit FurnitureSet(const WebFurniture& other) : WebFurniture(other) {}
};

// The link of one additional element to one item.
struct AliasBase {
  int id = 0;
  int user_id = 0;
  int additional_element_id = 0;
  int is_group_edit = 0;
  int group_additional_element_id = 0;
  int additional_element_anchor = 0;
};

struct FurnitureAlias : AliasBase {
  int furniture_set_id = 0;
};

struct ModuleAlias : AliasBase {
  int module_id = 0;
};

struct OrdinaryAlias : AliasBase {
  int ordinary_furniture_id = 0;
};

struct GroupAlias {
  int id = 0;
  int user_id = 0;
  std::string name;
};

struct WebFactory {
  std::string id;
  std::string name;

  WebFactory() = default;
  WebFactory(std::string id, std::string factory) : id(std::move(id)), name(std::move(factory)) {}
};

// The document.
struct WebFurnitureData {
  std::optional<std::vector<WebCatalog>> catalogs;
  std::optional<std::vector<CatalogCategory>> catalog_categories;
  std::optional<std::vector<GroupAdditionalElements>> groups_additional_elements;
  std::optional<std::vector<AdditionalElement>> additional_elements;
  std::optional<std::vector<Module>> modules;
  std::optional<std::vector<OrdinaryFurnitues>> ordinary_furnitues;
  std::optional<std::vector<FurnitureSet>> furniture_sets;
  std::optional<std::vector<ModuleSets>> module_sets;
  std::optional<std::vector<ModuleSets>> manufactures;
  std::optional<std::vector<FurnitureAlias>> alias_furnitures;
  std::optional<std::vector<GroupAlias>> alias_group;
  std::optional<std::vector<ModuleAlias>> alias_module;
  std::optional<std::vector<OrdinaryAlias>> alias_ordinary;

  // Throws std::runtime_error saying why the text is not a document.
  static WebFurnitureData Parse(std::string_view json);
};

// The entries of a size list text (sizes_data); empty text gives none. Throws std::runtime_error
// when the text is not an array of sizes.
std::vector<WebSize> ParseWebSizes(std::string_view json);

}  // namespace DuduverudIzeriv
