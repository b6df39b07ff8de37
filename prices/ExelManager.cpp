/*
 * Builds the price catalogs and their router objects from JSON, and gives each furniture item the
 * calculator of the router that serves its factory. LoadPriceCatalogs fills the catalogs; when the
 * content loader reports OnLoaded, Init resolves the exporters, lays the company's own settings
 * over the catalog of the same name, starts reading prices and binds the items. Later changes of
 * markup or price category go to the routers of the current catalog and end in RefreshRoomPrices.
 * Router types must be registered before the catalogs are loaded, exporter types before Init.
 */
#include "prices/ExelManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "catalog/model/ElementCatalog.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "editor/RoomTestGUI.h"
#include "net/HttpConfigController.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/TextCase.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "core/base/Provider.h"
#include "prices/model/IExelExporter.h"
#include "prices/model/IFurniturePricesView.h"
#include "prices/Quenvale3dPriceRouter.h"
#include "prices/model/IExelReader.h"
#include "prices/model/IExportNomenclature.h"
#include "prices/model/IFurnitureCalculator.h"
#include "prices/model/INotFoundPriceRouter.h"
#include "prices/model/IRouterSettings.h"
#include "prices/model/PriceText.h"

namespace DuduverudIzeriv {

namespace {

// The map is created on first use, so a type can be registered from another file's static
// initialization, whatever the order of the files.
std::map<std::string, ExelManager::RouterFactory>& RouterTypes() {
  static std::map<std::string, ExelManager::RouterFactory> types = {
      {Quenvale3dPriceRouter::kTypeName,
       [](engine::SceneObject& object) -> engine::Component* { return object.AddComponent<Quenvale3dPriceRouter>(); }},
  };
  return types;
}

// Starts empty: exporter types come in through RegisterExporterType, and until then
// ResolveExporters keeps the catalogs that name them waiting.
std::map<std::string, ExelManager::RouterFactory>& ExporterTypes() {
  static std::map<std::string, ExelManager::RouterFactory> types;
  return types;
}

// A catalog's estimate exporter in the configuration: the object's name and its type.
struct ConfigExporter : engine::JsonRecord {
  std::string object;
  std::string type;
  void Fields(engine::JsonFields& f) override {
    f("object", object);
    f("type", type);
  }
};

// The price-catalog configuration: the fields of a price catalog, each router entry with the name
// of its object and its router type.
struct ConfigRouter : ExelCatalog::ExelRouter {
  std::string routerObject;
  std::string type;
  void Fields(engine::JsonFields& f) override {
    // The JSON key "router" is the name of an object and goes to routerObject; the base's router
    // handle is filled by LoadPriceCatalogs once that object exists.
    ExelCatalog::ExelRouter::Fields(f);
    f("router", routerObject);
    f("type", type);
  }
};

// One catalog as written in the file. LoadPriceCatalogs copies it into an ExelCatalog, because
// routers and exporters are just names and types here and scene objects there.
struct ConfigCatalog : engine::JsonRecord {
  std::string name;
  std::string catalogName;
  std::vector<std::string> factoryName;
  std::vector<ConfigRouter> exelRouters;
  std::vector<std::string> catalogNames;
  bool useOnlyFactory = false;
  bool useJsonFactory = false;
  bool enabled = true;
  ConfigExporter exelExport;
  void Fields(engine::JsonFields& f) override {
    f("exelExport", exelExport);
    f("name", name);
    f("catalogName", catalogName);
    f("factoryName", factoryName);
    f("exelRouters", exelRouters);
    f("catalogNames", catalogNames);
    f("useOnlyFactory", useOnlyFactory);
    f("useJsonFactory", useJsonFactory);
    f("enabled", enabled);
  }
};

struct PriceCatalogsFile : engine::JsonRecord {
  std::vector<ConfigCatalog> catalogs;
  void Fields(engine::JsonFields& f) override { f("catalogs", catalogs); }
};

}  // namespace

/* ROUTER TYPES AND CONFIGURATION */

void ExelManager::RegisterRouterType(const std::string& typeName, RouterFactory factory) {
  // A second registration under the same name replaces the first. Routers already created keep the
  // component they were given.
  RouterTypes()[typeName] = std::move(factory);
}

bool ExelManager::IsRouterType(const std::string& typeName) { return RouterTypes().contains(typeName); }

// Adds to the catalogs already held and does not replace them. The result is false just when the
// records cannot be read; a router with no name or an unknown type is logged and the load goes on.
bool ExelManager::LoadPriceCatalogs(const std::string& text) {
  PriceCatalogsFile file;
  try {
    engine::JsonUtility::FromJsonOverwrite(text, file);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[ExelManager] The price catalogs cannot be read: ") + e.what());
    return false;
  }
  // The routers' settings: free-form objects, read beside the records.
  nlohmann::ordered_json whole;
  // If this second reading fails, whole stays null: the catalogs still load from the records,
  // without router settings and with useAdminApi unchanged.
  try {
    whole = engine::JsonParseOrdered(text);
  } catch (const std::exception&) {
  }
  if (whole.is_object())
    if (const auto source = whole.find("useAdminApi"); source != whole.end()) {
      // A value of another type, such as the text "true", is logged and leaves useAdminApi as it
      // was.
      if (source->is_boolean())
        useAdminApi = source->get<bool>();
      else
        engine::Log::Error("[ExelManager] \"useAdminApi\" of the price catalogs is not true or false: " + source->dump());
    }
  // Finds settings by the positions the records have: (1, 0) is the first router of the second
  // catalog. Each level is checked for its type and size, so a mismatch gives null, as does a
  // missing or null "settings".
  const auto settingsOf = [&whole](std::size_t catalog, std::size_t router) -> const nlohmann::ordered_json* {
    if (!whole.is_object() || !whole.contains("catalogs") || !whole["catalogs"].is_array()) return nullptr;
    const nlohmann::ordered_json& catalogs = whole["catalogs"];
    if (catalog >= catalogs.size() || !catalogs[catalog].is_object()) return nullptr;
    const auto routers = catalogs[catalog].find("exelRouters");
    if (routers == catalogs[catalog].end() || !routers->is_array() || router >= routers->size()) return nullptr;
    const nlohmann::ordered_json& entry = (*routers)[router];
    if (!entry.is_object()) return nullptr;
    const auto settings = entry.find("settings");
    return settings == entry.end() || settings->is_null() ? nullptr : &*settings;
  };
  for (std::size_t catalogIndex = 0; catalogIndex < file.catalogs.size(); ++catalogIndex) {
    ConfigCatalog& config = file.catalogs[catalogIndex];
    auto catalog = std::make_shared<ExelCatalog>();
    catalog->name = config.name;
    catalog->catalogName = config.catalogName;
    catalog->factoryName = config.factoryName;
    catalog->catalogNames = config.catalogNames;
    catalog->useOnlyFactory = config.useOnlyFactory;
    catalog->useJsonFactory = config.useJsonFactory;
    catalog->Enabled = config.enabled;
    for (std::size_t routerIndex = 0; routerIndex < config.exelRouters.size(); ++routerIndex) {
      ConfigRouter& router = config.exelRouters[routerIndex];
      // Copies just the ExelRouter part; the object's name and type stay behind in the
      // configuration record.
      ExelRouter entry = static_cast<ExelRouter&>(router);
      if (router.routerObject.empty()) {
        engine::Log::Error("[ExelManager] A router of the price catalog " + config.name + " has no name");
      } else if (auto existing = routerObjects_.find(router.routerObject);
                 existing != routerObjects_.end() && existing->second.Exists()) {
        // Entries that name the same router share one object. Settings are applied where the
        // object is created, so those of the first entry count and those of later ones are not
        // read.
        entry.router = existing->second;
      } else if (auto type = RouterTypes().find(router.type); type == RouterTypes().end()) {
        engine::Log::Error("[ExelManager] Unknown router type \"" + router.type + "\" of the router " +
                           router.routerObject);
      } else {
        // The object becomes a child of the manager. Its component is added before the settings
        // are applied, since ApplyRouterSettings looks for IRouterSettings among the components.
        engine::SceneObject* object = engine::SceneObject::Create(router.routerObject);
        object->GetTransform().SetParent(&GetSceneObject().GetTransform(), false);
        type->second(*object);
        routerObjects_[router.routerObject] = object;
        entry.router = object;
        if (const nlohmann::ordered_json* settings = settingsOf(catalogIndex, routerIndex))
          ApplyRouterSettings(*object, *settings);
      }
      // An entry is kept even when its router could not be made. InitCatalogs matches the
      // company's routers to these by position, and a dropped entry would shift the ones after it.
      catalog->exelRouters.push_back(std::move(entry));
    }
    // The exporter is not created here, because its type may be registered later than the catalogs
    // are read.
    if (!config.exelExport.object.empty())
      pendingExporters_.push_back({catalog, config.exelExport.object, config.exelExport.type});
    catalogs.push_back(std::move(catalog));
  }
  // This first attempt is silent about unknown types; Init tries again and logs what is still
  // unknown.
  ResolveExporters();
  return true;
}

// Settings that the router rejects with a standard exception are logged here, so one bad entry
// does not stop the rest of the load.
void ExelManager::ApplyRouterSettings(engine::SceneObject& router, const nlohmann::ordered_json& settings) {
  auto* target = router.GetComponent<IRouterSettings>();
  if (!target) {
    engine::Log::Error("[ExelManager] The router " + router.GetName() + " takes no settings");
    return;
  }
  try {
    target->ApplySettings(settings);
  } catch (const std::exception& e) {
    engine::Log::Error("[ExelManager] The settings of the router " + router.GetName() + " are not taken: " + e.what());
  }
}

void ExelManager::RegisterExporterType(const std::string& typeName, RouterFactory factory) {
  ExporterTypes()[typeName] = std::move(factory);
}

// Goes through the waiting exporters once. Those whose type is known get their object; the others
// are collected and become the new waiting list, so the method can be called again after more
// types are registered.
void ExelManager::ResolveExporters(bool logUnknown) {
  std::vector<PendingExporter> waiting;
  for (PendingExporter& pending : pendingExporters_) {
    // The entry holds its catalog weakly; if the catalog is gone, the entry is dropped and not
    // kept waiting.
    const std::shared_ptr<ExelCatalog> catalog = pending.catalog.lock();
    if (!catalog) continue;
    const auto type = ExporterTypes().find(pending.type);
    if (type == ExporterTypes().end()) {
      if (logUnknown)
        engine::Log::Error("[ExelManager] Unknown exporter type \"" + pending.type + "\" of the price catalog " +
                           catalog->name);
      waiting.push_back(std::move(pending));
      continue;
    }
    // A child of that name is reused as it is, with no component added. Two catalogs that both
    // name the same object therefore share a single exporter.
    engine::Transform* existing = GetSceneObject().GetTransform().Find(pending.object);
    engine::SceneObject* object = existing ? &existing->GetSceneObject() : nullptr;
    if (!object) {
      object = engine::SceneObject::Create(pending.object);
      object->GetTransform().SetParent(&GetSceneObject().GetTransform(), false);
      type->second(*object);
    }
    catalog->exelExport = object;
  }
  pendingExporters_ = std::move(waiting);
}

// A file in the data folder wins. Without one, the catalogs are fetched if the content root is a
// web address; otherwise a warning is logged and no catalogs are added.
void ExelManager::LoadPriceCatalogsFromDataFolder() {
  const std::filesystem::path path = engine::Paths::StreamingAssetsPath() / kPriceCatalogsFile;
  // With the error code, a path that cannot be examined counts as missing and does not throw.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    const std::string& root = HttpConfigController::ContentRoot();
    if (root.rfind("http://", 0) == 0 || root.rfind("https://", 0) == 0) {
      // Like every server address, the root is asked over the secure scheme.
      const std::string secure = root.rfind("http://", 0) == 0 ? "https://" + root.substr(7) : root;
      // The fetch runs as a task, so the caller cannot count on the catalogs being there when this
      // returns.
      StartTask(FetchPriceCatalogs(secure + "/" + kPriceCatalogsFile));
      return;
    }
    engine::Log::Warning("[ExelManager] No price catalogs: " + path.string() + " is missing");
    return;
  }
  const std::optional<std::string> text = engine::ReadTextFile(path);
  if (!text) {
    engine::Log::Error("[ExelManager] The price catalogs cannot be read from " + path.string());
    return;
  }
  LoadPriceCatalogs(*text);
}

