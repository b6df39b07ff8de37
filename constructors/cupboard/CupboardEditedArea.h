#pragma once
// The body a wardrobe manager edits, for CupboardTestGUI's files.

#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardManager.h"

namespace DuduverudIzeriv::cupboard_gui {

// The body the wardrobe manager edits; null without a manager or body.
inline Cupboard::CupboardArea* EditedArea(CupboardManager* manager) {
  return manager ? manager->GetCupboardArea() : nullptr;
}

}  // namespace DuduverudIzeriv::cupboard_gui
