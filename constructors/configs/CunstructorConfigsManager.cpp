/*
 * Turns the configuration text into typed records and answers lookups by company. The
 * parameterless ParceFromJson hands the text to ReadData, which builds each list with ReadList and
 * one reader per record type, down to Read and ReadEnum for single members. A misfit at any depth
 * throws up to the one catch in ParceFromJson, before a stored list has been touched. Lookups
 * mostly answer pointers into the stored lists, so a later successful parse that replaces a list
 * leaves its old pointers dangling.
 */
#include "constructors/configs/CunstructorConfigsManager.h"

#include <algorithm>
#include <exception>
#include <type_traits>

#include "catalog/model/CatalogText.h"
#include "constructors/facades/FacadeAttacmentData.h"
#include "content/CatalogLoader.h"
#include "core/base/Provider.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

namespace {

using nlohmann::json;

constexpr const char* kLogPrefix = "[CunstructorConfigsManager] ";

// A present, non-null member is read into `out` (a type that does not fit throws); a missing
// one leaves it.
template <class T>
void Read(const json& object, const char* key, T& out) {
  const json* it = engine::JsonMember(object, key);
  if (!it) return;
  if constexpr (std::is_enum_v<T>) {
    // An enumeration is read as a plain number and cast; text in its place throws here, which is
    // why ReadEnum handles strings itself.
    out = static_cast<T>(it->template get<std::int32_t>());
  } else {
    out = it->template get<T>();
  }
}

// Returns its argument, so a reader can check and bind the entry in one line. The exception
// rejects the whole text, not just this entry.
const json& ObjectOf(const json& value) {
  if (!value.is_object()) throw std::runtime_error("an entry is not an object");
  return value;
}

// Enumerations by number, or by name when the file spells them out.
template <class T, std::size_t N>
void ReadEnum(const json& object, const char* key, T& out, const char* const (&names)[N]) {
  const json* it = engine::JsonMember(object, key);
  if (!it) return;
  if (!it->is_string()) {
    Read(object, key, out);
    return;
  }
  const std::string name = it->template get<std::string>();
  // The position in the name table is the value, so a table must follow the order of its
  // enumeration. With the handle names, "TopRight" is found at index 2 and becomes value 2. The
  // match is exact, letter case included.
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i]) {
      out = static_cast<T>(i);
      return;
    }
  // An unknown name is an error and not a silent default, so a misspelt preset rejects the text
  // and the stored lists stay.
  throw std::runtime_error(std::string("unknown value \"") + name + "\" of " + key);
}

HandleConfigPreset ReadHandlePreset(const json& value) {
  static constexpr const char* kNames[] = {"None",        "TopCenter",  "TopRight",     "TopLeft",     "BottomCenter",
                                           "BottomRight", "BottomLeft", "MiddleCenter", "MiddleRight", "MiddleLeft"};
  // The spelling is that of the file: "Topleft" has a small l, unlike "TopRight".
  static constexpr const char* kAnchors[] = {"Topleft", "BottomLeft", "TopRight", "BottomRight"};
  const json& o = ObjectOf(value);
  // Starts from the record's own defaults; a member the file leaves out keeps them.
  HandleConfigPreset p;
  ReadEnum(o, "handleConfigPresetName", p.handleConfigPresetName, kNames);
  Read(o, "handleConfigTag", p.handleConfigTag);
  Read(o, "furnitureName", p.furnitureName);
  Read(o, "moduleName", p.moduleName);
  ReadEnum(o, "anchor", p.anchor, kAnchors);
  Read(o, "topOverhang", p.topOverhang);
  Read(o, "leftOverhang", p.leftOverhang);
  Read(o, "boundSizeX", p.boundSizeX);
  Read(o, "boundSizeY", p.boundSizeY);
  Read(o, "handleSizeX", p.handleSizeX);
  Read(o, "handleSizeY", p.handleSizeY);
  Read(o, "disableHandle", p.disableHandle);
  Read(o, "bottomOverhang", p.bottomOverhang);
  Read(o, "rightOverhang", p.rightOverhang);
  return p;
}

LegsConfigPreset ReadLegsPreset(const json& value) {
  const json& o = ObjectOf(value);
  LegsConfigPreset p;
  Read(o, "useDefaultPosition", p.useDefaultPosition);
  Read(o, "legsCount", p.legsCount);
  Read(o, "moduleName", p.moduleName);
  Read(o, "leftOffset", p.leftOffset);
  Read(o, "rightOffset", p.rightOffset);
  Read(o, "backOffset", p.backOffset);
  Read(o, "forwardOffset", p.forwardOffset);
  return p;
}

// A missing list comes back empty, which ReplaceWhenGiven later takes as not given. A member of
// another type throws, and so does a single bad entry through readOne, so no list is ever read in
// part.
template <class T, class F>
std::vector<T> ReadList(const json& object, const char* key, F readOne) {
  std::vector<T> out;
  const json* it = engine::JsonMember(object, key);
  if (!it) return out;
  if (!it->is_array()) throw std::runtime_error(std::string(key) + " is not an array");
  out.reserve(it->size());
  for (const json& v : *it) out.push_back(readOne(v));
  return out;
}