/* LIFECYCLE */

void ExelManager::OnCreate() {
  // The loader may not exist yet at this point. In that case subscribed_ stays false and OnStart
  // tries once more.
  MonoSingleton<ExelManager>::OnCreate();
  if (CatalogLoader* loader = CatalogLoader::Instance()) {
    loader->OnLoaded.Add(engine::Delegate<void()>(this, &ExelManager::Init));
    subscribed_ = true;
  }
}

void ExelManager::OnStart() {
  // Without this check a manager that subscribed in OnCreate would subscribe twice, and one load
  // would run Init two times.
  if (!subscribed_)
    if (CatalogLoader* loader = CatalogLoader::Instance()) {
      loader->OnLoaded.Add(engine::Delegate<void()>(this, &ExelManager::Init));
      subscribed_ = true;
    }
}

// Undoes the subscription and then clears the raw calculator pointers this manager handed out to
// the items in the registry, which lives apart from it.
void ExelManager::OnDestroy() {
  if (subscribed_)
    if (CatalogLoader* loader = CatalogLoader::Instance())
      loader->OnLoaded.Remove(engine::Delegate<void()>(this, &ExelManager::Init));
  // Items must not keep calculators whose objects go with this manager.
  if (FurnitureData* registry = FurnitureData::inst()) {
    // Gathers the calculators of the router objects that still exist. An item is cleared when its
    // pointer is in this list; a calculator from elsewhere is left in place.
    std::vector<const IFurnitureCalculator*> ours;
    for (const auto& [name, object] : routerObjects_)
      if (const engine::SceneObject* o = object.Get())
        if (const auto* c = o->GetComponent<IFurnitureCalculator>()) ours.push_back(c);
    auto drop = [&](Furniture& item) {
      if (std::find(ours.begin(), ours.end(), item.furnitureCalculator) != ours.end()) item.furnitureCalculator = nullptr;
    };
    for (Catalog& catalog : registry->catalogs)
      for (SubCatalog& sub : catalog.subCatatlogs)
        for (Furniture& item : sub.furnitures) drop(item);
    for (ElementCatalog& elements : registry->elementsCatalog)
      for (FurnitureElement& module : elements.furnitureElements) drop(module);
    for (Furniture* made : registry->MadeItems()) drop(*made);
  }
}

