#pragma once
// CompositionLoader: the compositions a complex object offers (catalog entries and the user's saved
// arrangements in the "ComplexObjs" store), applying one by name, saving the current arrangement
// and deleting saved ones. Added to a complex object on demand.
// Lifecycle: OnStart takes the complex object above it when it has none.

#include <optional>
#include <string>
#include <vector>

#include "catalog/model/FurnitureComposition.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class BoxArea;
class ComplexObject;
class FurnitureController;
class PlayersPrefsJSONSaver;

// One composition offered by name.
struct CompositionJson {
  std::string name;
  std::string json;
  std::optional<std::string> textAsset;
  bool fromCatalog = false;

  std::optional<std::string> GetJson() const;
};

// One module of an authored arrangement, relative to the loader.
struct CompositionItem {
  std::string id;
  std::string name;
  engine::Vector3 position;
  engine::Quaternion rotation;
  std::string defaultAdditionalPartName;
  std::string defaultPresetName;
  engine::Handle<FurnitureController> furnitureController;
};

class CompositionLoader : public engine::Component {
 public:
  // The store of saved compositions ("ComplexObjs", never the server); made on first use.
  static PlayersPrefsJSONSaver& ComplexObjectsSaver();

  std::vector<CompositionJson> m_compositions;
  std::vector<CompositionItem> m_elementsSet;
  std::string m_testCompositionName;

  void SetComplexObject(ComplexObject* co);
  ComplexObject* GetComplexObject() const;
  const std::string& CurrenCompositionName() const { return currenCompositionName_; }
  void SetCurrenCompositionName(const std::string& name) { currenCompositionName_ = name; }
  const std::optional<FurnitureComposition>& CurrentComposition() const { return currentComposition_; }
  bool CurrentCompositionIsStatic() const { return currentCompositionIsStatic_; }

  // Appends the catalog entries and applies the last default among them.
  void SetCompositions(const std::vector<FurnitureComposition>* compositions);
  // Appends the entries and records `defaultName` as current without applying anything.
  void SetCompositions(const std::vector<FurnitureComposition>* compositions, const std::string& defaultName,
                       bool isStatic);
  void SetCompositions(std::vector<CompositionJson> entries, int current);

  std::vector<std::string> GetNames() const;
  std::string GetName() const;
  std::optional<std::vector<std::string>> GetSavedCompositionsNames() const;
  std::optional<std::vector<std::string>> GetSavedCompositionsNames(const std::string& name) const;
  std::string GetJsonByName(const std::string& name) const;
  void LoadCompasition(const std::string& name);
  void LoadCompositionFromFile(const std::string& name);
  void LoadCompositionFromPlayersPrefs(const std::string& name);
  void LoadCompositionFromJson(const std::string& json);
  void LoadCompasitionByIndex(int index);
  ComplexObject* CreateCompositionByName(const std::string& name, BoxArea* area);
  void SaveToPlayersPrefsComposition();
  void SaveToPlayersPrefsComposition(const std::string& name);
  // Both pass to ComplexObject::SaveObjectToJsonFile, which writes nothing yet; `name` is not used.
  void SaveToFileComposition();
  void SaveToFileComposition(const std::string& name);
  void SaveComposition(const std::string& name, ComplexObject* co, bool toFile);
  void SaveComposition(const std::string& name, ComplexObject* co);
  // The name carries a Cyrillic "о" (U+043E) in place of the second Latin o.
  void DeleteCompоsition();
  void DeleteCompоsition(const std::string& name);
  // Deletes the saved composition at `index` of the saved names LoadCompasitionByIndex reads
  // (GetSavedCompositionsNames of the set's name); an index out of that list deletes nothing.
  void DeleteCompоsition(int index);
  std::string GetCompositionName() const;
  void CreateFurnitureCompositionFromCurrent();

 protected:
  void OnStart() override;

 private:
  engine::Handle<ComplexObject> m_complexObject;
  std::string currenCompositionName_;
  std::optional<FurnitureComposition> currentComposition_;
  bool currentCompositionIsStatic_ = false;
};

}  // namespace DuduverudIzeriv
