#pragma once
// CupboardMenu: the wardrobe constructor's menu. Uses the Singleton creation step.

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

// Not built yet: the wardrobe constructor's menu; CloseCupboardMenu does nothing.
class CupboardMenu : public Singleton<CupboardMenu> {
 public:
  virtual void CloseCupboardMenu() {}
};

}  // namespace DuduverudIzeriv
