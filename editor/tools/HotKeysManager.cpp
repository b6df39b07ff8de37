/*
 * Runs editing actions from the keyboard. OnStart fills hotKeyEvents with the default table if it
 * is empty, and OnUpdate walks the table every frame; an event whose keys all pass CheckHotKey
 * invokes its bound action. The default actions are methods of this class that fetch the editor
 * through Editor() at the moment of the key press and do nothing without one. The drag and
 * selection switches at the end set flags on the positioning controller instead.
 */
#include "editor/tools/HotKeysManager.h"

#include "core/base/Provider.h"
#include "editor/RoomObjectsPositioningController.h"
#include "engine/input/Input.h"
#include "editor/RoomTestGUI.h"
#include "editor/tools/KeyInput.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "scene/room/ComplexObject.h"

namespace DuduverudIzeriv {

namespace {

using engine::KeyCode;
using D = RoomTestGUI::StickAliginDirection;

}  // namespace

bool HotKey::CheckHotKey() const {
  switch (EventType) {
    case HotKeyEventType::Hold: return KeyInput::Held(KeyCode);
    case HotKeyEventType::Down: return KeyInput::Down(KeyCode);
    case HotKeyEventType::Up: return KeyInput::Up(KeyCode);
    case HotKeyEventType::Click: return false;
  }
  // Reached only by a value outside the enumerators above, which counts as not pressed.
  return false;
}

// All keys must pass in the same frame, so a chord is best written as Hold for Ctrl and Down for
// the letter; two Down keys would have to go down together. An event with an empty key list passes
// the loop and would fire on every frame without Ctrl or Alt, so give each event at least one key.
void HotKeyEvent::CheckHotKeyEvent() const {
  for (const HotKey& key : HotKeys)
    if (!key.CheckHotKey()) return;
  BoundEvent.Invoke();
}

/* LIFECYCLE */

void HotKeysManager::OnStart() {
  // A controller that was assigned beforehand is kept; the world is searched only when there is
  // none.
  if (!_positioningController.Exists())
    _positioningController = engine::World::Current().FindObjectOfType<RoomObjectsPositioningController>(true);
  // A table filled before the start replaces the defaults as a whole; the two are not merged.
  if (hotKeyEvents.empty()) hotKeyEvents = DefaultHotKeyEvents();
}

namespace {

constexpr KeyCode kChordKeys[] = {KeyCode::LeftControl, KeyCode::RightControl, KeyCode::LeftAlt, KeyCode::RightAlt};

// Looks at the key names only, not at which chord key is down. An event that names Left Ctrl also
// gets through while Left Alt is held, and CheckHotKeyEvent then settles whether it fires.
bool NamesChordKey(const HotKeyEvent& e) {
  for (const HotKey& key : e.HotKeys)
    for (KeyCode chord : kChordKeys)
      if (key.KeyCode == chord) return true;
  return false;
}

}  // namespace

void HotKeysManager::OnUpdate() {
  // While Ctrl or Alt is held the keys belong to the chords (Ctrl+Z undoes): a shortcut fires then
  // only when it names that key itself, so Ctrl+Z does not also mirror the piece in z.
  bool chord = false;
  // Shift is not a chord key here, so Shift+X still runs the plain X shortcut.
  for (KeyCode key : kChordKeys) chord = chord || engine::Input::GetKey(key);
  // Actions run inside this loop, so none of them may add to or clear hotKeyEvents.
  for (const HotKeyEvent& e : hotKeyEvents)
    if (!chord || NamesChordKey(e)) e.CheckHotKeyEvent();
}

// An assigned editor comes first. The fallback is asked for on each call and not stored, so an
// editor that appears later is still found.
RoomTestGUI* HotKeysManager::Editor() const {
  if (RoomTestGUI* editor = _roomTestGUI.Get()) return editor;
  return RoomTestGUI::Instance();
}

std::vector<HotKeyEvent> HotKeysManager::DefaultHotKeyEvents() {
  std::vector<HotKeyEvent> table;
  // The bound actions capture this handle, not a raw pointer, so a copy of the table that outlives
  // the manager does nothing when invoked.
  const engine::Handle<HotKeysManager> self(this);
  auto add = [&](std::string name, std::string description, std::vector<HotKey> keys, void (HotKeysManager::*action)()) {
    // The reference holds only until the next emplace_back may move the table, so the entry is
    // completed within this call.
    HotKeyEvent& e = table.emplace_back();
    e.name = std::move(name);
    e.description = std::move(description);
    e.HotKeys = std::move(keys);
    e.BoundEvent.Add([self, action] {
      if (HotKeysManager* m = self.Get()) (m->*action)();
    });
  };
  // Down rather than Hold makes a held arrow move the object one step, not one step per frame.
  const auto down = [](KeyCode k) { return std::vector<HotKey>{{k, HotKeyEventType::Down}}; };
  add("Влево", "Сдвинуть объект влево на 1 см", down(KeyCode::LeftArrow), &HotKeysManager::MoveLeft);
  add("Вправо", "Сдвинуть объект вправо на 1 см", down(KeyCode::RightArrow), &HotKeysManager::MoveRight);
  add("Вперёд", "Сдвинуть объект вперёд на 1 см", down(KeyCode::UpArrow), &HotKeysManager::MoveForward);
  add("Назад", "Сдвинуть объект назад на 1 см", down(KeyCode::DownArrow), &HotKeysManager::MoveBackward);
  add("Вверх", "Поднять объект на 1 см", down(KeyCode::Equals), &HotKeysManager::MoveUp);
  add("Вниз", "Опустить объект на 1 см", down(KeyCode::Minus), &HotKeysManager::MoveDown);
  add("Перемещение", "Свободное перемещение объекта", down(KeyCode::G), &HotKeysManager::EnableCustomMoving);
  add("Поворот", "Свободный поворот объекта", down(KeyCode::R), &HotKeysManager::EnableCustomRotation);
  add("Масштаб", "Изменение размеров объекта", down(KeyCode::S), &HotKeysManager::EnableCustomScale);
  add("Отразить по X", "Зеркально отразить объект по оси X", down(KeyCode::X), &HotKeysManager::FlipX);
  add("Отразить по Z", "Зеркально отразить объект по оси Z", down(KeyCode::Z), &HotKeysManager::FlipZ);
  add("Набор", "Выбрать набор, в который входит объект", down(KeyCode::K), &HotKeysManager::SelectComplexObject);
  add("Настройки", "Открыть настройки объекта", down(KeyCode::F2), &HotKeysManager::ShowSettings);
  add("Альтернативы", "Показать похожие товары", down(KeyCode::F3), &HotKeysManager::ShowAlternativesPanel);
  return table;
}

/* ACTIONS */

void HotKeysManager::EnableCustomMoving() {
  if (RoomTestGUI* e = Editor()) e->EnableCustomMoving(true);
}

void HotKeysManager::EnableCustomRotation() {
  // Moving is switched on before rotation; EnableCustomScale and EnableAxisScale keep the same
  // order.
  if (RoomTestGUI* e = Editor()) {
    e->EnableCustomMoving(true);
    e->EnableCustomRotation(true);
  }
}

void HotKeysManager::EnableCustomScale() {
  if (RoomTestGUI* e = Editor()) {
    e->EnableCustomMoving(true);
    e->EnableCustomScale(true);
  }
}

void HotKeysManager::EnableAxisScale() {
  if (RoomTestGUI* e = Editor()) {
    e->EnableCustomMoving(true);
    e->EnableAxisScale(true);
  }
}

// Stick aligning, like axis scaling, has no key in the default table; a shortcut for it needs its
// own entry in hotKeyEvents.
void HotKeysManager::StickAlignByLeft() {
  if (RoomTestGUI* e = Editor()) e->StickAliginCurrentRoomObject(D::Left);
}
void HotKeysManager::StickAlignByRight() {
  if (RoomTestGUI* e = Editor()) e->StickAliginCurrentRoomObject(D::Right);
}
void HotKeysManager::StickAlignByUp() {
  if (RoomTestGUI* e = Editor()) e->StickAliginCurrentRoomObject(D::Up);
}
void HotKeysManager::StickAlignByDown() {
  if (RoomTestGUI* e = Editor()) e->StickAliginCurrentRoomObject(D::Down);
}
void HotKeysManager::StickAlignByForward() {
  if (RoomTestGUI* e = Editor()) e->StickAliginCurrentRoomObject(D::Forward);
}
void HotKeysManager::StickAlignByBack() {
  if (RoomTestGUI* e = Editor()) e->StickAliginCurrentRoomObject(D::Backward);
}

// Needs both a current furniture controller and a registered panel; if either is absent the key
// has no effect.
void HotKeysManager::ShowAlternativesPanel() {
  RoomTestGUI* e = Editor();
  FurnitureController* fc = e ? e->currentFurnitureController.Get() : nullptr;
  if (!fc) return;
  if (IAlternativesPanel* panel = Provider<IAlternativesPanel>::Get()) panel->ShowAlternativePanelBase(fc->furnitureModel);
}

// The X flip goes through the furniture controller, while FlipZ asks the room object itself. An
// object without a furniture controller therefore ignores X but still receives Z.
void HotKeysManager::FlipX() {
  RoomTestGUI* e = Editor();
  RoomObject* ro = e ? e->CurrentRoomObject.Get() : nullptr;
  if (!ro) return;
  if (FurnitureController* fc = ro->furnitureController.Get()) fc->ReflectByX();
}

void HotKeysManager::FlipZ() {
  RoomTestGUI* e = Editor();
  if (RoomObject* ro = e ? e->CurrentRoomObject.Get() : nullptr) ro->FlipZ();
}

void HotKeysManager::ShowSettings() {
  if (RoomTestGUI* e = Editor()) e->ShowSettings();
}

// Moves the selection from a piece to the kit it belongs to; a piece outside a kit leaves the
// selection unchanged.
void HotKeysManager::SelectComplexObject() {
  RoomTestGUI* e = Editor();
  RoomObject* ro = e ? e->CurrentRoomObject.Get() : nullptr;
  if (!ro) return;
  if (ComplexObject* kit = ro->parentComplexObj.Get()) e->SelectComplexObject(kit);
}

// The six moves differ only in the direction they pass. They share kMoveStep, so changing it
// changes them all, and the table's descriptions state the distance in words.
void HotKeysManager::MoveLeft() {
  if (RoomTestGUI* e = Editor()) e->MoveCurrentRoomObjectByStep(engine::Vector3::Left(), kMoveStep);
}
void HotKeysManager::MoveRight() {
  if (RoomTestGUI* e = Editor()) e->MoveCurrentRoomObjectByStep(engine::Vector3::Right(), kMoveStep);
}
void HotKeysManager::MoveForward() {
  if (RoomTestGUI* e = Editor()) e->MoveCurrentRoomObjectByStep(engine::Vector3::Forward(), kMoveStep);
}
void HotKeysManager::MoveBackward() {
  if (RoomTestGUI* e = Editor()) e->MoveCurrentRoomObjectByStep(engine::Vector3::Back(), kMoveStep);
}
void HotKeysManager::MoveUp() {
  if (RoomTestGUI* e = Editor()) e->MoveCurrentRoomObjectByStep(engine::Vector3::Up(), kMoveStep);
}
void HotKeysManager::MoveDown() {
  if (RoomTestGUI* e = Editor()) e->MoveCurrentRoomObjectByStep(engine::Vector3::Down(), kMoveStep);
}

// These four switches need the controller assigned or found by OnStart; without it they do
// nothing.
void HotKeysManager::EnableDragByLeftCLick() {
  if (RoomObjectsPositioningController* p = _positioningController.Get()) p->selectByLeftDown = true;
}
void HotKeysManager::DisableDragByleftClick() {
  if (RoomObjectsPositioningController* p = _positioningController.Get()) p->selectByLeftDown = false;
}
void HotKeysManager::EnableSelectObjectsByLeftCLick() {
  // This flag is a lock, so its sense is reversed: enabling selection clears it and disabling sets
  // it.
  if (RoomObjectsPositioningController* p = _positioningController.Get()) p->lockLeftButtonSelection = false;
}
void HotKeysManager::DisableSelectObjectsByleftClick() {
  if (RoomObjectsPositioningController* p = _positioningController.Get()) p->lockLeftButtonSelection = true;
}

}  // namespace DuduverudIzeriv