/* BINDING */

std::string ExelManager::ExelRouterServerPath() const {
  // The path is empty when there is no current catalog or no active router.
  const ExelCatalog* current = CurrentExelCatalog();
  const ExelRouter* active = current ? current->ActiveRouter() : nullptr;
  return active ? active->serverPath : std::string();
}

ExelManager::ExelRouter* ExelManager::ActiveRouter() {
  ExelCatalog* current = CurrentExelCatalog();
  return current ? current->ActiveRouter() : nullptr;
}

// The entry is marked as working even when no catalog is current; it becomes the active router
// just when there is one.
void ExelManager::MakeActive(ExelRouter& entry) {
  entry.Working = true;
  if (ExelCatalog* current = CurrentExelCatalog()) current->SetActiveRouter(entry);
}

// The listeners are dropped after the call, so each hears of one binding. Whoever wants to hear of
// the next ReInit must subscribe again.
void ExelManager::OnInited() {
  if (onInited.Count() > 0) onInited.InvokeGuarded("ExelManager.onInited");
  onInited.Clear();
}

// By now exporter types should be registered: those still unknown are logged, though they stay in
// the waiting list.
void ExelManager::Init() {
  ResolveExporters(true);
  Bind(true);
}

// Binds the items again without InitCatalogs, so the catalogs are not merged with the company's
// settings again and ReadPrices is not called.
void ExelManager::ReInit() {
  IsInited = false;
  Bind(false);
}