CompositeGarnitureHandlesConfig ReadHandlesConfig(const json& value) {
  const json& o = ObjectOf(value);
  // The member initialiser gives each new record its own preset vector, so filling it through the
  // pointer touches no other entry's presets.
  CompositeGarnitureHandlesConfig c;
  Read(o, "configsForCompanyName", c.configsForCompanyName);
  Read(o, "configsForCompanyRussianName", c.configsForCompanyRussianName);
  Read(o, "furnitureName", c.furnitureName);
  Read(o, "universal", c.universal);
  *c.handlesConfigsPresets = ReadList<HandleConfigPreset>(o, "handlesConfigsPresets", ReadHandlePreset);
  Read(o, "json", c.json);
  return c;
}

CompositeGarnitureLegsConfig ReadLegsConfig(const json& value) {
  const json& o = ObjectOf(value);
  CompositeGarnitureLegsConfig c;
  Read(o, "configsForCompanyName", c.configsForCompanyName);
  Read(o, "configsForCompanyRussianName", c.configsForCompanyRussianName);
  Read(o, "universal", c.universal);
  c.legsPresets = ReadList<LegsConfigPreset>(o, "legsPresets", ReadLegsPreset);
  return c;
}

// Aprons carry no universal flag, which is why their lookup has no entry to fall back on.
ArpronConfigPreset ReadApron(const json& value) {
  const json& o = ObjectOf(value);
  ArpronConfigPreset a;
  Read(o, "configsForCompanyName", a.configsForCompanyName);
  Read(o, "configsForCompanyRussianName", a.configsForCompanyRussianName);
  Read(o, "arpronFwdOffset", a.arpronFwdOffset);
  return a;
}

FacadesConfig ReadFacades(const json& value) {
  const json& o = ObjectOf(value);
  FacadesConfig f;
  Read(o, "targetFurnitureName", f.targetFurnitureName);
  Read(o, "targetModuleName", f.targetModuleName);
  Read(o, "isUniversal", f.isUniversal);
  Read(o, "leftOverhang", f.leftOverhang);
  Read(o, "rightOverhang", f.rightOverhang);
  Read(o, "topOverhang", f.topOverhang);
  Read(o, "bottomOverhang", f.bottomOverhang);
  return f;
}

// Unlike the other records this one has a single company name, and GetFacadesConfig compares it as
// written.
CompositeGarnitureFacadesConfig ReadFacadesConfig(const json& value) {
  const json& o = ObjectOf(value);
  CompositeGarnitureFacadesConfig c;
  Read(o, "companyName", c.companyName);
  c.facadesConfigs = ReadList<FacadesConfig>(o, "facadesConfigs", ReadFacades);
  return c;
}

// Fills a local record only. The root must be an object: a text holding just an array parses as
// JSON but is refused here.
ConstructorConfigsData ReadData(const std::string& text) {
  const json root = engine::JsonParse(text);
  if (!root.is_object()) throw std::runtime_error("the text is not a JSON object");
  ConstructorConfigsData d;
  d.compositeGarnitureHandlesConfigs =
      ReadList<CompositeGarnitureHandlesConfig>(root, "compositeGarnitureHandlesConfigs", ReadHandlesConfig);
  d.legsConfigs = ReadList<CompositeGarnitureLegsConfig>(root, "legsConfigs", ReadLegsConfig);
  d.arpronConfigPreset = ReadList<ArpronConfigPreset>(root, "arpronConfigPreset", ReadApron);
  d.facadesConfigs = ReadList<CompositeGarnitureFacadesConfig>(root, "facadesConfigs", ReadFacadesConfig);
  return d;
}

template <class T>
void ReplaceWhenGiven(std::vector<T>& list, std::vector<T>& given) {
  // Moves the new list in; `given` belongs to a record that is about to go. An empty list keeps
  // the present one, so a file cannot clear a list by giving it as [].
  if (!given.empty()) list = std::move(given);
}

// The first entry whose lower-cased company name or Russian name is `lower`.
template <class T>
const T* FindCompany(const std::vector<T>& list, const std::string& lower) {
  // The caller lowers the wanted name once and passes it in; the entries are lowered on each
  // comparison, so their stored spelling stays as the file gave it. With two matching entries the
  // earlier one wins.
  for (const T& e : list)
    if (CatalogText::ToLower(e.configsForCompanyName) == lower ||
        CatalogText::ToLower(e.configsForCompanyRussianName) == lower)
      return &e;
  return nullptr;
}

template <class T>
const T* FirstUniversal(const std::vector<T>& list) {
  // List order decides here too: a second universal entry is never reached.
  for (const T& e : list)
    if (e.universal) return &e;
  return nullptr;
}

}  // namespace

CunstructorConfigsManager::CunstructorConfigsManager() {
  // This entry has no company name and is found through its universal flag. It goes as soon as a
  // file brings its own handles list, so that list needs a universal entry if companies it does
  // not name are to get presets.
  CompositeGarnitureHandlesConfig universal;
  universal.universal = true;
  *universal.handlesConfigsPresets = HandleConfigPreset::CreateHandlesConfigPressets();
  compositeGarnitureHandlesConfigs.push_back(std::move(universal));
}

