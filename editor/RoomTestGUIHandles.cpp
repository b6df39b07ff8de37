// The room editor's handle modes and its step move.

#include "core/base/Provider.h"
#include "core/undo/ITransformCommands.h"
#include "editor/IRoomEditorHost.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/Transform.h"
#include "scene/handles/HandlesManager.h"
#include "ui/toolkit/CustomInput.h"

namespace DuduverudIzeriv {

namespace {

using HT = HandlesManager::HandleType;

}  // namespace

// Works out the move from positions read before and after the step, so the stack gets where the
// object really ended, whatever MoveByStep made of the direction. With no command stack provided
// the piece still moves and nothing is recorded.
void RoomTestGUI::MoveCurrentRoomObjectByStep(const engine::Vector3& direction, float step) {
  RoomObject* ro = CurrentRoomObject.Get();
  if (!ro) return;
  const engine::Vector3 before = ro->GetTransform().GetPosition();
  ro->MoveByStep(direction, step);
  if (ITransformCommands* stack = Provider<ITransformCommands>::Get())
    stack->RecordMoveCommand(before, ro->GetTransform().GetPosition(), ro);
}

// A call with false changes nothing, here and in the four modes below: a mode ends by another one
// being shown, not by being switched off. The other modes are reached from the button bar that is
// filled at the end.
void RoomTestGUI::EnableCustomMoving(bool enable) {
  RoomObject* ro = CurrentRoomObject.Get();
  if (!enable || !ro) return;
  // The flag is static on HandlesManager and outlives a mode, so each mode sets it before
  // ShowHandle. Left out, the handle would come up with whatever the last mode chose.
  HandlesManager::s_localGizmoRotation = true;
  ro->ShowHandle(HT::Move, false);
  HideContextMenuOnly();
  CustomInput::BlockUiForThisFrame();
  // The bar of handle buttons beside the piece.
  IRoomEditorHost* host = Provider<IRoomEditorHost>::Get();
  if (!host) return;
  bool below = false;
  const engine::Vector3 at = HandleButtonsPoint(below);
  const engine::Handle<RoomTestGUI> self(this);
  // Turns a mode method into a plain callback that passes true. The buttons may be pressed after
  // the editor is gone, hence the handle check before the call.
  auto call = [self](void (RoomTestGUI::*op)(bool)) {
    return std::function<void()>([self, op] {
      if (self.Exists()) (self.Get()->*op)(true);
    });
  };
  host->ShowObjectHandleButtons(at, below, call(&RoomTestGUI::EnableCustomMovingGlobale),
                                call(&RoomTestGUI::EnableCustomRotation), call(&RoomTestGUI::EnableCustomScale),
                                call(&RoomTestGUI::EnableAxisScale));
}

void RoomTestGUI::EnableCustomMovingGlobale(bool enable) {
  RoomObject* ro = CurrentRoomObject.Get();
  if (!enable || !ro) return;
  // The one mode that clears the flag; the handle shown is the same Move handle as in
  // EnableCustomMoving.
  HandlesManager::s_localGizmoRotation = false;
  ro->ShowHandle(HT::Move, false);
}

void RoomTestGUI::EnableCustomRotation(bool enable) {
  RoomObject* ro = CurrentRoomObject.Get();
  if (!enable || !ro) return;
  HandlesManager::s_localGizmoRotation = true;
  ro->ShowHandle(HT::Rotate, false);
}

void RoomTestGUI::EnableCustomScale(bool enable) {
  RoomObject* ro = CurrentRoomObject.Get();
  if (!enable || !ro) return;
  HandlesManager::s_localGizmoRotation = true;
  ro->ShowHandle(HT::Scale, false);
}

void RoomTestGUI::EnableAxisScale(bool enable) {
  RoomObject* ro = CurrentRoomObject.Get();
  if (!enable || !ro) return;
  HandlesManager::s_localGizmoRotation = true;
  ro->ShowHandle(HT::AxisScale, false);
}

}  // namespace DuduverudIzeriv