// Shared end of Init and ReInit. A standard exception, such as the one for a company catalog
// without routers, is logged and skips the remaining steps of the try block, but not the steps
// after it.
void ExelManager::Bind(bool withCatalogs) {
  try {
    if (withCatalogs) InitCatalogs();
    UpdateFurnituresCalculators();
    OnInited();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[ExelManager] ") + e.what());
  }
  // Must be set before InitEstimateExportButton, which leaves the button alone while IsInited is
  // false.
  IsInited = true;
  if (CurrentExelCatalog())
    CheckRolePriceUpdate();
  else
    onHasUpdatesPrices.Invoke(false);
  // The order panel's estimate-export button follows the exporters of the loaded catalogs.
  InitEstimateExportButton();
}

// Both checks are functions set from outside. With no role price nothing is asked and no listener
// is told; otherwise the answer arrives through OnHasUpdateRolePrice.
void ExelManager::CheckRolePriceUpdate() {
  if (!hasCompanyRolePrice || !hasCompanyRolePrice()) return;
  if (!updateRolePriceFromAdminApi) {
    engine::Log::Warning("[ExelManager] Role prices are not checked: no price loader");
    return;
  }
  updateRolePriceFromAdminApi([this](bool haveUpdate) { OnHasUpdateRolePrice(haveUpdate); });
}

// The key is the router's name plus "Markup", so router "A" reads "AMarkup". Zero stands for
// nothing stored and is not applied. SetRouterMarkup works on the whole current catalog, so
// currentExelCatalog_ must be set before this is called.
void ExelManager::RestoreMarkup(ExelRouter& entry) {
  const std::string name = entry.RouterName();
  if (name.empty()) return;
  const int stored = engine::Settings::GetInt(name + "Markup", 0);
  if (stored != 0) SetRouterMarkup(std::to_string(stored));
}

// Runs on each company change, while router objects live on. Routers already listened to are
// remembered by handle; otherwise one missing price would be handled once per subscription. The
// cast to Component is what makes such a handle possible.
void ExelManager::SubscribeRouter(ExelRouter& entry) {
  engine::SceneObject* object = entry.router.Get();
  if (!object) return;
  auto* reporter = object->GetComponent<INotFoundPriceRouter>();
  auto* component = dynamic_cast<engine::Component*>(reporter);
  if (!reporter || !component) return;
  for (const auto& done : subscribedRouters_)
    if (done.Get() == component) return;
  reporter->notFoundedRouter().Add([this](const NotFoundItmesPrice& report) { HandleNotFoundedItems(report); });
  subscribedRouters_.emplace_back(component);
}

