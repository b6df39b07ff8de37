#pragma once
// SkyBoxManager: the sky boxes and the default sky reflection. Uses the MonoSingleton creation
// step.

#include "core/base/MonoSingleton.h"

namespace DuduverudIzeriv {

// Not built yet: the sky boxes and the default reflection; SetActiveDefaultReflection does nothing.
class SkyBoxManager : public MonoSingleton<SkyBoxManager> {
 public:
  virtual void SetActiveDefaultReflection(bool active) { (void)active; }
};

}  // namespace DuduverudIzeriv
