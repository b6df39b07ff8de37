#pragma once
// LightsManager: the scene lights per view. Uses the Singleton creation step.

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

// Not built yet: the per-view scene lights; no light is remembered, so there is nothing to forget.
class LightsManager : public Singleton<LightsManager> {
 public:
  virtual void ClearCachedLight() {}
};

}  // namespace DuduverudIzeriv
