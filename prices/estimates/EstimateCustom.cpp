/*
 * Keeps the user's two lists and ties them to the plan record: OnCreate binds callbacks that load,
 * clear or write the lists, and OnDestroy takes them back. The static GetEstimateData and Load
 * work on Instance(), so without one they give an empty record or change nothing. The preset
 * catalogs live apart from the lists: the two Merge methods add to them, and the preset getters
 * read them by catalog name and index.
 */
#include "prices/estimates/EstimateCustom.h"

#include <exception>

#include "catalog/model/MaterialTexture.h"
#include "catalog/model/SubcatalogTexture.h"
#include "core/base/Provider.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

namespace {

// The linear search keeps the menu in order of first appearance, which a sorted map would lose.
void SetMenu(EstimatePresetMenu& menu, const std::string& name, std::vector<std::string> items) {
  for (auto& [key, value] : menu)
    if (key == name) {
      value = std::move(items);
      return;
    }
  menu.emplace_back(name, std::move(items));
}

}  // namespace

void EstimateCustom::OnCreate() {
  MonoSingleton<EstimateCustom>::OnCreate();
  // An object that is not the singleton stops here, so it neither takes over the provider nor
  // binds to the plan record.
  if (Instance() != this) return;
  const engine::Handle<EstimateCustom> self(this);
  Provider<IEstimateCatalogs>::Set([self]() -> IEstimateCatalogs* { return self.Get(); });
  // The callbacks hold a handle instead of `this` and can ask whether the object still exists. The
  // last one stores copies of the lists, so later edits do not reach data already written.
  planRecord_.Bind([self] { return self.Exists(); },
                   [self](Serialization::PlanAreaData* data) {
                     if (!self.Exists()) return;
                     // A room-only project has no lists of its own.
                     if (data)
                       Load(&data->estimateData);
                     else
                       self->Clear();
                   },
                   [self] { self->Clear(); },
                   [](Serialization::PlanAreaData& data) { data.estimateData = GetEstimateData(); });
}

void EstimateCustom::OnDestroy() {
  planRecord_.Unbind();
  // Cleared only while the entry is this object: one that never registered must not remove
  // another's.
  if (Provider<IEstimateCatalogs>::Get() == this) Provider<IEstimateCatalogs>::Set({});
}

EstimateBase& EstimateCustom::CreateNewEstimate(EstimateType type) {
  return GetCustomEstimates(type).AddObject(EstimateBase{});
}

// The item joins the list first, and its location and group are then set through the returned
// reference.
EstimateBase& EstimateCustom::CreateNewMaterialsEstimateItem(const EstimateLocation& location, EstimateCustomGroup group) {
  EstimateBase& item = CreateNewEstimate(EstimateType::Materials);
  item.location = location;
  item.group = group;
  return item;
}

EstimateBase& EstimateCustom::CreateNewWorksEstimateItem(const EstimateLocation& location, EstimateCustomGroup group) {
  EstimateBase& item = CreateNewEstimate(EstimateType::Works);
  item.location = location;
  item.group = group;
  return item;
}

// Adds up Total() of each item: 100 and 250.5 give 350.5, and an empty list gives 0.
float EstimateCustom::GetTotalPrice(EstimateType type) {
  float total = 0.0f;
  for (const EstimateBase& item : GetCustomEstimates(type).objects) total += item.Total();
  return total;
}

EstimatePresetMenu EstimateCustom::GetWorksPressets() const {
  EstimatePresetMenu menu;
  for (const ConstructionWorksCatalog& catalog : constructionWorks.constructionWorks) {
    std::vector<std::string> names;
    for (const EstimateBase& work : catalog.constructionWorks) names.push_back(work.name);
    SetMenu(menu, catalog.name, std::move(names));
  }
  return menu;
}

EstimatePresetMenu EstimateCustom::GetMaterialsPressets() {
  EstimatePresetMenu menu;
  for (const SubcatalogTexture* sub : constructionMaterials.GetSubcatalogs(false)) {
    if (!sub) continue;
    std::vector<std::string> names;
    for (const MaterialTexture& texture : sub->textures) names.push_back(texture.name);
    SetMenu(menu, sub->name, std::move(names));
  }
  return menu;
}

