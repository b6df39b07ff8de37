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

  // Not built yet: a template source; there are no templates, and every name is reported as not
  // loaded (onTemplateNotLoaded runs) with CurrentJsonTemplate left as it was.
  virtual bool HaveTemplates() const { return false; }
  virtual void LoadJsonTemplateFromWeb(const std::string& name, Callback onTemplateLoaded, Callback onTemplateNotLoaded) {
    (void)name, (void)onTemplateLoaded;
    if (onTemplateNotLoaded) onTemplateNotLoaded();
  }
};

}  // namespace DuduverudIzeriv
