#pragma once
// ContextMenuManager: the context menu of the selection in the scene. Uses the Singleton creation step.

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

// Not built yet: the context menu; HideContextMenu does nothing.
class ContextMenuManager : public Singleton<ContextMenuManager> {
 public:
  virtual void HideContextMenu() {}
};

}  // namespace DuduverudIzeriv
