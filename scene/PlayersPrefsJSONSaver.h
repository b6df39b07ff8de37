#pragma once
// PlayersPrefsJSONSaver: a local and cloud project store under one main key (its local name list so far).

#include <algorithm>
#include <string>
#include <vector>

namespace DuduverudIzeriv {

class PlayersPrefsJSONSaver {
 public:
  explicit PlayersPrefsJSONSaver(std::string mainKey) : mainKey_(std::move(mainKey)) {}
  virtual ~PlayersPrefsJSONSaver() = default;

  const std::string& MainKey() const { return mainKey_; }
  // The local project names, a new list each time.
  virtual std::vector<std::string> Names() const { return names_; }
  // The local name list holds the name (the cloud list is not consulted yet).
  virtual bool HaveProjectWithName(const std::string& name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
  }
  // Removes the project from the local list; false when it was not there.
  virtual bool DeleteData(const std::string& name) {
    const auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) return false;
    names_.erase(it);
    return true;
  }
  // Adds a name to the local list (a stored project).
  void AddName(const std::string& name) {
    if (!HaveProjectWithName(name)) names_.push_back(name);
  }
  void ClearNames() { names_.clear(); }

 private:
  std::string mainKey_;
  std::vector<std::string> names_;
};

}  // namespace DuduverudIzeriv
