#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/commands/CommandsHandler.h"
#include "core/commands/MoveCommand.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::KeyCode;
using engine::LogType;
using engine::SceneObject;
using engine::Vector3;
using testing_support::LogCapture;

// Writes "+name" on redo and "-name" on undo into a shared journal.
class Recorder : public ICommnad {
 public:
  Recorder(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
  void Execute() override { journal_.push_back("+" + name_); }
  void UnExecute() override { journal_.push_back("-" + name_); }

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

class CommandsHandlerTest : public ::testing::Test {
 protected:
  CommandsHandlerTest() { stack = SceneObject::Create("Commands")->AddComponent<CommandsHandler>(); }

  void Record(const std::string& name) { stack->AddCommandToStack(std::make_shared<Recorder>(name, journal)); }

  engine::World world;
  LogCapture log;
  CommandsHandler* stack;
  std::vector<std::string> journal;
};

TEST_F(CommandsHandlerTest, CursorSequences) {
  // Each step: a letter records a command, 'u' undoes, 'r' redoes.
  struct Case {
    const char* steps;
    int stackSize;
    std::vector<std::string> journal;
    int cursor;
    int held;
  } cases[] = {
      {"ABCuu", 5, {"-C", "-B"}, 1, 3},
      {"ABCuuDr", 5, {"-C", "-B"}, 2, 2},  // D discards B and C; nothing to redo
      {"ABCuuDuu", 5, {"-C", "-B", "-D", "-A"}, 0, 2},
      {"ABCDEFG", 5, {}, 6, 6},  // stackSize + 1 held: A dropped
      {"ABCDEFGuuuuuuu", 5, {"-G", "-F", "-E", "-D", "-C", "-B"}, 0, 6},
      {"ABCDEFuuuG", 5, {"-F", "-E", "-D"}, 4, 4},  // undone ones go before the eviction check
      {"AuurrrA", 5, {"-A", "+A"}, 2, 2},
      {"ABC", 0, {}, 1, 1},
      {"u", 5, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    stack->ClearCommands();
    stack->stackSize = c.stackSize;
    journal.clear();
    for (const char* s = c.steps; *s; ++s) {
      if (*s == 'u')
        stack->Undo();
      else if (*s == 'r')
        stack->Redo();
      else
        Record(std::string(1, *s));
    }
    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(stack->currentCommandNumber, c.cursor);
    EXPECT_EQ(static_cast<int>(stack->commands.size()), c.held);
  }
}

TEST_F(CommandsHandlerTest, RedoLogsCursorAndCountEvenWhenNothingToRedo) {
  stack->Redo();
  EXPECT_TRUE(log.Has(LogType::Log, "Redo 0 0"));
  Record("A");
  Record("B");
  stack->Undo();
  stack->Redo();
  EXPECT_TRUE(log.Has(LogType::Log, "Redo 1 2"));
  EXPECT_EQ(journal, (std::vector<std::string>{"-B", "+B"}));
}

TEST_F(CommandsHandlerTest, LeftCtrlZUndoesAndLeftCtrlXRedoesRightCtrlAndYDoNot) {
  engine::InputDriver input;
  Record("A");
  Record("B");
  world.Step(0.02f);  // starts the handler

  input.KeyDown(KeyCode::RightControl);
  input.Tap(KeyCode::Z);
  world.Step(0.02f);
  EXPECT_TRUE(journal.empty());
  input.KeyUp(KeyCode::RightControl);

  input.KeyDown(KeyCode::LeftControl);
  input.Tap(KeyCode::Z);
  world.Step(0.02f);
  EXPECT_EQ(journal, std::vector<std::string>{"-B"});
  input.Tap(KeyCode::Y);
  world.Step(0.02f);
  EXPECT_EQ(journal, std::vector<std::string>{"-B"});
  input.Tap(KeyCode::X);
  world.Step(0.02f);
  EXPECT_EQ(journal, (std::vector<std::string>{"-B", "+B"}));

  // Both chords in one frame: one undo, then the redo of the same command.
  journal.clear();
  input.Tap(KeyCode::Z);
  input.Tap(KeyCode::X);
  world.Step(0.02f);
  EXPECT_EQ(journal, (std::vector<std::string>{"-B", "+B"}));
  EXPECT_EQ(stack->currentCommandNumber, 2);
}

TEST_F(CommandsHandlerTest, LockedCreateRequestRecordsNothingOnce) {
  SceneObject* go = SceneObject::Create("Chair");
  stack->SetLockCreateCommand(true);
  stack->CreateCommand(go);
  EXPECT_TRUE(stack->commands.empty());
  EXPECT_FALSE(stack->LockCreateCommand());
  stack->CreateCommand(go);
  EXPECT_EQ(stack->commands.size(), 1u);
}

TEST_F(CommandsHandlerTest, UpdateLastRotateCommandOnlyTouchesATrailingRotateCommand) {
  stack->UpdateLastRotateCommand(Vector3(1, 2, 3));  // empty: nothing
  auto rotate = stack->RotateCommand(Vector3(0, 10, 0), Vector3(0, 10, 0), nullptr);
  stack->UpdateLastRotateCommand(Vector3(0, 90, 0));
  EXPECT_EQ(rotate->newRotation, Vector3(0, 90, 0));
  auto move = stack->MoveCommand(Vector3(), Vector3(1, 0, 0), nullptr);
  stack->UpdateLastRotateCommand(Vector3(0, 45, 0));
  EXPECT_EQ(rotate->newRotation, Vector3(0, 90, 0));
  stack->UpdateLastMoveCommand(Vector3(5, 0, 0));
  EXPECT_EQ(move->newPosition, Vector3(5, 0, 0));
}

TEST_F(CommandsHandlerTest, ClearAndRemove) {
  Record("A");
  Record("B");
  stack->ClearCommands();
  stack->Undo();
  EXPECT_TRUE(journal.empty());
  Record("C");
  EXPECT_EQ(stack->currentCommandNumber, 1);
  stack->RemoveCommandFromStack(stack->commands[0].get());
  EXPECT_TRUE(stack->commands.empty());
  EXPECT_EQ(stack->currentCommandNumber, 0);
  stack->RemoveCommandFromStack(nullptr);
  EXPECT_EQ(stack->currentCommandNumber, 0);
}

}  // namespace
