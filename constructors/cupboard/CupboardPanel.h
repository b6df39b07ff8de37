#pragma once
// CupboardPanel: the wardrobe constructor's side panel. Uses the Singleton creation step.

#include "catalog/model/Furniture.h"
#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

// Not built yet: the wardrobe constructor's side panel; every call does nothing.
class CupboardPanel : public Singleton<CupboardPanel> {
 public:
  virtual void ShowMenu() {}
  virtual void ShowCupboardPanel(const Furniture* fur) { (void)fur; }
  virtual void Hide() {}
};

}  // namespace DuduverudIzeriv
