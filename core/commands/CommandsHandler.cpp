/*
 * Keeps a linear undo history as a vector of commands and a cursor that divides those in effect
 * from those undone. The factory methods build a command and append it; undo steps the cursor down
 * and reverses the command found there, redo runs that command and steps the cursor up. Recording
 * after an undo discards the undone tail, so the history never branches. On creation the handler
 * also publishes itself through providers and two material callbacks, which let other code record
 * edits.
 */
#include "core/commands/CommandsHandler.h"

#include <algorithm>
#include <string>

#include "core/commands/ChangeMaterialCommand.h"
#include "core/commands/ChangeRoomObjectCommand.h"
#include "core/commands/CreateCommand.h"
#include "core/commands/MoveCommand.h"
#include "core/commands/WallCommands.h"
#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/scene/SceneObject.h"
#include "scene/materials/FurnitureMaterialContainers.h"
#include "scene/materials/MaterialController.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

namespace {

// Left Ctrl held and `key` went down this frame; Right Ctrl does not count.
bool LeftCtrlChord(engine::KeyCode key) {
  // The key must go down in this frame, so holding the chord gives one step and not one for each
  // frame.
  return engine::Input::GetKey(engine::KeyCode::LeftControl) && engine::Input::GetKeyDown(key);
}

}  // namespace

void CommandsHandler::OnCreate() {
  MonoSingleton::OnCreate();
  // These lambdas capture nothing and look the instance up at each call, so they hold no pointer
  // that could outlive the handler.
  Provider<IObjectCommands>::Set([]() -> IObjectCommands* { return CommandsHandler::Instance(); });
  Provider<ITransformCommands>::Set([]() -> ITransformCommands* { return CommandsHandler::Instance(); });
  Provider<IRoomObjectChangeCommands>::Set([]() -> IRoomObjectChangeCommands* { return CommandsHandler::Instance(); });
  Provider<ITextureChangeCommands>::Set([]() -> ITextureChangeCommands* { return CommandsHandler::Instance(); });
  // With no handler present the edit is simply not recorded. The same holds for the texture
  // callback below.
  MaterialController::recordChange = [](MaterialContainer* mc) {
    if (CommandsHandler* handler = CommandsHandler::Instance()) handler->ChangeMaterialCommand(mc);
  };
  // Passes false for applyToAll, so texture changes reported by this route are replayed for the
  // given container alone.
  FurnitureMaterialContainers::recordTextureChange = [](MaterialContainer* mc, TextureContainer* tc) {
    if (CommandsHandler* handler = CommandsHandler::Instance()) handler->ChangetTextureCommand(mc, tc, false);
  };
}

void CommandsHandler::OnUpdate() {
  // Undo is tested first, so if both keys go down in one frame the undo runs before the redo.
  if (LeftCtrlChord(engine::KeyCode::Z)) Undo();
  // A text field cutting its selected text keeps the chord for itself.
  if (LeftCtrlChord(engine::KeyCode::X) && !engine::ui::InputField::TakesCutThisFrame()) Redo();
}

/* CURSOR */

void CommandsHandler::Undo() {
  // Nothing is left to undo at cursor 0. Returning before NoteChange keeps an idle key press from
  // marking the project as changed.
  if (currentCommandNumber <= 0) return;
  NoteChange();
  --currentCommandNumber;  // before the call: a failing command stays counted as undone
  // The cursor has already moved, so it is now the index of the command to reverse: with three
  // commands in effect it goes from 3 to 2 and commands[2] is undone. The local shared pointer
  // keeps that command alive even if the call alters the stack.
  std::shared_ptr<ICommnad> command = commands[static_cast<std::size_t>(currentCommandNumber)];
  if (command) command->UnExecute();
}