// The first catalog of that name decides. With 3 textures in it, indexes 0 to 2 give a texture and
// 3 gives null.
MaterialTexture* EstimateCustom::GetMaterialPresset(const std::string& catalogName, int index) {
  if (index < 0) return nullptr;
  for (SubcatalogTexture* sub : constructionMaterials.GetSubcatalogs(false)) {
    if (!sub || sub->name != catalogName) continue;
    if (static_cast<std::size_t>(index) >= sub->textures.size()) return nullptr;
    return &sub->textures[static_cast<std::size_t>(index)];
  }
  return nullptr;
}

// The pointer leads into the catalog's own vector, so it must not be kept across a MergeWorks
// call, which may move the works.
const EstimateBase* EstimateCustom::GetWorkPresset(const std::string& catalogName, int index) const {
  if (index < 0) return nullptr;
  for (const ConstructionWorksCatalog& catalog : constructionWorks.constructionWorks) {
    if (catalog.name != catalogName) continue;
    if (static_cast<std::size_t>(index) >= catalog.constructionWorks.size()) return nullptr;
    return &catalog.constructionWorks[static_cast<std::size_t>(index)];
  }
  return nullptr;
}

EstimateProjectData EstimateCustom::GetEstimateData() {
  EstimateProjectData data;
  if (EstimateCustom* self = Instance()) {
    data.customMaterials = self->customMaterials_;
    data.customWorks = self->customWorks_;
  }
  return data;
}

// Both lists are replaced whole. Treat pointers to earlier items as gone.
void EstimateCustom::Load(const EstimateProjectData* data) {
  EstimateCustom* self = Instance();
  if (!data || !self) return;
  self->customMaterials_ = data->customMaterials;
  self->customWorks_ = data->customWorks;
}

std::string EstimateCustom::Save() {
  const std::string json = engine::JsonUtility::ToJson(GetEstimateData());
  engine::Log::Info(json);
  return json;
}

bool EstimateCustom::Load(const std::string& json) {
  try {
    // Parsed into a local first: a text that throws here has not touched the lists yet.
    const EstimateProjectData data = engine::JsonUtility::FromJson<EstimateProjectData>(json);
    Load(&data);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("The custom estimate does not read: ") + e.what());
    return false;
  }
}

// Empties the user's lists only; the preset catalogs stay for the next project.
void EstimateCustom::Clear() {
  customMaterials_.objects.clear();
  customWorks_.objects.clear();
}

void EstimateCustom::MergeMaterials(const std::string& json) {
  // An empty text is skipped silently, while one that does not read is logged.
  if (json.empty()) return;
  if (!constructionMaterials.FromJson(json)) engine::Log::Error("The construction materials catalog does not read");
}

// Sorts the works of one file into catalogs by workType and makes a catalog when none has that
// name. With "Floor" present, works of types Floor, Walls, Floor add two to it and one to a new
// "Walls" at the end. Repeats are not looked for, so a file merged twice lists its works twice.
void EstimateCustom::MergeWorks(const std::string& json) {
  if (json.empty()) return;
  CunstructionWorksData file;
  try {
    // Read before the catalogs are touched, so a failure leaves them as they were.
    file = engine::JsonUtility::FromJson<CunstructionWorksData>(json);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("The construction works catalog does not read: ") + e.what());
    return;
  }
  auto& catalogs = constructionWorks.constructionWorks;
  for (EstimateBase& work : file.listEstimateCustom) {
    // Looked up again for each work, because emplace_back may move the catalogs and leave an
    // earlier pointer dangling.
    ConstructionWorksCatalog* into = nullptr;
    for (ConstructionWorksCatalog& catalog : catalogs)
      if (catalog.name == work.workType) {
        into = &catalog;
        break;
      }
    if (!into) {
      into = &catalogs.emplace_back();
      into->name = work.workType;
    }
    // The move comes last: workType is still needed above for the search and the new catalog's
    // name.
    into->constructionWorks.push_back(std::move(work));
  }
}

}  // namespace DuduverudIzeriv
