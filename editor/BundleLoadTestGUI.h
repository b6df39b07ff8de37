#pragma once
// Lighter variants of the room editor for test scenes. Each inherits the whole editor and
// replaces only the per-frame update, which reads a few raw keys and mouse buttons (also over the
// UI) instead of the full pointer input:
// - BundleLoadTestGUI (and KitchenTestGUI): Delete destroys the selection at once (no undo, the
//   lists are not updated); a primary press selects the object under the pointer or clears the
//   selection; the wheel turns the selection by 360 / rotationSteps per notch; R toggles
//   `simpleMove` (the selection follows the pointer); Q, W, E show the move, rotate and scale
//   handles.
// - ComplexObjectTestGUI: a secondary press selects the kit of the selection; a primary press
//   selects or clears; the wheel turns; the selection follows the pointer every frame.

#include <string>
#include <vector>

#include "editor/RoomTestGUI.h"

namespace DuduverudIzeriv {

class ComplexObject;
class KitchenArea;

class BundleLoadTestGUI : public RoomTestGUI {
 public:
  struct ServerObjectData {
    enum class ObjectType { Common = 0, Complex = 1, Window = 2, OnObjects = 3, Roof = 4 };
    std::string name;
    std::string bundleURL;
    float width = 1, height = 1, length = 1;
    ObjectType objType = ObjectType::Common;
  };

  std::vector<ServerObjectData> serverData;
  bool simpleMove = false;
  bool wall = false;

 protected:
  void OnUpdate() override;
  // The selected object under the pointer, or null.
  RoomObject* ObjectUnderPointer() const;
  // One wheel notch turns the selection by 360 / rotationSteps in the wheel's direction.
  void TurnByWheel();
};

class KitchenTestGUI : public BundleLoadTestGUI {
 public:
  ServerObjectData kitchenObject;
  engine::Handle<KitchenArea> ka;
  engine::Handle<ComplexObject> co;
  std::string saveName;
};

class ComplexObjectTestGUI : public RoomTestGUI {
 protected:
  void OnUpdate() override;
};

}  // namespace DuduverudIzeriv
