#pragma once
// CunstructorConfigsManager: the per-company presets of furniture built from module templates
// (handle placements, legs placements, the apron's forward offset) and the facade overhangs. The
// lists start with the built-in entries (one universal handles entry with the nine default
// handle presets; the other lists empty); the company file replaces them list by list when the
// catalog loader hands its text over (a list only when the file has a non-empty one). Handles,
// legs and aprons are found by company name in any letter case, against either of an entry's
// names, handles and legs falling back on the first universal entry; facades by the exact
// company name. Lookups answer the stored entries, shared with the caller. One per scene; hands
// itself as ICunstructorConfigsManager, IConstructorConfigs and IConstructorConfigsFile. Main
// thread only.

#include <optional>
#include <string>
#include <vector>

#include "constructors/configs/ConstructorConfigsData.h"
#include "content/IConstructorConfigsFile.h"
#include "core/base/MonoSingleton.h"
#include "furniture/resize/ResizePresets.h"
#include "scene/room/FacadeInterface.h"

namespace DuduverudIzeriv {

class CunstructorConfigsManager : public MonoSingleton<CunstructorConfigsManager>,
                                  public ICunstructorConfigsManager,
                                  public IConstructorConfigs,
                                  public IConstructorConfigsFile {
 public:
  CunstructorConfigsManager();

  std::vector<CompositeGarnitureHandlesConfig> compositeGarnitureHandlesConfigs;
  std::vector<CompositeGarnitureLegsConfig> legsConfigs;
  std::vector<ArpronConfigPreset> arpronConfigPreset;
  std::vector<CompositeGarnitureFacadesConfig> facadesConfigs;
  std::string configName = "ScalePreserverConfig.json";
  // The last text given to the manager.
  std::string json;

  // Stores the text and parses it. Empty text is ignored; text that does not read is logged as
  // an error and changes nothing.
  void ParceFromJson(const std::string& text) override;
  void ParceFromJson();
  std::string ConfigName() const override { return configName; }

  // The company entry, else the first universal one; null when neither exists.
  const CompositeGarnitureHandlesConfig* GetCompositeGarnitureHandlesConfigEntry(const std::string& companyName) const;
  HandleConfigPresets GetCompositeGarnitureHandlesConfig(const std::string& companyName) override;
  // The company entry's list (even an empty one), else the first universal entry's; null
  // when neither exists.
  const std::vector<LegsConfigPreset>* GetCompositeGarnitureLegsCongif(const std::string& companyName) override;
  // The company entry only.
  std::optional<ArpronConfigPreset> GetCompositeGarnitureArpronConfig(const std::string& companyName) override;
  // The entry of exactly this company name; null when none.
  const CompositeGarnitureFacadesConfig* GetFacadesConfig(const std::string& companyName) const;
  // The overhangs of the current company's facades entry (its first universal facade, else its
  // first) on the attachment; nothing for another kind of holder or without an entry.
  void ApplyFacadeConfig(Facade::FacadeInterface& fad) override;

 protected:
  void OnCreate() override;
};

}  // namespace DuduverudIzeriv
