#pragma once
// CupboardManager: the area manager of the wardrobe constructor.

#include "constructors/cupboard/CupboardCoverManager.h"
#include "engine/scene/Handle.h"
#include "scene/box/BoxAreaManager.h"

namespace DuduverudIzeriv {

class CupboardManager : public BoxAreaManager {
 public:
  engine::Handle<CupboardCoverManager> coverManager;  // may be absent

  // Not built yet: the wardrobe area's contents; nothing is cleared.
  virtual void ClearCupboard() {}
};

}  // namespace DuduverudIzeriv
