#pragma once
// KitchenController: the kitchen set editor, a room editor. Uses the Singleton creation step of
// the room editor.

#include "catalog/model/Furniture.h"
#include "editor/RoomTestGUI.h"

namespace DuduverudIzeriv {

class KitchenController : public RoomTestGUI {
 public:
  // Builds the kitchen set of the item in a room of the given size (metres).
  virtual void CreateKitchen(const Furniture* fur, float height, float length, float width) {
    (void)fur, (void)height, (void)length, (void)width;
  }
};

}  // namespace DuduverudIzeriv
