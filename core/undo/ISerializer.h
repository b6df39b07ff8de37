#pragma once
// ISerializer: an object that writes and reads its properties as JSON, for the properties command.

#include <string>

namespace DuduverudIzeriv {

class ISerializer {
 public:
  virtual ~ISerializer() = default;
  // The JSON text of the properties as last captured.
  virtual const std::string& CurrentProperties() const = 0;
  virtual void SetCurrentProperties(std::string properties) = 0;
  // The JSON of the present properties; also becomes CurrentProperties.
  virtual std::string ToJson() = 0;
  virtual void FromJson(const std::string& text) = 0;
};

}  // namespace DuduverudIzeriv
