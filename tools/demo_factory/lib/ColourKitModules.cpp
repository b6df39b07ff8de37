/*
 * Copies each module record and replaces only its id, vendor code and custom-materials flag: id 7
 * becomes 17, with vendor code DF-17.
 */
#include "tools/demo_factory/lib/ColourKitModules.h"

#include <string>

namespace demo_factory {

Json ColourKitModules(const Json& modules) {
  Json out = Json::array();
  for (const Json& module : modules) {
    Json copy = module;
    const int id = module.at("id").get<int>() + kColourKitModuleIdOffset;
    copy["id"] = id;
    copy["vendorCode"] = "DF-" + std::to_string(id);
    copy["enableCustomMaterials"] = true;
    out.push_back(std::move(copy));
  }
  return out;
}

}  // namespace demo_factory
