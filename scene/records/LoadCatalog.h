#pragma once
// LoadCatalog: one catalog entry of a company configuration, also kept in a project as a catalog
// the project uses. `visible` and `loaded` are run-time state and are not written: a written
// "loaded" would keep a served or saved entry from ever being fetched.

#include <cstdint>
#include <string>

#include "engine/core/JsonRecord.h"
#include "scene/records/RouterConfig.h"

namespace DuduverudIzeriv {

struct LoadCatalog : engine::JsonRecord {
  std::string name;
  std::int32_t id = 0;
  std::string path;  // file name on the content server
  bool nativeCatalog = false;
  std::string nativeCatalogName;
  std::string factory;
  bool replaceCatatogs = false;
  bool canBeSelected = false;
  std::string description;
  bool needAuthorization = false;
  bool needApprove = false;
  bool loadFromServer = true;
  bool visible = true;
  bool loaded = false;
  // The price router the catalog uses.
  RouterConfig routerConfig;

  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("id", id);
    f("path", path);
    f("nativeCatalog", nativeCatalog);
    f("nativeCatalogName", nativeCatalogName);
    f("factory", factory);
    f("replaceCatatogs", replaceCatatogs);
    f("canBeSelected", canBeSelected);
    f("description", description);
    f("needAuthorization", needAuthorization);
    f("needApprove", needApprove);
    f("loadFromServer", loadFromServer);
    f("routerConfig", routerConfig);
  }

  bool Visible() const { return visible; }
  void Visible(bool value) { visible = value; }
  bool Loaded() const { return loaded; }
  void Loaded(bool value) { loaded = value; }
  bool CanLoad() const { return loadFromServer; }
  void CanLoad(bool value) { loadFromServer = value; }

  const std::string& CatalogName() const { return nativeCatalogName.empty() ? name : nativeCatalogName; }
  // Relative to the content server's textures folder.
  std::string IconUrl() const { return "CompanyLogos/" + name + "_logo.png"; }

  // Takes name, id, path and nativeCatalog from `other`; nativeCatalogName, factory and
  // description only where its own are empty; the router's name when its own is empty, and its
  // factories when its own list is empty.
  void CopyFromOtherCatalog(const LoadCatalog& other) {
    name = other.name;
    id = other.id;
    path = other.path;
    nativeCatalog = other.nativeCatalog;
    if (nativeCatalogName.empty()) nativeCatalogName = other.nativeCatalogName;
    if (factory.empty()) factory = other.factory;
    if (description.empty()) description = other.description;
    if (routerConfig.name.empty()) routerConfig.name = other.routerConfig.name;
    if (routerConfig.factoriesNames.empty()) routerConfig.factoriesNames = other.routerConfig.factoriesNames;
  }
};

}  // namespace DuduverudIzeriv
