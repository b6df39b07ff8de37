#pragma once
// PlanTemplates: the plan templates known to the program.

#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/core/Delegate.h"

namespace DuduverudIzeriv {

class PlanTemplates : public MonoSingleton<PlanTemplates> {
 public:
  using Callback = engine::Delegate<void()>;

  // The JSON of the template loaded last; empty when none.
  std::string CurrentJsonTemplate;

  virtual bool HaveTemplates() const { return false; }
  // Loads the named template, stores its JSON as CurrentJsonTemplate and calls one of the two
  // callbacks. No template source exists yet, so every name is reported as not loaded.
  virtual void LoadJsonTemplateFromWeb(const std::string& name, Callback onTemplateLoaded, Callback onTemplateNotLoaded) {
    (void)name, (void)onTemplateLoaded;
    if (onTemplateNotLoaded) onTemplateNotLoaded();
  }
};

}  // namespace DuduverudIzeriv