void CunstructorConfigsManager::OnCreate() {
  MonoSingleton<CunstructorConfigsManager>::OnCreate();
  // The providers get functions that ask Instance() at each request, so they hold no pointer of
  // their own to this object.
  Provider<ICunstructorConfigsManager>::Set([]() -> ICunstructorConfigsManager* { return Instance(); });
  Provider<IConstructorConfigs>::Set([]() -> IConstructorConfigs* { return Instance(); });
  Provider<IConstructorConfigsFile>::Set([]() -> IConstructorConfigsFile* { return Instance(); });
}

void CunstructorConfigsManager::ParceFromJson(const std::string& text) {
  if (text.empty()) return;
  // The text is kept in the member because the parameterless overload parses from there; that
  // overload can also be called alone after `json` has been set directly.
  json = text;
  ParceFromJson();
}

void CunstructorConfigsManager::ParceFromJson() {
  if (json.empty()) return;
  // Everything is read into this local first. Were the stored lists filled directly, an error in
  // the last one would leave new handles beside old facades.
  ConstructorConfigsData data;
  try {
    data = ReadData(json);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(kLogPrefix) +
                       "The constructor configuration could not be read; the presets stay: " + e.what());
    return;
  }
  // From here on the lists may change, each on its own: a file with only legsConfigs replaces the
  // legs and leaves the handles, aprons and facades.
  ReplaceWhenGiven(compositeGarnitureHandlesConfigs, data.compositeGarnitureHandlesConfigs);
  ReplaceWhenGiven(legsConfigs, data.legsConfigs);
  ReplaceWhenGiven(arpronConfigPreset, data.arpronConfigPreset);
  ReplaceWhenGiven(facadesConfigs, data.facadesConfigs);
}

const CompositeGarnitureHandlesConfig* CunstructorConfigsManager::GetCompositeGarnitureHandlesConfigEntry(
    const std::string& companyName) const {
  if (const auto* e = FindCompany(compositeGarnitureHandlesConfigs, CatalogText::ToLower(companyName))) return e;
  return FirstUniversal(compositeGarnitureHandlesConfigs);
}

HandleConfigPresets CunstructorConfigsManager::GetCompositeGarnitureHandlesConfig(const std::string& companyName) {
  const CompositeGarnitureHandlesConfig* e = GetCompositeGarnitureHandlesConfigEntry(companyName);
  // The caller gets a share of the vector, so the presets outlive a later parse that replaces the
  // entry.
  return e ? e->handlesConfigsPresets : nullptr;
}

const std::vector<LegsConfigPreset>* CunstructorConfigsManager::GetCompositeGarnitureLegsCongif(
    const std::string& companyName) {
  const CompositeGarnitureLegsConfig* e = FindCompany(legsConfigs, CatalogText::ToLower(companyName));
  if (!e) e = FirstUniversal(legsConfigs);
  // Points into legsConfigs, so it must not be kept across a parse that brings new legs.
  return e ? &e->legsPresets : nullptr;
}

std::optional<ArpronConfigPreset> CunstructorConfigsManager::GetCompositeGarnitureArpronConfig(
    const std::string& companyName) {
  const ArpronConfigPreset* e = FindCompany(arpronConfigPreset, CatalogText::ToLower(companyName));
  // Answers a copy, which stays valid whatever happens to the list.
  return e ? std::optional(*e) : std::nullopt;
}

const CompositeGarnitureFacadesConfig* CunstructorConfigsManager::GetFacadesConfig(
    const std::string& companyName) const {
  for (const CompositeGarnitureFacadesConfig& e : facadesConfigs)
    if (e.companyName == companyName) return &e;
  return nullptr;
}

void CunstructorConfigsManager::ApplyFacadeConfig(Facade::FacadeInterface& fad) {
  // Overhangs can be set only on a FacadeAttacmentData, so another holder is left as it is.
  auto* attachment = dynamic_cast<Facade::FacadeAttacmentData*>(&fad);
  if (!attachment) return;
  const CatalogLoader* loader = CatalogLoader::Instance();
  // Without a catalog loader the lookup runs with an empty company name.
  const CompositeGarnitureFacadesConfig* entry = GetFacadesConfig(loader ? loader->CompanyName() : std::string());
  if (!entry || entry->facadesConfigs.empty()) return;
  const auto universal = std::find_if(entry->facadesConfigs.begin(), entry->facadesConfigs.end(),
                                      [](const FacadesConfig& f) { return f.isUniversal; });
  // The flag beats the position: for a plain facade followed by a universal one the second is
  // used, and for two plain ones the first. The list is known not to be empty, so front() is
  // valid.
  const FacadesConfig& chosen = universal != entry->facadesConfigs.end() ? *universal : entry->facadesConfigs.front();
  attachment->SetOverhangs(chosen.leftOverhang, chosen.rightOverhang, chosen.topOverhang, chosen.bottomOverhang);
}

}  // namespace DuduverudIzeriv
