/*
 * Keeps a list of named compositions with their JSON and hands them to one complex object, which
 * does the real loading, saving and deleting. A name is looked up in the list first; one without
 * JSON there is taken for a saved composition and goes to the complex object's own store. List
 * entries and saved names are thus two sources that GetNames joins, while the calls by index count
 * saved names alone. Without a complex object the loads do nothing and the saves log an error.
 */
#include "scene/room/CompositionLoader.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"

namespace DuduverudIzeriv {

namespace {
constexpr const char* kNoComplexObject = "complex object not found";
}

std::optional<std::string> CompositionJson::GetJson() const {
  // Inline JSON wins over the text asset. Empty JSON counts as absent, so the result can still be
  // nullopt when neither is set.
  if (!json.empty()) return json;
  return textAsset;
}

void CompositionLoader::OnStart() {
  // A complex object given earlier through SetComplexObject is kept; the parents are searched only
  // when the handle holds none.
  if (!m_complexObject.Exists()) m_complexObject = GetComponentInParent<ComplexObject>(true);
}

void CompositionLoader::SetComplexObject(ComplexObject* co) { m_complexObject = co; }

ComplexObject* CompositionLoader::GetComplexObject() const { return m_complexObject.Get(); }

void CompositionLoader::SetCompositions(const std::vector<FurnitureComposition>* compositions) {
  if (!compositions) return;
  bool hasDefault = false;
  std::size_t defIndex = 0;
  for (const FurnitureComposition& fc : *compositions) {
    m_compositions.push_back(CompositionJson{fc.name, fc.composition, std::nullopt, true});
    if (fc.isDefault) {
      currentComposition_ = fc;
      currentCompositionIsStatic_ = fc.isStatic;
      // An index, since a later push_back may move the entries. It counts those already listed:
      // with two old entries and the default second among the new ones, it is 3.
      defIndex = m_compositions.size() - 1;
      hasDefault = true;
    }
  }
  // Loading waits for the end of the loop, so several defaults cause one load, not one each.
  if (hasDefault) LoadCompositionFromJson(m_compositions[defIndex].GetJson().value_or(""));
}

void CompositionLoader::SetCompositions(const std::vector<FurnitureComposition>* compositions,
                                        const std::string& defaultName, bool isStatic) {
  if (!compositions) return;
  for (const FurnitureComposition& fc : *compositions)
    m_compositions.push_back(CompositionJson{fc.name, fc.composition, std::nullopt, false});
  currentCompositionIsStatic_ = isStatic;
  currenCompositionName_ = defaultName;
  // Cleared first, so a default name that matches no entry leaves no current composition instead
  // of the previous one. Of several entries with that name the first is taken.
  currentComposition_.reset();
  for (const FurnitureComposition& fc : *compositions)
    if (fc.name == defaultName) {
      currentComposition_ = fc;
      break;
    }
}

void CompositionLoader::SetCompositions(std::vector<CompositionJson> entries, int current) {
  // Replaces the list, where the other two overloads append to it.
  m_compositions = std::move(entries);
  // An index outside the list, such as -1, leaves the new list in place and loads nothing.
  if (current < 0 || current >= static_cast<int>(m_compositions.size())) return;
  if (const std::optional<std::string> json = m_compositions[static_cast<std::size_t>(current)].GetJson())
    LoadCompositionFromJson(*json);
}

std::vector<std::string> CompositionLoader::GetNames() const {
  std::vector<std::string> names;
  for (const CompositionJson& c : m_compositions) names.push_back(c.name);
  // Saved names follow the list's own, and a name present in both appears twice.
  if (const auto saved = GetSavedCompositionsNames(GetName())) names.insert(names.end(), saved->begin(), saved->end());
  return names;
}

std::string CompositionLoader::GetName() const {
  const ComplexObject* co = m_complexObject.Get();
  // The empty name without a complex object is also what GetSavedCompositionsNames reads as "no
  // name given".
  return co ? co->GetName() : std::string();
}

std::optional<std::vector<std::string>> CompositionLoader::GetSavedCompositionsNames() const {
  return GetSavedCompositionsNames(std::string());
}

std::optional<std::vector<std::string>> CompositionLoader::GetSavedCompositionsNames(const std::string& name) const {
  const ComplexObject* co = m_complexObject.Get();
  // nullopt tells a missing complex object from one that has an empty list of saved names.
  if (!co) return std::nullopt;
  return name.empty() ? co->GetSavedCompositionsNames() : co->GetSavedCompositionsNames(name);
}

// The first entry with the name ends the search even if it has no JSON. An empty result therefore
// means either an unknown name or an entry without JSON, and LoadCompasition treats both as a
// saved composition.
std::string CompositionLoader::GetJsonByName(const std::string& name) const {
  for (const CompositionJson& c : m_compositions)
    if (c.name == name) return c.GetJson().value_or("");
  return "";
}

void CompositionLoader::LoadCompasition(const std::string& name) {
  currenCompositionName_ = name;
  if (!GetJsonByName(name).empty())
    LoadCompositionFromFile(name);
  else
    LoadCompositionFromPlayersPrefs(name);
}

void CompositionLoader::LoadCompositionFromFile(const std::string& name) {
  currenCompositionName_ = name;
  LoadCompositionFromJson(GetJsonByName(name));
}

void CompositionLoader::LoadCompositionFromPlayersPrefs(const std::string& name) {
  currenCompositionName_ = name;
  if (ComplexObject* co = m_complexObject.Get()) co->LoadFromPlayersPrefs(name);
}

void CompositionLoader::LoadCompositionFromJson(const std::string& json) {
  if (json.empty()) return;
  if (ComplexObject* co = m_complexObject.Get()) co->LoadFromJson(json);
}

void CompositionLoader::LoadCompasitionByIndex(int index) {
  // The index runs over saved names only. With two list entries and one saved name, index 0 loads
  // the saved one, though GetNames shows it at position 2.
  const auto names = GetSavedCompositionsNames(GetName());
  if (!names || index < 0 || index >= static_cast<int>(names->size())) return;
  LoadCompositionFromPlayersPrefs((*names)[static_cast<std::size_t>(index)]);
}

ComplexObject* CompositionLoader::CreateCompositionByName(const std::string& name, BoxArea* area) {
  // The cast gives null both for a null area and for one that is not a RoomArea, so either ends in
  // nullptr.
  auto* room = dynamic_cast<RoomArea*>(area);
  const std::string json = GetJsonByName(name);
  if (!room || json.empty()) return nullptr;
  return room->CreateNewComplexObject(json);
}

void CompositionLoader::SaveToPlayersPrefsComposition() { SaveToPlayersPrefsComposition(GetCompositionName()); }

void CompositionLoader::SaveToPlayersPrefsComposition(const std::string& name) {
  ComplexObject* co = m_complexObject.Get();
  if (!co) {
    engine::Log::Error(kNoComplexObject);
    return;
  }
  SaveComposition(name, co, false);
}

void CompositionLoader::SaveToFileComposition() { SaveToFileComposition(GetCompositionName()); }

void CompositionLoader::SaveToFileComposition(const std::string& name) {
  (void)name;
  ComplexObject* co = m_complexObject.Get();
  if (!co) {
    engine::Log::Error(kNoComplexObject);
    return;
  }
  co->SaveObjectToJsonFile();
}

// Works on the complex object passed in, not on the one held here.
void CompositionLoader::SaveComposition(const std::string& name, ComplexObject* co, bool toFile) {
  if (!co) {
    engine::Log::Error(kNoComplexObject);
    return;
  }
  if (toFile) {
    co->SaveObjectToJsonFile();
    return;
  }
  co->SaveToPlayersPrefs(name, false, false, 50, 50);
}

void CompositionLoader::SaveComposition(const std::string& name, ComplexObject* co) { SaveComposition(name, co, false); }

void CompositionLoader::DeleteCompоsition() { DeleteCompоsition(GetCompositionName()); }

void CompositionLoader::DeleteCompоsition(const std::string& name) {
  // The first entry with the name decides: a catalog entry stops the deletion, while any other
  // entry, or none, lets it through to the saved store. The list itself is not changed.
  for (const CompositionJson& c : m_compositions)
    if (c.name == name) {
      if (c.fromCatalog) return;  // catalog compositions are never deleted
      break;
    }
  if (ComplexObject* co = m_complexObject.Get()) co->DeleteFromPlayerPrefs(name);
}

void CompositionLoader::DeleteCompоsition(int index) {
  const auto names = GetSavedCompositionsNames(GetName());
  if (!names || index < 0 || index >= static_cast<int>(names->size())) return;
  DeleteCompоsition((*names)[static_cast<std::size_t>(index)]);
}

// Builds the name from the complex object's name and the number of known names plus one: "Sofa"
// with two list entries and three saved names gives "Sofa6".
std::string CompositionLoader::GetCompositionName() const {
  const std::size_t count = GetNames().size();
  return GetName() + std::to_string(count == 0 ? 1 : count + 1);
}

// Only the name and the static flag are carried over; the JSON of the previous current composition
// is dropped with the rest of it.
void CompositionLoader::CreateFurnitureCompositionFromCurrent() {
  FurnitureComposition fc;
  fc.name = currenCompositionName_;
  fc.isStatic = currentCompositionIsStatic_;
  currentComposition_ = fc;
}

}  // namespace DuduverudIzeriv
