#pragma once
// ICommnad: an undoable operation held by the command stack.

namespace DuduverudIzeriv {

class ICommnad {
 public:
  virtual ~ICommnad() = default;
  // Applies the change again (redo); never called when the command is recorded.
  virtual void Execute() = 0;
  // Reverts the change (undo).
  virtual void UnExecute() = 0;
};

}  // namespace DuduverudIzeriv