void CommandsHandler::Redo() {
  engine::Log::Info("Redo " + std::to_string(currentCommandNumber) + " " + std::to_string(commands.size()));
  // A cursor equal to the size means that no command stands undone.
  if (currentCommandNumber >= static_cast<int>(commands.size())) return;
  NoteChange();
  // The cursor is the index of the oldest undone command: after one undo out of three it is 2,
  // commands[2] runs again and the cursor returns to 3.
  std::shared_ptr<ICommnad> command = commands[static_cast<std::size_t>(currentCommandNumber)];
  if (command) command->Execute();
  ++currentCommandNumber;  // after the call: a failing command stays counted as undone
}

void CommandsHandler::AddCommandToStack(std::shared_ptr<ICommnad> command) {
  NoteChange();
  // Drops the undone tail: with four commands and the cursor at 2, the last two go, the new one
  // becomes the third and the cursor ends at 3. The clamp keeps the public cursor field within the
  // vector, so resize can only shrink it.
  commands.resize(static_cast<std::size_t>(std::clamp(currentCommandNumber, 0, static_cast<int>(commands.size()))));
  // Counts what is left after the tail is dropped. With a stackSize of 5, a sixth command is still
  // appended without loss; the seventh first pushes out the oldest. At most one entry goes per
  // append, so lowering stackSize later does not shrink a longer stack at once.
  if (static_cast<int>(commands.size()) > stackSize && !commands.empty()) commands.erase(commands.begin());
  commands.push_back(std::move(command));
  currentCommandNumber = static_cast<int>(commands.size());
}

// Called by undo, redo and recording, but not by the methods that remove entries, so dropping
// commands does not count as a change.
void CommandsHandler::NoteChange() {
  changed_ = true;
  lastChangeTime_ = engine::Time::GetTime();
}

void CommandsHandler::ClearCommands() {
  // This is the one place that lowers the flag. The time of the last change is left as it was, so
  // it has meaning only while HasChanges is true.
  changed_ = false;
  // Lets go of the commands from the oldest on, while the vector still has its full length. One
  // that a caller still shares lives on outside the stack.
  for (auto& command : commands) command.reset();
  commands.clear();
  currentCommandNumber = 0;
}

void CommandsHandler::RemoveCommandFromStack(const ICommnad* command) {
  // Matches by address, not by content; a pointer that is not on the stack leaves everything as it
  // was.
  auto it = std::find_if(commands.begin(), commands.end(), [command](const auto& c) { return c.get() == command; });
  if (it == commands.end()) return;
  commands.erase(it);
  currentCommandNumber = std::max(0, currentCommandNumber - 1);
}

void CommandsHandler::RemovePlanCommands() {
  // Lists the plan command types by hand, so a new kind of plan command must be added here or it
  // will survive the purge. A null entry fails each cast and is kept.
  const auto isPlan = [](const ICommnad* c) {
    return dynamic_cast<const ::DuduverudIzeriv::MoveNodeCommand*>(c) || dynamic_cast<const ::DuduverudIzeriv::MoveWallCommand*>(c) ||
           dynamic_cast<const CreateDestroyWallCommandBase*>(c) || dynamic_cast<const ::DuduverudIzeriv::SplitWallCommand*>(c) ||
           dynamic_cast<const RemoveNodeCommand*>(c) || dynamic_cast<const ChangeWallCommand*>(c);
  };
  // A separate copy, because the loop compares old indexes with the old cursor; lowering that
  // cursor midway would misjudge later entries.
  int cursor = currentCommandNumber;
  std::vector<std::shared_ptr<ICommnad>> kept;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (!isPlan(commands[i].get())) {
      // Only a plan command that was in effect lowers the cursor. Take move, plan, move, plan with
      // the cursor at 3: index 1 lowers it to 2, index 3 was already undone and does not count,
      // and both remaining moves are still in effect.
      kept.push_back(commands[i]);
    } else if (static_cast<int>(i) < currentCommandNumber) {
      --cursor;
    }
  }
  commands = std::move(kept);
  currentCommandNumber = std::clamp(cursor, 0, static_cast<int>(commands.size()));
}

