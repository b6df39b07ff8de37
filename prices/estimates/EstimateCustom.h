#pragma once
// EstimateCustom: the user's additional materials and works of the plan (two lists saved with the
// plan record as its estimateData), and the two preset catalogs offered for them: construction
// materials (texture catalogs whose textures carry a repair specification) and construction works
// grouped by work type. The content loader merges the catalog files in (IEstimateCatalogs, handed
// in the creation step). A new or loaded project replaces both lists; saving writes them.
// Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "catalog/model/MaterialsData.h"
#include "content/IContentReceivers.h"
#include "core/base/MonoSingleton.h"
#include "engine/core/JsonRecord.h"
#include "prices/model/EstimateBase.h"
#include "views/metrics/PlanRecordHooks.h"

namespace DuduverudIzeriv {

struct MaterialTexture;

// Category name → item names, in the order categories first appear; a later category of the same
// name replaces the names of the earlier one in its place.
using EstimatePresetMenu = std::vector<std::pair<std::string, std::vector<std::string>>>;

struct ConstructionWorksCatalog : engine::JsonRecord {
  std::string name;  // the work type
  std::vector<EstimateBase> constructionWorks;
  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("constructionWorks", constructionWorks);
  }
};

struct CunstructionWorksData : engine::JsonRecord {
  std::vector<ConstructionWorksCatalog> constructionWorks;
  std::vector<EstimateBase> listEstimateCustom;  // the form of one works-catalog file
  void Fields(engine::JsonFields& f) override {
    f("constructionWorks", constructionWorks);
    f("listEstimateCustom", listEstimateCustom);
  }
};

class EstimateCustom : public MonoSingleton<EstimateCustom>, public IEstimateCatalogs {
 public:
  MaterialsData constructionMaterials;
  CunstructionWorksData constructionWorks;

  /* LISTS */
  EstimateBase& CreateNewEstimate(EstimateType type);
  EstimateBase& CreateNewMaterialsEstimateItem() { return CreateNewEstimate(EstimateType::Materials); }
  EstimateBase& CreateNewWorksEstimateItem() { return CreateNewEstimate(EstimateType::Works); }
  EstimateBase& CreateNewMaterialsEstimateItem(const EstimateLocation& location, EstimateCustomGroup group);
  EstimateBase& CreateNewWorksEstimateItem(const EstimateLocation& location, EstimateCustomGroup group);
  // An item not in the list changes nothing.
  void DeleteMaterialItem(const EstimateBase* item) { customMaterials_.RemoveObject(item); }
  void DeleteWorksItem(const EstimateBase* item) { customWorks_.RemoveObject(item); }
  EstimateCustomObject& GetCustomMaterials() { return customMaterials_; }
  EstimateCustomObject& GetCustomWorks() { return customWorks_; }
  EstimateCustomObject& GetCustomEstimates(EstimateType type) {
    return type == EstimateType::Materials ? customMaterials_ : customWorks_;
  }
  // Whether the item is (still) in the current list of that type.
  bool Contains(EstimateType type, const EstimateBase* item) { return GetCustomEstimates(type).Contains(item); }
  float GetTotalPrice(EstimateType type);

  /* PRESETS */
  EstimatePresetMenu GetWorksPressets() const;
  EstimatePresetMenu GetMaterialsPressets();
  // None for index -1, an unknown category or an index past its items.
  MaterialTexture* GetMaterialPresset(const std::string& catalogName, int index);
  const EstimateBase* GetWorkPresset(const std::string& catalogName, int index) const;

  /* PROJECT */
  // A copy of the two current lists, as the plan record stores them.
  static EstimateProjectData GetEstimateData();
  // The two lists become the data's; no data changes nothing.
  static void Load(const EstimateProjectData* data);
  static std::string Save();
  // False (nothing changed) for a text that does not read.
  static bool Load(const std::string& json);
  void Clear();

  /* CATALOGS (IEstimateCatalogs) */
  void MergeMaterials(const std::string& json) override;
  void MergeWorks(const std::string& json) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  EstimateCustomObject customMaterials_;
  EstimateCustomObject customWorks_;
  PlanRecordHooks planRecord_;
};

}  // namespace DuduverudIzeriv
