#pragma once
// PipesCreationUI: the two pipe modes. Create mode adds a point a pipe radius off each clicked
// surface, the last point following the pointer; selection mode picks pipes under the pointer
// and Delete removes the selected one. Escape stops the running mode, which builds the drawn
// pipe's tube. Lifecycle: OnUpdate watches Escape; the modes are tasks on this component.

#include <functional>

#include "engine/math/Ray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {
struct RaycastHit;
}

namespace DuduverudIzeriv::PipesConstructor {

class PolyPipe;

class PipesCreationUI : public engine::Component {
 public:
  // Radius of new pipes and distance of their points from the clicked surface, metres.
  float radius = 0.1f;
  engine::Handle<PolyPipe> currPipe;  // the pipe being drawn, or the last one drawn
  // Told true when a mode starts and false when it stops: the room's own clicks wait meanwhile.
  std::function<void(bool)> onModeRunning;

  void StartCreateMode();
  void StartSelectionMode();
  // Nothing before the first mode; otherwise stops it, rebuilds currPipe's tube and clears the
  // manager's selection.
  void StopCurrentMode();
  bool IsModeRunning() const { return m_currentMode.IsRunning(); }

  static engine::Ray GetMouseRay();
  // Each frame casts the pointer ray (10000 units) and hands a hit to onHit; ends after a frame
  // whose ray hit while the primary button went down.
  static engine::Task GetPoint(std::function<void(const engine::RaycastHit&)> onHit);

 protected:
  void OnUpdate() override;

 private:
  static engine::Task CreateMode(engine::Handle<PipesCreationUI> self);
  static engine::Task SelectionMode();

  engine::TaskHandle m_currentMode;
  bool modeStarted_ = false;
};

}  // namespace DuduverudIzeriv::PipesConstructor
