#pragma once
// TexturesItemsPanel: the panel of texture choices. Uses the Singleton creation step.

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

// Not built yet: the panel of texture choices; Hide does nothing.
class TexturesItemsPanel : public Singleton<TexturesItemsPanel> {
 public:
  virtual void Hide() {}
};

}  // namespace DuduverudIzeriv
