#pragma once
// IConstructorConfigsFile: the constructors' configuration manager as the catalog loader feeds
// it: once the company's main configuration is loaded, the loader reads the file the manager
// names and hands its text over. The constructors' manager hands itself through Provider.

#include <string>

namespace DuduverudIzeriv {

class IConstructorConfigsFile {
 public:
  virtual ~IConstructorConfigsFile() = default;
  // The file to load for the company; empty: none.
  virtual std::string ConfigName() const = 0;
  virtual void ParceFromJson(const std::string& json) = 0;
};

}  // namespace DuduverudIzeriv
