#pragma once
// CupboardMenu: the wardrobe constructor's menu. Uses the Singleton creation step.

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

class CupboardMenu : public Singleton<CupboardMenu> {
 public:
  virtual void CloseCupboardMenu() {}
};

}  // namespace DuduverudIzeriv
