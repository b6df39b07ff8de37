#pragma once
// LightsManager: the scene lights per view. Uses the Singleton creation step.

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

class LightsManager : public Singleton<LightsManager> {
 public:
  // Forgets the light remembered for the last view.
  virtual void ClearCachedLight() {}
};

}  // namespace DuduverudIzeriv
