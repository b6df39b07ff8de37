/*
 * Reads the web catalog's JSON text into plain records, checking types but not how records refer
 * to each other. Parse hands each top-level list to ReadList, which goes through ReadElements to
 * the ReadRecord overload of the element type, and that calls the Read overload of each field's
 * type. A value of the wrong type throws with its key's name, while keys that are not asked for
 * are ignored. ParseWebSizes is a second way in, for the sizes that a furniture record carries as
 * JSON text inside a string.
 */
#include "content/tools/WebCatalogRecords.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Json.h"

namespace DuduverudIzeriv {

namespace {

using Json = nlohmann::json;

// `expected` completes the sentence after "is not", so it needs its article: the key "price" is
// not a number. The message names the key but not which record it was in.
[[noreturn]] void WrongType(std::string_view key, const char* expected) {
  throw std::runtime_error("the web catalog key \"" + std::string(key) + "\" is not " + expected);
}

// Each reader leaves the field alone when the key is absent or null.
using engine::JsonMember;

// Takes whole numbers, and booleans as 1 or 0, which suits the flag fields kept as ints. A number
// written with a fraction, even 3.0, or a quoted number throws.
void Read(const Json& object, std::string_view key, int& field) {
  const Json* value = JsonMember(object, key);
  if (!value) return;
  if (value->is_number_integer()) {
    const auto n = value->get<long long>();
    // Compared in 64 bits before narrowing: 2147483648 is one past the int range and throws
    // instead of turning negative.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) WrongType(key, "an int");
    field = static_cast<int>(n);
  } else if (value->is_number_unsigned()) {
    const auto n = value->get<unsigned long long>();
    if (n > static_cast<unsigned long long>(std::numeric_limits<int>::max())) WrongType(key, "an int");
    field = static_cast<int>(n);
  } else if (value->is_boolean()) {
    field = value->get<bool>() ? 1 : 0;
  } else {
    WrongType(key, "an int");
  }
}

// Whole numbers are welcome too, so 12 reads as 12.0; booleans and quoted numbers throw.
void Read(const Json& object, std::string_view key, float& field) {
  const Json* value = JsonMember(object, key);
  if (!value) return;
  if (!value->is_number()) WrongType(key, "a number");
  const double d = value->get<double>();
  if (!std::isfinite(d)) WrongType(key, "a finite number");
  field = static_cast<float>(d);
}

// Numbers count as flags: 0 is false, 1 and 0.5 are true. The quoted text "true" throws.
void Read(const Json& object, std::string_view key, bool& field) {
  const Json* value = JsonMember(object, key);
  if (!value) return;
  if (value->is_boolean()) {
    field = value->get<bool>();
  } else if (value->is_number()) {
    field = value->get<double>() != 0.0;
  } else {
    WrongType(key, "a bool");
  }
}

// Numbers are not turned into text: an articul written as 1205 without quotes throws.
void Read(const Json& object, std::string_view key, std::string& field) {
  const Json* value = JsonMember(object, key);
  if (!value) return;
  if (!value->is_string()) WrongType(key, "a string");
  field = value->get<std::string>();
}

// The ReadRecord overloads list the keys as the document spells them. A misspelt key looks just
// like an absent one: no error, and the field keeps its default.
void ReadRecord(const Json& j, WebCatalog& r) {
  Read(j, "id", r.id);
  Read(j, "name", r.name);
  Read(j, "user_id", r.user_id);
  Read(j, "is_public", r.is_public);
  Read(j, "created_at", r.created_at);
  Read(j, "updated_at", r.updated_at);
}
void ReadRecord(const Json& j, CatalogCategory& r) {
  Read(j, "id", r.id);
  Read(j, "catalog_id", r.catalog_id);
  Read(j, "name", r.name);
}
void ReadRecord(const Json& j, GroupAdditionalElements& r) {
  Read(j, "id", r.id);
  Read(j, "name", r.name);
}
void ReadRecord(const Json& j, AdditionalElement& r) {
  Read(j, "id", r.id);
  Read(j, "group_additional_element_id", r.group_additional_element_id);
  Read(j, "name", r.name);
  Read(j, "price", r.price);
}
void ReadRecord(const Json& j, ModuleSets& r) {
  Read(j, "id", r.id);
  Read(j, "name", r.name);
}
void ReadRecord(const Json& j, WebSize& r) {
  Read(j, "x", r.x);
  Read(j, "y", r.y);
  Read(j, "z", r.z);
  Read(j, "size_articul", r.size_articul);
  Read(j, "size_name", r.size_name);
  Read(j, "size_default", r.size_default);
}
// Declared ahead because the furniture reader below calls it, while its definition has to follow
// the ReadRecord overloads.
template <class List>
void ReadList(const Json& object, std::string_view key, List& list);

void ReadRecord(const Json& j, WebFurniture& r) {
  Read(j, "id", r.id);
  Read(j, "user_id", r.user_id);
  Read(j, "catalog_id", r.catalog_id);
  Read(j, "catalog_category_id", r.catalog_category_id);
  Read(j, "is_mass_editing", r.is_mass_editing);
  Read(j, "module_set_id", r.module_set_id);
  Read(j, "is_moved", r.is_moved);
  Read(j, "is_rotated", r.is_rotated);
  Read(j, "type_furniture", r.type_furniture);
  Read(j, "name", r.name);
  Read(j, "fullname", r.fullname);
  Read(j, "price", r.price);
  Read(j, "description", r.description);
  Read(j, "articul", r.articul);
  Read(j, "manufacturer", r.manufacturer);
  Read(j, "sorting_id", r.sorting_id);
  Read(j, "is_visible", r.is_visible);
  Read(j, "is_estimate", r.is_estimate);
  Read(j, "estimate_group_id", r.estimate_group_id);
  Read(j, "bind_distance_from_floor", r.bind_distance_from_floor);
  Read(j, "path_icon", r.path_icon);
  Read(j, "path_model", r.path_model);
  Read(j, "is_can_editable_price", r.is_can_editable_price);
  Read(j, "url", r.url);
  Read(j, "is_enable_custom_material", r.is_enable_custom_material);
  Read(j, "group_name", r.group_name);
  Read(j, "tag", r.tag);
  Read(j, "furniture_type", r.furniture_type);
  Read(j, "is_display_x", r.is_display_x);
  Read(j, "is_display_z", r.is_display_z);
  Read(j, "type_id", r.type_id);
  Read(j, "sizes_data", r.sizes_data);
  // ReadList fills an optional and the record holds a plain list, hence the detour; without the
  // key r.sizes is left alone. The sizes_data text above is stored unparsed.
  std::optional<std::vector<WebSize>> sizes;
  ReadList(j, "sizes", sizes);
  if (sizes) r.sizes = std::move(*sizes);
}
// The cast picks the base overload for the shared fields; without it the call would choose this
// same function and recurse without end. The alias readers below do likewise.
void ReadRecord(const Json& j, Module& r) {
  ReadRecord(j, static_cast<WebFurniture&>(r));
  Read(j, "furniture_set_id", r.furniture_set_id);
}
void ReadRecord(const Json& j, AliasBase& r) {
  Read(j, "id", r.id);
  Read(j, "user_id", r.user_id);
  Read(j, "additional_element_id", r.additional_element_id);
  Read(j, "is_group_edit", r.is_group_edit);
  Read(j, "group_additional_element_id", r.group_additional_element_id);
  Read(j, "additional_element_anchor", r.additional_element_anchor);
}
void ReadRecord(const Json& j, FurnitureAlias& r) {
  ReadRecord(j, static_cast<AliasBase&>(r));
  Read(j, "furniture_set_id", r.furniture_set_id);
}
void ReadRecord(const Json& j, ModuleAlias& r) {
  ReadRecord(j, static_cast<AliasBase&>(r));
  Read(j, "module_id", r.module_id);
}
void ReadRecord(const Json& j, OrdinaryAlias& r) {
  ReadRecord(j, static_cast<AliasBase&>(r));
  Read(j, "ordinary_furniture_id", r.ordinary_furniture_id);
}
// Unlike the three alias readers above, this one does not go through AliasBase: it reads no
// element or group id.
void ReadRecord(const Json& j, GroupAlias& r) {
  Read(j, "id", r.id);
  Read(j, "user_id", r.user_id);
  Read(j, "name", r.name);
}

// The ReadRecord call sees just the overloads declared above this template, since lookup by
// argument type does not reach into the unnamed namespace; a reader for a new record type must
// therefore stand above it.
template <class Element>
void ReadElements(const Json& array, std::string_view key, std::vector<Element>& list) {
  if (!array.is_array()) WrongType(key, "a list");
  list.clear();
  list.reserve(array.size());
  for (const Json& entry : array) {
    Element& element = list.emplace_back();
    if (entry.is_null()) continue;  // a null entry stays a default record
    if (!entry.is_object()) WrongType(key, "a list of objects");
    ReadRecord(entry, element);
  }
}

// emplace comes before the elements are read, so [] gives a present but empty list, while an
// absent or null key leaves the optional empty. The importer depends on the difference: it accepts
// the first and reports the second.
template <class List>
void ReadList(const Json& object, std::string_view key, List& list) {
  const Json* value = JsonMember(object, key);
  if (!value) return;
  list.emplace();
  ReadElements(*value, key, *list);
}

}  // namespace

// No list is required here; the import decides which ones it cannot do without. Null is tested
// before the object check, which would otherwise catch it with the other message.
WebFurnitureData WebFurnitureData::Parse(std::string_view json) {
  Json document;
  std::string error;
  if (!engine::TryJsonParse(json, document, &error)) throw std::runtime_error("the web catalog does not parse: " + error);
  if (document.is_null()) throw std::runtime_error("WebCatalogJson == null");
  if (!document.is_object()) throw std::runtime_error("the web catalog is not a JSON object");
  WebFurnitureData data;
  ReadList(document, "catalogs", data.catalogs);
  ReadList(document, "catalog_categories", data.catalog_categories);
  ReadList(document, "groups_additional_elements", data.groups_additional_elements);
  ReadList(document, "additional_elements", data.additional_elements);
  ReadList(document, "modules", data.modules);
  // The key's spelling is part of the document's format; changed here alone, the list would count
  // as missing.
  ReadList(document, "ordinary_furnitues", data.ordinary_furnitues);
  ReadList(document, "furniture_sets", data.furniture_sets);
  ReadList(document, "module_sets", data.module_sets);
  ReadList(document, "manufactures", data.manufactures);
  ReadList(document, "alias_furnitures", data.alias_furnitures);
  ReadList(document, "alias_group", data.alias_group);
  ReadList(document, "alias_module", data.alias_module);
  ReadList(document, "alias_ordinary", data.alias_ordinary);
  return data;
}

// A text that is empty or only spaces, tabs and line breaks means no sizes, and is caught first
// because it is not valid JSON. Anything else must be a list of objects: [{"x":80,"y":60,"z":75}]
// gives one size, while the text null or a single object throws.
std::vector<WebSize> ParseWebSizes(std::string_view json) {
  std::vector<WebSize> sizes;
  bool blank = true;
  for (char c : json)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') blank = false;
  if (blank) return sizes;
  Json document;
  std::string error;
  if (!engine::TryJsonParse(json, document, &error)) throw std::runtime_error("sizes_data does not parse: " + error);
  ReadElements(document, "sizes_data", sizes);
  return sizes;
}

}  // namespace DuduverudIzeriv
