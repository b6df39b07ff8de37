#pragma once
// The records of the constructor configuration file ("ScalePreserverConfig.json"): per company,
// handle presets, legs presets, the apron's forward offset and facade overhangs. The element
// records of handles, legs and aprons are the module resize configuration's
// (furniture/resize/ResizePresets.h). Lengths are metres.

#include <memory>
#include <string>
#include <vector>

#include "furniture/resize/ResizePresets.h"

namespace DuduverudIzeriv {

struct CompositeGarnitureHandlesConfig {
  std::string configsForCompanyName;
  std::string configsForCompanyRussianName;
  std::string furnitureName;
  // The entry for any company without its own.
  bool universal = false;
  // Shared with the configurations that use them.
  HandleConfigPresets handlesConfigsPresets = std::make_shared<std::vector<HandleConfigPreset>>();
  std::string json;
};

struct CompositeGarnitureLegsConfig {
  std::string configsForCompanyName;
  std::string configsForCompanyRussianName;
  bool universal = false;
  std::vector<LegsConfigPreset> legsPresets;
};

struct FacadesConfig {
  std::string targetFurnitureName;
  std::string targetModuleName;
  bool isUniversal = false;
  float leftOverhang = 0;
  float rightOverhang = 0;
  float topOverhang = 0;
  float bottomOverhang = 0;
};

struct CompositeGarnitureFacadesConfig {
  std::string companyName;
  std::vector<FacadesConfig> facadesConfigs;
};

// The root of the company file.
struct ConstructorConfigsData {
  std::vector<CompositeGarnitureHandlesConfig> compositeGarnitureHandlesConfigs;
  std::vector<CompositeGarnitureLegsConfig> legsConfigs;
  std::vector<ArpronConfigPreset> arpronConfigPreset;
  std::vector<CompositeGarnitureFacadesConfig> facadesConfigs;
};

}  // namespace DuduverudIzeriv
