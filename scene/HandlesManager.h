#pragma once
// HandlesManager: the resize and move handles of the scene. Uses the Singleton creation step.

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

class HandlesManager : public Singleton<HandlesManager> {
 public:
  virtual void HideAllHandles() {}
};

}  // namespace DuduverudIzeriv