// Lays the company's price catalog over the configured one of the same name and makes it current.
// Without a company catalog the merge is skipped, and the configured catalogs go on to the reading
// of prices as they are.
void ExelManager::InitCatalogs() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  const ExelCatalog* company = loader ? loader->CompanyPriceCatalog() : nullptr;
  if (company && !company->name.empty()) {
    // An earlier company may have narrowed the list to its own catalog, and the search below needs
    // the full list.
    RestoreCachedCatalogs();
    std::shared_ptr<ExelCatalog> found;
    for (const auto& c : catalogs)
      if (c->name == company->name) {
        found = c;
        break;
      }
    if (!found) {
      engine::Log::Error("Не найден Exel Catalog для компании" + company->name);
    } else {
      found->Enabled = true;
      // Set before the router loop, because RestoreMarkup reaches SetRouterMarkup, which fails
      // without a current catalog.
      currentExelCatalog_ = found;
      found->catalogName = company->catalogName;
      // An empty list from the company keeps the configured one. The catalog name, the router
      // priority and the two factory flags are copied whatever they hold.
      if (!company->catalogNames.empty()) found->catalogNames = company->catalogNames;
      if (!company->factoryName.empty()) found->factoryName = company->factoryName;
      if (company->exelRouters.empty())
        throw std::runtime_error("the company price catalog " + company->name + " has no routers");
      // Routers are paired by position, and the surplus on either side is left alone: three from
      // the company and two configured give two pairs.
      const std::size_t n = std::min(company->exelRouters.size(), found->exelRouters.size());
      for (std::size_t i = 0; i < n; ++i) {
        const ExelRouter& c = company->exelRouters[i];
        ExelRouter& r = found->exelRouters[i];
        if (!c.serverPath.empty()) r.serverPath = c.serverPath;
        if (!c.localPath.empty()) r.localPath = c.localPath;
        // The catalog named "NRX" serves the factory "NRX" whatever the company lists. Elsewhere a
        // router takes its own factories from the company's entry or, when that has none, the
        // company's whole list.
        if (found->name == "NRX")
          r.factory = {"NRX"};
        else
          r.factory = !c.factory.empty() ? c.factory : company->factoryName;
        r.priority = c.priority;
        RestoreMarkup(r);
        SubscribeRouter(r);
      }
      found->useOnlyFactory = company->useOnlyFactory;
      found->useJsonFactory = company->useJsonFactory;
      if (RemovePricesRouters) {
        // The full list is saved before it is narrowed, and a list already saved is kept, so
        // RestoreCachedCatalogs can bring back the other catalogs.
        if (cachedExcelCatalogs.empty()) cachedExcelCatalogs = catalogs;
        catalogs = {found};
      }
    }
  }
  // Comes after the merge, since useJsonFactory may just have been copied from the company.
  for (const auto& c : catalogs)
    if (c->useJsonFactory) c->FillFactoryArray();
  ReadPrices();
  onCatalogsPriceInited.InvokeGuarded("ExelManager.onCatalogsPriceInited");
}

// True means that a router serves the factory; its calculator can still be null. The callback runs
// after the calculator is stored in the item.
bool ExelManager::TryFindRouterForFurniture(Furniture& furniture, const std::function<void(ExelRouter&)>& onFinded) {
  ExelCatalog* current = CurrentExelCatalog();
  if (!current) return false;
  ExelRouter* router = current->GetExelRouterByFactory(furniture.Factory());
  if (!router) return false;
  furniture.furnitureCalculator = router->Calculator();
  if (onFinded) onFinded(*router);
  return true;
}

// Gives a calculator to the catalog items, to the made items marked with estimate, and to the
// elements. It must run again when the current catalog, the active router or a factory list
// changes, because items hold plain pointers.
void ExelManager::UpdateFurnituresCalculators() {
  FurnitureData* registry = FurnitureData::inst();
  bool items = false, modules = false;
  ExelCatalog* current = CurrentExelCatalog();
  // One router choice for the whole pass: the routers and their flags do not change meanwhile.
  std::optional<ExelCatalog::RouterChoice> choice;
  if (current) choice.emplace(*current);
  // Looks up the calculator once per router instead of once per item. A null result is remembered
  // as well.
  std::unordered_map<const ExelRouter*, IFurnitureCalculator*> calculators;
  // False when no router serves the item's factory; the item then keeps the calculator it had.
  auto bind = [&](Furniture& item) {
    if (!choice) return false;
    ExelRouter* router = choice->For(item.Factory());
    if (!router) return false;
    auto [it, added] = calculators.try_emplace(router, nullptr);
    if (added) it->second = router->Calculator();
    item.furnitureCalculator = it->second;
    return true;
  };
  if (registry) {
    for (Catalog& catalog : registry->catalogs)
      for (SubCatalog& sub : catalog.subCatatlogs)
        for (Furniture& item : sub.furnitures)
          if (bind(item)) items = true;
  }
  // The stored copies of placed sets priced as a whole are priced by their company's router as the
  // catalog's items.
  if (registry)
    for (Furniture* made : registry->MadeItems())
      if (made->estimate) bind(*made);
  // Made items do not count here: the message speaks for the catalog's own items.
  if (items)
    engine::Log::Info("calculator for furnitures was founded");
  else
    engine::Log::Error("No calculator for furnitures was founded ");
  if (registry)
    for (ElementCatalog& elements : registry->elementsCatalog)
      for (FurnitureElement& module : elements.furnitureElements)
        if (bind(module)) modules = true;
  if (modules)
    engine::Log::Info("calculator for elements was founded ");
  else
    engine::Log::Error("No calculator for elements was founded ");
}

// Null covers three cases alike: no current catalog, no router for the factory, or a router
// without a calculator.
IFurnitureCalculator* ExelManager::GetCurrentFurnitureCalculator(const std::string& factory) {
  ExelCatalog* current = CurrentExelCatalog();
  if (!current) return nullptr;
  ExelRouter* router = current->GetExelRouterByFactory(factory);
  return router ? router->Calculator() : nullptr;
}

