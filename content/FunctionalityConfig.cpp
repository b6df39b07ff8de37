/*
 * Ties the company's feature flags to their JSON keys through one list of name and member pairs.
 */
#include "content/FunctionalityConfig.h"

namespace DuduverudIzeriv {

// The quoted names are the keys of the configuration data, so a member can be renamed freely while
// its text has to stay. A new flag needs its own line here to be tied to a key.
void FunctionalityConfig::Fields(engine::JsonFields& f) {
  f("smartHome", smartHome);
  f("serverRenderer", serverRenderer);
  f("estimateRepair", estimateRepair);
  f("estimateConstructors", estimateConstructors);
  f("serverPanorams", serverPanorams);
  f("onlineMode", onlineMode);
  f("saveInCloud", saveInCloud);
  f("hideNotFoundBundles", hideNotFoundBundles);
  f("vrProjects", vrProjects);
  f("exportModelsToFbxOrObj", exportModelsToFbxOrObj);
  f("personalPricesForSellers", personalPricesForSellers);
  f("catalogsFilter", catalogsFilter);
  f("enableUpdateCatalogsFromProject", enableUpdateCatalogsFromProject);
  f("loadPriceTemplatesFromCloud", loadPriceTemplatesFromCloud);
  f("defaultRetailPrice", defaultRetailPrice);
  f("exportSmartHomeData", exportSmartHomeData);
  f("exportSmartHomeConfig", exportSmartHomeConfig);
  f("solutionCompilation", solutionCompilation);
}

}  // namespace DuduverudIzeriv
