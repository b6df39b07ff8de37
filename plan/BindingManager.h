#pragma once
// BindingManager: the user's two snapping switches: binding of walls and nodes while the plan is
// drawn (the plan UI's binding switch, reached through IPlanViewHost) and binding of objects to
// each other while they are placed (the room manager's object binding and collisions).
// Lifecycle: OnStart (the first frame) stores the instance and takes both current states.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class BindingManager : public engine::Component {
 public:
  // The last manager that started.
  static inline engine::Handle<BindingManager> inst;

  bool EnableWallBindingChoice() const { return _enableWallBinding; }
  bool EnableObjectsBindingChoice() const { return _enableObjectsBinding; }

  // Stores the choice and sets the plan UI's switch to it.
  void SetEnableWallBinding(bool enable);
  // Suspend and resume the plan UI's switch; the stored choice stays. Enabling does nothing while
  // the choice is off.
  void EnableWallBinding();
  void DisableWallBinding();
  // Stores the choice and applies it.
  void SetEnableObjectsBinding(bool enable);
  void EnableObjectsBinding();
  void DisableObjectsBinding();
  // Applied on the instance whatever its stored choice; nothing without one.
  static void SetEnableObjectsBidning(bool enable);

 protected:
  void OnStart() override;

 private:
  bool _enableWallBinding = false;
  bool _enableObjectsBinding = false;
};

}  // namespace DuduverudIzeriv