// Switches to the catalog named by the configuration and gives it the chosen factories. The result
// is false for an unknown name, and also when that catalog is already current with an active
// router. Items are not bound here; that takes ReInit or UpdateFurnituresCalculators.
bool ExelManager::InitRoutersFromConfiguration(const RouterConfig& routerConfig) {
  RestoreCachedCatalogs();
  std::shared_ptr<ExelCatalog> found;
  for (const auto& c : catalogs)
    if (c->name == routerConfig.name) {
      found = c;
      break;
    }
  if (!found) {
    engine::Log::Error("No router with such name " + routerConfig.name);
    return false;
  }
  if (ExelRouter* active = ActiveRouter()) {
    if (found == currentExelCatalog_) return false;
    // The router being left loses its mark before the other catalog becomes current; afterwards
    // ActiveRouter would look in the new catalog.
    active->Working = false;
  }
  found->Enabled = true;
  found->factoryName = routerConfig.factoriesNames;
  currentExelCatalog_ = found;
  for (ExelRouter& r : found->exelRouters) {
    // An entry that names its own factories among the chosen ones keeps them, so that a catalog
    // of several factories binds each factory's items to its own router.
    const bool ownFactories =
        !r.factory.empty() && std::all_of(r.factory.begin(), r.factory.end(), [&](const std::string& f) {
          return std::find(routerConfig.factoriesNames.begin(), routerConfig.factoriesNames.end(), f) !=
                 routerConfig.factoriesNames.end();
        });
    // With A and B chosen, an entry for A keeps A, while an entry for A and C, or one with no
    // factories, gets both A and B.
    if (!ownFactories) r.factory = routerConfig.factoriesNames;
    // An entry whose router object was never created or is gone has no markup to restore and
    // nothing to listen to.
    if (r.router.Get()) {
      RestoreMarkup(r);
      SubscribeRouter(r);
    }
  }
  ReadPrices();
  RemoveNotWorkingRouters();
  onCatalogsPriceInited.InvokeGuarded("ExelManager.onCatalogsPriceInited");
  return true;
}

// Removes whole catalogs, not single routers: just the current one stays in the list. The flag
// remains set, so later calls of InitCatalogs narrow the list as well.
void ExelManager::RemoveNotWorkingRouters() {
  RemovePricesRouters = true;
  const ExelCatalog* current = CurrentExelCatalog();
  engine::Log::Info("RemoveNotWorkingRouters " + (current ? current->ToString() : std::string()));
  if (!current) return;
  if (cachedExcelCatalogs.empty()) cachedExcelCatalogs = catalogs;
  catalogs = {currentExelCatalog_};
}

// The saved list is copied and not emptied, so it serves each later switch. Its catalogs are
// shared objects and keep the changes made to them meanwhile.
void ExelManager::RestoreCachedCatalogs() {
  if (!RemovePricesRouters || cachedExcelCatalogs.empty()) return;
  catalogs = cachedExcelCatalogs;
}

// Accepts a router object of the current catalog; null or a foreign object changes nothing. The
// items are bound again at once, since the active router takes part in which router serves them.
void ExelManager::SetRouter(engine::SceneObject* router) {
  ExelCatalog* current = CurrentExelCatalog();
  if (!current) return;
  for (ExelRouter& entry : current->exelRouters)
    if (entry.router.Get() == router && router) {
      current->SetActiveRouter(entry);
      entry.Working = true;
      UpdateFurnituresCalculators();
      return;
    }
}

// Null when there is no active router, when its object is gone, or when that object has no such
// component.
IExportNomenclature* ExelManager::GetExportNomenclature() {
  ExelRouter* active = ActiveRouter();
  engine::SceneObject* object = active ? active->router.Get() : nullptr;
  return object ? object->GetComponent<IExportNomenclature>() : nullptr;
}

// Takes the markup as typed, in whole percent, and gives it to each router of the current catalog.
// Text such as "abc" fails before a router is touched; failures end in the log and do not reach
// the caller.
void ExelManager::SetRouterMarkup(const std::string& markup) {
  try {
    const std::optional<int> parsed = ParseIntText(markup);
    if (!parsed) throw std::invalid_argument("the markup \"" + markup + "\" is not an integer");
    const int m = *parsed;
    ExelCatalog* current = CurrentExelCatalog();
    if (!current) throw std::runtime_error("no active price catalog");
    for (ExelRouter& entry : current->exelRouters) {
      IFurnitureCalculator* calculator = entry.Calculator();
      // Checked before this entry is changed, so neither its markup nor its stored setting moves
      // without a calculator.
      if (!calculator) throw std::runtime_error("the router " + entry.RouterName() + " has no calculator");
      calculator->SetMarkup(m);
      entry.markup = m;
      if (IFurniturePricesView* view = FurniturePricesView()) view->UpdateMarkup(m);
      // RestoreMarkup reads the same key when the catalog is chosen again, so the two must be
      // changed together.
      engine::Settings::SetInt(entry.RouterName() + "Markup", m);
    }
    // Runs once, after all the routers have the new markup, and not per router.
    RefreshRoomPrices();
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    engine::Log::Error("markup must be int");
  }
}

