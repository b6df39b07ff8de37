#pragma once
// IProjectTitle: the shown project title as the editors read it when they save, and set it when
// they open a project. The title panel implements it and hands a finder (Provider) in its creation
// step.

#include <string>

namespace DuduverudIzeriv {

class IProjectTitle {
 public:
  virtual ~IProjectTitle() = default;

  // The title's shown name.
  virtual std::string GetName() const = 0;
  // Shows `title` as the editable input or as plain text.
  virtual void SetName(const std::string& title, bool editable) = 0;
  // The input's text goes back to what it was before the last SetName (a rename undone).
  virtual void ResetName() = 0;
};

}  // namespace DuduverudIzeriv
