#pragma once
// SkyBoxManager: the sky boxes and the default sky reflection. Uses the MonoSingleton creation
// step.

#include "core/base/MonoSingleton.h"

namespace DuduverudIzeriv {

class SkyBoxManager : public MonoSingleton<SkyBoxManager> {
 public:
  virtual void SetActiveDefaultReflection(bool active) { (void)active; }
};

}  // namespace DuduverudIzeriv