// Receives reports from the subscribed routers, keeps them by GUID for GetNotFoundedItem and tells
// the user once per distinct text.
void ExelManager::HandleNotFoundedItems(const NotFoundItmesPrice& report) {
  if (DisableNotFoundedPriceRouter) return;
  ExelRouter* active = ActiveRouter();
  engine::SceneObject* object = active ? active->router.Get() : nullptr;
  if (!object) return;
  // While the active router's price list is empty, a missing price says nothing about the item, so
  // the report is neither kept nor shown.
  if (IFurnitureCalculator* calculator = object->GetComponent<IFurnitureCalculator>())
    if (calculator->GetAllModulesPrice().empty()) return;
  // A later report for the same GUID replaces the earlier one; a report without a GUID is shown
  // but cannot be looked up.
  if (!report.GUID.empty()) notFoundedFurnitures[report.GUID] = report;
  std::string text = report.ToString();
  // insert tells whether the text is new. A repeated one stops here, so recalculating the room
  // does not bring the same message again.
  if (!notFoundedMessageSet_.insert(text).second) return;
  notFoundedMessages.push_back(text);
  if (PopupForNotFoundedPrice)
    engine::ui::DialogManager::ShowAlert(text, "OK", {}, kPricesNotFoundText);
  else
    engine::ui::DialogManager::ShowToast(std::string(kPricesNotFoundText) + "\n" + text);
}

// Points into the stored reports, so a later report for the same id changes what the caller sees.
// Null means that none is stored.
const NotFoundItmesPrice* ExelManager::GetNotFoundedItem(const std::string& id) const {
  const auto it = notFoundedFurnitures.find(id);
  return it != notFoundedFurnitures.end() ? &it->second : nullptr;
}

/* PRICE LIST VIEW AND CATEGORIES */

IFurniturePricesView* ExelManager::FurniturePricesView() { return Provider<IFurniturePricesView>::Get(); }

// Merges the prices of the current catalog's routers into one list; where two have the same key,
// the later router wins. The factory name is used just in the log message, and without a catalog
// the view is still opened, with empty data.
void ExelManager::ShowPricesView(const std::string& factory) {
  ExelCatalog::ExelRouterPriceData data;
  if (ExelCatalog* current = CurrentExelCatalog()) {
    for (ExelRouter& entry : current->exelRouters) {
      IFurnitureCalculator* calculator = entry.Calculator();
      if (!calculator) continue;
      for (const auto& [key, price] : calculator->GetAllModulesPrice()) data.pricesDictionary.insert_or_assign(key, price);
      data.markup = entry.markup;
      data.factories.insert(data.factories.end(), entry.factory.begin(), entry.factory.end());
      // The view may keep the price function longer than the router lives, so the handle is asked
      // before the calculator is used. The fallback adds plain percent: 200 with a markup of 15
      // gives 230.
      engine::Handle<engine::Component> owner(dynamic_cast<engine::Component*>(calculator));
      data.priceWithMarkup = [owner, calculator](float price, float markup) {
        return owner.Exists() ? calculator->GetPriceWithMarkup(price, markup) : markup / 100.0f * price + price;
      };
    }
  } else {
    engine::Log::Error("[ExelManager]No router for factory " + factory);
  }
  if (IFurniturePricesView* view = FurniturePricesView()) {
    // The view keeps both callbacks, so they go through a handle and do nothing once the manager
    // is gone.
    engine::Handle<ExelManager> self(this);
    view->Init({std::move(data)},
               [self](const std::string& chosen) {
                 if (ExelManager* m = self.Get()) m->FactorySelected(chosen);
               },
               [self](const std::string& markup) {
                 if (ExelManager* m = self.Get()) m->SetRouterMarkup(markup);
               });
  }
  SetPriceCategories();
}

void ExelManager::HidePriceView() {
  if (IFurniturePricesView* view = FurniturePricesView()) view->Hide();
}

void ExelManager::SetPriceCategories() {
  // The controller is searched for when first needed and again if the one found earlier has been
  // destroyed.
  if (!priceCategoryController.Exists())
    if (engine::World* world = engine::World::CurrentOrNull())
      priceCategoryController = world->FindObjectOfType<PriceCategoryController>(true);
  PriceCategoryController* controller = priceCategoryController.Get();
  ExelCatalog* current = CurrentExelCatalog();
  if (!controller || !current) return;
  // Cleared once before the loop, because each reader then hands over its own categories; clearing
  // inside the loop would remove those of the reader before.
  controller->ClearPriceCategoryView();
  engine::Handle<ExelManager> self(this);
  for (ExelRouter& entry : current->exelRouters)
    if (IExelReader* reader = entry.Reader())
      controller->SetPriceCategories(reader->GetAvailablePriceCategories().value_or(std::vector<std::string>{}),
                                     reader->GetPriceCategory(), [self](const std::string& category) {
                                       if (ExelManager* m = self.Get()) m->OnSelectPriceCategory(category);
                                     });
}

