#pragma once
// LoadCatalog: one catalog entry of a company configuration, also kept in a project as a catalog
// the project uses. `visible` and `loaded` are run-time state and are not written.

#include <cstdint>
#include <string>

#include "engine/core/JsonRecord.h"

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
  }

  const std::string& CatalogName() const { return nativeCatalogName.empty() ? name : nativeCatalogName; }
  std::string IconUrl() const { return "CompanyLogos/" + name + "_logo.png"; }
};

}  // namespace DuduverudIzeriv
