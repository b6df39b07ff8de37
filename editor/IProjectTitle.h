#pragma once
// IProjectTitle: the shown project title as the editor reads it when it saves. The title panel
// implements it and hands a finder (Provider) in its creation step.

#include <string>

namespace DuduverudIzeriv {

class IProjectTitle {
 public:
  virtual ~IProjectTitle() = default;

  // The title's shown name.
  virtual std::string GetName() const = 0;
};

}  // namespace DuduverudIzeriv