// The readers switch first, then the room is priced again, then the list is shown. ShowPricesView
// also rebuilds the category view, so the new choice appears there.
void ExelManager::OnSelectPriceCategory(const std::string& category) {
  if (ExelCatalog* current = CurrentExelCatalog())
    for (ExelRouter& entry : current->exelRouters)
      if (IExelReader* reader = entry.Reader()) reader->SetPriceCategory(category);
  RefreshRoomPrices();
  ShowPricesView();
}

/* NOMENCLATURE AND ESTIMATE EXPORT */

void ExelManager::UpdatePrice() {
  // Needs both the editor and a living active router; otherwise the current catalog is written to
  // the log as JSON.
  RoomTestGUI* editor = RoomTestGUI::inst();
  ExelRouter* active = ActiveRouter();
  engine::SceneObject* object = active ? active->router.Get() : nullptr;
  if (!editor || !object) {
    const ExelCatalog* current = CurrentExelCatalog();
    engine::Log::Error("Error update price:: " + (current ? engine::JsonUtility::ToJson(*current) : std::string("null")));
    return;
  }
  IExportNomenclature* nomenclature = object->GetComponent<IExportNomenclature>();
  if (!nomenclature) return;
  // Clearing comes before pricing, so export data gathered while the modules are priced does not
  // join that of an earlier run.
  nomenclature->ClearExportModulesData();
  editor->UpdateModulesPrice();
}

// The first catalog that lists the company among its factories decides, even if it has no
// exporter. Once the list is narrowed, just the current catalog is searched.
engine::SceneObject* ExelManager::GetExcelExporter(const std::string& companyName) const {
  for (const auto& catalog : catalogs)
    if (catalog && std::find(catalog->factoryName.begin(), catalog->factoryName.end(), companyName) !=
                       catalog->factoryName.end())
      return catalog->exelExport.Get();
  return nullptr;
}

namespace {

// The exporters of the loaded content catalogs, one per catalog (repeats kept).
std::vector<IExelExporter*> LoadedCatalogExporters(const ExelManager& manager) {
  // Goes from each loaded content catalog, by name, to its price catalog's exporter object.
  // Catalogs without one, or whose object has no IExelExporter, are passed over.
  std::vector<IExelExporter*> exporters;
  const CatalogLoader* loader = CatalogLoader::Instance();
  if (!loader) return exporters;
  for (const LoadCatalog& catalog : loader->CurrentCatalogs())
    if (engine::SceneObject* object = manager.GetExcelExporter(catalog.name))
      if (IExelExporter* exporter = object->GetComponent<IExelExporter>()) exporters.push_back(exporter);
  return exporters;
}

}  // namespace

// An exporter shared by two loaded catalogs runs twice, once for each of them.
void ExelManager::ExportExcel() {
  for (IExelExporter* exporter : LoadedCatalogExporters(*this)) exporter->Export();
}

// Asks each exporter for its template once, even if several loaded catalogs lead to it, by
// remembering the ones already asked.
void ExelManager::LoadExportTemplates() {
  std::vector<IExelExporter*> asked;
  for (IExelExporter* exporter : LoadedCatalogExporters(*this)) {
    if (std::find(asked.begin(), asked.end(), exporter) != asked.end()) continue;
    asked.push_back(exporter);
    exporter->LoadTemplateExportFileFromServer();
  }
}

// False when no loaded catalog has an exporter. One that exists but reports no export does not
// count either.
bool ExelManager::HaveExcelExport() const {
  const std::vector<IExelExporter*> exporters = LoadedCatalogExporters(*this);
  return std::any_of(exporters.begin(), exporters.end(), [](const IExelExporter* e) { return e->ProducesExport(); });
}

// Does nothing to the button before the first binding is done; Bind calls this at its end, when
// the exporters are resolved. The panel is searched for again if it has been destroyed.
void ExelManager::InitEstimateExportButton() {
  if (!orderPanel.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) orderPanel = world->FindObjectOfType<OrderPanel>(true);
  if (OrderPanel* panel = orderPanel.Get(); panel && IsInited) panel->InitExcelButton(HaveExcelExport());
}

// Common last step after a change of markup or category. Without an editor there is no room to
// price and nothing happens.
void ExelManager::RefreshRoomPrices() {
  RoomTestGUI* editor = RoomTestGUI::inst();
  if (!editor) return;
  // The pieces come first, because the list and the total are built from their prices.
  editor->UpdateModulesPrice();
  // The room's list, its total and the estimate's footer follow the new prices (a markup typed
  // into the price list changed the pieces, not what the list showed).
  editor->UpdatePrice();
}

}  // namespace DuduverudIzeriv
