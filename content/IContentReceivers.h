#pragma once
// The managers the catalog loader hands its side files to once the furniture catalogs are in:
// the estimate's construction materials and works, the smart-home sensor models and the plan
// attributes. Each hands itself through Provider; without one the loader skips that file. The
// feature flag manager takes the company's feature configuration of every main configuration
// the loader takes in.

#include <string>

#include "content/FunctionalityConfig.h"

namespace DuduverudIzeriv {

class IEstimateCatalogs {
 public:
  virtual ~IEstimateCatalogs() = default;
  // A non-empty text is merged into the construction materials / works.
  virtual void MergeMaterials(const std::string& json) = 0;
  virtual void MergeWorks(const std::string& json) = 0;
};

class ISensorsCatalog {
 public:
  virtual ~ISensorsCatalog() = default;
  // Appends each list of sensor models of the text to the registry's list of that kind.
  virtual void MergeSensors(const std::string& json) = 0;
};

class IPlanAttributesFile {
 public:
  virtual ~IPlanAttributesFile() = default;
  // The file to load for the company; empty: none.
  virtual std::string ConfigName() const = 0;
  virtual void ParceFromJson(const std::string& json) = 0;
};

class IFunctionalitySettings {
 public:
  virtual ~IFunctionalitySettings() = default;
  // Makes the configuration the one in force and applies its flags at once.
  virtual void SetConfig(const FunctionalityConfig& functionalityConfig) = 0;
};

}  // namespace DuduverudIzeriv
