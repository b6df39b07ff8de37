#pragma once
// FunctionalityConfig: the company's feature flags as read from "functionalityConfig".

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct FunctionalityConfig : engine::JsonRecord {
  bool smartHome = false;
  bool serverRenderer = false;
  bool estimateRepair = true;
  bool estimateConstructors = true;
  bool serverPanorams = false;
  bool onlineMode = false;
  bool saveInCloud = false;
  bool hideNotFoundBundles = false;
  bool vrProjects = false;
  bool exportModelsToFbxOrObj = false;
  bool personalPricesForSellers = false;
  bool catalogsFilter = false;
  bool enableUpdateCatalogsFromProject = false;
  bool loadPriceTemplatesFromCloud = false;
  bool defaultRetailPrice = false;
  // The smart-home planner's equipment buttons: export the data, send the configuration to the
  // server, compile the solution.
  bool exportSmartHomeData = false;
  bool exportSmartHomeConfig = false;
  bool solutionCompilation = false;

  void Fields(engine::JsonFields& f) override;
};

}  // namespace DuduverudIzeriv
