#pragma once
// MaterialController: turns a burst of material edits into one undoable change: each edit
// restarts a 0.5 s timer, and when it runs out the last container is handed to the undo
// recorder that the command handler installs at start-up. One per scene.

#include <functional>

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "scene/materials/MaterialContainer.h"

namespace DuduverudIzeriv {

class MaterialController : public Singleton<MaterialController> {
 public:
  static constexpr float kGroupingSeconds = 0.5f;
  // Records one undoable change of the container; set by the command handler.
  static inline std::function<void(MaterialContainer*)> recordChange;

  // Remembers the container and (re)starts the timer.
  void ChangeMaterial(MaterialContainer* mc);
  // The timed step: records the change of the remembered container.
  void ChangeMaterial();

 private:
  static engine::Task Delayed(engine::Handle<MaterialController> self);
  engine::Handle<MaterialContainer> materialContainer;
  engine::TaskHandle pending_;
};

}  // namespace DuduverudIzeriv
