#pragma once
// HotKeysManager: the room editor's keyboard shortcuts and the editor actions they are bound to.
// Each shortcut (HotKeyEvent) has a name, a description, keys each with the kind of key event it
// needs, and the action list it invokes. The help panel lists them by name and description.
// The manager checks every shortcut once per frame (OnUpdate; while Ctrl or Alt is held only the
// shortcuts that name such a key); a scene that gives no table gets DefaultHotKeyEvents(). All keys are read through CustomInput, so nothing fires while input is
// disabled or the pointer is over the UI.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class Furniture;
class RoomObjectsPositioningController;
class RoomTestGUI;

enum class HotKeyEventType { Hold = 0, Down = 1, Up = 2, Click = 3 };

struct HotKey {
  engine::KeyCode KeyCode = engine::KeyCode::None;  // a keyboard key or Mouse0..Mouse6
  HotKeyEventType EventType = HotKeyEventType::Down;
  // Hold: held; Down: went down this frame; Up: went up this frame; Click: never.
  bool CheckHotKey() const;
};

struct HotKeyEvent {
  std::string name;
  std::string description;
  std::vector<HotKey> HotKeys;
  engine::Event<> BoundEvent;
  // Invokes BoundEvent when every key answers true (an empty list counts as all true).
  void CheckHotKeyEvent() const;
};

// Opens the alternatives panel for a catalog item; the catalog UI implements it (Provider).
class IAlternativesPanel {
 public:
  virtual ~IAlternativesPanel() = default;
  virtual void ShowAlternativePanelBase(const Furniture* item) = 0;
};

class HotKeysManager : public engine::Component {
 public:
  std::vector<HotKeyEvent> hotKeyEvents;
  engine::Handle<RoomTestGUI> _roomTestGUI;                                // the editor instance when unset
  engine::Handle<RoomObjectsPositioningController> _positioningController;  // found at start when unset
  bool holding = false;

  const std::vector<HotKeyEvent>& HotKeysEvents() const { return hotKeyEvents; }
  // The shortcuts this editor offers when the scene gives none, bound to this manager.
  std::vector<HotKeyEvent> DefaultHotKeyEvents();

  /* ACTIONS */
  void EnableCustomMoving();
  void EnableCustomRotation();
  void EnableCustomScale();
  void EnableAxisScale();
  void StickAlignByLeft();
  void StickAlignByRight();
  void StickAlignByUp();
  void StickAlignByDown();
  void StickAlignByForward();
  void StickAlignByBack();
  void ShowAlternativesPanel();
  void FlipX();
  void FlipZ();
  void ShowSettings();
  void SelectComplexObject();
  void MoveLeft();
  void MoveRight();
  void MoveForward();
  void MoveBackward();
  void MoveUp();
  void MoveDown();
  void EnableDragByLeftCLick();
  void DisableDragByleftClick();
  void EnableSelectObjectsByLeftCLick();
  void DisableSelectObjectsByleftClick();

  static constexpr float kMoveStep = 0.01f;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  RoomTestGUI* Editor() const;
};

}  // namespace DuduverudIzeriv
