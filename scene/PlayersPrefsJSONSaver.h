#pragma once
// PlayersPrefsJSONSaver: a local and cloud project store under one main key (the name list so far).

#include <string>
#include <vector>

namespace DuduverudIzeriv {

class PlayersPrefsJSONSaver {
 public:
  explicit PlayersPrefsJSONSaver(std::string mainKey) : mainKey_(std::move(mainKey)) {}
  virtual ~PlayersPrefsJSONSaver() = default;

  const std::string& MainKey() const { return mainKey_; }
  // The local project names, a new list each time; none are stored yet.
  virtual std::vector<std::string> Names() const { return {}; }

 private:
  std::string mainKey_;
};

}  // namespace DuduverudIzeriv