void CommandsHandler::UpdateLastRotateCommand(const engine::Vector3& targetRotation) {
  if (commands.empty()) return;
  // Changes the newest entry in place and only if it is a rotation, so a continuing turn stays one
  // undo step. No entry is added and NoteChange is not called.
  if (auto* rotate = dynamic_cast<::DuduverudIzeriv::RotateCommand*>(commands.back().get()))
    rotate->SetTargetRotation(targetRotation);
}

void CommandsHandler::UpdateLastMoveCommand(const engine::Vector3& targetPosition) {
  if (commands.empty()) return;
  // Works as for rotation: if the newest entry is of another kind, nothing happens.
  if (auto* move = dynamic_cast<::DuduverudIzeriv::MoveCommand*>(commands.back().get()))
    move->SetTargetPosition(targetPosition);
}

/* FACTORIES */

std::shared_ptr<MoveCommand> CommandsHandler::MoveCommand(const engine::Vector3& startPos, const engine::Vector3& goalPos,
                                                          RoomObject* targetObject) {
  // The leading :: is needed because inside this class the plain name means the factory method,
  // not the command type.
  auto command = std::make_shared<::DuduverudIzeriv::MoveCommand>(startPos, goalPos, targetObject);
  AddCommandToStack(command);
  return command;
}

std::shared_ptr<ITransformCommand> CommandsHandler::RecordMoveCommand(const engine::Vector3& startPos,
                                                                    const engine::Vector3& goalPos, RoomObject* target) {
  // Forwards to the typed factory, which does the recording; adding the command here as well would
  // put it on the stack twice.
  return MoveCommand(startPos, goalPos, target);
}

std::shared_ptr<ITransformCommand> CommandsHandler::RecordRotateCommand(const engine::Vector3& startRot,
                                                                      const engine::Vector3& goalRot, RoomObject* target) {
  return RotateCommand(startRot, goalRot, target);
}

std::shared_ptr<ITransformCommand> CommandsHandler::RecordScaleCommand(const engine::Vector3& startScale,
                                                                     const engine::Vector3& goalScale,
                                                                     RoomObject* target) {
  return ScaleCommand(startScale, goalScale, target);
}

std::shared_ptr<RotateCommand> CommandsHandler::RotateCommand(const engine::Vector3& startRot,
                                                              const engine::Vector3& goalRot, RoomObject* targetObject) {
  auto command = std::make_shared<::DuduverudIzeriv::RotateCommand>(startRot, goalRot, targetObject);
  AddCommandToStack(command);
  return command;
}

std::shared_ptr<ScaleCommand> CommandsHandler::ScaleCommand(const engine::Vector3& startScale,
                                                            const engine::Vector3& goalScale, RoomObject* targetObject) {
  auto command = std::make_shared<::DuduverudIzeriv::ScaleCommand>(startScale, goalScale, targetObject);
  AddCommandToStack(command);
  return command;
}

std::shared_ptr<ChangeTextureCommand> CommandsHandler::ChangetTextureCommand(MaterialContainer* materialContainer,
                                                                             TextureContainer* newTextureConatiner,
                                                                             bool applyToAll) {
  // The command reads the container's present texture as its undo side, so call this before the
  // new texture is applied.
  auto command = std::make_shared<ChangeTextureCommand>(materialContainer, newTextureConatiner, applyToAll);
  AddCommandToStack(command);
  return command;
}

void CommandsHandler::ChangePropertiesCommand(ISerializer* serializer) {
  AddCommandToStack(std::make_shared<::DuduverudIzeriv::ChangePropertiesCommand>(serializer));
}

void CommandsHandler::ChangeMaterialCommand(MaterialContainer* matC) {
  // Call this before the material is edited: the constructor's snapshot is what an undo goes back
  // to.
  AddCommandToStack(std::make_shared<::DuduverudIzeriv::ChangeMaterialCommand>(matC));
}

