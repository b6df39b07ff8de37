#pragma once
// Animator: the walking avatar's animation state, so far its boolean parameters by name.

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class Animator : public engine::Component {
 public:
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  // False for a parameter never set.
  bool GetBool(const std::string& name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second;
  }

 private:
  std::map<std::string, bool> bools_;
};

}  // namespace DuduverudIzeriv
