#pragma once
// ExelCatalog: a price catalog: the content catalogs it prices, its factories and its router
// entries (each a scene object carrying a price router, with the router's price-file paths, the
// factories it prices, its priority and tag). The company's main configuration holds one as its
// `priceCatalog` (read from JSON, without router objects); the price manager's catalogs come from
// the price-catalog configuration and carry the router objects.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class IExelReader;
class IFurnitureCalculator;

struct ExelCatalog : engine::JsonRecord {
  // One router entry. The router object's name is the router's name everywhere (cache file,
  // markup key, the envelope's title).
  struct ExelRouter : engine::JsonRecord {
    engine::Handle<engine::SceneObject> router;
    std::string serverPath;
    std::string localPath;
    std::vector<std::string> factory;
    std::int32_t markup = 0;
    std::int32_t priority = 0;
    std::string tag;
    bool multiPrice = false;

    bool Working = false;
    bool Enabled = false;
    bool UpdatedFromServer = false;

    // The router object's name; empty without an object.
    std::string RouterName() const;
    // The router object's price-list reader and calculator; null without an object or component.
    IExelReader* Reader() const;
    IFurnitureCalculator* Calculator() const;

    void Fields(engine::JsonFields& f) override {
      f("serverPath", serverPath);
      f("localPath", localPath);
      f("factory", factory);
      f("markup", markup);
      f("priority", priority);
      f("tag", tag);
      f("multiPrice", multiPrice);
    }
  };

  // The merged price data handed to the price list view.
  struct ExelRouterPriceData {
    std::unordered_map<std::string, float> pricesDictionary;
    std::int32_t markup = 0;
    std::vector<std::string> factories;
    std::function<float(float price, float markup)> priceWithMarkup;
  };

  // The content of the factory file.
  struct FactoryForExelManager : engine::JsonRecord {
    std::vector<std::string> factory;
    void Fields(engine::JsonFields& f) override { f("factory", factory); }
  };

  std::string name;
  std::string catalogName;
  std::vector<std::string> factoryName;
  std::vector<ExelRouter> exelRouters;
  // The router entry a configuration names as the active one (configuration data only).
  ExelRouter exelRouter;
  // The active router entry at run time: an index into exelRouters (none until one is chosen).
  std::optional<std::size_t> activeRouter;
  // The object carrying this catalog's estimate exporter.
  engine::Handle<engine::SceneObject> exelExport;
  std::vector<std::string> catalogNames;
  bool useOnlyFactory = false;
  bool useJsonFactory = false;
  bool Enabled = false;

  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("catalogName", catalogName);
    f("factoryName", factoryName);
    f("exelRouters", exelRouters);
    f("exelRouter", exelRouter);
    f("catalogNames", catalogNames);
    f("useOnlyFactory", useOnlyFactory);
    f("useJsonFactory", useJsonFactory);
  }

  ExelRouter* ActiveRouter() {
    return activeRouter && *activeRouter < exelRouters.size() ? &exelRouters[*activeRouter] : nullptr;
  }
  const ExelRouter* ActiveRouter() const {
    return activeRouter && *activeRouter < exelRouters.size() ? &exelRouters[*activeRouter] : nullptr;
  }
  // Makes the entry (one of exelRouters) the active one.
  void SetActiveRouter(const ExelRouter& entry);

  // The router for a factory: by priority ascending (equal priorities in catalog order), the
  // first working router listing the factory (letter case ignored), else the first listing it.
  ExelRouter* GetExelRouterByFactory(const std::string& factoryName);
  // The router choice of GetExelRouterByFactory prepared once for many items: the routers in
  // priority order with their lower-cased factories, and the answers given so far by factory.
  // Valid while the catalog's routers, their factories and Working flags stay as they were.
  class RouterChoice {
   public:
    explicit RouterChoice(ExelCatalog& catalog);
    ExelRouter* For(const std::string& factoryName);

   private:
    std::vector<std::pair<ExelRouter*, std::vector<std::string>>> ordered_;
    std::unordered_map<std::string, ExelRouter*> answers_;
  };
  // Whether this catalog prices the content catalog `catalogName` of `factoryName`.
  bool CheckCatalog(const std::string& catalogName, const std::string& factoryName) const;
  // Offers the text to every router in order; the first whose reader reads it becomes the active,
  // working router (the previous active one stops working). A reader that throws is logged and
  // the next one tried. Nothing changes when none reads it.
  void FindAvailableRouterJson(const std::string& json, const std::function<void(ExelRouter&)>& onFinded = {});
  // Local price files are not read in this build: does nothing.
  void FindAvailableRouter(const std::string& filepath, const std::function<void(ExelRouter&)>& onFinded = {});
  // "/Configs/Factories.json" of the persistent folder, else of the data folder: its list becomes
  // every router's factories and the catalog's factoryName (empty when neither file exists).
  // A file that is not a factory list throws.
  void FillFactoryArray();
  // Reads a factory file; throws when it cannot be read.
  static std::vector<std::string> LoadFactoryFromJson(const std::string& path);
  // The catalog's name for logs.
  std::string ToString() const { return name; }
};

}  // namespace DuduverudIzeriv