std::shared_ptr<ChangeRoomObjectCommand> CommandsHandler::ChangeRoomObjectCommand(RoomObject* ro) {
  // The start state is captured here and the command goes on the stack at once. The caller keeps
  // the returned pointer and calls SerializeEndRoomObject after the edit to supply the redo state.
  auto command = std::make_shared<::DuduverudIzeriv::ChangeRoomObjectCommand>(ro);
  AddCommandToStack(command);
  return command;
}

std::shared_ptr<IRoomObjectChange> CommandsHandler::OpenChangeRoomObjectCommand(engine::Component* roomObject) {
  auto* ro = dynamic_cast<RoomObject*>(roomObject);
  // Null or a component of another kind gives null and records nothing, so the caller must check
  // before using the result.
  if (!ro) return nullptr;
  return ChangeRoomObjectCommand(ro);
}

void CommandsHandler::DestroyCommand(engine::SceneObject* go, const engine::Vector3& position) {
  auto command = std::make_shared<::DuduverudIzeriv::DestroyCommand>(go, position);
  // Set after construction, so the command's constructor cannot rely on it, but before the command
  // is on the stack and can be undone.
  command->CommandsHandler = this;
  // A delete whose snapshot failed cannot be undone; recording it would present a loss as undoable.
  if (!command->HasSnapshot()) {
    engine::Log::Error("The deleted object could not be saved; the deletion cannot be undone");
    return;
  }
  AddCommandToStack(command);
}

void CommandsHandler::CreateCommand(engine::SceneObject* go) {
  // The lock works once: after SetLockCreateCommand(true), the first creation is skipped and the
  // second is recorded again.
  if (lockCreateCommand_) {
    lockCreateCommand_ = false;
    return;
  }
  auto command = std::make_shared<::DuduverudIzeriv::CreateCommand>(go);
  command->CommandsHandler = this;
  AddCommandToStack(command);
}

std::shared_ptr<MoveNodeCommand> CommandsHandler::MoveNodeCommand(const engine::Vector2& startPos,
                                                                  const engine::Vector2& endPos,
                                                                  const std::shared_ptr<PlanArea::Node>& node) {
  auto command = std::make_shared<::DuduverudIzeriv::MoveNodeCommand>(startPos, endPos, node);
  AddCommandToStack(command);
  return command;
}

std::shared_ptr<MoveWallCommand> CommandsHandler::MoveWallCommand(const engine::Vector2& n1PrevPosition,
                                                                  const engine::Vector2& n2PrevPosition,
                                                                  const std::shared_ptr<PlanArea::Wall>& wall) {
  // Only the earlier end positions are passed in, so the caller must save them before it moves the
  // wall.
  auto command = std::make_shared<::DuduverudIzeriv::MoveWallCommand>(n1PrevPosition, n2PrevPosition, wall);
  AddCommandToStack(command);
  return command;
}

std::shared_ptr<CreateWallCommand> CommandsHandler::CreateWallCommand(const std::shared_ptr<PlanArea::Wall>& w) {
  auto command = std::make_shared<::DuduverudIzeriv::CreateWallCommand>(w);
  AddCommandToStack(command);
  return command;
}

std::shared_ptr<DestroyWallCommand> CommandsHandler::DestroyWallCommand(const std::shared_ptr<PlanArea::Wall>& w) {
  auto command = std::make_shared<::DuduverudIzeriv::DestroyWallCommand>(w);
  AddCommandToStack(command);
  return command;
}

std::shared_ptr<SplitWallCommand> CommandsHandler::SplitWallCommand(const std::shared_ptr<PlanArea::Node>& node) {
  // Like the other wall and node commands, this one is dropped by RemovePlanCommands.
  auto command = std::make_shared<::DuduverudIzeriv::SplitWallCommand>(node);
  AddCommandToStack(command);
  return command;
}

}  // namespace DuduverudIzeriv
