#pragma once
// ExelCatalog: a company's price catalog as its main configuration names it: the catalog's names,
// the factories it covers and its price routers (where one factory's price list is read from).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct ExelCatalog : engine::JsonRecord {
  // One factory's price router: the server and local path of its price list, the factories it
  // serves, its markup and its priority among routers.
  struct ExelRouter : engine::JsonRecord {
    std::string serverPath;
    std::string localPath;
    std::vector<std::string> factory;
    std::int32_t markup = 0;
    std::int32_t priority = 0;

    void Fields(engine::JsonFields& f) override {
      f("serverPath", serverPath);
      f("localPath", localPath);
      f("factory", factory);
      f("markup", markup);
      f("priority", priority);
    }
  };

  std::string name;
  std::string catalogName;
  std::vector<std::string> factoryName;
  std::vector<ExelRouter> exelRouters;
  ExelRouter exelRouter;
  std::vector<std::string> catalogNames;
  bool useOnlyFactory = false;
  bool useJsonFactory = false;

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
};

}  // namespace DuduverudIzeriv
